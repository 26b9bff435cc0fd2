// Design conditions of a document: what the conditions file stores besides
// the ground sections and the other-force tables. Every field carries the
// default a new document starts with.
#pragma once

#include <array>
#include <initializer_list>
#include <utility>
#include <cstdint>
#include <string>

#include "main/datastore/table_sizes.h"

namespace qdx::data {

// A row of the eight TideLevel slots (0..3 are the screens' water levels).
template <typename T>
using TideRow = std::array<T, kTideRows>;

template <typename T, size_t N>
constexpr std::array<T, N> filled(T v) {
  std::array<T, N> r{};
  r.fill(v);
  return r;
}

template <typename T>
constexpr TideRow<T> tide_row(T v) {
  return filled<T, kTideRows>(v);
}

// LoadSituation as the index of the tables kept per situation.
constexpr int kWave = static_cast<int>(LoadSituation::Wave);
constexpr int kEarthquake = static_cast<int>(LoadSituation::Earthquake);
constexpr int kTsunami = static_cast<int>(LoadSituation::Tsunami);

// Study switches (slot, LoadSituation, side): 1 studied, 2 skipped.
template <int Slots>
using SwitchTable = std::array<std::array<std::array<int16_t, kSides>, kSituations>, Slots>;
using CaseSwitches = SwitchTable<kStudySlots>;

constexpr CaseSwitches default_case_switches() {
  CaseSwitches s{};
  for (auto& slot : s)
    for (auto& situation : slot) situation.fill(kCaseSkipped);
  s[0][0][0] = kCaseStudied;  // slot 0, wave crest
  return s;
}

// Rows 0..3 of the limit states study the wave situation on both sides.
constexpr CaseSwitches default_limit_state_switches() {
  CaseSwitches s{};
  for (int row = 0; row < kStudySlots; ++row)
    for (int j = 0; j < kSituations; ++j)
      for (int k = 0; k < kSides; ++k) s[row][j][k] = (row <= 3 && j == 0 && k < 2) ? kCaseStudied : kCaseSkipped;
  return s;
}

template <int Slots>
constexpr SwitchTable<Slots> all_skipped() {
  SwitchTable<Slots> s{};
  for (auto& slot : s)
    for (auto& situation : slot) situation.fill(kCaseSkipped);
  return s;
}

// Required safety factors by LoadSituation (wave, earthquake, tsunami).
using SafetyRow = std::array<double, kSituations>;

struct SafetyFactorTable {
  SafetyRow sf_sliding{1.2, 1.0, 1.2};
  SafetyRow sf_overturning{1.2, 1.1, 1.2};
  SafetyRow sf_bearing_sand{2.5, 2.5, 2.5};
  SafetyRow sf_bearing_clay{1.5, 1.5, 1.5};
  SafetyRow sf_bearing_scp_sand{2.5, 2.5, 2.5};
  SafetyRow sf_bearing_scp_clay{2.5, 2.5, 2.5};
  SafetyRow sf_toe_pressure{400.0, 400.0, 400.0};  // kN/m2; 0 cancels the judgement
  SafetyRow sf_eccentric_load{1.0, 1.0, 1.0};
  SafetyRow sf_backfill_sliding{1.2, 1.0, 1.0};
  SafetyRow sf_backfill_overturning{1.2, 1.1, 1.0};

  static constexpr int kRows = 10;
  // The rows in their numbering (0 sf_sliding .. 9 sf_backfill_overturning).
  SafetyRow& row(int i) { return *rows()[i]; }
  std::array<SafetyRow*, kRows> rows() {
    return {&sf_sliding,          &sf_overturning,  &sf_bearing_sand,   &sf_bearing_clay,     &sf_bearing_scp_sand,
            &sf_bearing_scp_clay, &sf_toe_pressure, &sf_eccentric_load, &sf_backfill_sliding, &sf_backfill_overturning};
  }

