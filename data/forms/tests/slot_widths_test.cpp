// Every slot of every installed form that has more of its line to its
// right holds the widest text its field can take, so that nothing after it
// is pushed out of its column: the widest of the texts the writers wrote in
// the fixture runs, a negative value after an operator in parentheses, and
// for the quantities below, which may be negative, their lowest value as
// their writer's format writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/forms/tests/form_usage.h"
#include "data/forms/tests/slot_widths.h"
#include "data/forms/tests/writers_forms.h"
#include "platform/text/cp932.h"

namespace qdx::forms::testing {
namespace {

// The quantities that may be negative, each with its writer's format and
// its lowest value. A wave or water pressure may reach -999.999 kN/m2 (the
// pressures of a piece of the distribution, the hydrostatic difference of
// a tsunami and the uplift at the heel it gives); a moment of the
// horizontal forces, the lever arm of the resultant, an upward V of a
// lifted wall and the load inclination as low as their formats write. Any
// other quantity is not negative, or its field shows how negative it gets.
const std::vector<SignedQuantity>& signed_quantities() {
  static const std::vector<SignedQuantity> q = {
      // The pressure of a piece of the resultant table: "1/2 × p × h".
      {"MBM_HTB02.PFM", {2}, "%8.3f", -999.999, 2},
      {"MBM_HTB06.PFM", {2}, "%8.3f", -999.999, 2},
      // The hydrostatic pressures of a tsunami, front and rear, and the
      // uplift at the heel.
      {"MBM_HTB46.PFM", {3, 6, 9, 12, 14}, "%7.3f", -999.999},
      {"MBM_HTB52.PFM", {3, 9, 12, 14}, "%7.3f", -999.999},
      {"MBM_HTB51.PFM", {2}, "%7.3f", -999.999},
      // ΣMH of 2x = 2 (ΣMV - ΣMH + Rm) / ΣV, of a force towards the sea.
      {"MBM_HK00.PFM", {2}, "%9.3f", -9999.999},
      {"MBM_HK04.PFM", {2}, "%9.3f", -9999.999},
      {"MBM_HK05.PFM", {2}, "%9.3f", -9999.999},
      {"MBM_HK10.PFM", {2}, "%9.3f", -9999.999},
      {"MBM_HK11.PFM", {2}, "%9.3f", -9999.999},
      {"MBM_HK12.PFM", {2}, "%9.3f", -9999.999},
      // MH, the upward V of a lifted wall and x beyond the toe in x = (MV -
      // MH + Rm) / V and e = B/2 - x.
      {"MBM_SJ00.PFM", {1}, "%10.3f", -99999.999},
      {"MBM_SJ00.PFM", {2}, "%8.3f", -999.999},
      {"MBM_SJ00.PFM", {3}, "%6.3f", -9.999},
      {"MBM_SJ80.PFM", {1}, "%10.3f", -99999.999},
      {"MBM_SJ80.PFM", {2}, "%8.3f", -999.999},
      {"MBM_SJ80.PFM", {3}, "%6.3f", -9.999},
      // The load inclination θ1, θ2 of a force towards the sea or below the
      // passive resistance.
      {"MBM_SJ12.PFM", {4, 13}, "%5.1f", -90.0},
      {"MBM_SJ23.PFM", {4, 13}, "%5.1f", -90.0},
      {"MBM_SJ24.PFM", {4, 13}, "%5.1f", -90.0},
      {"MBM_SJ25.PFM", {4, 13}, "%5.1f", -90.0},
      {"MBM_SJ26.PFM", {4, 13}, "%5.1f", -90.0},
      {"MBM_SJ30.PFM", {4, 13}, "%5.1f", -90.0},
  };
  return q;
}

const SignedQuantity* quantity_of(const std::string& form, int field) {
  for (const SignedQuantity& q : signed_quantities())
    if (form == q.form && std::find(q.fields.begin(), q.fields.end(), field) != q.fields.end()) return &q;
  return nullptr;
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The widest texts worked out by hand: "1/2 ×" and " ×" take 6 and 3
// columns; a pressure of "%8.3f" at -999.999 after "×" is "(-999.999)", 10.
TEST(SlotWidths, WidestTextOfAFieldAsItsWriterAndTheViewerWriteIt) {
  const SignedQuantity pressure{"P", {0}, "%8.3f", -999.999, 2};
  const SignedQuantity moment{"M", {0}, "%9.3f", -9999.999};
  struct Row {
    const char* text;
    const SignedQuantity* quantity;
    bool after_operator;
    int columns;
  };
  const Row rows[] = {
      {"1/2 ×  68.225 ×  4.000 ", &pressure, false, 6 + 10 + 3 + 7 + 1},
      // A piece without "1/2 ×": its pressure after the writer's blanks,
      // which are not its padding, follows no operator.
      {"        55.550 × 10.000 ", &pressure, false, 6 + 8 + 3 + 7 + 1},
      {" 1253.157", &moment, true, 11},   // "(-9999.999)"
      {" 1253.157", &moment, false, 9},   // "-9999.999"
      {"-2.918", nullptr, true, 8},       // "(-2.918)"
      {"-2.918", nullptr, false, 6},
      {"  -1.000", nullptr, true, 8},     // the parentheses take the blanks' room
      {"12455.380", nullptr, true, 9},
  };
  for (const Row& r : rows) {
    const std::string text = text::to_cp932(r.text);
    EXPECT_EQ(widest_text({text}, r.quantity, r.after_operator).columns, r.columns) << r.text;
  }
  // A writer's format writes its width when it pads, and its decimals; a
  // statement in place of the value is no text of it.
  const std::set<std::string> texts = {text::to_cp932("1/2 ×  3.544 × 2.200"), text::to_cp932("1/2 × 3.54 × 2.200"),
                                       text::to_cp932("1/2 ×(-116.199) × 11.500"),
                                       text::to_cp932("1/2 ×   3.544 × 2.200"), text::to_cp932("考慮しない")};
  EXPECT_EQ(texts_off_format(texts, pressure),
            (std::vector<std::string>{text::to_cp932("1/2 ×  3.544 × 2.200"), text::to_cp932("1/2 × 3.54 × 2.200")}));
}

TEST(InstalledForms, EverySlotWithMoreOfItsLineHoldsTheWidestTextOfItsField) {
  const WritersForms& writers = writers_forms();
  for (const std::string& f : writers.failures) ADD_FAILURE() << f;
  const auto& forms = writers.usage.forms();
  // Each quantity's format is its writers': every text of its field is one
  // the format writes.
  for (const SignedQuantity& q : signed_quantities()) {
    const auto use = forms.find(q.form);
    ASSERT_NE(use, forms.end()) << q.form;
    for (int field : q.fields) {
      const auto texts = use->second.texts.find(field);
      if (texts == use->second.texts.end()) {
        ADD_FAILURE() << q.form << " field " << two_digits(field) << " is filled by no writer";
        continue;
      }
      for (const std::string& t : texts_off_format(texts->second, q))
        ADD_FAILURE() << q.form << " field " << two_digits(field) << ": " << q.format << " does not write \""
                      << text::from_cp932(t) << "\"";
    }
  }
  std::set<std::pair<std::string, int>> checked;
  for (const FormTemplate& t : installed_templates(forms_folder())) {
    const auto use = forms.find(t.name);
    if (use == forms.end()) continue;
    for (const TemplateSlot& s : t.body_slots) {
      if (!s.more_of_line) continue;
      const auto texts = use->second.texts.find(s.field);
      if (texts == use->second.texts.end()) continue;
      checked.insert({t.name, s.field});
      const WidestText w = widest_text(texts->second, quantity_of(t.name, s.field), s.after_operator);
      EXPECT_LE(w.columns, s.width) << t.name << " line " << s.line + 1 << ": slot {" << two_digits(s.field)
                                    << "} of " << s.width << " columns, its field takes " << w.columns
                                    << " (from \"" << text::from_cp932(w.text) << "\")";
    }
  }
  // A quantity of the table stands in a slot with more of its line.
  for (const SignedQuantity& q : signed_quantities())
    for (int field : q.fields)
      EXPECT_TRUE(checked.count({q.form, field})) << q.form << " field " << two_digits(field) << " is in no such slot";
}

}  // namespace
}  // namespace qdx::forms::testing
