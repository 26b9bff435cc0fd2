/*
 * Turns the rows typed into the friction-angle dialog into an N-value table, derives each layer's
 * thickness, effective overburden and φ from the row above it, and gives the plot's axis limits.
 * The dialog calls fai_table_from_input, then calculate_friction_angles, which fills a copy and
 * writes it back only when every layer has a value, then fai_plot_bounds, which only reads the
 * filled table.
 */
#include "main/conditions/friction_angle.h"

#include <algorithm>
#include <cmath>

#include "platform/text/number_text.h"

namespace qdx::conditions {

// Every loop over the fixed arrays goes through this, so a corrupt row_count cannot index past
// them; for example −3 gives 0 and a count above kNValueRows gives kNValueRows.
int fai_rows(const data::NValueProfile& t) { return std::clamp<int>(t.row_count, 0, data::kNValueRows); }

data::NValueProfile fai_table_from_input(const std::vector<FaiInputRow>& rows, const std::string& common_weight,
                                         int mode) {
  data::NValueProfile t;  // every value 0, the unit weights 10.0
  const int n = std::min<int>(static_cast<int>(rows.size()), kFaiGridRows);
  for (int k = 0; k < n; ++k) {
    const auto& r = rows[static_cast<size_t>(k)];
    t.row_level[static_cast<size_t>(k)] = text::leading_real(r[0]);
    t.row_n_value[static_cast<size_t>(k)] = text::leading_real(r[1]);
    t.row_unit_weight[static_cast<size_t>(k)] = text::leading_real(r[2]);
  }
  t.row_count = static_cast<int16_t>(n);
  t.common_unit_weight = text::leading_real(common_weight);
  t.weight_input_mode = static_cast<int16_t>(mode == 0 ? 0 : 1);
  // In mode 0 each row's own weight is replaced by the common one, so calculate_friction_angles
  // can read row_unit_weight in both modes.
  if (mode == 0)
    for (int k = 0; k < n; ++k) t.row_unit_weight[static_cast<size_t>(k)] = t.common_unit_weight;
  return t;
}

std::optional<int> calculate_friction_angles(data::NValueProfile& t, const data::RoundingSettings& s) {
  // t is assigned only at the end, so an early return leaves it untouched.
  data::NValueProfile r = t;
  const int rows = fai_rows(r);
  r.friction_angle_sum = 0;
  r.n_value_sum = 0;
  r.row_overburden[0] = 0;
  for (int k = 1; k < rows; ++k) {
    const auto i = static_cast<size_t>(k);
    // Thickness is the drop from the row above, so elevations are expected to fall row by row; 2.0
    // then −1.5 gives 3.5, and the overburden grows by 3.5 times that layer's unit weight, rounded
    // to 0.01.
    r.row_thickness[i] = r.row_level[i - 1] - r.row_level[i];
    r.row_overburden[i] = data::funMarume(s, r.row_overburden[i - 1] + r.row_thickness[i] * r.row_unit_weight[i], 0.01, 0);
    const double below = r.row_overburden[i] + 70;
    if (below == 0) return k;
    // Example: σv' 30 and N 10 give 100·10/(30 + 70) = 10; √10 ≈ 3.162, so φ = 25 + 10.12, which
    // rounds to 35.1.
    const double radicand = 100 * r.row_n_value[i] / below;
    if (!(radicand >= 0) || !std::isfinite(radicand)) return k;
    r.row_friction_angle[i] = data::funMarume(s, 25 + 3.2 * std::sqrt(radicand), 0.1, 0);
    r.friction_angle_sum += r.row_friction_angle[i];
    r.n_value_sum += r.row_n_value[i];
  }
  // Row 0 holds only the top elevation and is no layer, so both means divide by rows − 1.
  r.profile_mean_friction_angle = rows >= 2 ? data::funMarume(s, r.friction_angle_sum / (rows - 1), 0.1, 0) : 0;
  r.profile_mean_n = rows >= 2 ? data::funMarume(s, r.n_value_sum / (rows - 1), 0.1, 0) : 0;
  t = r;
  return std::nullopt;
}

namespace {

// Outward to a multiple of 5: a lower bound down, an upper bound up, where
// "down" and "up" are in magnitude as the rounding modes take them.
double lower_bound(const data::RoundingSettings& s, double v) { return data::funMarume(s, v, 5.0, v > 0.0001 ? 1 : 2); }
double upper_bound(const data::RoundingSettings& s, double v) { return data::funMarume(s, v, 5.0, v > 0.0001 ? 2 : 1); }

}  // namespace

std::optional<FaiPlotBounds> fai_plot_bounds(const data::NValueProfile& t, const data::RoundingSettings& s) {
  const int rows = fai_rows(t);
  if (rows < 2) return std::nullopt;
  double phi_lo = t.row_friction_angle[1], phi_hi = phi_lo;
  for (int k = 1; k < rows; ++k) {
    phi_lo = std::min(phi_lo, t.row_friction_angle[static_cast<size_t>(k)]);
    phi_hi = std::max(phi_hi, t.row_friction_angle[static_cast<size_t>(k)]);
  }
  if (phi_hi - phi_lo < 0.0001) return std::nullopt;
  double z_lo = t.row_level[0], z_hi = z_lo;
  for (int k = 0; k < rows; ++k) {
    z_lo = std::min(z_lo, t.row_level[static_cast<size_t>(k)]);
    z_hi = std::max(z_hi, t.row_level[static_cast<size_t>(k)]);
  }
  FaiPlotBounds b;
  // Example: φ from 31.2 to 38.4 widens to 28.7 and 40.9, which go out to 25 and 45.
  b.phi_low = lower_bound(s, phi_lo - 2.5);
  b.phi_high = upper_bound(s, phi_hi + 2.5);
  b.z_low = lower_bound(s, z_lo - 2.5);
  b.z_high = upper_bound(s, z_hi + 2.5);
  return b;
}

}  // namespace qdx::conditions
