#include "main/floating/metacentric_height.h"

#include <algorithm>

namespace qdx::floating {

double funCalNijiMoment(const data::RoundingSettings& r, double a, double b) {
  const double longer = std::max(a, b), shorter = std::min(a, b);
  return rounded(r, longer * shorter * shorter * shorter / 12);
}

std::optional<double> metacentric_height(double I, const SolidList& displaced, const FloatingTotals& totals) {
  const double V = displaced.TotalVolume;
  if (V == 0) return std::nullopt;
  return I / V - (totals.GravityY - displaced.TotalCentreY);
}

double required_metacentric_height(double d) { return 0.05 * d; }

bool floats_stable(double gm, double required) { return gm > required; }

}  // namespace qdx::floating
