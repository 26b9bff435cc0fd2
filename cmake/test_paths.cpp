// The folders of test_paths.h: the file the build writes for each test
// executable gives them relative to the executable's folder (or absolute when the build
// lies outside the source tree); they are resolved once, on first use.
#include <array>
#include <filesystem>
#include <string>
#include <system_error>

extern "C" const char* const qdx_test_relative_paths[3];

namespace {

std::filesystem::path executable_folder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

extern "C" const char* qdx_test_path(int which) {
  static const std::array<std::string, 3> resolved = [] {
    const std::filesystem::path folder = executable_folder();
    std::array<std::string, 3> paths;
    for (int i = 0; i < 3; ++i) {
      paths[i] = (folder / qdx_test_relative_paths[i]).lexically_normal().string();
      if (paths[i].size() > 1 && paths[i].back() == '/') paths[i].pop_back();
    }
    return paths;
  }();
  return resolved.at(which).c_str();
}
