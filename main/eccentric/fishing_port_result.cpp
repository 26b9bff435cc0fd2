#include "main/eccentric/fishing_port_result.h"

#include <algorithm>

namespace qdx::eccentric {

namespace {

// The charts by φ: one on 30, 35, 40 or 45 degrees, else the two around it
// (the outer two below 30 and above 45).
void choose_charts(FishingPortResult& row) {
  const double phi = row.Phi;
  for (int16_t h = 0; h < kChartCount; ++h) {
    if (phi == 30.0 + 5 * h) {
      row.ChartCount = 1;
      row.ChartIndex[0] = h;
      return;
    }
  }
  int16_t first = 0;
  if (phi > 35) first = 1;
  if (phi > 40) first = 2;
  row.ChartCount = 2;
  row.ChartIndex = {first, static_cast<int16_t>(first + 1)};
  row.ChartPhi = {30.0 + 5 * first, 35.0 + 5 * first};
}

bool on_the_charts(const FishingPortResult& row) {
  const double limit = row.Phi <= 30 ? 0.6 : row.Phi <= 35 ? 0.7 : 0.8;
  return row.AbsEps >= 0 && row.AbsEps <= 1 && row.TanTheta >= 0 && row.TanTheta <= limit;
}

}  // namespace

void subCalNchi(FishingPortResult& row, BearingCharts& charts, const data::RoundingSettings& rounding,
                int16_t force) {
  choose_charts(row);
  // The chart values shown and reported beside N are this lookup's only: a
  // row off the charts, or the unused second value of one chart, reads 0,
  // never what an earlier lookup left there.
  row.ChartN = {};
  if (!on_the_charts(row)) {
    row.N = 0;
    return;
  }
  for (int i = 0; i < row.ChartCount; ++i)
    row.ChartN[i] = funNchiChart(charts[row.ChartIndex[i]], rounding, row.AbsEps, row.TanTheta);
  if (force == 0 && row.N != 0) return;
  if (row.ChartCount == 1) {
    row.N = row.ChartN[0];
    return;
  }
  // Below 30 degrees the line through the two lowest charts runs on to
  // negative values; a bearing-capacity factor is never negative.
  row.N = std::max(0.0, n_over_phi(row));
}

double n_over_phi(const FishingPortResult& row) {
  return row.ChartN[0] + (row.Phi - row.ChartPhi[0]) / 5 * (row.ChartN[1] - row.ChartN[0]);
}

NReading n_reading(const FishingPortResult& row) {
  if (row.ChartCount != 2) return NReading::OneChart;
  if (row.Phi >= row.ChartPhi[0] && row.Phi <= row.ChartPhi[1]) return NReading::Interpolated;
  // An N the row holds other than 0 (typed, or kept from the file) was not
  // floored.
  return n_over_phi(row) < 0 && row.N == 0 ? NReading::ExtrapolatedBelowZero : NReading::Extrapolated;
}

std::string n_reading_text(NReading reading) {
  switch (reading) {
    case NReading::Interpolated: return "φ の前後の図表の値から直線補間";
    case NReading::Extrapolated: return "φ に近い二つの図表の値から直線外挿";
    case NReading::ExtrapolatedBelowZero: return "φ に近い二つの図表の値から直線外挿、外挿値が0を下回るため N = 0 とする";
    case NReading::OneChart: break;
  }
  return {};
}

}  // namespace qdx::eccentric
