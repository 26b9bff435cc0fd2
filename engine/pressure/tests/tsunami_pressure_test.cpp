/*
 * Checks the tsunami pressure routines on a wall with the tide at +1 m and its bottom at −9 m.
 * calc_tsunami_push fills the setup values, the front and back band distributions and a mark of
 * whether the tsunami stays below the crest. calc_tsunami_pull fills the distributions for the
 * pull. One test carries the push bands through insert_check_levels, assign_check_points and
 * integrate_pressure, in that order, to get force and moment at a check point. Bands are checked
 * as top level, top pressure, bottom level, bottom pressure and a kind code: 3 where the pressure
 * varies and 4 where it is constant.
 */
#include <gtest/gtest.h>

#include "engine/pressure/level_split.h"
#include "engine/pressure/pressure_fault.h"
#include "engine/pressure/pressure_integration.h"
#include "engine/pressure/tsunami_pressure.h"
#include "engine/pressure/tests/distribution_fixture.h"

namespace qdx::engine {
namespace {

// The crest height above the tide sets the overflow case: with amplitude 2 the rise is 6 m, so 7
// keeps the crest above the water top and 3 puts it below.
TsunamiInput tanimoto(double crest_above_level) {
  TsunamiInput in;
  in.tide_level = 1.0;
  in.wave_crest_level = 1.0 + crest_above_level;
  in.wall_bottom_level = -9.0;
  in.tsunami_formula = kTanimoto;
  in.tsunami_amplitude = 2.0;
  return in;
}

TEST(TsunamiPressure, TanimotoPushBelowTheCrest) {
  TsunamiSetup t;
  PressureDistribution front, back;
  TsunamiCrestMark mark;
  calc_tsunami_push(tanimoto(7.0), t, front, back, mark, kRuleA);
  // The rise is 3 × 2 = 6 m, so the pressure starts at 1 + 6 = 7 m, which is below the crest at 8
  // m.
  EXPECT_DOUBLE_EQ(t.eta_f, 6.0);
  EXPECT_EQ(t.overflow, 0);
  EXPECT_DOUBLE_EQ(t.p_front, 44.459);  // 2.2 × 10.1043 × 2.0
  EXPECT_DOUBLE_EQ(t.uplift_toe, 44.459);
  // The pressure is zero at 7 m, grows linearly to 44.459 at the tide level, then stays constant
  // down to the bottom.
  expect_bands(front, {{7.0, 0.0, 1.0, 44.459, 3}, {1.0, 44.459, -9.0, 44.459, 4}}, 1e-9);
  EXPECT_EQ(back.count, 0);
  EXPECT_EQ(mark.tsunami_below_crest, 1);
  EXPECT_DOUBLE_EQ(mark.tsunami_top_level, 5.0);

  // One check point at the wall bottom: 44.459 × 6 / 2 at 2 + 10 and
  // 44.459 × 10 at 5.
  PressureCheckPoints points;
  points.count = 1;
  points.point[0].front_toe_y = points.point[0].check_level = -9.0;
  // The levels are split into the bands first, then the point is tied to both distributions, and
  // only then is the integration run.
  insert_check_levels(front, points, kRuleA);
  assign_check_points(front, back, points);
  PointResultants resultant;
  integrate_pressure(0, front, back, points, resultant, kRuleA);
  // The two pieces are the triangle above the tide level and the rectangle below it.
  EXPECT_EQ(resultant[0].piece_count, 2);
  EXPECT_NEAR(resultant[0].sum_force, 133.377 + 444.59, 1e-9);
  EXPECT_NEAR(resultant[0].sum_moment, 1600.524 + 2222.95, 1e-9);
}

TEST(TsunamiPressure, TanimotoPushOverflowingTheCrest) {
  TsunamiSetup t;
  PressureDistribution front, back;
  TsunamiCrestMark mark;
  // The crest at 4 m lies under the 7 m water top, so overflow is set and the front band starts at
  // the crest with a reduced pressure.
  calc_tsunami_push(tanimoto(3.0), t, front, back, mark, kRuleA);
  EXPECT_EQ(t.overflow, 1);
  EXPECT_DOUBLE_EQ(t.p_front_top, 22.230);  // (1 − 3.0 / 6.0) × 44.459
  expect_bands(front, {{4.0, 22.230, 1.0, 44.459, 3}, {1.0, 44.459, -9.0, 44.459, 4}}, 1e-9);
  EXPECT_EQ(mark.tsunami_below_crest, 0);
}

TEST(TsunamiPressure, ModifiedTanimotoAndARearLevelBelowTheTide) {
  TsunamiInput in = tanimoto(7.0);
  in.tsunami_formula = kModifiedTanimoto;
  in.tsunami_eta_r = -1.0;
  TsunamiSetup t;
  PressureDistribution front, back;
  TsunamiCrestMark mark;
  calc_tsunami_push(in, t, front, back, mark, kRuleA);
  // The modified form takes coefficient 3.0: 3.0 × 10.1043 × 2.0 = 60.6258, kept as 60.626;
  // uplift_back is −1 × 10.1043 to three decimals.
  EXPECT_DOUBLE_EQ(t.coefficient, 3.0);
  EXPECT_DOUBLE_EQ(t.p_front, 60.626);
  EXPECT_DOUBLE_EQ(t.uplift_back, -10.104);
  // The back band starts at the tide level, reaches 10.104 at 0 m (the tide plus eta_r), then
  // stays constant to the bottom.
  expect_bands(back, {{1.0, 0.0, 0.0, 10.104, 3}, {0.0, 10.104, -9.0, 10.104, 4}}, 1e-9);
}

TEST(TsunamiPressure, HydrostaticDifference) {
  TsunamiInput in = tanimoto(7.0);
  in.tsunami_formula = kHydrostaticDifference;
  in.tsunami_eta_f = 2.0;
  in.tsunami_eta_r = 0.5;
  in.tsunami_alpha_f = 1.0;
  in.tsunami_alpha_r = 1.0;
  TsunamiSetup t;
  PressureDistribution front, back;
  TsunamiCrestMark mark;
  calc_tsunami_push(in, t, front, back, mark, kRuleA);
  // Columns of 12 m and 10.5 m of sea water; the back one acts against the push.
  expect_bands(front, {{3.0, 0.0, -9.0, 121.252, 3}}, 1e-9);
  // The front column is 3 − (−9) = 12 m, giving 12 × 10.1043 = 121.252; the back column, 1.5 + 9 =
  // 10.5 m, gives 106.095 with a negative sign.
  expect_bands(back, {{1.5, 0.0, -9.0, -106.095, 3}}, 1e-9);

  PressureDistribution pull_front, pull_back;
  calc_tsunami_pull(in, t, pull_front, pull_back, kRuleA);
  // The pull gives the same two columns with the signs reversed.
  expect_bands(pull_front, {{3.0, 0.0, -9.0, -121.252, 3}}, 1e-9);
  expect_bands(pull_back, {{1.5, 0.0, -9.0, 106.095, 3}}, 1e-9);

  in.tsunami_eta_f = -10.0;  // the front water stays below the wall bottom
  in.tsunami_alpha_r = 0.0;
  PressureDistribution dry_front, zero_back;
  calc_tsunami_push(in, t, dry_front, zero_back, mark, kRuleA);
  // With no front water above the bottom the front gets no band; alpha_r 0 leaves a back band of
  // zero pressure.
  EXPECT_EQ(dry_front.count, 0);
  expect_bands(zero_back, {{1.5, 0.0, -9.0, 0.0, 4}}, 1e-9);
}

TEST(TsunamiPressure, TanimotoPullHasNoPressure) {
  TsunamiSetup t;
  PressureDistribution front, back;
  calc_tsunami_pull(tanimoto(7.0), t, front, back, kRuleA);
  EXPECT_EQ(front.count, 0);
  EXPECT_EQ(back.count, 0);
  // Tanimoto gives no pull pressure, so both sides stay empty and the amplitude reads 0.
  EXPECT_DOUBLE_EQ(t.amplitude, 0.0);
}

TEST(TsunamiPressure, ZeroAmplitudeUnderTanimotoIsAFault) {
  TsunamiInput in = tanimoto(7.0);
  in.tsunami_amplitude = 0.0;
  TsunamiSetup t;
  PressureDistribution front, back;
  TsunamiCrestMark mark;
  try {
    calc_tsunami_push(in, t, front, back, mark, kRuleA);
    FAIL() << "no fault";
  } catch (const PressureFault& f) {
    // A zero amplitude raises this fault kind before any band is written to front.
    EXPECT_EQ(f.kind(), PressureFaultKind::ZeroTsunamiAmplitude);
  }
  EXPECT_EQ(front.count, 0);
}

}  // namespace
}  // namespace qdx::engine
