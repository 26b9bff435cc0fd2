// Harbour-standard wave pressure of one TideLevel slot: the design wave, the
// Goda-type pressure with the impulsive breaking coefficient, the
// Tanimoto–Kojima pressure and the negative pressure of the wave trough.
#pragma once

#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"

namespace qdx::engine {

// The wave values of the slot.
struct HarbourWaveInput {
  double tide_level = 0;
  double ground_level_h = 0, ground_level_hb = 0, ground_level_h2 = 0, ground_level_d = 0;
  double wave_period = 0;
  int wave_length_switch = 0;  // 0 computed from period and depth, else wave_length
  double wave_length = 0;
  int breaking_influence = 0;  // 1 not affected by breaking: H = 1.8 H1/3
  double wave_h13 = 0, wave_hmax = 0;
};

// Fills design_height, design_length, the four depths and hmax_input.
void set_kowan_wave_values(const HarbourWaveInput& in, WaveSetup& setup, const EngineRounding& r);

// What the pressure formulas read besides the wave values of the setup.
struct HarbourPressureInput {
  double tide_level = 0;
  double wave_crest_level = 0;  // z_c
  double ground_level_h2 = 0;   // z_b, the bottom of the upright part
  double wall_bottom_level = 0; // z_wb
  double incidence_angle = 0;   // β, degrees
  int lambda_mode = 0;          // 0 λ entered, else computed
  double lambda_values[3] = {1, 0, 1};
  int impulsive_breaking = 0;   // 1 the impulsive coefficient αI is considered
  int impulsive_hl_mode = 0;    // 1 h and L of αI entered
  double impulsive_depth = 0, impulsive_length = 0;
  double mound_shoulder_width = 0;  // BM
  int lower_limit_mode = 0;     // 1 the pressure ends at lower_limit_level
  double lower_limit_level = 0;
};

// The branch of αI0 = 2.0: the wave height H is above 2d. Over water d > 0
// that is H/d above 2.0; over a mound crest at the tide level or above it
// (d ≤ 0) every positive wave height is above 2d, where H/d has no value
// (d = 0) or one below 0 that is no small ratio (d < 0).
bool impulsive_height_capped(const WaveSetup& setup);

// Side 0, Goda type: fills the coefficients, pressures and overtop_flag of
// setup (which holds the wave values) and the front distribution. Faults:
// zero wave length, zero depth h.
void calc_goda_pressure(const HarbourPressureInput& in, WaveSetup& setup, PressureDistribution& front,
                        const EngineRounding& r);

// Side 0, Tanimoto–Kojima. Faults: zero wave length, zero depth h, h' = 0.
void calc_tanimoto_kojima(const HarbourPressureInput& in, WaveSetup& setup, PressureDistribution& front,
                          const EngineRounding& r);

// Side 1, the wave trough: p_negative, pu and the front distribution.
void calc_kowan_trough(const HarbourPressureInput& in, WaveSetup& setup, PressureDistribution& front,
                       const EngineRounding& r);

}  // namespace qdx::engine
