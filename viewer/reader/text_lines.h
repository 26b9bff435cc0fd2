// Lines of the CP932 text files the viewer reads, damage notes, and reading
// a file with a size limit so that no file can make the viewer allocate
// without bound.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/number_text.h"

namespace qdx::view {

// Something wrong inside a file that is shown as a mark on the page and as a
// warning: the line (counted from 1, 0 when it concerns the whole file) and
// what is wrong, in UTF-8.
struct Damage {
  int line = 0;
  std::string message;
};

// The damage notes of one file, capped so that a file of garbage gives a
// readable list: what is left out is counted.
struct DamageList {
  static constexpr std::size_t kMax = 200;
  std::vector<Damage> items;
  int omitted = 0;

  void add(int line, std::string message);
  bool empty() const { return items.empty(); }
  // The notes, with one more saying how many were left out.
  std::vector<Damage> all() const;
};

struct TextLines {
  std::vector<std::string_view> lines;  // without the line end (one CR stripped)
  bool last_unterminated = false;      // the last line has no line end
};
TextLines split_lines(std::string_view bytes);

// Any byte below 0x20 other than tab, CR and LF.
bool has_control_byte(std::string_view bytes);

// Leading and trailing blanks (space and tab) removed.
using text::trim_blanks;

// The end of a name compared as names are, ASCII letters without case.
bool ends_with_nocase(std::string_view s, std::string_view suffix);

// The largest file the viewer reads (report documents, bundles, templates).
constexpr std::size_t kMaxFileBytes = 16u << 20;

// Reads a whole file; false with a message (UTF-8) when it cannot be read or
// is larger than `limit` bytes.
bool read_file(const std::string& path, std::string& bytes, std::string& error, std::size_t limit = kMaxFileBytes);

// The CP932 bytes as UTF-8 for messages.
std::string utf8(std::string_view cp932);

// A name a line gives (of a drawing, of a picture's file; CP932) as a note
// on the page or a warning quotes it: its first kQuotedNameBytes bytes at
// most, cut at a character, and "…" where it goes on. A line may be as long
// as its file, and a note is drawn, wrapped, each time its page is.
constexpr int kQuotedNameBytes = 60;
std::string quoted_name(std::string_view cp932);

}  // namespace qdx::view
