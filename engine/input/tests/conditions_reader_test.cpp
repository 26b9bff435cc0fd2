/*
 * Tests read_jkn_cal, which reads the design conditions file QBTJKN.CAL into run.design. The
 * fixture takes the file from testing::conditions_file(), an ExchangeWriter that records the line
 * index of each named mark. Every check compares a field with the value written at a mark's line
 * plus an offset, at an item within that line. The first tests follow the layout section by
 * section. The later ones cut, damage, lengthen or overflow single lines, and expect the strict
 * reader either to keep long values whole or to end the run with -1 and one message naming the
 * line, counted from 1.
 */
#include "engine/input/conditions_reader.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/run/tests/exchange_writer.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

using testing::ExchangeWriter;

class ConditionsReader : public ::testing::Test {
 protected:
  // The writer is built afresh for each test, and each test reads its bytes, edited or not,
  // through read() or by writing them itself.
  ExchangeWriter w = testing::conditions_file();
  testing::RunInFolder r;
  testing::Captured captured;
  // dc is a reference into r's Run, so whatever read() fills shows in it directly.
  DesignConditions& dc = r.run->design;

  // I, R and T fetch from the writer the int, the real or the text found `offset` lines after
  // `mark`, at item `item` of that line counted from 0.
  int I(const char* mark, int offset, int item) const { return ExchangeWriter::int_at(w.at(mark) + offset, item); }
  double R(const char* mark, int offset, int item) const {
    return ExchangeWriter::real_at(w.at(mark) + offset, item);
  }
  std::string T(const char* mark, int offset) const { return ExchangeWriter::text_at(w.at(mark) + offset); }

  void read(const std::string& bytes) {
    r.dir.write("QBTJKN.CAL", bytes);
    read_jkn_cal(*r.run);
  }
  // The file cut after the line before `mark`.
  std::string cut_before(const char* mark) const { return cut_before_line(w.at(mark)); }
  // The file of its first `line` lines.
  std::string cut_before_line(int line) const {
    // Each step moves past the next CRLF, so 0 gives an empty file and n gives the first n lines
    // whole; marks are 0-based line indices.
    size_t pos = 0;
    for (int i = 0; i < line; ++i) pos = w.bytes().find("\r\n", pos) + 2;
    return w.bytes().substr(0, pos);
  }
};

