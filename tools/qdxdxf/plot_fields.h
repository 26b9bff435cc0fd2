// The pieces the converter's input files are made of: CP932 lines, fields
// separated by commas, integers and reals in their plain decimal forms.
// Everything is checked before it is used; a fault throws InputError with
// the line number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qdx::dxfconv {

// The lines of a file: split at LF, one CR before it dropped. A last line
// without a line end counts; nothing after the last line end does not.
std::vector<std::string_view> split_lines(std::string_view bytes);

// True when the bytes are CP932 characters that a DXF string can carry:
// no control character, no broken double-byte character, nothing without a
// character in CP932.
bool is_plain_cp932(std::string_view bytes);

// Bytes of a file quoted in a message: at most the first 40 of them, cut
// between characters, in 「」 with "…" where the rest is left out; control
// characters as "?", bytes that are not CP932 as replacement characters. A
// field may be megabytes long; a message stays one line.
constexpr size_t kShownBytesMax = 40;
std::string shown(std::string_view bytes);

// The fields of one record, read in order from the text after its letters.
class FieldCursor {
 public:
  FieldCursor(std::string_view text, int line) : rest_(text), line_(line) {}

  // The next field as an integer in [lo, hi]; `what` names it in messages.
  int integer(const char* what, int lo, int hi);
  // The next field as a real in [lo, hi].
  double real(const char* what, double lo, double hi);
  // Everything left on the line, as the last field (a text that may hold
  // commas); fails when the line ended before it.
  std::string_view rest(const char* what);
  // Fails unless every field has been read.
  void finish();

  [[noreturn]] void fail(const std::string& what_utf8) const;

 private:
  std::string_view next(const char* what);
  std::string_view rest_;
  bool consumed_ = false;
  int line_;
};

// A real in its plain decimal form ("-12.5", "20", "1.5E-05", ".5"), and
// nothing else: no blanks, no "+" in front, no "inf" or "nan". False when the
// text is not such a number or its value is beyond a double.
bool parse_real(std::string_view text, double& value);

}  // namespace qdx::dxfconv
