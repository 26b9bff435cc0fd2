// The wave-pressure stage on a run: which tables it fills, the options it
// turns off, the uplift rules and the end of the run on a fault. The
// numbers are worked out by hand (goda_hand_check.py holds the Goda case).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/pressure/haatsu_stage.h"
#include "engine/pressure/pressure_fault.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"

namespace qdx::engine {
namespace {

struct Stage {
  std::unique_ptr<Run> run = std::make_unique<Run>();
  std::unique_ptr<PressureResults> out = std::make_unique<PressureResults>();
  DesignConditions& d = run->design;

  Stage() {
    d.rounding_rule = 1;
    run->rounding = {1, 0};
    for (int i = 0; i < kTideSlots; ++i)
      for (int p = 0; p < kLoadPatterns; ++p) d.case_switch[i][p] = kCaseSkipped;
  }
  void add_point(double level, double front_x, double rear_x, double check_x) {
    CheckPoint& c = run->check_points[d.check_point_count++];
    c.check_level = c.negative_level = level;
    c.front_toe[0] = front_x;
    c.front_toe[1] = c.rear_toe[1] = level;
    c.rear_toe[0] = rear_x;
    c.check_x = c.negative_x = check_x;
  }
  const PressureTable& table(int index) const { return out->table[index]; }
};

// The impulsive-breaking case of goda_hand_check.py on slot 0.
Stage harbour_impulsive() {
  Stage s;
  DesignConditions& d = s.d;
  d.design_standard = 1;
  d.tide_level[0] = 0.0;
  WaveSlot& w = d.wave[0];
  w.ground_level_h = -15.0;
  w.ground_level_hb = -16.0;
  w.wave_period = 10.0;
  w.wave_hmax = 8.0;
  w.lambda_values[0] = w.lambda_values[1] = w.lambda_values[2] = 1.0;
  w.impulsive_breaking = 1;
  d.common.ground_level_h2 = -8.0;
  d.common.ground_level_d = -5.0;
  d.common.mound_shoulder_width = 10.0;
  s.run->wave_crest_level = 20.0;
  s.run->wall_bottom_level = -8.0;
  s.add_point(-3.0, 0.0, 20.0, 10.0);
  s.add_point(-8.0, 0.0, 20.0, 10.0);
  d.case_switch[0][0] = kCaseStudied;
  return s;
}

void expect_segments(const PressureDistribution& d, std::vector<std::pair<double, double>> points) {
  ASSERT_EQ(d.count + 1, static_cast<int>(points.size()));
  for (int k = 0; k < d.count; ++k) {
    EXPECT_NEAR(d.z_top[k], points[k].first, 1e-9) << k;
    EXPECT_NEAR(d.p_top[k], points[k].second, 1e-9) << k;
    EXPECT_NEAR(d.z_bottom[k], points[k + 1].first, 1e-9) << k;
    EXPECT_NEAR(d.p_bottom[k], points[k + 1].second, 1e-9) << k;
  }
}

TEST(HaatsuStage, HarbourCrestFillsItsTableAndTheSlotMarks) {
  Stage s = harbour_impulsive();
  s.d.case_switch[0][1] = 0;      // only exactly 1 is studied
  s.d.case_switch[0][2] = kCaseStudied;  // seismic: never a pressure table
  s.d.pressure_reduction = 1;
  s.d.reduction_rate = 1.0;       // a rate of 1 turns the reduction off
  s.d.reduction_upper = 5.0;
  s.d.reduction_lower = -1.0;
  calc_haatsu(*s.run, *s.out);
  EXPECT_EQ(s.d.pressure_reduction, 0);
  const PressureTable& t = s.table(wave_table_index(0, 0));
  expect_segments(t.front, {{12.0, 0.0}, {0.0, 192.467}, {-3.0, 181.496}, {-8.0, 163.212}});
  for (int k = 0; k < t.front.count; ++k) EXPECT_EQ(t.front.p_bottom_orig[k], t.front.p_bottom[k]);
  EXPECT_NEAR(t.point[0].sum_force, 1715.747, 1e-9);
  EXPECT_NEAR(t.point[1].sum_moment, 19704.496, 1e-9);
  // uplift_rule2 0: the upper plane takes the face at its toe, the wall base pu.
  EXPECT_DOUBLE_EQ(t.uplift[0].pu, 181.496);
  EXPECT_NEAR(t.uplift[0].sum_force, 1814.96, 1e-9);
  EXPECT_NEAR(t.uplift[0].sum_moment, 6049.262, 1e-9);
  EXPECT_DOUBLE_EQ(t.uplift[1].pu, 54.907);
  EXPECT_NEAR(t.uplift[1].sum_force, 549.07, 1e-9);
  EXPECT_NEAR(t.uplift[1].sum_moment, 1830.05, 1e-9);
  EXPECT_EQ(s.out->wave_overtop_flag[0], 0);
  EXPECT_DOUBLE_EQ(s.out->wave_action_top[0], 12.0);
  for (int i = 1; i < kPressureTables; ++i) EXPECT_EQ(s.table(i).front.count, 0) << i;
  EXPECT_EQ(s.table(1).point[0].sum_force, 0.0);
}

TEST(HaatsuStage, EveryCallStartsFromClearedTables) {
  Stage s = harbour_impulsive();
  calc_haatsu(*s.run, *s.out);
  s.d.case_switch[0][0] = kCaseSkipped;
  calc_haatsu(*s.run, *s.out);
  EXPECT_EQ(s.table(0).front.count, 0);
  EXPECT_EQ(s.table(0).point[1].sum_force, 0.0);
  EXPECT_EQ(s.out->wave_action_top[0], 0.0);
}

TEST(HaatsuStage, UpperSlopeReplacesTheResultants) {
  Stage s = harbour_impulsive();
  s.d.upper_slope_formula = 2;
  s.d.upper_slope_a[0] = 0.0;
  s.d.upper_slope_a[1] = 4.0;
  s.d.upper_slope_b[0] = 4.0;
  s.d.upper_slope_b[1] = 12.0;  // sin²α = 0.8, sin 2α = 0.8
  calc_haatsu(*s.run, *s.out);
  EXPECT_EQ(s.d.upper_slope_formula, 2);
  const PressureTable& t = s.table(0);
  EXPECT_DOUBLE_EQ(t.front.z_bottom[0], 4.0);  // split at the foot of the slope
  EXPECT_DOUBLE_EQ(t.front.p_bottom[0], 128.311);
  EXPECT_EQ(t.point[0].piece_count, 0);
  EXPECT_DOUBLE_EQ(t.slope[0].slope_force, 513.244);
  EXPECT_DOUBLE_EQ(t.slope[0].slope_horizontal, 410.595);
  EXPECT_DOUBLE_EQ(t.slope[0].slope_vertical, 205.298);
}

TEST(HaatsuStage, DegenerateSlopeTurnsTheOptionOffForTheRun) {
  Stage s = harbour_impulsive();
  s.d.upper_slope_formula = 1;
  s.d.upper_slope_a[1] = s.d.upper_slope_b[1] = 4.0;
  s.d.upper_slope_b[0] = 3.0;
  calc_haatsu(*s.run, *s.out);
  EXPECT_EQ(s.d.upper_slope_formula, 0);
  EXPECT_NEAR(s.table(0).point[0].sum_force, 1715.747, 1e-9);
  EXPECT_EQ(s.table(0).slope[0].piece_count, 0);
}

TEST(HaatsuStage, InputIntensityIsClippedAndItsUpliftTaken) {
  Stage s = harbour_impulsive();
  s.d.intensity_input = 1;
  s.run->wave_crest_level = 8.0;
  s.d.check_point_count = 0;
  s.add_point(6.0, 0.0, 20.0, 10.0);
  s.add_point(-8.0, 0.0, 20.0, 10.0);
  IntensityCase& c = s.run->wave_intensity.cases[0];
  c.point_count[0] = 2;
  c.segment[0][0] = {12.0, 4.0, 0.0, 40.0};
  c.segment[0][1] = {4.0, -12.0, 40.0, 40.0};
  c.uplift[0][0] = 30.0;
  c.uplift[1][0] = 15.0;
  s.d.uplift_above_tide = 1;
  s.d.uplift_above_tide_distance = 2.0;
  calc_haatsu(*s.run, *s.out);
  const PressureTable& t = s.table(0);
  // Cut at the crest 8 (40 + (0 − 40) / 8 × 4 = 20) and at the wall bottom;
  // split at the upper check level 6.
  expect_segments(t.front, {{8.0, 20.0}, {6.0, 30.0}, {4.0, 40.0}, {-8.0, 40.0}});
  EXPECT_EQ(t.front.kind[2], kUniformSegment);
  EXPECT_EQ(t.setup.overtop_flag, 1);
  EXPECT_DOUBLE_EQ(t.setup.eta_star, 12.0);
  // The plane at 6 lies 2 above the tide level: d = 8 − 6 from the crest.
  EXPECT_EQ(t.uplift[0].dw_flag, 1);
  EXPECT_DOUBLE_EQ(t.uplift[0].d, 2.0);
  EXPECT_DOUBLE_EQ(t.uplift[0].pu, 20.209);
  EXPECT_DOUBLE_EQ(t.uplift[1].pu, 15.0);
  EXPECT_EQ(t.uplift[1].dw_flag, 0);
}

Stage tanimoto_push() {
  Stage s;
  s.d.design_standard = 1;
  s.d.tide_level[0] = 0.0;
  s.run->wave_crest_level = 7.0;
  s.run->wall_bottom_level = -10.0;
  s.add_point(-10.0, 0.0, 10.0, 10.0);
  TsunamiCase& t = s.d.tsunami.slot[0][0];
  t.tsunami_formula = kTanimoto;
  t.tsunami_amplitude = 2.0;
  t.tsunami_eta_r = -1.0;
  s.d.case_switch[0][4] = kCaseStudied;
  s.d.case_switch[0][5] = kCaseStudied;
  return s;
}

TEST(HaatsuStage, TanimotoPushWithItsResultantsAndUplift) {
  Stage s = tanimoto_push();
  calc_haatsu(*s.run, *s.out);
  const PressureTable& t = s.table(tsunami_table_index(0, 0));
  expect_segments(t.front, {{6.0, 0.0}, {0.0, 44.459}, {-10.0, 44.459}});
  expect_segments(t.back, {{0.0, 0.0}, {-1.0, 10.104}, {-10.0, 10.104}});
  EXPECT_EQ(s.out->tsunami_below_crest[0], 1);
  EXPECT_DOUBLE_EQ(s.out->tsunami_top_level[0], 4.0);
  // Front 133.377 + 444.59, back 5.052 + 90.936.
  const PointResultant& p = t.point[0];
  ASSERT_EQ(p.piece_count, 4);
  EXPECT_EQ(p.piece_number[3], 4);
  EXPECT_NEAR(p.sum_force, 673.955, 1e-9);
  EXPECT_NEAR(p.sum_moment, 4279.836, 1e-9);
  // Front uplift 44.459 against the back's −10.104: two triangles.
  const UpliftRecord& u = t.uplift[0];
  EXPECT_DOUBLE_EQ(u.pu, 44.459);
  EXPECT_DOUBLE_EQ(u.pu_back, -10.104);
  EXPECT_EQ(u.width_flag, 2);
  EXPECT_DOUBLE_EQ(u.piece_width[0], 8.148);
  EXPECT_NEAR(u.sum_force, 171.77, 1e-9);
  EXPECT_NEAR(u.sum_moment, 1313.549, 1e-9);
  // The Tanimoto pull has no pressure.
  const PressureTable& pull = s.table(tsunami_table_index(0, 1));
  EXPECT_EQ(pull.front.count + pull.back.count, 0);
  EXPECT_EQ(pull.point[0].sum_force, 0.0);
}

TEST(HaatsuStage, RockFoundedWallHasNoTanimotoUplift) {
  Stage s = tanimoto_push();
  s.d.common.rock_founded = 1;
  calc_haatsu(*s.run, *s.out);
  const UpliftRecord& u = s.table(tsunami_table_index(0, 0)).uplift[0];
  EXPECT_EQ(u.state, 4);
  EXPECT_EQ(u.piece_count, 0);
}

TEST(HaatsuStage, ZeroAmplitudeEndsTheRunWithItsMessage) {
  Stage s = tanimoto_push();
  s.d.tsunami.slot[0][0].tsunami_amplitude = 0.0;
  std::vector<std::string> shown;
  set_message_sink([&](const std::string& kind, const std::string& title, const std::string& text) {
    if (kind == "MSG") shown.push_back(title + "|" + text);
  });
  int status = 99;
  try {
    calc_haatsu(*s.run, *s.out);
  } catch (const EndOfRun& e) {
    status = e.status;
  }
  set_message_sink({});
  EXPECT_EQ(status, -1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::string("error|") + pressure_fault_message(PressureFaultKind::ZeroTsunamiAmplitude));
}

TEST(HaatsuStage, FishingPortUpliftRules) {
  Stage s;
  DesignConditions& d = s.d;
  d.design_standard = 2;
  d.water_unit_weight = 10.1;
  d.tide_level[0] = 0.0;
  d.wave[0].ground_level_h = -12.0;
  d.wave[0].wave_period = 8.0;
  d.wave[0].wave_h13 = 4.0;
  d.wave[0].alpha1 = 1.0;
  d.wave[0].alpha2 = 1.2;
  d.wave[0].incidence_angle = 45.0;
  d.common.ground_level_d = -6.0;  // d < 2H: breaking wave
  s.run->wave_crest_level = 3.0;
  s.run->wall_bottom_level = -8.0;
  s.add_point(-4.0, 0.0, 10.0, 10.0);
  s.add_point(-8.0, 0.0, 10.0, 10.0);
  d.case_switch[0][0] = kCaseStudied;
  d.uplift_rule1 = 1;  // breaking wave: pu everywhere
  calc_haatsu(*s.run, *s.out);
  const PressureTable& t = s.table(0);
  EXPECT_EQ(t.setup.fishing_code, kBreakingWave);
  expect_segments(t.front, {{3.0, 48.48}, {-4.0, 48.48}, {-8.0, 48.48}});
  EXPECT_DOUBLE_EQ(t.uplift[0].pu, 50.5);
  EXPECT_DOUBLE_EQ(t.uplift[1].pu, 50.5);
  EXPECT_EQ(s.out->wave_overtop_flag[0], 1);

  d.common.rock_founded = 1;
  calc_haatsu(*s.run, *s.out);
  EXPECT_EQ(s.table(0).uplift[0].state, 1);
  EXPECT_EQ(s.table(0).uplift[1].piece_count, 0);
}


// Standing wave H 2, T 8 s over 12 m (fishing_hand_check.py): δ0 0.218,
// p1 20.958, p2 13.144, pu 16.449; partial breaking considered.
Stage fishing_standing() {
  Stage s;
  DesignConditions& d = s.d;
  d.design_standard = 2;
  d.water_unit_weight = 10.1;
  d.tide_level[0] = 0.0;
  d.wave[0].ground_level_h = -12.0;
  d.wave[0].wave_period = 8.0;
  d.wave[0].wave_h13 = 2.0;
  d.wave[0].alpha1 = 1.0;
  d.common.ground_level_d = -9.0;
  s.run->wave_crest_level = 10.0;
  s.run->wall_bottom_level = -8.0;
  for (double y : {0.5, -0.5, -4.0, -8.0}) s.add_point(y, 0.0, 10.0, 10.0);
  d.case_switch[0][0] = kCaseStudied;
  return s;
}

TEST(HaatsuStage, FishingStandingWaveUpliftNearTheTideLevel) {
  Stage s = fishing_standing();
  calc_haatsu(*s.run, *s.out);
  const PressureTable& t = s.table(0);
  ASSERT_EQ(t.setup.fishing_code, kStandingWave);
  // Within H/2 above the level: the crest diagram (2.218 − 0.5) × 20.958 / 2.218;
  // within H/2 below: the line from p1 to p2; lower: the face at the toe; the
  // wall base: pu.
  const double expected[] = {16.233, 20.632, 18.354, 16.449};
  for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(t.uplift[j].pu, expected[j]) << j;

  s.d.uplift_above_tide = 1;
  s.d.uplift_above_tide_distance = 0.3;
  calc_haatsu(*s.run, *s.out);
  EXPECT_EQ(s.table(0).uplift[0].dw_flag, 2);  // the standing wave keeps the face intensity
  EXPECT_DOUBLE_EQ(s.table(0).uplift[0].pu, 20.2);
  EXPECT_EQ(s.table(0).uplift[1].dw_flag, 0);
}

TEST(HaatsuStage, TsunamiInputIntensityOnBothFaces) {
  Stage s = tanimoto_push();
  s.d.intensity_input = 1;
  IntensityCase& c = s.run->tsunami_intensity.cases[0];
  c.point_count[0] = 1;
  c.segment[0][0] = {9.0, -12.0, 0.0, 21.0};  // cut at the crest 7 and the wall bottom -10
  c.point_count[1] = 1;
  c.segment[1][0] = {0.0, -10.0, 0.0, -10.0};
  c.uplift[0][0] = 5.0;
  c.uplift[0][1] = -5.0;
  c.uplift[0][2] = -1.0;
  calc_haatsu(*s.run, *s.out);
  const PressureTable& t = s.table(tsunami_table_index(0, 0));
  expect_segments(t.front, {{7.0, 2.0}, {-10.0, 19.0}});
  expect_segments(t.back, {{0.0, 0.0}, {-10.0, -10.0}});
  const UpliftRecord& u = t.uplift[0];
  EXPECT_DOUBLE_EQ(u.pu, 5.0);
  EXPECT_DOUBLE_EQ(u.crown_front, -1.0);
  EXPECT_DOUBLE_EQ(u.crown_y1, 7.0);
  // 5 and −5 over 10 m: two triangles of 5 m; the crown's −1 over 10 m.
  EXPECT_EQ(u.width_flag, 2);
  ASSERT_EQ(u.piece_count, 3);
  EXPECT_DOUBLE_EQ(u.sum_force, 12.5 - 12.5 - 5.0);
  EXPECT_EQ(s.out->tsunami_below_crest[0], 0);  // set by the formula only
}

}  // namespace
}  // namespace qdx::engine
