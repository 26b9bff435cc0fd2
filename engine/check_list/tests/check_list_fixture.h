// Helpers of the check-list tests: the lines a section printer writes, and
// lines given in UTF-8 compared as the CP932 the check list is written in.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/run/run.h"
#include "engine/run/tests/drawing_capture.h"
#include "platform/text/c_text.h"

namespace qdx::engine::testing {

// The lines `printer` writes for the run.
template <typename Printer>
std::vector<std::string> printed(Printer printer, const Run& run) {
  Capture c;
  printer(run, c.file());
  return c.lines();
}

// UTF-8 lines as CP932.
inline std::vector<std::string> cp932(std::initializer_list<std::string> utf8) {
  std::vector<std::string> out;
  for (const std::string& l : utf8) out.push_back(text::sj(l.c_str()));
  return out;
}

// Whether the lines hold the UTF-8 line `utf8`, written in CP932.
inline bool has_utf8(const std::vector<std::string>& lines, const std::string& utf8) {
  return std::find(lines.begin(), lines.end(), text::sj(utf8.c_str())) != lines.end();
}

}  // namespace qdx::engine::testing
