// The lines of a report file the caisson outputs write.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/tests/cp932_lines.h"
#include "platform/text/cp932.h"

namespace qdx::engine::testing {

// The file's lines in UTF-8, split at CR LF.
inline std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines = qdx::testing::crlf_lines(bytes);
  for (std::string& line : lines) line = text::from_cp932(line);
  return lines;
}

}  // namespace qdx::engine::testing
