#include "engine/run/rounding.h"

#include <gtest/gtest.h>

namespace qdx::engine {
namespace {

constexpr EngineRounding kRuleA{0, 0};
constexpr EngineRounding kRuleB{1, 0};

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

}  // namespace
}  // namespace qdx::engine
