// The design conditions of one run, as the main program hands them over in
// "QBTJKN.CAL". Texts are CP932 bytes. Everything starts at zero; the reader
// fills it, and the limit-state pass later overwrites parts of it stage by
// stage, so code that runs after that pass must not rely on the input as read.
#pragma once

#include <string>

#include "shared/codes.h"

namespace qdx::engine {

constexpr int kWaveSlots = 8;          // rows by TideLevel slot: 0..3 used
constexpr int kFatigueWaves = 16;
constexpr int kLimitForceTables = 13;  // 終局/使用 0..7, 疲労 8, 9, 静穏時 10..12
constexpr int kTrialForceTables = 2;   // push, pull
// The main program writes up to 11 entries in a limit-state or trial row.
constexpr int kLimitForceEntries = 11;
constexpr int kDimensionSets = 5;
constexpr int kDimensionPoints = 50;
constexpr int kSoilLayers = 52;
constexpr int kSurchargeLayers = 3;
constexpr int kSafetyFactorRows = 10;
constexpr int kPartialFactorRows = 16;
constexpr int kEccentricFactorRows = 5;
constexpr int kSituations = 3;         // LoadSituation: wave, earthquake, tsunami
constexpr int kWaterLevelPatterns = 6;

// The wave of one TideLevel slot, or one limit-state or fatigue wave.
struct WaveSlot {
  int breaking_influence = 0;   // 1 not affected by wave breaking
  double wave_h13 = 0, wave_hmax = 0, wave_period = 0;
  int wave_length_switch = 0;   // 0 computed, else input
  double wave_length = 0;
  double incidence_angle = 0;   // β
  double ground_level_hb = 0, ground_level_h = 0;
  double alpha1 = 0, alpha2 = 0;
  int impulsive_breaking = 0;
  int impulsive_hl_mode = 0;
  double impulsive_depth = 0, impulsive_length = 0;
  int lambda_mode = 0;          // 0 input λ, else computed
  double lambda_values[3] = {};
  double wave_height_offshore = 0;  // kept, not used
};

// Values common to all slots of one wave table.
struct WaveCommon {
  double ground_level_h2 = 0;       // h'
  double ground_level_d = 0;        // d
  double mound_shoulder_width = 0;  // Bm
  int absorber_work = 0, along_wave = 0, rock_founded = 0;
};

// One row of the limit-state wave input.
struct LimitWave {
  int used = 0;
  int pattern_switch[4] = {};   // LoadPattern 0..3; 0 and 1 are used
  double level = 0;
  WaveSlot wave;
};

struct LimitWaveTable {
  LimitWave us[kWaveSlots];     // ultimate H.W.L., L.W.L., serviceability H.W.L., L.W.L.
  WaveCommon us_common;
  int kept = 0;
  int fatigue_wave_count = 0;   // at most 16
  LimitWave fatigue[kFatigueWaves];
  WaveCommon fatigue_common;
};

// Push (side 0) or pull (side 1) tsunami of one slot.
struct TsunamiCase {
  int tsunami_formula = 0;
  double tsunami_amplitude = 0;  // push only
  double tsunami_alpha_f = 0, tsunami_alpha_r = 0;
  double tsunami_eta_f = 0, tsunami_eta_r = 0;
};

struct TsunamiTable {
  TsunamiCase slot[kTideSlots][2];
  int tsunami_crest_mode = 0;
  double tsunami_crest_level = 0;
  int tsunami_bottom_mode = 0;
  double tsunami_bottom_level = 0;
};

struct SoilLayer {
  double elevation = 0, n_value = 0, thickness = 0, unit_weight = 0, overburden = 0, phi = 0;
};

struct GroundSection {
  int section_type = 0;
  double gamma_a = 0, gamma_a_sub = 0;   // foundation γa, γa'
  double gamma_b = 0, gamma_b_sub = 0;   // below the foundation
  double gamma_c = 0, gamma_c_sub = 0;   // soil cover
  double ds1 = 0, ds2 = 0, dn1 = 0, dn2 = 0;
  double shape_beta = 0, n_gamma = 0, n_q = 0, phi = 0, mean_n = 0;
  int phi_formula = 0;
  int bearing_factor_mode = 0;
  double cohesion_k = 0, cohesion_c = 0, cohesion_level = 0;
  double scp_alpha = 0, scp_phi = 0, scp_gamma = 0, scp_n_gamma = 0, scp_n_q = 0;
  double scp_k = 0, scp_c = 0, scp_level = 0;
  int bearing_method = 0;
  double l1 = 0, s1 = 0, l2 = 0, s2 = 0;
  double tl1 = 0, ts1 = 0, tl2 = 0, ts2 = 0;
  int nq_gamma_mode = 0;
  int layer_count = 0;
  SoilLayer layers[kSoilLayers];
  int weight_input_mode = 0;             // kept
  double common_unit_weight = 0, n_value_sum = 0;  // kept
  double layer_mean_n = 0;
  double phi_sum = 0;                    // kept
  double layer_mean_phi = 0;
  double adopted_phi = 0;                // kept
};

struct OtherForce {
  std::string name;
  double v = 0, h = 0, x = 0, y = 0;
  int moment_mode = 0;  // 0 computed, 1 input
  double mv = 0, mh = 0;
  double factors[5] = {};
  int point_switch[kCheckPoints] = {};
  int item_flag = 0;
};

template <int Rows, int Entries>
struct OtherForceRows {
  static constexpr int kRows = Rows;
  static constexpr int kEntries = Entries;
  int count[Rows] = {};
  OtherForce entry[Rows][Entries];
};
using LimitOtherForceTable = OtherForceRows<kLimitForceTables, kLimitForceEntries>;
using TrialOtherForceTable = OtherForceRows<kTrialForceTables, kLimitForceEntries>;

struct DimensionPointTable {
  int count[kDimensionSets] = {};
  double x[kDimensionSets][kDimensionPoints] = {};
  double y[kDimensionSets][kDimensionPoints] = {};
};

struct AnchorSettings {
  int anchor_method = 0;  // 1 on
  double angle = 0, x = 0, y = 0, spacing = 0;
  int anchor_product = 0;
  double tau_a = 0, tau = 0;
  double safety[kSituations] = {};
  double length_unit = 0, min_length = 0;
  double tension[kSituations] = {};
  int anchor_all_points = 0;
  int point_switch[kCheckPoints] = {};
  double tas_safety[kSituations] = {};
  int kept[2] = {};
};

// Kinds of the 24 report names, each one text per LoadSituation.
enum LoadCaseNameKind {
  kStateNamePartial, kStateShortPartial, kStateNameSafety, kStateShortSafety,
  kInwardName, kInwardShort, kOutwardName, kOutwardShort, kLoadCaseNameKinds
};

struct TrialSettings {
  int kept_int[2] = {};
  int tanimoto_amplitude_option = 0;
  double study_tide_level = 0, time_from = 0, time_to = 0;
  double kept_real[4] = {};
  int trial_formula[kWaterLevelPatterns] = {};
  double front_coeff[kWaterLevelPatterns] = {};
  double rear_coeff[kWaterLevelPatterns] = {};
};

struct SurchargeLayer {
  double from = 0, to = 0, gamma = 0, gamma_sub = 0;
};

struct DesignConditions {
  // Header
  int format_version = 0;
  std::string data_file_name;   // at most 255 bytes
  int run_stamp[6] = {};        // replaced at start by the run's own clock
  std::string project_name;     // at most 60 bytes
  int design_standard = 0;      // 1 harbour, 2 fishing port