TEST_F(ConditionsReader, FirstSectionFieldsLandInTheirPlaces) {
  read(w.bytes());
  EXPECT_EQ(dc.format_version, 4004);
  EXPECT_EQ(dc.data_file_name, T("data_file_name", 0));
  EXPECT_EQ(dc.run_stamp[0], I("stamp", 0, 0));
  // The stamp spans two lines of three items, so its sixth value is item 2 of the second line.
  EXPECT_EQ(dc.run_stamp[5], I("stamp", 1, 2));
  EXPECT_EQ(dc.project_name, T("project_name", 0));
  EXPECT_EQ(dc.design_standard, 1);
  EXPECT_EQ(dc.tide_used[7], I("tide_used", 0, 7));
  EXPECT_EQ(dc.wave[5].breaking_influence, I("breaking", 0, 5));
  EXPECT_EQ(dc.common.rock_founded, I("absorber_mode", 2, 0));
  // The case_switch rows lie one per line, so row 7 is the seventh line after the mark.
  EXPECT_EQ(dc.case_switch[7][3], I("case_switches", 7, 3));
  EXPECT_EQ(dc.wave[2].wave_h13, R("wave_h13", 0, 2));
  EXPECT_EQ(dc.tide_level[6], R("tide_level", 0, 6));
  EXPECT_EQ(dc.wave[4].wave_period, R("wave_period", 0, 4));
  EXPECT_EQ(dc.wave[3].ground_level_hb, R("ground_hb", 0, 3));
  EXPECT_EQ(dc.common.ground_level_d, R("ground_h_prime", 1, 0));
  EXPECT_EQ(dc.wave[7].alpha1, R("alpha1", 0, 7));
  EXPECT_EQ(dc.seismic_coefficient[0], R("seismic", 0, 0));
  EXPECT_EQ(dc.water_unit_weight, R("water", 0, 0));
  EXPECT_EQ(dc.wave[1].wave_length_switch, I("wave_length_input", 0, 1));
  // The wave-length block holds three lines, one item per wave on each: the switch, the length and
  // the impulsive-breaking flag.
  EXPECT_EQ(dc.wave[1].wave_length, R("wave_length_input", 1, 1));
  EXPECT_EQ(dc.wave[1].impulsive_breaking, I("wave_length_input", 2, 1));
  EXPECT_EQ(dc.common.mound_shoulder_width, R("berm", 0, 0));
  EXPECT_EQ(dc.ground_section_count, 2);
  EXPECT_EQ(dc.check_point_count, 3);
  EXPECT_EQ(dc.safety_factor[6][1], R("sf_first", 5, 1));
  EXPECT_EQ(dc.safety_factor[7][0], R("sf_first", 6, 0));
  const GroundSection& g = dc.ground[3];
  // Ground sections take 8 lines each, so section 3's type sits 24 lines after the mark.
  EXPECT_EQ(g.section_type, I("ground", 24, 0));
  EXPECT_EQ(g.gamma_b_sub, R("ground", 26, 1));
  EXPECT_EQ(g.dn2, R("ground", 28, 1));
  EXPECT_EQ(g.mean_n, R("ground", 29, 4));
  EXPECT_EQ(g.phi_formula, I("ground", 29, 5));
  EXPECT_EQ(g.cohesion_c, R("ground", 30, 1));
  EXPECT_EQ(g.scp_c, R("ground", 31, 6));
  EXPECT_EQ(dc.ground[4].gamma_c, R("cover", 4, 0));
  const int counts[5] = {3, 4, 5, 6, 7};
  for (int s = 0; s < 5; ++s) EXPECT_EQ(dc.dimension_points.count[s], counts[s]);
  EXPECT_EQ(dc.dimension_points.x[1][49], R("dimension_x", 9, 9));
  EXPECT_EQ(dc.dimension_points.y[0][10], R("dimension_y", 1, 0));
  EXPECT_EQ(dc.dimension_points.x[4][23], R("dimension_x2", 12, 3));
  EXPECT_EQ(dc.dimension_points.y[2][0], R("dimension_y2", 0, 0));
  // Rows that a later line of the file supersedes
  EXPECT_EQ(dc.wave[0].incidence_angle, R("incidence", 0, 0));
  EXPECT_EQ(dc.wave[0].ground_level_h, R("B25", 0, 0));
  EXPECT_EQ(dc.wave[0].lambda_values[1], R("B9", 5, 0));
}

TEST_F(ConditionsReader, LimitStateAndFatigueWaves) {
  read(w.bytes());
  const LimitWaveTable& lw = dc.limit;
  EXPECT_EQ(dc.limit_state_forces, I("limit_state_forces", 0, 0));
  EXPECT_EQ(lw.us[5].used, I("ls_used", 0, 5));
  // The limit-state switches lie one line per wave, so those of us[3] are on the third line after
  // the mark.
  EXPECT_EQ(lw.us[3].pattern_switch[2], I("ls_switches", 3, 2));
  EXPECT_EQ(lw.us[2].level, R("ls_level", 0, 2));
  EXPECT_EQ(lw.us[4].wave.breaking_influence, I("ls_level", 1, 4));
  // The level block stacks one line per value with one item per wave: the level first, breaking
  // influence next, alpha1 nine lines on.
  EXPECT_EQ(lw.us[6].wave.alpha1, R("ls_level", 9, 6));
  EXPECT_EQ(lw.us[0].wave.incidence_angle, R("ls_incidence", 0, 0));
  EXPECT_EQ(lw.us_common.mound_shoulder_width, R("ls_single", 4, 0));
  EXPECT_EQ(lw.us_common.rock_founded, I("ls_absorber", 2, 0));
  // Fatigue waves up to index 15 are read whatever this count holds.
  EXPECT_EQ(lw.fatigue_wave_count, 5);
  EXPECT_EQ(lw.fatigue[12].used, I("f_used", 1, 4));
  EXPECT_EQ(lw.fatigue[15].pattern_switch[3], I("f_switches", 15, 3));
  EXPECT_EQ(lw.fatigue[9].wave.wave_hmax, R("f_level", 7, 1));
  EXPECT_EQ(lw.fatigue[3].wave.alpha1, R("f_level", 18, 3));
  EXPECT_EQ(lw.fatigue_common.ground_level_d, R("f_single", 3, 0));
  EXPECT_EQ(lw.fatigue[6].wave.lambda_values[2], R("f_lambda", 6, 2));
  EXPECT_EQ(lw.us[7].wave.lambda_values[0], R("ls_lambda", 7, 0));
  EXPECT_EQ(dc.wave[7].alpha2, R("alpha2", 0, 7));
  EXPECT_EQ(lw.us[1].wave.alpha2, R("alpha2", 1, 1));
  EXPECT_EQ(lw.fatigue[10].wave.alpha2, R("alpha2", 3, 2));
  EXPECT_EQ(lw.us[4].wave.incidence_angle, R("ls_incidence", 0, 4));
  EXPECT_EQ(lw.fatigue[11].wave.incidence_angle, R("ls_incidence", 2, 3));
  EXPECT_EQ(lw.us[2].wave.impulsive_depth, R("B9", 8, 2));
  EXPECT_EQ(lw.fatigue[14].wave.lambda_mode, I("B9", 14, 14));
  EXPECT_EQ(lw.us[7].wave.ground_level_h, R("B25", 1, 7));
  EXPECT_EQ(lw.fatigue[13].wave.ground_level_h, R("B25", 2, 13));
  EXPECT_EQ(lw.fatigue[15].wave.wave_height_offshore, R("B22", 2, 15));
}

