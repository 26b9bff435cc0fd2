#include "platform/text/c_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/fs/write_fault.h"
#include "platform/text/cp932.h"

namespace qdx::text {

namespace {
std::string& failed_output() {
  static std::string path;
  return path;
}

// The outputs open through CFile::output, by their FILE, so that a refused
// number can name its file.
struct OpenOutputs {
  std::mutex m;
  std::unordered_map<std::FILE*, std::string> paths;
};
OpenOutputs& open_outputs() {
  static OpenOutputs o;
  return o;
}

std::string output_name(std::FILE* f) {
  OpenOutputs& o = open_outputs();
  std::lock_guard<std::mutex> lock(o.m);
  auto it = o.paths.find(f);
  if (it == o.paths.end()) return {};
  return it->second.substr(it->second.find_last_of('/') + 1);
}
}  // namespace

CFile CFile::output(std::FILE* f, std::string path) {
  CFile c(f);
  if (f) {
    OpenOutputs& o = open_outputs();
    std::lock_guard<std::mutex> lock(o.m);
    o.paths[f] = path;
  }
  c.output_path_ = std::move(path);
  return c;
}

bool CFile::close() {
  if (!f_) return true;
  if (!output_path_.empty()) {
    OpenOutputs& o = open_outputs();
    std::lock_guard<std::mutex> lock(o.m);
    o.paths.erase(f_);
  }
  bool ok = std::ferror(f_) == 0;
  if (std::fclose(f_) != 0) ok = false;
  f_ = nullptr;
  if (output_path_.empty()) return ok;
  // Tests make an output fail here: a full disk cannot be arranged.
  if (fs::write_fails(output_path_)) ok = false;
  if (!ok && failed_output().empty()) failed_output() = output_path_;
  output_path_.clear();
  return ok;
}

bool CFile::good() const {
  if (!f_ || std::ferror(f_) != 0) return false;
  return output_path_.empty() || !fs::write_fails(output_path_);
}

std::string first_failed_output() { return failed_output(); }
void clear_failed_outputs() { failed_output().clear(); }

const char* sj(const char* utf8) {
  static std::mutex m;
  static std::unordered_map<std::string, std::string> cache;
  std::lock_guard<std::mutex> lock(m);
  auto it = cache.find(utf8);
  if (it == cache.end()) it = cache.emplace(utf8, to_cp932(utf8)).first;
  return it->second.c_str();  // node-based map: the pointer stays valid
}

char* text_fgets(char* buf, int n, std::FILE* f) {
  if (n <= 0) return nullptr;
  if (n == 1) {
    buf[0] = '\0';
    return buf;
  }
  int len = 0;
  bool any = false;
  while (len < n - 1) {
    int c = std::fgetc(f);
    if (c == EOF) break;
    any = true;
    if (c == '\r') {
      int d = std::fgetc(f);
      if (d == '\n') {
        buf[len++] = '\n';
        break;
      }
      if (d != EOF) std::ungetc(d, f);
      buf[len++] = '\r';
      continue;
    }
    buf[len++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (!any) return nullptr;
  buf[len] = '\0';
  return buf;
}

namespace {

std::string vformat(const char* cp932_format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  char small[512];
  int n = std::vsnprintf(small, sizeof small, cp932_format, copy);
  va_end(copy);
  if (n < 0) return {};
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::vector<char> big(static_cast<size_t>(n) + 1);
  std::vsnprintf(big.data(), big.size(), cp932_format, args);
  return std::string(big.data(), static_cast<size_t>(n));
}

// The message of a refused number: the output and the line of the text on
// which the value would have stood (CP932 turned into UTF-8 for the message).
[[noreturn]] void refuse_non_finite(const std::string& output, const std::string& formatted) {
  size_t at = std::string::npos;
  for (const char* word : {"inf", "nan", "INF", "NAN"}) at = std::min(at, formatted.find(word));
  if (at == std::string::npos) at = 0;
  const size_t newline = formatted.rfind('\n', at);
  const size_t begin = newline == std::string::npos ? 0 : newline + 1;
  const size_t end = formatted.find('\n', begin);
  const std::string line = cut_cp932(formatted.substr(begin, end == std::string::npos ? end : end - begin), 160);
  std::string where = output.empty() ? "" : "出力ファイル: " + output + "\n";
  throw NonFiniteNumber("計算結果に有限の数値でない値があるため出力できません。\n" + where + "出力する行: " +
                        from_cp932(line) + "\nデータを確認して下さい。");
}

int write_lines(std::FILE* f, const std::string& s) {
  std::string out;
  out.reserve(s.size() + 8);
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  if (std::fwrite(out.data(), 1, out.size(), f) != out.size()) return -1;
  return static_cast<int>(s.size());
}

// One conversion of a printf format with its argument read.
struct Conversion {
  const char* begin = nullptr;  // the '%'
  const char* end = nullptr;    // past the conversion character
  char conversion = '\0';
  int precision = -1;           // -1 when none is given
  bool sign_flag = false;       // "+" or " ": the sign is printed on purpose
  int star_width = 0, star_precision = 0;  // the numbers a '*' took from the list
  enum Kind { kInt, kLong, kLongLong, kIntmax, kSize, kPtrdiff, kWint, kDouble, kLongDouble, kPointer } kind = kInt;
  long long integer = 0;
  unsigned long long unsigned_integer = 0;
  long double real = 0;
  const void* pointer = nullptr;
};

bool floating(const Conversion& c) { return c.kind == Conversion::kDouble || c.kind == Conversion::kLongDouble; }

// Walks the conversions of a format over a copy of the list, calling
// `visit` for each. False when the walk stopped at something it does not
// know (positional arguments, "%n", an unknown conversion): what follows
// was not walked.
template <class Visit>
bool walk_format(const char* format, va_list args, Visit visit) {
  va_list a;
  va_copy(a, args);
  bool complete = true;
  for (const char* p = format; *p;) {
    if (*p != '%') {
      ++p;
      continue;
    }
    if (p[1] == '%') {
      p += 2;
      continue;
    }
    Conversion c;
    c.begin = p++;
    for (; *p && std::strchr("-+ #0'", *p); ++p) c.sign_flag |= *p == '+' || *p == ' ';
    if (*p == '*') {
      c.star_width = va_arg(a, int);
      ++p;
    }
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    if (*p == '$') {  // positional arguments: not used by this system's formats
      complete = false;
      break;
    }
    if (*p == '.') {
      ++p;
      int n = 0;
      if (*p == '*') {
        n = c.star_precision = va_arg(a, int);
        ++p;
      } else {
        while (std::isdigit(static_cast<unsigned char>(*p))) n = n * 10 + (*p++ - '0');
      }
      // A negative precision counts as none.
      c.precision = n >= 0 ? n : -1;
    }
    enum Length { kPlain, kLong, kLongLong, kLongDouble, kIntmax, kSize, kPtrdiff } length = kPlain;
    if (p[0] == 'h') p += p[1] == 'h' ? 2 : 1;
    else if (p[0] == 'l' && p[1] == 'l') length = kLongLong, p += 2;
    else if (*p == 'l') length = kLong, ++p;
    else if (*p == 'L') length = kLongDouble, ++p;
    else if (*p == 'j') length = kIntmax, ++p;
    else if (*p == 'z') length = kSize, ++p;
    else if (*p == 't') length = kPtrdiff, ++p;
    c.conversion = *p ? *p++ : '\0';
    c.end = p;
    const bool is_signed = c.conversion == 'd' || c.conversion == 'i';
    switch (c.conversion) {
      case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'c':
        if (c.conversion == 'c' && length == kLong) {
          c.kind = Conversion::kWint;
          c.unsigned_integer = va_arg(a, std::wint_t);
        } else if (length == kLong) {
          c.kind = Conversion::kLong;
          if (is_signed) c.integer = va_arg(a, long);
          else c.unsigned_integer = va_arg(a, unsigned long);
        } else if (length == kLongLong) {
          c.kind = Conversion::kLongLong;
          if (is_signed) c.integer = va_arg(a, long long);
          else c.unsigned_integer = va_arg(a, unsigned long long);
        } else if (length == kIntmax) {
          c.kind = Conversion::kIntmax;
          if (is_signed) c.integer = va_arg(a, std::intmax_t);
          else c.unsigned_integer = va_arg(a, std::uintmax_t);
        } else if (length == kSize) {
          c.kind = Conversion::kSize;
          c.unsigned_integer = va_arg(a, std::size_t);
        } else if (length == kPtrdiff) {
          c.kind = Conversion::kPtrdiff;
          c.integer = va_arg(a, std::ptrdiff_t);
        } else {
          c.kind = Conversion::kInt;
          if (is_signed || c.conversion == 'c') c.integer = va_arg(a, int);
          else c.unsigned_integer = va_arg(a, unsigned int);
        }
        break;
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        if (length == kLongDouble) {
          c.kind = Conversion::kLongDouble;
          c.real = va_arg(a, long double);
        } else {
          c.kind = Conversion::kDouble;
          c.real = va_arg(a, double);
        }
        break;
      case 's': case 'p':
        c.kind = Conversion::kPointer;
        c.pointer = va_arg(a, const void*);
        break;
      default:  // "%n" or a conversion this walk does not know: the rest is not walked
        complete = false;
        break;
    }
    if (!complete) break;
    visit(c);
  }
  va_end(a);
  return complete;
}

// A negative value that may print as zero at its conversion's precision
// ("-0.000"): -0.0 in any floating conversion, and a negative magnitude
// below one unit of the last decimal of "%f". Only a candidate: the exact
// test is made on the formatted text.
bool may_print_negative_zero(const Conversion& c) {
  if (!floating(c) || !std::signbit(c.real) || !std::isfinite(c.real)) return false;
  if (c.real == 0) return true;
  if (c.conversion != 'f' && c.conversion != 'F') return false;
  const int precision = c.precision < 0 ? 6 : c.precision;
  return -c.real < std::pow(10.0L, -precision);
}

// The conversion alone, with the numbers a '*' took in its place (a
// negative precision left out, as printf takes it).
std::string spec_of(const Conversion& c) {
  std::string spec;
  bool width_done = false;
  for (const char* q = c.begin; q < c.end; ++q) {
    if (*q != '*') {
      spec += *q;
      continue;
    }
    if (!width_done && q[-1] != '.') {
      spec += std::to_string(c.star_width);
      width_done = true;
      continue;
    }
    if (c.star_precision >= 0) spec += std::to_string(c.star_precision);
    else spec.pop_back();  // the '.'
  }
  return spec;
}

std::string format_one(const Conversion& c, long double real) {
  const std::string spec = spec_of(c);
  char small[128];
  std::vector<char> big;
  auto print = [&](auto value) {
    int n = std::snprintf(small, sizeof small, spec.c_str(), value);
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    big.resize(static_cast<size_t>(n) + 1);
    std::snprintf(big.data(), big.size(), spec.c_str(), value);
    return std::string(big.data(), static_cast<size_t>(n));
  };
  const bool is_signed = c.conversion == 'd' || c.conversion == 'i' || c.conversion == 'c';
  switch (c.kind) {
    case Conversion::kInt:
      return is_signed ? print(static_cast<int>(c.integer)) : print(static_cast<unsigned int>(c.unsigned_integer));
    case Conversion::kLong:
      return is_signed ? print(static_cast<long>(c.integer)) : print(static_cast<unsigned long>(c.unsigned_integer));
    case Conversion::kLongLong:
      return is_signed ? print(c.integer) : print(c.unsigned_integer);
    case Conversion::kIntmax:
      return is_signed ? print(static_cast<std::intmax_t>(c.integer))
                       : print(static_cast<std::uintmax_t>(c.unsigned_integer));
    case Conversion::kSize: return print(static_cast<std::size_t>(c.unsigned_integer));
    case Conversion::kPtrdiff: return print(static_cast<std::ptrdiff_t>(c.integer));
    case Conversion::kWint: return print(static_cast<std::wint_t>(c.unsigned_integer));
    case Conversion::kDouble: return print(static_cast<double>(real));
    case Conversion::kLongDouble: return print(real);
    case Conversion::kPointer:
      return c.conversion == 's' ? print(static_cast<const char*>(c.pointer)) : print(c.pointer);
  }
  return {};
}

// The digits of a formatted real before its exponent are all zero.
bool prints_as_zero(const std::string& text, char conversion) {
  const bool exponent = std::strchr("eEgG", conversion) != nullptr;
  for (char ch : text) {
    if (exponent && (ch == 'e' || ch == 'E')) break;
    if (ch >= '1' && ch <= '9') return false;
  }
  return true;
}

// A negative number of a signed conversion: -0.0 and the values that
// print as zero included (the exact test is made on the text).
bool negative_number(const Conversion& c) {
  if (floating(c)) return std::signbit(c.real) && std::isfinite(c.real);
  return (c.conversion == 'd' || c.conversion == 'i') && c.integer < 0;
}

// The line a conversion's text joins: what the output holds after its last
// line end.
std::string_view current_line(const std::string& out) {
  const size_t newline = out.rfind('\n');
  return newline == std::string::npos ? std::string_view(out) : std::string_view(out).substr(newline + 1);
}

// The format, one conversion at a time, with every negative value that
// prints as zero printed as 0 (its width and flags kept: "%+1.3f" gives
// "+0.000" as for a zero), and every other negative number after an
// operator in parentheses. Empty when the format uses what the walk does
// not know.
std::optional<std::string> format_piecewise(const char* format, va_list args) {
  std::string out;
  const char* literal = format;
  auto copy_literal = [&](const char* until) {
    for (const char* q = literal; q < until; ++q) {
      out += *q;
      if (*q == '%' && q + 1 < until && q[1] == '%') ++q;
    }
  };
  const bool complete = walk_format(format, args, [&](const Conversion& c) {
    copy_literal(c.begin);
    literal = c.end;
    std::string text = format_one(c, c.real);
    if (may_print_negative_zero(c) && prints_as_zero(text, c.conversion)) text = format_one(c, 0.0L);
    else if (negative_number(c) && !c.sign_flag && ends_with_operator(current_line(out))) text = operand_text(text);
    out += text;
  });
  if (!complete) return std::nullopt;
  copy_literal(literal + std::strlen(literal));
  return out;
}

}  // namespace

bool has_non_finite_argument(const char* format, va_list args) {
  bool found = false;
  walk_format(format, args, [&](const Conversion& c) { found |= floating(c) && !std::isfinite(c.real); });
  return found;
}

namespace {

// The text of a format: as vsnprintf gives it, except that a negative value
// that prints as zero at its precision ("-0.000", from -0.0 or from a value
// such as -0.0004 under "%6.3f") prints without its sign, as the zero it
// stands for, and a negative number after an operator in parentheses. Only
// a line with a negative number is formatted piece by piece. Sets `refused`
// when a floating-point argument is not finite.
std::string format_text(const char* format, va_list args, bool& refused) {
  refused = false;
  bool negative = false;
  walk_format(format, args, [&](const Conversion& c) {
    refused |= floating(c) && !std::isfinite(c.real);
    negative |= negative_number(c);
  });
  if (negative && !refused) {
    if (std::optional<std::string> s = format_piecewise(format, args)) return *s;
  }
  return vformat(format, args);
}

}  // namespace

bool ends_with_operator(std::string_view cp932) {
  // The last character that is not a blank, found from the start, since a
  // trail byte may equal an operator's single byte.
  size_t last = std::string_view::npos, length = 0;
  for (size_t at = 0; at < cp932.size();) {
    const auto byte = static_cast<unsigned char>(cp932[at]);
    const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    const size_t n = lead && at + 1 < cp932.size() ? 2 : 1;
    if (byte != ' ') last = at, length = n;
    at += n;
  }
  if (last == std::string_view::npos) return false;
  const std::string_view c = cp932.substr(last, length);
  if (length == 1) return c == "+" || c == "-" || c == "*" || c == "/";
  static const char* const kFullWidth[] = {"\x81\x7b", "\x81\x7c", "\x81\x7e", "\x81\x80", "\x81\x45"};
  for (const char* op : kFullWidth)
    if (c == op) return true;
  return false;
}

std::string operand_text(std::string_view number_text) {
  const size_t first = number_text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string(number_text);
  const size_t last = number_text.find_last_not_of(' ');
  const std::string_view number = number_text.substr(first, last - first + 1);
  // A negative number: the sign, then digits with at most one point, and
  // an exponent ("e-05") after them.
  if (number.size() < 2 || number[0] != '-') return std::string(number_text);
  const size_t mantissa_end = std::min(number.find_first_of("eE"), number.size());
  const std::string_view mantissa = number.substr(1, mantissa_end - 1);
  const bool digits = mantissa.find_first_of("0123456789") != std::string_view::npos &&
                      mantissa.find_first_not_of("0123456789.") == std::string_view::npos &&
                      mantissa.find('.') == mantissa.rfind('.');
  if (!digits) return std::string(number_text);
  size_t before = first, after = number_text.size() - 1 - last;
  const size_t from_before = std::min<size_t>(before, 2);
  before -= from_before;
  after -= std::min(after, 2 - from_before);
  // Built by appending: GCC 12 at -O3 warns wrongly (-Wrestrict inside
  // libstdc++) on a literal + a temporary string.
  std::string text(before, ' ');
  text.push_back('(');
  text.append(number);
  text.push_back(')');
  text.append(after, ' ');
  return text;
}

int text_vprintf(std::FILE* f, const char* format_utf8, va_list args) {
  bool refused = false;
  std::string s = format_text(sj(format_utf8), args, refused);
  if (refused) refuse_non_finite(output_name(f), s);
  return write_lines(f, s);
}

int text_printf(std::FILE* f, const char* format_utf8, ...) {
  va_list args;
  va_start(args, format_utf8);
  bool refused = false;
  std::string s = format_text(sj(format_utf8), args, refused);
  va_end(args);
  if (refused) refuse_non_finite(output_name(f), s);
  return write_lines(f, s);
}

std::string sj_format(const char* format_utf8, ...) {
  va_list args;
  va_start(args, format_utf8);
  bool refused = false;
  std::string s = format_text(sj(format_utf8), args, refused);
  va_end(args);
  if (refused) refuse_non_finite("", s);
  return s;
}

}  // namespace qdx::text
