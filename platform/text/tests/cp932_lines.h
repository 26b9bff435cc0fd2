// Test fixtures as the programs write their files: UTF-8 text turned into
// CP932 with CR LF line ends.
#pragma once

#include <string>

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

}  // namespace qdx::testing