TEST_F(ConditionsReader, OptionsOfTheLaterSections) {
  read(w.bytes());
  EXPECT_EQ(dc.dyn_ground_level_sea, R("dyn_sea", 0, 0));
  EXPECT_EQ(dc.crest_level_input, R("wave_top", 0, 0));
  EXPECT_EQ(dc.ground[3].cohesion_level, R("cohesion_level", 0, 3));
  EXPECT_EQ(dc.ground[1].scp_level, R("cohesion_level", 1, 1));
  EXPECT_EQ(dc.uplift_rule2, I("uplift2", 0, 0));
  EXPECT_EQ(dc.second_layer_reaction, I("uplift2", 1, 3));
  EXPECT_EQ(dc.uplift_above_tide_distance, R("uplift2", 2, 3));
  EXPECT_EQ(dc.intensity_input, I("dyn_mode", 1, 0));
  EXPECT_EQ(dc.upper_slope_formula, I("upper_slope", 0, 0));
  EXPECT_EQ(dc.upper_slope_b[1], R("upper_slope", 1, 3));
  EXPECT_EQ(dc.wave[5].wave_hmax, R("wave_hmax", 0, 5));
  EXPECT_EQ(dc.lower_limit_level, R("wave_top_input", 1, 1));
  EXPECT_EQ(dc.base_width_input, R("wave_top_input", 2, 1));
  EXPECT_EQ(dc.wave[6].incidence_angle, R("incidence", 0, 6));
  EXPECT_EQ(dc.uplift_rule1, I("point_label_style", 1, 0));
  EXPECT_EQ(dc.trough_mode, I("B3", 0, 0));
  EXPECT_EQ(dc.ground[4].s2, R("B4", 4, 4));
  EXPECT_EQ(dc.ground[2].nq_gamma_mode, I("B5", 2, 4));
  EXPECT_EQ(dc.dyn_ground_level_harbour, R("B6", 0, 0));
  EXPECT_EQ(dc.rounding_rule, I("B7", 0, 0));
  EXPECT_EQ(dc.partial_factor_method, I("B14", 0, 0));
  EXPECT_EQ(dc.ground[3].bearing_factor_mode, I("B8", 0, 3));
  EXPECT_EQ(dc.wave[3].impulsive_hl_mode, I("B9", 0, 3));
  EXPECT_EQ(dc.wave[3].impulsive_length, R("B9", 2, 3));
  EXPECT_EQ(dc.tanimoto_kojima, I("B10", 0, 0));
  EXPECT_EQ(dc.submerged_breakwater_formula, I("B11", 0, 1));
  // B12's first line holds this coefficient, a second value and the surcharge layer count, here 2;
  // the count test further down sets that count to 4 and expects the run to end.
  EXPECT_EQ(dc.fill_pressure_coeff, 0.6);
  EXPECT_EQ(dc.surcharge_layer_count, 2);
  EXPECT_EQ(dc.surcharge_layers[1].gamma_sub, R("B12", 2, 3));
  EXPECT_EQ(dc.surcharge, R("B12", 3, 0));
  EXPECT_EQ(dc.ground[0].layer_count, 3);
  EXPECT_EQ(dc.ground[0].layers[2].unit_weight, R("B13", 3, 3));
  EXPECT_EQ(dc.ground[0].layer_mean_n, R("B13", 4, 3));
  // A layer count of 0 still leaves the section's layer means read.
  EXPECT_EQ(dc.ground[1].layer_count, 0);
  EXPECT_EQ(dc.ground[1].layer_mean_phi, R("B13", 8, 1));
  EXPECT_EQ(dc.partial_factor[14][8], R("B14", 13, 8));
  EXPECT_EQ(dc.partial_factor[12][0], R("B14", 14, 0));
  EXPECT_EQ(dc.partial_factor[11][3], R("B14", 12, 3));
  EXPECT_EQ(dc.eccentric_factor[4][1], R("B14", 20, 1));
  EXPECT_EQ(dc.pullout_analysis_factor, R("B14", 21, 2));
  EXPECT_EQ(dc.overtopping_d_mode, I("B15", 0, 0));
  EXPECT_EQ(dc.safety_factor[9][1], R("B16", 0, 3));
  EXPECT_EQ(dc.safety_factor[5][0], R("B18", 0, 0));
  EXPECT_EQ(dc.bearing_resistance_factor[1][0], R("B19", 0, 2));
  EXPECT_EQ(dc.safety_factor_report, I("B20", 0, 0));
  EXPECT_EQ(dc.cellular_check, I("B23", 0, 0));
  EXPECT_EQ(dc.uplift_reduction_n, R("B26", 0, 1));
  EXPECT_EQ(dc.division_direction, I("B27", 0, 0));
  EXPECT_EQ(dc.tide_name_templates[3], T("B28", 5));
  EXPECT_EQ(dc.tide_name[2], T("B28", 8));
  EXPECT_EQ(dc.crest_overtopping, I("B29", 0, 0));
  EXPECT_EQ(dc.d_lower_limit_mode, I("B30", 0, 0));
  // Each tsunami slot has a push case and a pull case; case switches 4 and 5 of slot t are items
  // 2t and 2t + 1 of one C2 line, so t = 3 reads items 6 and 7.
  for (int t = 0; t < 4; ++t) {
    const TsunamiCase& push = dc.tsunami.slot[t][0];
    EXPECT_EQ(push.tsunami_formula, I("B32", 0, t));
    EXPECT_EQ(push.tsunami_alpha_r, R("B32", 2, t));
    EXPECT_EQ(push.tsunami_eta_r, R("B32", 4, t));
    EXPECT_EQ(push.tsunami_amplitude, R("block6", 0, t));
    const TsunamiCase& pull = dc.tsunami.slot[t][1];
    EXPECT_EQ(pull.tsunami_formula, I("block8", 1, t));
    EXPECT_EQ(pull.tsunami_eta_f, R("block8", 2, t));
    EXPECT_EQ(pull.tsunami_alpha_r, R("block8", 5, t));
    EXPECT_EQ(dc.case_switch[t][4], I("C2", 0, 2 * t));
    EXPECT_EQ(dc.case_switch[t][5], I("C2", 0, 2 * t + 1));
  }
  EXPECT_EQ(dc.tsunami.tsunami_bottom_level, R("B32", 6, 1));
}

