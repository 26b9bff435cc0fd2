#include "data/forms/tests/slot_widths.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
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
  bool negative = false, parenthesised = false;
  int decimals = -1;               // -1: none written
};

std::vector<Number> numbers_of(std::string_view text) {
  std::vector<Number> out;
  std::size_t i = 0;
  bool after_letter = false;  // the character before i is a single-byte letter
  while (i < text.size()) {
    if (!digit(text[i])) {
      const std::size_t step = view::cp932_char_length(text, i);
      after_letter = step == 1 && alnum(text[i]);
      i += step;
      continue;
    }
    // The digits of a symbol ("L3") or of a script's markup ("P$S2$Z") are
    // no number.
    if (after_letter) {
      while (i < text.size() && digit(text[i])) ++i;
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
    while (n.begin > 0 && text[n.begin - 1] == ' ' && (out.empty() || n.begin - 1 >= out.back().end)) --n.begin;
    out.push_back(n);
  }
  return out;
}

struct Format {
  int width = 0, decimals = 0;  // decimals -1: a whole number ("%Wd")
};

std::vector<Format> parse_formats(const char* formats) {
  std::vector<Format> out;
  std::string_view rest = formats;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::string one(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (one.empty()) continue;
    Format f;
    char conversion = 0;
    if (std::sscanf(one.c_str(), "%%%d.%df", &f.width, &f.decimals) != 2) {
      if (std::sscanf(one.c_str(), "%%%d%c", &f.width, &conversion) != 2 || conversion != 'd') std::abort();
      f.decimals = -1;
    }
    out.push_back(f);
  }
  if (out.empty()) std::abort();
  return out;
}

// The widest text of a range as its formats write its ends, as a slot
// shows it after an operator or not (of two as wide, its highest end).
std::string widest_value(const FieldRange& range, bool operand) {
  std::string widest;
  std::size_t shown = 0;
  for (const Format& f : parse_formats(range.formats))
    for (double v : {range.lowest, range.highest}) {
      char end[64];
      if (f.decimals < 0) std::snprintf(end, sizeof end, "%*lld", f.width, static_cast<long long>(v));
      else std::snprintf(end, sizeof end, "%*.*f", f.width, f.decimals, v);
      const std::size_t columns = operand ? text::operand_text(end).size() : std::string_view(end).size();
      if (columns >= shown) widest = end, shown = columns;
    }
  return widest;
}

// Which of a text's `count` numbers a range is of, or -1 (`single`: the
// text is one number and blanks).
int ranged_number(const FieldRange& r, std::size_t count, bool single) {
  const int n = static_cast<int>(count);
  if (r.number == 0) return single && n == 1 ? 0 : -1;
  const int k = r.number > 0 ? r.number - 1 : n + r.number;
  return k >= 0 && k < n ? k : -1;
}

// The widest text a field text written in the fixture runs stands for, as
// a slot shows it: its ranged numbers at the widest ends of their ranges,
// a negative number after an operator in parentheses.
std::string widest_of(std::string_view field_text, const std::vector<const FieldRange*>& ranges,
                      bool after_operator) {
  const std::vector<Number> numbers = numbers_of(field_text);
  const bool single = numbers.size() == 1 &&
                      field_text.find_first_not_of(' ', numbers[0].end) == std::string_view::npos &&
                      field_text.substr(0, numbers[0].begin).find_first_not_of(' ') == std::string_view::npos;
  std::string out;
  std::size_t copied = 0;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    const Number& n = numbers[k];
    const std::string written(field_text.substr(n.begin, n.end - n.begin));
    const bool operand = single ? after_operator : text::ends_with_operator(field_text.substr(0, n.begin));
    const FieldRange* range = nullptr;
    for (const FieldRange* r : ranges)
      if (ranged_number(*r, numbers.size(), single) == static_cast<int>(k)) range = r;
    std::size_t taken = written.size();
    std::string widest = written;
    if (range) {
      // Of the blanks before the number, those its format pads it with:
      // the others are the text's own.
      int width = 0;
      for (const Format& f : parse_formats(range->formats)) width = std::max(width, f.width);
      const std::size_t own = n.end - n.sign + (n.parenthesised ? 1 : 0);
      taken = std::min(taken, std::max(own, static_cast<std::size_t>(width)));
      // The range's widest end, also where it is as wide as the number
      // written.
      const std::string tail = written.substr(written.size() - taken);
      std::string value = widest_value(*range, operand);
      if (value.size() < taken) value.insert(0, taken - value.size(), ' ');
      const auto shown = [&](const std::string& t) { return operand ? text::operand_text(t) : t; };
      widest = shown(value).size() >= shown(tail).size() ? value : tail;
    } else if (!n.negative || n.parenthesised) {
      continue;
    }
    if (operand) widest = text::operand_text(widest);
    const std::size_t from = n.end - taken;
    out.append(field_text.substr(copied, from - copied));
    out += widest;
    copied = n.end;
  }
  out.append(field_text.substr(copied));
  return out;
}

}  // namespace

