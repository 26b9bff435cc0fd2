// The chart method's values of one load case, shared by the eccentric-load
// windows, and the choice of the charts by φ. No Qt.
#pragma once

#include <array>
#include <cstdint>

#include "main/eccentric/bearing_charts.h"

namespace qdx::eccentric {

inline constexpr int kResultRows = 25;

struct FishingPortResult {
  double TanTheta = 0;
  double AbsEps = 0;
  double Phi = 0;
  int16_t ChartCount = 0;
  std::array<int16_t, 2> ChartIndex{};
  std::array<double, 2> ChartPhi{};
  std::array<double, 2> ChartN{};
  double N = 0;
  double Q = 0;
  double F = 0;
};

// Sets the row's N from the chart or the two charts that its φ chooses
// (subCalNchi): 0 off the charts' range, where ChartN is 0 too; with force 0
// an N the row already holds stays, although ChartN is read afresh;
// otherwise N is interpolated linearly over φ between the two charts
// (continued below 30 and above 45).
void subCalNchi(FishingPortResult& row, BearingCharts& charts, const data::RoundingSettings& rounding,
                int16_t force);

}  // namespace qdx::eccentric
