// Test fixtures as the programs write their files: UTF-8 text turned into
// CP932 with CR LF line ends; and the lines of such a file read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/cp932.h"

namespace qdx::testing {

inline std::string cp932_lines(const std::string& utf8) {
  std::string out;
  for (char c : text::to_cp932(utf8)) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The lines of a CR LF file, as bytes, without their line ends; a file that
// ends inside a line is a failure.
inline std::vector<std::string> crlf_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", start)) {
    lines.push_back(bytes.substr(start, p - start));
    start = p + 2;
  }
  EXPECT_EQ(start, bytes.size()) << "the file ends inside a line";
  return lines;
}

}  // namespace qdx::testing
