#include "engine/pressure/wave_length.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/pressure/harbour_pressure.h"
#include "engine/pressure/tests/distribution_fixture.h"

namespace qdx::engine {
namespace {

TEST(WaveLength, NewtonSolutionRoundedByTheHarbourValues) {
  struct Case {
    double period, depth, expected;
  } cases[] = {{10, 20, 121.156}, {8, 10, 70.854}, {0, 20, 0}, {10, 0, 0}, {0.00005, 20, 0}};
  for (const Case& c : cases) {
    HarbourWaveInput in;
    in.tide_level = c.depth;
    in.wave_period = c.period;
    WaveSetup s;
    set_kowan_wave_values(in, s, kRuleB);
    EXPECT_DOUBLE_EQ(s.design_length, c.expected) << c.period << " s, " << c.depth << " m";
  }
}

TEST(WaveLength, UnroundedResultSatisfiesTheDispersionRelation) {
  const double l = calc_wave_length(10, 20);
  const double l0 = 9.8 * 100 / 6.283185307179586;
  EXPECT_NEAR(l / l0, std::tanh(6.283185307179586 * 20 / l), 1e-6);
}

}  // namespace
}  // namespace qdx::engine
