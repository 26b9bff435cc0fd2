// The Goda panel on the worked example, both water unit weights, against a
// direct evaluation of the formulas through exponentials as a hand
// calculation does; the input error and the rounding digits.
#include "main/waves/goda_pressure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qdx::waves {
namespace {

GodaInput example(double w0) {
  GodaInput in;
  in.HD = 5;
  in.L = 92.32;
  in.h = 10;
  in.h_prime = 8;
  in.hb = 12;
  in.d = 6;
  in.lambda1 = in.lambda2 = in.lambda3 = 1;
  in.beta = 0;
  in.w0 = w0;
  return in;
}

// Half up to `digits` decimals (rule B; no value below sits on a half).
double half_up(double v, int digits) {
  const double f = std::pow(10.0, digits);
  return std::floor(v * f + 0.5) / f;
}

// The formulas written out once more, with sinh and cosh from e^x.
GodaResult by_hand(const GodaInput& in) {
  const double pi = 3.14159265358979;
  auto sinh = [](double x) { return (std::exp(x) - std::exp(-x)) / 2; };
  auto cosh = [](double x) { return (std::exp(x) + std::exp(-x)) / 2; };
  const double a = 4 * pi * in.h / in.L, b = 2 * pi * in.h / in.L;
  GodaResult r;
  r.alpha1 = half_up(0.6 + 0.5 * std::pow(a / sinh(a), 2), 3);
  const double first = (in.hb - in.d) / (3 * in.hb) * std::pow(in.HD / in.d, 2);
  r.alpha2 = half_up(first < 2 * in.d / in.HD ? first : 2 * in.d / in.HD, 3);
  r.alpha3 = half_up(1 - in.h_prime / in.h * (1 - 1 / cosh(b)), 3);
  r.eta_star = half_up(0.75 * 2 * in.lambda1 * in.HD, 3);
  r.p1 = half_up((r.alpha1 + r.alpha2) * in.w0 * in.HD, 2);
  r.p2 = half_up(r.p1 / cosh(b), 2);
  r.p3 = half_up(r.alpha3 * r.p1, 2);
  r.pu = half_up(r.alpha1 * r.alpha3 * in.w0 * in.HD, 2);
  return r;
}

void expect_result(const GodaResult& got, const GodaResult& want) {
  EXPECT_NEAR(got.alpha1, want.alpha1, 1e-9);
  EXPECT_NEAR(got.alpha2, want.alpha2, 1e-9);
  EXPECT_NEAR(got.alpha3, want.alpha3, 1e-9);
  EXPECT_NEAR(got.eta_star, want.eta_star, 1e-9);
  EXPECT_NEAR(got.p1, want.p1, 1e-9);
  EXPECT_NEAR(got.p2, want.p2, 1e-9);
  EXPECT_NEAR(got.p3, want.p3, 1e-9);
  EXPECT_NEAR(got.pu, want.pu, 1e-9);
}

TEST(GodaPressure, TheWorkedExampleWithEitherWaterWeight) {
  const data::RoundingSettings rounding{};
  struct Worked {
    double w0;
    GodaResult want;
  };
  for (const Worked& k : {Worked{10.1, {0.879, 0.116, 0.845, 7.5, 50.25, 40.50, 42.46, 37.51}},
                          Worked{9.81 * 1.03, {0.879, 0.116, 0.845, 7.5, 50.27, 40.52, 42.48, 37.53}}}) {
    const auto r = goda_pressure(example(k.w0), rounding);
    ASSERT_TRUE(r);
    expect_result(*r, k.want);
    expect_result(*r, by_hand(example(k.w0)));
  }
}

TEST(GodaPressure, ASmallDepthHeightOrLengthIsAnInputError) {
  const data::RoundingSettings rounding{};
  EXPECT_FALSE(goda_pressure(GodaInput{}, rounding));
  for (double GodaInput::*field : {&GodaInput::HD, &GodaInput::L, &GodaInput::h, &GodaInput::hb, &GodaInput::d}) {
    GodaInput in = example(10.1);
    in.*field = 0.00009;
    EXPECT_FALSE(goda_pressure(in, rounding));
    in.*field = -0.5;  // a negative value of some size passes the test
    EXPECT_TRUE(goda_pressure(in, rounding));
  }
  GodaInput in = example(10.1);
  in.h_prime = 0;  // h' and the λ's are not tested
  in.lambda1 = 0;
  EXPECT_TRUE(goda_pressure(in, rounding));
}

TEST(GodaPressure, DeepWaterTakesTheTermsToTheirLimits) {
  GodaInput in = example(10.1);
  in.h = 1e5;  // 4πh/L far beyond the exponential range
  in.h_prime = 0;
  const auto r = goda_pressure(in, data::RoundingSettings{});
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->alpha1, 0.6);
  EXPECT_DOUBLE_EQ(r->alpha3, 1.0);
  EXPECT_DOUBLE_EQ(r->p2, 0.0);
}

TEST(GodaPressure, RoundingDigitsAreWholeNumbersFromZeroToTen) {
  struct Digits {
    double typed;
    int digits;
  };
  for (const Digits& d : {Digits{3, 3}, Digits{2.5, 2}, Digits{3.5, 4}, Digits{2.6, 3}, Digits{-1, 0},
                          Digits{0, 0}, Digits{10, 10}, Digits{99, 10}})
    EXPECT_EQ(rounding_digits(d.typed), d.digits) << d.typed;
  GodaInput in = example(10.1);
  in.alpha_digits = 1;
  in.pressure_digits = 1;
  const auto r = goda_pressure(in, data::RoundingSettings{});
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->alpha1, 0.9);
  EXPECT_DOUBLE_EQ(r->alpha2, 0.1);
  EXPECT_NEAR(r->p1, 50.5, 1e-9);  // (0.9 + 0.1) · 10.1 · 5 from the rounded coefficients
}

}  // namespace
}  // namespace qdx::waves
