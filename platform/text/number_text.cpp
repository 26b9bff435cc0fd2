#include "platform/text/number_text.h"

#include <algorithm>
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

namespace {

// The value's 15 significant digits written out without an exponent
// ("-0.00123400000000000", "37.2500000000000", "1230000000000000000").
std::string fifteen_digit_text(double v) {
  char buf[40];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  std::string_view s(buf, static_cast<size_t>(end - buf));  // "-d.ddddddddddddddde+XX"
  std::string text;
  if (s[0] == '-') {
    text.push_back('-');
    s.remove_prefix(1);
  }
  const size_t e = s.find('e');
  int exponent = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  std::string digits(1, s[0]);
  digits.append(s.substr(2, e - 2));
  const int whole = exponent + 1;  // digits before the point
  if (whole <= 0) {
    text.append("0.").append(static_cast<size_t>(-whole), '0').append(digits);
  } else if (static_cast<size_t>(whole) >= digits.size()) {
    text.append(digits).append(static_cast<size_t>(whole) - digits.size(), '0');
  } else {
    text.append(digits, 0, static_cast<size_t>(whole)).append(".").append(digits, static_cast<size_t>(whole));
  }
  return text;
}

}  // namespace

std::string rounded_decimal_text(std::string_view text, int decimals) {
  const size_t kept = static_cast<size_t>(std::max(decimals, 0));
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  const size_t point = std::min(text.find('.'), text.size());
  const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
  // The digits kept, the whole part first, as one number of kept decimals.
  std::string digits(text.substr(0, point));
  if (digits.empty()) digits = "0";
  digits.append(fraction.substr(0, kept)).append(kept - std::min(kept, fraction.size()), '0');
  if (fraction.size() > kept && fraction[kept] >= '5') {
    size_t at = digits.size();
    while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
    if (at == 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[at - 1];
  }
  // Built by appending: GCC 12 at -O3 warns wrongly (-Wrestrict inside
  // libstdc++) on a literal + a temporary string.
  std::string rounded;
  if (negative && digits.find_first_not_of('0') != std::string::npos) rounded.push_back('-');
  rounded.append(digits, 0, digits.size() - kept);
  if (kept > 0) rounded.append(".").append(digits, digits.size() - kept, kept);
  return rounded;
}

std::string format_fixed(double v, int decimals) {
  if (std::isfinite(v)) return rounded_decimal_text(fifteen_digit_text(v), decimals);
  char buf[16];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, end);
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
