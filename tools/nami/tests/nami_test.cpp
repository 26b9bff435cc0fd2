// The generated chart file "NAMI": its layout, and its curves against the
// positions where the chart's own labels sit on them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/pressure/nami_file.h"
#include "tools/nami/nami_contours.h"

namespace qdx::nami {
namespace {

// The generated file of the build, read by the engine's reader.
engine::NamiCurveSet generated() {
  auto run = std::make_unique<engine::Run>();
  run->folder = QDX_PROGRAM_DIR;
  return engine::read_nami(*run);
}

double distance_to_curve(const engine::NamiCurve& c, double u, double v) {
  double best = INFINITY;
  for (int j = 1; j < c.size(); ++j) {
    const double du = c.u[j] - c.u[j - 1], dv = c.v[j] - c.v[j - 1];
    const double len2 = du * du + dv * dv;
    double t = len2 > 0 ? ((u - c.u[j - 1]) * du + (v - c.v[j - 1]) * dv) / len2 : 0;
    t = std::fmax(0.0, std::fmin(1.0, t));
    best = std::fmin(best, std::hypot(u - (c.u[j - 1] + t * du), v - (c.v[j - 1] + t * dv)));
  }
  return best;
}

// αI1 written out here from the published form, to check the curves
// independently of the engine's functions.
double alpha_i1(double u, double v) {
  const double x = u / 200 - 0.12, y = v / 100 - 0.6;
  const double d11 = 0.36 * y + 0.93 * x, d22 = 0.93 * y - 0.36 * x;
  const double d1 = d11 > 0 ? 15 * d11 : 20 * d11;
  const double d2 = d22 > 0 ? 3.0 * d22 : 4.9 * d22;
  return d2 > 0 ? 1 / (std::cosh(d1) * std::sqrt(std::cosh(d2))) : std::cos(d2) / std::cosh(d1);
}

TEST(NamiFile, TheChartLabelsLieOnTheirCurves) {
  const engine::NamiCurveSet set = generated();
  const double labels[10][2] = {{67.2, 33.9},   {45.7, 85.8},   {41.8, 78.85}, {39.06, 75.06}, {37.1, 72.2},
                                {35.68, 69.68}, {34.45, 67.45}, {33.2, 65.34}, {31.72, 63.22}, {30.0, 61.05}};
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_LT(distance_to_curve(set.curve[k], labels[k][0], labels[k][1]), 1.0);
  }
}

TEST(NamiFile, EveryPointLiesInTheFrameOnItsLevel) {
  const engine::NamiCurveSet set = generated();
  for (int k = 0; k < kLevels; ++k) {
    SCOPED_TRACE(k);
    const engine::NamiCurve& c = set.curve[k];
    EXPECT_GE(c.size(), 1);
    EXPECT_LE(c.size(), 1000);
    for (int j = 0; j < c.size(); ++j) {
      EXPECT_GE(c.u[j], -1e-9);
      EXPECT_LE(c.u[j], 80 + 1e-9);
      EXPECT_GE(c.v[j], -1e-9);
      EXPECT_LE(c.v[j], 100 + 1e-9);
      EXPECT_NEAR(alpha_i1(c.u[j], c.v[j]), k * 0.1, 1e-6);
    }
  }
  // The peak alone for 1.0: no line is drawn for it.
  ASSERT_EQ(set.curve[10].size(), 1);
  EXPECT_DOUBLE_EQ(set.curve[10].u[0], 24.0);
  EXPECT_DOUBLE_EQ(set.curve[10].v[0], 60.0);
}

// The level-0 curve is the straight line cos δ2 = 0, δ22 = −π/9.8: it
// crosses the frame from the lower edge to the right edge.
TEST(NamiFile, LevelZeroIsTheLineWhereTheCosineVanishes) {
  const engine::NamiCurveSet set = generated();
  const engine::NamiCurve& c = set.curve[0];
  ASSERT_GE(c.size(), 2);
  for (int j = 0; j < c.size(); ++j) {
    const double x = c.u[j] / 200 - 0.12, y = c.v[j] / 100 - 0.6;
    EXPECT_NEAR(0.93 * y - 0.36 * x, -std::acos(-1.0) / 9.8, 1e-9);
  }
}

// Between two neighbouring points of a curve the level holds too: the
// thinning left no chord that strays from the contour.
TEST(NamiFile, ChordMidpointsStayOnTheLevel) {
  const engine::NamiCurveSet set = generated();
  for (int k = 1; k < 10; ++k) {
    const engine::NamiCurve& c = set.curve[k];
    for (int j = 1; j < c.size(); ++j) {
      const double u = 0.5 * (c.u[j] + c.u[j - 1]), v = 0.5 * (c.v[j] + c.v[j - 1]);
      // Within 0.02 chart units of the level's contour: the value there is
      // within the coefficient's steepest change over that distance.
      EXPECT_NEAR(alpha_i1(u, v), k * 0.1, 0.02) << k << " " << j;
    }
  }
}

}  // namespace
}  // namespace qdx::nami
