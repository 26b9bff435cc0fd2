// The resultant sections that close every case of the wave-pressure report:
// per check point, with an upper sloped part, and the design values.
#include <gtest/gtest.h>

#include "engine/pressure/tests/haatsu_report_fixture.h"

namespace qdx::engine::testing {
namespace {

// Two check points; the first with a triangle and a rectangle, the second
// with one triangle.
void two_points(HaatsuReport& r, PressureTable& t) {
  r.d.intensity_input = 1;
  r.add_point(-8.0, -9.0);
  // Point a's pieces give force as pressure × height, halved for the linear piece: 1/2 × 12 × 3 =
  // 18 at arm 2 gives 36, and 5 × 2 = 10 at arm 1 gives 10.
  PointResultant& a = t.point[0];
  a.piece_count = 2;
  a.piece_number[0] = 1, a.piece_kind[0] = kLinearSegment, a.piece_pressure[0] = 12, a.piece_height[0] = 3;
  a.piece_force[0] = 18, a.piece_arm[0] = 2, a.piece_moment[0] = 36;
  a.piece_number[1] = 2, a.piece_kind[1] = kUniformSegment, a.piece_pressure[1] = 5, a.piece_height[1] = 2;
  a.piece_force[1] = 10, a.piece_arm[1] = 1, a.piece_moment[1] = 10;
  // The sums 28 and 46 add the two pieces; transfer_moment is sum_force × level_drop, 28 × 5 =
  // 140, and appears as the HTB04 row under point a.
  a.sum_force = 28, a.sum_moment = 46, a.level_drop = 5, a.transfer_moment = 140;
  PointResultant& b = t.point[1];
  b.piece_count = 1;
  b.piece_number[0] = 3, b.piece_kind[0] = kLinearSegment, b.piece_pressure[0] = 4, b.piece_height[0] = 1;
  b.piece_force[0] = 2, b.piece_arm[0] = 0.5, b.piece_moment[0] = 1;
  // Point b's sums carry point a's results down: 28 + 2 = 30 and 46 + 140 + 1 = 187; the report
  // prints these stored sums.
  b.sum_force = 30, b.sum_moment = 187;
}

TEST(ResultantReport, PerCheckPointWithTheKeepCountAndTheReduction) {
  HaatsuReport r;
  // study(0, 0) opens the first tide level's crest case, in which the fixture's point a sits at
  // −3.000 m; in the trough case it sits at −4.000 m.
  r.study(0, 0);
  two_points(r, r.wave(0, 0));
  r.d.pressure_reduction = 1;
  // With the reduction on, the 00 line shows the rate and the upper and lower limits to three
  // decimals; the trough test checks that the line is still written, empty, when the reduction is
  // off.
  r.d.reduction_rate = 0.8, r.d.reduction_upper = 2.0, r.d.reduction_lower = -5.0;
  const std::vector<std::string> expected = {
      "$R  10",  // 4 + (2 + 1) + (1 + 1) + (2 − 1)
      "$M2 波圧合力およびモーメント(特性値)",
      "$0  1行.PFM",
      "00    (低減係数 0.800  低減範囲 2.000m～-5.000m)",
      "$0  MBM_HTB01.PFM",
      "01  P$SHk$Z",
      "02  P$SHk$Z・y",
      "03  y",
      "$0  MBM_HTB02.PFM",
      "01  1",
      "02  1/2 ×  12.000 ×  3.000 ",
      "03      18.000",
      "04     2.000",
      "05        36.000",
      "$0  MBM_HTB02.PFM",
      "01  2",
      "02           5.000 ×  2.000 ",
      "03      10.000",
      "04     1.000",
      "05        10.000",
      "$0  MBM_HTB03.PFM",
      "01  a点( -3.000m)",
      "03      28.000",
      "05        46.000",
      "$0  MBM_HTB04.PFM",
      "04     5.000",
      "05       140.000",
      "$0  MBM_HTB02.PFM",
      "01  3",
      "02  1/2 ×   4.000 ×  1.000 ",
      "03       2.000",
      "04     0.500",
      "05         1.000",
      "$0  MBM_HTB03.PFM",
      "01  b点( -8.000m)",
      "03      30.000",
      "05       187.000",
      "$0  2行.PFM",
  };
  // Only the section from its $R 10 line up to the next $R line is compared, so neighbouring
  // sections do not affect this test.
  EXPECT_EQ(block(r.report(), "$R  10", "$R  "), expected);
}

TEST(ResultantReport, TroughLabelsUseTheNegativeCheckLevelAndThePrefix) {
  HaatsuReport r;
  // The trough case labels each point with its second level: −4 for the first point and −9 for the
  // second.
  r.study(0, 1);
  two_points(r, r.wave(0, 1));
  r.d.point_label_style = 1;
  // partial_factor_method 0 drops the k subscript from the labels and the (特性値) suffix from the
  // heading, and leaves out the design-value section.
  r.d.partial_factor_method = 0;
  const std::vector<std::string> lines = r.report();
  EXPECT_GE(find_line(lines, "01  Sec.1( -4.000m)"), 0);
  EXPECT_GE(find_line(lines, "01  Sec.2( -9.000m)"), 0);
  EXPECT_GE(find_line(lines, "$M2 波圧合力およびモーメント"), 0);
  EXPECT_GE(find_line(lines, "01  P$SH$Z"), 0);
  EXPECT_GE(find_line(lines, "00    "), 0);  // no reduction: an empty text
  EXPECT_EQ(find_line(lines, "$M2 波圧合力およびモーメント(設計用値)"), -1);
}

// The sloped-part table of a crest case: point a changes part after its
// second piece, point b never does.
void sloped_crest(HaatsuReport& r, long formula) {
  r.d.intensity_input = 1;
  r.d.upper_slope_formula = formula;
  // The slope angle goes on the shared pressure input rather than on the case table filled below.
  r.pressure->upper_slope.upper_slope_angle = 60.0;
  r.add_point(-8.0, -9.0);
  r.study(0, 0);
  PressureTable& t = r.wave(0, 0);
  WaveSetup& w = t.setup;
  // λV equals its unclamped value, which keeps the lower-limit line out of the report.
  w.lambda_v = 1.0, w.lambda_v_unclamped = 1.0, w.lambda_sl = 0.5;
  SlopeResult& a = t.slope[0];
  a.piece_count = 3;
  const int parts_a[3] = {0, 0, 1};
  // Pieces 0 and 1 belong to part 0 and piece 2 to part 1, with pressures 10, 11 and 12 over
  // heights of 1.
  for (int j = 0; j < 3; ++j) a.piece_part[j] = parts_a[j], a.piece_pressure[j] = 10.0 + j, a.piece_height[j] = 1;
  a.part_force[0] = 21.0, a.part_force[1] = 6.0;
  SlopeResult& b = t.slope[1];
  b.piece_count = 2;
  b.piece_part[0] = b.piece_part[1] = 1;
  b.piece_pressure[0] = 4, b.piece_height[0] = 1, b.piece_pressure[1] = 3, b.piece_height[1] = 1;
}

TEST(ResultantReport, SlopedPartSubtotalsAndTheirPlaces) {
  HaatsuReport r;
  sloped_crest(r, 1);
  const std::vector<std::string> lines = r.report();
  const std::vector<std::string> a = block(lines, "00    a点 <  -3.000m 面 >", "$R  ");
  // At least 40 lines are required before a[13] is read; that line is the formula row of the
  // second piece, 1/2 × 11 × 1.
  ASSERT_GE(a.size(), 40u);
  std::vector<std::string> order;
  for (const std::string& l : a)
    if (l.rfind("01  ", 0) == 0) order.push_back(l);
  const std::vector<std::string> expected_a = {
      "01  P$SHk$Z", "01   1", "01   2", "01  斜面部に作用する波力 P$S2$Z", "01   3", "01  直立部に作用する波力 P$S1$Z"};
  // At a, the sloped-part subtotal follows pieces 1 and 2 of part 0, piece 3 comes next, and the
  // upright-part subtotal closes the list.
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 6), expected_a);
  EXPECT_EQ(a[13], "02  1/2 ×  11.000 ×  1.000");
  const std::vector<std::string> b = block(lines, "00    b点 <  -8.000m 面 >", "$0  2行.PFM");
  order.clear();
  for (const std::string& l : b)
    if (l.rfind("01  ", 0) == 0) order.push_back(l);
  const std::vector<std::string> expected_b = {
      "01  P$SHk$Z", "01   1", "01   2", "01  斜面部に作用する波力 P$S2$Z", "01  直立部に作用する波力 P$S1$Z"};
  // At b both pieces come first and the two subtotals follow them.
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 5), expected_b);
  // The explanation once per case, the keep counts by point.
  EXPECT_EQ(count_line(lines, "$0  QBT_RMV3.PFM"), 1);
  EXPECT_EQ(count_line(lines, "$0  QBT_RMS3.PFM"), 1);
  EXPECT_GE(find_line(lines, "$R  10"), 0);
  EXPECT_GE(find_line(lines, "$R  8"), 0);
  // Formula 1 with λV = 1 writes RMP5 and RMP1 once for each of the two points.
  EXPECT_EQ(count_line(lines, "$0  QBT_RMP5.PFM"), 2);
  EXPECT_EQ(count_line(lines, "$0  QBT_RMP1.PFM"), 2);
  // λV and its unclamped value are both 1.0, so no lower-limit line is printed.
  EXPECT_EQ(find_line(lines, "08   → 1.000 (=λ$SV$Zの下限値)"), -1);
  // The vertical wave force enters the design values.
  EXPECT_GE(find_line(lines, "$0  QBT_GM01.PFM"), 0);
}

