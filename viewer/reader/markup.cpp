/*
 * Holds CP932 text with a script for each byte and reads both markup styles into it. StyledText
 * keeps its bytes in a block that own() copies before any change, so plain copies and an append
 * onto an empty text share storage until one of them is written. Both parsers walk the text a
 * CP932 character at a time, so markers are found only at character starts, and feed each
 * character through append, which keeps the scripts string only once a script is not normal;
 * runs() and wrap_columns read the result back.
 */
#include "viewer/reader/markup.h"

#include "platform/text/cp932.h"

namespace qdx::view {

std::size_t cp932_char_length(std::string_view text, std::size_t at) {
  // A lead byte in the last position counts as one byte, so a cut-off character never reads past
  // the end.
  if (at + 1 < text.size() && text::is_cp932_lead(static_cast<unsigned char>(text[at]))) return 2;
  return 1;
}

StyledText::Shared& StyledText::own() {
  // Makes the block for an empty text, or copies it while another text still holds it (use_count
  // above 1), so a change never shows in the other copy.
  if (!data_) data_ = std::make_shared<Shared>();
  else if (data_.use_count() > 1) data_ = std::make_shared<Shared>(*data_);
  return *data_;
}

// The scripts are kept, a byte each, as soon as one is not normal.
void StyledText::append(std::string_view cp932, Script script) {
  if (cp932.empty()) return;
  Shared& d = own();
  // Once kept, scripts must cover every byte: the first non-normal append fills the earlier bytes
  // in as Normal. Example: "ab" then "c" in Sub leaves Normal, Normal, Sub.
  const bool scripted = !d.scripts.empty() || script != Script::Normal;
  if (scripted) d.scripts.resize(d.bytes.size(), static_cast<char>(Script::Normal));
  d.bytes.append(cp932);
  if (scripted) d.scripts.append(cp932.size(), static_cast<char>(script));
}

void StyledText::append(const StyledText& other) {
  if (other.empty()) return;
  // The next change to either text goes through own() and copies the shared block then.
  if (empty()) {
    data_ = other.data_;
    return;
  }
  Shared& d = own();
  const Shared& o = *other.data_;
  // If either side has scripts, the result keeps one per byte, the other's bytes filled in as
  // Normal when it has none.
  if (!d.scripts.empty() || !o.scripts.empty()) {
    d.scripts.resize(d.bytes.size(), static_cast<char>(Script::Normal));
    if (o.scripts.empty()) d.scripts.append(o.bytes.size(), static_cast<char>(Script::Normal));
    else d.scripts.append(o.scripts);
  }
  d.bytes.append(o.bytes);
}

std::vector<Run> StyledText::runs() const {
  std::vector<Run> out;
  if (empty()) return out;
  const std::string_view all = data_->bytes;
  const std::string& scripts = data_->scripts;
  // Runs are views into the shared bytes, valid only while this text is unchanged.
  if (scripts.empty()) return {Run{all, Script::Normal}};
  std::size_t start = 0;
  // i runs up to the size so that the last run is closed: scripts Normal, Normal, Sub, Sub, Normal
  // give runs of 2, 2 and 1 bytes.
  for (std::size_t i = 1; i <= all.size(); ++i) {
    if (i < all.size() && scripts[i] == scripts[start]) continue;
    out.push_back(Run{all.substr(start, i - start), static_cast<Script>(scripts[start])});
    start = i;
  }
  return out;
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
    // A "$" last in the text, or before any other letter, is kept as text. Example: "H$S2$ZO"
    // gives "H", "2" in Sub and "O", 3 columns.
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
      // The marker takes the whole character after it, one or two bytes: "H\D2O" gives "H", "2" in
      // Sub and "O".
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
  // At least 2 columns, so a double-byte character always fits a piece.
  if (columns < 2) columns = 2;
  int used = 0;
  for (const Run& r : text.runs()) {
    std::size_t i = 0;
    while (i < r.text.size()) {
      std::size_t n = cp932_char_length(r.text, i);
      // A piece is closed only once it has something, so each holds a character; with 3 columns,
      // "ab" then a double-byte character puts the latter on a new piece as 2 + 2 > 3. An empty
      // text gives one empty piece.
      if (used > 0 && used + static_cast<int>(n) > columns) {
        pieces.emplace_back();
        used = 0;
      }
      pieces.back().append(r.text.substr(i, n), r.script);
      used += static_cast<int>(n);
      i += n;
    }
  }
  return pieces;
}

}  // namespace qdx::view
