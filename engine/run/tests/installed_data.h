// A data file the program installs, read as it is, for the driver's tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "cmake/test_paths.h"

namespace qdx::engine::testing {

// The bytes of `name` in the installed data folder.
inline std::string installed(const std::string& name) {
  std::ifstream in(std::string(QDX_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace qdx::engine::testing
