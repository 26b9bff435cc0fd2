#include "platform/text/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace qdx::text {

std::string_view trim_blanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

namespace {
constexpr double kLargestWritten = 1.79769313486231e308;
}  // namespace

std::string format_real(double v) {
  if (v == 0.0 || !std::isfinite(v)) {
    if (std::isnan(v)) return "0";
    if (std::isinf(v)) return v > 0 ? "1E+308" : "-1E+308";
    return "0";
  }
  // Rounded to 15 digits, the largest doubles give "1.79769313486232E+308",
  // which is above the largest double and cannot be read back: they are
  // written as the largest 15-digit value that can.
  if (std::fabs(v) > kLargestWritten) return v > 0 ? "1.79769313486231E+308" : "-1.79769313486231E+308";
  char buf[64];
  // Like "%.15G": exponent form when the decimal exponent is below -4 or
  // from 15 on, trailing zeros removed.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  std::string s(buf, end);
  auto e = s.find('e');
  if (e == std::string::npos) return s;
  // to_chars writes "1e-05"; the files use "1E-05".
  s[e] = 'E';
  return s;
}

std::string format_fixed(double v, int decimals) {
  if (decimals < 0) decimals = 0;
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return "0";
  std::string s(buf, end);
  // "-0.00" is written without its sign: a rounded negative zero is zero.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::optional<double> parse_real(std::string_view field) {
  std::string_view s = trim_blanks(field);
  if (s.empty()) return std::nullopt;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s[0] == '+' || s[0] == '-') return std::nullopt;
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return negative ? -v : v;
}

std::optional<long long> parse_integer(std::string_view field) {
  std::string_view s = trim_blanks(field);
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

long long leading_integer(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (v > 100000000000000000LL) break;  // far beyond any table; stop growing
    v = v * 10 + (text[i] - '0');
  }
  return negative ? -v : v;
}

double leading_real(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string_view s = text.substr(i);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  // Only digits start a number: "inf" and "nan" read as text, as in VB.
  const bool digit_first = !s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) ||
                                          (s[0] == '.' && s.size() > 1 && std::isdigit(static_cast<unsigned char>(s[1]))));
  if (!digit_first) return 0.0;
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc()) return 0.0;
  return negative ? -v : v;
}

double vb_val(std::string_view text) {
  std::string packed;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') packed += c;
  return leading_real(packed);
}

}  // namespace qdx::text
