/*
 * Derives the fishing-port wave values of one tide slot. It takes the depths d and h below the
 * tide level from their ground levels, and the design length, calculated from period and h unless
 * given, then rounded. It also sets a wave-type code that picks the pressure formula. Both heights
 * take wave_h13 unchanged.
 */
#include <cmath>

#include "engine/pressure/fishing_port_pressure.h"
#include "engine/pressure/pressure_rounding.h"
#include "engine/pressure/wave_length.h"

namespace qdx::engine {
namespace {

// Breaking at or inside d = 2H, standing beyond.
int by_depth_over_mound(double d, double h_wave) {
  // Example: with H = 3 the limit is 6, so d = 5.99 or 6 within tolerance gives breaking and d = 7
  // gives standing.
  const double limit = 2.0 * h_wave;
  return std::fabs(d - limit) < kLevelTolerance || d < limit ? kBreakingWave : kStandingWave;
}

// The switches are tried in a fixed priority, and the depth test decides only when none is set. A
// breaking result can still become the absorbing-block type, or with absorber_work 3 the
// absorber-cover type.
int crest_formula(const FishingWaveInput& in, double d, double h_wave) {
  int code;
  if (in.absorber_work == 1) code = kAbsorberCover;
  else if (in.along_wave == 1) code = kAlongWallWave;
  else if (in.chamber_absorber_formula == 1) code = kWaterChamber;
  else if (in.submerged_breakwater_formula == 1) code = kSubmergedBreakwater;
  else code = by_depth_over_mound(d, h_wave);
  if (code == kBreakingWave && in.absorbing_block_formula == 1) code = kAbsorbingBlock;
  if (code == kBreakingWave && in.absorber_work == 3) code = kAbsorberCover;
  return code;
}

}  // namespace

void set_gyoko_wave_values(const FishingWaveInput& in, int side, WaveSetup& s, const EngineRounding& r) {
  s.depth_d = in.tide_level - in.ground_level_d;
  s.depth_h = in.tide_level - in.ground_level_h;
  const double length = in.wave_length_switch == 0 ? calc_wave_length(in.wave_period, s.depth_h) : in.wave_length;
  s.design_length = round_pressure(r, length);
  s.design_height = in.wave_h13;
  s.breaking_height = in.wave_h13;
  s.fishing_code = crest_formula(in, s.depth_d, s.design_height);
  // On the trough side with trough_mode 1, only the depth test counts.
  if (side == 1 && in.trough_mode == 1) s.fishing_code = by_depth_over_mound(s.depth_d, s.design_height);
}

}  // namespace qdx::engine
