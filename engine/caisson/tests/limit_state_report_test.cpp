/*
 * Tests write_genkai_pdt by writing into a fixture run folder and reading back the report list
 * 21GENKAI.PDT and the drawing bundle 21GENKAI.PZA as UTF-8 lines. Each test first shapes the
 * design and the case tables, then calls write(), then reads the files. The helpers let a test cut
 * one drawing out of the bundle by its name line, fetch the text after a given text record, and
 * count the cells that hold a value. With these, tests check frame lines, text positions, page
 * splits and which cells show a number or the marker. The fatigue records are laid out by case:
 * case k's crest is record 2k, its trough is 2k+1, and record 2n is the calm sea shown on
 * QBT_CHK5.PZK.
 */
#include "engine/caisson/limit_state_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/caisson/tests/report_lines_fixture.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

using Lines = std::vector<std::string>;
using testing::lines_of;

// The lines of one drawing: from its name line to its "$E".
Lines drawing(const Lines& bundle, const std::string& name) {
  // An unknown name gives an empty result, so the tests that expect a drawing assert on its size
  // before indexing it.
  const auto first = std::find(bundle.begin(), bundle.end(), name);
  if (first == bundle.end()) return {};
  // The search for "$E" starts at the name line, so it finds this drawing's own end and not an
  // earlier drawing's.
  const auto end = std::find(first, bundle.end(), "$E");
  // The closing "$E" is kept in the result, which is why tests can check d.back(). A drawing with
  // no "$E" after it runs to the end of the bundle.
  return Lines(first, end == bundle.end() ? end : end + 1);
}

// The text line after a "K" record, or "(none)".
std::string text_at(const Lines& d, const std::string& record) {
  const auto it = std::find(d.begin(), d.end(), record);
  // "(none)" is returned both for a missing record and for a record on the last line, so the line
  // after the record is never read past the end.
  return it == d.end() || it + 1 == d.end() ? "(none)" : *(it + 1);
}

