// The anchor report and the anchor CSV of the hand case of anchor_fixture.h.
#include <gtest/gtest.h>

#include "engine/checks/anchor_outputs.h"
#include "engine/checks/tests/anchor_fixture.h"

namespace qdx::engine::testing {
namespace {

// The helpers below read the report and the CSV back from the run folder under these names.
constexpr const char* kAnchorPdt = "13ANCHOR.PDT";  // without PDT_NO.DAT entry 13 is 13
constexpr const char* kAnchorCsv = "アンカー検討.CSV";

// Extends the anchor case with two helpers. Each writes one output of the results and reads it
// back as lines. report() also keeps the writer's return value, which the tests below expect to be
// 0 when an anchor is designed and 1 when the anchor was cancelled.
struct AnchorOutputs : AnchorCase {
  std::vector<std::string> report() {
    last_status = write_anchor_pdt(*run, *results);
    return lines(kAnchorPdt);
  }
  std::vector<std::string> csv() {
    write_anchor_csv(*run, *results);
    return lines(kAnchorCsv);
  }
  // Starts at -9, a value no test expects, so a check of last_status fails unless report() has
  // run.
  int last_status = -9;
};

// The hand case needs 100 kN/m, takes entry B and adopts a fixing length of 4.5 m. This test walks
// its report from the head down to its last five lines.
TEST(AnchorReport, HandCaseFromRequiredTensionsToFixingLength) {
  AnchorOutputs c;
  c.hand_totals();
  c.antei();
  const std::vector<std::string> r = c.report();
  EXPECT_EQ(c.last_status, 0);
  ASSERT_GE(r.size(), 3u);
  EXPECT_EQ(r[0], "アンカー張力の算定");
  const std::vector<std::string> head = {"$M0 アンカー張力の算定", "$1  1行.PFM", "$M1 各検討ケースでの必要アンカー張力",
                                         "$0  1行.PFM",        "$0  1行.PFM", "00     H.W.L.時",
                                         "$0  MBM_TBL23.PFM",  "01  波圧時-山側", "03  地震時-港外側",
                                         "05  津波時-押し波",    "$0  MBM_TBL33.PFM", "00  a点",
                                         "01   100.000",       "02   ----",    "$0  1行.PFM"};
  // The head starts at index 2, after the title. It covers the required-tension tables by
  // situation and point, where point a under the wave crest needs 100.000.
  EXPECT_EQ(std::vector<std::string>(r.begin() + 2, r.begin() + 2 + head.size()), head);
  const std::vector<std::string> design = {"$0  1行.PFM", "00    ※ 設計アンカー張力を以下とする。", "$2  1行.PFM",
                                           "00      [波圧時]      100.000 (kN/m)", "$2  2行.PFM"};
  // run_of gives the lines from the first match on, so the design list is compared without its
  // leading form line. Only the wave situation is listed, because the other two have no tension.
  EXPECT_EQ(run_of(r, "00    ※ 設計アンカー張力を以下とする。", 4),
            std::vector<std::string>(design.begin() + 1, design.end()));
  EXPECT_TRUE(has_line(r, "00    アンカー設置角度  90.000 (度)    アンカー設置位置( x=15.000 , y=2.000 )"));
  // One side with one point: 5 + 1 + 1 rows.
  const std::vector<std::string> components = {
      "$R  7",
      "$0  3行.PFM",
      "00    [波圧時]",
      "01      TV = T・sinα =  100.000 × sin90.000   =   100.000 (kN/m)",
      "02      TH = T・cosα =  100.000 × cos90.000   =     0.000 (kN/m)",
      "$0  MBM_TBL41.PFM",
      "$2  MBM_TBL42.PFM",
      "01  a点",
      "02  山側",
      "03    100.000",
      "04      0.000",
      "05    5.000",
      "06   12.000",
      "07      500.000",
      "08        0.000",
      "$0  1行.PFM"};
  // In the component table, row 07 (500.000) is the arm 5.000 of row 05 times TV 100.000 of row
  // 03. TH and its moment are 0.000 with α at 90°.
  EXPECT_EQ(run_of(r, "$R  7", static_cast<int>(components.size())), components);
  EXPECT_TRUE(has_line(r, "00    アンカー設置間隔  2.500 (m)"));
  // Per anchor, 100.000 kN/m times the spacing of 2.5 m gives 250.000 kN, the load the catalogue
  // entries are checked against.
  EXPECT_TRUE(has_line(r, "00      [波圧時]      100.000 × 2.500  =    250.000 (kN/本)"));
  EXPECT_TRUE(has_line(r, "00    アンカーを[B]と仮定する。"));
  EXPECT_TRUE(has_line(r, "01       引張荷重        Tus              =  500   (kN/本)"));
  EXPECT_TRUE(has_line(r, "00       許容荷重 波圧時 Tas = 1/2.0・Tus =  250.1 (kN/本)"));
  // 250.000 is below Tas 250.1, so entry B passes.
  EXPECT_TRUE(has_line(r, "00      [波圧時]      250.000 (kN/本)   <   250.1 (kN/本)  ...  OK"));
  // Situations without tension are in no list.
  EXPECT_TRUE(starting_with(r, "00      [地震時]").empty());
  EXPECT_FALSE(has_line(r, "00    [地震時]"));
  EXPECT_TRUE(starting_with(r, "00       許容荷重 地震時").empty());
  // Each fixing-length table appears once, for the one situation with a tension.
  EXPECT_EQ(count_of(r, "$0  MHM_ANK1.PFM"), 1);
  EXPECT_EQ(count_of(r, "$0  MHM_ANK3.PFM"), 1);
  const std::vector<std::string> bond = {"$0  MHM_ANK1.PFM", "00  [波圧時]", "01   250.000", "02  100.0",
                                         "03   1.00",        "04     795.8"};
  // Bond table: 250.000 kN, 100.0 and 1.00 give 250000 / (100 π × 1.0) = 795.8.
  EXPECT_EQ(run_of(r, "$0  MHM_ANK1.PFM", 6), bond);
  const std::vector<std::string> friction = {"$0  MHM_ANK3.PFM", "00  [波圧時]", "01   250.000", "02   2.5",
                                             "03  135.0",        "04   0.60",    "05    2456.1"};
  // Friction table: 250000 × 2.5 / (135 π × 0.6) = 2456.1.
  EXPECT_EQ(run_of(r, "$0  MHM_ANK3.PFM", 7), friction);
  const std::vector<std::string> tail = {"$0  4行.PFM", "01     定着長       2.5 (m)", "02     最小定着長   4.5 (m)",
                                         "03     したがって、定着長  4.5 (m)", "$E"};
  ASSERT_GE(r.size(), tail.size());
  // The computed 2.5 m is below the minimum of 4.5 m, so 4.5 m is adopted, followed by the end
  // mark.
  EXPECT_EQ(std::vector<std::string>(r.end() - tail.size(), r.end()), tail);
}

TEST(AnchorReport, WithoutTensionItEndsAfterTheRequiredTensions) {
  AnchorOutputs c;
  // ΣV 2000 and ΣH 1000 give Fs = 0.6 × 2000 / 1000 = 1.2 without an anchor, so the anchor is
  // cancelled. The writer returns 1, and the report closes on the cancel note right after the
  // required-tension table.
  c.set_totals(kCrest, 0, 2000, 1000, 30000, 10000);
  c.antei();
  const std::vector<std::string> r = c.report();
  EXPECT_EQ(c.last_status, 1);
  const std::vector<std::string> tail = {
      "02   ----", "$0  1行.PFM", "$0  3行.PFM",
      "01    ※ 壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。", "$E"};
  ASSERT_GE(r.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(r.end() - tail.size(), r.end()), tail);
}

// Both sides of the earthquake at one level, two points of which one takes
// part: the required tensions list that one, the component table has a
// separator between the sides.
TEST(AnchorReport, OnlyTakingPartPointsAndBothSides) {
  AnchorOutputs c;
  c.study(kSeaQuake);
  c.study(kHarbourQuake);
  c.second_point();
  c.hand_totals(0);
  c.hand_totals(1);
  c.run->design.anchor.anchor_all_points = 1;
  // Only point b is switched on, so point a shows up in no required-tension table.
  c.run->design.anchor.point_switch[1] = 1;
  // A typed earthquake tension of 40 kN/m, which the report lists as that situation's design
  // tension.
  c.run->design.anchor.tension[1] = 40;
  c.antei();
  const std::vector<std::string> r = c.report();
  EXPECT_EQ(count_of(r, "00  a点"), 0);
  EXPECT_EQ(count_of(r, "00  b点"), 2);  // one table per side of the level
  EXPECT_EQ(count_of(r, "01  b点"), 3);  // wave crest, both earthquake sides
  EXPECT_TRUE(has_line(r, "$R  7"));       // wave: one side, one point
  EXPECT_TRUE(has_line(r, "$R  9"));       // earthquake: 5 + 1 + 1 + 1 + 1
  // The single separator between the two earthquake sides.
  EXPECT_EQ(count_of(r, "$2  MBM_TBL43.PFM"), 1);
  EXPECT_TRUE(has_line(r, "00      [地震時]       40.000 (kN/m)"));
}

// The stability report of the same case shows the factors with the anchor
// and, in parentheses, those before it.
TEST(AnchorReport, StabilityReportShowsTheFactorsBeforeAndAfter) {
  AnchorOutputs c;
  c.hand_totals();
  c.antei();
  // The stability report is written from the same results after antei, so it carries both sets of
  // factors.
  write_shousa_anzen(*c.run, c.inputs());
  const std::vector<std::string> r = c.lines("14SHOUSA.PDT");
  // With the anchor, Fs is 1.200 and Fo is 3.050. Before it, in parentheses, they are 1.140 and
  // 3.000. 100.000 is the anchor tension.
  EXPECT_TRUE(has_line(r, "03    1.200"));
  EXPECT_TRUE(has_line(r, "21     100.000"));
  EXPECT_TRUE(has_line(r, "27  (  1.140)"));
  EXPECT_TRUE(has_line(r, "09    3.050"));
  EXPECT_TRUE(has_line(r, "28  (  3.000)"));
}

TEST(AnchorCsv, HandCaseRows) {
  AnchorOutputs c;
  c.hand_totals();
  c.antei();
  // The earthquake and tsunami rows are zero. Tas 250.1 is printed with six decimals for all three
  // situations. The one case row joins the totals before the anchor, the factors 1.140 and 3.000,
  // the requirements of 1.2, T of 100, the moment of 500 and the factors after, 1.200 and 3.050.
  const std::vector<std::string> l = c.csv();
  const std::vector<std::string> expected = {
      "",
      "アンカー諸元",
      ",取付位置,x,(m),15.000",
      ",,y,(m),2.000",
      ",傾角,α,(度),90.000",
      ",間隔,L,(m),2.5000",
      "",
      "必要アンカー引張力",
      ",,Tmax,TV,TH,Tmax",
      ",,(kN/m),(kN/m),(kN/m),(kN/本)",
      ",波圧時,100.000,100.000,0.000,250.000",
      ",地震時,0.000,0.000,0.000,0.000",
      ",津波時,0.000,0.000,0.000,0.000",
      "",
      "対応アンカー",
      ",種別,,B",
      ",常時許容荷重,,250.100000",
      ",地震時許容荷重,,250.100000",
      ",津波時許容荷重,,250.100000",
      "",
      "各ケース結果",
      ",,,,,アンカー考慮前外力集計,,,,,アンカー考慮前結果,,,,,,必要アンカー張力,,,設計アンカー張力,,,,,アンカー考慮後結果,",
      ",,,,,V,H,MV,MH,,Fs,Fo,μ,Fsa,Foa,,Ｔ滑動,Ｔ転倒,,TV,TH,MTV,MTH,,Fs,Fo",
      ",,,,,(kN/m),(kN/m),(kN・m/m),(kN・m/m),,,,,,,,(kN/m),(kN/m),,(kN/m),(kN/m),(kN・m/m),(kN・m/m)",
      "H.W.L.,波圧時,山側,a点(-10.000m 面),,1900.000,1000.000,30000.000,10000.000,,1.140,3.000,0.600,1.200,1.200,,"
      "100.000,0.000,,100.000,0.000,500.000,0.000,,1.200,3.050",
      ""};
  EXPECT_EQ(l, expected);
}

TEST(AnchorCsv, AllPointsAndNoChosenEntry) {
  AnchorOutputs c;
  c.second_point();
  c.hand_totals(0);
  // Point b gets ΣV 2000, giving Fs 1.2 without an anchor. Point a keeps the hand totals, giving
  // Fs 1.14.
  c.set_totals(kCrest, 1, 2000, 1000, 30000, 10000);
  c.run->design.anchor.anchor_all_points = 1;
  c.run->design.anchor.point_switch[1] = 1;  // point a left out
  // Only b takes part and it needs no tension, so no entry is chosen. Every point still gets a
  // row.
  c.antei();
  const std::vector<std::string> l = c.csv();
  EXPECT_TRUE(has_line(l, ",必要張力を満足するアンカーなし"));
  const std::vector<std::string> rows = starting_with(l, "H.W.L.,");
  ASSERT_EQ(rows.size(), 1u);
  // Point a is NG before the anchor, but as it was left out it gets zero tensions and keeps 1.140
  // and 3.000.
  EXPECT_EQ(rows[0],
            "H.W.L.,波圧時,山側,a点(-10.000m 面),,1900.000,1000.000,30000.000,10000.000,,1.140,3.000,0.600,1.200,1.200,,"
            "0.000,0.000,,0.000,0.000,0.000,0.000,,1.140,3.000");
  const int i = index_of(l, rows[0]);
  ASSERT_GT(i, 0);
  // b's row follows with its level, situation and side columns blank, which is why only one row
  // starts with "H.W.L.,".
  EXPECT_EQ(l.at(i + 1),
            ",,,b点(-10.000m 面),,2000.000,1000.000,30000.000,10000.000,,1.200,3.000,0.600,1.200,1.200,,"
            "0.000,0.000,,0.000,0.000,0.000,0.000,,1.200,3.000");
}

}  // namespace
}  // namespace qdx::engine::testing
