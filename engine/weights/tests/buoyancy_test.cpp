// The buoyancy stage against hand calculations: a wall cut at the design
// tide (factored or not), the whole section, the sloped waterline of a
// rock-founded wall and its end points, the raised tsunami levels and the
// line of the tsunami input. Water weighs 10.1 kN/m3 throughout (the
// saturated minus the submerged unit weight of every block).
#include <gtest/gtest.h>

#include "engine/weights/buoyancy_stage.h"
#include "engine/weights/self_weight.h"
#include "engine/weights/tests/weight_fixture.h"

namespace qdx::engine {
namespace {

constexpr double kWater = 10.1;

class Buoyancy : public ::testing::Test {
 protected:
  testing::RunInFolder f;
  engine::Run& run = *f.run;
  PressureResults pressure;
  WeightResults weights;
  BuoyancyResults out;

  void SetUp() override {
    testing::basic_conditions(run);
    run.wall_bottom_level = 0;
    run.wave_crest_level = 5;
  }

  // Block A: a rectangle 4 wide and 5 high from x = x0 on the base level 0,
  // one check point at its harbour-side toe with the negative-pressure
  // point at its sea-side toe.
  void rectangle(double x0 = 0) {
    testing::polygon_block(run, 0, {{0, 0}, {0, 5}, {4, 5}, {4, 0}}, 24.0, 24.0, x0, 0);
    testing::relate(run, 0);
    run.check_points[0].check_x = x0 + 4;
    run.check_points[0].negative_x = x0;
  }

  void run_stage() {
    calc_jijyu(run, weights);
    calc_furyoku(run, pressure, weights, out);
  }

  std::string run_to_stop(testing::Captured& captured) {
    EXPECT_EQ(testing::ending_status([&] { run_stage(); }), -1);
    return captured.messages.size() == 1 ? captured.messages[0] : std::string();
  }

