#include "shared/drawing_lines.h"

#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::report {

std::string drawing_size_line(int code, int rows) {
  return text::sj_format("%02d  ", code) + right_aligned(rows, 2);
}

void put_drawing_head(ReportFile& file, std::string_view name, int code, int rows) {
  file.line(name);
  file.line(drawing_size_line(code, rows));
}

std::string bitmap_record_line(int width, int height) {
  // Appended piece by piece: GCC 12 at -O3 warns wrongly (-Wrestrict inside
  // libstdc++) on a literal + a temporary string.
  std::string line = "B";
  for (int value : {50, 0, width, height}) line += right_aligned(value, 5);
  return line + " 1 0";
}

void put_bitmap_record(ReportFile& file, int width, int height, std::string_view bitmap_file) {
  file.line(bitmap_record_line(width, height));
  file.line(bitmap_file);
}

}  // namespace qdx::report
