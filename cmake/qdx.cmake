set(QDX_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The folder of the test executables and of the programs only the tests run.
set(QDX_TESTS_DIR "${CMAKE_BINARY_DIR}/tests")

# Resolves the folders of cmake/test_paths.h for every test executable.
add_library(qdx_test_paths STATIC "${QDX_CMAKE_DIR}/test_paths.cpp")

# qdx_test_group(<name> <shards> [ALONE <test>...]): one test executable for
# the tests of a layer, with the folders of cmake/test_paths.h, run by ctest
# as <shards> entries, and each test named after ALONE (Suite.Name, or a
# GoogleTest pattern such as Suite.* for tests that share costly work) as
# an entry of its own, <name>_<test>, which the shards leave out. One
# executable per layer rather than per directory: the test files of a layer
# share most of what they include and instantiate, which a unity batch then
# compiles once, and a sanitizer executable costs a link of its own. The
# shards (GoogleTest's own sharding: each test runs in exactly one of them)
# keep the layer's tests running side by side; a test that takes as long as
# a shard's share of the others runs alone, so that no entry comes near
# ctest's time-out when the machine is busy, and sharding, which deals the
# tests out by their order, never puts two such tests into one shard. An
# entry that runs no test fails: a test run alone under a name that is no
# longer a test's would otherwise pass without running anything. GoogleTest's
# brief output prints only the failing tests, each by name, and ctest shows
# that output on failure.
function(qdx_test_group name shards)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ALONE")
  # The folders of cmake/test_paths.h, relative to the test executable's
  # folder when the build lies inside the source tree, so that the file is
  # the same in every clone.
  set(exe_dir "${QDX_TESTS_DIR}")
  set(paths "${QDX_PROGRAM_DIR}" "${CMAKE_SOURCE_DIR}" "${exe_dir}/qdx_fake_child")
  cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${CMAKE_BINARY_DIR}" NORMALIZE inside)
  set(quoted "")
  foreach(path IN LISTS paths)
    if(inside)
      file(RELATIVE_PATH path "${exe_dir}" "${path}")
      if(path STREQUAL "")
        set(path ".")
      endif()
    endif()
    list(APPEND quoted "\"${path}\"")
  endforeach()
  list(JOIN quoted ", " quoted)
  # Written at configure time (and only when it changes), not as a generated
  # source: a build tool's clean would delete a generated source that only a
  # new configure writes again.
  set(paths_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_paths.cpp")
  file(CONFIGURE OUTPUT "${paths_file}" CONTENT
    "// Written by the build: the folders of cmake/test_paths.h.\nextern \"C\" const char* const qdx_test_relative_paths[3] = {${quoted}};\n")
  add_executable(${name} "${paths_file}")
  target_link_libraries(${name} PRIVATE qdx_test_paths GTest::gtest GTest::gtest_main)
  add_dependencies(${name} qdx_fake_child)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${exe_dir}")
  # The test files themselves are compiled without optimisation: their long
  # test bodies cost the optimiser most of the build, while the code under
  # test keeps its libraries' flags.
  target_compile_options(${name} PRIVATE -O0 -include "${QDX_CMAKE_DIR}/test_paths.h")
  set(ran_none "\\[  PASSED  \\] 0 tests")
  foreach(test IN LISTS arg_ALONE)
    add_test(NAME ${name}_${test} COMMAND ${name} --gtest_brief=1 --gtest_filter=${test})
    set_tests_properties(${name}_${test} PROPERTIES
      WORKING_DIRECTORY "${exe_dir}"
      ENVIRONMENT "QDX_DATA_DIR=${CMAKE_SOURCE_DIR}/data"
      FAIL_REGULAR_EXPRESSION "${ran_none}")
  endforeach()
  set(others "")
  if(arg_ALONE)
    list(JOIN arg_ALONE ":" alone)
    set(others "--gtest_filter=-${alone}")
  endif()
  foreach(shard RANGE 1 ${shards})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${name}_${shard} COMMAND ${name} --gtest_brief=1 ${others})
    set_tests_properties(${name}_${shard} PROPERTIES
      WORKING_DIRECTORY "${exe_dir}"
      ENVIRONMENT "QDX_DATA_DIR=${CMAKE_SOURCE_DIR}/data;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
      FAIL_REGULAR_EXPRESSION "${ran_none}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QDX_TEST_GROUPS ${name})
endfunction()

# qdx_tests(<group> <library> <source>...): adds a directory's test files to
# the test executable of its layer, linked with the directory's library.
function(qdx_tests group lib)
  target_sources(${group} PRIVATE ${ARGN})
  target_link_libraries(${group} PRIVATE ${lib})
endfunction()

# qdx_unity(<target> [<batch>]): compiles the target's C++ files in batches of
# about <batch> (QDX_UNITY_BATCH unless given), each batch one generated file
# that includes its members.
# The headers, inline functions and templates a directory's files share are
# then compiled once per batch instead of once per file, which is most of the
# build's processor time. Members are included by paths relative to the
# generated file, so that its text, and with it the compiler cache's key, is
# the same in every clone. As the files of a batch share one translation unit,
# two files of one target must not define file-local things of one name.
function(qdx_unity target)
  set(batch_size ${QDX_UNITY_BATCH})
  if(ARGC GREATER 1)
    set(batch_size ${ARGV1})
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(kept "")
  set(members "")
  foreach(src IN LISTS sources)
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY "${source_dir}" NORMALIZE OUTPUT_VARIABLE path)
    # Generated files join the batch only if they are the test executables'
    # folder tables, which are written beside the batch files.
    cmake_path(IS_PREFIX binary_dir "${path}" NORMALIZE generated)
    if(path MATCHES "\\.cpp$" AND (NOT generated OR path MATCHES "_paths\\.cpp$"))
      list(APPEND members "${path}")
    else()
      list(APPEND kept "${src}")
    endif()
  endforeach()
  list(LENGTH members count)
  if(count LESS 2)
    return()
  endif()
  math(EXPR batches "(${count} + ${batch_size} - 1) / ${batch_size}")
  set(index 0)
  foreach(batch RANGE 1 ${batches})
    # Balanced batches: the first ones take one file more where the count
    # does not divide.
    math(EXPR size "(${count} - ${index} + ${batches} - ${batch}) / (${batches} - ${batch} + 1)")
    set(text "// Generated by the build: one compilation of several files of ${target}.\n")
    foreach(n RANGE 1 ${size})
      list(GET members ${index} path)
      file(RELATIVE_PATH rel "${binary_dir}" "${path}")
      string(APPEND text "#include \"${rel}\"\n")
      math(EXPR index "${index} + 1")
    endforeach()
    set(unity_file "${binary_dir}/${target}_unity_${batch}.cpp")
    # Written at configure time, as the folder tables above.
    file(CONFIGURE OUTPUT "${unity_file}" CONTENT "${text}" @ONLY)
    list(APPEND kept "${unity_file}")
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
endfunction()

# qdx_targets_in(<out> <types> <folder>...): the targets defined in the
# folders given whose type matches the regular expression <types>.
function(qdx_targets_in out types)
  set(found "")
  foreach(dir IN LISTS ARGN)
    if(NOT EXISTS "${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt")
      continue()
    endif()
    get_property(targets DIRECTORY "${CMAKE_SOURCE_DIR}/${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "${types}")
        list(APPEND found ${target})
      endif()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Applies qdx_unity to every library and executable defined in the folders
# given.
function(qdx_unity_all)
  qdx_targets_in(targets "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" ${ARGN})
  foreach(target IN LISTS targets)
    qdx_unity(${target})
  endforeach()
endfunction()

# Gives every executable defined in the folders given (and the test
# executables) what the programs of the sanitizer builds do besides their
# own work (sanitizer_options.cpp): the programs the tests start do it too.
function(qdx_sanitizer_options)
  get_property(groups GLOBAL PROPERTY QDX_TEST_GROUPS)
  qdx_targets_in(executables "^EXECUTABLE$" ${ARGN})
  foreach(target IN LISTS groups executables)
    target_sources(${target} PRIVATE "${QDX_CMAKE_DIR}/sanitizer_options.cpp")
  endforeach()
endfunction()
