// The per-process temporary folder the fuzz targets write their inputs into,
// removed when the process ends.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qdx::fuzz {

inline const std::string& fuzz_folder() {
  // Kept on the heap for the whole process: the handler that removes the
  // folder at exit runs after static objects are gone.
  static const std::string* folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "qdxfuzzXXXXXX").string();
    auto* made = new std::string(::mkdtemp(name.data()) ? name : std::string());
    std::atexit([] {
      std::error_code ec;
      if (!fuzz_folder().empty()) std::filesystem::remove_all(fuzz_folder(), ec);
    });
    return made;
  }();
  return *folder;
}

inline std::string write_input(const std::string& name, const uint8_t* data, size_t size) {
  std::string path = fuzz_folder() + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  return path;
}

// The parts of an input that holds several files, separated by a NUL byte.
inline std::vector<std::string> input_parts(const uint8_t* data, size_t size, size_t most) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && parts.size() < most) parts.emplace_back();
    else parts.back() += static_cast<char>(data[i]);
  }
  return parts;
}

}  // namespace qdx::fuzz
