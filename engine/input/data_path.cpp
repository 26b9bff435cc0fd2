#include "engine/input/data_path.h"

#include <cstdio>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/text/c_text.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

[[noreturn]] void refuse(const std::string& message_utf8) {
  show_message("error", message_utf8);
  end_calc(-1);
}

// The first line without its line end; false when it is longer than the
// engine takes.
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

DataPath read_data_path(const Run& run, const std::string& message_utf8) {
  text::CFile f(std::fopen(run.path("DT_PATH").c_str(), "rb"));
  if (!f) refuse(message_utf8);
  DataPath p;
  if (!first_line(f.get(), p.line_cp932)) refuse(message_utf8);
  p.base = text::from_cp932(p.line_cp932);
  if (p.base.empty() || p.base.front() != '/') p.base = run.folder + "/" + p.base;
  return p;
}

}  // namespace qdx::engine
