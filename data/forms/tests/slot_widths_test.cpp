// The slots of every installed form as data/forms/FORMAT.md sets them: a
// row of a table keeps its columns, every slot holding the widest text its
// field can be given (a slot that ends its line, within the page), its
// values ending under their units; a formula line keeps its slots as tight
// as its fields' typical texts, so that no blank stands inside a formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/forms/tests/field_ranges.h"
#include "data/forms/tests/form_usage.h"
#include "data/forms/tests/slot_widths.h"
#include "data/forms/tests/writers_forms.h"
#include "platform/text/cp932.h"
#include "viewer/reader/form_template.h"
#include "viewer/reader/report_document.h"

namespace qdx::forms::testing {
namespace {

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The widest texts worked out by hand: "1/2 ×" and " ×" take 6 and 3
// columns; a pressure of "%8.3f" at -999.999 after "×" is "(-999.999)", 10.
TEST(SlotWidths, WidestTextOfAFieldAsItsWriterAndTheViewerWriteIt) {
  const FieldRange pressure{"P", {0}, "%8.3f", -999.999, 999.999, -2, ""};
  const FieldRange moment{"M", {0}, "%9.3f", -9999.999, 9999.999, 0, ""};
  const FieldRange force{"V", {0}, "%8.3f", -99999.999, 99999.999, 0, ""};
  const FieldRange dimension{"D", {0}, "%6.3f", 0, 99.999, 1, ""};
  const FieldRange count{"N", {0}, "%2d", 0, 100, 0, ""};
  struct Row {
    const char* text;
    const FieldRange* range;
    bool after_operator;
    const char* widest;
  };
  const Row rows[] = {
      {"1/2 ×  68.225 × 4.000 ", &pressure, false, "1/2 ×(-999.999) × 4.000 "},
      // A piece without "1/2 ×": its pressure after the writer's blanks,
      // which are not its padding, follows no operator.
      // (of its two ends as wide, the highest).
      {"        55.550 × 10.000 ", &pressure, false, "       999.999 × 10.000 "},
      {" 1253.157", &moment, true, "(-9999.999)"},
      {" 1253.157", &moment, false, " 9999.999"},
      // The ends of a typed range: its highest wider than the format.
      {"3000.000", &force, false, "-99999.999"},
      {"  -2.500", &force, true, "(-99999.999)"},
      // A number counted from the text's start, a whole number.
      {" 0.200×10.300× 0.200×1/2", &dimension, false, "99.999×10.300× 0.200×1/2"},
      {" 5", &count, false, "100"},
      {"-2.918", nullptr, true, "(-2.918)"},
      {"-2.918", nullptr, false, "-2.918"},
      {"  -1.000", nullptr, true, "(-1.000)"},  // the parentheses take the blanks' room
      {"12455.380", nullptr, true, "12455.380"},
      // The digits of a symbol and of a script's markup are no number.
      {"P$SH$Z・y", nullptr, true, "P$SH$Z・y"},
  };
  for (const Row& r : rows) {
    std::vector<const FieldRange*> ranges;
    if (r.range) ranges.push_back(r.range);
    const WidestText w = widest_text({text::to_cp932(r.text)}, ranges, r.after_operator);
    EXPECT_EQ(text::from_cp932(w.text), r.widest) << r.text;
    EXPECT_EQ(w.columns, shown_columns(text::to_cp932(r.widest))) << r.text;
  }
  // A writer's format writes its width when it pads, and its decimals; a
  // statement in place of the value is no text of it.
  const std::set<std::string> texts = {text::to_cp932("1/2 ×  3.544 × 2.200"), text::to_cp932("1/2 × 3.54 × 2.200"),
                                       text::to_cp932("1/2 ×(-116.199) × 11.500"),
                                       text::to_cp932("1/2 ×   3.544 × 2.200"), text::to_cp932("考慮しない")};
  EXPECT_EQ(texts_off_format(texts, pressure),
            (std::vector<std::string>{text::to_cp932("1/2 ×  3.544 × 2.200"), text::to_cp932("1/2 × 3.54 × 2.200")}));
  // The typical text: of the width most texts have.
  EXPECT_EQ(typical_text({"  1.000", "  2.000", "-10.000", "100.000 "}), "  1.000");
}

// Which lines are which: a formula line holds "=", a writer's line is one
// slot and blanks, any other line with a slot is a row of a table.
TEST(SlotWidths, LinesOfATemplateAreFormulasRowsOrWritersLines) {
  struct Row {
    const char* line;
    LineKind kind;
  };
  const Row rows[] = {
      {"    2x = 2×({01      } － {02      }) / {03     } = {04  } (m)", LineKind::kFormula},
      {"      ΣW = {01    } (kN/m)    ΣH = {03    } (kN/m)", LineKind::kFormula},
      {"    {05    } ＝ {06  }", LineKind::kFormula},
      {"  {01             } {02                  }  {07  }  {03    }", LineKind::kTableRow},
      {"  計  (x, y は重心位置)             {03     }  {04    }", LineKind::kTableRow},
      {"    波圧作用上端 {10    } m     静水面 {11    } m", LineKind::kTableRow},
      {"           {12                                            }", LineKind::kWritersLine},
  };
  for (const Row& r : rows) {
    view::FormTemplate t;
    std::string error;
    ASSERT_TRUE(view::parse_form_template(text::to_cp932(std::string("F.PFM\r\n1\r\n") + r.line + "\r\n"), false, t,
                                          error))
        << error;
    ASSERT_EQ(t.lines.size(), 1u);
    EXPECT_EQ(line_kind(t.lines[0]), r.kind) << r.line;
  }
}

// The units of a head line and the values of a column, worked out by
// hand: "(kN・m/m)" takes 9 columns.
TEST(SlotWidths, UnitsOfAHeadLineAndValuesOfAColumn) {
  struct Row {
    const char* line;
    std::vector<std::pair<int, int>> units;
  };
  const Row rows[] = {
      {"   (kN/m)      (m)   (kN・m/m)", {{3, 9}, {15, 18}, {21, 30}}},
      {"(滑動の設計用値)  (転倒の設計用値)", {{0, 16}, {18, 34}}},
      {"                (m)", {}},                             // one unit is no line of units
      {"  検討点        (kN/m)      (m)", {}},                 // a head's words
      {"    (p : kN/m2、b : m)      (kN/m", {}},             // a parenthesis left open
  };
  for (const Row& r : rows) {
    std::vector<std::pair<int, int>> units;
    for (const UnitColumns& u : units_of(text::to_cp932(r.line))) units.push_back({u.begin, u.end});
    EXPECT_EQ(units, r.units) << r.line;
  }
  for (const char* value : {"  30.000", "-2500.000", "  -2.500 "}) EXPECT_TRUE(one_number(value)) << value;
  for (const char* text : {"-----", " a点( +2.000m)", "1/2 ×   5.052 × 18.000", "", "Sec.1"})
    EXPECT_FALSE(one_number(text::to_cp932(text))) << text;
}

constexpr int kPageColumns = 109;

// Calls `f` with the name, number and written texts of every filled field
// that `forms` and `fields` name.
template <typename Each>
void for_each_named(const std::map<std::string, FormUse>& usage, const char* forms, const std::vector<int>& fields,
                    Each f) {
  for (const auto& [name, use] : usage)
    for (int field : fields) {
      if (!names_field(forms, fields, name, field)) continue;
      const auto texts = use.texts.find(field);
      if (texts != use.texts.end()) f(name, field, texts->second);
    }
}

TEST(InstalledForms, EveryTableSlotHoldsTheWidestTextOfItsField) {
  const WritersForms& writers = writers_forms();
  for (const std::string& f : writers.failures) ADD_FAILURE() << f;
  const auto& forms = writers.usage.forms();
  // Each range's formats are its writers': every text of its field is one
  // they write, of a value within the range; every text of a limited field
  // is within its limit.
  for (const FieldRange& r : field_ranges()) {
    bool any = false;
    for_each_named(forms, r.forms, r.fields, [&](const std::string& name, int field, const auto& texts) {
      any = true;
      for (const std::string& t : texts_off_format(texts, r))
        ADD_FAILURE() << name << " field " << two_digits(field) << ": " << r.formats << " (" << r.source
                      << ") does not write \"" << text::from_cp932(t) << "\"";
    });
    EXPECT_TRUE(any) << r.forms << ": no field of the range is filled by a writer";
  }
  for (const TextLimit& l : text_limits())
    for_each_named(forms, l.forms, l.fields, [&](const std::string& name, int field, const auto& texts) {
      for (const std::string& t : texts)
        EXPECT_LE(shown_columns(t), l.columns)
            << name << " field " << two_digits(field) << ": \"" << text::from_cp932(t) << "\" beyond " << l.source;
    });
  std::set<std::pair<std::string, int>> checked;
  int checked_slots = 0;
  for (const FormTemplate& t : installed_templates(forms_folder())) {
    const auto use = forms.find(t.name);
    if (use == forms.end()) continue;
    for (const TemplateSlot& s : t.body_slots) {
      if (s.kind != LineKind::kTableRow) continue;
      const auto texts = use->second.texts.find(s.field);
      if (texts == use->second.texts.end()) continue;
      ++checked_slots;
      checked.insert({t.name, s.field});
      const WidestText w = widest_field_text(t.name, s.field, texts->second, s.after_operator);
      const std::string of = " (\"" + text::from_cp932(w.text) + "\" from \"" + text::from_cp932(w.from) + "\")";
      // A slot that ends its line: a wider text pushes nothing, within the
      // page.
      if (!s.more_of_line) {
        EXPECT_LE(s.column + w.columns, kPageColumns) << t.name << " line " << s.line + 1 << ": slot {"
                                                      << two_digits(s.field) << "} at column " << s.column
                                                      << ", its field takes " << w.columns << of;
        continue;
      }
      EXPECT_LE(w.columns, s.width) << t.name << " line " << s.line + 1 << ": slot {" << two_digits(s.field)
                                    << "} of " << s.width << " columns, its field takes " << w.columns << of;
    }
  }
  // Every range and limit is of a table row's slot.
  const auto in_a_table = [&](const char* source) {
    return [&checked, source](const std::string& name, int field, const auto&) {
      EXPECT_TRUE(checked.count({name, field})) << name << " field " << two_digits(field) << " (" << source
                                                << ") is in no table row";
    };
  };
  for (const FieldRange& r : field_ranges()) for_each_named(forms, r.forms, r.fields, in_a_table(r.source));
  for (const TextLimit& l : text_limits()) for_each_named(forms, l.forms, l.fields, in_a_table(l.source));
  std::printf("%d table slots of %zu fields checked\n", checked_slots, checked.size());
}

// The heads whose values end short of their units, as they always have:
// the weights' arms and moments, written one column narrower in the rows
// of the blocks than in the row that carries a moment on; the dynamic
// water pressures, whose values end under their units' last letters.
const std::set<std::string> kHeadsOfShortValues = {"MBM_BV01.PFM", "MBM_BV05.PFM", "MBM_BV13.PFM", "MBM_BV17.PFM",
                                                   "MBM_BV18.PFM", "MBM_BV22.PFM", "MBM_DS03.PFM", "MBM_DS05.PFM"};

// The units of a table's head: its last line of units, the one nearest
// its rows.
std::vector<UnitColumns> head_units(const FormTemplate& head) {
  std::vector<UnitColumns> units;
  for (const std::string& line : head.line_texts)
    if (auto u = units_of(line); !u.empty()) units = std::move(u);
  return units;
}

// The tables of the fixture documents whose head has a line of units: the
// head's form and the forms of table rows placed after it, up to anything
// else (a heading, another form).
std::set<std::pair<std::string, std::string>> tables_under_units(const std::map<std::string, FormTemplate>& by_name) {
  std::set<std::pair<std::string, std::string>> out;
  for (const KeptDocument& d : writers_forms().usage.documents()) {
    view::ReportDocument doc;
    std::string error;
    if (!view::parse_report_document(d.bytes, doc, error)) continue;
    std::string head;
    for (const view::DocumentItem& item : doc.items) {
      if (item.kind == view::ItemKind::KeepTogether) continue;
      const auto t = item.kind == view::ItemKind::Form ? by_name.find(form_key(text::from_cp932(item.text)))
                                                        : by_name.end();
      if (t == by_name.end()) {
        head.clear();
        continue;
      }
      const bool rows = !t->second.body_slots.empty() &&
                        std::all_of(t->second.body_slots.begin(), t->second.body_slots.end(),
                                    [](const TemplateSlot& s) { return s.kind == LineKind::kTableRow; });
      if (!head_units(t->second).empty()) head = t->first;
      else if (rows && !head.empty()) out.insert({head, t->first});
      else head.clear();
    }
  }
  return out;
}

// A value as wide as its writer's format writes it ends in the last column
// of its unit; a slot that holds wider values goes on to the right of the
// unit (data/forms/FORMAT.md).
TEST(InstalledForms, EveryValueOfATableEndsWhereItsUnitEnds) {
  const auto& forms = writers_forms().usage.forms();
  std::map<std::string, FormTemplate> by_name;
  for (FormTemplate& t : installed_templates(forms_folder())) by_name[t.name] = std::move(t);
  const auto tables = tables_under_units(by_name);
  std::map<std::string, std::set<int>> covered;  // by head, the units' ends a row's text stands under
  for (const auto& [head, row] : tables) {
    if (kHeadsOfShortValues.count(head)) continue;
    const std::vector<UnitColumns> units = head_units(by_name[head]);
    const FormUse& use = forms.at(row);
    for (const TemplateSlot& s : by_name[row].body_slots) {
      const auto texts = use.texts.find(s.field);
      if (texts == use.texts.end()) continue;
      const std::string value = typical_text(texts->second);
      const int end = s.column + shown_columns(value);
      for (const UnitColumns& u : units) {
        if (end <= u.begin || s.column >= u.end) continue;
        covered[head].insert(u.end);
        if (!one_number(value)) continue;  // a text of words or a formula's
        EXPECT_EQ(end, u.end) << row << " {" << two_digits(s.field) << "} under " << head << ": \""
                              << text::from_cp932(value) << "\" ends in column " << end << ", its unit in "
                              << u.end;
      }
    }
  }
  // And every unit stands over the texts of its column.
  for (const auto& [head, ends] : covered)
    for (const UnitColumns& u : head_units(by_name[head]))
      EXPECT_TRUE(ends.count(u.end)) << head << ": no text of a row under its unit ending in column " << u.end;
  // The other-forces tables and the tables of forces at a check point are
  // among them.
  for (const char* head : {"MBM_GA21.PFM", "MBM_GA24.PFM", "MHM_AN00.PFM", "MHM_AN10.PFM"})
    EXPECT_TRUE(covered.count(head)) << head;
}

// A slot followed by more of a formula line is at most one column wider
// than the narrowest text of its field (a blank of the writer's padding
// where texts differ by one), unless it is the narrowest slot there is,
// "{NN}", of four columns: more blanks after a value stand inside the
// formula.
TEST(InstalledForms, FormulaSlotsAreAsTightAsTheirFieldsTexts) {
  const WritersForms& writers = writers_forms();
  const auto& forms = writers.usage.forms();
  for (const FormTemplate& t : installed_templates(forms_folder())) {
    const auto use = forms.find(t.name);
    if (use == forms.end()) continue;
    for (const TemplateSlot& s : t.body_slots) {
      if (s.kind != LineKind::kFormula || !s.more_of_line) continue;
      const auto texts = use->second.texts.find(s.field);
      if (texts == use->second.texts.end()) continue;
      int narrowest = -1;
      std::string of;
      for (const std::string& written : texts->second) {
        if (written.find_first_not_of(' ') == std::string::npos) continue;  // a field left blank
        const int columns = shown_columns(written);
        if (narrowest < 0 || columns < narrowest) narrowest = columns, of = written;
      }
      if (narrowest < 0) continue;
      if (s.width == 4) continue;
      EXPECT_LE(s.width, narrowest + 1) << t.name << " line " << s.line + 1 << ": slot {" << two_digits(s.field)
                                        << "} of " << s.width << " columns, its field's text \""
                                        << text::from_cp932(of) << "\" takes " << narrowest;
    }
  }
}

// A line wider than the page draws its whole form smaller.
TEST(InstalledForms, EveryBodyLineIsWithinThePage) {
  for (const FormTemplate& t : installed_templates(forms_folder()))
    for (std::size_t l = 0; l < t.line_widths.size(); ++l)
      EXPECT_LE(t.line_widths[l], kPageColumns) << t.name << " line " << l + 1;
}

}  // namespace
}  // namespace qdx::forms::testing
