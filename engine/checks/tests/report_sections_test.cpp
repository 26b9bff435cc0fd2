// The force table and the base-reaction section that several check reports
// print.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/checks/report_sections.h"
#include "engine/checks/tests/report_fixture.h"
#include "platform/text/c_text.h"

namespace qdx::engine::testing {
namespace {

// Runs `put` on a file of the fixture's folder and returns its lines.
template <typename F>
std::vector<std::string> printed(ReportCase& c, F put) {
  {
    text::CFile out(std::fopen(c.run->path("SECTION.PDT").c_str(), "wb"));
    put(out.get());
  }
  return c.lines("SECTION.PDT");
}

// An entry with its value in the sliding column and its moment in the
// overturning column.
void add_other(OtherForceList& list, const char* name, double value, double moment) {
  OtherForceList::Columns values{}, moments{};
  values[kSlidingColumn] = value, moments[kOverturningColumn] = moment;
  list.name.push_back(name);
  list.design_value.push_back(values);
  list.design_moment.push_back(moments);
  ++list.count;
}

TEST(ForceTable, WaveCaseWithEveryRowInItsOrder) {
  ReportCase c;
  c.run->design.upper_slope_formula = 1;
  ForceTotals t;
  t.ph[1] = 1560, t.ph_moment[2] = 10080, t.pv[1] = 12, t.pv_moment[2] = 34;
  t.uplift[1] = 832, t.uplift_moment[2] = 11946.667, t.weight[1] = 5880, t.weight_moment[2] = 60000;
  t.buoyancy[1] = 2222, t.buoyancy_moment[2] = 22220;
  t.sum_v[1] = 2826, t.sum_h[1] = 1560, t.sum_mv[2] = 25833.333, t.sum_mh[2] = 10080;
  t.passive[1] = 50, t.passive_moment[2] = 300;
  t.anchor_used[1] = 1, t.anchor_tv[1] = 40, t.anchor_tv_moment[2] = 400, t.anchor_th[1] = 30;
  t.anchor_th_moment[2] = 90;
  OtherForcePoint others;
  add_other(others.horizontal, "H1", 10, 20);
  add_other(others.horizontal, "H2", 5, 6);
  add_other(others.vertical, "V1", 7, 8);
  BackfillResult backfill;
  backfill.method = 1;  // not printed: switch 0
  const ForceTableCall call{1, 2, 0, 0, 0, 0, 0, 5};
  const auto l = printed(c, [&](std::FILE* f) { put_gairyoku_table(f, *c.run, call, t, backfill, others); });
  const std::vector<std::string> expected = {
      "$0  MHM_AN10.PFM",
      "$0  MHM_AN01.PFM",
      "01  波    力",
      "03    1560.000",
      "05     10080.000",
      "02      12.000",
      "04        34.000",
      "$0  MHM_AN01.PFM",
      "01  揚 圧 力",
      "02     832.000",
      "04     11946.667",
      "03  ─────",
      "05  ──────",
      "$0  MHM_AN01.PFM",
      "01  壁体重量",
      "02    5880.000",
      "04     60000.000",
      "03  ─────",
      "05  ──────",
      "$0  MHM_AN01.PFM",
      "01  浮    力",
      "02    2222.000",
      "04     22220.000",
      "03  ─────",
      "05  ──────",
      "$0  MHM_AN01.PFM",
      "01  H1",
      "03      10.000",
      "05        20.000",
      "02  ─────",
      "04  ──────",
      "$0  MHM_AN01.PFM",
      "01  H2",
      "03       5.000",
      "05         6.000",
      "02  ─────",
      "04  ──────",
      "$0  MHM_AN01.PFM",
      "01  V1",
      "02       7.000",
      "04         8.000",
      "03  ─────",
      "05  ──────",
      "$0  MHM_AN02.PFM",
      "01    2826.000",
      "02    1560.000",
      "03     25833.333",
      "04     10080.000",
      "$0  MHM_AN01.PFM",
      "01  受働抵抗力",
      "03      50.000",
      "05       300.000",
      "02  ─────",
      "04  ──────",
      "$0  MHM_AN01.PFM",
      "01  アンカー張力",
      "02      40.000",
      "04       400.000",
      "03      30.000",
      "05        90.000",
      "$0  2行.PFM",
      "00    ※全断面浮力とする"};
  EXPECT_EQ(l, expected);
}

// A case without buoyancy carries it as -0.0 (a force that enters with a
// negative sign), a moment of -0.0004 rounds to zero at the table's
// precision: both are zeros and read 0.000, never -0.000; a negative value
// keeps its sign.
TEST(ForceTable, ZerosHaveNoSign) {
  ReportCase c;
  ForceTotals t;
  t.buoyancy[0] = -0.0, t.buoyancy_moment[0] = -0.0004;
  t.uplift[0] = -1.5, t.uplift_moment[0] = -0.0;
  const ForceTableCall call{0, 0, 0, 0, 0, 0, 0, 0};
  const auto l = printed(c, [&](std::FILE* f) { put_gairyoku_table(f, *c.run, call, t, {}, {}); });
  EXPECT_EQ(run_of(l, "01  揚 圧 力", 3), (std::vector<std::string>{"01  揚 圧 力", "02      -1.500", "04         0.000"}));
  EXPECT_EQ(run_of(l, "01  浮    力", 3), (std::vector<std::string>{"01  浮    力", "02       0.000", "04         0.000"}));
}

TEST(ForceTable, SeismicCaseWithTheBackfillRow) {
  ReportCase c;
  c.run->design.upper_slope_formula = 1;
  c.run->design.backfill_in_bearing = 1;
  ForceTotals t;
  t.dynamic[0] = 85.547, t.dynamic_moment[0] = 564.61, t.weight[0] = 6000, t.weight_moment[0] = 60000;
  t.inertia[0] = 720, t.inertia_moment[0] = 5400, t.buoyancy[0] = 2222, t.buoyancy_moment[0] = 22220;
  t.ph[0] = 99, t.uplift[0] = 99;  // no wave rows in the seismic situation
  t.sum_v[0] = 3778, t.sum_h[0] = 805.547, t.sum_mv[0] = 37780, t.sum_mh[0] = 5964.61;
  t.passive[0] = 0.0001, t.passive_moment[0] = -0.0001;  // negligible
  BackfillResult backfill;
  backfill.method = 1, backfill.r = 60, backfill.mh = 180, backfill.vertical_flag = 1, backfill.pv = 15;
  backfill.mv = 45;
  const ForceTableCall call{0, 0, 0, 1, 1, 0, 1, 1};
  const auto l =
      printed(c, [&](std::FILE* f) { put_gairyoku_table(f, *c.run, call, t, backfill, OtherForcePoint{}); });
  const std::vector<std::string> expected = {
      "$0  MHM_AN00.PFM",
      "$0  MHM_AN01.PFM",
      "01  動 水 圧",
      "03      85.547",
      "05       564.610",
      "02  ─────",
      "04  ──────",
      "$0  MHM_AN01.PFM",
      "01  壁体重量",
      "02    6000.000",
      "04     60000.000",
      "03  ─────",
      "05  ──────",
      "$0  MHM_AN01.PFM",
      "01  壁体慣性力",
      "03     720.000",
      "05      5400.000",
      "02  ─────",
      "04  ──────",
      "$0  MHM_AN01.PFM",
      "01  浮    力",
      "02    2222.000",
      "04     22220.000",
      "03  ─────",
      "05  ──────",
      "$0  MHM_AN02.PFM",
      "01    3778.000",
      "02     805.547",
      "03     37780.000",
      "04      5964.610",
      "$0  MHM_AN01.PFM",
      "01  裏込め土圧",
      "03      60.000",
      "05       180.000",
      "02      15.000",
      "04        45.000"};
  EXPECT_EQ(l, expected);
}

TEST(ForceTable, VerticalWaveForceBackfillRowAndNotesByCondition) {
  struct Row {
    long upper_slope;
    int side, backfill_row, method, in_bearing, vertical_flag, rule;
    bool wave_vertical, backfill, backfill_vertical;
    const char* note;
  };
  const Row rows[] = {
      {1, 0, 0, 1, 1, 1, 0, true, false, false, nullptr},
      {1, 1, 1, 1, 1, 0, 1, false, true, false, nullptr},
      {0, 0, 1, 1, 1, 1, 9, false, true, false, nullptr},
      {2, 1, 1, 2, 1, 1, 2, false, false, false, "00    ※津波-水工研提案式による検討のため浮力は考慮しない"},
      {1, 1, 1, 1, 0, 1, 8, false, false, false, "00    ※岩着式で越流しないため、前背面水位による浮力とする"},
      {1, 1, 1, 1, 1, 1, 3, false, true, true, "00    ※浮力は考慮しない"},
  };
  for (const Row& r : rows) {
    ReportCase c;
    c.run->design.upper_slope_formula = r.upper_slope;
    c.run->design.backfill_in_bearing = r.in_bearing;
    ForceTotals t;
    t.pv[0] = 12, t.pv_moment[0] = 34;
    BackfillResult backfill;
    backfill.method = r.method, backfill.vertical_flag = r.vertical_flag, backfill.pv = 15, backfill.mv = 45;
    const ForceTableCall call{0, 0, 0, 0, r.side, 0, r.backfill_row, r.rule};
    const auto l =
        printed(c, [&](std::FILE* f) { put_gairyoku_table(f, *c.run, call, t, backfill, OtherForcePoint{}); });
    const int wave = index_of(l, "01  波    力");
    ASSERT_EQ(wave, 2);
    EXPECT_EQ(l[wave + 3], r.wave_vertical ? "02      12.000" : "02  ─────");
    const int fill = index_of(l, "01  裏込め土圧");
    EXPECT_EQ(fill >= 0, r.backfill) << r.rule;
    if (fill >= 0) {
      EXPECT_EQ(l[fill + 3], r.backfill_vertical ? "02      15.000" : "02  ─────") << r.rule;
    }
    if (r.note) {
      EXPECT_EQ(l[l.size() - 2], "$0  2行.PFM");
      EXPECT_EQ(l.back(), r.note);
    } else {
      EXPECT_FALSE(has_line(l, "$0  2行.PFM")) << r.rule;
    }
  }
}

TEST(BaseReactionSection, FormByStateAndSignOfE) {
  struct Row {
    int state;
    double e;
    int passive, heading;
    std::vector<std::string> lines;  // after the seven fields of the first form
  };
  const Row rows[] = {
      {kTrapezoid, -2.5, 0, 1,
       {"$0  MBM_SJ01.PFM    MBM_SJ01.PZK", "00   2.500", "01  20.000", "02  2978.000", "03   200.000",
        "04   100.000", "10   3.333"}},
      {kReversedTriangle, -4.5, 1, 0,
       {"$0  MBM_SJ04.PFM", "00  2978.000", "01   5.500", "02   200.000", "03  16.500", "04  20.000",
        "05   5.500", "10   3.333"}},
      {kTriangle, 4.5, 0, 0,
       {"$0  MBM_SJ02.PFM", "00  2978.000", "01   5.500", "02   200.000", "03  16.500", "10   3.333"}},
      {kTriangle, 0, 0, 0, {"$0  MBM_SJ03.PFM", "00  2978.000", "01  20.000", "02   200.000"}},
      {kUniform, 1, 0, 0, {"$0  MBM_SJ03.PFM", "00  2978.000", "01  20.000", "02   200.000"}},
  };
  for (const Row& r : rows) {
    ReportCase c;
    BaseReaction b;
    b.state = r.state, b.e = r.e, b.passive_flag = r.passive;
    b.mv = 26447, b.mh = 9000, b.v = 2978, b.x = 5.5, b.base_width = 20, b.mpr = 300;
    b.p1 = 200, b.p2 = 100, b.b = 16.5, b.x_dash = 5.5;
    const auto l = printed(c, [&](std::FILE* f) { put_teimen_hanryoku(f, b, r.heading); });
    std::vector<std::string> head;
    if (r.heading == 1) head.push_back("$M3 壁体底面における地盤反力");
    head.push_back(r.passive ? "$0  MBM_SJ80.PFM" : "$0  MBM_SJ00.PFM");
    char e[16];
    std::snprintf(e, sizeof e, "%6.3f", r.e);
    for (const std::string& s : {std::string("00   26447.000"), std::string("01    9000.000"),
                                 std::string("02  2978.000"), std::string("03   5.500"), std::string("04  20.000"),
                                 "05  " + std::string(e), std::string("06     300.000")})
      head.push_back(s);
    head.insert(head.end(), r.lines.begin(), r.lines.end());
    EXPECT_EQ(l, head) << r.state << " " << r.e;
  }
}

// The resultant at the toe (x = 0) or at the heel (x' = B - x = 20 - 20 =
// 0): p1 = 2V / (3 × 0) and b = 3 × 0 would divide by 0, so the lever arm
// of 0 is shown with what it means in place of the triangle. Beyond the toe
// (x = -1, or x' = 20 - 21 = -1 with the reversed eccentricity) 2V / 3x
// would be negative: the lever arm is shown with what it means in place of
// the triangle. A lifted wall (V = -100) keeps the form of x = (MV - MH) /
// V and e = B/2 - x with its moments, V and B, the dashes standing for x
// and e, which would divide by it, and shows its upward V with what it
// means in place of any diagram. No formula of the triangle is printed.
TEST(BaseReactionSection, NoGroundReactionShowsWhyInPlaceOfTheDiagram) {
  struct Row {
    int state;
    double e, x;
    std::vector<std::string> lines;  // after the seven fields of the first form
    double v = 2000;
  };
  const std::vector<std::string> kLifted = {
      "$0  MBM_SJ00.PFM", "00       0.000", "01       0.000", "02  -100.000", "03    ----", "04  20.000", "05    ----",
      "06       0.000", "$0  3行.PFM", "00      鉛直力 V = -100.000 (kN/m) ＜ 0", "01      壁体が浮き上がり、合力の作用位置と偏心量は求まらない",
      "02      壁体が浮き上がり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)"};
  const Row rows[] = {
      {kTriangle, 10, 0,
       {"$0  2行.PFM", "00      e > B/6 =  3.333 (m)、  x =  0.000 (m)",
        "01      合力の作用位置が壁体底面の端にあり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)"}},
      {kReversedTriangle, -10, 20,
       {"$0  2行.PFM", "00      e < 0, |e| > B/6 =  3.333 (m)、  x' = B － x = 20.000 － 20.000 =  0.000 (m)",
        "01      合力の作用位置が壁体底面の端にあり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)"}},
      {kTriangle, 11, -1,
       {"$0  2行.PFM", "00      e > B/6 =  3.333 (m)、  x = -1.000 (m) ＜ 0",
        "01      合力の作用位置が壁体底面の外にあり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)"}},
      {kReversedTriangle, -11, 21,
       {"$0  2行.PFM", "00      e < 0, |e| > B/6 =  3.333 (m)、  x' = B － x = 20.000 － 21.000 = -1.000 (m) ＜ 0",
        "01      合力の作用位置が壁体底面の外にあり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)"}},
      {kUniform, 0, 10,
       kLifted, -100},
      {kTrapezoid, 2, 8,
       kLifted, -100},
      {kTriangle, 12, -2,
       kLifted, -100},
  };
  for (const Row& r : rows) {
    ReportCase c;
    BaseReaction b;
    b.state = r.state, b.e = r.e, b.x = r.x, b.v = r.v, b.base_width = 20, b.negative = 1;
    const auto l = printed(c, [&](std::FILE* f) { put_teimen_hanryoku(f, b, 0); });
    // After the form of x and e, which a lifted wall's lines include.
    const size_t first = r.v < 0 ? 0 : 8;
    ASSERT_EQ(l.size(), first + r.lines.size()) << r.state;
    EXPECT_EQ(std::vector<std::string>(l.begin() + first, l.end()), r.lines) << r.state;
  }
  // With the passive resistance: its form keeps Rm (300) beside the
  // moments (-500, 200), V and B.
  ReportCase c;
  BaseReaction b;
  b.state = kUniform, b.v = -100, b.mv = -500, b.mh = 200, b.x = 7, b.e = 3, b.base_width = 20, b.negative = 1;
  b.passive_flag = 1, b.mpr = 300;
  const auto l = printed(c, [&](std::FILE* f) { put_teimen_hanryoku(f, b, 0); });
  const std::vector<std::string> form = {"$0  MBM_SJ80.PFM", "00    -500.000", "01     200.000", "02  -100.000",
                                         "03    ----",       "04  20.000",     "05    ----",      "06     300.000",
                                         "$0  3行.PFM"};
  ASSERT_GE(l.size(), form.size());
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + form.size()), form);
}

}  // namespace
}  // namespace qdx::engine::testing
