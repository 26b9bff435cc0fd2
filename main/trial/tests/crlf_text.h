// Test files written with "\n" in the source and "\r\n" on disk, as the
// engine writes them.
#pragma once

#include <string>

namespace qdx::trial::testing {

inline std::string crlf(const std::string& s) {
  std::string out;
  for (char c : s) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

}  // namespace qdx::trial::testing
