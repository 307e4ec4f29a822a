# Unity builds. Most of a library file's compile time is the headers it parses and the templates it
# instantiates again; several files compiled as one unit share that work. In one unit, though, each
# file sees the file-scope names of the files before it (helpers, `using` lines): two helpers of one
# name collide, or worse, an overload from another file is chosen without a word. So no rule guesses
# which files may share a unit: the units are listed by hand in cmake/Units.cmake, and a file no unit
# lists is compiled alone. A file joins a unit only when none of its file-scope names (those in its
# anonymous namespace included) and none of its `using` lines meets a name of the unit's other files.
option(DOVRIN_UNITY "Compile the files of cmake/Units.cmake's units together" ON)

# dovrin_units(<target> UNIT <files>... [UNIT <files>...]...)
# Each UNIT's files, named as in the target's folder, are compiled as one unit in the target's order.
function(dovrin_units target)
    if(NOT DOVRIN_UNITY OR NOT TARGET ${target})
        return()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(present)
    foreach(src IN LISTS sources)
        get_filename_component(src ${src} ABSOLUTE BASE_DIR ${dir})
        list(APPEND present ${src})
    endforeach()
    set(unit -1)
    foreach(arg IN LISTS ARGN)
        if(arg STREQUAL "UNIT")
            math(EXPR unit "${unit} + 1")
            continue()
        endif()
        get_filename_component(src ${arg} ABSOLUTE BASE_DIR ${dir})
        if(NOT src IN_LIST present)
            message(WARNING "cmake/Units.cmake: ${arg} is no longer a file of ${target}")
            continue()
        endif()
        # A unit's name is its place in the list: a file that two targets of one folder share (a
        # test fixture) is in the unit of the same place in both.
        get_source_file_property(group ${src} TARGET_DIRECTORY ${target} UNITY_GROUP)
        if(group AND NOT group STREQUAL "unit${unit}")
            message(FATAL_ERROR "cmake/Units.cmake: ${arg} is in ${group} of another target of its folder; "
                                "list it in the unit of the same place in ${target}")
        endif()
        set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP unit${unit})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # In a unit a file's own types in the anonymous namespace look to the compiler as if a header
    # held them.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()
