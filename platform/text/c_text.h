// The engine's text files: C stdio with the behaviour the engine was written
// for on Windows. Input lines come in as text-mode fgets gives them (CR LF
// turned into LF); output written with "\n" gets CR LF in the file. Format
// strings and literal texts are written in UTF-8 in the source and turned
// into CP932 once, so that "%-16s" pads to 16 CP932 bytes.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qdx::text {

// CP932 form of a UTF-8 literal, converted once and kept for the life of the
// process. Use it for literal texts passed to "%s".
const char* sj(const char* utf8);

// fgets with text-mode line ends: reads at most n - 1 bytes up to and
// including a newline; a CR before the newline is dropped. Returns nullptr at
// the end of the file and then leaves buf untouched, as fgets does.
char* text_fgets(char* buf, int n, std::FILE* f);

// A report or result file never shows "inf" or "nan" where a number should
// stand: text_printf and sj_format throw this instead of formatting a
// floating-point argument that is not finite, before anything is written.
// what() (UTF-8) names the output (when it was opened through
// CFile::output) and the text that was to be written.
class NonFiniteNumber : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// fprintf with a UTF-8 format turned into CP932, and every "\n" written as
// CR LF. Arguments of "%s" must already be CP932 (see sj()). Throws
// NonFiniteNumber as above. Two rules make a printed formula read as
// computed; every other conversion is printf's:
// - A negative value that prints as zero at its precision (-0.0, or
//   -0.0004 under "%6.3f") is written as the zero it is, "0.000", never
//   "-0.000".
// - A negative number that follows an arithmetic operator on its line
//   (blanks aside; see ends_with_operator) is written in parentheses:
//   "%1.3f/2.0-%1.3f" of 10 and -1 gives "10.000/2.0-(-1.000)", never
//   "10.000/2.0--1.000". The parentheses take the room of the blanks that
//   pad it to its width where there are two. A conversion with the "+" or
//   " " flag prints its sign on purpose and is left as it is.
int text_printf(std::FILE* f, const char* format_utf8, ...) __attribute__((format(printf, 2, 3)));
// The same with the caller's argument list (the caller ends it, also when
// this throws).
int text_vprintf(std::FILE* f, const char* format_utf8, va_list args);

// snprintf into a string with a UTF-8 format turned into CP932 (no line-end
// translation). Throws NonFiniteNumber and follows both rules above.
std::string sj_format(const char* format_utf8, ...) __attribute__((format(printf, 1, 2)));

// True when a CP932 text, the blanks at its end aside, ends in an
// arithmetic operator of a printed formula: "+", "-", "*", "/" or the
// full-width "＋", "－", "×", "÷", "・".
bool ends_with_operator(std::string_view cp932);

// A number's text as it stands after an operator: a negative number
// ("-1.000", blanks around it allowed) in parentheses, which take the room
// of its blanks, the leading ones first ("  -1.000" gives "(-1.000)");
// any other text unchanged.
std::string operand_text(std::string_view number_text);

// True when a floating-point conversion of the printf format gets an
// argument that is not finite (the list is walked on a copy).
bool has_non_finite_argument(const char* format, va_list args);

// A FILE that closes itself. A file opened for writing through `output`
// keeps its name: when a write or its close fails, the name is noted (see
// first_failed_output), since a destructor cannot end the run itself.
class CFile {
 public:
  CFile() = default;
  explicit CFile(std::FILE* f) : f_(f) {}
  static CFile output(std::FILE* f, std::string path);
  ~CFile() { close(); }
  CFile(CFile&& o) noexcept : f_(o.f_), output_path_(std::move(o.output_path_)) { o.f_ = nullptr; }
  CFile& operator=(CFile&& o) noexcept {
    if (this != &o) {
      close();
      f_ = o.f_;
      output_path_ = std::move(o.output_path_);
      o.f_ = nullptr;
    }
    return *this;
  }
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  std::FILE* get() const { return f_; }
  explicit operator bool() const { return f_ != nullptr; }
  // Closes the file; false when a write to an output or its close failed.
  bool close();
  // False once a write has failed (after a flush, a buffered one too), as a
  // full disk or a file size limit make it.
  bool good() const;

 private:
  std::FILE* f_ = nullptr;
  std::string output_path_;
};

// The path of the first output whose write or close failed since the last
// clear, or an empty string.
std::string first_failed_output();
void clear_failed_outputs();

}  // namespace qdx::text
