// Form templates (".PFM", data/forms/FORMAT.md): line 1 the form's name,
// line 2 the number n of body lines, the n body lines printed on a grid of
// columns (one per CP932 byte) with field slots "{NN}" / "{NN    }", then
// "#" lines: "# text" comments, "#FIGURE col row cols rows", the box of
// the drawing named on the form line, and "#OMIT NN NN ...", the fields a
// writer fills that the form does not show on purpose. The engine's
// check-list forms (CHKLST<digits>.PFM) have the same layout and are read as
// plain text.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/reader/markup.h"
#include "viewer/reader/report_document.h"
#include "viewer/reader/text_lines.h"

namespace qdx::view {

// A piece of a body line: text as it stands, or a slot that takes a field.
struct TemplatePiece {
  bool slot = false;
  int field = 0;   // slot: the field number, 00 to 49
  int width = 0;   // slot: columns from "{" to "}"
  bool after_operator = false;  // slot: an arithmetic operator ends the text before it
  StyledText text;  // text
};

struct FigureBox {
  int column = 0, row = 0, columns = 0, rows = 0;
};

struct FormTemplate {
  std::string name;  // line 1 (CP932)
  std::vector<std::vector<TemplatePiece>> lines;
  std::optional<FigureBox> figure;
  std::set<int> omitted;  // "#OMIT": neither shown nor warned about
  DamageList damage;

  bool has_slot(int field) const;
  bool omits(int field) const;
  // A blank-line form: its body holds slots and blanks only (the generic
  // row forms "1行.PFM" … that carry a writer's text line by line).
  bool slots_only() const;
};

// Bounds of a template: the highest field number of a slot and the largest
// figure box (in columns and lines).
constexpr int kMaxSlotField = 49;
constexpr int kMaxFigureCells = 1000;

// False when the bytes are no template at all (empty, binary, or line 2 no
// number); `error` says why. A body shorter than its count, an unknown "#"
// line, text after the body, or a field both slotted and left out are
// damage notes. `literal` reads the body as
// plain text: no slots, no markup (the check-list forms).
bool parse_form_template(std::string_view bytes, bool literal, FormTemplate& out, std::string& error);

// The body with its slots filled by the field lines, each field's text as
// the writer formatted it, padded with blanks to its slot; a wider text
// pushes the rest of its line to the right. A slot after an arithmetic
// operator of the body ("({00} － {01}) / {02}") shows a negative number in
// parentheses ("(-6000.000)"), so that the formula never reads "－ -6000.000".
// A slot without a field line shows blanks; of several lines of one field
// the last counts, as it is the one written last.
std::vector<StyledText> fill_form(const FormTemplate& form, const std::vector<FieldLine>& fields);

// The columns each line of the filled body takes, known without filling it:
// a line of many slots, each taking a long field, would be far larger than
// what it is measured against.
std::vector<std::size_t> filled_widths(const FormTemplate& form, const std::vector<FieldLine>& fields);

}  // namespace qdx::view
