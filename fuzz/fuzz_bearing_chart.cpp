// A bearing-capacity chart "FAI*.CSV" through read_chart, then N read from
// it (funNchiChart) at points given by the first bytes. A chart the reader
// takes keeps its counts within the chart's tables and holds only finite
// numbers.
#include <cmath>
#include <memory>

#include "main/eccentric/bearing_charts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qdx::eccentric;
  if (size < 4) return 0;
  // Two points, in chart units of 0.01 from -0.28 to 2.27 (both beyond the
  // charts' 0 to 1).
  const double points[2][2] = {{(data[0] - 28) / 100.0, (data[1] - 28) / 100.0},
                               {(data[2] - 28) / 100.0, (data[3] - 28) / 100.0}};
  static const auto chart = std::make_unique<BearingChart>();
  if (!read_chart(std::string(reinterpret_cast<const char*>(data) + 4, size - 4), *chart)) return 0;
  if (chart->ChartCurveCount < 0 || chart->ChartCurveCount > kMaxCurves) __builtin_trap();
  for (int c = 0; c < chart->ChartCurveCount; ++c) {
    const ChartCurve& curve = chart->curves[c];
    if (curve.PointCount < 0 || curve.PointCount > kMaxPoints) __builtin_trap();
    if (!std::isfinite(curve.NValue) || !std::isfinite(curve.LabelX) || !std::isfinite(curve.LabelY)) __builtin_trap();
    for (int k = 0; k < curve.PointCount; ++k)
      if (!std::isfinite(curve.EpsPct[k]) || !std::isfinite(curve.TanPct[k])) __builtin_trap();
  }
  const qdx::data::RoundingSettings rounding{};
  for (const auto& p : points) funNchiChart(*chart, rounding, p[0], p[1]);
  return 0;
}
