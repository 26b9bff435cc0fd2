/*
 * Checks the uplift routines on check points whose base runs from the front toe at x = 0 to the
 * rear toe and check point at x = 12. calc_uplift_distribution turns each record's intensity pu
 * into a triangle over the base, covering reduction, zero intensity or width, and the
 * Tanimoto–Kojima length limit. calc_tsunami_uplift_distribution splits a base whose front and
 * back intensities differ in sign into two triangles. Arms are measured back from check_x.
 */
#include <gtest/gtest.h>

#include "engine/pressure/uplift_distribution.h"
#include "engine/pressure/tests/distribution_fixture.h"

namespace qdx::engine {
namespace {

PressureCheckPoints base_points(int count) {
  PressureCheckPoints p;
  p.count = count;
  for (int j = 0; j < count; ++j) {
    p.point[j].front_toe_x = 0.0;
    p.point[j].rear_toe_x = 12.0;
    p.point[j].check_x = 12.0;
    p.point[j].negative_x = 0.0;
  }
  return p;
}

TEST(Uplift, TriangleFromTheFrontToeWithReductionAtChosenPoints) {
  PressureCheckPoints points = base_points(3);
  UpliftRecords u;
  for (int j = 0; j < 3; ++j) u[j].pu = 30.0;
  WaveSetup s;
  // The reduced intensity replaces pu, while the original value stays in pu_unreduced.
  calc_uplift_distribution(0, s, points, {2, 2, 2.0}, u, kRuleB);  // ÷ 2 at the first and the last
  EXPECT_DOUBLE_EQ(u[0].pu, 15.0);
  EXPECT_DOUBLE_EQ(u[0].pu_unreduced, 30.0);
  EXPECT_DOUBLE_EQ(u[1].pu, 30.0);
  EXPECT_DOUBLE_EQ(u[2].pu, 15.0);
  // 30 × 12 / 2 = 180 at 12 − 4 = 8 from the check point.
  EXPECT_DOUBLE_EQ(u[1].sum_force, 180.0);
  EXPECT_DOUBLE_EQ(u[1].piece_arm[0], 8.0);
  // The moment is 180 × 8 = 1440.
  EXPECT_DOUBLE_EQ(u[1].sum_moment, 1440.0);
}

TEST(Uplift, NoIntensityOrNoWidth) {
  PressureCheckPoints points = base_points(2);
  // A width of 0.00005 m counts as no width and pu 0.00001 as no intensity; states 2 and 1 tell
  // the two cases apart.
  points.point[1].rear_toe_x = 0.00005;
  UpliftRecords u;
  u[0].pu = 0.00001;
  u[1].pu = 10.0;
  WaveSetup s;
  calc_uplift_distribution(0, s, points, {}, u, kRuleB);
  EXPECT_EQ(u[0].state, 1);
  EXPECT_DOUBLE_EQ(u[0].pu, 0.0);
  EXPECT_EQ(u[1].state, 2);
  EXPECT_EQ(u[1].piece_count, 0);
}

TEST(Uplift, TanimotoKojimaLengthLimitsTheWidth) {
  PressureCheckPoints points = base_points(1);
  UpliftRecords u;
  u[0].pu = 30.0;
  WaveSetup s;
  s.formula_code = kTanimotoKojimaFormula;
  s.tk_length = 6.0;
  calc_uplift_distribution(0, s, points, {}, u, kRuleB);
  EXPECT_EQ(u[0].width_flag, 1);
  // The full base of 12 m goes to tk_base while the loaded width is cut to tk_length, 6 m: 30 × 6
  // / 2 = 90 at arm 12 − 6 / 3 = 10.
  EXPECT_DOUBLE_EQ(s.tk_base, 12.0);
  EXPECT_DOUBLE_EQ(u[0].base_x2, 6.0);
  EXPECT_DOUBLE_EQ(u[0].sum_force, 90.0);
  EXPECT_DOUBLE_EQ(u[0].piece_arm[0], 10.0);
}

TEST(Uplift, TsunamiUpliftOfOppositeSignsSplitsIntoTwoTriangles) {
  PressureCheckPoints points = base_points(1);
  points.point[0].rear_toe_x = points.point[0].check_x = 10.0;
  UpliftRecords u;
  u[0].pu = 5.0;
  u[0].pu_back = -5.0;
  calc_tsunami_uplift_distribution(0, points, u, kRuleB);
  // Intensities of 5 and −5 over 10 m cross zero at 5 m, giving two triangles of 1/2 × 5 × 5 =
  // ±12.5 that cancel.
  EXPECT_EQ(u[0].width_flag, 2);
  ASSERT_EQ(u[0].piece_count, 2);
  EXPECT_DOUBLE_EQ(u[0].piece_width[0], 5.0);
  EXPECT_DOUBLE_EQ(u[0].piece_width[1], 5.0);
  EXPECT_DOUBLE_EQ(u[0].piece_force[0], 12.5);
  EXPECT_DOUBLE_EQ(u[0].piece_force[1], -12.5);
  EXPECT_DOUBLE_EQ(u[0].piece_arm[0], 8.333);  // 10 − 5 / 3
  EXPECT_DOUBLE_EQ(u[0].piece_arm[1], 1.667);  // 10 − (2 × 5 / 3 + 5)
  EXPECT_DOUBLE_EQ(u[0].sum_force, 0.0);
}

}  // namespace
}  // namespace qdx::engine
