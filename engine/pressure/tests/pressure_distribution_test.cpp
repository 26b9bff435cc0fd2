// Check levels, reduction and the resultants per check point.
#include <gtest/gtest.h>

#include "engine/pressure/level_split.h"
#include "engine/pressure/point_chain.h"
#include "engine/pressure/pressure_fault.h"
#include "engine/pressure/pressure_integration.h"
#include "engine/pressure/pressure_reduction.h"
#include "engine/pressure/tests/distribution_fixture.h"

namespace qdx::engine {
namespace {

// Each level sets the front toe, check level and negative level alike. The count is not checked
// against the array size.
PressureCheckPoints points_at(std::initializer_list<double> levels) {
  PressureCheckPoints p;
  for (double y : levels) {
    PressureCheckPoint& c = p.point[p.count++];
    c.front_toe_y = c.check_level = c.negative_level = y;
  }
  return p;
}

// 0 at +4, 40 at 0, 40 down to -10.
PressureDistribution triangle_then_uniform() {
  PressureDistribution d;
  // The two bands share the end (0, 40), so the distribution is continuous at 0.
  append_band(d, {4.0, 0.0}, {0.0, 40.0}, kLinearSegment);
  append_band(d, {0.0, 40.0}, {-10.0, 40.0}, kUniformSegment);
  return d;
}

TEST(CheckLevels, SplitsAtEveryFrontToeAndSkipsCoincidentLevels) {
  PressureDistribution d = triangle_then_uniform();
  // 2.0 splits the triangle; 0.0 and -10.0 meet existing ends; the second
  // -4.0 meets the first one's split.
  insert_check_levels(d, points_at({2.0, 0.0, -4.0, -4.0, -10.0}), kRuleB);
  // Two bands plus the splits at 2 and −4 give four. The split at 2 interpolates 40 × (4 − 2) / 4
  // = 20, and each half keeps its parent's kind.
  ASSERT_EQ(d.count, 4);
  const double z[] = {4.0, 2.0, 0.0, -4.0, -10.0};
  const double p[] = {0.0, 20.0, 40.0, 40.0, 40.0};
  const int kinds[] = {3, 3, 4, 4};
  for (int k = 0; k < d.count; ++k) {
    EXPECT_DOUBLE_EQ(d.z_top[k], z[k]);
    EXPECT_DOUBLE_EQ(d.z_bottom[k], z[k + 1]);
    EXPECT_DOUBLE_EQ(d.p_top[k], p[k]);
    EXPECT_DOUBLE_EQ(d.p_bottom[k], p[k + 1]);
    EXPECT_EQ(d.kind[k], kinds[k]);
  }
}

TEST(CheckLevels, InterpolatedPressureIsRounded) {
  PressureDistribution d;
  append_band(d, {3.0, 0.0}, {0.0, 10.0}, kLinearSegment);
  insert_check_levels(d, points_at({2.0}), kRuleB);
  // 10 × (3 − 2) / 3 = 3.333… is rounded to 3.333 under kRuleB, and both sides of the split hold
  // that same rounded value.
  EXPECT_DOUBLE_EQ(d.p_bottom[0], 3.333);
  EXPECT_DOUBLE_EQ(d.p_top[1], 3.333);
}

TEST(Resultants, AccumulateDownwardsWithTheTransferMoment) {
  PressureDistribution front = triangle_then_uniform(), back;
  const PressureCheckPoints points = points_at({0.0, -4.0, -4.0, -10.0, -12.0});
  insert_check_levels(front, points, kRuleB);
  // An empty reduction input leaves the bands as they are.
  reduce_wave_pressure(front, {}, kRuleB);
  assign_check_points(front, back, points);
  // The coincident third point owns nothing; nothing lies below the last.
  const int owners[] = {0, 1, 3};
  // Levels 0 and −10 already exist and −4 splits the uniform band. The bands run 4→0, 0→−4 and
  // −4→−10, with nothing below −10.
  ASSERT_EQ(front.count, 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(front.owner[k], owners[k]);
  PointResultants r;
  integrate_pressure(0, front, back, points, r, kRuleB);
  // Triangle 40 × 4 / 2 = 80 at 4/3 above 0; rectangles 160 and 240.
  EXPECT_EQ(r[0].piece_count, 1);
  EXPECT_EQ(r[0].piece_number[0], 1);
  EXPECT_DOUBLE_EQ(r[0].piece_arm[0], 1.333);
  EXPECT_DOUBLE_EQ(r[0].sum_force, 80.0);
  // 106.64 = 80 × 1.333, using the rounded arm rather than 4/3.
  EXPECT_DOUBLE_EQ(r[0].sum_moment, 106.64);
  EXPECT_DOUBLE_EQ(r[0].level_drop, 4.0);
  // The 80 above point 0 is carried over the drop of 4 to the next point: 80 × 4 = 320.
  EXPECT_DOUBLE_EQ(r[0].transfer_moment, 320.0);
  EXPECT_DOUBLE_EQ(r[1].sum_force, 240.0);
  EXPECT_DOUBLE_EQ(r[1].sum_moment, 106.64 + 320.0 + 160.0 * 2.0);
  EXPECT_EQ(r[1].piece_number[0], 2);
  EXPECT_EQ(r[2].piece_count, 0);
  EXPECT_DOUBLE_EQ(r[2].sum_force, 240.0);
  EXPECT_DOUBLE_EQ(r[2].sum_moment, r[1].sum_moment);  // no drop between coincident points
  // Point 3 adds the carried 240 over a drop of 6, plus the 240 rectangle from −4 to −10 at its
  // half-height arm of 3.
  EXPECT_DOUBLE_EQ(r[3].sum_force, 480.0);
  EXPECT_DOUBLE_EQ(r[3].sum_moment, r[2].sum_moment + 240.0 * 6.0 + 240.0 * 3.0);
  // Point 4 owns no band, and the total 480 is carried over the drop of 2 from −10 to −12.
  EXPECT_DOUBLE_EQ(r[4].sum_force, 480.0);
  EXPECT_DOUBLE_EQ(r[4].sum_moment, r[3].sum_moment + 480.0 * 2.0);
}

TEST(Resultants, TrapezoidWithZeroEndYieldsOneTriangle) {
  PressureDistribution front, back;
  append_band(front, {3.0, 30.0}, {0.0, 0.0}, kLinearSegment);
  const PressureCheckPoints points = points_at({0.0});
  assign_check_points(front, back, points);
  PointResultants r;
  integrate_pressure(0, front, back, points, r, kRuleB);
  ASSERT_EQ(r[0].piece_count, 1);
  // The trapezoid with a zero bottom is one triangle: 30 × 3 / 2 = 45. Its centroid sits a third
  // of 3 below the top, which is 2 above the check point at 0.
  EXPECT_DOUBLE_EQ(r[0].piece_force[0], 45.0);
  EXPECT_DOUBLE_EQ(r[0].piece_arm[0], 2.0);
}

TEST(Resultants, NegativeSideTakesMomentsAboutTheNegativeLevel) {
  PressureDistribution front, back;
  append_band(front, {0.0, -10.0}, {-2.0, -10.0}, kUniformSegment);
  PressureCheckPoints points = points_at({-2.0});
  points.point[0].negative_level = -3.0;
  assign_check_points(front, back, points);
  PointResultants r;
  // Side 1 takes moments about negative_level −3 rather than the check level −2.
  integrate_pressure(1, front, back, points, r, kRuleB);
  EXPECT_DOUBLE_EQ(r[0].sum_force, -20.0);
  EXPECT_DOUBLE_EQ(r[0].sum_moment, -40.0);  // arm 1 + 1
}

TEST(Reduction, ScalesTheBandBetweenTheLevelsAndKeepsTheUnreduced) {
  PressureDistribution d = triangle_then_uniform();
  // The pressure between levels 2 and −5 is scaled by 0.8, and splitting at both levels makes four
  // bands.
  reduce_wave_pressure(d, {1, 2.0, -5.0, 0.8}, kRuleB);
  ASSERT_EQ(d.count, 4);
  EXPECT_DOUBLE_EQ(d.p_top[0], 0.0);    // above the upper level
  // At level 2 the triangle has 20, scaled to 20 × 0.8 = 16. At −5 the uniform 40 becomes 32,
  // while p_bottom_orig keeps 40.
  EXPECT_DOUBLE_EQ(d.p_top[1], 16.0);   // 20 × 0.8
  EXPECT_DOUBLE_EQ(d.p_bottom[2], 32.0);
  EXPECT_DOUBLE_EQ(d.p_bottom_orig[2], 40.0);
  EXPECT_DOUBLE_EQ(d.p_top[3], 40.0);   // below the lower level
  // A rate within a small tolerance counts as one: 1.00005 does, 0.9998 does not.
  EXPECT_TRUE(reduction_rate_is_one(1.00005));
  EXPECT_FALSE(reduction_rate_is_one(0.9998));
}

TEST(Capacity, HoldsTheLargestCaseTheInputsCanProduce) {
  // 8 intensity rows, a split at the foot of a sloped part, 15 check
  // points and 2 reduction levels, none of them on an existing end.
  PressureDistribution d;
  // These are eight uniform bands from 8 down to −8, all ending at even levels.
  for (int i = 0; i < kIntensityRows; ++i)
    append_band(d, {8.0 - 2.0 * i, 10.0 + i}, {6.0 - 2.0 * i, 10.0 + i}, kUniformSegment);
  EXPECT_TRUE(split_at_level(d, 7.5, true, kRuleB));
  PressureCheckPoints points;
  points.count = kCheckPoints;
  for (int j = 0; j < kCheckPoints; ++j) points.point[j].front_toe_y = -7.9 + 0.5 * j;
  // The check levels −7.9, −7.4, …, −0.9 miss every even end, adding 15 bands to the 9 left after
  // the split at 7.5.
  insert_check_levels(d, points, kRuleB);
  reduce_wave_pressure(d, {1, 6.9, 6.7, 0.5}, kRuleB);
  // 9 + 15 + the 2 reduction splits gives 26 bands, which the test expects to equal
  // kSegmentCapacity.
  EXPECT_EQ(d.count, kSegmentCapacity);
  PressureDistribution back;
  // Every piece above one check point: two triangles would be as many.
  for (int j = 0; j < kCheckPoints; ++j) points.point[j].front_toe_y = points.point[j].check_level = -8.0;
  assign_check_points(d, back, points);
  PointResultants r;
  integrate_pressure(0, d, back, points, r, kRuleB);
  EXPECT_EQ(r[0].piece_count, kSegmentCapacity);

  // One more level than the inputs can produce is a fault, not an overrun.
  try {
    // 7.2 lies inside the band from 7.5 to 6.9, so this split would add one band beyond capacity.
    split_at_level(d, 7.2, true, kRuleB);
    FAIL() << "no fault";
  } catch (const PressureFault& f) {
    EXPECT_EQ(f.kind(), PressureFaultKind::TooManySegments);
  }
  // The fault leaves the distribution as it was before the call.
  EXPECT_EQ(d.count, kSegmentCapacity);
}

}  // namespace
}  // namespace qdx::engine
