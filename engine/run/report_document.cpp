#include "engine/run/report_document.h"

#include <cstring>
#include <ctime>

#include "platform/text/c_text.h"
#include "platform/text/cp932.h"

namespace qdx::engine {

RunStamp RunStamp::now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return RunStamp{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string pdt_stamp_line(const RunStamp& s, const std::string& name) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%4d%4d%4d%4d%4d%4d        ", s.year % 100, s.month, s.day, s.hour,
                s.minute, s.second);
  return buf + name + "\n";
}

void put_pdt_stamp(std::FILE* f, const RunStamp& stamp, const std::string& name) {
  text::text_printf(f, "%s", pdt_stamp_line(stamp, name).c_str());
}

void cut_newline(char* buffer, int n) {
  if (n <= 0) return;
  for (int i = 0; i < n; ++i)
    if (buffer[i] == '\n') buffer[i] = '\0';
  buffer[n - 1] = '\0';
}

int is_sjis_lead(unsigned char b) { return text::is_cp932_lead(b) ? 1 : 0; }

void sjis_cut(char* buffer, int n, int limit) {
  if (n <= 0) return;
  buffer[n - 1] = '\0';
  size_t len = std::strlen(buffer);
  if (static_cast<int>(len) < limit) return;
  buffer[text::cut_cp932(std::string_view(buffer, len), limit).size()] = '\0';
}

}  // namespace qdx::engine