TEST_F(ConditionsReader, ThirdSectionAfterItsMarker) {
  read(w.bytes());
  EXPECT_EQ(dc.partial_factor[8][9], R("C3", 4, 0));
  EXPECT_EQ(dc.partial_factor[7][12], R("C3", 11, 3));
  EXPECT_EQ(dc.partial_factor[15][12], R("C18", 0, 12));
  EXPECT_EQ(dc.eccentric_factor[2][2], R("C19", 0, 2));
  EXPECT_EQ(dc.bearing_resistance_factor[0][2], R("C20", 0, 0));
  EXPECT_EQ(dc.safety_factor[9][2], R("C21", 0, 9));
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < kLoadCaseNameKinds; ++k) EXPECT_EQ(dc.load_case_names[s][k], T("block6", 1 + 3 * k + s));
  EXPECT_EQ(dc.result_list_table, I("report_options", 0, 1));
  EXPECT_EQ(dc.reduction_lower, R("block8", 0, 3));
  EXPECT_EQ(dc.trial.tanimoto_amplitude_option, I("block8", 6, 2));
  EXPECT_EQ(dc.trial.time_to, R("block8", 6, 5));
  EXPECT_EQ(dc.trial.kept_real[3], R("block8", 7, 3));
  EXPECT_EQ(dc.trial.trial_formula[5], I("block11", 0, 5));
  EXPECT_EQ(dc.trial.rear_coeff[4], R("block11", 2, 4));
  const AnchorSettings& a = dc.anchor;
  EXPECT_EQ(a.anchor_method, I("block12", 0, 0));
  EXPECT_EQ(a.spacing, R("block12", 1, 3));
  EXPECT_EQ(a.anchor_product, I("block12", 1, 4));
  EXPECT_EQ(a.min_length, R("block12", 2, 6));
  EXPECT_EQ(a.tension[2], R("block12", 3, 2));
  EXPECT_EQ(a.anchor_all_points, I("block12", 4, 0));
  EXPECT_EQ(a.point_switch[14], I("block12", 5, 14));
  EXPECT_EQ(a.tas_safety[1], R("block12", 6, 1));
  EXPECT_EQ(a.kept[1], I("block12", 7, 1));
}

