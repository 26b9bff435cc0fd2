/*
 * Finds the wave length by Newton iteration on the linear dispersion relation, starting from the
 * deep-water length L0 = 9.8·T²/2π.
 */
#include "engine/pressure/wave_length.h"

#include <cmath>

namespace qdx::engine {

double calc_wave_length(double period, double depth) {
  if (depth < 0.0001 || period < 0.0001) return 0.0;
  constexpr double two_pi = 6.283185307179586;
  const double l0 = 9.8 * period * period / two_pi;
  // Newton's method on L / L0 - tanh(2πh / L), from the deep-water length.
  double l = l0;
  double next;
  double step;
  do {
    const double x = two_pi * depth / l;
    const double f = l / l0 - std::tanh(x);
    const double c = std::cosh(x);
    // The derivative is df/dL = 1/L0 + x/(L·cosh²x). The loop stops once a step is within 1e-6 of
    // the new length.
    const double slope = x / (l * c * c) + 1.0 / l0;
    step = f / slope;
    next = l - step;
    l = next;
  } while (std::fabs(step / next) > 1e-6);
  return next;
}

}  // namespace qdx::engine
