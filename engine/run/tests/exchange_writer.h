// Test fixtures: exchange files written line by line in the layout the main
// program's data store writes them, with a value that tells its own place:
// integer item j of file line L is L * 100 + j, a real item is that plus
// 0.25, a text line is "T<L>". Counts are written as given. mark() records
// the line a record starts on, so a test can name the value it expects.
#pragma once

#include <map>
#include <string>

namespace qdx::engine::testing {

class ExchangeWriter {
 public:
  // With zero_values, every integer and real item is written as 0 instead
  // (texts and counts stay as they are): a file with every option off.
  explicit ExchangeWriter(bool zero_values = false) : zero_values_(zero_values) {}

  static int int_at(int line, int item) { return line * 100 + item; }
  static double real_at(int line, int item) { return line * 100 + item + 0.25; }
  static std::string text_at(int line) { return "T" + std::to_string(line); }

  // "i" an integer, "r" a real: "rrri" is a line of three reals and an integer.
  ExchangeWriter& line(const std::string& kinds);
  ExchangeWriter& lines(int n, const std::string& kinds) {
    for (int i = 0; i < n; ++i) line(kinds);
    return *this;
  }
  ExchangeWriter& ints(int n) { return line(std::string(n, 'i')); }
  ExchangeWriter& reals(int n) { return line(std::string(n, 'r')); }
  ExchangeWriter& text();
  ExchangeWriter& literal(const std::string& bytes);  // a line exactly as given
  ExchangeWriter& count(int value) { return literal(std::to_string(value)); }
  ExchangeWriter& mark(const std::string& name) {
    marks_[name] = line_no_;
    return *this;
  }

  int at(const std::string& name) const { return marks_.at(name); }
  int next_line() const { return line_no_; }
  const std::string& bytes() const { return bytes_; }

 private:
  bool zero_values_;
  std::string bytes_;
  int line_no_ = 0;
  std::map<std::string, int> marks_;
};

// The bytes with line `line_no` (from 0) replaced by `text`.
inline std::string replace_line(const std::string& bytes, int line_no, const std::string& text) {
  size_t pos = 0;
  for (int i = 0; i < line_no; ++i) pos = bytes.find("\r\n", pos) + 2;
  return bytes.substr(0, pos) + text + bytes.substr(bytes.find("\r\n", pos));
}

// "QBTJKN.CAL" of a fully populated document (format version 4004).
// Counts: 2 ground sections (3 and 0 soil layers), 3 check points, 5 fatigue
// waves, other forces of the older sections in rows 0, 1 and 7 (12 entries),
// 2 surcharge layers; in the third section 3 forces in case 4, 20 in case
// 23, limit table 0 with 1 and table 12 with 11 entries, trial row 1 with 2.
// With zero_values the same layout, every number 0 except the counts.
ExchangeWriter conditions_file(bool zero_values = false);

}  // namespace qdx::engine::testing
