// Texts of reports and drawings as the writers mark them up: runs of CP932
// bytes, each normal, subscript or superscript. Report texts switch with
// "$S" (subscript), "$U" (superscript) and "$Z" (back to normal); drawing
// texts mark one character at a time with "\D" (subscript) or "\U"
// (superscript). Markup takes no columns: a text is as wide as the CP932
// bytes it shows, a double-byte character two columns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qdx::view {

// The length of the CP932 character that starts at `at`: 2 for a lead byte
// that has a byte after it, else 1. Markup and slot characters are looked
// for only at character starts, since a trail byte may equal "\", "{" or
// "}".
std::size_t cp932_char_length(std::string_view text, std::size_t at);

enum class Script : unsigned char { Normal, Sub, Super };

struct Run {
  std::string text;  // CP932 bytes
  Script script = Script::Normal;
};

struct StyledText {
  std::vector<Run> runs;

  // Appends bytes in a script, joining the last run when it has the same.
  void append(std::string_view cp932, Script script = Script::Normal);
  void append(const StyledText& other);
  // Columns shown (CP932 bytes without markup).
  int width() const;
  // The shown bytes without the scripts.
  std::string plain() const;
  bool empty() const { return runs.empty(); }
};

StyledText plain_text(std::string_view cp932);

// "$S", "$U" and "$Z" markup of report headings, field texts and form
// bodies. A script left open ends with the text.
StyledText parse_report_markup(std::string_view cp932);

// "\D" (also "\d") and "\U" before one character of a drawing's text.
StyledText parse_drawing_markup(std::string_view cp932);

// Cuts a text into pieces of at most `columns` columns (a double-byte
// character is never split; a piece holds at least one character).
std::vector<StyledText> wrap_columns(const StyledText& text, int columns);

}  // namespace qdx::view