TEST_F(ConditionsReader, OtherForceTablesOfEverySection) {
  read(w.bytes());
  // The third section's counts hold; entries beyond them keep earlier values.
  EXPECT_EQ(dc.other_force_count[4], 3);
  EXPECT_EQ(dc.other_force_count[23], 20);
  // Row 0's count is 0 in the third section, yet its entries keep what the earlier B lines wrote,
  // as the checks below show.
  EXPECT_EQ(dc.other_force_count[0], 0);
  // Entry 1 of row 4 takes its name, values and point switches from block5 and its moment data
  // from block10.
  const OtherForce& f = dc.other_force[4][1];
  EXPECT_EQ(f.name, T("block5", 8));
  EXPECT_EQ(f.v, R("block5", 9, 0));
  EXPECT_EQ(f.item_flag, I("block5", 9, 4));
  EXPECT_EQ(f.factors[4], R("block5", 9, 9));
  EXPECT_EQ(f.point_switch[14], I("block5", 10, 14));
  EXPECT_EQ(f.moment_mode, I("block10", 6, 0));
  EXPECT_EQ(f.mh, R("block10", 6, 2));
  EXPECT_EQ(dc.other_force[23][19].name, T("block5", 90));
  // Rows 0, 1, 2 and 7 also take entries from the B marks of the earlier sections.
  EXPECT_EQ(dc.other_force[0][0].name, T("B2", 0));
  EXPECT_EQ(dc.other_force[0][0].y, R("B2", 1, 3));
  EXPECT_EQ(dc.other_force[0][1].item_flag, I("B17", 1, 0));
  EXPECT_EQ(dc.other_force[1][0].point_switch[7], I("B21", 2, 7));
  EXPECT_EQ(dc.other_force[1][0].name, T("B2", 20));
  EXPECT_EQ(dc.other_force[7][11].name, T("B24", 3));
  EXPECT_EQ(dc.other_force[7][11].item_flag, I("B24", 4, 4));
  EXPECT_EQ(dc.other_force[7][11].point_switch[2], I("B24", 5, 2));
  EXPECT_EQ(dc.other_force[2][2].name, T("B33", 9));
  EXPECT_EQ(dc.other_force[2][2].factors[4], R("B33", 10, 9));
  // The 11th entry of a limit-state row, which the main program can write.
  const auto& lim = dc.limit_other_forces;
  EXPECT_EQ(lim.count[0], 1);
  // Row 12 counts 11 entries, one beyond ten.
  EXPECT_EQ(lim.count[12], 11);
  EXPECT_EQ(lim.entry[12][10].name, T("block7", 46));
  EXPECT_EQ(lim.entry[12][10].point_switch[0], I("block7", 48, 0));
  // The limit-state and trial tables keep their moment data in block10, after the other-force
  // rows.
  EXPECT_EQ(lim.entry[12][10].mv, R("block10", 71, 1));
  const auto& trial = dc.trial_other_forces;
  EXPECT_EQ(trial.count[1], 2);
  EXPECT_EQ(trial.entry[1][1].name, T("block9", 5));
  EXPECT_EQ(trial.entry[1][1].mh, R("block10", 75, 2));
}

