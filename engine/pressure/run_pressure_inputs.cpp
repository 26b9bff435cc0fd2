/*
 * Copies a run's design conditions, its wall levels and its check points into the flat input
 * structs that each pressure kernel takes. Each builder reads one tide slot from run.design (the
 * tsunami one also reads a side) and mixes that slot's wave data with the shared common values and
 * the run-level crest and wall-bottom levels. The functions keep no state and may be called in any
 * order. Only pressure_check_points bounds its own indexing; the others trust the slot they are
 * given.
 */
#include "engine/pressure/run_pressure_inputs.h"

#include <algorithm>

namespace qdx::engine {

PressureCheckPoints pressure_check_points(const Run& run) {
  PressureCheckPoints p;
  // Clamping keeps the loop inside both check_points and p.point. A negative design count yields
  // zero points and an empty result. Entries of p.point past count keep their default values.
  p.count = std::clamp(run.design.check_point_count, 0, kCheckPoints);
  for (int j = 0; j < p.count; ++j) {
    const CheckPoint& c = run.check_points[j];
    PressureCheckPoint& q = p.point[j];
    q.check_x = c.check_x;
    q.negative_x = c.negative_x;
    q.check_level = c.check_level;
    q.negative_level = c.negative_level;
    // The toe arrays hold an [x, y] pair, which is unpacked here into named fields.
    q.front_toe_x = c.front_toe[0];
    q.front_toe_y = c.front_toe[1];
    q.rear_toe_x = c.rear_toe[0];
    q.rear_toe_y = c.rear_toe[1];
  }
  return p;
}

HarbourWaveInput harbour_wave_input(const Run& run, int slot) {
  const DesignConditions& d = run.design;
  // slot indexes both d.wave and d.tide_level with no bounds check, so it must be a valid slot for
  // both arrays.
  const WaveSlot& w = d.wave[slot];
  HarbourWaveInput in;
  in.tide_level = d.tide_level[slot];
  in.ground_level_h = w.ground_level_h;
  in.ground_level_hb = w.ground_level_hb;
  in.ground_level_h2 = d.common.ground_level_h2;
  in.ground_level_d = d.common.ground_level_d;
  in.wave_period = w.wave_period;
  in.wave_length_switch = w.wave_length_switch;
  in.wave_length = w.wave_length;
  in.breaking_influence = w.breaking_influence;
  in.wave_h13 = w.wave_h13;
  in.wave_hmax = w.wave_hmax;
  return in;
}

HarbourPressureInput harbour_pressure_input(const Run& run, int slot) {
  const DesignConditions& d = run.design;
  const WaveSlot& w = d.wave[slot];
  HarbourPressureInput in;
  in.tide_level = d.tide_level[slot];
  // The crest and wall-bottom levels come from the run rather than the slot, so every slot of one
  // run sees the same wall.
  in.wave_crest_level = run.wave_crest_level;
  in.ground_level_h2 = d.common.ground_level_h2;
  in.wall_bottom_level = run.wall_bottom_level;
  in.incidence_angle = w.incidence_angle;
  in.lambda_mode = w.lambda_mode;
  // All three lambda values are copied whatever lambda_mode says. The Tanimoto–Kojima kernel reads
  // only lambda_values[0], and only when the mode is 0.
  for (int k = 0; k < 3; ++k) in.lambda_values[k] = w.lambda_values[k];
  in.impulsive_breaking = w.impulsive_breaking;
  in.impulsive_hl_mode = w.impulsive_hl_mode;
  in.impulsive_depth = w.impulsive_depth;
  in.impulsive_length = w.impulsive_length;
  in.mound_shoulder_width = d.common.mound_shoulder_width;
  in.lower_limit_mode = d.lower_limit_mode;
  in.lower_limit_level = d.lower_limit_level;
  return in;
}

FishingWaveInput fishing_wave_input(const Run& run, int slot) {
  const DesignConditions& d = run.design;
  const WaveSlot& w = d.wave[slot];
  FishingWaveInput in;
  in.tide_level = d.tide_level[slot];
  in.ground_level_h = w.ground_level_h;
  in.ground_level_d = d.common.ground_level_d;
  in.wave_period = w.wave_period;
  in.wave_length_switch = w.wave_length_switch;
  in.wave_length = w.wave_length;
  in.wave_h13 = w.wave_h13;
  in.absorber_work = d.common.absorber_work;
  in.along_wave = d.common.along_wave;
  in.chamber_absorber_formula = d.chamber_absorber_formula;
  in.submerged_breakwater_formula = d.submerged_breakwater_formula;
  in.absorbing_block_formula = d.absorbing_block_formula;
  in.trough_mode = d.trough_mode;
  return in;
}

FishingPressureInput fishing_pressure_input(const Run& run, int slot) {
  const DesignConditions& d = run.design;
  const WaveSlot& w = d.wave[slot];
  FishingPressureInput in;
  in.tide_level = d.tide_level[slot];
  in.wave_crest_level = run.wave_crest_level;
  in.wall_bottom_level = run.wall_bottom_level;
  in.ground_level_h = w.ground_level_h;
  in.water_unit_weight = d.water_unit_weight;
  in.alpha1 = w.alpha1;
  in.alpha2 = w.alpha2;
  in.incidence_angle = w.incidence_angle;
  in.standing_partial_breaking = d.standing_partial_breaking;
  in.crest_overtopping = d.crest_overtopping;
  in.lower_limit_mode = d.lower_limit_mode;
  in.lower_limit_level = d.lower_limit_level;
  return in;
}

TsunamiInput tsunami_input(const Run& run, int slot, int side) {
  const DesignConditions& d = run.design;
  // The case is picked by slot and side. The crest and bottom modes below come from d.tsunami and
  // are shared by every slot and side.
  const TsunamiCase& t = d.tsunami.slot[slot][side];
  TsunamiInput in;
  in.tide_level = d.tide_level[slot];
  in.wave_crest_level = run.wave_crest_level;
  in.wall_bottom_level = run.wall_bottom_level;
  in.tsunami_formula = t.tsunami_formula;
  in.tsunami_amplitude = t.tsunami_amplitude;
  in.tsunami_alpha_f = t.tsunami_alpha_f;
  in.tsunami_alpha_r = t.tsunami_alpha_r;
  in.tsunami_eta_f = t.tsunami_eta_f;
  in.tsunami_eta_r = t.tsunami_eta_r;
  in.tsunami_crest_mode = d.tsunami.tsunami_crest_mode;
  in.tsunami_crest_level = d.tsunami.tsunami_crest_level;
  in.tsunami_bottom_mode = d.tsunami.tsunami_bottom_mode;
  in.tsunami_bottom_level = d.tsunami.tsunami_bottom_level;
  in.crest_level_mode = d.crest_level_mode;
  in.crest_level_input = d.crest_level_input;
  in.lower_limit_mode = d.lower_limit_mode;
  in.lower_limit_level = d.lower_limit_level;
  return in;
}

UpperSlopeInput upper_slope_input(const Run& run, int slot) {
  const DesignConditions& d = run.design;
  UpperSlopeInput in;
  // The formula is stored in the design as another type and converted to int for the kernel input.
  in.upper_slope_formula = static_cast<int>(d.upper_slope_formula);
  in.a_x = d.upper_slope_a[0];
  in.a_y = d.upper_slope_a[1];
  in.b_x = d.upper_slope_b[0];
  in.b_y = d.upper_slope_b[1];
  in.tide_level = d.tide_level[slot];
  return in;
}

PressureReduction pressure_reduction_of(const Run& run) {
  const DesignConditions& d = run.design;
  // The braced initialisation follows the member order of PressureReduction. Reordering its fields
  // would remap these values without any error.
  return {d.pressure_reduction, d.reduction_upper, d.reduction_lower, d.reduction_rate};
}

UpliftReduction uplift_reduction_of(const Run& run) {
  const DesignConditions& d = run.design;
  // As above, the values follow the declaration order of UpliftReduction's members.
  return {d.uplift_reduction_mode, d.uplift_reduction_points, d.uplift_reduction_n};
}

}  // namespace qdx::engine
