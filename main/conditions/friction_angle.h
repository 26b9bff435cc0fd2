// The friction angle of a sand layer from N-values by the overburden
// formula φ = 25 + 3.2·√(100·N / (σv' + 70)): the table's layers, their
// means and the bounds of the plot of φ against elevation. No widget.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "main/datastore/ground.h"
#include "main/datastore/rounding.h"

namespace qdx::conditions {

// The dialog's input grid has 50 data rows: at most 49 layers.
constexpr int kFaiGridRows = 50;

// Rows of the table that may be used: row_count within the table's slots.
int fai_rows(const data::NValueProfile& t);

// One input row as typed: elevation, N-value, unit weight.
using FaiInputRow = std::array<std::string, 3>;

// The working table rebuilt from the input rows (at most 50), the common
// unit weight and the unit-weight mode (0 one weight for all layers, 1 per
// layer); every computed value 0.
data::NValueProfile fai_table_from_input(const std::vector<FaiInputRow>& rows, const std::string& common_weight,
                                         int mode);

// Thicknesses, σv', φ, the sums and the means of layers 1 .. row_count − 1.
// A layer whose φ has no value (σv' + 70 of 0, or a negative radicand)
// leaves the table unchanged and is returned (its number, 1 for the first).
std::optional<int> calculate_friction_angles(data::NValueProfile& t, const data::RoundingSettings& s);

// The plot's bounds, multiples of 5 outside the values by at least 2.5;
// nothing when the φ of the layers do not differ (the plot stays blank).
struct FaiPlotBounds {
  double phi_low = 0, phi_high = 0;
  double z_low = 0, z_high = 0;
};
std::optional<FaiPlotBounds> fai_plot_bounds(const data::NValueProfile& t, const data::RoundingSettings& s);

}  // namespace qdx::conditions
