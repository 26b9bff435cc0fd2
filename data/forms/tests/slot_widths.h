// The widest text a field of a form can take, worked out from the texts its
// writers wrote into the reports of the fixture runs and, for a quantity
// that may be negative, from its writer's format and its lowest value: a
// number as wide as its format (the width a padded text shows) or as the
// widest value written, a negative one as its lowest value makes it, and a
// negative one after an operator in parentheses, as the engine writes it
// within a field and as the viewer shows a field in a slot after one.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace qdx::forms::testing {

// A quantity that may be negative in a field, or in one number of a field
// whose text holds several.
struct SignedQuantity {
  const char* form;        // the form's name in capitals
  std::vector<int> fields;
  const char* format;      // the writer's conversion of it, "%W.Df"
  double lowest;           // the most negative value it takes
  int number_from_end = 0; // 0: the field is the number; n: the n-th number of the field's text from its end
};

struct WidestText {
  int columns = 0;    // as shown: CP932 bytes without markup
  std::string text;   // the observed text it was worked out from (CP932)
};

// The widest text of a field with these observed texts in a slot (after an
// arithmetic operator or not); `quantity` is null for a field whose numbers
// are never negative beyond what the texts show.
WidestText widest_text(const std::set<std::string>& texts, const SignedQuantity* quantity, bool after_operator);

// The observed texts whose number the quantity's format cannot have
// written (other decimals, or a padded width other than the format's).
std::vector<std::string> texts_off_format(const std::set<std::string>& texts, const SignedQuantity& quantity);

}  // namespace qdx::forms::testing
