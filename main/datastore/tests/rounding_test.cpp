/*
 * Tests funMarume against a table of values, rules and modes, along with funMarumeKeta, funMod and
 * funLog10.
 */
#include "main/datastore/rounding.h"

#include <gtest/gtest.h>

namespace qdx::data {
namespace {

// Rule 0 rounds a half to even, as 0.125 to 0.12 and -2.5 to -2, while rule 1 rounds a half away
// from zero, as -2.5 to -3; under rule 0 a value past the half by 0.00005 still counts as a half,
// one past it by 0.0002 does not.
constexpr RoundingSettings kRuleA{0, 0};
constexpr RoundingSettings kRuleB{1, 0};

struct Case {
  RoundingSettings s;
  double value, unit;
  int16_t mode;
  double expected;
};

TEST(FunMarume, RoundsByRuleAndMode) {
  // Mode 1 cuts toward zero and mode 2 rounds away from zero, but a value just short of or just
  // past a whole unit, as 2.9995 or 3.0005, is taken as that unit; mode 9 returns the value
  // untouched and mode 7 gives 0.
  const Case cases[] = {
      {kRuleB, 1.005, 0.01, 0, 1.01}, {kRuleB, 2.45, 0.1, 0, 2.5}, {kRuleB, -2.5, 1, 0, -3},
      {kRuleB, 0.0005, 0.001, 0, 0.001}, {kRuleB, 2.4999, 1, 0, 2},
      {kRuleA, 0.125, 0.01, 0, 0.12}, {kRuleA, 0.135, 0.01, 0, 0.14}, {kRuleA, -2.5, 1, 0, -2},
      {kRuleA, 2.50005, 1, 0, 2}, {kRuleA, 2.5002, 1, 0, 3}, {kRuleA, 3.5, 1, 0, 4},
      {kRuleA, 2.4998, 1, 0, 2},
      {kRuleB, 2.9995, 1, 1, 3}, {kRuleB, 2.998, 1, 1, 2}, {kRuleB, -2.998, 1, 1, -2},
      {kRuleB, 3.0005, 1, 2, 3}, {kRuleB, 3.002, 1, 2, 4}, {kRuleB, -3.002, 1, 2, -4},
      {kRuleB, 2.57, 1, 4, 2}, {kRuleB, 3.57, 1, 4, 4}, {kRuleB, 2.61, 1, 4, 3}, {kRuleB, 2.57, 1, 3, 3},
      {kRuleB, 1.23456, 0.001, 9, 1.23456}, {kRuleB, 5.0, 1, 7, 0},
  };
  for (const auto& c : cases) {
    // The unit is copied because funMarume takes it by reference and may rewrite it.
    double u = c.unit;
    EXPECT_NEAR(funMarume(c.s, c.value, u, c.mode), c.expected, 1e-12)
        << c.value << " unit " << c.unit << " mode " << c.mode << " rule " << c.s.rounding_rule;
  }
  // Zero stays zero under both rules for every mode listed.
  for (int16_t mode : {0, 1, 2, 3, 4, 9}) {
    EXPECT_EQ(funMarume(kRuleA, 0.0, 0.01, mode), 0.0);
    EXPECT_EQ(funMarume(kRuleB, 0.0, 0.01, mode), 0.0);
  }
}

TEST(FunMarume, TwoDigitSwitchChangesTheCallersUnit) {
  RoundingSettings two{1, 1};
  double u = 0.001;
  EXPECT_NEAR(funMarume(two, 1.2345, u, 0), 1.23, 1e-12);
  // With the second setting on, a unit of 0.001 is widened to 0.01 and written back to the caller.
  EXPECT_EQ(u, 0.01);
  double kept = 0.001;
  EXPECT_EQ(funMarume(two, 1.23456, kept, 9), 1.23456);
  EXPECT_EQ(kept, 0.001);  // mode 9 leaves the unit alone
  // Three digits with the second setting on round the half up to 1.235, while rule 0 rounds it to
  // even, 1.234.
  EXPECT_NEAR(funMarumeKeta(two, 1.2345, 3, 0), 1.235, 1e-12);
  EXPECT_NEAR(funMarumeKeta(kRuleA, 1.2345, 3, 0), 1.234, 1e-12);
}

TEST(FunMarume, ModAndLog10) {
  EXPECT_DOUBLE_EQ(funMod(7, 3), 1);
  EXPECT_DOUBLE_EQ(funMod(-7, 3), 2);  // Int rounds down
  // Zero gives 0 here rather than an error.
  EXPECT_DOUBLE_EQ(funLog10(0), 0);
  EXPECT_NEAR(funLog10(1000), 3, 1e-12);
}

}  // namespace
}  // namespace qdx::data
