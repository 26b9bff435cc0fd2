#include "engine/input/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

// A "%d,%d,..." scan: each value, then a comma before the next one. Returns
// how many values parsed; `rest` is left after the last of them.
template <typename T, typename Parse>
int parse_list(const char* buf, T* out, int n, Parse parse, const char** rest = nullptr) {
  const char* p = buf;
  if (rest) *rest = buf;
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      if (*p != ',') return i;
      ++p;
    }
    char* end = nullptr;
    T value;
    if (!parse(p, &end, value)) return i;
    out[i] = value;
    p = end;
    if (rest) *rest = p;
  }
  return n;
}

// sscanf "%d" skips blanks and reads an optional sign and digits; a number
// beyond the range of the field's type is no value of it.
bool parse_long(const char* p, char** end, long& value) {
  errno = 0;
  const long v = std::strtol(p, end, 10);
  if (*end == p || errno == ERANGE) return false;
  value = v;
  return true;
}

bool parse_int(const char* p, char** end, int& value) {
  long v = 0;
  if (!parse_long(p, end, v) || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

// True when the digits at p are a number that parse_int refuses only for
// its range.
bool out_of_int_range(const char* p) {
  char* end = nullptr;
  int value = 0;
  std::strtol(p, &end, 10);
  return end != p && !parse_int(p, &end, value);
}

// A byte no exchange file holds inside a line: the writer blanks them, and
// a NUL would end the line early for every parse after it.
bool is_control_byte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }

bool parse_double(const char* p, char** end, double& value) {
  value = std::strtod(p, end);
  return *end != p;
}

bool parse_float(const char* p, char** end, float& value) {
  value = std::strtof(p, end);
  return *end != p;
}

// A strict reader takes decimals only: no "nan", no "inf", nothing beyond
// the range of the type.
template <typename T>
bool parse_finite(const char* p, char** end, T& value) {
  bool ok = false;
  if constexpr (std::is_same_v<T, float>)
    ok = parse_float(p, end, value);
  else
    ok = parse_double(p, end, value);
  return ok && std::isfinite(value);
}

}  // namespace

int parse_ints(const char* buf, int* out, int n) { return parse_list(buf, out, n, parse_int); }
int parse_reals(const char* buf, double* out, int n) { return parse_list(buf, out, n, parse_double); }
int parse_finite_reals(const char* buf, double* out, int n) { return parse_list(buf, out, n, parse_finite<double>); }

std::string cut_file_message(const char* name, int line) {
  return std::string("条件設定ファイル (") + name + ") が " + std::to_string(line) +
         " 行目の前で終わっています。\n計算を中止します。";
}

std::string bad_line_message(const char* name, int line) {
  return std::string("条件設定ファイル (") + name + ") の " + std::to_string(line) +
         " 行目が読み込めません。\n計算を中止します。";
}

bool LineReader::next() {
  if (strict_) return next_whole_line();
  char buf[256];
  if (text::text_fgets(buf, sizeof buf, f_) == nullptr) return false;
  ++line_number_;
  line_ = buf;  // as sscanf sees it: up to a NUL
  return true;
}

// The whole line, however long, with text-mode line ends (a CR before the
// LF, or before the end of the file, dropped). A control byte before the
// line end makes the line unreadable.
bool LineReader::next_whole_line() {
  std::string line;
  int c = std::fgetc(f_);
  if (c == EOF) {
    show_message("error", cut_file_message(name_, line_number_ + 1));
    end_calc(-1);
  }
  for (; c != EOF && c != '\n'; c = std::fgetc(f_)) line.push_back(static_cast<char>(c));
  ++line_number_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (std::any_of(line.begin(), line.end(), is_control_byte)) bad_line();
  line_ = line + "\n";
  return true;
}

void LineReader::bad_line() const {
  show_message("error", bad_line_message(name_ ? name_ : "", line_number_));
  end_calc(-1);
}

void LineReader::require(int parsed, int wanted, const char* rest) {
  if (!strict_) return;
  while (*rest == ' ' || *rest == '\t') ++rest;
  bool clean_end = *rest == '\0' || *rest == '\n' || *rest == '\r' || *rest == ',';
  if (parsed == wanted && clean_end) return;
  bad_line();
}

void LineReader::ints(int* out, int n) {
  next();
  const char* rest = nullptr;
  int parsed = parse_list(buffer(), out, n, parse_int, &rest);
  require(parsed, n, rest);
}

bool LineReader::at_end() const {
  const int c = std::fgetc(f_);
  if (c == EOF) return true;
  std::ungetc(c, f_);
  return false;
}

void LineReader::count(int& out) {
  next();
  const char* rest = nullptr;
  int parsed = parse_list(buffer(), &out, 1, parse_int, &rest);
  if (parsed == 0 && out_of_int_range(buffer())) bad_line();
  require(parsed, 1, rest);
}

void LineReader::reals(double* out, int n) {
  next();
  const char* rest = nullptr;
  int parsed = parse_list(buffer(), out, n, strict_ ? parse_finite<double> : parse_double, &rest);
  require(parsed, n, rest);
}

void LineReader::floats(float* out, int n) {
  next();
  const char* rest = nullptr;
  int parsed = parse_list(buffer(), out, n, strict_ ? parse_finite<float> : parse_float, &rest);
  require(parsed, n, rest);
}

// The start of the line; a lenient reader's line is at most 255 bytes, as
// its buffer holds, and a NUL ends it.
void LineReader::text(std::string& out, int limit) {
  next();
  out = text::cut_cp932(line_.substr(0, std::min(line_.find('\0'), line_.find('\n'))), limit);
}

int LineReader::scan(const char* format, ...) {
  next();
  va_list args;
  va_start(args, format);
  int n = strict_ ? strict_scan(format, args) : std::vsscanf(buffer(), format, args);
  va_end(args);
  return n;
}

// The formats of the exchange readers are lists of "%d", "%ld" and "%lf":
// each value is parsed as the lists of ints() and reals() are.
int LineReader::strict_scan(const char* format, va_list args) {
  const char* p = buffer();
  int wanted = 0, parsed = 0;
  for (const char* f = format; *f; ++wanted) {
    if (wanted > 0) {
      if (*f != ',') throw std::logic_error("strict scan format");
      ++f;
    }
    enum Kind { kInt, kLong, kReal } kind;
    if (std::strncmp(f, "%d", 2) == 0) kind = kInt, f += 2;
    else if (std::strncmp(f, "%ld", 3) == 0) kind = kLong, f += 3;
    else if (std::strncmp(f, "%lf", 3) == 0) kind = kReal, f += 3;
    else throw std::logic_error("strict scan format");
    // After a value that did not parse, the arguments are left alone.
    if (parsed < wanted) continue;
    if (wanted > 0) {
      if (*p != ',') continue;
      ++p;
    }
    char* end = nullptr;
    bool ok = false;
    if (kind == kInt) {
      ok = parse_int(p, &end, *va_arg(args, int*));
    } else if (kind == kLong) {
      ok = parse_long(p, &end, *va_arg(args, long*));
    } else {
      ok = parse_finite(p, &end, *va_arg(args, double*));
    }
    if (!ok) continue;
    p = end;
    ++parsed;
  }
  require(parsed, wanted, p);
  return parsed;
}

void LineReader::skip(int lines) {
  for (int i = 0; i < lines; ++i) next();
}

}  // namespace qdx::engine
