// Every installed form filled, as a report document of its own, once with
// each field's typical text and once with the widest text each field can
// be given, and composed as the viewer lays it out: a row of a table keeps
// every slot's text in its column at both widths; a formula line leaves no
// blanks inside its formula at the typical width, and at the widest shows
// every text whole, pushing the rest of its line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/forms/tests/field_ranges.h"
#include "data/forms/tests/form_usage.h"
#include "data/forms/tests/formula_gaps.h"
#include "data/forms/tests/slot_widths.h"
#include "data/forms/tests/writers_forms.h"
#include "platform/text/c_text.h"
#include "platform/text/cp932.h"
#include "viewer/reader/markup.h"

namespace qdx::forms::testing {
namespace {

std::string field_number(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A report document that places the form once with these field texts.
std::string one_form_document(const std::string& form, const std::map<int, std::string>& fields) {
  std::string doc = text::to_cp932("様式の確認") + "\r\n26 12 15 16 46 53 check\r\n$0  " + text::to_cp932(form) + "\r\n";
  for (const auto& [field, written] : fields) doc += field_number(field) + "  " + written + "\r\n";
  return doc + "$E\r\n";
}

// The text a slot shows of a field's text: a negative number after an
// operator in parentheses; without markup.
std::string shown(const std::string& field_text, bool after_operator) {
  const std::string t = after_operator ? text::operand_text(field_text) : field_text;
  return view::parse_report_markup(t).plain();
}

struct Filled {
  std::map<int, std::string> typical, widest;
};

Filled fill(const FormTemplate& t, const FormUse& use) {
  Filled f;
  for (const TemplateSlot& s : t.body_slots) {
    const auto texts = use.texts.find(s.field);
    if (texts == use.texts.end() || f.typical.count(s.field)) continue;
    f.typical[s.field] = typical_text(texts->second);
    // The text as its writer writes it: the slot puts the parentheses.
    f.widest[s.field] = widest_field_text(t.name, s.field, texts->second, false).text;
  }
  return f;
}

// The faults of one filling's lines.
void check(const FormTemplate& t, const std::map<int, std::string>& fields, bool widest,
           std::vector<std::string>& faults) {
  const auto blocks = composed_blocks(one_form_document(t.name, fields), forms_folder(), forms_folder());
  if (blocks.empty() || blocks[0].size() < t.line_widths.size()) {
    faults.push_back(t.name + ": the form is not composed");
    return;
  }
  const std::vector<std::string>& lines = blocks[0];
  std::vector<std::string> texts;
  for (const auto& [field, written] : fields) texts.push_back(view::parse_report_markup(written).plain());
  const char* fill = widest ? " at the widest: " : " at the typical width: ";
  for (const TemplateSlot& s : t.body_slots) {
    const auto field = fields.find(s.field);
    if (field == fields.end()) continue;
    const std::string& line = lines[static_cast<std::size_t>(s.line)];
    const std::string slot_text = shown(field->second, s.after_operator);
    const std::string where =
        t.name + " line " + std::to_string(s.line + 1) + " {" + field_number(s.field) + "}" + fill;
    if (s.kind == LineKind::kTableRow) {
      if (line.compare(static_cast<std::size_t>(s.column), slot_text.size(), slot_text) != 0)
        faults.push_back(where + "\"" + text::from_cp932(slot_text) + "\" out of its column in \"" +
                         text::from_cp932(line) + "\"");
    } else if (line.find(slot_text) == std::string::npos) {
      faults.push_back(where + "\"" + text::from_cp932(slot_text) + "\" not whole in \"" +
                       text::from_cp932(line) + "\"");
    }
  }
  if (widest) return;
  for (std::size_t l = 0; l < t.line_widths.size(); ++l) {
    const std::string& line = lines[l];
    for (const FormulaGap& g : formula_gaps(line))
      if (!gap_inside(line, g, texts))
        faults.push_back(t.name + " line " + std::to_string(l + 1) + fill + "a gap inside the formula \"" +
                         text::from_cp932(line) + "\"");
  }
}

TEST(InstalledForms, EveryFormReadsRightAtItsFieldsTypicalAndWidestTexts) {
  const WritersForms& writers = writers_forms();
  const auto& forms = writers.usage.forms();
  std::vector<std::string> faults;
  int checked = 0;
  for (const FormTemplate& t : installed_templates(forms_folder())) {
    const auto use = forms.find(t.name);
    if (use == forms.end() || run_written(t.name)) continue;
    const Filled f = fill(t, use->second);
    check(t, f.typical, false, faults);
    check(t, f.widest, true, faults);
    ++checked;
  }
  std::string listed;
  for (std::size_t k = 0; k < faults.size() && k < 30; ++k) listed += "  " + faults[k] + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, among them:\n" << listed;
  EXPECT_GT(checked, 400);
}

}  // namespace
}  // namespace qdx::forms::testing
