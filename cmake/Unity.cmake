# Unity builds. Most of a library file's compile time is the headers it parses and the templates it
# instantiates again; several files compiled as one unit share that work. In one unit, though, each
# file sees the file-scope names of the files before it: two helpers of one name collide, or worse,
# an overload from another file is chosen without a word. So every file whose file-scope names meet
# a name of a file already in the unit is compiled alone. The names are read from the files at
# configure time (the code keeps file-scope definitions at the start of a line). Not read: macros,
# free operators, enumerators and non-const variables; a file that defines any of these at file scope
# is to be kept out of units by hand (set_source_files_properties(... SKIP_UNITY_BUILD_INCLUSION ON)).
option(DOVRIN_UNITY "Compile a target's files a few at a time" ON)

# File-scope names a file defines (functions, types, constants) and names it brings in with `using`.
function(_dovrin_file_scope_names file defined_out used_out)
    file(STRINGS ${file} lines REGEX "^[A-Za-z]")
    set(defined)
    set(used)
    foreach(line IN LISTS lines)
        if(line MATCHES "^using namespace ")
            continue()
        elseif(line MATCHES "^using ([A-Za-z_][A-Za-z0-9_]*) *=")
            list(APPEND defined ${CMAKE_MATCH_1})
        elseif(line MATCHES "^using ([A-Za-z0-9_:]*::)([A-Za-z_][A-Za-z0-9_]*) *;")
            list(APPEND used "${CMAKE_MATCH_2}=${CMAKE_MATCH_1}")
        elseif(line MATCHES "^(class|struct|union|enum class|enum) ([A-Za-z_][A-Za-z0-9_]*)[^;]*$")
            list(APPEND defined ${CMAKE_MATCH_2})
        elseif(line MATCHES "^(static |inline )*(constexpr|const) [^=(]* ([A-Za-z_][A-Za-z0-9_]*)(\\[[^]]*\\])? *[={]")
            list(APPEND defined ${CMAKE_MATCH_3})
        elseif(line MATCHES "^(return|else|case|namespace|typedef|template|public|private|protected|goto|delete)[ :;({]")
            continue()
        elseif(line MATCHES "^[A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&]([A-Za-z_][A-Za-z0-9_]*) *\\(")
            list(APPEND defined ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(${defined_out} ${defined} PARENT_SCOPE)
    set(${used_out} ${used} PARENT_SCOPE)
endfunction()

# Turns on a unity build for target; files that would meet another file's names are compiled alone.
function(dovrin_unity target batch)
    if(NOT DOVRIN_UNITY)
        return()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(taken)      # names the unit's files define
    set(published)  # names the unit's files' own headers declare
    set(brought)    # name=qualifier pairs the unit brings in with `using`
    foreach(src IN LISTS sources)
        if(NOT src MATCHES "\\.cpp$")
            continue()
        endif()
        if(NOT IS_ABSOLUTE ${src})
            set(src ${dir}/${src})
        endif()
        _dovrin_file_scope_names(${src} defined used)
        # A name the file defines that a header of ours it includes declares is that declaration's
        # definition, not a new name; what the file's own header declares reaches the files after it.
        get_filename_component(folder ${src} DIRECTORY)
        file(STRINGS ${src} includes REGEX "^#include \"")
        string(REGEX REPLACE "\\.cpp$" ".h" own ${src})
        set(known)
        foreach(inc IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" inc "${inc}")
            if(EXISTS ${folder}/${inc} AND NOT ${folder}/${inc} STREQUAL own)
                _dovrin_file_scope_names(${folder}/${inc} declared ignored)
                list(APPEND known ${declared})
            endif()
        endforeach()
        if(known)
            list(REMOVE_ITEM defined ${known})
        endif()
        set(declared)
        if(EXISTS ${own})
            _dovrin_file_scope_names(${own} declared ignored)
        endif()
        set(clash OFF)
        foreach(name IN LISTS defined declared)
            if(name IN_LIST taken OR name IN_LIST published OR "${brought}" MATCHES "(^|;)${name}=")
                set(clash ON)
            endif()
        endforeach()
        foreach(pair IN LISTS used)
            string(REGEX REPLACE "=.*" "" name ${pair})
            # A header's name brought in by `using` is that header's entity; a helper of a file is not.
            if(name IN_LIST taken)
                set(clash ON)
            elseif("${brought}" MATCHES "(^|;)${name}=" AND NOT pair IN_LIST brought)
                set(clash ON)
            endif()
        endforeach()
        if(clash)
            set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        else()
            list(APPEND taken ${defined})
            list(APPEND published ${declared})
            list(APPEND brought ${used})
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    # In a unit a file's own types in the anonymous namespace look to the compiler as if a header
    # held them.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# Called once every target is declared: each of our libraries is compiled a few files at a time.
function(dovrin_unity_libraries)
    _dovrin_targets_below(${CMAKE_SOURCE_DIR} targets)
    foreach(t IN LISTS targets)
        get_target_property(type ${t} TYPE)
        if(type STREQUAL "STATIC_LIBRARY" AND NOT t MATCHES "^dovrin_pch_")
            dovrin_unity(${t} 8)
        endif()
    endforeach()
endfunction()
