#include "tools/qdxdxf/plot_fields.h"

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "platform/text/cp932.h"
#include "platform/text/number_text.h"
#include "tools/qdxdxf/input_error.h"

namespace qdx::dxfconv {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Digits from `i` on; returns how many.
size_t digits_at(std::string_view s, size_t i) {
  size_t n = 0;
  while (i + n < s.size() && is_digit(s[i + n])) ++n;
  return n;
}

std::string number_text(double v) { return text::format_real(v); }

}  // namespace

std::string shown(std::string_view bytes) {
  std::string s = text::cut_cp932(bytes, static_cast<int>(kShownBytesMax));
  const bool cut = s.size() < bytes.size();
  // A trail byte is never a control character, so no character is split.
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return "「" + text::from_cp932(s) + (cut ? "…」" : "」");
}

std::vector<std::string_view> split_lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t from = 0;
  while (from < bytes.size()) {
    size_t end = bytes.find('\n', from);
    const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(from, end - from);
    if (end < bytes.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    from = next;
  }
  return lines;
}

bool is_plain_cp932(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x20 || b == 0x7F) return false;
    if (text::is_cp932_lead(b)) {
      if (i + 1 >= bytes.size()) return false;
      const auto t = static_cast<unsigned char>(bytes[++i]);
      if (t < 0x40 || t == 0x7F || t > 0xFC) return false;
      continue;
    }
    // Half-width katakana and ASCII only; 0x80, 0xA0 and 0xFD..0xFF are no
    // characters in CP932.
    if (b >= 0x80 && !(b >= 0xA1 && b <= 0xDF)) return false;
  }
  // A double-byte code without a character (unassigned rows) comes back as
  // the replacement character.
  return text::from_cp932(bytes).find("\xEF\xBF\xBD") == std::string::npos;
}

bool parse_real(std::string_view s, double& value) {
  // The project's reader of reals, without the blanks around a field and the
  // "+" in front that it also takes.
  if (s.empty() || s.front() == '+' || s.front() == ' ' || s.front() == '\t' || s.back() == ' ' || s.back() == '\t')
    return false;
  const std::optional<double> v = text::parse_real(s);
  if (!v) return false;
  value = *v;
  return true;
}

void FieldCursor::fail(const std::string& what_utf8) const { throw InputError(line_, what_utf8); }

std::string_view FieldCursor::next(const char* what) {
  if (consumed_) fail(std::string(what) + "がありません。");
  const size_t comma = rest_.find(',');
  std::string_view field = rest_.substr(0, comma);
  if (comma == std::string_view::npos) {
    rest_ = {};
    consumed_ = true;
  } else {
    rest_.remove_prefix(comma + 1);
  }
  return field;
}

int FieldCursor::integer(const char* what, int lo, int hi) {
  const std::string_view field = next(what);
  size_t i = field.starts_with('-') ? 1 : 0;
  // Nine digits at most: every value that fits the ranges, and none that
  // overflows.
  const size_t n = digits_at(field, i);
  if (n == 0 || n > 9 || i + n != field.size()) fail(std::string(what) + shown(field) + "が整数ではありません。");
  int v = 0;
  std::from_chars(field.data(), field.data() + field.size(), v);
  if (v < lo || v > hi)
    fail(std::string(what) + " " + std::to_string(v) + " が範囲 " + std::to_string(lo) + "～" + std::to_string(hi) +
         " の外です。");
  return v;
}

double FieldCursor::real(const char* what, double lo, double hi) {
  const std::string_view field = next(what);
  double v = 0;
  if (!parse_real(field, v)) fail(std::string(what) + shown(field) + "が数値ではありません。");
  if (v < lo || v > hi)
    fail(std::string(what) + shown(field) + "が範囲 " + number_text(lo) + "～" + number_text(hi) +
         " の外です。");
  return v;
}

std::string_view FieldCursor::rest(const char* what) {
  if (consumed_) fail(std::string(what) + "がありません。");
  consumed_ = true;
  const std::string_view r = rest_;
  rest_ = {};
  return r;
}

void FieldCursor::finish() {
  if (!consumed_) fail("余分な項目" + shown(rest_) + "があります。");
}

}  // namespace qdx::dxfconv
