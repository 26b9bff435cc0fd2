// A test's program folder made ready for the real engine: the build's qdxcal
// and the installed data files beside it.
#pragma once

#include <filesystem>

#include "platform/fs/tests/temp_folder.h"

namespace qdx::app::testing {

inline void install_engine(qdx::testing::TempFolder& folder) {
  namespace sfs = std::filesystem;
  sfs::copy_file(sfs::path(QDX_PROGRAM_DIR) / "qdxcal", folder.file("qdxcal"));
  for (const auto& e : sfs::directory_iterator(sfs::path(QDX_SOURCE_DIR) / "data"))
    if (e.is_regular_file() && e.path().filename() != "CMakeLists.txt")
      sfs::copy_file(e.path(), folder.file(e.path().filename().string()), sfs::copy_options::overwrite_existing);
}

}  // namespace qdx::app::testing
