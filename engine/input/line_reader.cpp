#include "engine/input/line_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "engine/report/report_document.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"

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

bool parse_long(const char* p, char** end, int& value) {
  // sscanf "%d" skips blanks and reads an optional sign and digits.
  long v = std::strtol(p, end, 10);
  if (*end == p) return false;
  value = static_cast<int>(v);
  return true;
}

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

int parse_ints(const char* buf, int* out, int n) { return parse_list(buf, out, n, parse_long); }
int parse_reals(const char* buf, double* out, int n) { return parse_list(buf, out, n, parse_double); }

std::string cut_file_message(const char* name, int line) {
  return std::string("条件設定ファイル (") + name + ") が " + std::to_string(line) +
         " 行目の前で終わっています。\n計算を中止します。";
}

std::string bad_line_message(const char* name, int line) {
  return std::string("条件設定ファイル (") + name + ") の " + std::to_string(line) +
         " 行目が読み込めません。\n計算を中止します。";
}

bool LineReader::next() {
  if (text::text_fgets(buf_, sizeof buf_, f_) != nullptr) {
    ++line_number_;
    return true;
  }
  if (!strict_name_) return false;
  show_message("error", cut_file_message(strict_name_, line_number_ + 1));
  end_calc(-1);
}

void LineReader::require(int parsed, int wanted, const char* rest) {
  if (!strict_name_) return;
  while (*rest == ' ' || *rest == '\t') ++rest;
  bool clean_end = *rest == '\0' || *rest == '\n' || *rest == '\r' || *rest == ',';
  if (parsed == wanted && clean_end) return;
  show_message("error", bad_line_message(strict_name_, line_number_));
  end_calc(-1);
}

void LineReader::ints(int* out, int n) {
  next();
  const char* rest = nullptr;
  int parsed = parse_list(buf_, out, n, parse_long, &rest);
  require(parsed, n, rest);
}

void LineReader::reals(double* out, int n) {
  next();
  const char* rest = nullptr;
  int parsed = parse_list(buf_, out, n, strict_name_ ? parse_finite<double> : parse_double, &rest);
  require(parsed, n, rest);
}

void LineReader::floats(float* out, int n) {
  next();
  const char* rest = nullptr;
  int parsed = parse_list(buf_, out, n, strict_name_ ? parse_finite<float> : parse_float, &rest);
  require(parsed, n, rest);
}

void LineReader::text(std::string& out, int limit, bool sjis) {
  next();
  char line[256];
  std::memcpy(line, buf_, sizeof line);
  cut_newline(line, sizeof line);
  if (sjis) {
    sjis_cut(line, sizeof line, limit);
    out = line;
    return;
  }
  out.assign(line, std::min<size_t>(std::strlen(line), static_cast<size_t>(limit)));
}

int LineReader::scan(const char* format, ...) {
  next();
  va_list args;
  va_start(args, format);
  int n = strict_name_ ? strict_scan(format, args) : std::vsscanf(buf_, format, args);
  va_end(args);
  return n;
}

// The formats of the exchange readers are lists of "%d", "%ld" and "%lf":
// each value is parsed as the lists of ints() and reals() are.
int LineReader::strict_scan(const char* format, va_list args) {
  const char* p = buf_;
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
      ok = parse_long(p, &end, *va_arg(args, int*));
    } else if (kind == kLong) {
      long* out = va_arg(args, long*);
      long v = std::strtol(p, &end, 10);
      ok = end != p;
      if (ok) *out = v;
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