  // Water levels and cases
  int tide_used[kWaveSlots] = {};   // 1 used, 2 not used
  double tide_level[kWaveSlots] = {};
  std::string tide_name[kTideSlots];  // at most 15 bytes
  std::string tide_name_templates[4];  // kept
  std::string kept_text;             // kept
  int case_switch[kWaveSlots][kLoadPatterns] = {};  // 1 study, 2 skip

  // Waves
  WaveSlot wave[kWaveSlots];
  WaveCommon common;
  double seismic_coefficient[kWaveSlots] = {};  // element 0 is kh
  double water_unit_weight = 0;
  TsunamiTable tsunami;
  LimitWaveTable limit;

  // Counts
  int ground_section_count = 0;
  int kept_block_count = 0;
  int check_point_count = 0;

  // Options
  int crest_level_mode = 0;
  double crest_level_input = 0;
  int lower_limit_mode = 0;
  double lower_limit_level = 0;
  int intensity_input = 0;
  int pressure_reduction = 0;
  double reduction_rate = 0, reduction_upper = 0, reduction_lower = 0;
  int dyn_ground_mode = 0;
  double dyn_ground_level_sea = 0, dyn_ground_level_harbour = 0;
  int uplift_rule1 = 0, uplift_rule2 = 0;
  int partial_breaking_uplift = 0;
  int uplift_above_tide = 0;
  double uplift_above_tide_distance = 0;
  int overtopping_d_mode = 0;
  int d_lower_limit_mode = 0;
  int crest_overtopping = 0;
  int uplift_reduction_mode = 0;
  double uplift_reduction_n = 0;
  int uplift_reduction_points = 0;
  int standing_partial_breaking = 0;
  int absorbing_block_formula = 0, chamber_absorber_formula = 0, submerged_breakwater_formula = 0;
  int tanimoto_kojima = 0;
  long upper_slope_formula = 0;
  double upper_slope_a[2] = {}, upper_slope_b[2] = {};  // x, y
  int trough_mode = 0;
  int negative_e_mode = 0;
  int spread_angle_negative_e = 0;
  int rear_spread_angle = 0;
  int second_layer_reaction = 0;
  int base_width_mode = 0;
  double base_width_input = 0;
  int backfill_in_bearing = 0;
  int backfill_h1_conversion = 0;
  int bishop_small_i = 0;
  int cellular_check = 0;
  double fill_pressure_coeff = 0, fill_friction = 0;
  int surcharge_layer_count = 0;
  SurchargeLayer surcharge_layers[kSurchargeLayers];
  double surcharge = 0;
  int point_label_style = 0;
  int rounding_rule = 0;
  int division_direction = 0;
  int result_list_figure = 0, result_list_table = 0;
  int limit_state_forces = 0;
  int partial_factor_method = 0;
  int safety_factor_report = 0;
  double kept_hmax_value = 0;  // kept

  // Factors
  double safety_factor[kSafetyFactorRows][kSituations] = {};
  double partial_factor[kPartialFactorRows][kFactorColumns] = {};
  double eccentric_factor[kEccentricFactorRows][kSituations] = {};
  double bearing_resistance_factor[2][kSituations] = {};  // sand, clay
  double backfill_resistance_factor = 0, backfill_analysis_factor = 0, pullout_analysis_factor = 0;

  GroundSection ground[kGroundSections];

  // Other forces: [LoadCase][entry]
  int other_force_count[kLoadCases] = {};
  OtherForce other_force[kLoadCases][kOtherForcesPerCase];
  LimitOtherForceTable limit_other_forces;
  TrialOtherForceTable trial_other_forces;

  DimensionPointTable dimension_points;
  AnchorSettings anchor;
  std::string load_case_names[kSituations][kLoadCaseNameKinds];  // at most 127 bytes
  TrialSettings trial;
};

// The design method: only 1 is the partial-factor method, any other value
// the safety-factor method. Every stage asks this one test.
inline bool uses_partial_factors(const DesignConditions& dc) { return dc.partial_factor_method == 1; }

}  // namespace qdx::engine
