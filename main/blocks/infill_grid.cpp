#include "main/blocks/infill_grid.h"

#include <cmath>
#include <string>

#include "main/blocks/block_dialog_parts.h"
#include "main/blocks/three_decimals.h"
#include "platform/text/number_text.h"

namespace qdx::blocks {

namespace {

constexpr int kCols = 15;
constexpr int kFirstThickness = 2;
constexpr int kSaturated = 10;
constexpr int kClass = 13;
constexpr int kPullout = 14;

double width_of(int col, bool cellular) {
  if (col == 0) return 400;
  if (col == 1) return 1800;
  if (col < kSaturated) return 800;
  if (col < kClass) return 720;
  if (col == kClass) return 840;
  return cellular ? 720 : 0;
}

std::string room_header(int k) {
  return std::string("  層厚   ") + static_cast<char>('A' + k) + "室";
}

}  // namespace

int weight_class_of(const std::string& text) {
  for (int c = 0; c < 3; ++c)
    if (text == kClassNames[c]) return c;
  return 3;
}

InfillGrid::InfillGrid(ui::Container& page) : layers(page), sums(page) {
  layers.on_cell_changed = [this] { sums_from_cells(); };
  layers.on_scrolled = [this](int, int left) {
    if (sums.left_col() != left) sums.set_left_col(left);
  };
  sums.on_scrolled = [this](int, int left) {
    if (layers.left_col() != left) layers.set_left_col(left);
  };
}

void InfillGrid::init(const InfillTable& table, double fill) {
  depth = fill;
  layers.set_redraw(false);
  layers.clear();
  layers.set_rows(kLayerRows + 1);
  layers.set_cols(kCols);
  layers.set_fixed_rows(1);
  layers.set_fixed_cols(1);
  layers.set_default_row_height(270);
  layers.set_row_height(0, 420);
  for (int c = 0; c < kCols; ++c) layers.set_col_width(c, width_of(c, true));
  layers.set_text(0, 0, "No.");
  layers.set_text(0, 1, "名 称  (半角16文字)");
  for (int k = 0; k < kMaxRooms; ++k) layers.set_text(0, kFirstThickness + k, room_header(k));
  layers.set_text(0, 10, "飽和");
  layers.set_text(0, 11, "湿潤");
  layers.set_text(0, 12, "水中");
  layers.set_text(0, kClass, "部分係数");
  layers.set_text(0, kPullout, "抜出しSW");
  layers.set_col_kind(kClass, ui::XqvGrid::DropDown);
  layers.set_col_list(kClass, "ＷRC|ＷNC|Ｗsand|Ｗ");
  layers.set_col_format(kPullout, "0");
  layers.set_col_visible(kPullout, cellular);
  for (int r = 1; r <= kLayerRows; ++r) layers.set_text(r, 0, std::to_string(r));
  std::array<double, kMaxRooms> totals{};
  for (int r = 1; r <= table.count; ++r) {
    const InfillRow& row = table.rows[static_cast<size_t>(r - 1)];
    layers.set_text(r, 1, row.name);
    for (int k = 0; k < kMaxRooms; ++k) {
      layers.set_text(r, kFirstThickness + k, fixed3(row.thickness[static_cast<size_t>(k)]));
      totals[static_cast<size_t>(k)] += row.thickness[static_cast<size_t>(k)];
    }
    layers.set_text(r, 10, fixed3(row.saturated));
    layers.set_text(r, 11, fixed3(row.wet));
    layers.set_text(r, 12, fixed3(row.submerged));
    const int cls = row.weight_class >= 0 && row.weight_class <= 3 ? row.weight_class : 3;
    layers.set_text(r, kClass, kClassNames[cls]);
    layers.set_text(r, kPullout, text::format_fixed(row.pullout, 0));
  }
  layers.set_redraw(true);

  sums.set_redraw(false);
  sums.clear();
  sums.set_rows(2);
  sums.set_cols(kCols);
  sums.set_fixed_rows(0);
  sums.set_fixed_cols(1);
  for (int c = 0; c < kCols; ++c) sums.set_col_width(c, width_of(c, cellular));
  sums.set_text(0, 1, "  設定層厚－合計");
  sums.set_text(1, 1, "  層厚差");
  show_sums(totals);
  sums.set_redraw(true);
  ready = true;
  cols();
}

void InfillGrid::cols() {
  if (!ready) return;
  layers.set_redraw(false);
  sums.set_redraw(false);
  const int n = mode == 0 ? 1 : shown_rooms + 1;
  layers.set_text(0, kFirstThickness, mode == 0 ? "層厚" : room_header(0));
  for (int k = 0; k < kMaxRooms; ++k) {
    layers.set_col_visible(kFirstThickness + k, k < n);
    sums.set_col_width(kFirstThickness + k, k < n ? 800 : 0);
  }
  layers.set_redraw(true);
  sums.set_redraw(true);
}

void InfillGrid::show_sums(const std::array<double, kMaxRooms>& totals) {
  for (int k = 0; k < kMaxRooms; ++k) {
    const double s = totals[static_cast<size_t>(k)];
    const std::string diff = fixed3(s - depth);
    sums.set_text(0, kFirstThickness + k, fixed3(s));
    sums.set_text(1, kFirstThickness + k, diff);
    // The shown text decides: a difference below half a thousandth is blue.
    sums.set_cell_fore_color(1, kFirstThickness + k, ui::qb_color(diff == "0.000" ? 9 : 12));
  }
}

void InfillGrid::sums_from_cells() {
  std::array<double, kMaxRooms> totals{};
  const int n = layers.data_row_count();
  for (int r = 1; r <= n; ++r)
    for (int k = 0; k < kMaxRooms; ++k)
      totals[static_cast<size_t>(k)] += text::leading_real(layers.text(r, kFirstThickness + k));
  sums.set_redraw(false);
  show_sums(totals);
  sums.set_redraw(true);
}

double InfillGrid::cell_number(int row, int col, double stored_value, int decimals) const {
  const std::string t = layers.text(row, col);
  if (row <= stored.count && t == text::format_fixed(stored_value, decimals)) return stored_value;
  return text::leading_real(t);
}

InfillTable InfillGrid::get(const InfillTable& before) const {
  InfillTable t = before;
  t.count = std::min(layers.data_row_count(), kLayerRows);
  for (int r = 1; r <= t.count; ++r) {
    InfillRow& row = t.rows[static_cast<size_t>(r - 1)];
    const InfillRow& s = stored.rows[static_cast<size_t>(r - 1)];
    row.name = layers.text(r, 1);
    for (int k = 0; k < kMaxRooms; ++k)
      row.thickness[static_cast<size_t>(k)] =
          cell_number(r, kFirstThickness + k, s.thickness[static_cast<size_t>(k)], 3);
    row.saturated = cell_number(r, 10, s.saturated, 3);
    row.wet = cell_number(r, 11, s.wet, 3);
    row.submerged = cell_number(r, 12, s.submerged, 3);
    row.weight_class = weight_class_of(layers.text(r, kClass));
    row.pullout = std::nearbyint(text::leading_real(layers.text(r, kPullout)));
  }
  return t;
}

}  // namespace qdx::blocks
