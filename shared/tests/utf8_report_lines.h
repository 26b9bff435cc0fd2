// The lines of a written report or figure bundle, as UTF-8 text without
// their line ends, for the tests to compare with the lines worked by hand
// (the report tests of several directories share it).
#pragma once

#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "shared/report_file.h"

namespace qdx::report::testing {

inline std::vector<std::string> report_lines(const report::ReportFile& f) {
  const std::string utf8 = text::from_cp932(f.bytes());
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = utf8.find("\r\n", start)) != std::string::npos; start = end + 2)
    out.push_back(utf8.substr(start, end - start));
  return out;
}

}  // namespace qdx::report::testing
