// No form leaves blanks inside a formula on the laid-out page: over every
// report of the completeness test's documents, as the viewer composes it,
// a value followed by three columns of blank or more before what continues
// its formula stands only inside a text its writer made so.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/forms/tests/formula_gaps.h"
#include "data/forms/tests/writers_forms.h"
#include "platform/text/cp932.h"
#include "viewer/reader/markup.h"
#include "viewer/reader/report_document.h"

namespace qdx::forms::testing {
namespace {

int gap_count(const char* utf8_line) { return static_cast<int>(formula_gaps(text::to_cp932(utf8_line)).size()); }

TEST(FormulaGaps, AValueFollowedByThreeBlanksBeforeWhatContinuesItsFormula) {
  struct Row {
    const char* line;
    int gaps;
  };
  const Row rows[] = {
      // The gaps of the widened slots.
      {"b1 = 10.000 + 0.000×{tan(30°+ 16.7   °) + tan(30°－ 16.7   °)}", 2},
      {"e = 10.000 / 2 －   ----   =   ---- (m)", 1},
      {"/ 3162.408   = 4.192   =", 2},
      {"= ({00} － 2225.654  ) / 4455.380   =  8.197 (m)", 1},
      {"ΣW = V + W1 = 3000.000    + 180.000   = 3180.000 (kN/m)", 2},
      // Tight: a blank or two.
      {"= ( 38747.988 －  2225.654) / 4455.380 =  8.197 (m)", 0},
      {"x ＜ B/2 より      2b' = 2x = 12.990 (m)", 0},
      // The index of a symbol, a unit's exponent: no value.
      {"tanα = h / L3   =  5.000 / 37.000", 0},
      {"≦ qa = 500.000 kN/m2     ≦ qa = 500.000", 0},
      // A sign begins the next value, dashes a value of their own.
      {"y = 12.000   -5.000", 0},
      // No equals sign: no formula (a row of a table).
      {"1.12     －       0.91", 0},
      {"4.125            ------", 0},
  };
  for (const Row& r : rows) EXPECT_EQ(gap_count(r.line), r.gaps) << r.line;
  // Where a gap stands, and whether a writer's text holds it.
  const std::string line = text::to_cp932("q = 10.000 × 2.000      = 20.000 (kN/m2)");
  const std::vector<FormulaGap> gaps = formula_gaps(line);
  ASSERT_EQ(gaps.size(), 1u);
  EXPECT_EQ(line.substr(gaps[0].value, gaps[0].blanks - gaps[0].value), "2.000");
  EXPECT_EQ(gaps[0].next - gaps[0].blanks, 6);
  EXPECT_TRUE(gap_inside(line, gaps[0], {text::to_cp932("10.000 × 2.000      = ")}));
  EXPECT_FALSE(gap_inside(line, gaps[0], {text::to_cp932("10.000 × 2.000")}));
}

// The texts of a document's fields as the page shows them.
std::vector<std::string> field_texts(const std::string& bytes) {
  std::vector<std::string> out;
  view::ReportDocument doc;
  std::string error;
  if (!view::parse_report_document(bytes, doc, error)) return out;
  for (const view::DocumentItem& item : doc.items)
    for (const view::FieldLine& f : item.fields) out.push_back(view::parse_report_markup(f.text).plain());
  return out;
}

TEST(InstalledForms, NoFormLeavesAGapInsideAFormulaOnThePage) {
  const WritersForms& writers = writers_forms();
  int lines = 0, gaps = 0, writers_own = 0;
  std::vector<std::string> forms_gaps;
  for (const KeptDocument& d : writers.usage.documents()) {
    const std::vector<std::string> texts = field_texts(d.bytes);
    for (const std::string& line : composed_lines(d.bytes, d.folder.empty() ? forms_folder() : d.folder,
                                                  forms_folder())) {
      ++lines;
      for (const FormulaGap& g : formula_gaps(line)) {
        ++gaps;
        if (gap_inside(line, g, texts)) ++writers_own;
        else forms_gaps.push_back(d.label + ": " + text::from_cp932(line));
      }
    }
  }
  std::string listed;
  for (std::size_t k = 0; k < forms_gaps.size() && k < 20; ++k) listed += "  " + forms_gaps[k] + "\n";
  EXPECT_TRUE(forms_gaps.empty()) << forms_gaps.size() << " gaps inside formulas that forms leave, among them:\n"
                                  << listed;
  std::printf("%zu documents, %d lines: %d gaps inside formulas, %d of them in a writer's own text\n",
              writers.usage.documents().size(), lines, gaps, writers_own);
}

}  // namespace
}  // namespace qdx::forms::testing
