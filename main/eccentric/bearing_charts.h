// The four bearing-capacity charts of the chart method: curves of equal N
// over the plane of |ε| (abscissa) and tanθ (ordinate), both held in chart
// units of 0.01. Loading from the installed chart files and the reading of
// N for one point. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "main/datastore/rounding.h"

namespace qdx::eccentric {

inline constexpr int kChartCount = 4;
inline constexpr int kMaxCurves = 25;
inline constexpr int kMaxPoints = 125;
// Chart h is drawn for φ = 30 + 5h degrees.
inline constexpr std::array<const char*, kChartCount> kChartFileNames = {"FAI30.CSV", "FAI35.CSV", "FAI40.CSV",
                                                                         "FAI45.CSV"};

struct ChartCurve {
  double NValue = 0;
  int16_t PointCount = 0;
  std::array<double, kMaxPoints> EpsPct{};
  std::array<double, kMaxPoints> TanPct{};
  // Working fields of the latest lookup on the chart: the curve's cut with
  // the point's horizontal line.
  int16_t CutFlag = 0;
  double CutEps = 0;
  double LabelX = 0;
  double LabelY = 0;
};

struct BearingChart {
  int16_t ChartCurveCount = 0;
  std::array<ChartCurve, kMaxCurves> curves{};  // ChartCurve of the chart
};

using BearingCharts = std::array<BearingChart, kChartCount>;

// Reads one chart from the bytes of its file: the curve count, then per
// curve NValue, PointCount, LabelX, LabelY and the point pairs. Lines that
// begin with "#" are comments. False, and the chart emptied, for more
// curves or points than the chart holds, fewer numbers than announced or a
// text where a number is due.
bool read_chart(const std::string& bytes, BearingChart& chart);

// Loads the four charts from the program folder (subReadFaiCSV). Empty on
// success; otherwise the message naming the file that is missing or cannot
// be read. Charts after that file are left as they were.
std::string subReadFaiCSV(const std::string& program_folder, BearingCharts& charts);

// N for the point (|ε|, tanθ), given as plain fractions, read from one chart
// (funNchiChart). Rewrites the CutFlag and CutEps of the chart's curves.
// A chart of fewer than two curves, a point whose horizontal line cuts no
// curve (above the upper end of every curve), or a point that leaves the
// interpolation without a denominator, gives 0; so does a reading below 0
// (a bearing-capacity factor is never negative).
double funNchiChart(BearingChart& chart, const data::RoundingSettings& rounding, double abs_eps, double tan_theta);

}  // namespace qdx::eccentric
