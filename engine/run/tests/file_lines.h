// The lines of a file an engine stage writes, as the tests of every engine
// directory read them: split at CR LF, the bytes kept as written.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace qdx::engine::testing {

// Lines of a CR LF file, without their line ends.
inline std::vector<std::string> crlf_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The index of the first `line` at or after `from`, or -1.
inline int index_of(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
  for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
    if (lines[i] == line) return i;
  return -1;
}

inline bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return index_of(lines, line) >= 0;
}

// The lines that start with `prefix`.
inline std::vector<std::string> starting_with(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// The fields of a comma-separated line, as written (no quoting).
inline std::vector<std::string> comma_fields(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t p = line.find(','); p != std::string::npos; p = line.find(',', start)) {
    out.push_back(line.substr(start, p - start));
    start = p + 1;
  }
  out.push_back(line.substr(start));
  return out;
}

}  // namespace qdx::engine::testing
