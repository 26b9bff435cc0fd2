/*
 * Keeps the five dimension-line groups in ConditionsData as fixed arrays of x and y with a
 * per-group count, and supplies the colours, labels, label positions and texts that go with them.
 * Each count is read through dimension_point_count, which holds it to 0..kDimensionPointLimit and
 * gives 0 for a bad group. Adding looks for the vertex first and then for space, removing closes
 * the gap, and clearing zeroes the whole group.
 */
#include "main/section/dimension_points.h"

#include <algorithm>
#include <cmath>

namespace qdx::section {

namespace {

constexpr double kSameVertex = 0.001;

// An invalid group falls back to the same colour index as group 4.
const int kGroupColors[kDimensionGroupCount] = {11, 10, 13, 14, 15};

const char* const kDimensionHints[kDimensionGroupCount * 2] = {
    "ブロック分割図の上部に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の上部に表示する寸法線の変化点を解除してください。",
    "ブロック分割図の下部に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の下部に表示する寸法線の変化点を解除してください。",
    "ブロック分割図の右側(内側)に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の右側(内側)に表示する寸法線の変化点を解除してください。",
    "ブロック分割図の右側に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の右側に表示する寸法線の変化点を解除してください。",
    "ブロック分割図に表示する標高位置を登録してください。",
    "ブロック分割図に表示する標高位置を解除します。",
};

const char* const kClearQuestions[kDimensionGroupCount] = {
    "全ての上部構成点を削除します。",       "全ての下部構成点を削除します。", "全ての右側(内側)構成点を削除します。",
    "全ての右側構成点を削除します。",       "全ての標高位置構成点を削除します。",
};

bool valid_group(int group) { return group >= 0 && group < kDimensionGroupCount; }

}  // namespace

int dimension_point_count(const data::ConditionsData& c, int group) {
  if (!valid_group(group)) return 0;
  // The stored count is a 16-bit field that the document may hold out of range; clamping keeps
  // every loop inside the arrays.
  return std::clamp<int>(c.dimension_point_count[group], 0, kDimensionPointLimit);
}

int funFindDimPtAt(const data::ConditionsData& c, double x, double y, double r, int group) {
  int best = -1;
  double r2 = r * r;
  const int n = dimension_point_count(c, group);
  for (int i = 0; i < n; ++i) {
    const double dx = std::fabs(c.dimension_point_x[group][i] - x);
    // A box test on each axis rejects far points before the square distance is taken.
    if (dx > r) continue;
    const double dy = std::fabs(c.dimension_point_y[group][i] - y);
    if (dy > r) continue;
    const double d2 = dx * dx + dy * dy;
    // After a hit, the search radius shrinks to that distance. A later point at exactly the same
    // distance still passes, so it wins.
    if (d2 > r2) continue;
    best = i;
    r2 = d2;
    r = std::sqrt(d2);
  }
  return best;
}

DimensionAdd add_dimension_point(data::ConditionsData& c, int group, double x, double y) {
  if (!valid_group(group)) return DimensionAdd::Full;
  // The duplicate test comes first, so a vertex already held reports AlreadyHeld even when the
  // group is full.
  if (funFindDimPtAt(c, x, y, kSameVertex, group) >= 0) return DimensionAdd::AlreadyHeld;
  const int n = dimension_point_count(c, group);
  if (n >= kDimensionPointLimit) return DimensionAdd::Full;
  c.dimension_point_x[group][n] = x;
  c.dimension_point_y[group][n] = y;
  c.dimension_point_count[group] = static_cast<int16_t>(n + 1);
  return DimensionAdd::Added;
}

void remove_dimension_point(data::ConditionsData& c, int group, int k) {
  const int n = dimension_point_count(c, group);
  if (k < 0 || k >= n) return;
  auto& xs = c.dimension_point_x[group];
  auto& ys = c.dimension_point_y[group];
  // For example, removing k=0 of 3 moves places 1 and 2 down to 0 and 1, zeroes place 2, and
  // leaves a count of 2.
  for (int i = k; i + 1 < n; ++i) {
    xs[i] = xs[i + 1];
    ys[i] = ys[i + 1];
  }
  xs[n - 1] = 0;
  ys[n - 1] = 0;
  c.dimension_point_count[group] = static_cast<int16_t>(n - 1);
}

void clear_dimension_group(data::ConditionsData& c, int group) {
  if (!valid_group(group)) return;
  c.dimension_point_count[group] = 0;
  c.dimension_point_x[group].fill(0);
  c.dimension_point_y[group].fill(0);
}

int dimension_group_color(int group) { return valid_group(group) ? kGroupColors[group] : 15; }

std::string dimension_label(int j) { return " " + std::to_string(j + 1); }

LabelCorner dimension_label_corner(int group, double px, double py, int j) {
  // One-digit numbers (j+1 up to 9) get the narrower width; two-digit numbers get the wider one.
  const double t = j + 1 <= 9 ? 190 : 290;  // assumed width of the number
  // Group 0 centres its label above the mark, 1 centres it below, 2 puts it to the left, 3 to the
  // right. Group 4 and any other value put it to the left and higher.
  switch (group) {
    case 0: return {px - t / 2, py - 225};
    case 1: return {px - t / 2, py + 75};
    case 2: return {px - t - 20, py - 75};
    case 3: return {px + 75, py - 75};
    default: return {px - t - 20, py - 210};
  }
}

const char* dimension_option_hint(int option) {
  // The hints alternate per group: option 2g registers and 2g+1 releases, matching option / 2 and
  // option % 2 in subSunpoEdit.
  return option >= 0 && option < kDimensionGroupCount * 2 ? kDimensionHints[option] : "";
}

const char* dimension_clear_question(int group) { return valid_group(group) ? kClearQuestions[group] : ""; }

}  // namespace qdx::section
