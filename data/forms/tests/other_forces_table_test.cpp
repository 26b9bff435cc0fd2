// The other-forces tables of a wall lifted by other forces as large as the
// force grid takes them (V = -2500 and -12000 kN/m, H = -2500 kN/m, a load
// of 12000 kN/m): on the laid-out page every row keeps each value in its
// column, within the rule of its table's head.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "data/forms/tests/engine_variants.h"
#include "data/forms/tests/form_usage.h"
#include "data/forms/tests/formula_gaps.h"
#include "data/forms/tests/writers_forms.h"
#include "platform/text/c_text.h"
#include "platform/text/cp932.h"
#include "viewer/reader/form_template.h"
#include "viewer/reader/markup.h"
#include "viewer/reader/report_document.h"

namespace qdx::forms::testing {
namespace {

namespace fs = std::filesystem;

const EngineRun* run_labelled(const std::string& label) {
  for (const auto& run : variant_runs())
    if (run->label == label) return run.get();
  return nullptr;
}

view::FormTemplate installed(const std::string& name) {
  std::ifstream in(fs::path(forms_folder()) / name, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  view::FormTemplate t;
  std::string error;
  EXPECT_TRUE(view::parse_form_template(bytes, false, t, error)) << name << ": " << error;
  return t;
}

int columns_of(const std::string& cp932) {
  const std::size_t last = cp932.find_last_not_of(' ');
  return last == std::string::npos ? 0 : static_cast<int>(last + 1);
}

TEST(InstalledForms, TheOtherForcesTablesKeepTheirColumnsForALiftedWallsLargeForces) {
  const EngineRun* run = run_labelled("lifted-other-forces");
  ASSERT_NE(run, nullptr);
  ASSERT_EQ(run->exit_code, 0) << run->errors;
  // The wall is lifted in the crest of H.W.L.
  EXPECT_NE(text::from_cp932(run->folder.read("09HENSIN.PDT")).find("壁体が浮き上がり"), std::string::npos);
  const std::string bytes = run->folder.read("06GAIRYOKU.PDT");
  view::ReportDocument doc;
  std::string error;
  ASSERT_TRUE(view::parse_report_document(bytes, doc, error)) << error;
  const std::vector<std::string> page = composed_lines(bytes, run->folder.path(), forms_folder());
  // The rule under each table's head, its last line.
  const view::FormTemplate head = installed("MBM_GA21.PFM");
  ASSERT_FALSE(head.lines.empty());
  int rule_columns = 0;
  for (const view::TemplatePiece& p : head.lines.back()) rule_columns += p.slot ? p.width : p.text.width();
  std::set<std::string> values;
  int rows = 0;
  for (const view::DocumentItem& item : doc.items) {
    const std::string name = form_key(text::from_cp932(item.text));
    if (item.kind != view::ItemKind::Form ||
        (name != "MBM_GA22.PFM" && name != "MBM_GA23.PFM" && name != "MBM_GA25.PFM" && name != "MBM_GA26.PFM"))
      continue;
    const view::FormTemplate t = installed(name);
    const std::string line = view::fill_form(t, item.fields)[0].plain();
    ++rows;
    EXPECT_NE(std::find(page.begin(), page.end(), line), page.end()) << "not on the page: " << text::from_cp932(line);
    EXPECT_LE(columns_of(line), rule_columns) << text::from_cp932(line);
    for (const TemplateSlot& s : template_slots(t)) {
      const auto field = std::find_if(item.fields.begin(), item.fields.end(),
                                      [&](const view::FieldLine& f) { return f.number == s.field; });
      if (field == item.fields.end()) continue;
      const std::string shown = view::parse_report_markup(field->text).plain();
      values.insert(text::from_cp932(shown));
      EXPECT_EQ(line.compare(static_cast<std::size_t>(s.column), shown.size(), shown), 0)
          << name << " {" << s.field << "} \"" << text::from_cp932(shown) << "\" out of its column in \""
          << text::from_cp932(line) << "\"";
    }
  }
  EXPECT_GT(rows, 0);
  // The forces as the grid took them, their design values and moments.
  for (const char* v : {"-2500.000", "-12000.000", "12000.000", "-22500.000", "-108000.000"})
    EXPECT_TRUE(values.count(v)) << v;
}

}  // namespace
}  // namespace qdx::forms::testing