// A file of an older layout may end at two points: before the soil-cover
// weights (each section then takes those of the ground below its
// foundation) or before the dynamic-pressure ground level of the sea side.
// What follows keeps its cleared value.
TEST_F(ConditionsReader, FileOfAnOlderLayoutEndsAtEitherOfItsTwoPoints) {
  read(cut_before("cover"));
  EXPECT_TRUE(captured.messages.empty());
  for (int s = 0; s < kGroundSections; ++s) {
    EXPECT_EQ(dc.ground[s].gamma_c, R("ground", 8 * s + 2, 0)) << s;
    EXPECT_EQ(dc.ground[s].gamma_c_sub, R("ground", 8 * s + 2, 1)) << s;
  }
  EXPECT_EQ(dc.dimension_points.y[1][49], R("dimension_y", 9, 9));  // the last line read
  EXPECT_EQ(dc.limit_state_forces, 0);
  EXPECT_EQ(dc.limit.us[5].used, 0);
  EXPECT_EQ(dc.intensity_input, 0);
  EXPECT_EQ(dc.rounding_rule, 0);
  EXPECT_EQ(dc.partial_factor_method, 0);

  // A second run folder, so this read starts from cleared conditions and not from the first read's
  // values.
  auto later = std::make_unique<testing::RunInFolder>();
  later->dir.write("QBTJKN.CAL", cut_before("dyn_sea"));
  read_jkn_cal(*later->run);
  const DesignConditions& l = later->run->design;
  EXPECT_TRUE(captured.messages.empty());
  EXPECT_EQ(l.ground[4].gamma_c, R("cover", 4, 0));
  EXPECT_EQ(l.limit_state_forces, I("limit_state_forces", 0, 0));
  EXPECT_EQ(l.limit.us[5].used, I("ls_used", 0, 5));
  EXPECT_EQ(l.limit.fatigue[10].wave.alpha2, R("alpha2", 3, 2));
  // This cut comes later, so the cover weights and the limit-state waves are read, but the
  // sea-side level and everything after it stay 0.
  EXPECT_EQ(l.dyn_ground_level_sea, 0);
  EXPECT_EQ(l.intensity_input, 0);
  EXPECT_EQ(l.rounding_rule, 0);
  EXPECT_EQ(l.partial_factor_method, 0);
}

// The main program writes the whole layout: a file that ends anywhere else
// before it (one line after either point of the older layouts, say) ends
// the run naming the first missing line, instead of leaving items at 0.
TEST_F(ConditionsReader, FileEndingBeforeItsLayoutEndsTheRun) {
  const std::string whole = w.bytes();
  // next_line() is the index after the last line written, which is also the last line's number
  // counted from 1.
  const int lines = w.next_line();
  struct Cut { std::string bytes; int missing_line; };
  const Cut cuts[] = {
      {"", 1},
      {cut_before_line(w.at("cover") + 1), w.at("cover") + 2},
      {cut_before_line(w.at("dyn_sea") + 1), w.at("dyn_sea") + 2},
      {whole.substr(0, whole.rfind("\r\n", whole.size() - 3) + 2), lines},
  };
  for (const Cut& c : cuts) {
    captured.messages.clear();
    r.dir.write("QBTJKN.CAL", c.bytes);
    EXPECT_EQ(testing::ending_status([&] { read_jkn_cal(*r.run); }), -1) << c.missing_line;
    ASSERT_EQ(captured.messages.size(), 1u);
    EXPECT_EQ(captured.messages[0], "error|条件設定ファイル (QBTJKN.CAL) が " + std::to_string(c.missing_line) +
                                        " 行目の前で終わっています。\n計算を中止します。");
  }
}