  bool operator==(const SafetyFactorTable&) const = default;
};

// A full row of partial factors by FactorColumn (0..12); column 13 is a
// spare nothing reads or writes.
constexpr int kFactorRowColumns = 14;
using FactorRow = std::array<double, kFactorRowColumns>;
// The first of the four tsunami columns of a FactorRow.
constexpr int kFirstTsunamiColumn = 9;
// Wave, level-1 earthquake, tsunami, spare.
using SituationFactors = std::array<double, 4>;

constexpr FactorRow factor_row(std::initializer_list<std::pair<int, double>> set) {
  FactorRow r = filled<double, kFactorRowColumns>(1.0);
  for (auto [column, v] : set) r[column] = v;
  return r;
}

struct PartialFactorTable {
  FactorRow pf_friction = factor_row({{1, 0.79}});
  FactorRow pf_wave_horizontal = factor_row({{1, 1.04}, {2, 1.15}, {3, 0.74}, {4, 1.12}});
  FactorRow pf_wave_vertical = factor_row({{1, 1.04}, {2, 1.15}, {3, 0.74}});
  FactorRow pf_uplift = factor_row({{1, 1.04}, {2, 1.15}, {3, 0.74}});
  // Rows 0 HWL, 1 LWL, 2 HHWL, 3 arbitrary level, 4 spare.
  std::array<FactorRow, 5> pf_tide{factor_row({{1, 1.03}, {2, 1.04}}), factor_row({{1, 1.03}, {2, 1.04}}),
                                   factor_row({}), factor_row({}), FactorRow{}};
  // Rows 0 RC, 1 NC, 2 sand, 3 reserve, 4 spare.
  std::array<FactorRow, 5> pf_unit_weight{factor_row({{1, 0.98}, {2, 0.98}, {3, 0.98}}),
                                          factor_row({{1, 1.02}, {2, 1.02}, {3, 1.02}}),
                                          factor_row({{1, 1.01}, {2, 1.0}, {3, 1.02}}), factor_row({}), FactorRow{}};
  FactorRow pf_structure = factor_row({{5, 1.2}, {6, 1.1}, {9, 1.2}, {10, 1.2}});
  FactorRow pf_seismic = factor_row({});
  FactorRow pf_dynamic_pressure = factor_row({});  // a copy of pf_seismic
  std::array<double, kFactorColumns> pf_sliding_resistance = filled<double, kFactorColumns>(1.0);

  SituationFactors pf_slip_surcharge{0.91, 1.0, 1.0, 0};
  SituationFactors pf_slip_slice_weight{1.0, 1.0, 1.0, 0};
  SituationFactors pf_slip_tan_phi{0.96, 1.0, 1.0, 0};
  SituationFactors pf_slip_cohesion{0.99, 1.0, 1.0, 0};
  SituationFactors pf_slip_structure{1.0, 1.0, 1.0, 0};
  SituationFactors pf_bearing_sand{0.4, 0.4, 0.4, 0};
  SituationFactors pf_bearing_clay{0.66, 0.66, 0.66, 0};
  SituationFactors pf_slip_legacy{};

  double pf_backfill_resistance = 1.0;
  double pf_backfill_structure = 1.2;
  double pf_cellular_structure = 1.0;

  bool operator==(const PartialFactorTable&) const = default;
};

// Report texts of the three design situations (wave, earthquake, tsunami).
using SituationTexts = std::array<std::string, kSituations>;

struct LoadCaseNames {
  SituationTexts state_name_partial{"波浪に関する変動状態", "Lv1地震動に関する変動状態", "津波に関する偶発状態"};
  SituationTexts state_short_partial{"変動状態(波浪)", "変動状態(L1地震動)", "偶発状態(津波)"};
  SituationTexts state_name_safety{"波圧作用時", "地震動作用時", "津波作用時"};
  SituationTexts state_short_safety{"波圧時", "地震時", "津波時"};
  SituationTexts inward_name{"波の山が作用する場合", "港外側から作用する場合", "押し波が作用する場合"};
  SituationTexts inward_short{"波の山", "港外側", "押し波"};
  SituationTexts outward_name{"波の谷が作用する場合", "港内側から作用する場合", "引き波が作用する場合"};
  SituationTexts outward_short{"波の谷", "港内側", "引き波"};

  // The eight kinds in file order.
  std::array<SituationTexts*, 8> kinds() {
    return {&state_name_partial, &state_short_partial, &state_name_safety, &state_short_safety,
            &inward_name,        &inward_short,        &outward_name,      &outward_short};
  }
  bool operator==(const LoadCaseNames&) const = default;
};

// The water-level trial, per WaterLevelPattern 0..5 since version 4002.
struct TrialSettings {
  double trial_still_level = 0;
  int16_t trial_ai_mode = 0;
  double trial_time_from = 0;
  double trial_time_to = 0;
  int16_t trial_spare_a = 0;
  int16_t trial_spare_b = 0;
  double trial_push_alpha_front = 1.1;
  double trial_push_alpha_rear = 0.9;
  double trial_pull_alpha_front = 0.9;
  double trial_pull_alpha_rear = 1.1;
  std::array<int16_t, kWaterLevelPatterns> trial_formula = filled<int16_t, kWaterLevelPatterns>(3);
  std::array<double, kWaterLevelPatterns> trial_alpha_front{1.1, 1.1, 1.1, 0.9, 0.9, 0.9};
  std::array<double, kWaterLevelPatterns> trial_alpha_rear{0.9, 0.9, 0.9, 1.1, 1.1, 1.1};

