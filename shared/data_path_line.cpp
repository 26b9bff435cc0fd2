#include "shared/data_path_line.h"

#include <cstdio>

#include "platform/text/c_text.h"
#include "platform/text/cp932.h"

namespace qdx {
namespace {

// The first line without its line end; false when it is longer than taken.
bool first_line(std::FILE* f, std::string& line) {
  line.clear();
  for (int c = std::fgetc(f); c != EOF && c != '\n'; c = std::fgetc(f)) {
    line.push_back(static_cast<char>(c));
    // One byte more than allowed may still be the CR of the line end.
    if (static_cast<int>(line.size()) > kDataPathBytes + 1) return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return static_cast<int>(line.size()) <= kDataPathBytes;
}

}  // namespace

bool read_data_path_line(const std::string& path, std::string& line_cp932) {
  text::CFile f(std::fopen(path.c_str(), "rb"));
  if (!f || !first_line(f.get(), line_cp932)) return false;
  // A line that names no document: empty, ending in a folder, or cut short
  // by a NUL that every file name built from it would end at.
  const std::string& line = line_cp932;
  return !line.empty() && line.back() != '/' && line.find('\0') == std::string::npos;
}

std::string data_path_base(const std::string& line_cp932, const std::string& folder) {
  std::string base = text::from_cp932(line_cp932);
  if (base.empty() || base.front() != '/') base = folder + "/" + base;
  return base;
}

}  // namespace qdx