TEST(ResultantReport, SlopedPartFormsByFormulaAndLambdaV) {
  struct Case {
    long formula;
    double lambda_v, unclamped;
    std::vector<std::string> present, absent;
  };
  // λV 0.99995 still gives RMP5 while 0.9998 gives RMP0, so the switch lies between them; an
  // unclamped 0.7 raised to 0.75 prints the lower-limit line with 0.750; formulas 2 and 3 bring
  // RMP7 and drop RMV3.
  const Case cases[] = {
      {1, 0.99995, 0.99995, {"$0  QBT_RMP5.PFM"}, {"$0  QBT_RMP0.PFM"}},
      {1, 0.9998, 0.9998, {"$0  QBT_RMP0.PFM"}, {"$0  QBT_RMP5.PFM"}},
      {1, 0.75, 0.7, {"08   → 0.750 (=λ$SV$Zの下限値)", "$0  QBT_RMP0.PFM"}, {}},
      {2, 1.0, 1.0, {"$0  QBT_RMP7.PFM", "$0  QBT_RMP8.PFM"},
       {"$0  QBT_RMV3.PFM", "$0  QBT_RMS5.PFM", "$0  QBT_RMP5.PFM"}},
      {3, 1.0, 1.0, {"$0  QBT_RMS5.PFM", "$0  QBT_RMP7.PFM", "$0  QBT_RMP6.PFM"}, {"$0  QBT_RMV3.PFM"}},
  };
  for (const Case& c : cases) {
    // formula × 10 + λV, for example 10.75 for the third case, tells the cases apart in the
    // failure output.
    SCOPED_TRACE(c.formula * 10 + c.lambda_v);
    HaatsuReport r;
    sloped_crest(r, c.formula);
    // These overwrite the λV values set by sloped_crest.
    r.wave(0, 0).setup.lambda_v = c.lambda_v;
    r.wave(0, 0).setup.lambda_v_unclamped = c.unclamped;
    const std::vector<std::string> lines = r.report();
    for (const std::string& l : c.present) EXPECT_GE(find_line(lines, l), 0) << l;
    for (const std::string& l : c.absent) EXPECT_EQ(find_line(lines, l), -1) << l;
  }
}