int shown_columns(const std::string& cp932) { return view::parse_report_markup(cp932).width(); }

bool one_number(std::string_view text) {
  const std::vector<Number> numbers = numbers_of(text);
  return numbers.size() == 1 && text.substr(0, numbers[0].begin).find_first_not_of(' ') == std::string_view::npos &&
         text.find_first_not_of(' ', numbers[0].end) == std::string_view::npos;
}

std::vector<UnitColumns> units_of(std::string_view line) {
  std::vector<UnitColumns> out;
  // A parenthesis is never the trail byte of a double-byte character.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ' ') continue;
    const std::size_t close = line.find(')', i);
    if (line[i] != '(' || close == std::string_view::npos) return {};
    out.push_back({static_cast<int>(i), static_cast<int>(close + 1)});
    i = close;
  }
  return out.size() >= 2 ? out : std::vector<UnitColumns>{};
}

bool names_field(const char* forms, const std::vector<int>& fields, const std::string& form, int field) {
  if (std::find(fields.begin(), fields.end(), field) == fields.end()) return false;
  std::string_view rest = forms;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == form) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

WidestText widest_text(const std::set<std::string>& texts, const std::vector<const FieldRange*>& ranges,
                       bool after_operator) {
  WidestText out;
  for (const std::string& t : texts) {
    std::string widest = widest_of(t, ranges, after_operator);
    const int columns = shown_columns(widest);
    if (columns > out.columns) out = {columns, std::move(widest), t};
  }
  return out;
}

std::string typical_text(const std::set<std::string>& texts) {
  std::map<int, std::vector<const std::string*>> by_width;
  for (const std::string& t : texts) by_width[shown_columns(t)].push_back(&t);
  const std::vector<const std::string*>* most = nullptr;
  for (const auto& [width, of_width] : by_width)
    if (!most || of_width.size() > most->size()) most = &of_width;
  return most ? *most->front() : std::string();
}

std::vector<std::string> texts_off_format(const std::set<std::string>& texts, const FieldRange& r) {
  const std::vector<Format> formats = parse_formats(r.formats);
  std::vector<std::string> out;
  for (const std::string& t : texts) {
    const std::vector<Number> numbers = numbers_of(t);
    const int count = static_cast<int>(numbers.size());
    if (count == 0) continue;  // a statement in place of the value
    // A text with fewer numbers than the range counts has no such number
    // (a label without the point's number).
    const int k = ranged_number(r, numbers.size(), true);
    if (r.number != 0 && k < 0) continue;
    if ((r.number == 0 && count != 1) || k < 0) {
      out.push_back(t);
      continue;
    }
    const Number& n = numbers[static_cast<std::size_t>(k)];
    // A number fills its format's width, with its blanks and those of the
    // text that may stand before it.
    const int written = static_cast<int>(n.end - n.begin);
    const bool on_format = std::any_of(formats.begin(), formats.end(), [&](const Format& f) {
      const bool width_ok = n.parenthesised || written >= f.width;
      return n.decimals == f.decimals && width_ok;
    });
    // And a value within the range.
    const std::string number = t.substr(n.sign, n.end - n.sign - (n.parenthesised ? 1 : 0));
    const double value = std::strtod(number.c_str(), nullptr);
    if (!on_format || value < r.lowest - 0.0005 || value > r.highest + 0.0005) out.push_back(t);
  }
  return out;
}

}  // namespace qdx::forms::testing
