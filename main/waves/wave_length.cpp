#include "main/waves/wave_length.h"

#include <cmath>

#include "main/waves/wave_pi.h"

namespace qdx::waves {

namespace {

// Newton's method from L0 settles in a handful of steps over the whole range
// of depths and periods; the bound only keeps a damaged input from spinning.
constexpr int kMaxSteps = 200;

}  // namespace

WaveLength funCalHacho(double period, double depth, double gravity) {
  if (depth < 0.0001) return {0, WaveLengthError::Depth};
  if (period < 0.0001) return {0, WaveLengthError::Period};
  const double l0 = gravity * period * period / (2 * kPi);
  double l = l0;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double k = 2 * kPi * depth / l;
    // tanh and 1/cosh² = 1 − tanh² never overflow, however deep the water.
    const double t = std::tanh(k);
    const double f = l / l0 - t;
    const double slope = k * (1 - t * t) / l + 1 / l0;
    const double next = l - f / slope;
    const double change = std::fabs((f / slope) / next);
    l = next;
    if (!(change > 1e-6)) break;
  }
  return {l, WaveLengthError::None};
}

}  // namespace qdx::waves
