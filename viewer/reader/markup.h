// Texts of reports and drawings as the writers mark them up: runs of CP932
// bytes, each normal, subscript or superscript. Report texts switch with
// "$S" (subscript), "$U" (superscript) and "$Z" (back to normal); drawing
// texts mark one character at a time with "\D" (subscript) or "\U"
// (superscript). Markup takes no columns: a text is as wide as the CP932
// bytes it shows, a double-byte character two columns.
#pragma once

#include <cstddef>
#include <memory>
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

// A run of characters in one script, within the text it was taken from
// (and good while that text is kept unchanged).
struct Run {
  std::string_view text;  // CP932 bytes
  Script script = Script::Normal;
};

// The bytes a text shows, and the script of each (kept only when some are
// not normal): a character in a script of its own costs a byte more, not a
// run of its own. Copies share their bytes until one of them is changed,
// so that the copies of a form placed again and again keep the lines they
// did not fill once.
class StyledText {
 public:
  // Appends bytes in a script.
  void append(std::string_view cp932, Script script = Script::Normal);
  // Appended to an empty text, the other's bytes are shared, not copied.
  void append(const StyledText& other);
  // Columns shown (CP932 bytes without markup).
  int width() const { return data_ ? static_cast<int>(data_->bytes.size()) : 0; }
  // The shown bytes without the scripts.
  std::string_view bytes() const { return data_ ? std::string_view(data_->bytes) : std::string_view(); }
  std::string plain() const { return std::string(bytes()); }
  bool empty() const { return !data_ || data_->bytes.empty(); }
  // The runs of one script each, in order.
  std::vector<Run> runs() const;

 private:
  struct Shared {
    std::string bytes;
    std::string scripts;  // a Script for each byte; empty when every one is normal
  };
  Shared& own();

  std::shared_ptr<Shared> data_;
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
