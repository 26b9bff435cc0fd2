#include "main/app/help_files.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "main/app/startup_files.h"
#include "platform/fs/names.h"
#include "platform/text/fields.h"
#include "platform/text/number_text.h"

namespace qdx::app {

std::string time_query(const std::tm& t) {
  char buf[96];  // room for any int in every field
  std::snprintf(buf, sizeof buf, "?%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  return buf;
}

std::optional<std::string> revision_history_address(const std::string& program_folder, const std::tm& local) {
  std::vector<std::string> lines;
  if (!text::read_lines(fs::resolve(program_folder, "Renovo.inf"), lines) || lines.size() < 7) return std::nullopt;
  return lines[6] + time_query(local);
}

int subReadZumenDat(const std::string& program_folder) {
  std::vector<std::string> lines;
  if (!text::read_lines(fs::resolve(program_folder, "ZUMEN.DAT"), lines) || lines.empty()) return 0;
  std::string first4 = lines[0].substr(0, std::min<size_t>(4, lines[0].size()));
  double v = text::vb_val(first4);
  return std::fabs(v) < 32767.5 ? static_cast<int>(std::nearbyint(v)) : 0;
}

bool subWriteZumenDat(const std::string& program_folder, int title_side) {
  text::FieldWriter w;
  w.bare_line(std::to_string(title_side) + "       0：タイトル左   1：タイトル右");
  return w.save(fs::resolve(program_folder, "ZUMEN.DAT"));
}

}  // namespace qdx::app
