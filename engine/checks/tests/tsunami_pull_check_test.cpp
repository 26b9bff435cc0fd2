// The pull wave of a tsunami (side 1, moments about the negative check point)
// through the whole chain under the partial-factor method: the FactorColumns
// 9 to 12 of the five value columns, the pull-wave buoyancy per value column,
// the structural analysis factor of the overturning column, the mean column
// of the eccentric load, the bearing column's horizontal force and the
// mirrored trapezoid of the base reaction. Every expected value is worked
// out by hand in the comments.
#include <gtest/gtest.h>

#include "engine/checks/tests/check_fixture.h"

namespace qdx::engine::testing {
namespace {

// Tsunami ValueColumn k uses FactorColumn 8 + k.
constexpr int kTsunamiColumn[kValueColumns] = {0, 9, 10, 11, 12};

struct TsunamiPull : CaissonCase {
  TsunamiPull() {
    DesignConditions& dc = run->design;
    for (auto& slot : dc.case_switch)
      for (int& s : slot) s = kCaseSkipped;
    study(kPull);
    dc.partial_factor_method = 1;
    dc.safety_factor[0][2] = 1.2, dc.safety_factor[1][2] = 1.2;  // tsunami: sliding, overturning
    dc.safety_factor[6][2] = 400;                                // allowable toe pressure
    dc.safety_factor[7][2] = 1.3;                                // eccentric inclined load
    const double wave[kValueColumns] = {1.0, 1.05, 1.1, 1.0, 1.2};
    for (int k = 1; k < kValueColumns; ++k) {
      dc.partial_factor[1][kTsunamiColumn[k]] = wave[k];  // horizontal wave force
      dc.partial_factor[3][kTsunamiColumn[k]] = wave[k];  // uplift
    }
    dc.partial_factor[0][9] = 0.79;   // friction, tsunami sliding
    dc.partial_factor[14][10] = 1.1;  // structural analysis, tsunami overturning
    dc.eccentric_factor[0][2] = 1.2;  // surcharge q of the tsunami situation

    PressureSums& pull = sums->tsunami[0][1];
    pull.horizontal[0] = 1000, pull.horizontal_moment[0] = 5000;
    pull.uplift[0] = 400, pull.uplift_moment[0] = 4000;
    // A wrong table or side would bring these in.
    sums->tsunami[0][0].horizontal[0] = 7777;
    sums->wave[0][1].horizontal[0] = 8888;

    sums->buoyancy.rule[0][2][1] = 10;
    for (int k = 0; k < kValueColumns; ++k)
      sums->buoyancy.pull[0][k][0] = {2000.0 + 10 * k, {20000.0 + 100 * k, 19000.0 + 100 * k}};
  }
};

TEST(TsunamiPullCheck, ForceTotalsAndFactorsOfTheFiveColumns) {
  TsunamiPull c;
  sum_gairyoku(*c.run, *c.sums, *c.results);
  calc_antei(*c.run, *c.results);
  const ForceTotals& t = c.results->cases[kPull].totals[0];
  const StabilityResult& s = c.results->cases[kPull].stability[0];
  // Uplift: the pull wave takes the stored 400 with the opposite sign, times
  // the uplift factor of the column: -400, -420, -440, -400, -480.
  // Weight: 6000 (the fixture's 0.98 belongs to FactorColumn 1 only), moment
  // of side 1 60000. Buoyancy: -(2000 + 10k), moment -(19000 + 100k).
  //   ΣV  = 3600, 3570, 3540, 3570, 3480
  //   ΣMv = -4000 + 60000 - 19000 = 37000; 36700; 36400; 36700; 35800
  //   ΣH  = 1000 × factor = 1000, 1050, 1100, 1000, 1200; ΣMh = 5 × ΣH
  // μd = 0.6 × 0.79 = 0.474 -> 0.47 in column 1, 0.6 elsewhere.
  //   R  = 2160, 3570 × 0.47 = 1677.9, 2124, 2142, 2088
  //   S  = ΣH, but 1.1 × 1100 = 1210 in column 2
  //   Ms = ΣMh, but 1.1 × 5500 = 6050 in column 2
  // Fs = 2.160, 1677.9 / 1050 = 1.598, 2124 / 1210 = 1.7553 -> 1.755,
  //      2.142, 2088 / 1200 = 1.740
  // Fo = 7.400, 36700 / 5250 = 6.9904 -> 6.990, 36400 / 6050 = 6.0165 -> 6.016,
  //      7.340, 35800 / 6000 = 5.9666 -> 5.966 (rounded down)
  const double sum_v[] = {3600, 3570, 3540, 3570, 3480};
  const double sum_mv[] = {37000, 36700, 36400, 36700, 35800};
  const double sum_h[] = {1000, 1050, 1100, 1000, 1200};
  const double mu_d[] = {0.6, 0.47, 0.6, 0.6, 0.6};
  const double fs[] = {2.160, 1.598, 1.755, 2.142, 1.740};
  const double fo[] = {7.400, 6.990, 6.016, 7.340, 5.966};
  const double required[] = {1.2, 1.0, 1.0, 1.0, 1.0};
  for (int k = 0; k < kValueColumns; ++k) {
    EXPECT_NEAR(t.sum_v[k], sum_v[k], 1e-9) << k;
    EXPECT_NEAR(t.sum_mv[k], sum_mv[k], 1e-9) << k;
    EXPECT_NEAR(t.sum_h[k], sum_h[k], 1e-9) << k;
    EXPECT_NEAR(t.sum_mh[k], 5 * sum_h[k], 1e-9) << k;
    EXPECT_NEAR(s.mu_d[k], mu_d[k], 1e-12) << k;
    EXPECT_NEAR(s.fs[k], fs[k], 1e-9) << k;
    EXPECT_NEAR(s.fo[k], fo[k], 1e-9) << k;
    EXPECT_EQ(s.fs_judge[k], kJudgeOk) << k;
    EXPECT_EQ(s.fo_judge[k], kJudgeOk) << k;
    EXPECT_DOUBLE_EQ(s.fs_required[k], required[k]) << k;
    EXPECT_DOUBLE_EQ(s.fo_required[k], required[k]) << k;
  }
  EXPECT_DOUBLE_EQ(s.gamma_a[2], 1.1);
  EXPECT_DOUBLE_EQ(s.gamma_a[1], 1.0);
}

TEST(TsunamiPullCheck, WallBaseValuesAboutTheNegativeCheckPoint) {
  TsunamiPull c;
  c.run_chain();
  const EccentricLoad& e = c.results->cases[kPull].eccentric;
  // Mean column: V = 3570, Mv = 36700, Mh = 5000, H = 1000.
  //   tan θ = 1000 / 3570 = 0.28011 -> 0.280
  //   2x = 2 × 31700 / 3570 = 17.7591 -> 17.759; x = 8.87955 -> 8.880 < B / 2 = 10
  //   q = 3570 / 17.759 = 201.0248 -> 201.025; factored 1.2 × 201.025 = 241.230
  //   H4 = PH of the bearing column = 1.2 × 1000 = 1200
  EXPECT_DOUBLE_EQ(e.base_width, 20);
  EXPECT_NEAR(e.tan_theta, 0.280, 1e-9);
  EXPECT_NEAR(e.width_2b, 17.759, 1e-9);
  EXPECT_EQ(e.width_state, 0);
  EXPECT_NEAR(e.q, 201.025, 1e-9);
  EXPECT_NEAR(e.surcharge_q, 241.230, 1e-9);
  EXPECT_NEAR(e.h4, 1200, 1e-9);

  // Characteristic column about the negative check point (x = 0):
  //   x = (37000 - 5000) / 3600 = 8.8889 -> 8.889; e = 10 - 8.889 = 1.111 <= 20 / 6
  //   a trapezoid (state 0), reported mirrored as state 3 for side 1;
  //   p1 = 180 × (1 + 6 × 1.111 / 20) = 239.994, p2 = 180 × 0.6667 = 120.006
  //   b = 20, b' = x = 8.889; q' = 360 × 20 / (4 × 8.889) = 202.4975 -> 202.497
  //   2b' = 17.778; tan θ = 1000 / 3600 = 0.2778 -> 0.278
  const BaseReaction& r = c.results->bearing[kPull].base;
  EXPECT_EQ(r.state_before, kTrapezoid);
  EXPECT_EQ(r.state, kReversedTrapezoid);
  EXPECT_NEAR(r.p1, 239.994, 1e-9);
  EXPECT_NEAR(r.p2, 120.006, 1e-9);
  EXPECT_NEAR(r.lever_b, 8.889, 1e-9);

  const std::vector<std::string> res = crlf_lines(c.file("QBTRES.DAT"));
  ASSERT_EQ(res.size(), 10u);
  EXPECT_EQ(res[0].substr(0, 15), "   1,   1,   1,");
  EXPECT_EQ(res[1], "   0,   5,  10,   1.000");  // 谷本式 (code 0) plus 10
  EXPECT_EQ(res[2], "   0.000, -10.000");         // the negative check point
  EXPECT_EQ(res[3], "   2.160,   1.200,   0,   7.400,   1.200,   0");
  EXPECT_EQ(res[4], "   1.598,   1.000,   0,   6.016,   1.000,   0");
  EXPECT_EQ(res[8], " -10.000, 239.994, 120.006, 400.000,  20.000");

  const std::vector<std::string> hsk = crlf_lines(c.file("QBTHSK.DAT"));
  ASSERT_EQ(hsk.size(), 3u);
  EXPECT_EQ(hsk[2], "0,5,0,1.000,3600.000,1000.000,20.000,20.000,8.8890,1.111,239.994,120.006,1.000,0.000,0.000,"
                    "0.000,45.000,0.280,241.230,1200.000,17.759,0,3570.000,1000.000");
}

TEST(TsunamiPullCheck, SafetyFactorMethodHandsOverTheCharacteristicBaseValues) {
  TsunamiPull c;
  c.run->design.partial_factor_method = 0;
  c.run_chain();
  // Values 9 and 14 to 20 of the safety-factor method: required 1.3 of the
  // tsunami situation, tan θ 0.278, q' 202.497, H - Pr 1000, 2b' 17.778, the
  // state before mirroring 0 (not reversed), and two zeros.
  const std::vector<std::string> hsk = crlf_lines(c.file("QBTHSK.DAT"));
  ASSERT_EQ(hsk.size(), 3u);
  EXPECT_EQ(hsk[2], "0,5,0,1.000,3600.000,1000.000,20.000,20.000,8.8890,1.111,239.994,120.006,1.300,0.000,0.000,"
                    "0.000,45.000,0.278,202.497,1000.000,17.778,0,0.000,0.000");
}

}  // namespace
}  // namespace qdx::engine::testing
