/*
 * Computes what the fishing-port crest and trough formulas share: the overtopping flag and the
 * rounded standing-wave terms.
 */
#include "engine/pressure/fishing_terms.h"

#include <cmath>

#include "engine/pressure/harbour_terms.h"
#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {

int fishing_overtop_flag(double crest, double top, int crest_overtopping) {
  // A crest within kLevelTolerance of the top either way counts as meeting it, leaving the choice
  // to crest_overtopping.
  if (crest < top - kLevelTolerance) return 1;
  if (crest > top + kLevelTolerance) return 0;
  return crest_overtopping;
}

double set_standing_wave_terms(double w0, double alpha1, WaveSetup& s, const EngineRounding& r) {
  require_wave_length_and_depth(s);
  const double h_wave = s.design_height, length = s.design_length;
  const double k = 2.0 * kPi * s.depth_h / length;
  s.eta_top = round_pressure(r, kPi * h_wave * h_wave / (length * std::tanh(k)));
  s.p_partial = round_pressure(r, w0 * alpha1 * h_wave);
  s.p2 = round_pressure(r, w0 * h_wave / std::cosh(k));
  return k;
}

}  // namespace qdx::engine
