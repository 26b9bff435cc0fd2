# qdx_tests(<name> <library> <source>...): one test executable per directory,
# registered with ctest test by test.
function(qdx_tests name lib)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${lib} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_compile_definitions(${name} PRIVATE QDX_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                                             QDX_PROGRAM_DIR="${QDX_PROGRAM_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QDX_DATA_DIR=${CMAKE_SOURCE_DIR}/data")
endfunction()
