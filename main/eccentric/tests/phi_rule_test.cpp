// The choice of the charts by φ and the valid range, against four hand-made
// charts whose N at |ε| 0.30, tanθ 0.30 is the mean of their two curves:
// 10 (φ 30), 16 (35), 30 (40) and 37 (45).
#include <gtest/gtest.h>

#include <string>

#include "main/eccentric/fishing_port_result.h"
#include "main/eccentric/tests/hand_charts.h"
#include "main/eccentric/tests/rounding_rule_b.h"

namespace qdx::eccentric {
namespace {

using testing::kRuleB;
using testing::make_chart;
using testing::vertical;

BearingCharts four_charts() {
  return {make_chart({vertical(12, 20), vertical(8, 40)}), make_chart({vertical(18, 20), vertical(14, 40)}),
          make_chart({vertical(32, 20), vertical(28, 40)}), make_chart({vertical(39, 20), vertical(35, 40)})};
}

FishingPortResult row(double phi, double eps = 0.30, double tan = 0.30) {
  FishingPortResult r;
  r.Phi = phi;
  r.AbsEps = eps;
  r.TanTheta = tan;
  return r;
}

TEST(PhiRule, ChartsByPhi) {
  struct PhiCase {
    double phi;
    int16_t count, first;
    double n;
  };
  const PhiCase cases[] = {
      {30.0, 1, 0, 10}, {35.0, 1, 1, 16}, {40.0, 1, 2, 30}, {45.0, 1, 3, 37},
      {32.5, 2, 0, 13},    // 10 + 0.5·(16 - 10)
      {25.0, 2, 0, 4},     // 10 - (16 - 10)
      {15.0, 2, 0, 0},     // 10 - 3·(16 - 10) = -8: never below 0
      {37.5, 2, 1, 23},    // 16 + 0.5·14
      {42.0, 2, 2, 32.8},  // 30 + 0.4·7
      {50.0, 2, 2, 44},    // 30 + 2·7
  };
  for (const PhiCase& c : cases) {
    BearingCharts charts = four_charts();
    FishingPortResult r = row(c.phi);
    subCalNchi(r, charts, kRuleB, 0);
    EXPECT_EQ(r.ChartCount, c.count) << c.phi;
    EXPECT_EQ(r.ChartIndex[0], c.first) << c.phi;
    EXPECT_NEAR(r.N, c.n, 1e-9) << c.phi;
    if (c.count == 2) {
      EXPECT_EQ(r.ChartIndex[1], c.first + 1) << c.phi;
      EXPECT_EQ(r.ChartPhi[0], 30 + 5 * c.first) << c.phi;
    }
  }
}

// How N came from the charts, and what the report and the two-chart window
// say of it.
TEST(PhiRule, ReadingBetweenOrBeyondTheCharts) {
  const std::string between = "φ の前後の図表の値から直線補間";
  const std::string beyond = "φ に近い二つの図表の値から直線外挿";
  const std::string floored = beyond + "、外挿値が0を下回るため N = 0 とする";
  struct ReadingCase {
    double phi;
    double line;  // the line over φ before the floor
    NReading reading;
    std::string text;
  };
  const ReadingCase cases[] = {
      {35.0, 0, NReading::OneChart, ""},
      {32.5, 13, NReading::Interpolated, between},
      {30.1, 10.12, NReading::Interpolated, between},  // 10 + 0.02·6, just above one chart
      {44.9, 36.86, NReading::Interpolated, between},  // 30 + 0.98·7
      {27.5, 7, NReading::Extrapolated, beyond},       // 10 − 0.5·6
      {25.0, 4, NReading::Extrapolated, beyond},       // 10 − 6
      {15.0, -8, NReading::ExtrapolatedBelowZero, floored},  // 10 − 3·6: N 0
      {50.0, 44, NReading::Extrapolated, beyond},      // 30 + 2·7
  };
  for (const ReadingCase& c : cases) {
    BearingCharts charts = four_charts();
    FishingPortResult r = row(c.phi);
    subCalNchi(r, charts, kRuleB, 1);
    if (c.reading != NReading::OneChart) {
      EXPECT_NEAR(n_over_phi(r), c.line, 1e-9) << c.phi;
    }
    EXPECT_EQ(n_reading(r), c.reading) << c.phi;
    EXPECT_EQ(n_reading_text(n_reading(r)), c.text) << c.phi;
  }
}

// Above 45 degrees the line through the two highest charts falls below 0
// where the φ 45 chart reads less than the φ 40 chart.
TEST(PhiRule, ExtrapolatedAboveTheChartsAndFloored) {
  BearingCharts charts = four_charts();
  // φ 40 reads 30 as before; φ 45 now 12 (14 and 10 at |ε| 0.20 and 0.40).
  charts[3] = make_chart({vertical(14, 20), vertical(10, 40)});
  FishingPortResult r = row(55.0);
  subCalNchi(r, charts, kRuleB, 1);
  EXPECT_NEAR(n_over_phi(r), -24, 1e-9);  // 30 + 3·(12 − 30)
  EXPECT_EQ(r.N, 0);
  EXPECT_EQ(n_reading(r), NReading::ExtrapolatedBelowZero);
}

// An N that the row holds (typed, or kept from the file) was not floored,
// whatever the line gives.
TEST(PhiRule, HeldNBeyondTheChartsIsNotCalledFloored) {
  BearingCharts charts = four_charts();
  FishingPortResult r = row(15.0);
  r.N = 2.5;
  subCalNchi(r, charts, kRuleB, 0);
  EXPECT_EQ(r.N, 2.5);
  EXPECT_NEAR(n_over_phi(r), -8, 1e-9);
  EXPECT_EQ(n_reading(r), NReading::Extrapolated);
}

TEST(PhiRule, ValidRangeOfTheCharts) {
  struct RangeCase {
    double phi, eps, tan, n;
  };
  const RangeCase cases[] = {
      {30.0, 0.30, 0.65, 0},      // above the limit 0.6 of φ 30
      {30.1, 0.30, 0.65, 10.12},  // limit 0.7: 10 + 0.02·6
      {35.1, 0.30, 0.75, 16.28},  // limit 0.8: 16 + 0.02·(30 - 16)
      {35.0, 0.30, 0.75, 0},
      // |ε| 1 is on the chart: beyond the last curve, d0 80, d1 60:
      // 35 - 4·60/20.
      {45.0, 1.000, 0.30, 23},
      {45.0, 1.001, 0.30, 0},
      {45.0, 0.30, -0.001, 0},
  };
  for (const RangeCase& c : cases) {
    BearingCharts charts = four_charts();
    FishingPortResult r = row(c.phi, c.eps, c.tan);
    r.N = 5;
    subCalNchi(r, charts, kRuleB, 1);
    EXPECT_NEAR(r.N, c.n, 1e-9) << c.phi << " " << c.eps << " " << c.tan;
  }
}

// Between two charts a chart that reads below 0 counts as 0 before the
// interpolation over φ.
TEST(PhiRule, ChartReadingBelowZeroCountsAsZeroBetweenCharts) {
  BearingCharts charts = four_charts();
  // φ 35: N 0.2 and 0.1 at |ε| 0.20 and 0.40; at |ε| 0.70, d0 50, d1 30:
  // 0.1 - 0.1·30/20 = -0.05. φ 40: N 1.0 and 0.6 at 0.40 and 0.80; d0 30,
  // d1 10: 1.0 - 0.4·30/40 = 0.7.
  charts[1] = make_chart({vertical(0.2, 20), vertical(0.1, 40)});
  charts[2] = make_chart({vertical(1.0, 40), vertical(0.6, 80)});
  FishingPortResult r = row(37.5, 0.70, 0.30);
  subCalNchi(r, charts, kRuleB, 1);
  EXPECT_EQ(r.ChartN[0], 0);
  EXPECT_NEAR(r.ChartN[1], 0.7, 1e-9);
  // 0 + 0.5·(0.7 - 0); with the negative reading it would be 0.325.
  EXPECT_NEAR(r.N, 0.35, 1e-9);
}

TEST(PhiRule, HeldNStaysUnlessForced) {
  BearingCharts charts = four_charts();
  FishingPortResult r = row(45.0);
  r.N = 3.5;
  subCalNchi(r, charts, kRuleB, 0);
  EXPECT_EQ(r.N, 3.5);
  EXPECT_NEAR(r.ChartN[0], 37, 1e-9);  // read afresh all the same
  subCalNchi(r, charts, kRuleB, 1);
  EXPECT_NEAR(r.N, 37, 1e-9);
}

// A row read before on other charts shows only what its latest lookup read.
TEST(PhiRule, ChartValuesAreThoseOfTheLatestLookupOnly) {
  struct Again {
    const char* what;
    double phi, tan;
    int16_t count;
    double n0, n1;
  };
  const Again cases[] = {
      {"off the charts, two charts chosen", 32.5, 0.75, 2, 0, 0},
      {"off the charts, one chart chosen", 45.0, 0.90, 1, 0, 0},
      {"one chart: no second value", 45.0, 0.30, 1, 37, 0},
  };
  for (const Again& c : cases) {
    BearingCharts charts = four_charts();
    FishingPortResult r = row(37.5);
    subCalNchi(r, charts, kRuleB, 0);
    ASSERT_NEAR(r.ChartN[1], 30, 1e-9);
    r.Phi = c.phi;
    r.TanTheta = c.tan;
    subCalNchi(r, charts, kRuleB, 1);
    EXPECT_EQ(r.ChartCount, c.count) << c.what;
    EXPECT_NEAR(r.ChartN[0], c.n0, 1e-9) << c.what;
    EXPECT_NEAR(r.ChartN[1], c.n1, 1e-9) << c.what;
    EXPECT_NEAR(r.N, c.n0, 1e-9) << c.what;
  }
}

}  // namespace
}  // namespace qdx::eccentric
