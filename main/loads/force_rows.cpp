#include "main/loads/force_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/number_text.h"

namespace qdx::loads {

namespace {

constexpr double kForceThreshold = 0.0001;

bool carries(double v) { return std::fabs(v) > kForceThreshold; }

std::string trimmed(std::string_view s) { return std::string(text::trim_blanks(s)); }

}  // namespace

std::string GridText::cell(int row, int col) const {
  if (row < 0 || row >= rows() || col < 0) return {};
  const auto& r = cells[static_cast<size_t>(row)];
  return col < static_cast<int>(r.size()) ? r[static_cast<size_t>(col)] : std::string();
}

double cell_number(std::string_view text) {
  double v = text::leading_real(text);
  return std::isfinite(v) ? v : 0.0;
}

int16_t point_switch(std::string_view text) {
  double v = std::nearbyint(cell_number(text));
  v = std::clamp(v, static_cast<double>(std::numeric_limits<int16_t>::min()),
                 static_cast<double>(std::numeric_limits<int16_t>::max()));
  return static_cast<int16_t>(v);
}

int points_in_use(int point_count) { return std::clamp(point_count, 0, kCheckPoints); }

std::string force_row_text(int j, const data::OtherForce& f, const ForceGridSpec& spec, int point_count) {
  std::string row = std::to_string(j + 1);
  auto add = [&row](const std::string& field) {
    row += '\t';
    row += field;
  };
  add(trimmed(f.force_name));
  for (double v : {f.vertical_force, f.horizontal_force, f.action_x, f.action_y}) add(text::format_fixed(v, 3));
  add(f.moment_mode != 0 ? kMomentEntered : kMomentComputed);
  add(text::format_fixed(f.vertical_moment, spec.moment_decimals));
  add(text::format_fixed(f.horizontal_moment, spec.moment_decimals));
  if (spec.factor_columns) {
    static constexpr int kFactorDecimals[] = {2, 2, 3, 2};
    for (int k = 1; k <= 4; ++k) add(text::format_fixed(f.partial_factors[static_cast<size_t>(k)], kFactorDecimals[k - 1]));
  }
  for (int k = 0; k < points_in_use(point_count); ++k) add(std::to_string(f.point_switches[static_cast<size_t>(k)]));
  return row;
}

PackedGrid pack_force_rows(const GridText& grid, const ForceGridSpec& spec, int point_count,
                           std::span<data::OtherForce> entries) {
  PackedGrid packed;
  const int points = points_in_use(point_count);
  for (int r = 1; r < grid.rows() && packed.count < static_cast<int>(entries.size()); ++r) {
    double v = cell_number(grid.cell(r, kColV));
    double h = cell_number(grid.cell(r, kColH));
    int16_t mode = grid.cell(r, kColMomentMode) == kMomentComputed ? 0 : 1;
    double mv = cell_number(grid.cell(r, kColMV));
    double mh = cell_number(grid.cell(r, kColMH));
    bool force = carries(v) || carries(h) || (mode == 1 && (carries(mv) || carries(mh)));
    if (!force) continue;

    data::OtherForce& f = entries[static_cast<size_t>(packed.count++)];
    f.force_name = trimmed(grid.cell(r, kColName));
    f.vertical_force = v;
    f.horizontal_force = h;
    f.action_x = cell_number(grid.cell(r, kColX));
    f.action_y = cell_number(grid.cell(r, kColY));
    f.moment_mode = mode;
    f.vertical_moment = mv;
    f.horizontal_moment = mh;
    if (spec.factor_columns)
      for (int k = 1; k <= 4; ++k)
        f.partial_factors[static_cast<size_t>(k)] = cell_number(grid.cell(r, kColFactor1 + k - 1));
    for (int k = 0; k < points; ++k) {
      int col = spec.first_point_col() + k;
      if (col < grid.cols) {
        f.point_switches[static_cast<size_t>(k)] = point_switch(grid.cell(r, col));
      } else {
        f.point_switches[static_cast<size_t>(k)] = 0;
        packed.missing_point_column = true;
      }
    }
  }
  return packed;
}

}  // namespace qdx::loads