  // The rock-founded wave crest of slot 0 with its front level at `front`.
  void rock_founded_crest(double tide, double front) {
    run.activity.fishing_rock_founded = 1;
    run.design.case_switch[0][0] = 1;
    run.design.tide_level[0] = tide;
    pressure.wave_overtop_flag[0] = 0;
    pressure.wave_action_top[0] = front;
  }
};

TEST_F(Buoyancy, PartlySubmergedCaissonIsWaterTimesVolumeAtItsCentroid) {
  CaissonPart& c = testing::example_caisson(run, 0);  // 5 wide, 10 high, from x = 0
  c.gamma_sub = c.gamma_wet - kWater;
  testing::relate(run, 0);
  run.check_points[0].check_x = 6, run.check_points[0].negative_x = 1;
  run.wave_crest_level = 10;
  run.design.tide_level[0] = 6.0;
  run.design.case_switch[0][0] = 1;
  run_stage();
  // 5 x 6 m2 under water, centroid at x = 2.5.
  const double b = kWater * 5 * 6;  // 303
  const KentotenWeight& s = out.buoyancy_sum(0, 0)[0];
  EXPECT_NEAR(s.sum_weight, b, 1e-9);
  EXPECT_NEAR(s.sum_moment_point, b * (6 - 2.5), 1e-9);
  EXPECT_NEAR(s.sum_moment_negative, b * (2.5 - 1), 1e-9);
  EXPECT_EQ(buoyancy_sums_of_case(out, 0, 0, 0, 2), &out.buoyancy_sum(0, 2));
  EXPECT_NEAR((*buoyancy_sums_of_case(out, 0, 0, 0, 2))[0].sum_weight, b, 1e-9);
  EXPECT_EQ(out.buoyancy_computed[0], 1);
  // The whole section: all 5 x 10 m2.
  EXPECT_NEAR(out.whole_section_sum()[0].sum_weight, kWater * 50, 1e-9);
  EXPECT_EQ(out.whole_section_list.level_factor, 1.0);
  EXPECT_EQ(out.whole_section_list.cut_level, 0.0);
}

TEST_F(Buoyancy, FactoredDesignTideCutsTheWallHigher) {
  rectangle(1.0);
  run.design.tide_level[0] = 2.0;
  run.design.partial_factor[4][1] = 1.10;  // slot 0, FactorColumn 1
  run_stage();
  const PieceList& plain = out.buoyancy_list[0][0];
  const PieceList& factored = out.buoyancy_list[1][0];
  EXPECT_DOUBLE_EQ(factored.cut_level, 2.2);
  EXPECT_DOUBLE_EQ(factored.base_level, 2.0);
  EXPECT_DOUBLE_EQ(factored.level_factor, 1.1);
  EXPECT_DOUBLE_EQ(plain.cut_level, 2.0);
  EXPECT_EQ(out.tide_factored[0][1], 1);
  EXPECT_EQ(out.tide_factored[0][0], 0);
  // 4 x 2.2 under water, centroid x = 3, the check point at x = 5.
  const KentotenWeight& s = out.buoyancy_sum(0, 1)[0];
  EXPECT_NEAR(s.sum_weight, kWater * 4 * 2.2, 1e-9);
  EXPECT_NEAR(s.sum_moment_point, kWater * 4 * 2.2 * 2, 1e-9);
  EXPECT_NEAR(out.buoyancy_sum(0, 0)[0].sum_weight, kWater * 4 * 2.0, 1e-9);
  EXPECT_NEAR(out.buoyancy_sum_deducted(0, 1)[0].sum_weight, kWater * 4 * 2.2, 1e-9);
}

TEST_F(Buoyancy, TideAtOrBelowTheBottomOrUnusedLeavesTheSlotEmpty) {
  rectangle();
  run.design.tide_level[0] = 0.00005;  // within 0.0001 of the bottom
  run.design.tide_level[1] = -1.0;
  run.design.tide_level[2] = 3.0;
  run.design.tide_used[2] = 2;
  run.design.tide_level[3] = 3.0;
  run_stage();
  EXPECT_EQ(out.buoyancy_computed[0], 0);
  EXPECT_EQ(out.buoyancy_computed[1], 0);
  EXPECT_EQ(out.buoyancy_computed[2], 1);
  EXPECT_EQ(out.buoyancy_list[0][2].count, 0);
  for (int t : {0, 1, 2}) EXPECT_EQ(out.buoyancy_sum(t, 0)[0].sum_weight, 0.0);
  EXPECT_NEAR(out.buoyancy_sum(3, 0)[0].sum_weight, kWater * 12, 1e-9);
  EXPECT_NEAR(out.whole_section_sum()[0].sum_weight, kWater * 20, 1e-9);
}

TEST_F(Buoyancy, RockFoundedWallFollowsTheSlopedWaterline) {
  rectangle();
  rock_founded_crest(2.0, 3.0);
  run_stage();
  ASSERT_EQ(out.buoyancy_rule[0][0][0], 7);
  const PieceList& list = out.rock_wave_list[0];
  EXPECT_DOUBLE_EQ(list.waterline_x1, 0);
  EXPECT_DOUBLE_EQ(list.waterline_y1, 3);
  EXPECT_DOUBLE_EQ(list.waterline_x2, 4);
  EXPECT_DOUBLE_EQ(list.waterline_y2, 2);
  // A trapezoid 3 high at x = 0 and 2 high at x = 4: area 10, centroid
  // x = 4 (3 + 2 x 2) / (3 (3 + 2)) = 28/15. The piece's centroid is kept
  // to 0.001 m, so its moments agree within 101 x 0.0005.
  const double b = kWater * 10, gx = 28.0 / 15;
  const KentotenWeight& s = out.rock_wave_sum(0)[0];
  EXPECT_NEAR(s.sum_weight, b, 0.002);
  EXPECT_NEAR(s.sum_moment_point, b * (4 - gx), 0.06);
  EXPECT_NEAR(s.sum_moment_negative, b * gx, 0.06);
  EXPECT_EQ(buoyancy_sums_of_case(out, 0, 0, 0, 1), &out.rock_wave_sum(0));
}

TEST_F(Buoyancy, RockFoundedCaissonIsCutAtTheTideNotTheLine) {
  rectangle();
  CaissonPart& c = testing::example_caisson(run, 1);
  c.ref_x = 4;  // behind the rectangle, 5 wide
  c.gamma_sub = c.gamma_wet - kWater;
  const float outline[4][2] = {{4, 0}, {4, 10}, {9, 10}, {9, 0}};
  c.outline_count = 4;
  for (int k = 0; k < 4; ++k) c.outline_x[k] = outline[k][0], c.outline_y[k] = outline[k][1];
  testing::relate(run, 1);
  rock_founded_crest(2.0, 3.0);
  run_stage();
  // The line now ends at the caisson's back face (x = 9, level 2); the
  // rectangle lies under the line from (0, 3) to (9, 2), the caisson is cut
  // at the tide: 5 x 2.
  double weight[2] = {};
  for (int k = 0; k < out.rock_wave_list[0].count; ++k)
    weight[out.rock_wave_list[0].piece[k].block] = out.rock_wave_list[0].piece[k].sum_weight;
  EXPECT_NEAR(out.rock_wave_list[0].waterline_x2, 9, 1e-6);
  EXPECT_NEAR(weight[1], kWater * 10, 1e-9);
  // The rectangle: 3 high at x = 0, 3 - 4/9 at x = 4.
  EXPECT_NEAR(weight[0], kWater * 4 * (3 + (3 - 4.0 / 9)) / 2, 0.02);
}

TEST_F(Buoyancy, RockFoundedBackEndComesFromTheFileOrStopsTheRun) {
  rectangle();
  rock_founded_crest(6.0, 3.0);  // the tide stands above the wall: no back crossing
  {
    testing::Captured captured;
    const std::string msg = run_to_stop(captured);
    EXPECT_NE(msg.find("GANWTL_X.DAT"), std::string::npos) << msg;
    EXPECT_NE(msg.find("6.000"), std::string::npos) << msg;
  }
  // The file gives the back end (4, 2): the same trapezoid as above.
  f.dir.write("GANWTL_X.DAT", "4.0             ignored\r\n2.0\r\n");
  run_stage();
  EXPECT_DOUBLE_EQ(out.rock_wave_list[0].waterline_x2, 4);
  EXPECT_DOUBLE_EQ(out.rock_wave_list[0].waterline_y2, 2);
  EXPECT_NEAR(out.rock_wave_sum(0)[0].sum_weight, kWater * 10, 0.002);
  // A file without a number on a line is refused, not read as 0.
  f.dir.write("GANWTL_X.DAT", "4.0\r\nabc\r\n");
  testing::Captured captured;
  const std::string msg = run_to_stop(captured);
  EXPECT_NE(msg.find("2 行目"), std::string::npos) << msg;
}

TEST_F(Buoyancy, RockFoundedFrontLevelOffTheWallStopsTheRun) {
  rectangle();
  rock_founded_crest(2.0, 7.0);  // the front level lies above the wall
  testing::Captured captured;
  const std::string msg = run_to_stop(captured);
  EXPECT_NE(msg.find("7.000"), std::string::npos) << msg;
  EXPECT_NE(msg.find("波の山"), std::string::npos) << msg;
}

TEST_F(Buoyancy, RockFoundedTsunamiBelowTheCrestUsesItsFrontLevel) {
  rectangle();
  run.activity.fishing_rock_founded = 1;
  run.design.case_switch[0][5] = 1;  // pull only
  run.design.tide_level[0] = 2.0;
  pressure.tsunami_below_crest[0] = 1;
  pressure.tsunami_top_level[0] = 3.0;
  run_stage();
  ASSERT_EQ(out.buoyancy_rule[0][2][1], 8);
  EXPECT_NEAR(out.rock_tsunami_sum(0)[0].sum_weight, kWater * 10, 0.002);
}

TEST_F(Buoyancy, RaisedTsunamiLevelsPerValueColumn) {
  rectangle();
  run.design.tide_level[0] = 2.0;
  run.design.case_switch[0][4] = run.design.case_switch[0][5] = 1;
  run.design.tsunami.slot[0][0].tsunami_formula = 4;
  run.design.tsunami.slot[0][0].tsunami_eta_f = 1.0;
  run.design.tsunami.slot[0][1].tsunami_formula = 4;
  run.design.tsunami.slot[0][1].tsunami_eta_r = -0.5;
  run.design.partial_factor[4][9] = 1.1;  // the tsunami sliding column
  run_stage();
  ASSERT_EQ(out.buoyancy_rule[0][2][0], 9);
  ASSERT_EQ(out.buoyancy_rule[0][2][1], 10);
  EXPECT_DOUBLE_EQ(out.tsunami_push_list[1][0].cut_level, 3.3);
  EXPECT_DOUBLE_EQ(out.tsunami_push_list[1][0].base_level, 3.0);
  EXPECT_NEAR(out.tsunami_push_sum(0, 0)[0].sum_weight, kWater * 4 * 3.0, 1e-9);
  EXPECT_NEAR(out.tsunami_push_sum(0, 1)[0].sum_weight, kWater * 4 * 3.3, 1e-9);
  EXPECT_NEAR(out.tsunami_pull_sum(0, 1)[0].sum_weight, kWater * 4 * 1.5 * 1.1, 1e-9);
  EXPECT_NEAR(out.tsunami_pull_sum(0, 2)[0].sum_weight, kWater * 4 * 1.5, 1e-9);
  EXPECT_EQ(out.tsunami_push_list[0][1].count, 0);  // no such rule in slot 1
}

// "任意ライン": the tsunami input gives the line's front and back levels.
TEST_F(Buoyancy, InputLineCutsTheWallBelowTheGivenLine) {
  rectangle();
  run.design.intensity_input = 1;
  run.design.tide_level[0] = 1.0;
  run.design.case_switch[0][4] = run.design.case_switch[0][5] = 1;
  IntensityCase& push = run.tsunami_intensity.cases[0];
  push.buoyancy_switch = 3;
  push.kept[0] = 3.0, push.kept[1] = 2.0;  // sloped
  IntensityCase& pull = run.tsunami_intensity.cases[1];
  pull.buoyancy_switch = 3;
  pull.kept[0] = pull.kept[1] = 2.5;  // level
  run_stage();
  ASSERT_EQ(out.buoyancy_rule[0][2][0], 11);
  ASSERT_EQ(out.buoyancy_rule[0][2][1], 11);
  const double b = kWater * 10, gx = 28.0 / 15;
  EXPECT_NEAR(out.line_sum(0, 0)[0].sum_weight, b, 0.002);
  EXPECT_NEAR(out.line_sum(0, 0)[0].sum_moment_point, b * (4 - gx), 0.06);
  EXPECT_NEAR(out.line_sum(0, 1)[0].sum_weight, b, 1e-9);
  EXPECT_NEAR(out.line_sum(0, 1)[0].sum_moment_negative, b * 2, 1e-9);
  EXPECT_EQ(buoyancy_sums_of_case(out, 0, 2, 1, 4), &out.line_sum(0, 1));
}

TEST_F(Buoyancy, InputLineOffTheWallStopsTheRun) {
  rectangle();
  run.design.intensity_input = 1;
  run.design.case_switch[0][4] = 1;
  IntensityCase& push = run.tsunami_intensity.cases[0];
  push.buoyancy_switch = 3;
  push.kept[0] = 3.0, push.kept[1] = 8.0;  // the back level above the wall
  f.dir.write("GANWTL_X.DAT", "4.0\r\n2.0\r\n");  // belongs to the rock-founded line only
  testing::Captured captured;
  const std::string msg = run_to_stop(captured);
  EXPECT_NE(msg.find("任意ライン"), std::string::npos) << msg;
  EXPECT_NE(msg.find("8.000"), std::string::npos) << msg;
}

TEST_F(Buoyancy, DeductedSumsLeaveOutPulledOutInfill) {
  CaissonPart& c = testing::example_caisson(run, 0);
  run.blocks.block[0].block_type = 3;  // the same walls as a cellular block
  c.gamma_sub = c.gamma_wet - kWater;
  c.fill_layers = 1;
  c.fill_thickness[0][0] = 10;
  c.fill_gamma_wet[0] = 18, c.fill_gamma_sat[0] = 20, c.fill_gamma_sub[0] = 20 - kWater;
  testing::relate(run, 0);
  run.wave_crest_level = 10;
  run.design.tide_level[0] = 6.0;
  run_stage();
  const KentotenWeight& plain = out.buoyancy_sum(0, 0)[0];
  const KentotenWeight& kept = out.buoyancy_sum_deducted(0, 0)[0];
  EXPECT_EQ(plain.entry_count, kept.entry_count);
  EXPECT_DOUBLE_EQ(plain.sum_weight, kept.sum_weight);

  c.fill_pullout[0] = 1;
  run_stage();
  EXPECT_EQ(kept.entry_count, plain.entry_count - 1);
  EXPECT_LT(kept.sum_weight, plain.sum_weight - 1);
  EXPECT_EQ(out.whole_section_sum_deducted()[0].entry_count, out.whole_section_sum()[0].entry_count - 1);
}

TEST_F(Buoyancy, ARunAfterAnotherStartsFromEmptyTables) {
  rectangle();
  rock_founded_crest(2.0, 3.0);
  run_stage();
  run.activity.fishing_rock_founded = 0;
  run_stage();
  EXPECT_EQ(out.buoyancy_rule[0][0][0], 1);
  EXPECT_EQ(out.rock_wave_list[0].count, 0);
  EXPECT_EQ(out.rock_wave_sum(0)[0].sum_weight, 0.0);
}

}  // namespace
}  // namespace qdx::engine
