// Folders of the source tree and of the build, for the tests. They are
// defined in one small generated file per test executable rather than in
// every test file's compile flags: absolute paths in the flags would make the
// compiler cache miss in every clone that lies in another folder.
#pragma once

extern "C" const char qdx_test_dir[];     // source folder of the test's directory
extern "C" const char qdx_program_dir[];  // program folder of the build (executables and data)
extern "C" const char qdx_source_dir[];   // root of the source tree
extern "C" const char qdx_fake_child[];   // the stand-in for outside programs

#define QDX_TEST_DIR qdx_test_dir
#define QDX_PROGRAM_DIR qdx_program_dir
#define QDX_FAKE_CHILD qdx_fake_child
