// The table of the fields whose range their writer's format does not bound
// (what a user types into an editor, and quantities whose format was not
// made for their whole range) and of the texts an editor or the engine's
// reading bounds by their length: with the writers' formats and texts, the
// widest text every field of a table row can be given.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/forms/tests/slot_widths.h"

namespace qdx::forms::testing {

const std::vector<FieldRange>& field_ranges();
const std::vector<TextLimit>& text_limits();

// The ranges of a field's numbers, and the limit of its text's length (0
// when none).
std::vector<const FieldRange*> ranges_of(const std::string& form, int field);
int text_limit_of(const std::string& form, int field);

// The widest text of a field of a form with these written texts, its
// numbers at the widest ends of their ranges and its text as long as its
// limit lets it be (a name of that many columns put before it); after an
// operator as the viewer shows it.
WidestText widest_field_text(const std::string& form, int field, const std::set<std::string>& texts,
                             bool after_operator);

}  // namespace qdx::forms::testing
