#include "shared/report_file.h"

#include "platform/fs/safe_replace.h"
#include "platform/text/cp932.h"

namespace qdx::report {

void ReportFile::line(std::string_view cp932) {
  bytes_ += cp932;
  bytes_ += "\r\n";
}

void ReportFile::line_utf8(std::string_view utf8) { line(text::to_cp932(utf8)); }

bool ReportFile::save(const std::string& path) const { return fs::replace_file(path, bytes_); }

}  // namespace qdx::report