int count_if_prefix(const Lines& d, const std::string& prefix) {
  // rfind with start position 0 can only match at the front of the line, so this counts the lines
  // that begin with prefix.
  return static_cast<int>(std::count_if(d.begin(), d.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The text lines after "#定型文字" that hold a value cell (13 characters or the marker).
int value_cells(const Lines& d) {
  int n = 0;
  bool texts = false;
  // The bound i + 1 < size keeps d[i + 1] in range, and an empty drawing counts zero.
  for (size_t i = 0; i + 1 < d.size(); ++i) {
    // Text records before the "#定型文字" line are ignored, so only text records in the fixed-text
    // block are examined.
    if (d[i] == "#定型文字") texts = true;
    if (!texts || d[i].rfind("K ", 0) != 0) continue;
    const std::string& t = d[i + 1];
    // "%13.3f" always puts the point at index 9. For example "        1.250" has 8 spaces, then
    // '1' at index 8 and '.' at index 9, and "       -0.500" matches the same way.
    if ((t.size() == 13 && t.find('.') == 9) || t == "     ────") ++n;
  }
  return n;
}

// This is the same string value_cells accepts as a marker cell; the marker tests compare the cell
// text with it.
const std::string kMarker = "     ────";

class GenkaiPdt : public ::testing::Test {
 protected:
  // r must stay declared before run, because run is bound to *r.run during member initialisation.
  testing::RunInFolder r;
  testing::Captured captured;
  engine::Run& run = *r.run;
  std::unique_ptr<KsnCaseTables> tables = std::make_unique<KsnCaseTables>();

  // Standard 1 is the default. The tests for the fishing-port tables switch to standard 2 before
  // writing.
  void SetUp() override { run.design.design_standard = 1; }

  // n fatigue waves; every value of a record is nonzero so that it shows as
  // "%13.3f" and can be counted.
  void waves(int n) {
    run.design.limit.fatigue_wave_count = n;
    run.limit_case_count = 10;
    // The fatigue cases are n crest and trough pairs plus one calm case, so waves(5) gives 11
    // records and record 10 is the calm one.
    run.fatigue_case_count = 2 * n + 1;
  }
  void write() { write_genkai_pdt(run, *tables); }
  // The file is read again on every call, so after a second write() it shows only the newest
  // output.
  Lines report() { return lines_of(r.dir.read("21GENKAI.PDT")); }
  Lines bundle() { return lines_of(r.dir.read("21GENKAI.PZA")); }
};

TEST_F(GenkaiPdt, ReportListsOneDrawingLinePerTableAndTheBundleEndsTwice) {
  waves(0);
  write();
  const Lines rep = report();
  ASSERT_EQ(rep.size(), 9u);
  EXPECT_EQ(rep[0], "限界状態時外力一覧");
  EXPECT_EQ(rep[2], "$N0 限界状態時外力一覧");
  EXPECT_EQ(rep[3], "$1                  QBT_CHK0.PZK");
  EXPECT_EQ(rep[4], "$0                  QBT_CHK1.PZK");
  EXPECT_EQ(rep[5], "$0                  QBT_CHK2.PZK");
  EXPECT_EQ(rep[6], "$1                  QBT_CHK3.PZK");
  EXPECT_EQ(rep[7], "$0                  QBT_CHK5.PZK");
  EXPECT_EQ(rep[8], "$E");
  const Lines b = bundle();
  ASSERT_GE(b.size(), 2u);
  // The last drawing's own "$E" is followed by one more "$E" that closes the bundle.
  EXPECT_EQ(b[b.size() - 1], "$E");
  EXPECT_EQ(b[b.size() - 2], "$E");
  EXPECT_EQ(count_if_prefix(b, "QBT_CHK"), 5);
}

TEST_F(GenkaiPdt, HarbourCrestTableBeginsWithItsFrame) {
  waves(0);
  // Record 0's and record 2's tide levels go to the columns at x 1620 and 2180 of the row at y
  // 490.
  tables->limit[0].tide_level = 1.25;
  tables->limit[2].tide_level = -0.5;
  write();
  const Lines d = drawing(bundle(), "QBT_CHK0.PZK");
  const Lines head = {"QBT_CHK0.PZK", "46  41", "#横線", "L  100  200 3860  200 0 3", "L 1620  300 3860  300 0 3",
                      "L  100  400 3860  400 0 3"};
  ASSERT_GT(d.size(), head.size());
  EXPECT_EQ(Lines(d.begin(), d.begin() + 6), head);
  // 38 rows: boundaries 0 … 38, the last at 200 + 3800.
  const auto vertical = std::find(d.begin(), d.end(), "#縦線");
  ASSERT_NE(vertical, d.end());
  // The last horizontal line sits at y 4000 = 200 + 38 × 100, closing 38 rows.
  EXPECT_EQ(*(vertical - 1), "L  100 4000 3860 4000 0 3");
  const Lines verticals = {"L  100  200  100 4000 0 3", "L  900  400  900 4000 0 3", "L 1220  400 1220 4000 0 3",
                           "L 1620  200 1620 4000 0 3", "L 2180  300 2180 4000 0 3", "L 2740  200 2740 4000 0 3",
                           "L 3300  300 3300 4000 0 3", "L 3860  200 3860 4000 0 3", "#定型文字"};
  // The nine lines after "#縦線" run through the last vertical line and then "#定型文字", which opens
  // the text block.
  EXPECT_EQ(Lines(vertical + 1, vertical + 10), verticals);
  EXPECT_EQ(*(vertical + 10), "K 1940  290   80   80    0 2");
  EXPECT_EQ(*(vertical + 11), "終局限界状態");
  EXPECT_EQ(text_at(d, "K 3060  290   80   80    0 2"), "使用限界状態");
  EXPECT_EQ(text_at(d, "K 3480  390   80   80    0 2"), "L.W.L.");
  EXPECT_EQ(text_at(d, "K 1620  490   80   80    0 2"), "        1.250");
  EXPECT_EQ(text_at(d, "K 2180  490   80   80    0 2"), "       -0.500");
  EXPECT_EQ(text_at(d, "K  140  290   80   80    0 2"), "波の山作用時");
  // The last row b (row 37) holds its label texts.
  EXPECT_EQ(text_at(d, "K  940 3990   80   80    0 2"), "ｂ");
  EXPECT_EQ(value_cells(d), 36 * 4);
  EXPECT_EQ(d.back(), "$E");
}

// One row of the table: a design standard, a drawing, the size line expected as its second line,
// and the number of value cells expected.
struct SizeCase {
  int standard;
  const char* drawing;
  const char* size;
  int values;
};

TEST_F(GenkaiPdt, SizeLinesAndValueCountsOfTheUprightTables) {
  const SizeCase cases[] = {
      {1, "QBT_CHK0.PZK", "46  41", 36 * 4}, {2, "QBT_CHK0.PZK", "46  33", 28 * 4},
      {1, "QBT_CHK1.PZK", "46  25", 20 * 4}, {2, "QBT_CHK1.PZK", "46  27", 22 * 4},
      {1, "QBT_CHK2.PZK", "46  17", 13 * 2}, {2, "QBT_CHK5.PZK", "46  17", 13},
  };
  waves(0);
  // Every case writes again into the same folder and relies on write() replacing both files.
  for (const SizeCase& c : cases) {
    run.design.design_standard = c.standard;
    write();
    const Lines d = drawing(bundle(), c.drawing);
    ASSERT_GT(d.size(), 2u) << c.drawing;
    EXPECT_EQ(d[1], c.size) << c.drawing << " standard " << c.standard;
    EXPECT_EQ(value_cells(d), c.values) << c.drawing << " standard " << c.standard;
  }
}

TEST_F(GenkaiPdt, TroughTableWritesItsOwnBuoyancyMomentSymbol) {
  waves(0);
  write();
  const Lines b = bundle();
  // Harbour trough: rows tide, HD, pn, pu, ph, Mph, py, Mpy, W, MW, Wf, MWf at row 13.
  EXPECT_EQ(text_at(drawing(b, "QBT_CHK1.PZK"), "K  940 1590   80   80    0 2"), "Ｍ\\Dw\\Df");
  // Crest: row 29 after two header rows, 20 wave rows and ph … Wf.
  EXPECT_EQ(text_at(drawing(b, "QBT_CHK0.PZK"), "K  940 3190   80   80    0 2"), "Ｍ\\DW\\Df");
}

// Which cell of the fishing-port tables shows its value or the marker.
struct MarkerCase {
  // Label printed with a failed expectation.
  const char* what;
  // Stored in fishing_formula of the chosen record.
  int formula;
  // Stored run-wide in standing_partial_breaking.
  int partial_breaking;
  const char* drawing;
  int record;  // limit record, or fatigue record on QBT_CHK3.PZK
  // The text record whose following line is checked.
  const char* cell;
  // True when the cell must be the marker, false when it must be a value.
  bool marker;
};

// Worked example: crest δ0 on row 8 lies at y 290 + 100 × 8 = 1090. Fatigue pb on row 10 lies at y
// 200 + 80 × 11 − 5 = 1075.
TEST_F(GenkaiPdt, FishingPortMarkersFollowTheFormulaOfTheColumn) {
  // QBT_CHK0: rows δ0 8, p1 9, p2 10, pb 11, p 12 at y = 290 + 100 r; first column 1620.
  // QBT_CHK1: p1' 4, p2' 5, p' 6. Fatigue page (upright): δ0 row 7, pb 10, p' row 31
  // at y = 200 + 80 (r + 1) − 5, first column 1570.
  const MarkerCase cases[] = {
      {"crest δ0, standing wave", 0, 0, "QBT_CHK0.PZK", 0, "K 1620 1090   80   80    0 2", false},
      {"crest p1, standing wave", 0, 0, "QBT_CHK0.PZK", 0, "K 1620 1190   80   80    0 2", false},
      {"crest p2, standing wave", 0, 0, "QBT_CHK0.PZK", 0, "K 1620 1290   80   80    0 2", false},
      {"crest pb, partial breaking considered", 0, 0, "QBT_CHK0.PZK", 0, "K 1620 1390   80   80    0 2", false},
      {"crest pb, partial breaking not considered", 0, 1, "QBT_CHK0.PZK", 0, "K 1620 1390   80   80    0 2", true},
      {"crest p, standing wave", 0, 0, "QBT_CHK0.PZK", 0, "K 1620 1490   80   80    0 2", true},
      {"crest δ0, other formula", 3, 0, "QBT_CHK0.PZK", 0, "K 1620 1090   80   80    0 2", true},
      {"crest p1, other formula", 3, 0, "QBT_CHK0.PZK", 0, "K 1620 1190   80   80    0 2", true},
      {"crest pb, other formula", 3, 0, "QBT_CHK0.PZK", 0, "K 1620 1390   80   80    0 2", true},
      {"crest p, other formula", 3, 0, "QBT_CHK0.PZK", 0, "K 1620 1490   80   80    0 2", false},
      {"trough p1', standing wave", 0, 0, "QBT_CHK1.PZK", 1, "K 1620  690   80   80    0 2", false},
      {"trough p2', standing wave", 0, 0, "QBT_CHK1.PZK", 1, "K 1620  790   80   80    0 2", false},
      {"trough p', standing wave", 0, 0, "QBT_CHK1.PZK", 1, "K 1620  890   80   80    0 2", true},
      {"trough p1', other formula", 1, 0, "QBT_CHK1.PZK", 1, "K 1620  690   80   80    0 2", true},
      {"trough p', other formula", 1, 0, "QBT_CHK1.PZK", 1, "K 1620  890   80   80    0 2", false},
      {"fatigue δ0, other formula", 2, 0, "QBT_CHK3.PZK", 0, "K 1570  835   70   70    0 2", false},
      {"fatigue pb, partial breaking not considered", 0, 1, "QBT_CHK3.PZK", 0, "K 1570 1075   70   70    0 2", false},
      {"fatigue pb, other formula", 2, 0, "QBT_CHK3.PZK", 0, "K 1570 1075   70   70    0 2", true},
      {"fatigue p', standing wave", 0, 0, "QBT_CHK3.PZK", 1, "K 1570 2755   70   70    0 2", true},
  };
  run.design.design_standard = 2;
  waves(1);
  for (const MarkerCase& c : cases) {
    const bool fatigue = std::string(c.drawing) == "QBT_CHK3.PZK";
    // Records 0 and 1 are reused by many cases, and the fatigue page reads fatigue records while
    // the other drawings read limit records.
    KsnCase& k = fatigue ? tables->fatigue[c.record] : tables->limit[c.record];
    // Resetting the record keeps an earlier case's formula or values from carrying into this one.
    k = KsnCase{};
    k.fishing_formula = c.formula;
    // Every value is nonzero, so a cell that shows its value can never read "        0.000".
    k.delta0 = 0.25, k.p1 = 11, k.p2 = 12, k.pb = 13, k.p_crest = 14, k.p1_trough = 21, k.p2_trough = 22, k.pn = 23;
    run.design.standing_partial_breaking = c.partial_breaking;
    write();
    const std::string cell = text_at(drawing(bundle(), c.drawing), c.cell);
    if (c.marker) {
      EXPECT_EQ(cell, kMarker) << c.what;
    } else {
      // A value cell must be 13 characters long and not zero.
      EXPECT_TRUE(cell.size() == 13 && cell != "        0.000") << c.what << ": " << cell;
    }
  }
}

TEST_F(GenkaiPdt, HarbourTablesNeverShowTheMarker) {
  waves(3);
  // These settings produce markers on the fishing-port tables, yet standard 1 is still in force
  // here.
  for (KsnCase& k : tables->limit) k.fishing_formula = 2;
  for (KsnCase& k : tables->fatigue) k.fishing_formula = 2;
  run.design.standing_partial_breaking = 1;
  write();
  // Any line containing "────" fails the test, not only a full marker cell.
  for (const std::string& line : bundle()) EXPECT_EQ(line.find("────"), std::string::npos) << line;
}

TEST_F(GenkaiPdt, NoFatigueWaveGivesAnEmptyUprightPageAndTheCalmSeaFirst) {
  waves(0);
  // With no wave, record 0 (= 2 × 0) is the calm case, so its tide level appears on QBT_CHK5.PZK.
  tables->fatigue[0].tide_level = 3.5;
  write();
  const Lines b = bundle();
  const Lines page = drawing(b, "QBT_CHK3.PZK");
  ASSERT_GT(page.size(), 3u);
  EXPECT_EQ(page[1], "46  66");
  EXPECT_EQ(page[3], "L  100  200 4020  200 0 3");
  // Harbour: S = 36, R = 54; the rows between start after the narrow column with pen 1.
  EXPECT_EQ(page[3 + 2], "L  240  360 4020  360 0 1");
  EXPECT_EQ(page[3 + 36], "L  100 3080 4020 3080 0 3");
  EXPECT_EQ(page[3 + 54], "L  100 4520 4020 4520 0 3");
  // Boundaries 0 to 54 give the 55 horizontal lines that precede the "#縦線" header.
  EXPECT_EQ(page[3 + 55], "#縦線");
  EXPECT_EQ(page[3 + 56], "L  100  200  100 4520 0 3");
  EXPECT_EQ(page[3 + 57], "L  240  280  240 4520 0 3");
  EXPECT_EQ(page[3 + 65], "L 4020  200 4020 4520 0 3");
  EXPECT_EQ(page[3 + 66], "#定型文字");
  // The page keeps its labels but holds no value cell at all.
  EXPECT_EQ(value_cells(page), 0);
  // Six crest characters, six trough characters, the title, three label columns of 53 rows.
  EXPECT_EQ(count_if_prefix(page, "K "), 6 + 6 + 1 + 3 * 53);
  EXPECT_EQ(text_at(page, "K  135  435   70   70    0 2"), "波");
  EXPECT_EQ(text_at(page, "K  135  835   70   70    0 2"), "時");
  // Trough characters from row 37: "谷" on row 39, at y = 200 + 80 × 40 − 5.
  EXPECT_EQ(text_at(page, "K  135 3395   70   70    0 2"), "谷");
  // The title at y 275 = 200 + 80 × 1 − 5 lies in row 0.
  EXPECT_EQ(text_at(page, "K  135  275   70   70    0 2"), "疲労限界状態");
  EXPECT_EQ(text_at(drawing(b, "QBT_CHK5.PZK"), "K 1620  390   80   80    0 2"), "        3.500");
  EXPECT_EQ(text_at(drawing(b, "QBT_CHK5.PZK"), "K  140  290   80   80    0 2"), "疲労限界状態：静穏時");
}

TEST_F(GenkaiPdt, FiveFatigueWavesFillTheUprightPage) {
  waves(5);
  // Record 9 is the trough of case 4, and record 10 = 2 × 5 is the calm case.
  tables->fatigue[9].pn = -7.125;
  tables->fatigue[10].tide_level = 2.0;
  write();
  const Lines b = bundle();
  const Lines page = drawing(b, "QBT_CHK3.PZK");
  EXPECT_EQ(value_cells(page), 5 * 53);
  // Case 4 trough: pn is row 36, at x = 1570 + 4 × 490, y = 200 + 80 × 37 − 5.
  EXPECT_EQ(text_at(page, "K 3530 3155   70   70    0 2"), "       -7.125");
  // On the upright page every text record ends with angle 0, unlike the turned page, whose records
  // end with 90.
  for (const std::string& line : page) {
    if (line.rfind("K ", 0) == 0) {
      EXPECT_EQ(line.substr(line.size() - 7), "    0 2") << line;
    }
  }
  EXPECT_EQ(text_at(drawing(b, "QBT_CHK5.PZK"), "K 1620  390   80   80    0 2"), "        2.000");
}

TEST_F(GenkaiPdt, FishingPortFatiguePageHasFortyNineRows) {
  run.design.design_standard = 2;
  waves(5);
  write();
  const Lines page = drawing(bundle(), "QBT_CHK3.PZK");
  // The fishing-port page carries 48 value rows per case instead of 53.
  EXPECT_EQ(value_cells(page), 5 * 48);
  // S = 29: the trough block's top boundary is a full line at y = 200 + 80 × 29.
  EXPECT_EQ(text_at(page, "K  135  435   70   70    0 2"), "波");
  EXPECT_NE(std::find(page.begin(), page.end(), "L  100 2520 4020 2520 0 3"), page.end());
  // Boundary 49 lies at y 200 + 80 × 49 = 4120, closing the 49 rows.
  EXPECT_NE(std::find(page.begin(), page.end(), "L  100 4120 4020 4120 0 3"), page.end());
  // p1' heads the trough block (row 29).
  EXPECT_EQ(text_at(page, "K  975 2595   70   70    0 2"), "ｐ\\D1'");
}

TEST_F(GenkaiPdt, SixFatigueWavesLieAcrossOneTurnedPage) {
  waves(6);
  // Record 10 = 2 × 5 is case 5's crest, while the calm case here is record 12.
  tables->fatigue[10].tide_level = 4.75;  // case 5, crest
  write();
  const Lines page = drawing(bundle(), "QBT_CHK3.PZK");
  ASSERT_GT(page.size(), 5u);
  EXPECT_EQ(page[1], "46  66");
  // Boundary j is the line x = 100 + 80 j; the frame's edges 0 and 6370 become y = 6500 and 130.
  EXPECT_EQ(page[3], "L  100 6500  100  130 0 3");
  // Boundary 2 lies at x 100 + 80 × 2 = 260 and is drawn with pen 1, as on the upright page.
  EXPECT_EQ(page[3 + 2], "L  260 6360  260  130 0 1");
  const auto vertical = std::find(page.begin(), page.end(), "#縦線");
  ASSERT_NE(vertical, page.end());
  EXPECT_EQ(*(vertical + 1), "L  100 6500 4420 6500 0 3");
  EXPECT_EQ(*(vertical + 2), "L  180 6360 4420 6360 0 3");
  EXPECT_EQ(*(vertical + 3), "L  180 5660 4420 5660 0 3");
  EXPECT_EQ(*(vertical + 15), "L  100  130 4420  130 0 3");
  EXPECT_EQ(value_cells(page), 6 * 53);
  // Case 5 in frame column x = 1470 + 5 × 490 = 3920, row 1 at y = 100 + 160 − 5.
  EXPECT_EQ(text_at(page, "K  255 2580   70   70   90 2"), "        4.750");
  // The vertical label one character every second row: rows 2 and 4.
  EXPECT_EQ(text_at(page, "K  335 6465   70   70   90 2"), "波");
  EXPECT_EQ(text_at(page, "K  495 6465   70   70   90 2"), "の");
  for (const std::string& line : page) {
    if (line.rfind("K ", 0) == 0) {
      EXPECT_EQ(line.substr(line.size() - 7), "   90 2") << line;
    }
  }
}

// The first page holds 10 cases, so 11 waves leave 1 case and 16 waves leave 6 cases for
// QBT_CHK4.PZK.
TEST_F(GenkaiPdt, ElevenAndSixteenWavesTakeTwoPages) {
  for (int n : {11, 16}) {
    waves(n);
    // Record 20 is case 10's crest, the first case on the second page; 6500 − 1470 gives its y of
    // 5030.
    tables->fatigue[20].tide_level = 6.5;  // case 10, crest
    // Record 2n is the calm case for either count.
    tables->fatigue[2 * n].tide_level = 9.25;
    write();
    const Lines rep = report();
    ASSERT_EQ(rep.size(), 10u) << n;
    EXPECT_EQ(rep[6], "$1                  QBT_CHK3.PZK");
    EXPECT_EQ(rep[7], "$1                  QBT_CHK4.PZK");
    EXPECT_EQ(rep[8], "$0                  QBT_CHK5.PZK");
    const Lines b = bundle();
    EXPECT_EQ(count_if_prefix(b, "QBT_CHK"), 6);
    EXPECT_EQ(value_cells(drawing(b, "QBT_CHK3.PZK")), 10 * 53) << n;
    const Lines second = drawing(b, "QBT_CHK4.PZK");
    EXPECT_EQ(value_cells(second), (n - 10) * 53) << n;
    // Case 10 stands first on the second page: frame x 1470 → y 5030.
    EXPECT_EQ(text_at(second, "K  255 5030   70   70   90 2"), "        6.500") << n;
    EXPECT_EQ(text_at(drawing(b, "QBT_CHK5.PZK"), "K 1620  390   80   80    0 2"), "        9.250") << n;
  }
}

TEST_F(GenkaiPdt, ASecondRunReplacesBothFiles) {
  waves(11);
  write();
  // Writing again with fewer waves must drop QBT_CHK4.PZK and shrink the report, so write()
  // replaces the files rather than appending to them.
  waves(0);
  write();
  EXPECT_EQ(report().size(), 9u);
  const Lines b = bundle();
  EXPECT_TRUE(drawing(b, "QBT_CHK4.PZK").empty());
  EXPECT_EQ(count_if_prefix(b, "QBT_CHK"), 5);
}

TEST_F(GenkaiPdt, AReportThatCannotBeCreatedEndsTheRun) {
  waves(0);
  // A directory with the bundle's name makes it impossible to create the bundle file for output.
  std::filesystem::create_directory(r.dir.file("21GENKAI.PZA"));
  // The run must end with status −1 and must show exactly one message.
  EXPECT_EQ(testing::ending_status([&] { write(); }), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
}

}  // namespace
}  // namespace qdx::engine
