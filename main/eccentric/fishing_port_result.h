// The chart method's values of one load case, shared by the eccentric-load
// windows, and the choice of the charts by φ. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// The N of the straight line over φ through the two charts' readings, as
// subCalNchi takes it before the floor at 0 (a row of two charts).
double n_over_phi(const FishingPortResult& row);

// How a row's N came from its charts: read from one chart; between two
// charts, interpolated over φ; φ below 30 or above 45, extrapolated from the
// two nearest charts; and so extrapolated to below 0, N taken as 0.
enum class NReading { OneChart, Interpolated, Extrapolated, ExtrapolatedBelowZero };
NReading n_reading(const FishingPortResult& row);

// What the report and the two-chart check window say of an N read from two
// charts: "φ の前後の図表の値から直線補間", "φ に近い二つの図表の値から直線外挿", the
// latter followed by "、外挿値が0を下回るため N = 0 とする" where the floor applied.
// Empty for one chart.
std::string n_reading_text(NReading reading);

}  // namespace qdx::eccentric
