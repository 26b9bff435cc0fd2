#include "shared/report_stamp.h"

#include <ctime>

#include "platform/text/c_text.h"

namespace qdx::report {

RunStamp RunStamp::now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return RunStamp{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string stamp_line(const RunStamp& s, const std::string& name) {
  return text::sj_format("%4d%4d%4d%4d%4d%4d        ", s.year % 100, s.month, s.day, s.hour, s.minute, s.second) +
         name;
}

std::string stamp_line_two_digit(const RunStamp& s) {
  return text::sj_format("  %02d  %02d  %02d  %02d  %02d  %02d        ", s.year % 100, s.month, s.day, s.hour,
                         s.minute, s.second);
}

std::string pdt_stamp_line(const RunStamp& stamp, const std::string& name) {
  return stamp_line(stamp, name) + "\n";
}

void put_pdt_stamp(std::FILE* f, const RunStamp& stamp, const std::string& name) {
  text::text_printf(f, "%s", pdt_stamp_line(stamp, name).c_str());
}

}  // namespace qdx::report
