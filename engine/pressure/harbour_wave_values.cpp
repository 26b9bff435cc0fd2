#include "engine/pressure/harbour_pressure.h"
#include "engine/pressure/pressure_rounding.h"
#include "engine/pressure/wave_length.h"

namespace qdx::engine {

void set_kowan_wave_values(const HarbourWaveInput& in, WaveSetup& setup, const EngineRounding& r) {
  const double level = in.tide_level;
  setup.depth_h = level - in.ground_level_h;
  setup.depth_hb = level - in.ground_level_hb;
  setup.depth_h2 = level - in.ground_level_h2;
  setup.depth_d = level - in.ground_level_d;
  const double length =
      in.wave_length_switch == 0 ? calc_wave_length(in.wave_period, setup.depth_h) : in.wave_length;
  setup.design_length = round_pressure(r, length);
  const double height = in.breaking_influence == 1 ? 1.8 * in.wave_h13 : in.wave_hmax;
  setup.design_height = round_pressure(r, height);
  setup.hmax_input = in.wave_hmax;
}

}  // namespace qdx::engine
