// The provisional backfill: the Coulomb failure angle and coefficient on
// both sides, the height of a backfill cut by the water level, the earth
// pressure, its vertical component and the two factors. Expected values:
// backfill_hand_check.py.
#include <gtest/gtest.h>

#include "engine/checks/provisional_backfill.h"
#include "engine/checks/tests/backfill_fixture.h"
#include "engine/checks/tests/check_fixture.h"

namespace qdx::engine::testing {
namespace {

// Backfill 6 high under water (top -4, check plane -10, water +1), 8 and 4 wide.
void provisional(BackfillCase& c, double phi, double delta) { c.values(2, {-4, 8, 4, 18, 10, phi, delta}); }

TEST(ProvisionalBackfill, FailureAngleAndCoefficientOnBothSides) {
  struct Row {
    int load_case;
    double kdash, tan_zeta, cot_zeta, k, delta_s;
  } rows[] = {
      {kCrest, 0, 0.377, 2.652892, 4.977, -15},         // side 0: the wedge resists
      {kTrough, 0, 1.532, 0.652892, 0.301, 15},         // side 1: the wedge pushes
      {kHarbourQuake, 0.2, 1.011, 0.988985, 0.452, 15}, // with the seismic angle atan 0.2
      {kTrough, 0.2, 1.532, 0.652892, 0.301, 15},       // k' counts only in the earthquake
  };
  for (const Row& r : rows) {
    BackfillCase c;
    provisional(c, 30, 15);
    c.point().apparent_seismic_k = r.kdash;
    calc_uragome_zantei(*c.run, 0, r.load_case, c.b, c.t);
    EXPECT_EQ(c.b.method, 1);
    EXPECT_NEAR(c.b.tan_angle, r.tan_zeta, 1e-12) << r.load_case;
    EXPECT_NEAR(c.b.cot_zeta, r.cot_zeta, 1e-6) << r.load_case;
    EXPECT_NEAR(c.b.k, r.k, 1e-12) << r.load_case;
    EXPECT_NEAR(c.b.delta_s_deg, r.delta_s, 1e-12);
    EXPECT_NEAR(c.b.friction_angle, 30, 1e-12);
  }
}

// Water at +1.0, check plane at -10; conversion 0 converts the height above
// the water by γ/γ' = 1.8.
TEST(ProvisionalBackfill, HeightAndUnitWeightByTheWaterLevel) {
  struct Row {
    double top, level;
    int conversion, load_case;
    double h, above, below;
    int split;
    double gamma_used;
  } rows[] = {
      {-4, 1.0, 0, kCrest, 6, 0, 0, 0, 10},        // under water
      {1.0, 1.0, 0, kCrest, 11, 0, 11, 1, 10},     // water exactly at the top: split with ha = 0
      {-4, -7, 0, kCrest, 8.4, 3, 3, 1, 10},       // 3 × 1.8 + 3
      {-4, -7, 1, kCrest, 6, 0, 0, 0, 10},         // not converted: γ' on side 0
      {-4, -7, 1, kTrough, 6, 0, 0, 0, 18},        // and γ on side 1
      {-4, -12, 0, kCrest, 6, 0, 0, 0, 18},        // above the water
  };
  for (const Row& r : rows) {
    BackfillCase c;
    c.run->design.tide_level[0] = r.level;
    c.run->design.backfill_h1_conversion = r.conversion;
    c.values(2, {r.top, 8, 4, 18, 10, 30, 15});
    calc_uragome_zantei(*c.run, 0, r.load_case, c.b, c.t);
    EXPECT_NEAR(c.b.h1, r.h, 1e-12) << r.top << " " << r.level;
    EXPECT_NEAR(c.b.h_above, r.above, 1e-12) << r.top << " " << r.level;
    EXPECT_NEAR(c.b.h_below, r.below, 1e-12) << r.top << " " << r.level;
    EXPECT_EQ(c.b.split_flag, r.split) << r.top << " " << r.level;
    EXPECT_EQ(c.b.gamma_used, r.gamma_used) << r.top << " " << r.level;
    EXPECT_NEAR(c.b.ya, c.run->marume((r.top + 10) / 3, 0.001, 0), 1e-12);  // of the unconverted height
  }
}

// Side 1: ΣV0 1000, ΣH0 500, ΣMv0 10000, ΣMh0 3000, μ 0.6, arm 20 - 0.
TEST(ProvisionalBackfill, ThePushingBackfillWithAndWithoutItsVerticalComponent) {
  struct Row {
    int vertical;
    double pv, mv, fs, fo;
  } rows[] = {
      {0, 0, 0, 1.086, 3.220},  // Fs = ΣV0 μ / (ΣH0 + PH)
      {1, 14.023, 280.46, 1.101, 3.311},
  };
  for (const Row& r : rows) {
    BackfillCase c;
    c.run->seturav_switch = r.vertical;
    provisional(c, 30, 15);
    calc_uragome_zantei(*c.run, 0, kTrough, c.b, c.t);
    const BackfillResult& b = c.b;
    EXPECT_NEAR(b.d4, 3.958, 1e-12);
    EXPECT_NEAR(b.pa, 54.18, 1e-9);
    EXPECT_NEAR(b.p_dash, 54.18, 1e-9);
    EXPECT_EQ(b.wedge_flag, 1);
    EXPECT_NEAR(b.r, 52.334, 1e-9);
    EXPECT_NEAR(b.ya, 2.0, 1e-12);
    EXPECT_NEAR(b.mh, 104.668, 1e-9);
    EXPECT_EQ(b.vertical_flag, r.vertical);
    EXPECT_NEAR(b.pv, r.pv, 1e-9);
    EXPECT_NEAR(b.pv_arm, r.vertical ? 20.0 : 0.0, 1e-12);
    EXPECT_NEAR(b.mv, r.mv, 1e-9);
    EXPECT_NEAR(b.fs, r.fs, 1e-9) << r.vertical;
    EXPECT_EQ(b.fs_judge, kJudgeNg);
    EXPECT_NEAR(b.fo, r.fo, 1e-9) << r.vertical;
    EXPECT_EQ(b.fo_judge, kJudgeOk);
    EXPECT_EQ(b.sum_mh0, 3000);
  }
}

TEST(ProvisionalBackfill, VanishingDivisorsLeaveTheFactorsUncomputed) {
  BackfillCase c;
  c.t.sum_h[0] = 0, c.t.sum_mh[0] = 0;
  provisional(c, 30, 15);
  calc_uragome_zantei(*c.run, 0, kCrest, c.b, c.t);
  EXPECT_EQ(c.b.fs, 0);
  EXPECT_EQ(c.b.fs_judge, kJudgeNotComputed);
  EXPECT_EQ(c.b.fo, 0);
  EXPECT_EQ(c.b.fo_judge, kJudgeNotComputed);
}

}  // namespace
}  // namespace qdx::engine::testing
