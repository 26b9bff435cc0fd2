#include "viewer/reader/markup.h"

#include "platform/text/cp932.h"

namespace qdx::view {

std::size_t cp932_char_length(std::string_view text, std::size_t at) {
  if (at + 1 < text.size() && text::is_cp932_lead(static_cast<unsigned char>(text[at]))) return 2;
  return 1;
}

void StyledText::append(std::string_view cp932, Script script) {
  if (cp932.empty()) return;
  if (!runs.empty() && runs.back().script == script) {
    runs.back().text.append(cp932);
    return;
  }
  runs.push_back(Run{std::string(cp932), script});
}

void StyledText::append(const StyledText& other) {
  for (const Run& r : other.runs) append(r.text, r.script);
}

int StyledText::width() const {
  std::size_t n = 0;
  for (const Run& r : runs) n += r.text.size();
  return static_cast<int>(n);
}

std::string StyledText::plain() const {
  std::string s;
  for (const Run& r : runs) s += r.text;
  return s;
}

StyledText plain_text(std::string_view cp932) {
  StyledText t;
  t.append(cp932);
  return t;
}

StyledText parse_report_markup(std::string_view cp932) {
  StyledText out;
  Script script = Script::Normal;
  std::size_t i = 0;
  while (i < cp932.size()) {
    std::size_t n = cp932_char_length(cp932, i);
    if (n == 1 && cp932[i] == '$' && i + 1 < cp932.size()) {
      char c = cp932[i + 1];
      if (c == 'S' || c == 'U' || c == 'Z') {
        script = c == 'S' ? Script::Sub : c == 'U' ? Script::Super : Script::Normal;
        i += 2;
        continue;
      }
    }
    out.append(cp932.substr(i, n), script);
    i += n;
  }
  return out;
}

StyledText parse_drawing_markup(std::string_view cp932) {
  StyledText out;
  std::size_t i = 0;
  while (i < cp932.size()) {
    std::size_t n = cp932_char_length(cp932, i);
    if (n == 1 && cp932[i] == '\\' && i + 1 < cp932.size()) {
      char c = cp932[i + 1];
      if (c == 'D' || c == 'd' || c == 'U') {
        std::size_t at = i + 2;
        if (at >= cp932.size()) break;  // a marker with nothing after it shows nothing
        std::size_t m = cp932_char_length(cp932, at);
        out.append(cp932.substr(at, m), c == 'U' ? Script::Super : Script::Sub);
        i = at + m;
        continue;
      }
    }
    out.append(cp932.substr(i, n));
    i += n;
  }
  return out;
}

std::vector<StyledText> wrap_columns(const StyledText& text, int columns) {
  std::vector<StyledText> pieces(1);
  if (columns < 2) columns = 2;
  int used = 0;
  for (const Run& r : text.runs) {
    std::size_t i = 0;
    while (i < r.text.size()) {
      std::size_t n = cp932_char_length(r.text, i);
      if (used > 0 && used + static_cast<int>(n) > columns) {
        pieces.emplace_back();
        used = 0;
      }
      pieces.back().append(std::string_view(r.text).substr(i, n), r.script);
      used += static_cast<int>(n);
      i += n;
    }
  }
  return pieces;
}

}  // namespace qdx::view
