/*
 * Checks the two limit-state CSV tables that write_genkai_csv and write_genkai_fatigue_csv write
 * from a KsnCaseTables. The fixture fills the limit and fatigue records the way the limit-state
 * pass lays them out and runs a writer in a run folder. It then reads the CP932 file back as rows
 * of UTF-8 cells. The tests cover the header rows, the three leading cells of each data row, cell
 * counts, rounding to three decimals, the "------" cells under the fishing-port standard, and the
 * message and status when a file cannot be opened.
 */
#include "engine/caisson/genkai_csv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/run/tests/run_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

using Row = std::vector<std::string>;

// The file as rows of cells, in UTF-8.
std::vector<Row> rows_of(const std::string& cp932) {
  const std::string bytes = text::from_cp932(cp932);
  std::vector<Row> rows;
  size_t start = 0;
  // p is the next CRLF searched from start; each pass takes the text between them and then moves
  // start past the two-byte terminator.
  for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", start)) {
    Row row;
    std::stringstream line(bytes.substr(start, p - start));
    for (std::string cell; std::getline(line, cell, ',');) row.push_back(cell);
    // std::getline yields no cell after a final comma, so one is added back: ",β," splits into ""
    // and "β" and becomes three cells here. An empty line (p == start) stays an empty Row.
    if (!bytes.empty() && p > start && bytes[p - 1] == ',') row.push_back("");
    rows.push_back(row);
    start = p + 2;
  }
  // Text after the last CRLF never becomes a row, so this demands that the writer ends every line,
  // the last included, with CRLF.
  EXPECT_EQ(start, bytes.size());
  return rows;
}

// The three leading cells of every data row, in order (empty lines as "").
std::vector<std::string> leads(const std::vector<Row>& rows, size_t first) {
  std::vector<std::string> out;
  for (size_t i = first; i < rows.size(); ++i) {
    const Row& r = rows[i];
    // Every non-empty row must have at least three cells, since r[1] and r[2] are read unchecked.
    out.push_back(r.empty() ? "" : r[0] + "," + r[1] + "," + r[2]);
  }
  return out;
}

// Leads of the rows after the wave rows, the same under both standards and in both files; each ""
// stands for a blank line between groups of force rows.
const std::vector<std::string> kForces = {
    "", "波圧,ｐh,(kN/m)", "波圧モーメント,Ｍph,(kN･m/m)", "波圧,ｐv,(kN/m)", "波圧モーメント,Ｍpv,(kN･m/m)",
    "揚圧力,ｐy,(kN/m)", "揚圧力モーメント,Ｍpy,(kN･m/m)", "壁体重量,Ｗ,(kN/m)", "壁体重量モーメント,Ｍw,(kN･m/m)",
    "浮力,Ｗf,(kN/m)", "浮力モーメント,Ｍwf,(kN･m/m)", "他外力,V,(kN/m)", "他外力モーメント,ＭV,(kN･m/m)",
    "他外力,H,(kN/m)", "他外力モーメント,ＭH,(kN･m/m)", "",
    "全鉛直力,ΣＶ,(kN/m)", "全水平力,ΣＨ,(kN/m)", "全鉛直力モーメント,ΣＭV,(kN･m/m)", "全水平力モーメント,ΣＭH,(kN･m/m)", "",
    "偏心量,ｅ,(m)", "底面反力(港外側),Ｑ1,(kN/m2)", "底面反力(港内側),Ｑ2,(kN/m2)", "作用幅,ｂ,(m)"};

// The expected leads of a whole table: the wave rows given, then kForces.
std::vector<std::string> with_forces(std::vector<std::string> waves) {
  waves.insert(waves.end(), kForces.begin(), kForces.end());
  return waves;
}

class GenkaiCsv : public ::testing::Test {
 protected:
  testing::RunInFolder r;
  testing::Captured captured;
  engine::Run& run = *r.run;
  // Fresh tables for each test; fill() sets only identity and a few wave fields and leaves the
  // rest as constructed.
  std::unique_ptr<KsnCaseTables> tables = std::make_unique<KsnCaseTables>();