TEST(ResultantReport, SlopedPartLabelsUnderTheSafetyFactorMethod) {
  HaatsuReport r;
  sloped_crest(r, 2);
  // Under the safety factor method the heading wording changes and the k subscript goes, so the
  // plain P and P・y labels appear once per point.
  r.d.partial_factor_method = 0;
  const std::vector<std::string> lines = r.report();
  EXPECT_GE(find_line(lines, "$M2 波圧合力及びモーメント"), 0);
  EXPECT_EQ(count_line(lines, "01  P"), 2);
  EXPECT_EQ(count_line(lines, "02  P・y"), 2);
  EXPECT_EQ(find_line(lines, "01  P$SHk$Z"), -1);
}

TEST(ResultantReport, DesignValuesOfTheWaveForce) {
  HaatsuReport r;
  r.d.intensity_input = 1;
  r.study(0, 0);
  double (&pf)[kPartialFactorRows][kFactorColumns] = r.d.partial_factor;
  // Row 1 holds the horizontal-force factors; the printed sections show column 1 for sliding, 2
  // for overturning, 3 for the mean and 4 for bearing.
  pf[1][1] = 1.05, pf[1][2] = 1.2, pf[1][3] = 1.0, pf[1][4] = 1.04;
  ForceTotals& t = r.checks->cases[0].totals[0];
  // The design values are stored here: 1500 × 1.05 = 1575, 3000 × 1.2 = 3600 and 1500 × 1.04 =
  // 1560. The vertical entries stay zero and print as 0.000 and 0.00.
  t.ph[0] = 1500, t.ph[1] = 1575, t.ph[2] = 1800, t.ph[3] = 1500, t.ph[4] = 1560;
  t.ph_moment[0] = 3000, t.ph_moment[2] = 3600, t.ph_moment[3] = 3000;
  const std::vector<std::string> expected = {
      "$R   6",
      "$M2 波圧合力およびモーメント(設計用値)",
      "$0  1行.PFM",
      "$0  QBT_GM03.PFM",
      "01   [滑動用]", "02  P$SHk$Z", "03  γ$SPH$Z", "04  P$SHd$Z", "09  (kN/m)", "05  P$SVk$Z", "06  γ$SPV$Z",
      "07  P$SVd$Z", "12  (kN/m)", "16  水平波力", "19  鉛直波力",
      "$0  QBT_GM04.PFM",
      "01  a点( -3.000m)", "02    1500.000", "03  1.05", "04    1575.000", "05       0.000", "06  0.00",
      "07       0.000",
      "$0  1行.PFM",
      "$R   4",
      "$0  QBT_GM03.PFM",
      "01   [転倒用]", "02  P$SHk$Z・y", "03  γ$SPH$Z", "04  P$SHd$Z・y", "09  (kN・m/m)", "05  P$SVk$Z・x",
      "06  γ$SPV$Z", "07  P$SVd$Z・x", "12  (kN・m/m)", "16  水平波力", "19  鉛直波力",
      "$0  QBT_GM04.PFM",
      "01  a点( -3.000m)", "02    3000.000", "03  1.20", "04    3600.000", "05       0.000", "06  0.00",
      "07       0.000",
      "$0  1行.PFM",
      "$0  1行.PFM",
      "00   [支持力用:平均値]",
      "$2  1行.PFM             QBT_GM99.PZK",
      "00    P$SH$Z    = μ$SPH$Z/P$SHk$Z・P$SHk$Z    = 1.000 ×  1500.000 =   1500.000 (kN/m)",
      "$2  1行.PFM             QBT_GM99.PZK",
      "00    P$SH$Z・y = μ$SPH$Z/P$SHk$Z・P$SHk$Z・y = 1.000 ×  3000.000 =   3000.000 (kN・m/m)",
      "$2  1行.PFM",
      "$0  4行.PFM",
      "00   [支持力用]",
      "01    P$SHd$Z = γ$SPH$Z・P$SHk$Z = 1.04 ×  1500.000 =   1560.000 (kN/m)",
  };
  const std::vector<std::string> lines = r.report();
  const int at = find_line(lines, "$R   6");
  ASSERT_GE(at, 0);
  // The length check keeps the slice inside lines.
  ASSERT_GE(lines.size(), at + expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + at, lines.begin() + at + expected.size()), expected);
}

// Tsunami cases take their factors from the tsunami columns 9 to 12.
TEST(ResultantReport, TsunamiDesignValuesUseTheTsunamiFactorColumns) {
  HaatsuReport r;
  r.d.intensity_input = 1;
  r.study(0, 4);
  // Column 9 gives the tsunami sliding factor and column 12 the bearing one; column 1 holds 9.99,
  // so finding that value would show the wave column being used.
  r.d.partial_factor[1][9] = 1.1;
  r.d.partial_factor[1][12] = 0.95;
  r.d.partial_factor[1][1] = 9.99;
  r.checks->cases[4].totals[0].ph[0] = 100;
  const std::vector<std::string> lines = r.report();
  EXPECT_GE(find_line(lines, "03  1.10"), 0);
  EXPECT_EQ(find_line(lines, "03  9.99"), -1);
  // The bearing result prints 0.000 rather than 0.95 × 100 because ph[4] is never set: the report
  // prints the stored total, not the product.
  EXPECT_GE(find_line(lines, "01    P$SHd$Z = γ$SPH$Z・P$SHk$Z = 0.95 ×   100.000 =      0.000 (kN/m)"), 0);
}

}  // namespace
}  // namespace qdx::engine::testing
