#include "data/forms/tests/slot_widths.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/text/c_text.h"
#include "viewer/reader/markup.h"

namespace qdx::forms::testing {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
bool alnum(char c) { return digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A number of a field's text (ASCII, so never a trail byte of CP932): its
// blanks before it, a sign, digits with decimals, and the parentheses the
// engine put round a negative one after an operator.
struct Number {
  std::size_t begin = 0, end = 0;  // the text's bytes it takes, blanks and parentheses included
  std::size_t sign = 0;            // where its sign or first digit stands
  bool negative = false, parenthesised = false, padded = false;
  int decimals = -1;               // -1: none written
};

std::vector<Number> numbers_of(std::string_view text) {
  std::vector<Number> out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!digit(text[i])) {
      ++i;
      continue;
    }
    Number n;
    std::size_t start = i;
    // A sign stands right before the digits, where it cannot be an
    // operator between two values.
    if (start > 0 && (text[start - 1] == '-' || text[start - 1] == '+') &&
        (start == 1 || !(alnum(text[start - 2]) || text[start - 2] == '.' || text[start - 2] == ')'))) {
      --start;
      n.negative = text[start] == '-';
    }
    while (i < text.size() && digit(text[i])) ++i;
    if (i + 1 < text.size() && text[i] == '.' && digit(text[i + 1])) {
      const std::size_t point = i++;
      while (i < text.size() && digit(text[i])) ++i;
      n.decimals = static_cast<int>(i - point - 1);
    }
    n.sign = start;
    n.begin = start;
    n.end = i;
    if (n.begin > 0 && text[n.begin - 1] == '(' && n.end < text.size() && text[n.end] == ')') {
      n.parenthesised = true;
      --n.begin;
      ++n.end;
    }
    while (n.begin > 0 && text[n.begin - 1] == ' ' && (out.empty() || n.begin - 1 >= out.back().end)) {
      --n.begin;
      n.padded = true;
    }
    out.push_back(n);
  }
  return out;
}

struct Format {
  int width = 0, decimals = 0;
};

Format parse_format(const char* format) {
  Format f;
  if (std::sscanf(format, "%%%d.%df", &f.width, &f.decimals) != 2) std::abort();
  return f;
}

int shown_columns(std::string_view cp932) { return view::parse_report_markup(cp932).width(); }

// The columns of the widest text a field text written in the fixture runs
// stands for, as a slot shows it.
int widest_of(std::string_view field_text, const SignedQuantity* q, bool after_operator) {
  const std::vector<Number> numbers = numbers_of(field_text);
  const bool single = numbers.size() == 1 &&
                      field_text.find_first_not_of(' ', numbers[0].end) == std::string_view::npos &&
                      field_text.substr(0, numbers[0].begin).find_first_not_of(' ') == std::string_view::npos;
  int columns = shown_columns(field_text);
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    const Number& n = numbers[k];
    const std::string written(field_text.substr(n.begin, n.end - n.begin));
    const bool operand = single ? after_operator : text::ends_with_operator(field_text.substr(0, n.begin));
    const bool chosen = q && (q->number_from_end == 0 ? single : k + q->number_from_end == numbers.size());
    int taken = static_cast<int>(written.size());
    std::string widest = written;
    if (chosen) {
      // Of the blanks before the number, those its format pads it with:
      // the others are the text's own.
      const Format f = parse_format(q->format);
      const int own = static_cast<int>(n.end - n.sign) + (n.parenthesised ? 1 : 0);
      taken = std::min(taken, std::max(own, f.width));
      char lowest[64];
      std::snprintf(lowest, sizeof lowest, "%*.*f", f.width, f.decimals, q->lowest);
      widest = lowest;
    } else if (!n.negative || n.parenthesised) {
      continue;
    }
    if (operand) widest = text::operand_text(widest);
    columns += std::max(0, static_cast<int>(widest.size()) - taken);
  }
  return columns;
}

}  // namespace

WidestText widest_text(const std::set<std::string>& texts, const SignedQuantity* quantity, bool after_operator) {
  WidestText out;
  for (const std::string& t : texts) {
    const int columns = widest_of(t, quantity, after_operator);
    if (columns > out.columns) out = {columns, t};
  }
  return out;
}

std::vector<std::string> texts_off_format(const std::set<std::string>& texts, const SignedQuantity& q) {
  const Format f = parse_format(q.format);
  std::vector<std::string> out;
  for (const std::string& t : texts) {
    const std::vector<Number> numbers = numbers_of(t);
    const int count = static_cast<int>(numbers.size());
    if (count == 0) continue;  // a statement in place of the value
    const int k = q.number_from_end == 0 ? 0 : count - q.number_from_end;
    if ((q.number_from_end == 0 && count != 1) || k < 0 || k >= count) {
      out.push_back(t);
      continue;
    }
    const Number& n = numbers[static_cast<std::size_t>(k)];
    // A padded number fills its width (and blanks of the text may stand
    // before it); one wider than the format stands without blanks.
    const int written = static_cast<int>(n.end - n.begin), bare = static_cast<int>(n.end - n.sign);
    const bool width_ok = n.parenthesised || (n.padded ? bare < f.width && written >= f.width : bare >= f.width);
    if (n.decimals != f.decimals || !width_ok) out.push_back(t);
  }
  return out;
}

}  // namespace qdx::forms::testing
