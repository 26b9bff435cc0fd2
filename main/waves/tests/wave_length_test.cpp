// The wave length by Newton's method, checked on the worked values and
// against an independent bisection of L / L0 = tanh(2πh / L), with the
// input errors and the deep-water range where exponentials overflow.
#include "main/waves/wave_length.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qdx::waves {
namespace {

// Bisection on f(L) = L / L0 − tanh(2πh / L), which rises from below 0 near
// L = 0 to 1 − tanh(2πh / L0) ≥ 0 at L0.
double bisected_length(double period, double depth, double g) {
  const double pi = std::acos(-1.0);
  const double l0 = g * period * period / (2 * pi);
  double lo = 1e-9, hi = l0;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (mid / l0 - std::tanh(2 * pi * depth / mid) < 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

struct Case {
  double period, depth, expected;
};

TEST(WaveLength, NewtonGivesTheWorkedLengths) {
  for (const Case& c : {Case{10, 10, 92.320}, Case{8, 15, 81.733}, Case{12, 20, 152.265}, Case{5, 5000, 38.993}}) {
    const WaveLength w = funCalHacho(c.period, c.depth, 9.8);
    EXPECT_EQ(w.error, WaveLengthError::None);
    EXPECT_NEAR(w.length, c.expected, 0.0005) << c.period << " s, " << c.depth << " m";
    EXPECT_NEAR(w.length, bisected_length(c.period, c.depth, 9.8), 1e-4) << c.period << " s, " << c.depth << " m";
  }
}

TEST(WaveLength, DeepWaterBeyondTheExponentialRangeGivesL0) {
  // 2πh/L0 far above 709: L0 = 9.8 · 4 / 2π.
  const WaveLength w = funCalHacho(2, 1e6, 9.8);
  EXPECT_EQ(w.error, WaveLengthError::None);
  EXPECT_NEAR(w.length, 9.8 * 4 / (2 * 3.14159265358979), 1e-9);
  // Very shallow water still converges: L ≈ T·√(gh).
  EXPECT_NEAR(funCalHacho(10, 0.001, 9.8).length, 10 * std::sqrt(9.8 * 0.001), 0.001);
}

TEST(WaveLength, TheDepthIsTestedBeforeThePeriod) {
  struct Bad {
    double period, depth;
    WaveLengthError error;
  };
  for (const Bad& b : {Bad{10, 0, WaveLengthError::Depth}, Bad{0, 0, WaveLengthError::Depth},
                       Bad{10, -3, WaveLengthError::Depth}, Bad{0, 10, WaveLengthError::Period},
                       Bad{0.00009, 10, WaveLengthError::Period}}) {
    const WaveLength w = funCalHacho(b.period, b.depth, 9.8);
    EXPECT_EQ(w.error, b.error) << b.period << ", " << b.depth;
    EXPECT_EQ(w.length, 0);
  }
}

}  // namespace
}  // namespace qdx::waves
