#include "shared/report_lines.h"

#include "platform/text/c_text.h"

namespace qdx::report {
namespace {

// Byte column (from 1) where a drawing name starts on a form or drawing line.
constexpr size_t kDrawingColumn = 21;

std::string padded_to_drawing_column(std::string s) {
  const size_t before = kDrawingColumn - 1;
  s.append(s.size() < before ? before - s.size() : 1, ' ');
  return s;
}

// "$" and the layout number. Built by appending: GCC 12 at -O3 warns wrongly
// (-Wrestrict inside libstdc++) on a literal + a temporary string.
std::string layout_mark(int layout) {
  std::string mark = "$";
  mark += std::to_string(layout);
  return mark;
}

}  // namespace

std::string right_aligned(long long value, int width) { return text::sj_format("%*lld", width, value); }

std::string heading(int level, std::string_view text) {
  return "$M" + std::to_string(level) + " " + std::string(text);
}

std::string chapter_heading(int kind, std::string_view text) {
  return "$N" + std::to_string(kind) + " " + std::string(text);
}

std::string header_form_line(std::string_view form) { return "$H  " + std::string(form); }

std::string header_end_line() { return "$H  "; }

std::string keep_together_line(int lines) { return "$R  " + std::to_string(lines); }

std::string field_line(int field, std::string_view text) {
  return text::sj_format("%02d  ", field) + std::string(text);
}

std::string form_line(int layout, std::string_view form) {
  std::string line = layout_mark(layout);
  line += "  ";
  line += form;
  return line;
}

std::string form_line_final(int layout, std::string_view form) { return form_line(layout, form) + " /F"; }

std::string form_line_with_drawing(int layout, std::string_view form, std::string_view drawing) {
  return padded_to_drawing_column(form_line(layout, form)) + std::string(drawing);
}

std::string drawing_line(int layout, std::string_view drawing) {
  return padded_to_drawing_column(layout_mark(layout)) + std::string(drawing);
}

std::string end_line() { return "$E"; }

std::string superscript(std::string_view text) { return "$U" + std::string(text) + "$Z"; }

std::string subscript(std::string_view text) { return "$S" + std::string(text) + "$Z"; }

void put_report_line(std::FILE* f, const std::string& line) { text::text_printf(f, "%s\n", line.c_str()); }

}  // namespace qdx::report
