// The installed charts: they load, keep the order the lookup relies on, and
// their points lie on the curves of the formula their headers name.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cmake/test_paths.h"
#include "main/eccentric/bearing_charts.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::eccentric {
namespace {

using qdx::testing::TempFolder;

// Meyerhof's N gamma and the effective-width and inclination reductions,
// computed here independently of the generator.
double formula_n(double phi_deg, double eps, double tan_theta) {
  const double pi = std::numbers::pi;
  const double phi = phi_deg * pi / 180;
  const double nq = std::exp(pi * std::tan(phi)) * std::pow(std::tan(pi / 4 + phi / 2), 2);
  const double ngamma = (nq - 1) * std::tan(1.4 * phi);
  const double theta = std::atan(tan_theta);
  if (theta >= phi) return 0;
  return ngamma * std::pow(1 - eps, 2) * std::pow(1 - theta / phi, 2);
}

TEST(ChartFiles, InstalledChartsLoadInOrderAndFollowTheirFormula) {
  BearingCharts charts{};
  ASSERT_EQ(subReadFaiCSV(QDX_PROGRAM_DIR, charts), "");
  for (int h = 0; h < kChartCount; ++h) {
    const BearingChart& chart = charts[h];
    ASSERT_GE(chart.ChartCurveCount, 2) << h;
    for (int c = 0; c < chart.ChartCurveCount; ++c) {
      const ChartCurve& curve = chart.curves[c];
      ASSERT_GE(curve.PointCount, 2);
      for (int k = 1; k < curve.PointCount; ++k) EXPECT_LE(curve.TanPct[k], curve.TanPct[0]) << h << " " << c;
      EXPECT_GE(curve.LabelX, 0);
      EXPECT_LE(curve.LabelX, 100);
      EXPECT_GE(curve.LabelY, 0);
      EXPECT_LE(curve.LabelY, 80);
      for (int k : {0, curve.PointCount / 2, curve.PointCount - 1}) {
        const double n = formula_n(30 + 5 * h, curve.EpsPct[k] / 100, curve.TanPct[k] / 100);
        EXPECT_NEAR(n, curve.NValue, 0.02 * curve.NValue + 0.01) << h << " " << c << " " << k;
      }
    }
    // A horizontal line meets curve c left of curve c + 1.
    for (double t : {0.0, 5.0, 20.0, 40.0}) {
      BearingChart probe = chart;
      funNchiChart(probe, {1, 0}, 0.5, t / 100);
      double prev = -1;
      for (int c = 0; c < probe.ChartCurveCount; ++c) {
        if (probe.curves[c].CutFlag == 0) continue;
        EXPECT_GT(probe.curves[c].CutEps, prev) << h << " " << t << " " << c;
        prev = probe.curves[c].CutEps;
      }
    }
  }
}

// Right of the curve of the smallest N the charts continue their last two
// curves, which drops below 0 there; the formula behind them stays above 0
// (0.013 at φ 30, tanθ 0.45, |ε| 0.85). A reading is never below 0.
TEST(ChartFiles, InstalledChartsNeverReadBelowZero) {
  BearingCharts charts{};
  ASSERT_EQ(subReadFaiCSV(QDX_PROGRAM_DIR, charts), "");
  struct Point {
    int chart;
    double eps, tan;
  };
  const Point points[] = {{0, 0.85, 0.45}, {2, 1.000, 0.10}};
  for (const Point& p : points)
    EXPECT_EQ(funNchiChart(charts[static_cast<size_t>(p.chart)], {1, 0}, p.eps, p.tan), 0) << p.chart;
  for (int h = 0; h < kChartCount; ++h)
    for (int e = 0; e <= 100; e += 5)
      for (int t = 0; t <= 80; t += 5)
        EXPECT_GE(funNchiChart(charts[static_cast<size_t>(h)], {1, 0}, e / 100.0, t / 100.0), 0)
            << h << " " << e << " " << t;
}

TEST(ChartFiles, ReadsWithAndWithoutCommentLines) {
  BearingChart with, without;
  ASSERT_TRUE(read_chart("# a comment\r\n1\r\n2.5,2,5,6\r\n10,80\r\n10,0\r\n", with));
  ASSERT_TRUE(read_chart("1\r\n2.5,2,5,6\r\n10,80\r\n10,0\r\n", without));
  for (const BearingChart* c : {&with, &without}) {
    EXPECT_EQ(c->ChartCurveCount, 1);
    EXPECT_EQ(c->curves[0].NValue, 2.5);
    EXPECT_EQ(c->curves[0].LabelY, 6);
    EXPECT_EQ(c->curves[0].TanPct[1], 0);
  }
}

TEST(ChartFiles, FaultyChartsAreRefusedNamingTheFile) {
  std::string too_many_points = "1\r\n2.5,126,5,6\r\n";
  for (int k = 0; k < 126; ++k) too_many_points += "1,1\r\n";
  const std::string faulty[] = {"26\r\n", too_many_points, "1\r\n2.5,3,5,6\r\n10,80\r\n10,0\r\n",
                                "1\r\n2.5,2,5,6\r\n10,abc\r\n10,0\r\n"};
  for (const std::string& bytes : faulty) {
    BearingChart chart;
    EXPECT_FALSE(read_chart(bytes, chart)) << bytes.substr(0, 20);
    EXPECT_EQ(chart.ChartCurveCount, 0);
  }
  TempFolder folder;
  for (const char* name : kChartFileNames) folder.write(name, "1\r\n2.5,2,5,6\r\n10,80\r\n10,0\r\n");
  folder.write("FAI40.CSV", faulty[3]);
  BearingCharts charts{};
  EXPECT_EQ(subReadFaiCSV(folder.path(), charts), "--- ERROR ---\n\nデータファイルFAI40.CSVが開けません!");
  EXPECT_EQ(charts[1].ChartCurveCount, 1);
  std::filesystem::remove(folder.file("FAI45.CSV"));
  folder.write("FAI40.CSV", "1\r\n2.5,2,5,6\r\n10,80\r\n10,0\r\n");
  EXPECT_EQ(subReadFaiCSV(folder.path(), charts), "--- ERROR ---\n\nデータファイルFAI45.CSVが開けません!");
}

}  // namespace
}  // namespace qdx::eccentric
