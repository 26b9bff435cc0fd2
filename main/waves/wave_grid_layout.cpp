#include "main/waves/wave_grid_layout.h"

namespace qdx::waves {

namespace {

// Three lines of header: the 750 twips the screen was laid out with show only two
// lines of the installed fonts, and headers such as "衝撃砕波 水深ｈ 波長Ｌ"
// and " 補正 係数 λ1" take three in their narrow columns.
constexpr double kHeaderRowHeight = 900;

}  // namespace

void lay_out_columns(ui::XqvGrid& grid, const GridColumn* columns, int count, double default_row_height) {
  for (int col = 0; col < count; ++col) {
    const GridColumn& k = columns[col];
    grid.set_text(0, col, k.header);
    if (k.centred) grid.set_col_alignment(col, ui::Align::Center);
    grid.set_fixed_alignment(col, ui::Align::Center);
  }
  grid.set_default_row_height(default_row_height);
  grid.set_row_height(0, kHeaderRowHeight);
  for (int col = 0; col < count; ++col) grid.set_col_visible(col, true);
  for (int col = 0; col < count; ++col)
    grid.set_col_width(col, columns[col].width > 0 ? columns[col].width : kDefaultColumnWidth);
  for (int col = 0; col < count; ++col) {
    if (!columns[col].list) continue;
    grid.set_col_kind(col, ui::XqvGrid::DropDown);
    grid.set_col_list(col, columns[col].list);
  }
}

void fit_width_to_columns(ui::XqvGrid& grid, double margin) {
  double sum = 0;
  for (int col = 0; col < grid.cols(); ++col) sum += grid.col_width(col);
  grid.resize(sum + margin, grid.height());
}

void set_tips(ui::XqvGrid& grid, const GridColumn* columns, int count,
              std::function<void(const std::string&)> tip_target) {
  for (int col = 0; col < count; ++col)
    if (columns[col].tip) grid.set_col_tip(col, columns[col].tip);
  grid.set_tip_target(std::move(tip_target));
  grid.set_show_tips(true);
}

void set_locks(ui::XqvGrid& grid, std::span<const GridLock> locks) {
  grid.clear_locks();
  for (const GridLock& l : locks) grid.add_lock(l.locked, l.key, l.text);
}

void set_up_wave_grid(ui::XqvGrid& grid, const WaveGridFrame& frame,
                      std::function<void(const std::string&)> tip_target) {
  grid.set_redraw(false);
  if (frame.clear_first) grid.clear();
  grid.set_rows(frame.data_rows + 1);
  grid.set_cols(frame.count);
  grid.set_fixed_rows(1);
  grid.set_fixed_cols(frame.fixed_cols);
  lay_out_columns(grid, frame.columns, frame.count, frame.row_height);
  set_locks(grid, frame.locks);
  grid.set_row_editing(frame.row_editing);
  grid.set_name(frame.name);
  grid.set_option_flag(frame.option_flag);
  if (frame.fit_margin >= 0) fit_width_to_columns(grid, frame.fit_margin);
  set_tips(grid, frame.columns, frame.count, std::move(tip_target));
  if (frame.hidden_col >= 0) grid.set_col_visible(frame.hidden_col, false);
}

}  // namespace qdx::waves
