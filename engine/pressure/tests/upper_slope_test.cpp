#include <gtest/gtest.h>

#include "engine/pressure/point_chain.h"
#include "engine/pressure/upper_slope.h"
#include "engine/pressure/tests/distribution_fixture.h"

namespace qdx::engine {
namespace {

UpperSlopeInput slope(int formula) {
  UpperSlopeInput in;
  in.upper_slope_formula = formula;
  in.a_x = 0.0;
  in.a_y = 2.0;
  in.b_x = 4.0;
  in.b_y = 6.0;  // 45°
  return in;
}

PressureDistribution crest_front() {
  PressureDistribution d;
  append_band(d, {6.0, 0.0}, {0.0, 60.0}, kLinearSegment);
  append_band(d, {0.0, 60.0}, {-10.0, 60.0}, kUniformSegment);
  return d;
}

TEST(UpperSlope, SplitsAtTheFootAndSeparatesTheTwoParts) {
  PressureDistribution front = crest_front();
  WaveSetup s;
  UpperSlopeAngle angle;
  ASSERT_EQ(setup_upper_slope(slope(2), s, front, angle, kRuleB), 2);
  EXPECT_DOUBLE_EQ(angle.upper_slope_angle, 45.0);
  EXPECT_DOUBLE_EQ(s.slope_height, 2.0);
  ASSERT_EQ(front.count, 3);
  EXPECT_DOUBLE_EQ(front.p_bottom[0], 40.0);

  PressureCheckPoint point;
  point.check_level = -10.0;
  point.check_x = 10.0;
  SlopeResult r;
  calc_upper_slope_force(slope(2), angle, s, front, point, r, kRuleB);
  // Sloped part: 40 × 4 / 2 = 80 at 13.333 above the check level.
  EXPECT_DOUBLE_EQ(r.part_force[0], 80.0);
  EXPECT_DOUBLE_EQ(r.slope_arm, 13.333);
  EXPECT_DOUBLE_EQ(r.slope_horizontal, 40.0);  // sin²45° × 80
  EXPECT_DOUBLE_EQ(r.slope_vertical, 40.0);    // sin 90° × 80 / 2
  EXPECT_DOUBLE_EQ(r.vertical_arm, 8.667);     // 10 − x of the slope at 3.333
  EXPECT_DOUBLE_EQ(r.slope_v_moment, 346.68);
  // Upright part: triangles 40 and 60 over 2 m, rectangle 60 over 10 m.
  EXPECT_DOUBLE_EQ(r.part_force[1], 700.0);
  EXPECT_DOUBLE_EQ(r.upright_moment, 453.32 + 640.02 + 3000.0);
  EXPECT_DOUBLE_EQ(r.total_horizontal, 740.0);
  EXPECT_DOUBLE_EQ(r.total_h_moment, 4093.34 + 533.32);
  EXPECT_EQ(r.piece_count, 4);
}

TEST(UpperSlope, SatoCoefficientByHeightOverDepth) {
  PressureDistribution front = crest_front();
  WaveSetup s;
  s.hmax_input = 5.0;
  s.depth_h = 10.0;
  UpperSlopeAngle angle;
  setup_upper_slope(slope(3), s, front, angle, kRuleB);
  EXPECT_DOUBLE_EQ(s.lambda_sl, 1.5);
  EXPECT_DOUBLE_EQ(s.lambda_v, 1.0);
  EXPECT_EQ(s.slope_range, 2);
}

TEST(UpperSlope, DegenerateSlopeTurnsTheFormulaOff) {
  UpperSlopeInput level_ends = slope(1), plumb_ends = slope(1);
  level_ends.b_y = level_ends.a_y;
  plumb_ends.b_x = plumb_ends.a_x;
  for (const UpperSlopeInput& in : {level_ends, plumb_ends}) {
    PressureDistribution front = crest_front();
    WaveSetup s;
    UpperSlopeAngle angle;
    EXPECT_EQ(setup_upper_slope(in, s, front, angle, kRuleB), 0);
    EXPECT_EQ(front.count, 2);  // not split
  }
}

TEST(UpperSlope, BandBelowTheFootIsAllUpright) {
  PressureDistribution front;
  append_band(front, {1.0, 10.0}, {-10.0, 10.0}, kUniformSegment);
  WaveSetup s;
  UpperSlopeAngle angle;
  setup_upper_slope(slope(2), s, front, angle, kRuleB);
  PressureCheckPoint point;
  point.check_level = -10.0;
  SlopeResult r;
  calc_upper_slope_force(slope(2), angle, s, front, point, r, kRuleB);
  EXPECT_DOUBLE_EQ(r.slope_force, 0.0);
  EXPECT_DOUBLE_EQ(r.upright_force, 110.0);
}

}  // namespace
}  // namespace qdx::engine
