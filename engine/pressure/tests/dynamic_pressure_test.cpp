// Dynamic water pressure: kd = 0.15, w0 = 10.1, depth 10 on both faces.
// p = 7/8 kd w0 √(H y), P = 7/12 kd w0 √H y^1.5, hd = 0.6 y; the reduced
// resultants were checked by integrating the scaled diagram numerically.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/pressure/dynamic_pressure.h"

namespace qdx::engine {
namespace {

struct Dousui {
  std::unique_ptr<Run> run = std::make_unique<Run>();
  std::unique_ptr<DynamicPressureResults> out = std::make_unique<DynamicPressureResults>();
  DesignConditions& d = run->design;

  Dousui() {
    run->rounding = {1, 0};
    d.water_unit_weight = 10.1;
    d.seismic_coefficient[0] = 0.15;
    for (int c = 0; c < kFactorColumns; ++c) d.partial_factor[kDynamicPressureFactorRow][c] = 1.0;
    d.tide_level[0] = 0.0;
    d.wave[0].ground_level_h = -10.0;
    run->wave_crest_level = 5.0;
    run->wall_bottom_level = -10.0;
    add_point(-4.0);
    add_point(-10.0);
    run->activity.seismic_active_slot[0] = 1;
    d.case_switch[0][2] = d.case_switch[0][3] = kCaseStudied;
  }
  void add_point(double level) {
    CheckPoint& c = run->check_points[d.check_point_count++];
    c.check_level = c.negative_level = c.front_toe[1] = c.rear_toe[1] = level;
  }
  const DynamicPressureTide& tide() const { return out->tide[0]; }
  const DynamicPressureRecord& record(int column = 0, int side = 0) const { return tide().records[column][side]; }
};

TEST(DynamicPressure, FaceResultantsAndMomentsPerCheckPoint) {
  Dousui s;
  calc_dousui(*s.run, *s.out);
  EXPECT_EQ(s.tide().tide_status, 1);
  const DynamicPressureRecord& r = s.record();
  EXPECT_DOUBLE_EQ(r.kd, 0.15);
  EXPECT_EQ(r.crown_submerged, 0);
  EXPECT_EQ(r.ground_count, 1);
  EXPECT_DOUBLE_EQ(r.depth_H[1], 10.0);
  for (int k = 0; k < 2; ++k) {
    EXPECT_DOUBLE_EQ(r.foot_p[1][k], 13.256);
    EXPECT_DOUBLE_EQ(r.face_P[1][k], 88.375);
    EXPECT_DOUBLE_EQ(r.face_hd[1][k], 6.0);
    EXPECT_DOUBLE_EQ(r.face_arm[1][k], 4.0);
    EXPECT_DOUBLE_EQ(r.face_moment[1][k], 353.5);
    EXPECT_DOUBLE_EQ(r.foot_p[0][k], 8.384);
    EXPECT_DOUBLE_EQ(r.face_P[0][k], 22.357);
    EXPECT_DOUBLE_EQ(r.face_hd[0][k], 2.4);
    EXPECT_DOUBLE_EQ(r.face_moment[0][k], 35.771);
  }
  EXPECT_DOUBLE_EQ(r.net_P[1], 176.75);
  EXPECT_DOUBLE_EQ(r.net_moment[1], 707.0);
  EXPECT_DOUBLE_EQ(r.net_P[0], 44.714);
}

TEST(DynamicPressure, ColumnStatusBySeismicCasesAndLevels) {
  struct Case {
    int sea, harbour;
    double negative_level;
    int status;
  } cases[] = {{1, 1, -10.0, 3}, {1, 1, -11.0, 4}, {1, 2, -10.0, 1}, {2, 1, -10.0, 2}};
  for (const Case& c : cases) {
    Dousui s;
    s.d.case_switch[0][2] = c.sea;
    s.d.case_switch[0][3] = c.harbour;
    s.run->check_points[1].negative_level = c.negative_level;
    calc_dousui(*s.run, *s.out);
    for (int j = 0; j < kDynamicPressureColumns; ++j) EXPECT_EQ(s.tide().column_status[j], c.status);
    const bool side0 = c.status != 2, side1 = c.status == 2 || c.status == 4;
    EXPECT_EQ(s.record(0, 0).face_P[1][0] != 0.0, side0) << c.status;
    EXPECT_EQ(s.record(0, 1).face_P[1][0] != 0.0, side1) << c.status;
    EXPECT_EQ(dousui_record_of(s.tide(), 0, 1), c.status == 1 || c.status == 3 ? &s.record(0, 0) : &s.record(0, 1));
  }
}

TEST(DynamicPressure, WaterAtTheWallBottomHasNoPressure) {
  struct Case {
    double level;
    int status;
  } cases[] = {{-10.0 + 0.00005, 2}, {-10.0 + 0.0002, 1}, {-11.0, 2}};
  for (const Case& c : cases) {
    Dousui s;
    s.d.tide_level[0] = c.level;
    calc_dousui(*s.run, *s.out);
    EXPECT_EQ(s.tide().tide_status, c.status) << c.level;
    if (c.status == 2) {
      EXPECT_EQ(s.tide().column_status[0], 0);
    }
  }
}

TEST(DynamicPressure, SubmergedCrownIsDeducted) {
  Dousui s;
  s.run->wave_crest_level = -1.0;
  calc_dousui(*s.run, *s.out);
  const DynamicPressureRecord& r = s.record();
  EXPECT_EQ(r.crown_submerged, 1);
  for (int k = 0; k < 2; ++k) {
    EXPECT_DOUBLE_EQ(r.crown_y[k], 1.0);
    EXPECT_DOUBLE_EQ(r.crown_p[k], 4.192);
    EXPECT_DOUBLE_EQ(r.crown_P[k], 2.795);
    EXPECT_DOUBLE_EQ(r.crown_hd[k], 0.6);
    EXPECT_DOUBLE_EQ(r.crown_arm[1][k], 9.4);
    EXPECT_DOUBLE_EQ(r.crown_moment[1][k], 26.273);
  }
  EXPECT_DOUBLE_EQ(r.net_P[1], 2 * 88.375 - 2 * 2.795);
  EXPECT_DOUBLE_EQ(r.net_moment[1], 2 * 353.5 - 2 * 26.273);

  Dousui barely;  // 0.00005 below the surface counts as at it
  barely.run->wave_crest_level = -0.00005;
  calc_dousui(*barely.run, *barely.out);
  EXPECT_EQ(barely.record().crown_submerged, 0);
}

TEST(DynamicPressure, ReductionOfTheResultantByWhereTheBandLies) {
  struct Case {
    double upper, lower, force, depth;
  } cases[] = {
      {8.0, 3.0, 88.375, 6.0},    // band above the surface: no change
      {2.0, -12.0, 70.7, 6.0},    // band over the whole face: r P
      {5.0, -5.0, 82.126, 6.228},
      {-2.0, -5.0, 83.707, 6.133},
      {-2.0, -12.0, 72.281, 5.895},
  };
  for (const Case& c : cases) {
    Dousui s;
    s.d.pressure_reduction = 1;
    s.d.reduction_rate = 0.8;
    s.d.reduction_upper = c.upper;
    s.d.reduction_lower = c.lower;
    calc_dousui(*s.run, *s.out);
    const DynamicPressureRecord& r = s.record();
    EXPECT_DOUBLE_EQ(r.face_P[1][0], c.force) << c.upper << " " << c.lower;
    EXPECT_DOUBLE_EQ(r.face_hd[1][0], c.depth) << c.upper << " " << c.lower;
    EXPECT_DOUBLE_EQ(r.foot_p[1][0], 13.256);  // the intensity is never reduced
  }
}

TEST(DynamicPressure, GroundLevelsAndDesignColumns) {
  Dousui s;
  s.d.dyn_ground_mode = 2;
  s.d.dyn_ground_level_sea = -10.0;
  s.d.dyn_ground_level_harbour = -10.00005;
  s.d.partial_factor[kDynamicPressureFactorRow][6] = 1.2;  // overturning, level-1 earthquake
  calc_dousui(*s.run, *s.out);
  EXPECT_EQ(s.record().ground_count, 1);
  EXPECT_DOUBLE_EQ(s.record().ground_level[1], -10.0);
  EXPECT_EQ(s.tide().coefficients[1].differs, 0);
  EXPECT_EQ(s.tide().coefficients[2].differs, 1);
  EXPECT_DOUBLE_EQ(s.tide().coefficients[2].kd, 0.18);
  EXPECT_DOUBLE_EQ(s.record(2).kd, 0.18);

  s.d.dyn_ground_level_harbour = -6.0;  // a shallower harbour side
  calc_dousui(*s.run, *s.out);
  EXPECT_EQ(s.record().ground_count, 2);
  EXPECT_DOUBLE_EQ(s.record().foot_y[1][1], 6.0);  // the foot is clipped to the depth
}

TEST(DynamicPressure, DryFaceUnderASubmergedCrownGivesNoPressure) {
  Dousui s;
  s.run->wave_crest_level = -1.0;
  s.d.dyn_ground_mode = 2;
  s.d.dyn_ground_level_sea = -10.0;
  s.d.dyn_ground_level_harbour = 0.5;  // harbour-side ground above the water
  calc_dousui(*s.run, *s.out);
  const DynamicPressureRecord& r = s.record();
  EXPECT_EQ(r.face_wet[1], 0);
  EXPECT_EQ(r.crown_P[1], 0.0);
  EXPECT_EQ(r.face_P[1][1], 0.0);
  EXPECT_DOUBLE_EQ(r.net_P[1], 88.375 - 2.795);
  EXPECT_FALSE(std::isnan(r.net_moment[1]));
}

TEST(DynamicPressure, NoSeismicCaseLeavesTheTableEmpty) {
  Dousui s;
  s.run->activity.seismic_active_slot[0] = 0;
  calc_dousui(*s.run, *s.out);
  EXPECT_EQ(s.tide().tide_status, 0);
  EXPECT_EQ(s.tide().column_status[0], 0);
}

}  // namespace
}  // namespace qdx::engine
