// The calculation of the cases: tanθ, |ε|, q and F worked by hand.
#include <gtest/gtest.h>

#include "main/eccentric/fishing_port_calculation.h"
#include "main/eccentric/tests/rounding_rule_b.h"

namespace qdx::eccentric {
namespace {

using testing::kRuleB;

// Only V, H, B and Ecc are set; every other field of the case keeps its default, so the run reads
// nothing else from it.
FishingPortCase make_case(double v, double h, double b, double e) {
  FishingPortCase c;
  c.V = v;
  c.H = h;
  c.B = b;
  c.Ecc = e;
  return c;
}

// Bundles what funCalHensinAll takes: the cases, the result rows it fills in place and a parameter
// set of charts, rounding rule B and the unit weight gamma given to run; run returns the message,
// empty when every case passed.
struct Calc {
  BearingCharts charts{};  // empty: the rows hold their N
  std::array<FishingPortResult, kResultRows> results{};
  FishingPortCases cases;
  std::string run(double gamma) { return funCalHensinAll(cases, results, {charts, kRuleB, gamma}); }
};

TEST(FishingPortCalculation, WorkedCase) {
  Calc calc;
  calc.cases.cases = {make_case(100, 30, 10, 1.2), make_case(100, 30, 10, -1.2)};
  // N and φ are set by hand before the run because the empty charts leave each row's N as it
  // stands, so q comes straight from this N.
  calc.results[0].N = calc.results[1].N = 10;
  calc.results[0].Phi = calc.results[1].Phi = 45;
  EXPECT_EQ(calc.run(10), "");
  for (int r = 0; r < 2; ++r) {
    // tanθ 0.300 is H/V = 30/100, the same for both cases.
    EXPECT_NEAR(calc.results[r].TanTheta, 0.300, 1e-12);
    EXPECT_NEAR(calc.results[r].AbsEps, 0.240, 1e-12);  // 2·1.2/10, also for e -1.2
    EXPECT_EQ(calc.results[r].N, 10);
    EXPECT_NEAR(calc.results[r].Q, 500.000, 1e-9);  // 10·10·10/2
    EXPECT_NEAR(calc.results[r].F, 50.000, 1e-9);   // 500·10/100
  }
}

TEST(FishingPortCalculation, SafetyFactorIsRoundedDown) {
  Calc calc;
  // q = 1·2·123.456/2 = 123.456; F = 123.456·2/200 = 1.23456.
  calc.cases.cases = {make_case(200, 0, 2, 0)};
  calc.results[0].N = 123.456;
  calc.results[0].Phi = 45;
  EXPECT_EQ(calc.run(1), "");
  EXPECT_NEAR(calc.results[0].Q, 123.456, 1e-9);
  // F is 1.23456 before rounding; rule B gives 1.234 and not 1.235, so the last digit is cut, not
  // rounded.
  EXPECT_NEAR(calc.results[0].F, 1.234, 1e-9);
}

TEST(FishingPortCalculation, ZeroVerticalForceOrWidthStopsWithItsMessage) {
  struct Bad {
    double v, b;
    const char* message;
  };
  // Each bad case sits between two good ones, so the run is seen to stop at the first invalid
  // case: the row before it gets F 50 and the rest keep the 7 planted below.
  for (const Bad& bad : {Bad{0, 10, "鉛直力(t)が不正です！"}, Bad{100, 0, "壁体底面幅(m)が不正です！"}}) {
    Calc calc;
    calc.cases.cases = {make_case(100, 30, 10, 1.2), make_case(bad.v, 30, bad.b, 1.2), make_case(100, 30, 10, 1)};
    // F 7 is no value the calculation gives here, so a row the run never reached still shows it.
    for (auto& r : calc.results) r.N = 10, r.Phi = 45, r.F = 7;
    EXPECT_EQ(calc.run(10), bad.message);
    EXPECT_NEAR(calc.results[0].F, 50, 1e-9);
    EXPECT_EQ(calc.results[1].F, 7);  // the bad case and those after it are left alone
    EXPECT_EQ(calc.results[2].F, 7);
  }
}

}  // namespace
}  // namespace qdx::eccentric