  bool operator==(const TrialSettings&) const = default;
};

struct AnchorMethod {
  int16_t anchor_study = 0;
  double anchor_angle = 90.0;
  double anchor_x = 0;
  double anchor_y = 0;
  double anchor_spacing = 0;
  int16_t anchor_spare_a = 0;
  double anchor_bond_stress = 1.6;    // N/mm2
  double anchor_skin_friction = 0.1;  // N/mm2
  SafetyRow anchor_safety{2.5, 2.0, 2.5};
  double anchor_length_unit = 0.5;
  double anchor_min_length = 3.0;
  SafetyRow anchor_tension{0, 0, 0};  // kN/m; 0 uses the tension the engine computes
  int16_t anchor_per_point = 0;
  std::array<int16_t, kCheckPoints> anchor_point_switches{};
  SafetyRow anchor_tas_safety{3.8, 2.5, 3.8};
  int16_t anchor_spare_b = 0;
  int16_t anchor_spare_c = 0;

  bool operator==(const AnchorMethod&) const = default;
};

constexpr int kDimensionGroups = 5;
constexpr int kDimensionPoints = 50;
constexpr int kLimitStateRows = 8;     // rows 0..3 in use
constexpr int kLimitStateSlots = 9;    // arrays of the second section
constexpr int kFatigueWaves = 16;
constexpr int kFatigueSlots = 17;      // arrays of the second section
constexpr int kBasicWaveSlots = 9;     // arrays of the second section, 0..7 stored
constexpr int kCellularLayers = 4;     // layers 0..2 in use, 3 spare
constexpr int kTsunamiSlots = 5;       // push-wave arrays, 0..3 used
constexpr int kTideNames = 4;

using LimitRow = std::array<double, kLimitStateRows>;
using FatigueRow = std::array<double, kFatigueWaves>;

// design_standard of a harbour.
constexpr int kHarbour = 1;

struct ConditionsData {
  // Header and design basics (first section of the file).
  std::string saved_title;
  std::array<int16_t, 3> stamp_date{};  // year, month, day of the run
  std::array<int16_t, 3> stamp_time{};
  std::string project_name;
  int16_t design_standard = 1;  // kHarbour, 2 fishing port
  TideRow<int16_t> tide_used = [] {
    auto r = tide_row<int16_t>(2);
    r[0] = 1;
    return r;
  }();
  TideRow<int16_t> breaking_effect = tide_row<int16_t>(1);
  int16_t absorber_mode = 2;
  int16_t oblique_wave = 2;
  int16_t rock_founded = 2;
  CaseSwitches case_switches = default_case_switches();
  TideRow<double> wave_h13{};
  TideRow<double> tide_level{};
  TideRow<double> incidence_angle{};
  TideRow<double> wave_period{};
  TideRow<double> ground_h{};
  TideRow<double> ground_hb{};
  double ground_h_prime = 0;
  double ground_d = 0;
  std::array<double, 3> common_lambda_factors{1.0, 1.0, 1.0};
  TideRow<double> pressure_alpha1 = tide_row(1.5);
  TideRow<double> seismic_coefficient = tide_row(0.1);
  double water_unit_weight = 10.1;  // kN/m3
  TideRow<int16_t> wave_length_input{};
  TideRow<double> wave_length{};
  TideRow<int16_t> impulsive_breaking{};
  double berm_width = 0;
  int16_t check_point_count = 0;  // check points in use, 0..15
  SafetyFactorTable safety_factors;
  std::array<int16_t, kDimensionGroups> dimension_point_count{};
  std::array<std::array<double, kDimensionPoints>, kDimensionGroups> dimension_point_x{};
  std::array<std::array<double, kDimensionPoints>, kDimensionGroups> dimension_point_y{};

