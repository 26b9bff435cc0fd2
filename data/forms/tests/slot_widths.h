// The widest text a field of a form can take, and the typical one: worked
// out from the texts its writers wrote into the reports of the fixture
// runs, from its writer's format (a number as wide as its format writes
// it, or as the widest value written), and, for a field whose range its
// writer's format does not bound (what a user types into an editor, or a
// quantity the format was not made for), from that range as the format
// writes its ends; a negative number after an operator in parentheses, as
// the engine writes it within a field and as the viewer shows a field in a
// slot after one.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qdx::forms::testing {

// The range of a quantity in a field, or in one number of a field whose
// text holds several.
struct FieldRange {
  const char* forms;        // the forms' names in capitals, separated by blanks
  std::vector<int> fields;
  const char* formats;      // its writers' conversions of it, "%W.Df", separated by blanks
  double lowest, highest;   // the values it takes at most
  // 0: the field is the number; n > 0: the n-th number of the field's text,
  // n < 0: the (-n)-th from its end (a text without it has none).
  int number;
  const char* source;       // where the range comes from: an editor's limit, a quantity's
};

// A field whose text an editor or a writer bounds by its length (a name as
// long as its box takes it): it takes `columns` at most.
struct TextLimit {
  const char* forms;
  std::vector<int> fields;
  int columns;
  const char* source;
};

// True when the forms and fields of a range or limit name that field of
// that form.
bool names_field(const char* forms, const std::vector<int>& fields, const std::string& form, int field);

struct WidestText {
  int columns = 0;    // as shown: CP932 bytes without markup
  std::string text;   // the widest text itself (CP932)
  std::string from;   // the written text it was worked out from (CP932)
};

// The widest text of a field with these written texts in a slot (after an
// arithmetic operator or not); `ranges` are those of the field's numbers
// that its writer's format does not bound.
WidestText widest_text(const std::set<std::string>& texts, const std::vector<const FieldRange*>& ranges,
                       bool after_operator);

// The typical text of a field: one of the width most of its written texts
// have (the narrower of two as common), as a slot shows it.
std::string typical_text(const std::set<std::string>& texts);

// The written texts whose ranged number none of the range's formats can
// have written (other decimals, or a padded width other than a format's),
// or that lies outside the range.
std::vector<std::string> texts_off_format(const std::set<std::string>& texts, const FieldRange& range);

// Columns a text takes as shown: CP932 bytes without markup.
int shown_columns(const std::string& cp932);

// Whether a field's text is a value: one number and blanks.
bool one_number(std::string_view text);

// The columns [begin, end) of the units of a table's head line (CP932,
// without markup): a line of two groups in parentheses or more, and blanks
// ("(kN/m)      (m)   (kN・m/m)"); none for any other line.
struct UnitColumns {
  int begin = 0, end = 0;
};
std::vector<UnitColumns> units_of(std::string_view head_line);

}  // namespace qdx::forms::testing
