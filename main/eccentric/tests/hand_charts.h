// Small charts made by hand for the tests: curves of known N whose
// distances from a test point can be worked out on paper.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "main/eccentric/bearing_charts.h"

namespace qdx::eccentric::testing {

struct HandCurve {
  double n;
  std::vector<std::pair<double, double>> points;  // chart units, upper end first
};

inline BearingChart make_chart(std::initializer_list<HandCurve> curves) {
  BearingChart chart;
  for (const HandCurve& h : curves) {
    ChartCurve& c = chart.curves[chart.ChartCurveCount++];
    c.NValue = h.n;
    for (const auto& [x, y] : h.points) {
      c.EpsPct[c.PointCount] = x;
      c.TanPct[c.PointCount] = y;
      ++c.PointCount;
    }
  }
  return chart;
}

// A vertical curve at abscissa x from the top of the chart to its foot.
inline HandCurve vertical(double n, double x) { return {n, {{x, 80}, {x, 0}}}; }

}  // namespace qdx::eccentric::testing
