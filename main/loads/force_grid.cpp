#include "main/loads/force_grid.h"

#include <algorithm>

namespace qdx::loads {

namespace {

// The font of the screen's tabs.
ui::Font grid_font() {
  ui::Font font;
  font.name = "ＭＳ ゴシック";
  font.size = 9;
  return font;
}

}  // namespace

void build_force_grid(ui::XqvGrid& grid, const ForceGridSpec& spec, int point_count, int point_label_style,
                      std::function<void(const std::string&)> tip) {
  const int points = points_in_use(point_count);
  const int point_cols = spec.all_point_columns ? kCheckPoints : points;
  const int first_point = spec.first_point_col();
  grid.set_font(grid_font());
  grid.clear();
  grid.clear_locks();
  grid.set_rows(spec.data_rows + 1);
  grid.set_cols(first_point + point_cols);
  grid.set_fixed_rows(1);
  grid.set_fixed_cols(1);
  for (int c = 0; c < first_point; ++c) {
    const ForceColumn& col = spec.columns[static_cast<size_t>(c)];
    grid.set_text(0, c, col.header);
    grid.set_col_width(c, col.width);
    grid.set_col_format(c, col.format);
    if (!col.tip.empty()) grid.set_col_tip(c, col.tip);
  }
  grid.set_col_kind(kColMomentMode, ui::XqvGrid::DropDown);
  grid.set_col_list(kColMomentMode, kMomentList);
  for (int k = 0; k < point_cols; ++k) {
    int c = first_point + k;
    grid.set_text(0, c, k < points ? point_label(k, point_label_style) : std::string());
    grid.set_col_width(c, kPointColWidth);
    grid.set_col_format(c, kPointFormat);
    grid.set_col_tip(c, kPointTip);
  }
  for (int c = 0; c < grid.cols(); ++c) grid.set_fixed_alignment(c, ui::Align::Center);
  grid.set_col_alignment(kColNo, ui::Align::Center);
  grid.set_col_alignment(kColName, ui::Align::Left);
  grid.set_default_row_height(270);
  grid.set_row_height(0, spec.header_height);
  grid.add_lock(kColMV, kColMomentMode, kMomentComputed);
  grid.add_lock(kColMH, kColMomentMode, kMomentComputed);
  grid.set_tip_target(std::move(tip));
  grid.set_show_tips(true);
  grid.set_name(spec.name);
}

void fill_force_grid(ui::XqvGrid& grid, const ForceGridSpec& spec, std::span<const data::OtherForce> entries,
                     int count, int point_count) {
  const int rows = std::min(count, static_cast<int>(entries.size()));
  // A table may hold more forces than the grid has rows (an eleventh from a
  // file): the grid grows so that a store gives every one of them back.
  if (rows > grid.rows() - 1) grid.set_rows(rows + 1);
  for (int j = 0; j < rows; ++j)
    grid.set_row_text(j + 1, force_row_text(j, entries[static_cast<size_t>(j)], spec, point_count));
}

GridText read_force_grid(ui::XqvGrid& grid) {
  grid.end_edit();
  GridText t;
  t.cols = grid.cols();
  t.cells.resize(static_cast<size_t>(grid.rows()));
  for (int r = 0; r < grid.rows(); ++r)
    for (int c = 0; c < grid.cols(); ++c) t.cells[static_cast<size_t>(r)].push_back(grid.text(r, c));
  return t;
}

}  // namespace qdx::loads
