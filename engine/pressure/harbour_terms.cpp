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

}  // namespace qdx::engine
