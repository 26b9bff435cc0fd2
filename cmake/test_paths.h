// Folders of the source tree and of the build, for the tests.
//
// Each test executable carries them as paths relative to its own folder in
// one small file the build writes (<name>_paths.cpp), and they are made
// absolute when first asked for. Absolute paths, whether in the compile flags or compiled
// into a file, would make the compiler cache miss in every clone that lies in
// another folder.
#pragma once

extern "C" const char* qdx_test_path(int which);

#define QDX_PROGRAM_DIR qdx_test_path(0)  // program folder of the build (executables and data)
#define QDX_SOURCE_DIR qdx_test_path(1)   // root of the source tree
#define QDX_FAKE_CHILD qdx_test_path(2)   // the stand-in for outside programs
#define qdx_source_dir QDX_SOURCE_DIR
