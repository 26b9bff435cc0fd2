#include "main/loads/intensity_uplift.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace qdx::loads {

int hat_row_count(const data::PressureIntensity& c, int face) {
  int n = c.band_count[static_cast<size_t>(face)];
  if (n < 0) return 0;
  return n > kHatRows ? kHatRows : n;
}

BandValue band_value(const data::PressureIntensity& c, int face, double level) {
  const auto& lv = c.band_level[static_cast<size_t>(face)];
  const auto& in = c.band_intensity[static_cast<size_t>(face)];
  const int rows = hat_row_count(c, face);
  for (int j = 0; j < rows; ++j) {
    const auto r = static_cast<size_t>(j);
    if (j == 0 && level > lv[0][0]) return {};
    if (level < lv[r][1]) continue;
    const double upper = lv[r][0], lower = lv[r][1];
    if (std::abs(lower - upper) < 0.0001) return {BandValue::EqualLevels, 0, j};
    const double value = in[r][0] + (in[r][1] - in[r][0]) / (lower - upper) * (level - upper);
    return {BandValue::Found, value, j};
  }
  return {};
}

bool uplift_negated(int kind, int HtSw, int case_no, int side) {
  const bool even = case_no % 2 == 0;
  if (kind == 1) return side == 0 ? even : !even;
  if (HtSw == 0) return false;
  return side == 0 ? !even : even;
}

UpliftFill fill_uplift(data::PressureIntensity& c, int kind, int HtSw, int case_no, const std::vector<double>& levels,
                       const std::function<double(double)>& round) {
  UpliftFill out;
  const size_t points = std::min(levels.size(), static_cast<size_t>(kCheckPoints));
  std::array<std::array<std::optional<double>, 2>, kCheckPoints> values{};
  for (int side = 0; side < 2; ++side) {
    for (size_t i = 0; i < points; ++i) {
      const BandValue b = band_value(c, side, levels[i]);
      if (b.kind == BandValue::EqualLevels) {
        out.bad_face = side;
        out.bad_row = b.row;
        return out;
      }
      if (b.kind != BandValue::Found) continue;
      const double v = round(b.value);
      values[i][static_cast<size_t>(side)] = uplift_negated(kind, HtSw, case_no, side) ? -v : v;
    }
  }
  for (size_t i = 0; i < points; ++i)
    for (size_t side = 0; side < 2; ++side)
      if (values[i][side]) c.point_uplift[i][static_cast<size_t>(kind)][side] = *values[i][side];
  out.stored = true;
  return out;
}

}  // namespace qdx::loads
