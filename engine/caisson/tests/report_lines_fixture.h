// The lines of a report file the caisson outputs write.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/cp932.h"

namespace qdx::engine::testing {

// The file's lines in UTF-8, split at CR LF.
inline std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", start)) {
    lines.push_back(text::from_cp932(bytes.substr(start, p - start)));
    start = p + 2;
  }
  EXPECT_EQ(start, bytes.size()) << "the file ends inside a line";
  return lines;
}

}  // namespace qdx::engine::testing
