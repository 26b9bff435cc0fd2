// Test helper: a FILE in memory that a drawing or report writer appends to,
// read back as lines without their CR LF ends.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/run/tests/file_lines.h"

namespace qdx::engine::testing {

class Capture {
 public:
  Capture() : f_(open_memstream(&buffer_, &size_)) {}
  ~Capture() {
    std::fclose(f_);
    std::free(buffer_);
  }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::FILE* file() const { return f_; }
  std::vector<std::string> lines() {
    std::fflush(f_);
    std::vector<std::string> out;
    std::string all(buffer_, size_);
    size_t from = 0;
    for (size_t at; (at = all.find("\r\n", from)) != std::string::npos; from = at + 2)
      out.push_back(all.substr(from, at - from));
    if (from < all.size()) out.push_back(all.substr(from));
    return out;
  }

 private:
  char* buffer_ = nullptr;
  size_t size_ = 0;
  std::FILE* f_;
};

}  // namespace qdx::engine::testing

namespace qdx::engine::testing {

// The lines of a file's bytes, each without its CR LF end.
inline std::vector<std::string> split_lines(const std::string& bytes) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
    out.push_back(bytes.substr(from, at - from));
  if (from < bytes.size()) out.push_back(bytes.substr(from));
  return out;
}

// How many of the lines are exactly the line given.
inline size_t count_exact(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace qdx::engine::testing
