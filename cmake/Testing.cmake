# What a suite of forms links on top of its libraries; a suite of domain code links only what its
# libraries link, so that a widget header in a domain test fails to compile as in the domain code.
set(DOVRIN_TEST_QT Qt6::Widgets Qt6::PrintSupport)
# Test rows are aggregates that name their leading fields and leave the rest to their defaults.
set(DOVRIN_TEST_OPT -O0 -Wno-missing-field-initializers)

# add_gtest_suite(name SOURCES ... LIBS ...)
# One test executable, discovered by CTest, run on the offscreen platform.
function(add_gtest_suite name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    # Every suite of forms sees the same Qt modules, so that one precompiled header serves them all.
    _dovrin_links_widgets(${name} widgets)
    if(widgets)
        target_link_libraries(${name} PRIVATE ${DOVRIN_TEST_QT})
    endif()
    # Test code itself is compiled without optimisation (the code under test keeps it), and a
    # suite's files are compiled a few at a time in one unit (cmake/Units.cmake): most of a test
    # file's time is the optimiser and the test framework's templates, which a unit shares.
    target_compile_options(${name} PRIVATE ${DOVRIN_TEST_OPT})
    set_target_properties(${name} PROPERTIES DOVRIN_TEST_SUITE ON)
    target_compile_definitions(${name} PRIVATE TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # A suite's "Screenshots" tests only leave pictures for a person to look at: they are a tool, run
    # by hand with DOVRIN_SHOTS set (`DOVRIN_SHOTS=dir build/tests/SUITE --gtest_filter='*.Screenshots'`),
    # not tests that CTest counts.
    gtest_discover_tests(${name}
        TEST_FILTER "-*.Screenshots"
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()

# CTest starts the costliest tests first when it knows their cost, which a fresh build does not:
# without it a long test started last holds the run up alone at its end. The known long ones are
# given as if measured; CTest replaces these figures with its own after the first run.
function(dovrin_seed_test_costs)
    set(costs "${CMAKE_BINARY_DIR}/Testing/Temporary/CTestCostData.txt")
    if(EXISTS ${costs})
        return()
    endif()
    file(WRITE ${costs}
        "EveryReport.TablesFitTheirPagesOnTheLargeMeeting 1 60\n"
        "Files.WordProcessorOpensTheSavedDocument 1 30\n"
        "DrawTabPapers.TablesFitTheirPagesOnTheLargeMeeting 1 12\n"
        "---\n")
endfunction()