  // Limit-state waves: rows 0..3 ultimate and serviceability at H.W.L./L.W.L.
  int16_t limit_state_forces = 0;
  TideRow<int16_t> ls_tide_used{1, 1, 1, 1, 2, 2, 2, 2};
  CaseSwitches ls_case_switches = default_limit_state_switches();
  LimitRow ls_tide_level{};
  TideRow<int16_t> ls_breaking_effect = tide_row<int16_t>(1);
  LimitRow ls_wave_h13{};
  LimitRow ls_wave_hmax{};
  LimitRow ls_wave_period{};
  LimitRow ls_wave_length{};
  TideRow<int16_t> ls_wave_length_input{};
  TideRow<int16_t> ls_impulsive_breaking{};
  LimitRow ls_ground_hb{};
  LimitRow ls_pressure_alpha1 = filled<double, kLimitStateRows>(1.5);
  LimitRow ls_incidence_angle{};
  LimitRow ls_ground_h{};
  double ls_ground_h_prime = 0;
  double ls_ground_d = 0;
  double ls_berm_width = 0;
  std::array<std::array<double, kLimitStateSlots>, 3> ls_lambda_factors{
      filled<double, kLimitStateSlots>(1.0), filled<double, kLimitStateSlots>(1.0),
      filled<double, kLimitStateSlots>(1.0)};
  int16_t ls_absorber_mode = 2;
  int16_t ls_oblique_wave = 2;
  int16_t ls_rock_founded = 2;

  // Fatigue waves: the first fatigue_wave_count of sixteen.
  int16_t fatigue_forces = 0;
  int16_t fatigue_wave_count = 0;
  std::array<int16_t, kFatigueWaves> fatigue_tide_used = filled<int16_t, kFatigueWaves>(2);
  SwitchTable<kFatigueSlots> fatigue_case_switches = all_skipped<kFatigueSlots>();
  FatigueRow fatigue_tide_level{};
  std::array<int16_t, kFatigueWaves> fatigue_breaking_effect = filled<int16_t, kFatigueWaves>(1);
  FatigueRow fatigue_h13{};
  FatigueRow fatigue_hmax{};
  FatigueRow fatigue_wave_period{};
  FatigueRow fatigue_wave_length{};
  std::array<int16_t, kFatigueWaves> fatigue_wave_length_input{};
  std::array<int16_t, kFatigueWaves> fatigue_impulsive{};
  FatigueRow fatigue_ground_hb{};
  FatigueRow fatigue_alpha1 = filled<double, kFatigueWaves>(1.5);
  FatigueRow fatigue_incidence_angle{};
  FatigueRow fatigue_ground_h{};
  double fatigue_ground_h_prime = 0;
  double fatigue_ground_d = 0;
  double fatigue_berm_width = 0;
  std::array<std::array<double, kFatigueSlots>, 3> fatigue_lambda_factors{
      filled<double, kFatigueSlots>(1.0), filled<double, kFatigueSlots>(1.0), filled<double, kFatigueSlots>(1.0)};
  int16_t fatigue_absorber_mode = 2;
  int16_t fatigue_oblique_wave = 2;
  int16_t fatigue_rock_founded = 2;
  TideRow<double> pressure_alpha2 = tide_row(0.75);
  LimitRow ls_pressure_alpha2 = filled<double, kLimitStateRows>(0.75);
  FatigueRow fatigue_alpha2 = filled<double, kFatigueWaves>(0.75);

  // Design options of the design-conditions screen (format 2200 to 2202).
  double dynamic_ground_level_sea = 0;
  double dynamic_ground_level_harbour = 0;
  double wave_top_level = 0;
  int16_t uplift2_mode = 0;
  int16_t partial_breaking_uplift = 1;
  int16_t backfill_in_bearing = 0;
  int16_t backfill_h1_conversion = 1;
  int16_t negative_e_spread = 1;
  int16_t rear_spread = 0;
  int16_t negative_e_reaction = 0;
  int16_t second_layer_reaction = 1;
  int16_t absorbing_block_formula = 0;
  int16_t standing_partial_breaking = 0;
  int16_t uplift_above_tide = 0;
  double uplift_above_tide_height = 0;
  int16_t dynamic_ground_mode = 0;
  int16_t intensity_input = 0;  // 1: user-set intensities
  std::array<std::string, kTideNames> tide_name{"H.W.L.", "L.W.L.", "H.H.W.L.", ""};
  int16_t upper_slope_formula = 0;
  double slope_lower_x = 0;
  double slope_lower_y = 0;
  double slope_upper_x = 0;
  double slope_upper_y = 0;
  TideRow<double> wave_hmax{};
  double seabed_slope = 0;
  int16_t wave_top_input = 0;
  int16_t wave_bottom_input = 0;
  double wave_bottom_level = 0;
  int16_t base_width_input = 0;
  double base_width = 0;
  int16_t point_label_style = 0;  // 0 "a点", 1 "Sec.1"
  int16_t uplift1_fishing = 0;

  // Partial factors and the design-method options.
  int16_t rounding_rule = 1;  // 0 JIS rule A, 1 JIS rule B
  int16_t partial_factor_method = 0;
  int16_t safety_factor_report = 0;
  PartialFactorTable partial_factors;

