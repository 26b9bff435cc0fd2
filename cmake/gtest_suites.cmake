# Run at build time after a test executable is linked: lists its tests and
# writes one ctest entry per test suite (--gtest_filter=Suite.*). A suite runs
# in one process, so the per-process start-up of a sanitizer build is paid once
# per suite rather than once per test; GoogleTest still prints the name of
# every failing test in the output that ctest shows on failure.
#
# Inputs: TEST_EXECUTABLE, CTEST_FILE, WORKING_DIR, DATA_DIR.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${listing}\n${errors}")
endif()

get_filename_component(exe_name "${TEST_EXECUTABLE}" NAME)
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(suites "")
foreach(line IN LISTS lines)
  # A suite line starts in column 1 and ends with a dot (typed and
  # parameterised suites add a comment after it).
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(suite IN_LIST suites)
      continue()
    endif()
    list(APPEND suites "${suite}")
    string(APPEND script
      "add_test([==[${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
      " ENVIRONMENT [==[QDX_DATA_DIR=${DATA_DIR}]==] LABELS [==[${exe_name}]==])\n")
  endif()
endforeach()
if(suites STREQUAL "")
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test")
endif()
file(WRITE "${CTEST_FILE}" "${script}")
