#include "engine/report/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/report/tests/rounding_rules.h"

namespace qdx::engine {
namespace {

struct Case {
  EngineRounding rule;
  double value, unit;
  int mode;
  double expected;
};

TEST(Marume, RoundsByRuleAndMode) {
  const Case cases[] = {
      // Rule A: half to even.
      {kRuleA, 2.345, 0.01, 0, 2.34}, {kRuleA, 2.355, 0.01, 0, 2.36}, {kRuleA, 0.125, 0.01, 0, 0.12},
      {kRuleA, 0.135, 0.01, 0, 0.14}, {kRuleA, -2.345, 0.01, 0, -2.34}, {kRuleA, 2.5, 1, 0, 2},
      {kRuleA, 3.5, 1, 0, 4}, {kRuleA, -2.5, 1, 0, -2},
      // Rule B: half up, symmetric for negative values.
      {kRuleB, 2.345, 0.01, 0, 2.35}, {kRuleB, -2.345, 0.01, 0, -2.35}, {kRuleB, 1.005, 0.01, 0, 1.01},
      {kRuleB, 2.5, 1, 0, 3},
      // One unit in the last place below a tie stays below under both rules.
      {kRuleB, 2.3449, 0.01, 0, 2.34}, {kRuleA, 2.3551, 0.01, 0, 2.36},
      {kRuleA, 12.3456, 0.001, 0, 12.346}, {kRuleB, 12.3456, 0.001, 0, 12.346},
      // Down and up with a tolerance of 0.001 unit.
      {kRuleB, 2.3499, 0.01, 1, 2.34}, {kRuleB, 2.34999, 0.01, 1, 2.35},
      {kRuleB, 2.341, 0.01, 2, 2.35}, {kRuleB, 2.34, 0.01, 2, 2.34}, {kRuleB, 2.3401, 0.01, 2, 2.35},
      {kRuleB, -2.341, 0.01, 2, -2.35}, {kRuleB, -2.3499, 0.01, 1, -2.34},
      // By the first extra digit.
      {kRuleB, 2.345, 0.01, 4, 2.34}, {kRuleB, 2.3459, 0.01, 4, 2.34}, {kRuleB, 2.3456, 0.01, 3, 2.35},
      {kRuleB, 2.355, 0.01, 3, 2.36},
      // Zero in every mode.
      {kRuleA, 0, 0.01, 0, 0}, {kRuleB, 0, 0.01, 0, 0}, {kRuleB, 0, 0.01, 1, 0}, {kRuleB, 0, 0.01, 2, 0},
      {kRuleB, 0, 0.01, 3, 0}, {kRuleB, 0, 0.01, 7, 0},
      // Unchanged.
      {kRuleB, 1.23456, 0.001, 9, 1.23456},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(marume(c.rule, c.value, c.unit, c.mode), c.expected, 1e-12)
        << c.value << " unit " << c.unit << " mode " << c.mode << " rule " << c.rule.rounding_rule;
}

TEST(Marume, TwoDigitSwitchCoarsensOnlyMarume) {
  EngineRounding two{0, 1};
  EXPECT_NEAR(marume(two, 1.2345, 0.001, 0), 1.23, 1e-12);
  EXPECT_NEAR(marume2(two, 1.2345, 0.001, 0), 1.234, 1e-12);
  EXPECT_NEAR(marume(two, 1.2345, 0.01, 0), 1.23, 1e-12);
  EXPECT_EQ(marume(two, 1.23456, 0.001, 9), 1.23456);
}

TEST(Marume, AFloatStoredValueRoundsByTheRule) {
  // 1.2345 stored as a float is 1.23450005...: inside the tie window, so
  // rule A keeps the even 1.234 and only rule B gives 1.235.
  double stored = static_cast<double>(1.2345f);
  EXPECT_NEAR(marume(kRuleA, stored, 0.001, 0), 1.234, 1e-12);
  EXPECT_NEAR(marume(kRuleB, stored, 0.001, 0), 1.235, 1e-12);
}

// Mode 0 as first written: the guard taken from a logarithm and a power for
// every value. The engine computes it only where it can change the result;
// the results must stay the same to the last bit.
double nearest_as_first_written(const EngineRounding& rule, double value, double unit) {
  double q = value / unit;
  double s = 1.0;
  if (q < 0) {
    s = -1.0;
    q = -q;
  }
  double e = q == 0.0 ? 0.0 : std::pow(10.0, std::trunc(std::log10(q)) - 14.0);
  double r;
  if (rule.rounding_rule == 0) {
    double f = std::floor(q + e);
    double frac = q - f;
    if (frac > 0.4999 && frac < 0.5001) r = std::fmod(f, 2.0) != 0.0 ? f + 1.0 : f;
    else r = std::floor(q + 0.5 + e);
  } else {
    r = std::floor(q + 0.5 + e);
  }
  return r * s * unit;
}

std::uint64_t bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Values where the guard matters or might: decimals of a few digits (whose
// quotients fall a unit in the last place below a half or an integer),
// halves and integers and their neighbours a few units in the last place
// away, at every magnitude, and random bit patterns.
std::vector<double> nearest_trial_values() {
  std::vector<double> v = {0.0, -0.0, std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
  for (int n = -20000; n <= 20000; ++n) v.push_back(n / 1000.0);
  for (int n = -3000; n <= 3000; ++n) v.push_back(n * 0.001);
  std::mt19937_64 rng(20261213);
  for (int p = -320; p <= 308; ++p) {
    const double base = std::pow(10.0, p);
    for (double m : {1.0, 0.5, 1.5, 2.5, 5.0, 9.5, 123.5, 1e6 + 0.5}) {
      double x = m * base;
      for (int k = 0; k < 6; ++k) x = std::nextafter(x, 0.0);
      for (int k = 0; k < 12; ++k, x = std::nextafter(x, HUGE_VAL)) v.push_back(x);
    }
    for (int k = 0; k < 40; ++k) {
      const double digits = static_cast<double>(rng() % 100000000) / 1000;
      v.push_back(digits * base);
    }
  }
  for (int k = 0; k < 100000; ++k) {
    const std::uint64_t b = rng();
    double x;
    std::memcpy(&x, &b, sizeof x);
    v.push_back(x);
  }
  std::uniform_real_distribution<double> wide(-1e7, 1e7);
  for (int k = 0; k < 50000; ++k) v.push_back(wide(rng));
  return v;
}

TEST(Marume, NearestMatchesTheGuardOfEveryValueToTheLastBit) {
  const std::vector<double> values = nearest_trial_values();
  const double units[] = {0.001, 0.01, 0.1, 1, 10, 0.05, 0.25, 3};
  int mismatches = 0;
  for (const EngineRounding& rule : {kRuleA, kRuleB}) {
    for (double unit : units) {
      for (double value : values) {
        const double got = marume2(rule, value, unit, 0);
        const double want = nearest_as_first_written(rule, value, unit);
        if (bits(got) == bits(want)) continue;
        if (++mismatches <= 10)
          ADD_FAILURE() << std::hexfloat << value << " unit " << unit << " rule " << rule.rounding_rule << ": "
                        << got << " instead of " << want;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace qdx::engine
