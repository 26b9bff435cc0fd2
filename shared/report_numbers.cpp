#include "shared/report_numbers.h"

#include <cmath>
#include <cstdio>

#include "platform/text/c_text.h"
#include "platform/text/fields.h"
#include "platform/text/number_text.h"

namespace qdx {

ReportNumberTable::ReportNumberTable(int entries) : entries_(static_cast<size_t>(entries > 0 ? entries : 0)) {
  for (int k = 0; k < size(); ++k) entries_[static_cast<size_t>(k)] = k;
}

int ReportNumberTable::entry(int n) const {
  if (n < 0 || n >= size()) return n;
  return entries_[static_cast<size_t>(n)];
}

void ReportNumberTable::set(int n, int value) {
  if (n >= 0 && n < size()) entries_[static_cast<size_t>(n)] = value;
}

std::string ReportNumberTable::file_name(int n, const std::string& name) const {
  return text::sj_format("%02d", entry(n)) + name;
}

ReportNumberTable read_report_numbers(const std::string& path, int entries, ReportNumberParse parse) {
  ReportNumberTable table(entries);
  std::string bytes;
  if (!text::read_file_bytes(path, bytes)) return table;
  int n = 0;
  size_t start = 0;
  while (n < entries) {
    size_t nl = bytes.find('\n', start);
    if (nl == std::string::npos) break;  // a last line without a line end is not taken
    std::string_view first8 = std::string_view(bytes).substr(start, std::min<size_t>(8, nl - start));
    long long value;
    if (parse == ReportNumberParse::Leading) {
      value = text::leading_integer(first8);  // 8 characters: never beyond an int
    } else {
      double v = text::leading_real(first8);
      value = std::fabs(v) < 1e9 ? static_cast<long long>(std::nearbyint(v)) : 0;
    }
    table.set(n++, static_cast<int>(value));
    start = nl + 1;
  }
  return table;
}

}  // namespace qdx
