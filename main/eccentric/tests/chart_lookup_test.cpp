// N from one chart, against charts of straight curves whose distances from
// the point are worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "main/eccentric/bearing_charts.h"
#include "main/eccentric/tests/hand_charts.h"
#include "main/eccentric/tests/rounding_rule_b.h"

namespace qdx::eccentric {
namespace {

using testing::kRuleB;
using testing::make_chart;
using testing::vertical;

struct LookupCase {
  const char* what;
  double eps, tan, expected;
};

// Curves N 10, 8, 6 at |ε| 0.20, 0.40, 0.60 (vertical, tanθ 0 to 0.80).
TEST(ChartLookup, BracketsOfThreeVerticalCurves) {
  const LookupCase cases[] = {
      // d0 5, d1 15: 10 - 2·5/20.
      {"between two cuts", 0.25, 0.30, 9.5},
      // left of curve 0: d0 10, d1 30, 10 + 2·10/20.
      {"before the first curve", 0.10, 0.30, 11.0},
      // right of the last: pair (1, 2), d0 30, d1 10: 6 - 2·10/20.
      {"beyond the last curve", 0.70, 0.30, 5.0},
  };
  for (const LookupCase& c : cases) {
    BearingChart chart = make_chart({vertical(10, 20), vertical(8, 40), vertical(6, 60)});
    EXPECT_NEAR(funNchiChart(chart, kRuleB, c.eps, c.tan), c.expected, 1e-9) << c.what;
  }
}

// Curves N 10, 8, 6 whose upper ends stand at tanθ 0.20, 0.40 and 0.60:
// the smaller the N, the higher its curve reaches, as on the charts.
TEST(ChartLookup, LineAboveEveryCurveReadsNothing) {
  const LookupCase cases[] = {
      // Cuts no curve: past the curve of the smallest N. Read from the two
      // largest curves it would be 10 - 2·√2600/(√2600 + √1000) = 8.8.
      {"above every upper end", 0.30, 0.70, 0},
      {"just above the highest upper end", 0.30, 0.601, 0},
      // Cuts curve 2 only: between the uncut curve 1 and curve 2, as the
      // charts read. d0 to (40, 40) √200, d1 30: 8 - 2·√200/(√200 + 30) = 7.4.
      {"above all but the smallest curve", 0.30, 0.50, 7.4},
      {"on the upper end of the smallest curve", 0.60, 0.60, 6.0},
  };
  for (const LookupCase& c : cases) {
    BearingChart chart =
        make_chart({{10, {{20, 20}, {20, 0}}}, {8, {{40, 40}, {40, 0}}}, {6, {{60, 60}, {60, 0}}}});
    EXPECT_NEAR(funNchiChart(chart, kRuleB, c.eps, c.tan), c.expected, 1e-9) << c.what;
  }
}

TEST(ChartLookup, CutsAreRecordedOnTheCurves) {
  BearingChart chart = make_chart({vertical(10, 20), vertical(8, 40), {6, {{60, 20}, {60, 0}}}});
  funNchiChart(chart, kRuleB, 0.25, 0.30);
  EXPECT_EQ(chart.curves[0].CutFlag, 1);
  EXPECT_DOUBLE_EQ(chart.curves[1].CutEps, 40);
  EXPECT_EQ(chart.curves[2].CutFlag, 0);  // its upper end lies below tanθ 0.30
  EXPECT_DOUBLE_EQ(chart.curves[2].CutEps, 0);
}

TEST(ChartLookup, LaterCurvesNotCutInterpolateWithTheNextCurve) {
  // Curve 2 ends at tanθ 0.20: the point right of curve 1 lies between
  // curves 1 and 2. d0 30; d1 to the upper end (60, 20): √200.
  // 8 - 2·30/(30 + √200) = 6.6408.
  BearingChart chart = make_chart({vertical(10, 20), vertical(8, 40), {6, {{60, 20}, {60, 0}}}});
  EXPECT_NEAR(funNchiChart(chart, kRuleB, 0.70, 0.30), 6.6, 1e-9);
}

TEST(ChartLookup, PointOnACutBelongsToTheBracketEndingThere) {
  // On curve 1 N is 0.87 whichever pair is used; the pair (0, 1) rounds by
  // curve 1's 0.87 to 0.01, the pair (1, 2) would round by 2.0 to 0.1 (0.9).
  BearingChart chart = make_chart({vertical(0.5, 20), vertical(0.87, 40), vertical(2.0, 60)});
  EXPECT_NEAR(funNchiChart(chart, kRuleB, 0.40, 0.30), 0.87, 1e-9);
}

TEST(ChartLookup, RoundingUnitFollowsTheSecondCurve) {
  struct Rounded {
    double n0, n1, eps, expected;
  };
  const Rounded cases[] = {
      {10, 7.5, 0.23, 9.6},   // 10 - 2.5·3/20 = 9.625
      {1.3, 1.0, 0.24, 1.2},  // 1.3 - 0.3·4/20 = 1.24, L1 = 1 rounds to 0.1
      {0.9, 0.63, 0.25, 0.83},  // 0.9 - 0.27·5/20 = 0.8325, to 0.01
  };
  for (const Rounded& c : cases) {
    BearingChart chart = make_chart({vertical(c.n0, 20), vertical(c.n1, 40)});
    EXPECT_NEAR(funNchiChart(chart, kRuleB, c.eps, 0.30), c.expected, 1e-9) << c.n0 << " " << c.n1;
  }
}

// Curves N 0.2 and 0.1 at |ε| 0.20 and 0.40: right of the last curve the
// continuation falls by 0.1 every 20 units; below 0 it reads 0.
TEST(ChartLookup, ReadingBelowZeroIsZero) {
  const LookupCase cases[] = {
      // d0 30, d1 10: 0.1 - 0.1·10/20.
      {"beyond the last curve, above 0", 0.50, 0.30, 0.05},
      {"reaching 0", 0.60, 0.30, 0},
      // d0 40.8, d1 20.8: -0.004, which would round to -0.00.
      {"just below 0", 0.608, 0.30, 0},
      // d0 50, d1 30: -0.05.
      {"below 0", 0.70, 0.30, 0},
  };
  for (const LookupCase& c : cases) {
    BearingChart chart = make_chart({vertical(0.2, 20), vertical(0.1, 40)});
    const double n = funNchiChart(chart, kRuleB, c.eps, c.tan);
    EXPECT_NEAR(n, c.expected, 1e-9) << c.what;
    EXPECT_FALSE(std::signbit(n)) << c.what;
  }
}

TEST(ChartLookup, TooFewCurvesGiveZero) {
  BearingChart one = make_chart({vertical(10, 20)});
  EXPECT_EQ(funNchiChart(one, kRuleB, 0.10, 0.30), 0);
  BearingChart none;
  EXPECT_EQ(funNchiChart(none, kRuleB, 0.10, 0.30), 0);
}

TEST(ChartLookup, PointEquidistantFromBothCurvesGivesZero) {
  // Two curves meeting at (30, 0): the point there is cut-on curve 0 (before
  // the first curve) at distance 0 from both, d1 - d0 = 0.
  BearingChart chart = make_chart({{10, {{20, 80}, {30, 0}}}, {8, {{40, 80}, {30, 0}}}});
  const double n = funNchiChart(chart, kRuleB, 0.30, 0.0);
  EXPECT_FALSE(std::isnan(n));
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace qdx::eccentric