  // The ten ultimate and serviceability records as the limit-state pass
  // fills them, and f fatigue waves with their calm sea.
  void fill(int f) {
    run.limit_case_count = 10;
    // Records 0-7 follow the column order of the three header rows: group i/4 picks ultimate (0)
    // or serviceability (1), subgroup (i%4)/2 picks H.W.L. or L.W.L., and side i%2 picks crest or
    // trough. Hmax 9.9 + i tells the columns apart, so record 7 (column 10) shows 16.900.
    for (int i = 0; i < 8; ++i) {
      KsnCase& k = tables->limit[i];
      k.group = i / 4, k.subgroup = (i % 4) / 2, k.side = i % 2;
      k.wave_h13 = 5.5;
      k.wave_hmax = 9.9 + i;
      k.tide_level = 1.8;
    }
    // Records 8 and 9 are the two calm-sea columns, group 2, H.W.L. then L.W.L.; their tide and
    // wave fields keep their initial values, which print as 0.000.
    tables->limit[8].group = tables->limit[9].group = 2;
    tables->limit[9].subgroup = 1;
    // The fatigue table has 2f wave records in group 3, crest and trough alternating, then one
    // group 4 calm-sea record, which makes 2f + 1 columns.
    run.fatigue_case_count = 2 * f + 1;
    for (int i = 0; i < 2 * f; ++i) tables->fatigue[i].group = 3, tables->fatigue[i].side = i % 2;
    tables->fatigue[2 * f].group = 4;
  }
  std::vector<Row> limit_file() { return rows_of(r.dir.read("限界状態外力-終局使用.CSV")); }
  std::vector<Row> fatigue_file() { return rows_of(r.dir.read("限界状態外力-疲労.CSV")); }
};

TEST_F(GenkaiCsv, HarbourStandardUltimateAndServiceabilityTable) {
  run.design.design_standard = 1;
  fill(1);
  tables->limit[3].p1 = 123.4567;
  write_genkai_csv(run, *tables);
  const std::vector<Row> rows = limit_file();
  // Three header rows come before the data rows.
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0], (Row{"", "", "", "終局限界状態", "終局限界状態", "終局限界状態", "終局限界状態", "使用限界状態",
                          "使用限界状態", "使用限界状態", "使用限界状態", "", ""}));
  EXPECT_EQ(rows[1], (Row{"", "", "", "H.W.L.", "H.W.L.", "L.W.L.", "L.W.L.", "H.W.L.", "H.W.L.", "L.W.L.", "L.W.L.",
                          "H.W.L.", "L.W.L."}));
  EXPECT_EQ(rows[2], (Row{"", "", "", "波の山", "波の谷", "波の山", "波の谷", "波の山", "波の谷", "波の山", "波の谷",
                          "静穏時", "静穏時"}));
  EXPECT_EQ(leads(rows, 3),
            with_forces({"潮位,,(m)", "設計波高,ＨD,(m)", "有義波高,Ｈ1/3,(m)", "最高波高,Ｈmax,(m)", "周期,Ｔ,(s)",
                         "波長,Ｌ,(m)", "水深,ｈ,(m)", "水深,ｈ',(m)", "水深,ｈb,(m)", "水深,ｄ,(m)", ",β,", ",λ1,",
                         ",λ2,", ",λ3,", ",η*,(m)", ",α1,", ",α2,", ",α3,", "波圧強度,ｐ1,(kN/m2)",
                         "波圧強度,ｐ2,(kN/m2)", "波圧強度,ｐ3,(kN/m2)", "波圧強度,ｐn,(kN/m2)",
                         "揚圧力強度,ｐu,(kN/m2)"}));
  // Under the harbour standard no cell is blanked out, and each data row has 3 leads plus one cell
  // for each of the 10 records.
  for (size_t i = 3; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    EXPECT_EQ(rows[i].size(), 13u) << i;
    for (const std::string& cell : rows[i]) EXPECT_NE(cell, "------") << i;
  }
  // The calm-sea columns 11 and 12 print 0.000 for the tide, not the 1.8 given to the wave
  // records.
  EXPECT_EQ(rows[3], (Row{"潮位", "", "(m)", "1.800", "1.800", "1.800", "1.800", "1.800", "1.800", "1.800", "1.800",
                          "0.000", "0.000"}));
  EXPECT_EQ(rows[6][3], "9.900");  // Hmax of each case, not H1/3
  EXPECT_EQ(rows[6][10], "16.900");
  EXPECT_EQ(rows[5][10], "5.500");
  // 3 + 18 skips the header rows and lands on p1, the nineteenth lead; 123.4567 prints rounded to
  // three decimals.
  EXPECT_EQ(rows[3 + 18][6], "123.457");  // p1 of the ultimate L.W.L. trough
}

