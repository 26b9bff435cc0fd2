#include "shared/drawing_records.h"

#include <initializer_list>
#include <utility>

#include "shared/report_lines.h"

namespace qdx::report {
namespace {

// (value, width) pairs after the record letter.
std::string record(char letter, std::initializer_list<std::pair<int, int>> fields) {
  std::string s(1, letter);
  for (const auto& [value, width] : fields) s += right_aligned(value, width);
  return s;
}

// Compared as int, never through a 16-bit difference: two points more than
// 32767 units apart would wrap and could pass for one point.
bool same_point(int x1, int y1, int x2, int y2) { return x1 == x2 && y1 == y2; }

}  // namespace

void subPzkLine(ReportFile& file, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t line_type, int16_t pen) {
  if (same_point(x1, y1, x2, y2)) return;
  file.line(record('L', {{x1, 5}, {y1, 5}, {x2, 5}, {y2, 5}, {line_type, 2}, {pen, 2}}));
}

void subPzkArrow(ReportFile& file, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t head_length,
                 int16_t head_width, int16_t pen) {
  if (same_point(x1, y1, x2, y2)) return;
  file.line(record('Y', {{x1, 5}, {y1, 5}, {x2, 5}, {y2, 5}, {head_length, 4}, {head_width, 4}, {pen, 4}}));
}

void subPzkArc(ReportFile& file, int16_t x1, int16_t y1, int16_t xc, int16_t yc, int16_t x2, int16_t y2,
               int16_t pen) {
  file.line(record('P', {{x1, 5}, {y1, 5}, {xc, 5}, {yc, 5}, {x2, 5}, {y2, 5}, {pen, 4}}));
}

void subPzkCircle(ReportFile& file, int16_t x, int16_t y, int16_t radius, int16_t pen) {
  if (radius == 0) return;
  file.line(record('A', {{x, 5}, {y, 5}, {radius, 4}, {pen, 2}}));
}

void subPzkText(ReportFile& file, int16_t x, int16_t y, int16_t height, int16_t width, int16_t angle, int16_t pen,
                const std::string& text_cp932) {
  if (text_cp932.empty()) return;
  file.line(record('K', {{x, 5}, {y, 5}, {height, 4}, {width, 4}, {angle, 4}, {pen, 2}}));
  file.line(text_cp932);
}

void subPzkTextWide(ReportFile& file, int16_t x, int16_t y, int16_t height, int16_t width,
                    const std::string& text_cp932) {
  if (text_cp932.empty()) return;
  file.line(record('K', {{x, 5}, {y, 5}, {height, 5}, {width, 5}, {0, 5}, {2, 2}}));
  file.line(text_cp932);
}

}  // namespace qdx::report
