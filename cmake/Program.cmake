# dovrin_program(<executable> [BENCH])
# A program's folder: its domain/ and ui/ libraries, the executable from main.cpp linked to the
# ui library, its tests/ and (with DOVRIN_BENCH) its bench/.
function(dovrin_program exe)
    cmake_parse_arguments(ARG "BENCH" "" "" ${ARGN})
    get_filename_component(program ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    add_subdirectory(domain)
    add_subdirectory(ui)
    add_executable(${exe} main.cpp)
    target_link_libraries(${exe} PRIVATE ${program}_ui)
    set_property(GLOBAL APPEND PROPERTY DOVRIN_PROGRAMS_BUILT ${program})
    if(DOVRIN_TESTS)
        add_subdirectory(tests)
    endif()
    if(ARG_BENCH AND DOVRIN_BENCH AND DOVRIN_TESTS)
        find_package(benchmark QUIET)
        if(benchmark_FOUND)
            add_subdirectory(bench)
        endif()
    endif()
endfunction()

# dovrin_program_library(<domain|ui> SOURCES <files> LINK <target_link_libraries arguments>)
# The library <program>_<kind> of a program's domain/ or ui/ folder. Its headers are found from the
# source root.
function(dovrin_program_library kind)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
    get_filename_component(program ${folder} NAME)
    add_library(${program}_${kind} STATIC ${ARG_SOURCES})
    target_include_directories(${program}_${kind} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${program}_${kind} ${ARG_LINK})
endfunction()

# dovrin_benchmark(<name> SOURCES <files> LIBS <libraries>)
# A benchmark executable, linked to the benchmark library, built into bench/ of the build folder.
# With the tests, CTest also runs it once on a small meeting ("<name>_smoke", label bench), and each of
# its benchmarks alone ("<name>_alone"): a check of what it times that fails turns the test run red.
function(dovrin_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench DOVRIN_BENCHMARK ON)
    # Its files are compiled a few at a time in one unit (cmake/Units.cmake), on the libraries'
    # precompiled header.
    if(DOVRIN_TESTS)
        add_test(NAME ${name}_smoke COMMAND ${name})
        set_tests_properties(${name}_smoke PROPERTIES ENVIRONMENT "DOVRIN_BENCH_SMOKE=1;QT_QPA_PLATFORM=offscreen"
                             LABELS bench TIMEOUT 300)
        # Each benchmark once more in a process of its own: its checks must hold without the state
        # the benchmarks before it left.
        add_test(NAME ${name}_alone COMMAND ${name} --dovrin_each_alone)
        set_tests_properties(${name}_alone PROPERTIES ENVIRONMENT "DOVRIN_BENCH_SMOKE=1;QT_QPA_PLATFORM=offscreen"
                             LABELS bench TIMEOUT 600)
    endif()
endfunction()

# Programs share code through common/ only: a target of a program's folder may link the common
# libraries and its own program's libraries, never another program's, and its files include no
# file of another program's folder.
function(dovrin_check_program_links)
    get_property(programs GLOBAL PROPERTY DOVRIN_PROGRAMS_BUILT)
    list(JOIN programs "|" any)
    foreach(program IN LISTS programs)
        _dovrin_targets_below(${CMAKE_SOURCE_DIR}/${program} targets)
        foreach(t IN LISTS targets)
            get_target_property(dir ${t} SOURCE_DIR)
            get_target_property(sources ${t} SOURCES)
            foreach(src IN LISTS sources)
                if(NOT IS_ABSOLUTE ${src})
                    set(src ${dir}/${src})
                endif()
                if(NOT EXISTS ${src} OR src MATCHES "_autogen")
                    continue()
                endif()
                file(STRINGS ${src} includes REGEX "^#include \"(${any})/")
                foreach(line IN LISTS includes)
                    if(NOT line MATCHES "^#include \"${program}/")
                        message(FATAL_ERROR "${src} (${program}/) includes another program's file: ${line}")
                    endif()
                endforeach()
            endforeach()
            get_target_property(libs ${t} LINK_LIBRARIES)
            get_target_property(ilibs ${t} INTERFACE_LINK_LIBRARIES)
            foreach(lib IN LISTS libs ilibs)
                foreach(other IN LISTS programs)
                    if(NOT other STREQUAL program AND lib MATCHES "^${other}_")
                        message(FATAL_ERROR "${t} (${program}/) links ${lib} of ${other}/: "
                                            "programs share code through common/ only")
                    endif()
                endforeach()
            endforeach()
        endforeach()
    endforeach()
endfunction()
