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
  // Moments of the wave trough and the pull wave are taken about the
  // negative-pressure check point, which need not match the check point.
  void set_negative(int j, double level, double x) {
    run->check_points[j].negative_level = level;
    run->check_points[j].negative_x = x;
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

// Runs the stage and collects the message boxes it shows ("title|text");
// the status its end of run carried, 99 when it ran through.
int run_showing_messages(Stage& s, std::vector<std::string>& shown) {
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
  return status;
}

TEST(HaatsuStage, ZeroAmplitudeEndsTheRunWithItsMessage) {
  Stage s = tanimoto_push();
  s.d.tsunami.slot[0][0].tsunami_amplitude = 0.0;
  s.d.tide_name[0] = "H.W.L.";
  std::vector<std::string> shown;
  int status = run_showing_messages(s, shown);
  EXPECT_EQ(status, -1);
  ASSERT_EQ(shown.size(), 1u);
  // The message names the case it stopped at.
  EXPECT_EQ(shown[0], std::string("error|") + pressure_fault_message(PressureFaultKind::ZeroTsunamiAmplitude) +
                          "\nケース: 潮位 1 (H.W.L.) 津波時 押し波");
}

// A ground level at d so far down that 2d/H overflows: the case stops with
// the term named, before a report could print "inf".
TEST(HaatsuStage, ATermThatIsNotFiniteEndsTheRunNamingIt) {
  Stage s = harbour_impulsive();
  s.d.wave[0].impulsive_breaking = 0;
  s.d.common.ground_level_d = -1e308;
  s.d.tide_name[0] = "H.W.L.";
  std::vector<std::string> shown;
  int status = run_showing_messages(s, shown);
  EXPECT_EQ(status, -1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::string("error|") + pressure_fault_message(PressureFaultKind::NotFinite) +
                          "\n(2d/H)\nケース: 潮位 1 (H.W.L.) 波浪時 波の山");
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

// Wave trough of the harbour standard, two check points whose negative-
// pressure points differ from the check points. H = 5.2:
//   p_negative = round(5.05215 × 5.2 = 26.27118) = 26.271, a = round(2.6) = 2.6;
//   crest 5 above the tide 0, a ≤ D = 10: (0, 0) → (−2.6, 26.271) → (−10, 26.271).
//   Split at the front toe −2: 26.271 × 2 / 2.6 = 20.2085 → 20.208.
// Resultants about the negative levels −1.5 and −9.3:
//   j0, band 0 → −2 (h 2): 20.208 × 1 = 20.208 at round(2/3 − 0.5) = 0.167, M 3.375.
//   j1, band −2 → −2.6 (h 0.6): 6.062 at 7.1 (43.04), 7.881 at 6.9 (54.379);
//       uniform −2.6 → −10 (h 7.4): 194.405 at 3.7 − 0.7 = 3.0 (583.215).
//   Drop −1.5 − (−9.3) = 7.8, transfer round(20.208 × 7.8) = 157.622;
//   j1: 228.556, 3.375 + 157.622 + 43.04 + 54.379 + 583.215 = 841.631.
// Uplift (uplift_rule2 0, neither negative level at the wall bottom −10, so the
// face at the toe), arms from the negative x:
//   j0: 20.208 over 12: 121.248 at 12/3 − 2 = 2.0, M 242.496;
//   j1: 26.271 over 16: 210.168 at 16/3 − 3 = 2.333, M 490.322.
TEST(HaatsuStage, HarbourTroughTakesMomentsAboutTheNegativePoints) {
  Stage s;
  DesignConditions& d = s.d;
  d.design_standard = 1;
  d.tide_level[0] = 0.0;
  d.wave[0].ground_level_h = -15.0;
  d.wave[0].wave_length_switch = 1;
  d.wave[0].wave_length = 100.0;
  d.wave[0].wave_hmax = 5.2;
  d.common.ground_level_h2 = -10.0;
  s.run->wave_crest_level = 5.0;
  s.run->wall_bottom_level = -10.0;
  s.add_point(-2.0, 0.0, 12.0, 10.0);
  s.add_point(-10.0, 0.0, 16.0, 14.0);
  s.set_negative(0, -1.5, 2.0);
  s.set_negative(1, -9.3, 3.0);
  d.case_switch[0][1] = kCaseStudied;
  calc_haatsu(*s.run, *s.out);
  EXPECT_EQ(s.table(wave_table_index(0, 0)).front.count, 0);
  const PressureTable& t = s.table(wave_table_index(0, 1));
  EXPECT_DOUBLE_EQ(t.setup.p_negative, 26.271);
  expect_segments(t.front, {{0.0, 0.0}, {-2.0, 20.208}, {-2.6, 26.271}, {-10.0, 26.271}});
  EXPECT_EQ(t.front.kind[2], kUniformSegment);
  ASSERT_EQ(t.point[0].piece_count, 1);
  EXPECT_DOUBLE_EQ(t.point[0].piece_arm[0], 0.167);
  EXPECT_NEAR(t.point[0].sum_force, 20.208, 1e-9);
  EXPECT_NEAR(t.point[0].sum_moment, 3.375, 1e-9);
  EXPECT_NEAR(t.point[0].level_drop, 7.8, 1e-9);
  EXPECT_NEAR(t.point[0].transfer_moment, 157.622, 1e-9);
  ASSERT_EQ(t.point[1].piece_count, 3);
  EXPECT_NEAR(t.point[1].sum_force, 228.556, 1e-9);
  EXPECT_NEAR(t.point[1].sum_moment, 841.631, 1e-9);
  EXPECT_DOUBLE_EQ(t.uplift[0].pu, 20.208);
  EXPECT_DOUBLE_EQ(t.uplift[0].piece_arm[0], 2.0);
  EXPECT_NEAR(t.uplift[0].sum_moment, 242.496, 1e-9);
  EXPECT_DOUBLE_EQ(t.uplift[1].pu, 26.271);
  EXPECT_NEAR(t.uplift[1].sum_force, 210.168, 1e-9);
  EXPECT_DOUBLE_EQ(t.uplift[1].piece_arm[0], 2.333);
  EXPECT_NEAR(t.uplift[1].sum_moment, 490.322, 1e-9);
}

// Upper slope 細山田 on the impulsive case (H 8, L 108.981), A (0, −0.7) below
// the tide level, B (4, 7.3): sin²α = 0.8, tan²α = 4, sin 2α = 0.8.
//   λSL: 1.25 + 0.115 − 23 × 0.07341 / 4 = 0.943 → 1.0 (cap 1.25).
//   λV: 11 × (−0.7) / 108.981 + 1.1 = 1.029 → 1.1; 1.1 − 5 × 8 / 108.981 = 0.733,
//       below 0.75, so 0.75 is used.
//   Front split at A: 192.467 − 29.255 × 0.7 / 8 = 189.907; at −3:
//       189.907 − 26.695 × 2.3 / 7.3 = 181.496.
// Check point −3 (x 10): sloped 1154.802 (arm 7) + 67.363 (2.767) + 66.467
//   (2.533) = 1288.632, M 8438.368, arm 6.548; upright 218.393 (1.533) +
//   208.720 (0.767) = 427.113, M 494.884, arm 1.159.
//   upright 0.75 × 427.113 = 320.335, M round(320.335 × 1.159) = 371.268;
//   horizontal 0.8 × 1288.632 = 1030.906, M × 6.548 = 6750.372;
//   vertical 0.4 × 1288.632 = 515.453 at 10 − (−3 + 6.548 + 0.7) / 2 = 7.876,
//   M 4059.708; totals 1351.241 and 7121.64.
// Check point −8: every arm 5 more; upright adds −3 → −8: 453.74 (3.333),
//   408.03 (1.667): 1288.883, M 4822.95, arm 3.742; 0.75 × = 966.662,
//   M 3617.249; sloped M 14881.528, arm 11.548, horizontal M 11904.902;
//   totals 1997.568 and 15522.151; the vertical arm stays 7.876.
TEST(HaatsuStage, UpperSlopeEachCheckPointSumsItsOwnBand) {
  Stage s = harbour_impulsive();
  s.d.upper_slope_formula = 1;
  s.d.upper_slope_a[0] = 0.0;
  s.d.upper_slope_a[1] = -0.7;
  s.d.upper_slope_b[0] = 4.0;
  s.d.upper_slope_b[1] = 7.3;
  calc_haatsu(*s.run, *s.out);
  const PressureTable& t = s.table(0);
  EXPECT_DOUBLE_EQ(t.setup.lambda_sl, 1.0);
  EXPECT_DOUBLE_EQ(t.setup.lambda_v_unclamped, 0.733);
  EXPECT_DOUBLE_EQ(t.setup.lambda_v, 0.75);
  expect_segments(t.front, {{12.0, 0.0}, {0.0, 192.467}, {-0.7, 189.907}, {-3.0, 181.496}, {-8.0, 163.212}});
  struct Expected {
    int pieces;
    double part_force0, part_moment0, part_force1, part_moment1, slope_arm, upright_arm;
    double upright_force, upright_moment, h_moment, total_h, total_hm;
  };
  const Expected want[2] = {
      {5, 1288.632, 8438.368, 427.113, 494.884, 6.548, 1.159, 320.335, 371.268, 6750.372, 1351.241, 7121.64},
      {7, 1288.632, 14881.528, 1288.883, 4822.95, 11.548, 3.742, 966.662, 3617.249, 11904.902, 1997.568,
       15522.151},
  };
  for (int j = 0; j < 2; ++j) {
    const SlopeResult& r = t.slope[j];
    const Expected& e = want[j];
    EXPECT_EQ(r.piece_count, e.pieces) << j;
    EXPECT_NEAR(r.part_force[0], e.part_force0, 1e-9) << j;
    EXPECT_NEAR(r.part_moment[0], e.part_moment0, 1e-9) << j;
    EXPECT_NEAR(r.part_force[1], e.part_force1, 1e-9) << j;
    EXPECT_NEAR(r.part_moment[1], e.part_moment1, 1e-9) << j;
    EXPECT_DOUBLE_EQ(r.slope_arm, e.slope_arm) << j;
    EXPECT_DOUBLE_EQ(r.upright_arm, e.upright_arm) << j;
    EXPECT_DOUBLE_EQ(r.upright_force_used, e.upright_force) << j;
    EXPECT_DOUBLE_EQ(r.upright_moment, e.upright_moment) << j;
    EXPECT_DOUBLE_EQ(r.slope_horizontal, 1030.906) << j;
    EXPECT_DOUBLE_EQ(r.slope_h_moment, e.h_moment) << j;
    EXPECT_DOUBLE_EQ(r.slope_vertical, 515.453) << j;
    EXPECT_DOUBLE_EQ(r.vertical_arm, 7.876) << j;
    EXPECT_DOUBLE_EQ(r.total_v_moment, 4059.708) << j;
    EXPECT_NEAR(r.total_horizontal, e.total_h, 1e-9) << j;
    EXPECT_NEAR(r.total_h_moment, e.total_hm, 1e-9) << j;
    EXPECT_EQ(t.point[j].piece_count, 0) << j;
  }
}

// 水工研提案式 push and pull on slot 0: tide 0, crest 6, wall bottom −10, the
// rear band limited to the given level 3; check points at −4.3 (x 0..12,
// check x 9, negative −3.6 at x 2) and −10 (x 0..14, check x 11, negative
// −9.4 at x 3). w = 10.1043.
// Push (ηf 8, αf 1.07, ηr 4.2, αr 0.9):
//   front: top 6, p 18 × w × 1.07 = 194.609, top 2 / 18 × 194.609 = 21.623;
//   back: top 3, p 14.2 × w × 0.9 = 129.133, top 1.2 / 14.2 × 129.133 = 10.913;
//   at −4.3: 132.983 front, −77.298 back.
//   j0: 111.358 (6.867) + 684.862 (3.433) − 39.832 (4.867) − 282.138 (2.433)
//       = 474.25, M 764.695 + 2351.131 − 193.862 − 686.442 = 2235.522;
//   transfer round(474.25 × 5.7) = 2703.225;
//   j1 adds 379.002 (3.8), 554.636 (1.9), −220.299 (3.8), −368.029 (1.9):
//       819.56, M 5896.372.
//   Uplift j0: 132.983 and 77.298 over 12 (arms 9 − 4 = 5, 9 − 8 = 1), crown
//       −21.623 (5) and −10.913 (1): 797.898 + 463.788 − 129.738 − 65.478 =
//       1066.47, M 3989.49 + 463.788 − 648.69 − 65.478 = 3739.11.
//   Uplift j1 over 14 (arms 6.333, 1.667): 1362.263 + 903.931 − 151.361 −
//       76.391 = 2038.442, M 8627.212 + 1506.853 − 958.569 − 127.344 = 9048.152.
// Pull (ηf 1.3, ηr 4.7, α 1): front 11.3 × w = 114.179 (top 0), back 14.7 × w
//   = 148.533, top 1.7 / 14.7 × 148.533 = 17.177; at −4.3: −56.584, 90.938.
//   About the negative levels: j0 −158.435 (1.167) + 62.696 (4.167) + 331.924
//   (1.733) = 236.185, M −184.894 + 261.254 + 575.224 = 651.584; transfer
//   round(236.185 × 5.8) = 1369.873; j1 adds −161.264 (3.2), −325.41 (1.3),
//   259.173 (3.2), 423.319 (1.3): 432.003, M 2462.048.
//   Uplift j0 from x 2: 56.584 (arm 2), 90.938 (6), crown back −17.177 (6):
//       782.07, M 679.008 + 3273.768 − 618.372 = 3334.404;
//   j1 from x 3 over 14: 799.253 (1.667), 1039.731 (6.333), −120.239 (6.333):
//       1718.745, M 1332.355 + 6584.616 − 761.474 = 7155.497.
TEST(HaatsuStage, FisheriesInstitutePushAndPullWithCrownUplift) {
  Stage s;
  DesignConditions& d = s.d;
  d.design_standard = 1;
  d.tide_level[0] = 0.0;
  s.run->wave_crest_level = 6.0;
  s.run->wall_bottom_level = -10.0;
  s.add_point(-4.3, 0.0, 12.0, 9.0);
  s.add_point(-10.0, 0.0, 14.0, 11.0);
  s.set_negative(0, -3.6, 2.0);
  s.set_negative(1, -9.4, 3.0);
  d.tsunami.tsunami_crest_mode = 1;
  d.tsunami.tsunami_crest_level = 3.0;
  d.tsunami.slot[0][0] = {kFisheriesInstitute, 0.0, 1.07, 0.9, 8.0, 4.2};
  d.tsunami.slot[0][1] = {kFisheriesInstitute, 0.0, 1.0, 1.0, 1.3, 4.7};
  d.case_switch[0][4] = kCaseStudied;
  d.case_switch[0][5] = kCaseStudied;
  calc_haatsu(*s.run, *s.out);

  const PressureTable& push = s.table(tsunami_table_index(0, 0));
  EXPECT_DOUBLE_EQ(push.tsunami.rear_limit, 3.0);
  expect_segments(push.front, {{6.0, 21.623}, {-4.3, 132.983}, {-10.0, 194.609}});
  expect_segments(push.back, {{3.0, -10.913}, {-4.3, -77.298}, {-10.0, -129.133}});
  EXPECT_NEAR(push.point[0].sum_force, 474.25, 1e-9);
  EXPECT_NEAR(push.point[0].sum_moment, 2235.522, 1e-9);
  EXPECT_NEAR(push.point[0].transfer_moment, 2703.225, 1e-9);
  EXPECT_NEAR(push.point[1].sum_force, 819.56, 1e-9);
  EXPECT_NEAR(push.point[1].sum_moment, 5896.372, 1e-9);
  EXPECT_EQ(push.uplift[0].piece_count, 4);
  EXPECT_DOUBLE_EQ(push.uplift[0].pu_back, 77.298);
  EXPECT_DOUBLE_EQ(push.uplift[0].crown_front, -21.623);
  EXPECT_NEAR(push.uplift[0].sum_force, 1066.47, 1e-9);
  EXPECT_NEAR(push.uplift[0].sum_moment, 3739.11, 1e-9);
  EXPECT_NEAR(push.uplift[1].sum_force, 2038.442, 1e-9);
  EXPECT_NEAR(push.uplift[1].sum_moment, 9048.152, 1e-9);

  const PressureTable& pull = s.table(tsunami_table_index(0, 1));
  expect_segments(pull.front, {{1.3, 0.0}, {-4.3, -56.584}, {-10.0, -114.179}});
  expect_segments(pull.back, {{3.0, 17.177}, {-4.3, 90.938}, {-10.0, 148.533}});
  EXPECT_NEAR(pull.point[0].sum_force, 236.185, 1e-9);
  EXPECT_NEAR(pull.point[0].sum_moment, 651.584, 1e-9);
  EXPECT_NEAR(pull.point[0].transfer_moment, 1369.873, 1e-9);
  EXPECT_NEAR(pull.point[1].sum_force, 432.003, 1e-9);
  EXPECT_NEAR(pull.point[1].sum_moment, 2462.048, 1e-9);
  EXPECT_DOUBLE_EQ(pull.uplift[0].pu, 56.584);
  EXPECT_EQ(pull.uplift[0].piece_count, 3);
  EXPECT_NEAR(pull.uplift[0].sum_force, 782.07, 1e-9);
  EXPECT_NEAR(pull.uplift[0].sum_moment, 3334.404, 1e-9);
  EXPECT_NEAR(pull.uplift[1].sum_force, 1718.745, 1e-9);
  EXPECT_NEAR(pull.uplift[1].sum_moment, 7155.497, 1e-9);
}

// Tanimoto–Kojima through the stage, submerged (h 12, h' 6, L 80, H 6, β 0):
//   λ1 = exp(−10 × 0.15^1.5 × 0.5^5) = 0.98201 → 0.982; η* = 1.5 × 0.982 × 6 = 8.838;
//   α1 = 0.6 + 0.5 × 0.58592² → 0.772; α3 = 1 − 0.5 (1 − 1 / cosh 0.94248) → 0.838;
//   p1 = 0.982 × 0.772 × 10.1043 × 6 = 45.9607 → 45.961; p3 = 38.515 (= pu);
//   tk_length = 0.2 × 14.838² / 6 = 7.33887 → 7.339.
//   Crest 5.3 between the tide and 8.838: 3.538 × 45.961 / 8.838 = 18.399,
//   overtopped; split at −3.2: 45.961 − 7.446 × 3.2 / 6 = 41.990.
//   j0 (−3.2): 48.757 (6.733) + 121.797 (4.967) + 73.538 (2.133) + 67.184
//   (1.067) = 311.276, M 328.281 + 604.966 + 156.857 + 71.685 = 1161.789;
//   transfer round(311.276 × 2.8) = 871.573; j1 (−6) adds 58.786 (1.867) and
//   53.921 (0.933): 423.983, M 1161.789 + 871.573 + 109.753 + 50.308 = 2193.423.
//   Uplift p3 over the acting width 7.339 (shorter than 20 and 25):
//   141.331, arms 15 − 2.446 = 12.554 (M 1774.269) and 18 − 2.446 = 15.554
//   (M 2198.262).
TEST(HaatsuStage, TanimotoKojimaLimitsTheUpliftWidthAtEveryCheckPoint) {
  Stage s;
  DesignConditions& d = s.d;
  d.design_standard = 1;
  d.tanimoto_kojima = 1;
  d.tide_level[0] = 0.0;
  WaveSlot& w = d.wave[0];
  w.ground_level_h = -12.0;
  w.wave_length_switch = 1;
  w.wave_length = 80.0;
  w.wave_hmax = 6.0;
  w.lambda_mode = 1;
  d.common.ground_level_h2 = -6.0;
  s.run->wave_crest_level = 5.3;
  s.run->wall_bottom_level = -6.0;
  s.add_point(-3.2, 0.0, 20.0, 15.0);
  s.add_point(-6.0, 0.0, 25.0, 18.0);
  d.case_switch[0][0] = kCaseStudied;
  calc_haatsu(*s.run, *s.out);
  const PressureTable& t = s.table(0);
  EXPECT_EQ(t.setup.formula_code, kTanimotoKojimaFormula);
  EXPECT_DOUBLE_EQ(t.setup.lambda1, 0.982);
  EXPECT_DOUBLE_EQ(t.setup.eta_star, 8.838);
  EXPECT_DOUBLE_EQ(t.setup.p1, 45.961);
  EXPECT_DOUBLE_EQ(t.setup.p3, 38.515);
  EXPECT_DOUBLE_EQ(t.setup.tk_length, 7.339);
  EXPECT_EQ(s.out->wave_overtop_flag[0], 1);
  expect_segments(t.front, {{5.3, 18.399}, {0.0, 45.961}, {-3.2, 41.99}, {-6.0, 38.515}});
  EXPECT_NEAR(t.point[0].sum_force, 311.276, 1e-9);
  EXPECT_NEAR(t.point[0].sum_moment, 1161.789, 1e-9);
  EXPECT_NEAR(t.point[1].sum_force, 423.983, 1e-9);
  EXPECT_NEAR(t.point[1].sum_moment, 2193.423, 1e-9);
  const double moments[2] = {1774.269, 2198.262};
  for (int j = 0; j < 2; ++j) {
    const UpliftRecord& u = t.uplift[j];
    EXPECT_DOUBLE_EQ(u.pu, 38.515) << j;
    EXPECT_EQ(u.width_flag, 1) << j;
    EXPECT_DOUBLE_EQ(u.piece_width[0], 7.339) << j;
    EXPECT_DOUBLE_EQ(u.base_x2, 7.339) << j;
    EXPECT_NEAR(u.sum_force, 141.331, 1e-9) << j;
    EXPECT_NEAR(u.sum_moment, moments[j], 1e-9) << j;
  }
}

}  // namespace
}  // namespace qdx::engine