// Under the fishing-port standard, the intensity rows show a value or
// ",------" by the formula of the record, and pb of the ultimate and
// serviceability table also by the partial breaking of the standing wave.
TEST_F(GenkaiCsv, FishingPortCellsByFormulaAndPartialBreaking) {
  run.design.design_standard = 2;
  // The fishing-port wave rows are fewer than the harbour ones: no h', hb, λ or α rows, but a δ0
  // row and trough intensity rows.
  const std::vector<std::string> fishing_leads = with_forces(
      {"潮位,,(m)", "設計波高,ＨD,(m)", "有義波高,Ｈ1/3,(m)", "最高波高,Ｈmax,(m)", "周期,Ｔ,(s)", "波長,Ｌ,(m)",
       "水深,ｈ,(m)", "水深,ｄ,(m)", ",δ0,(m)", "波圧強度,ｐ1,(kN/m2)", "波圧強度,ｐ2,(kN/m2)", "波圧強度,ｐb,(kN/m2)",
       "波圧強度,ｐ,(kN/m2)", "波圧強度(波の谷),ｐ1',(kN/m2)", "波圧強度(波の谷),ｐ2',(kN/m2)",
       "波圧強度(波の谷),ｐ',(kN/m2)", "揚圧力強度,ｐu,(kN/m2)"});
  // Rows p1, p2, pb, p, p1', p2', p' of the first column; "v" a value.
  struct Case { int formula, partial_breaking; const char* limit_cells; const char* fatigue_cells; };
  // Each string has one character for each intensity row p1..p' of the first record, and a "-"
  // means the cell must read "------". Partial breaking changes only pb in the limit file: the
  // standing-wave limit record drops pb, while the fatigue record keeps it.
  const Case cases[] = {
      {kStandingWave, 0, "vvv-vv-", "vvv-vv-"},
      {kStandingWave, 1, "vv--vv-", "vvv-vv-"},
      {kBreakingWave, 0, "---v--v", "---v--v"},
      {kAbsorberCover, 1, "---v--v", "---v--v"},
  };
  // The same tables serve every case; fill() resets the identity fields, and only record 0's
  // formula changes from case to case.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.formula) + "/" + std::to_string(c.partial_breaking));
    fill(1);
    run.design.standing_partial_breaking = c.partial_breaking;
    tables->limit[0].fishing_formula = tables->fatigue[0].fishing_formula = c.formula;
    write_genkai_csv(run, *tables);
    write_genkai_fatigue_csv(run, *tables);
    struct File { std::vector<Row> rows; size_t first; const char* cells; };
    // The limit file has three header rows and the fatigue file two, so first marks where the
    // leads begin; f.first + 9 is the p1 row in both files.
    for (const File& f : {File{limit_file(), 3, c.limit_cells}, File{fatigue_file(), 2, c.fatigue_cells}}) {
      EXPECT_EQ(leads(f.rows, f.first), fishing_leads);
      for (int k = 0; k < 7; ++k) {
        const std::string& cell = f.rows.at(f.first + 9 + k).at(3);
        // No pressure field is ever set, so every shown value is 0.000.
        EXPECT_EQ(cell, f.cells[k] == 'v' ? "0.000" : "------") << f.rows[f.first + 9 + k][0] << " row " << k;
      }
      // A calm-sea record counts as the standing wave (its formula is the zero it was cleared to).
      EXPECT_EQ(f.rows.at(f.first + 9).back(), "0.000");
    }
  }
}

TEST_F(GenkaiCsv, FatigueTableHasTwoColumnsPerWaveAndTheCalmSea) {
  run.design.design_standard = 1;
  // 16 waves give 33 records, and so 36 cells in each data row.
  for (int waves : {1, 16}) {
    SCOPED_TRACE(waves);
    fill(waves);
    write_genkai_fatigue_csv(run, *tables);
    const std::vector<Row> rows = fatigue_file();
    ASSERT_GE(rows.size(), 3u);
    // The fatigue file has one title row with a single cell and one header row, so its data starts
    // at row 2.
    EXPECT_EQ(rows[0], Row{"疲労限界状態"});
    Row header{"", "", ""};
    for (int w = 0; w < waves; ++w) header.insert(header.end(), {"波の山", "波の谷"});
    header.push_back("静穏時");
    EXPECT_EQ(rows[1], header);
    for (size_t i = 2; i < rows.size(); ++i)
      if (!rows[i].empty()) {
        EXPECT_EQ(rows[i].size(), 3u + 2 * waves + 1) << i;
      }
  }
}

TEST_F(GenkaiCsv, MessageNamesTheFileThatCannotBeMade) {
  fill(1);
  // Both writers share this signature, so one loop runs them both.
  struct Case { const char* name; void (*write)(const engine::Run&, const KsnCaseTables&); };
  const Case cases[] = {{"限界状態外力-終局使用.CSV", write_genkai_csv}, {"限界状態外力-疲労.CSV", write_genkai_fatigue_csv}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    captured.messages.clear();
    // A directory at the output path makes opening it for writing fail. It stays for the rest of
    // the test, which does no harm because each case uses its own name.
    std::filesystem::create_directory(r.dir.file(c.name));  // a folder in the file's place
    // The writer reports one error that names the file and ends the run with status -1.
    EXPECT_EQ(testing::ending_status([&] { c.write(run, *tables); }), -1);
    ASSERT_EQ(captured.messages.size(), 1u);
    EXPECT_EQ(captured.messages[0], std::string("error|Cordane用ファイル (") + c.name + ") がオープンできません。");
  }
}

}  // namespace
}  // namespace qdx::engine
