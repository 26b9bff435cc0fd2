// Fishing-port-standard wave pressure of one TideLevel slot: the choice of
// the formula, the wave-crest pressure of each formula and the negative
// pressure of the wave trough.
#pragma once

#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"

namespace qdx::engine {

struct FishingWaveInput {
  double tide_level = 0;
  double ground_level_h = 0;  // zs, the sea bottom
  double ground_level_d = 0;
  double wave_period = 0;
  int wave_length_switch = 0;  // 0 computed from period and depth, else wave_length
  double wave_length = 0;
  double wave_h13 = 0;          // the fishing-port wave height
  int absorber_work = 0;        // 1 always covered, 3 covered in the breaking zone
  int along_wave = 0;
  int chamber_absorber_formula = 0;
  int submerged_breakwater_formula = 0;
  int absorbing_block_formula = 0;
  int trough_mode = 0;          // 1: the trough chooses by d against 2H alone
};

// Fills depth_d, depth_h, design_length, design_height, breaking_height and
// fishing_code for side 0 (crest) or 1 (trough).
void set_gyoko_wave_values(const FishingWaveInput& in, int side, WaveSetup& setup, const EngineRounding& r);

struct FishingPressureInput {
  double tide_level = 0;
  double wave_crest_level = 0;   // z_c
  double wall_bottom_level = 0;  // z_wb
  double ground_level_h = 0;     // zs
  double water_unit_weight = 10.1;  // w0, entered
  double alpha1 = 0, alpha2 = 0;
  double incidence_angle = 0;    // β, degrees
  int standing_partial_breaking = 0;  // 0 partial breaking considered
  int crest_overtopping = 0;     // overtop_flag when the crest meets the pressure top
  int lower_limit_mode = 0;
  double lower_limit_level = 0;
};

// Side 0 by fishing_code of the setup. Faults for the standing wave: zero
// wave length, zero depth h.
void calc_gyoko_pressure(const FishingPressureInput& in, WaveSetup& setup, PressureDistribution& front,
                         const EngineRounding& r);

// Side 1: standing and breaking trough; any other code is not calculated.
void calc_gyoko_trough(const FishingPressureInput& in, WaveSetup& setup, PressureDistribution& front,
                       const EngineRounding& r);

}  // namespace qdx::engine
