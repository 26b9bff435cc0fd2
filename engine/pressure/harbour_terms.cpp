#include "engine/pressure/harbour_terms.h"

#include <cmath>

#include "engine/pressure/pressure_fault.h"
#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {

void require_wave_length_and_depth(const WaveSetup& setup) {
  if (std::fabs(setup.design_length) < 0.0001) throw PressureFault(PressureFaultKind::ZeroWaveLength);
  if (std::fabs(setup.depth_h) < 0.0001) throw PressureFault(PressureFaultKind::ZeroDepth);
}

double goda_alpha1(double h, double length, const EngineRounding& r) {
  const double x = 4.0 * kPi * h / length;
  const double q = x / std::sinh(x);
  return round_to(r, 0.6 + 0.5 * q * q, 0.001);
}

double submerged_alpha3(double h, double h2, double length) {
  return 1.0 - (h2 / h) * (1.0 - 1.0 / std::cosh(2.0 * kPi * h / length));
}

double impulse_delta11(double bm_ratio, double depth_ratio) {
  return 0.36 * (depth_ratio - 0.6) + 0.93 * (bm_ratio - 0.12);
}

double impulse_delta22(double bm_ratio, double depth_ratio) {
  return 0.93 * (depth_ratio - 0.6) - 0.36 * (bm_ratio - 0.12);
}

double impulse_delta1(double delta11) { return delta11 > 0 ? 15.0 * delta11 : 20.0 * delta11; }

double impulse_delta2(double delta22) { return delta22 > 0 ? 3.0 * delta22 : 4.9 * delta22; }

double impulse_alpha_i1(double delta1, double delta2) {
  if (delta2 > 0) return 1.0 / (std::cosh(delta1) * std::sqrt(std::cosh(delta2)));
  return std::cos(delta2) / std::cosh(delta1);
}

}  // namespace qdx::engine
