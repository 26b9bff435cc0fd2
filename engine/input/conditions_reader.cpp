// The conditions file has grown by appending: older sections are still in it
// and are read in order, later lines overwriting what earlier ones filled.
// Every line is consumed in the writer's order, whatever it holds.
#include "engine/input/conditions_reader.h"

#include "engine/input/line_reader.h"
#include "engine/run/run_files.h"

namespace qdx::engine {
namespace {

// Name used in messages and checks; read_jkn_cal opens the file under its lower-case name.
constexpr const char* kFile = "QBTJKN.CAL";

// One line of n values, one per item, into the field `get` selects.
template <typename Item, typename Get>
void item_ints(LineReader& in, Item* items, int n, Get get) {
  // The scratch array holds 16 values; callers pass n of 5, 8 or 16. The field is gathered from
  // the items, filled from one line, and scattered back in item order.
  int v[16];
  for (int i = 0; i < n; ++i) v[i] = get(items[i]);
  in.ints(v, n);
  for (int i = 0; i < n; ++i) get(items[i]) = v[i];
}

template <typename Item, typename Get>
void item_reals(LineReader& in, Item* items, int n, Get get) {
  double v[16];
  for (int i = 0; i < n; ++i) v[i] = get(items[i]);
  in.reals(v, n);
  for (int i = 0; i < n; ++i) get(items[i]) = v[i];
}

// A fatigue row: 16 values written as two lines of 8.
template <typename Get>
void fatigue_reals(LineReader& in, LimitWave* waves, Get get) {
  // Here a fatigue row spans two lines of eight. The second section instead uses item_reals with n
  // = 16, which is one line of sixteen.
  item_reals(in, waves, 8, get);
  item_reals(in, waves + 8, 8, get);
}
template <typename Get>
void fatigue_ints(LineReader& in, LimitWave* waves, Get get) {
  item_ints(in, waves, 8, get);
  item_ints(in, waves + 8, 8, get);
}

// The count is checked before it is returned, so that loops bounded by it stay inside their
// tables.
int read_count(LineReader& in, int& count, int max, const char* what) {
  in.int1(count);
  check_count(count, max, kFile, what);
  return count;
}

// Rows of other forces in the full layout: per row its count, then per entry
// the name, "V,H,X,Y,flag,f1..f5" and the 15 check-point switches.
template <int E>
void read_force_rows(LineReader& in, int* count, OtherForce (*entry)[E], int rows, int name_limit) {
  // Each row's count is checked against E before its entries are read, so entry[r][j] stays within
  // the row.
  for (int r = 0; r < rows; ++r) {
    read_count(in, count[r], E, "他外力の数");
    for (int j = 0; j < count[r]; ++j) {
      OtherForce& f = entry[r][j];
      in.text(f.name, name_limit);
      in.scan("%lf,%lf,%lf,%lf,%d,%lf,%lf,%lf,%lf,%lf", &f.v, &f.h, &f.x, &f.y, &f.item_flag, &f.factors[0],
              &f.factors[1], &f.factors[2], &f.factors[3], &f.factors[4]);
      in.ints(f.point_switch, kCheckPoints);
    }
  }
}

template <int E>
void read_force_moments(LineReader& in, int* count, OtherForce (*entry)[E], int rows) {
  for (int r = 0; r < rows; ++r) {
    read_count(in, count[r], E, "他外力の数");
    for (int j = 0; j < count[r]; ++j) {
      OtherForce& f = entry[r][j];
      in.scan("%d,%lf,%lf", &f.moment_mode, &f.mv, &f.mh);
    }
  }
}

void read_vhxy(LineReader& in, OtherForce& f) { in.scan("%lf,%lf,%lf,%lf", &f.v, &f.h, &f.x, &f.y); }

// Rows 1 to 30: the records of the oldest layout, and the soil-cover
// weights that followed them. False when the file ends before those weights
// (the oldest layout): each section then takes the unit weights of the
// ground below its foundation for its soil cover.
bool read_core(LineReader& in, DesignConditions& dc) {
  in.int1(dc.format_version);
  in.text(dc.data_file_name, 255);
  // Six stamp integers on two lines of three.
  in.ints(dc.run_stamp, 3);
  in.ints(dc.run_stamp + 3, 3);
  in.text(dc.project_name, 60);
  in.int1(dc.design_standard);
  in.ints(dc.tide_used, kWaveSlots);
  item_ints(in, dc.wave, 8, [](WaveSlot& w) -> int& { return w.breaking_influence; });
  in.int1(dc.common.absorber_work);
  in.int1(dc.common.along_wave);
  in.int1(dc.common.rock_founded);
  // Four switches per slot here; columns 4 and 5 come in the third section.
  for (auto& s : dc.case_switch) in.ints(s, 4);
  item_reals(in, dc.wave, 8, [](WaveSlot& w) -> double& { return w.wave_h13; });
  in.reals(dc.tide_level, kWaveSlots);
  // Only wave[0] gets an incidence angle here; the per-slot line at the end of
  // read_first_section_end overwrites it for all eight slots.
  in.real1(dc.wave[0].incidence_angle);
  item_reals(in, dc.wave, 8, [](WaveSlot& w) -> double& { return w.wave_period; });
  // Only wave[0] here; the per-wave line in read_second_section rewrites every slot.
  in.real1(dc.wave[0].ground_level_h);
  item_reals(in, dc.wave, 8, [](WaveSlot& w) -> double& { return w.ground_level_hb; });
  in.real1(dc.common.ground_level_h2);
  in.real1(dc.common.ground_level_d);
  // Only wave[0] here; three per-wave lines in read_second_section replace it.
  in.reals(dc.wave[0].lambda_values, 3);
  item_reals(in, dc.wave, 8, [](WaveSlot& w) -> double& { return w.alpha1; });
  in.reals(dc.seismic_coefficient, kWaveSlots);
  in.real1(dc.water_unit_weight);
  item_ints(in, dc.wave, 8, [](WaveSlot& w) -> int& { return w.wave_length_switch; });
  item_reals(in, dc.wave, 8, [](WaveSlot& w) -> double& { return w.wave_length; });
  item_ints(in, dc.wave, 8, [](WaveSlot& w) -> int& { return w.impulsive_breaking; });
  in.real1(dc.common.mound_shoulder_width);
  // The count is checked, but the ground loop below reads every section of dc.ground, whatever the
  // count.
  read_count(in, dc.ground_section_count, kGroundSections, "地盤断面の数");
  in.int1(dc.kept_block_count);
  read_count(in, dc.check_point_count, kCheckPoints, "検討点の数");
  // The two counts of the oldest layout; read_second_section replaces them with eight.
  in.ints(dc.other_force_count, 2);
  check_count(dc.other_force_count[0], kOtherForcesPerCase, kFile, "他外力の数");
  check_count(dc.other_force_count[1], kOtherForcesPerCase, kFile, "他外力の数");
  // Rows 5, 8 and 9 are absent here; they arrive in read_second_section.
  for (int row : {0, 1, 2, 3, 4, 6, 7}) in.reals(dc.safety_factor[row], 2);
  for (auto& g : dc.ground) {
    in.int1(g.section_type);
    in.scan("%lf,%lf", &g.gamma_a, &g.gamma_a_sub);
    in.scan("%lf,%lf", &g.gamma_b, &g.gamma_b_sub);
    in.scan("%lf,%lf", &g.ds1, &g.ds2);
    in.scan("%lf,%lf", &g.dn1, &g.dn2);
    in.scan("%lf,%lf,%lf,%lf,%lf,%d", &g.shape_beta, &g.n_gamma, &g.n_q, &g.phi, &g.mean_n, &g.phi_formula);
    in.scan("%lf,%lf", &g.cohesion_k, &g.cohesion_c);
    in.scan("%lf,%lf,%lf,%lf,%lf,%lf,%lf", &g.scp_alpha, &g.scp_phi, &g.scp_gamma, &g.scp_n_gamma, &g.scp_n_q,
            &g.scp_k, &g.scp_c);
  }
  // Three forces for each of the first two cases, with names up to 22 bytes. read_second_section
  // rewrites them in its own layout.
  for (int c = 0; c < 2; ++c)
    for (int j = 0; j < 3; ++j) {
      in.text(dc.other_force[c][j].name, 22);
      read_vhxy(in, dc.other_force[c][j]);
    }
  auto& dp = dc.dimension_points;
  // Point sets 0 and 1. Each set has 50 values per axis on five lines of ten, with all x tables
  // before all y tables.
  in.ints(dp.count, 2);
  for (int s = 0; s < 2; ++s) check_count(dp.count[s], kDimensionPoints, kFile, "寸法線構成点の数");
  for (auto* table : {dp.x, dp.y})
    for (int s = 0; s < 2; ++s)
      for (int k = 0; k < 5; ++k) in.reals(table[s] + 10 * k, 10);
  // Ending here is one of the two points where an older file may stop.
  if (in.at_end()) {
    for (GroundSection& g : dc.ground) g.gamma_c = g.gamma_b, g.gamma_c_sub = g.gamma_b_sub;
    return false;
  }
  // One pair per ground section, for every section.
  for (int s = 0; s < kGroundSections; ++s) in.scan("%lf,%lf", &dc.ground[s].gamma_c, &dc.ground[s].gamma_c_sub);
  return true;
}

void read_limit_waves(LineReader& in, DesignConditions& dc) {
  LimitWaveTable& lw = dc.limit;
  in.int1(dc.limit_state_forces);
  // The limit-state waves follow the same one-line-of-eight pattern as the design waves.
  item_ints(in, lw.us, 8, [](LimitWave& w) -> int& { return w.used; });
  for (auto& w : lw.us) in.ints(w.pattern_switch, 4);
  item_reals(in, lw.us, 8, [](LimitWave& w) -> double& { return w.level; });
  item_ints(in, lw.us, 8, [](LimitWave& w) -> int& { return w.wave.breaking_influence; });
  item_reals(in, lw.us, 8, [](LimitWave& w) -> double& { return w.wave.wave_h13; });
  item_reals(in, lw.us, 8, [](LimitWave& w) -> double& { return w.wave.wave_hmax; });
  item_reals(in, lw.us, 8, [](LimitWave& w) -> double& { return w.wave.wave_period; });
  item_reals(in, lw.us, 8, [](LimitWave& w) -> double& { return w.wave.wave_length; });
  item_ints(in, lw.us, 8, [](LimitWave& w) -> int& { return w.wave.wave_length_switch; });
  item_ints(in, lw.us, 8, [](LimitWave& w) -> int& { return w.wave.impulsive_breaking; });
  item_reals(in, lw.us, 8, [](LimitWave& w) -> double& { return w.wave.ground_level_hb; });
  item_reals(in, lw.us, 8, [](LimitWave& w) -> double& { return w.wave.alpha1; });
  // Only the first wave gets its angle, depth and lambda values here; read_first_section_end and
  // read_second_section supply the per-wave values.
  in.real1(lw.us[0].wave.incidence_angle);
  in.real1(lw.us[0].wave.ground_level_h);
  in.real1(lw.us_common.ground_level_h2);
  in.real1(lw.us_common.ground_level_d);
  in.real1(lw.us_common.mound_shoulder_width);
  in.reals(lw.us[0].wave.lambda_values, 3);
  in.int1(lw.us_common.absorber_work);
  in.int1(lw.us_common.along_wave);
  in.int1(lw.us_common.rock_founded);
  in.int1(lw.kept);
  // The count is checked, but all sixteen fatigue waves are read regardless.
  read_count(in, lw.fatigue_wave_count, kFatigueWaves, "疲労限界の波の数");
  fatigue_ints(in, lw.fatigue, [](LimitWave& w) -> int& { return w.used; });
  for (auto& w : lw.fatigue) in.ints(w.pattern_switch, 4);
  fatigue_reals(in, lw.fatigue, [](LimitWave& w) -> double& { return w.level; });
  fatigue_ints(in, lw.fatigue, [](LimitWave& w) -> int& { return w.wave.breaking_influence; });
  fatigue_reals(in, lw.fatigue, [](LimitWave& w) -> double& { return w.wave.wave_h13; });
  fatigue_reals(in, lw.fatigue, [](LimitWave& w) -> double& { return w.wave.wave_hmax; });
  fatigue_reals(in, lw.fatigue, [](LimitWave& w) -> double& { return w.wave.wave_period; });
  fatigue_reals(in, lw.fatigue, [](LimitWave& w) -> double& { return w.wave.wave_length; });
  fatigue_ints(in, lw.fatigue, [](LimitWave& w) -> int& { return w.wave.wave_length_switch; });
  fatigue_ints(in, lw.fatigue, [](LimitWave& w) -> int& { return w.wave.impulsive_breaking; });
  fatigue_reals(in, lw.fatigue, [](LimitWave& w) -> double& { return w.wave.ground_level_hb; });
  fatigue_reals(in, lw.fatigue, [](LimitWave& w) -> double& { return w.wave.alpha1; });
  in.real1(lw.fatigue[0].wave.incidence_angle);
  in.real1(lw.fatigue[0].wave.ground_level_h);
  in.real1(lw.fatigue_common.ground_level_h2);
  in.real1(lw.fatigue_common.ground_level_d);
  in.real1(lw.fatigue_common.mound_shoulder_width);
  in.reals(lw.fatigue[0].wave.lambda_values, 3);
  in.int1(lw.fatigue_common.absorber_work);
  in.int1(lw.fatigue_common.along_wave);
  in.int1(lw.fatigue_common.rock_founded);
  // The alpha2 lines for design, limit-state and fatigue waves come last, in that order.
  item_reals(in, dc.wave, 8, [](WaveSlot& w) -> double& { return w.alpha2; });
  item_reals(in, lw.us, 8, [](LimitWave& w) -> double& { return w.wave.alpha2; });
  fatigue_reals(in, lw.fatigue, [](LimitWave& w) -> double& { return w.wave.alpha2; });
}

// Rows 44 to 57: the additions that close the first section.
void read_first_section_end(LineReader& in, DesignConditions& dc) {
  in.real1(dc.crest_level_input);
  item_reals(in, dc.ground, 5, [](GroundSection& g) -> double& { return g.cohesion_level; });
  item_reals(in, dc.ground, 5, [](GroundSection& g) -> double& { return g.scp_level; });
  auto& dp = dc.dimension_points;
  // Three more point sets, starting at index 2. Their counts are checked first, then they are read
  // in the same five-lines-of-ten layout.
  in.ints(dp.count + 2, 3);
  for (int s = 2; s < kDimensionSets; ++s) check_count(dp.count[s], kDimensionPoints, kFile, "寸法線構成点の数");
  for (auto* table : {dp.x, dp.y})
    for (int s = 2; s < kDimensionSets; ++s)
      for (int k = 0; k < 5; ++k) in.reals(table[s] + 10 * k, 10);
  in.scan("%d,%d,%d,%d", &dc.uplift_rule2, &dc.partial_breaking_uplift, &dc.backfill_in_bearing,
          &dc.backfill_h1_conversion);
  in.scan("%d,%d,%d,%d", &dc.spread_angle_negative_e, &dc.rear_spread_angle, &dc.negative_e_mode,
          &dc.second_layer_reaction);
  in.scan("%d,%d,%d,%lf", &dc.absorbing_block_formula, &dc.standing_partial_breaking, &dc.uplift_above_tide,
          &dc.uplift_above_tide_distance);
  in.int1(dc.dyn_ground_mode);
  in.int1(dc.intensity_input);
  // Three lambda values per wave, one line each, with the fatigue waves before the limit-state
  // waves.
  for (auto& w : dc.limit.fatigue) in.reals(w.wave.lambda_values, 3);
  for (auto& w : dc.limit.us) in.reals(w.wave.lambda_values, 3);
  in.text(dc.kept_text, 15);
  in.scan("%ld", &dc.upper_slope_formula);
  in.scan("%lf,%lf,%lf,%lf", &dc.upper_slope_a[0], &dc.upper_slope_a[1], &dc.upper_slope_b[0], &dc.upper_slope_b[1]);
  item_reals(in, dc.wave, 8, [](WaveSlot& w) -> double& { return w.wave_hmax; });
  in.real1(dc.kept_hmax_value);
  item_reals(in, dc.limit.us, 8, [](LimitWave& w) -> double& { return w.wave.incidence_angle; });
  fatigue_reals(in, dc.limit.fatigue, [](LimitWave& w) -> double& { return w.wave.incidence_angle; });
  in.int1(dc.crest_level_mode);
  in.scan("%d,%lf", &dc.lower_limit_mode, &dc.lower_limit_level);
  in.scan("%d,%lf", &dc.base_width_mode, &dc.base_width_input);
  // Overwrites the single incidence angle that read_core gave wave[0].
  item_reals(in, dc.wave, 8, [](WaveSlot& w) -> double& { return w.incidence_angle; });
  in.int1(dc.point_label_style);
  in.int1(dc.uplift_rule1);
}

// Rows 58 to 93: the second section.
void read_second_section(LineReader& in, DesignConditions& dc) {
  // Eight counts replace the two read in read_core.
  in.ints(dc.other_force_count, 8);
  for (int c = 0; c < 8; ++c) check_count(dc.other_force_count[c], kOtherForcesPerCase, kFile, "他外力の数");
  // Ten entries per case are read, whatever the count; entries from index 10 onward follow further
  // down.
  for (int c = 0; c < 8; ++c)
    for (int j = 0; j < 10; ++j) {
      in.text(dc.other_force[c][j].name, 20);
      read_vhxy(in, dc.other_force[c][j]);
    }
  in.int1(dc.trough_mode);
  for (auto& g : dc.ground) in.scan("%d,%lf,%lf,%lf,%lf", &g.bearing_method, &g.l1, &g.s1, &g.l2, &g.s2);
  for (auto& g : dc.ground) in.scan("%lf,%lf,%lf,%lf,%d", &g.tl1, &g.ts1, &g.tl2, &g.ts2, &g.nq_gamma_mode);
  in.real1(dc.dyn_ground_level_harbour);
  in.int1(dc.rounding_rule);
  in.int1(dc.partial_factor_method);
  // Partial factors of an older layout: all replaced below.
  in.skip(24);
  for (int row = 0; row < 12; ++row) dc.partial_factor[row][0] = 1.0;
  dc.partial_factor[0][2] = dc.partial_factor[0][3] = 1.0;
  for (int row = 5; row <= 7; ++row) dc.partial_factor[row][3] = dc.partial_factor[4][3];
  item_ints(in, dc.ground, 5, [](GroundSection& g) -> int& { return g.bearing_factor_mode; });
  item_ints(in, dc.wave, 8, [](WaveSlot& w) -> int& { return w.impulsive_hl_mode; });
  item_reals(in, dc.wave, 8, [](WaveSlot& w) -> double& { return w.impulsive_depth; });
  item_reals(in, dc.wave, 8, [](WaveSlot& w) -> double& { return w.impulsive_length; });
  item_ints(in, dc.wave, 8, [](WaveSlot& w) -> int& { return w.lambda_mode; });
  // Three lines, one per lambda index, each across all eight waves.
  for (int k = 0; k < 3; ++k) item_reals(in, dc.wave, 8, [k](WaveSlot& w) -> double& { return w.lambda_values[k]; });
  item_ints(in, dc.limit.us, 8, [](LimitWave& w) -> int& { return w.wave.impulsive_hl_mode; });
  item_reals(in, dc.limit.us, 8, [](LimitWave& w) -> double& { return w.wave.impulsive_depth; });
  item_reals(in, dc.limit.us, 8, [](LimitWave& w) -> double& { return w.wave.impulsive_length; });
  item_ints(in, dc.limit.us, 8, [](LimitWave& w) -> int& { return w.wave.lambda_mode; });
  // Fatigue rows here are a single line of sixteen values.
  item_ints(in, dc.limit.fatigue, 16, [](LimitWave& w) -> int& { return w.wave.impulsive_hl_mode; });
  item_reals(in, dc.limit.fatigue, 16, [](LimitWave& w) -> double& { return w.wave.impulsive_depth; });
  item_reals(in, dc.limit.fatigue, 16, [](LimitWave& w) -> double& { return w.wave.impulsive_length; });
  item_ints(in, dc.limit.fatigue, 16, [](LimitWave& w) -> int& { return w.wave.lambda_mode; });
  in.int1(dc.tanimoto_kojima);
  in.scan("%d,%d", &dc.chamber_absorber_formula, &dc.submerged_breakwater_formula);
  in.scan("%lf,%lf,%d", &dc.fill_pressure_coeff, &dc.fill_friction, &dc.surcharge_layer_count);
  check_count(dc.surcharge_layer_count, kSurchargeLayers, kFile, "載荷重の層数");
  // The layer count was checked on the line just read, so the layers stay within kSurchargeLayers.
  for (int k = 0; k < dc.surcharge_layer_count; ++k) {
    auto& l = dc.surcharge_layers[k];
    in.scan("%lf,%lf,%lf,%lf", &l.from, &l.to, &l.gamma, &l.gamma_sub);
  }
  in.real1(dc.surcharge);
  // Unlike the earlier ground loops, soil layers are read only for the first ground_section_count
  // sections.
  for (int s = 0; s < dc.ground_section_count; ++s) {
    GroundSection& g = dc.ground[s];
    read_count(in, g.layer_count, kSoilLayers, "土層の数");
    for (int k = 0; k < g.layer_count; ++k) {
      SoilLayer& l = g.layers[k];
      in.scan("%lf,%lf,%lf,%lf,%lf,%lf", &l.elevation, &l.n_value, &l.thickness, &l.unit_weight, &l.overburden,
              &l.phi);
    }
    in.scan("%d,%lf,%lf,%lf", &g.weight_input_mode, &g.common_unit_weight, &g.n_value_sum, &g.layer_mean_n);
    in.scan("%lf,%lf,%lf", &g.phi_sum, &g.layer_mean_phi, &g.adopted_phi);
  }
  // Read again, overwriting the value read before the skipped block.
  in.int1(dc.partial_factor_method);
  // Rows are stored in this order, with 14 written before 12 and 13; each row holds nine columns.
  for (int row : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 12, 13}) in.reals(dc.partial_factor[row], 9);
  for (auto& row : dc.eccentric_factor) in.reals(row, 2);
  in.scan("%lf,%lf,%lf", &dc.backfill_resistance_factor, &dc.backfill_analysis_factor, &dc.pullout_analysis_factor);
  in.int1(dc.overtopping_d_mode);
  in.scan("%lf,%lf,%lf,%lf", &dc.safety_factor[8][0], &dc.safety_factor[8][1], &dc.safety_factor[9][0],
          &dc.safety_factor[9][1]);
  // One flag line per counted entry, using the counts read at the start of this section.
  for (int c = 0; c < 8; ++c)
    for (int j = 0; j < dc.other_force_count[c]; ++j) in.int1(dc.other_force[c][j].item_flag);
  in.reals(dc.safety_factor[5], 2);
  in.scan("%lf,%lf,%lf,%lf", &dc.bearing_resistance_factor[0][0], &dc.bearing_resistance_factor[0][1],
          &dc.bearing_resistance_factor[1][0], &dc.bearing_resistance_factor[1][1]);
  in.int1(dc.safety_factor_report);
  for (int c = 0; c < 8; ++c)
    for (int j = 0; j < dc.other_force_count[c]; ++j) in.ints(dc.other_force[c][j].point_switch, kCheckPoints);
  item_reals(in, dc.wave, 8, [](WaveSlot& w) -> double& { return w.wave_height_offshore; });
  item_reals(in, dc.limit.us, 8, [](LimitWave& w) -> double& { return w.wave.wave_height_offshore; });
  item_reals(in, dc.limit.fatigue, 16, [](LimitWave& w) -> double& { return w.wave.wave_height_offshore; });
  in.int1(dc.cellular_check);
  // Only entries past the first ten are read here; for example, a case with a count of 12 gets
  // entries 10 and 11, each as a name, a values line and a switches line.
  for (int c = 0; c < 8; ++c)
    for (int j = 10; j < dc.other_force_count[c]; ++j) {
      OtherForce& f = dc.other_force[c][j];
      in.text(f.name, 20);
      in.scan("%lf,%lf,%lf,%lf,%d", &f.v, &f.h, &f.x, &f.y, &f.item_flag);
      in.ints(f.point_switch, kCheckPoints);
    }
  item_reals(in, dc.wave, 8, [](WaveSlot& w) -> double& { return w.ground_level_h; });
  item_reals(in, dc.limit.us, 8, [](LimitWave& w) -> double& { return w.wave.ground_level_h; });
  item_reals(in, dc.limit.fatigue, 16, [](LimitWave& w) -> double& { return w.wave.ground_level_h; });
  in.scan("%d,%lf,%d", &dc.uplift_reduction_mode, &dc.uplift_reduction_n, &dc.uplift_reduction_points);
  in.int1(dc.division_direction);
  TsunamiCase* push[kTideSlots];
  for (int t = 0; t < kTideSlots; ++t) push[t] = &dc.tsunami.slot[t][0];
  // Fills one field of slot[t][0] for four tide slots from one line.
  auto push_ints = [&](auto get) {
    int v[4];
    for (int t = 0; t < 4; ++t) v[t] = get(*push[t]);
    in.ints(v, 4);
    for (int t = 0; t < 4; ++t) get(*push[t]) = v[t];
  };
  auto push_reals = [&](auto get) {
    double v[4];
    for (int t = 0; t < 4; ++t) v[t] = get(*push[t]);
    in.reals(v, 4);
    for (int t = 0; t < 4; ++t) get(*push[t]) = v[t];
  };
  push_ints([](TsunamiCase& c) -> int& { return c.tsunami_formula; });
  push_reals([](TsunamiCase& c) -> double& { return c.tsunami_alpha_f; });
  for (auto& t : dc.tide_name_templates) in.text(t, 255);
  for (auto& t : dc.tide_name) in.text(t, 15);
  in.int1(dc.crest_overtopping);
  in.int1(dc.d_lower_limit_mode);
  push_reals([](TsunamiCase& c) -> double& { return c.tsunami_eta_r; });
  // Formula, alpha_f and eta_r are read a second time; these later lines overwrite the ones read
  // above.
  push_ints([](TsunamiCase& c) -> int& { return c.tsunami_formula; });
  push_reals([](TsunamiCase& c) -> double& { return c.tsunami_alpha_f; });
  push_reals([](TsunamiCase& c) -> double& { return c.tsunami_alpha_r; });
  push_reals([](TsunamiCase& c) -> double& { return c.tsunami_eta_f; });
  push_reals([](TsunamiCase& c) -> double& { return c.tsunami_eta_r; });
  in.scan("%d,%lf", &dc.tsunami.tsunami_crest_mode, &dc.tsunami.tsunami_crest_level);
  in.scan("%d,%lf", &dc.tsunami.tsunami_bottom_mode, &dc.tsunami.tsunami_bottom_level);
  // The full-layout force rows rewrite the names, values and switches of the first 16 rows, and
  // their counts too.
  read_force_rows(in, dc.other_force_count, dc.other_force, 16, 22);
}

// Rows 94 to 113: the third section, after its marker line.
void read_third_section(LineReader& in, DesignConditions& dc) {
  in.skip();  // the marker "Ver2.0.0～"
  int sw[8];
  // Columns 4 and 5 are interleaved per slot on one line; for example, slot 1 takes sw[2] and
  // sw[3].
  for (int t = 0; t < kTideSlots; ++t) sw[2 * t] = dc.case_switch[t][4], sw[2 * t + 1] = dc.case_switch[t][5];
  in.ints(sw, 8);
  for (int t = 0; t < kTideSlots; ++t) dc.case_switch[t][4] = sw[2 * t], dc.case_switch[t][5] = sw[2 * t + 1];
  // Columns 9 to 12 of each row, in the order listed.
  for (int row : {0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14}) in.reals(dc.partial_factor[row] + 9, 4);
  in.reals(dc.partial_factor[15], kFactorColumns);
  double e[5];
  // Column 2 of five eccentric rows, all from one line.
  for (int r = 0; r < 5; ++r) e[r] = dc.eccentric_factor[r][2];
  in.reals(e, 5);
  for (int r = 0; r < 5; ++r) dc.eccentric_factor[r][2] = e[r];
  in.scan("%lf,%lf", &dc.bearing_resistance_factor[0][2], &dc.bearing_resistance_factor[1][2]);
  double s[kSafetyFactorRows];
  for (int r = 0; r < kSafetyFactorRows; ++r) s[r] = dc.safety_factor[r][2];
  in.reals(s, kSafetyFactorRows);
  for (int r = 0; r < kSafetyFactorRows; ++r) dc.safety_factor[r][2] = s[r];
  // The full layout once more, now for kLoadCases rows; it overwrites what the second section
  // read.
  read_force_rows(in, dc.other_force_count, dc.other_force, kLoadCases, 22);
  double amp[4];
  for (int t = 0; t < 4; ++t) amp[t] = dc.tsunami.slot[t][0].tsunami_amplitude;
  in.reals(amp, 4);
  for (int t = 0; t < 4; ++t) dc.tsunami.slot[t][0].tsunami_amplitude = amp[t];
  // A name of any length is one line, of which the start is kept.
  for (int k = 0; k < kLoadCaseNameKinds; ++k)
    for (int s3 = 0; s3 < kSituations; ++s3) in.text(dc.load_case_names[s3][k], 127);
  in.scan("%d,%d,%d", &dc.result_list_figure, &dc.result_list_table, &dc.bishop_small_i);
  auto& lim = dc.limit_other_forces;
  read_force_rows(in, lim.count, lim.entry, lim.kRows, 22);
  in.scan("%d,%lf,%lf,%lf", &dc.pressure_reduction, &dc.reduction_rate, &dc.reduction_upper, &dc.reduction_lower);
  // Like push_reals in read_second_section, but for slot[t][1].
  auto pull_reals = [&](auto get) {
    double v[4];
    for (int t = 0; t < 4; ++t) v[t] = get(dc.tsunami.slot[t][1]);
    in.reals(v, 4);
    for (int t = 0; t < 4; ++t) get(dc.tsunami.slot[t][1]) = v[t];
  };
  int f[4];
  for (int t = 0; t < 4; ++t) f[t] = dc.tsunami.slot[t][1].tsunami_formula;
  in.ints(f, 4);
  for (int t = 0; t < 4; ++t) dc.tsunami.slot[t][1].tsunami_formula = f[t];
  pull_reals([](TsunamiCase& c) -> double& { return c.tsunami_eta_f; });
  pull_reals([](TsunamiCase& c) -> double& { return c.tsunami_eta_r; });
  pull_reals([](TsunamiCase& c) -> double& { return c.tsunami_alpha_f; });
  pull_reals([](TsunamiCase& c) -> double& { return c.tsunami_alpha_r; });
  TrialSettings& tr = dc.trial;
  in.scan("%d,%d,%d,%lf,%lf,%lf", &tr.kept_int[0], &tr.kept_int[1], &tr.tanimoto_amplitude_option,
          &tr.study_tide_level, &tr.time_from, &tr.time_to);
  in.reals(tr.kept_real, 4);
  auto& trial = dc.trial_other_forces;
  read_force_rows(in, trial.count, trial.entry, trial.kRows, 22);
  // Moment lines for the three force tables, in this order; each rereads its counts.
  read_force_moments(in, dc.other_force_count, dc.other_force, kLoadCases);
  read_force_moments(in, lim.count, lim.entry, lim.kRows);
  read_force_moments(in, trial.count, trial.entry, trial.kRows);
  in.ints(tr.trial_formula, kWaterLevelPatterns);
  in.reals(tr.front_coeff, kWaterLevelPatterns);
  in.reals(tr.rear_coeff, kWaterLevelPatterns);
  // The anchor settings close the file.
  AnchorSettings& an = dc.anchor;
  in.int1(an.anchor_method);
  in.scan("%lf,%lf,%lf,%lf,%d", &an.angle, &an.x, &an.y, &an.spacing, &an.anchor_product);
  in.scan("%lf,%lf,%lf,%lf,%lf,%lf,%lf", &an.tau_a, &an.tau, &an.safety[0], &an.safety[1], &an.safety[2],
          &an.length_unit, &an.min_length);
  in.reals(an.tension, 3);
  in.int1(an.anchor_all_points);
  in.ints(an.point_switch, kCheckPoints);
  in.reals(an.tas_safety, 3);
  in.ints(an.kept, 2);
}

}  // namespace

int read_jkn_cal(Run& run) {
  text::CFile f = open_input(run, "qbtjkn.cal", missing_conditions_file_message(kFile));
  LineReader in(f.get(), kFile);
  DesignConditions& dc = run.design;
  // A file of an older layout may end at two points; what follows them
  // keeps its cleared value. Anywhere else a short file is refused.
  if (!read_core(in, dc)) return 0;
  // After the limit waves is the second point where an older file may end.
  read_limit_waves(in, dc);
  if (in.at_end()) return 0;
  // Read separately, before the rest of the first section.
  in.real1(dc.dyn_ground_level_sea);
  read_first_section_end(in, dc);
  read_second_section(in, dc);
  read_third_section(in, dc);
  return 0;
}

}  // namespace qdx::engine