// A line whose values do not all parse as its format requires ends the run
// naming the line: a damaged number where two values stand, a value
// missing, a text where a number stands, a number out of the double range.
TEST_F(ConditionsReader, LineThatDoesNotParseEndsTheRun) {
  const int line = w.at("cover");  // "γc,γc'" of the first ground section
  // In order: two numbers run together, a value missing, a text, an empty field, a number beyond
  // the range of a double, nan, and a trailing letter.
  for (const char* damaged : {"-16.57-16.5", "16.5", "16.5,x", "16.5,", "1e999,1", "nan,1", "16.5,9.5x"}) {
    captured.messages.clear();
    r.dir.write("QBTJKN.CAL", testing::replace_line(w.bytes(), line, damaged));
    EXPECT_EQ(testing::ending_status([&] { read_jkn_cal(*r.run); }), -1) << damaged;
    ASSERT_EQ(captured.messages.size(), 1u) << damaged;
    // line is a 0-based index, so the message gives line + 1.
    EXPECT_EQ(captured.messages[0], "error|条件設定ファイル (QBTJKN.CAL) の " + std::to_string(line + 1) +
                                        " 行目が読み込めません。\n計算を中止します。");
  }
  // Blanks and a further field after the values are no damage.
  r.dir.write("QBTJKN.CAL", testing::replace_line(w.bytes(), line, " 16.5, 9.5,7"));
  EXPECT_EQ(testing::ending_status([&] { read_jkn_cal(*r.run); }), 99);
  // Leading blanks are skipped and the third field is ignored, as the two values show.
  EXPECT_EQ(dc.ground[0].gamma_c, 16.5);
  EXPECT_EQ(dc.ground[0].gamma_c_sub, 9.5);
}

// A number outside its field's type, or a control byte before the line end,
// makes the line unreadable: the value never wraps into the range of a
// check (4294967298 read as 2) nor ends the line early (-8 NUL .5 read as -8).
TEST_F(ConditionsReader, NumbersBeyondTheirTypeAndControlBytesMakeABadLine) {
  struct Case {
    const char* mark;
    int offset;
    std::string bad;
  };
  // 4294967298 is 2^32 + 2, -2147483649 is one below INT_MIN and 2147483648 one above INT_MAX; the
  // NUL cases pass an explicit length, so the bytes after the NUL stay in the string.
  const Case cases[] = {
      {"check_point_count", 0, "4294967298"},
      {"check_point_count", 0, "-2147483649"},
      {"case_switches", 0, "2147483648,1,1,1"},
      {"upper_slope", 0, "99999999999999999999"},  // read as a long
      {"cover", 0, std::string("-8\0.5,9.5", 9)},
      {"cover", 0, "16.5\x01,9.5"},
      {"cover", 0, "16.5,9.5\r7"},
      {"project_name", 0, std::string("ab\0cd", 5)},
  };
  for (const Case& c : cases) {
    // The trace gives the mark and the bad line's length, since the line itself may hold a NUL or
    // another control byte.
    SCOPED_TRACE(c.mark + (" " + std::to_string(c.bad.size())));
    captured.messages.clear();
    const int line = w.at(c.mark) + c.offset;
    r.dir.write("QBTJKN.CAL", testing::replace_line(w.bytes(), line, c.bad));
    EXPECT_EQ(testing::ending_status([&] { read_jkn_cal(*r.run); }), -1);
    ASSERT_EQ(captured.messages.size(), 1u);
    EXPECT_EQ(captured.messages[0], "error|条件設定ファイル (QBTJKN.CAL) の " + std::to_string(line + 1) +
                                        " 行目が読み込めません。\n計算を中止します。");
  }
}

