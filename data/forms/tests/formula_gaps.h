// Gaps inside formulas on the laid-out page: a value followed by three
// columns or more of blank before what continues its formula ("°", ")",
// "=", "×", "/", "－" and the like), as a slot wider than the value it holds
// leaves them. The report documents are composed as the viewer lays them
// out, form slots filled, and every line of text is looked at.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qdx::forms::testing {

// A gap in a line of text (CP932), by columns (bytes from the line's start):
// where the value before it begins, where its blanks begin (after the
// value's last digit, or the last of the dashes that stand for one), and
// where what continues the formula stands.
struct FormulaGap {
  int value = 0, blanks = 0, next = 0;
};

// The gaps of a line that holds a formula (an equals sign).
std::vector<FormulaGap> formula_gaps(std::string_view cp932_line);

// Whether a gap of the line stands inside one of the texts (CP932, without
// markup), as a writer wrote it: the value, the blanks and the character
// after them.
bool gap_inside(std::string_view cp932_line, const FormulaGap& gap, const std::vector<std::string>& texts);

// The lines of text of a report document as the viewer composes them
// (CP932, without markup): forms filled from their templates in
// `forms_folder` (and in `document_folder` first, where the engine writes
// its check-list forms), headings, the framed tables of fields without a
// slot; not the viewer's own notes.
std::vector<std::string> composed_lines(const std::string& document_bytes, const std::string& document_folder,
                                        const std::string& forms_folder);

// The same, block by block: a heading's text, a filled form's lines.
std::vector<std::vector<std::string>> composed_blocks(const std::string& document_bytes,
                                                      const std::string& document_folder,
                                                      const std::string& forms_folder);

}  // namespace qdx::forms::testing
