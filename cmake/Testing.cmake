set(DOVRIN_TEST_QT Qt6::Widgets Qt6::PrintSupport)

# add_gtest_suite(name SOURCES ... LIBS ...)
# One test executable, discovered by CTest, run on the offscreen platform.
function(add_gtest_suite name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    # Every suite sees the same Qt modules, so that one precompiled header serves them all.
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${DOVRIN_TEST_QT} GTest::gtest GTest::gtest_main GTest::gmock)
    set_target_properties(${name} PROPERTIES DOVRIN_TEST_SUITE ON)
    target_compile_definitions(${name} PRIVATE TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()