// A line longer than 255 bytes is one line: a report name keeps its start
// (127 bytes, never half a double-byte character), a line of numbers is read
// whole, and every later line stays in its place.
TEST_F(ConditionsReader, LongLinesAreReadWhole) {
  std::string name;
  // 150 two-byte characters make a 300-byte line, longer than a lenient reader's 256-byte buffer.
  for (int i = 0; i < 150; ++i) name += text::to_cp932("波");  // 300 bytes
  std::string bytes = testing::replace_line(w.bytes(), w.at("block6") + 1, name);
  bytes = testing::replace_line(bytes, w.at("block6") + 24, std::string(400, 'x'));
  // The 300 zeros after 16.5 leave its value unchanged; 9.5 lands in gamma_c_sub only if the
  // number is read whole.
  bytes = testing::replace_line(bytes, w.at("cover"), "16.5" + std::string(300, '0') + ",9.5");
  read(bytes);
  std::string start;
  // A report name keeps at most 127 bytes: 63 characters take 126, and a 64th would end at byte
  // 128.
  for (int i = 0; i < 63; ++i) start += text::to_cp932("波");
  EXPECT_EQ(dc.load_case_names[0][0], start);
  EXPECT_EQ(dc.load_case_names[2][7], std::string(127, 'x'));
  EXPECT_EQ(dc.ground[0].gamma_c, 16.5);
  EXPECT_EQ(dc.ground[0].gamma_c_sub, 9.5);
  // The report options come after these lines, so they read right only if each long line counted
  // as one.
  EXPECT_EQ(dc.result_list_figure, I("report_options", 0, 0));
  EXPECT_EQ(dc.result_list_table, I("report_options", 0, 1));
}

TEST_F(ConditionsReader, ProjectNameIsCutWithoutSplittingADoubleByteCharacter) {
  std::string bytes = w.bytes();
  const std::string name = std::string(59, 'a') + text::to_cp932("港");  // 61 bytes, byte 60 a lead byte
  // Matching the old name with the line ends on both sides replaces that whole line and nothing
  // inside another.
  const std::string old_line = "\r\n" + T("project_name", 0) + "\r\n";
  bytes.replace(bytes.find(old_line), old_line.size(), "\r\n" + name + "\r\n");
  read(bytes);
  // The 61-byte name is cut to 59 bytes, because the lead byte at byte 60 must not be kept without
  // its trail byte.
  EXPECT_EQ(dc.project_name, std::string(59, 'a'));
}

TEST_F(ConditionsReader, MissingFileEndsTheRunWithItsMessage) {
  // No file is written to the folder before this read.
  EXPECT_EQ(testing::ending_status([&] { read_jkn_cal(*r.run); }), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_EQ(captured.messages[0],
            "error|条件設定ファイル (QBTJKN.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。");
}

// A count outside its table ends the run before anything is indexed by it.
TEST_F(ConditionsReader, CountsOutsideTheirTablesEndTheRun) {
  struct Case { const char* mark; int offset; const char* bad; };
  // Each bad value lies outside the table its count sizes; block9 gives -1, below any table.
  const Case cases[] = {
      {"check_point_count", 0, "16"}, {"ground_section_count", 0, "6"}, {"fatigue_count", 0, "17"},
      {"B1", 0, "21,1,0,0,0,0,0,12"}, {"B12", 0, "0.6,0.7,4"}, {"B13", 0, "53"},
      {"block5", 4, "21"}, {"block7", 15, "12"}, {"block9", 1, "-1"}, {"B33", 2, "21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    std::string bytes;
    size_t pos = 0;
    const int target = w.at(c.mark) + c.offset;
    // Finds the start of the target line, then swaps only that line's bytes for the bad text,
    // keeping its CRLF and every later line.
    for (int i = 0; i < target; ++i) pos = w.bytes().find("\r\n", pos) + 2;
    size_t end = w.bytes().find("\r\n", pos);
    bytes = w.bytes().substr(0, pos) + c.bad + w.bytes().substr(end);
    captured.messages.clear();
    r.dir.write("QBTJKN.CAL", bytes);
    EXPECT_EQ(testing::ending_status([&] { read_jkn_cal(*r.run); }), -1);
    ASSERT_EQ(captured.messages.size(), 1u);
    EXPECT_NE(captured.messages[0].find("QBTJKN.CAL"), std::string::npos);
  }
}

}  // namespace
}  // namespace qdx::engine
