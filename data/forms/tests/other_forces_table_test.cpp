// The other-forces tables (06GAIRYOKU) and the tables of the forces at a
// check point (外力一覧 of the stability, eccentric-load, bearing and
// backfill reports) as the viewer lays them out, in every run of the
// fixtures: every row keeps each value in its column, within the rule of its
// table's head, and a value that fits before its unit's end ends where the
// unit ends. The runs include walls lifted by other forces (V = -2500 and
// -12000 kN/m) and other forces at the force grid's limits under both
// methods: ±99999.999 kN/m at X = 999.999 and -99.999 m, two at one point,
// factors of 1.2.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/forms/tests/engine_variants.h"
#include "data/forms/tests/form_usage.h"
#include "data/forms/tests/formula_gaps.h"
#include "data/forms/tests/slot_widths.h"
#include "data/forms/tests/writers_forms.h"
#include "platform/text/cp932.h"
#include "viewer/reader/form_template.h"
#include "viewer/reader/markup.h"
#include "viewer/reader/report_document.h"

namespace qdx::forms::testing {
namespace {

namespace fs = std::filesystem;

view::FormTemplate installed(const std::string& name) {
  std::ifstream in(fs::path(forms_folder()) / name, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  view::FormTemplate t;
  std::string error;
  EXPECT_TRUE(view::parse_form_template(bytes, false, t, error)) << name << ": " << error;
  return t;
}

std::string plain_line(const std::vector<view::TemplatePiece>& line) {
  std::string out;
  for (const view::TemplatePiece& p : line) out += p.slot ? std::string(p.width, ' ') : p.text.plain();
  return out;
}

int columns_of(const std::string& cp932) {
  const std::size_t last = cp932.find_last_not_of(' ');
  return last == std::string::npos ? 0 : static_cast<int>(last + 1);
}

// A table's head: the columns its rule takes and its units.
struct Head {
  int rule_columns = 0;
  std::vector<UnitColumns> units;
};

Head head_of(const std::string& name) {
  Head h;
  for (const auto& line : installed(name).lines) {
    const std::string text = plain_line(line);
    h.rule_columns = std::max(h.rule_columns, columns_of(text));
    if (auto u = units_of(text); !u.empty()) h.units = std::move(u);
  }
  return h;
}

const std::map<std::string, Head>& heads() {
  static const std::map<std::string, Head> h = [] {
    std::map<std::string, Head> out;
    for (const char* name : {"MBM_GA21.PFM", "MBM_GA24.PFM", "MHM_AN00.PFM", "MHM_AN10.PFM"}) out[name] = head_of(name);
    return out;
  }();
  return h;
}

// The forms of the tables' rows, by name.
const std::map<std::string, view::FormTemplate>& row_forms() {
  static const std::map<std::string, view::FormTemplate> r = [] {
    std::map<std::string, view::FormTemplate> out;
    for (const char* name :
         {"MBM_GA22.PFM", "MBM_GA23.PFM", "MBM_GA25.PFM", "MBM_GA26.PFM", "MHM_AN01.PFM", "MHM_AN02.PFM"})
      out[name] = installed(name);
    return out;
  }();
  return r;
}

struct Checked {
  int rows = 0;
  std::set<std::string> values;  // the texts of the rows' slots as shown (UTF-8, trimmed)
};

// The rows of one report document, filled as the viewer fills them; on its
// laid-out page when `page` is given.
void check_rows(const std::string& where, const std::string& bytes, const std::vector<std::string>* page,
                Checked& out) {
  view::ReportDocument doc;
  std::string error;
  ASSERT_TRUE(view::parse_report_document(bytes, doc, error)) << where << ": " << error;
  const Head* head = nullptr;
  for (const view::DocumentItem& item : doc.items) {
    if (item.kind != view::ItemKind::Form) continue;
    const std::string name = form_key(text::from_cp932(item.text));
    if (const auto h = heads().find(name); h != heads().end()) head = &h->second;
    const auto form = row_forms().find(name);
    if (form == row_forms().end()) continue;
    ASSERT_NE(head, nullptr) << where << ": " << name << " without a head";
    const view::FormTemplate& t = form->second;
    const std::vector<view::StyledText> lines = view::fill_form(t, item.fields);
    std::set<int> lines_seen;
    for (const TemplateSlot& s : template_slots(t)) {
      if (s.kind != LineKind::kTableRow) continue;
      const std::string line = lines[static_cast<std::size_t>(s.line)].plain();
      if (lines_seen.insert(s.line).second) {
        const std::string row = where + ": " + name + " \"" + text::from_cp932(line) + "\"";
        EXPECT_LE(columns_of(line), head->rule_columns) << row << ": beyond the rule";
        if (page) {
          EXPECT_NE(std::find(page->begin(), page->end(), line), page->end()) << row << ": not on the page";
        }
      }
      const auto field = std::find_if(item.fields.begin(), item.fields.end(),
                                      [&](const view::FieldLine& f) { return f.number == s.field; });
      if (field == item.fields.end()) continue;
      const std::string shown = view::parse_report_markup(field->text).plain();
      const std::string in = where + ": " + name + " {" + std::to_string(s.field) + "} \"" +
                             text::from_cp932(shown) + "\" in \"" + text::from_cp932(line) + "\"";
      EXPECT_EQ(line.compare(static_cast<std::size_t>(s.column), shown.size(), shown), 0) << in << ": pushed";
      const std::size_t first = shown.find_first_not_of(' ');
      if (first != std::string::npos) out.values.insert(text::from_cp932(shown.substr(first)));
      if (!one_number(shown)) continue;
      // Under the unit its slot stands under.
      const int end = s.column + static_cast<int>(shown.size());
      for (const UnitColumns& u : head->units) {
        if (s.column < u.end && s.column + s.width > u.begin && end <= u.end) {
          EXPECT_EQ(end, u.end) << in << ": ends in column " << end << ", its unit in " << u.end;
        }
      }
    }
    ++out.rows;
  }
}

TEST(InstalledForms, TheOtherForcesTablesAndTheTablesOfForcesKeepTheirColumns) {
  // What the runs at the limits reach: forces and their sums at one point,
  // times 1.2 with the partial factors; lever arms about the heel of
  // X = 999.999 and -99.999 (18 - 999.999 and 18 + 99.999) and of
  // Y = 999.999 about the wall base; moments and their sums.
  const std::map<std::string, std::vector<const char*>> limits = {
      {"other-forces-at-limits",
       {"-119999.999", "119999.999", "-99999.999", "219999.998", "-219999.998", "-981.999", "117.999", "1009.999",
        "-117839878.822", "121199878.788"}},
      {"other-forces-at-limits-safety",
       {"-99999.999", "99999.999", "199999.998", "-199999.998", "-981.999", "117.999", "1009.999", "-98199899.018",
        "-201999797.980"}},
      {"lifted-other-forces", {"-2500.000", "-12000.000", "12000.000", "-22500.000", "-108000.000"}},
      {"lifted-other-forces-safety", {"-2500.000", "-12000.000"}},
  };
  int runs = 0;
  for (const auto& run : variant_runs()) {
    if (run->exit_code != 0) continue;
    const auto reached = limits.find(run->label);
    std::map<std::string, Checked> by_report;
    for (const std::string& file : report_files(*run)) {
      const std::string bytes = run->folder.read(file);
      std::vector<std::string> page;
      if (reached != limits.end()) page = composed_lines(bytes, run->folder.path(), forms_folder());
      check_rows(run->label + "/" + file, bytes, reached != limits.end() ? &page : nullptr, by_report[file]);
    }
    ++runs;
    if (reached == limits.end()) continue;
    if (run->label == "lifted-other-forces") {
      EXPECT_NE(text::from_cp932(run->folder.read("09HENSIN.PDT")).find("壁体が浮き上がり"), std::string::npos);
    }
    // Every table of the three reports, and the values at the limits in
    // them.
    std::set<std::string> values;
    for (const char* kind : {"GAIRYOKU", "SHOUSA", "HENSIN"}) {
      int rows = 0;
      for (const auto& [file, checked] : by_report)
        if (file.find(kind) != std::string::npos) {
          rows += checked.rows;
          values.insert(checked.values.begin(), checked.values.end());
        }
      EXPECT_GT(rows, 0) << run->label << ": no table in the " << kind << " report";
    }
    for (const char* v : reached->second) EXPECT_TRUE(values.count(v)) << run->label << ": " << v;
  }
  EXPECT_EQ(runs, static_cast<int>(variant_runs().size()));
}

}  // namespace
}  // namespace qdx::forms::testing