  // Wave options of the harbour and fishing-port standards.
  std::array<int16_t, kBasicWaveSlots> impulsive_hl_mode{};
  std::array<double, kBasicWaveSlots> impulsive_depth{};
  std::array<double, kBasicWaveSlots> impulsive_wavelength{};
  std::array<int16_t, kBasicWaveSlots> lambda_mode{};
  std::array<std::array<double, kBasicWaveSlots>, 4> lambda_values{
      filled<double, kBasicWaveSlots>(1.0), filled<double, kBasicWaveSlots>(1.0),
      filled<double, kBasicWaveSlots>(1.0), std::array<double, kBasicWaveSlots>{}};
  std::array<int16_t, kLimitStateSlots> ls_impulsive_hl_mode{};
  std::array<double, kLimitStateSlots> ls_impulsive_depth{};
  std::array<double, kLimitStateSlots> ls_impulsive_wavelength{};
  std::array<int16_t, kLimitStateSlots> ls_lambda_mode{};
  std::array<int16_t, kFatigueSlots> fatigue_impulsive_hl_mode{};
  std::array<double, kFatigueSlots> fatigue_impulsive_depth{};
  std::array<double, kFatigueSlots> fatigue_impulsive_wavelength{};
  std::array<int16_t, kFatigueSlots> fatigue_lambda_mode{};
  int16_t tanimoto_kojima = 0;
  int16_t fishing_trough_mode = 0;
  int16_t chamber_absorber_formula = 0;
  int16_t submerged_breakwater_formula = 0;
  std::array<double, kBasicWaveSlots> max_wave_height_5h{};
  std::array<double, kLimitStateSlots> ls_max_wave_height_5h{};
  std::array<double, kFatigueSlots> fatigue_max_wave_height_5h{};
  int16_t overtopping_at_crest = 0;

  // Cellular pull-out, uplift and block division.
  int16_t cellular_check = 0;
  double cellular_earth_pressure_k = 0.6;
  double cellular_friction_f = 0.7;
  int16_t cellular_load_count = 0;  // 0..3
  std::array<double, kCellularLayers> cellular_load_top{};
  std::array<double, kCellularLayers> cellular_load_bottom{};
  std::array<double, kCellularLayers> cellular_load_weight{};
  std::array<double, kCellularLayers> cellular_load_weight_submerged{};
  double cellular_surcharge = 0;
  int16_t overtopping_d_origin = 0;
  int16_t d_lower_limit = 0;
  int16_t uplift_reduction = 0;
  double uplift_reduction_n = 1.0;
  int16_t uplift_reduction_points = 0;
  int16_t polygon_cut_direction = 0;

  // Tsunami: push wave per TideLevel slot, titles, pull wave.
  std::array<int16_t, kTsunamiSlots> tsunami_push_formula{};
  std::array<double, kTsunamiSlots> tsunami_alpha_front{};
  std::array<double, kTsunamiSlots> tsunami_alpha_rear{};
  std::array<double, kTsunamiSlots> tsunami_eta_front{};
  std::array<double, kTsunamiSlots> tsunami_eta_rear{};
  std::array<double, kTsunamiSlots> tsunami_eta_work{};
  std::array<std::string, kTideSlots> tsunami_case_titles{"H.W.L.時 @m 津波作用時", "L.W.L.時 @m 津波作用時",
                                                          "H.H.W.L.時 @m 津波作用時", "任意潮位時 @m 津波作用時"};
  int16_t tsunami_option_a_code = 0;
  double tsunami_option_a_value = 0;
  int16_t tsunami_option_b_code = 0;
  double tsunami_option_b_value = 0;
  std::array<double, kTideSlots> tsunami_amplitude{};
  std::array<int16_t, kTideSlots> tsunami_pull_formula = filled<int16_t, kTideSlots>(2);
  std::array<double, kTideSlots> tsunami_pull_eta_front{};
  std::array<double, kTideSlots> tsunami_pull_eta_rear{};
  std::array<double, kTideSlots> tsunami_pull_alpha_front{};
  std::array<double, kTideSlots> tsunami_pull_alpha_rear{};

  // Reports, reduction of wave and dynamic pressure, trial, anchor.
  LoadCaseNames load_case_names;
  int16_t result_list_figure = 1;
  int16_t result_list_table = 0;
  int16_t bishop_low_inclination = 0;
  int16_t pressure_reduction = 0;
  double reduction_rate = 1.0;
  double reduction_top = 0;
  double reduction_bottom = 0;
  TrialSettings trial;
  AnchorMethod anchor;
};

}  // namespace qdx::data
