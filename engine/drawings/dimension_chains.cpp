/*
 * Draws dimension chains from one point group of the design's dimension-line table. Each writer
 * rejects an unusable group, sorts the group in place and maps points to drawing units through
 * SectionMap. At each distinct point it writes a tick, between neighbours a segment, and over the
 * segment the metre difference as text. Horizontal chains alternate their texts between two rows
 * and add an overall dimension under a second line. Vertical chains alternate between two columns
 * and have no overall dimension.
 */
#include "engine/drawings/dimension_chains.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/drawings/comb_sort.h"
#include "engine/drawings/drawing_records.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

constexpr int kTextSize = 50;
constexpr int kTick = 10;
constexpr int kHeadLength = 40, kHeadWidth = 20;
constexpr double kSamePoint = 0.0001;

// Sorts the group by x (by_x) or by y, the other coordinate moving along.
void sort_group(DimensionPointTable& dp, int g, bool by_x) {
  // Only the key row is compared, but each swap moves both rows, so every x stays paired with its
  // y.
  double* key = by_x ? dp.x[g] : dp.y[g];
  comb_sort(
      dp.count[g], [&](int i, int j) { return key[i] > key[j]; },
      [&](int i, int j) {
        std::swap(dp.x[g][i], dp.x[g][j]);
        std::swap(dp.y[g][i], dp.y[g][j]);
      });
}

// A segment longer than three head lengths gets an arrow, a shorter one a line.
void put_segment(std::FILE* f, int x1, int y1, int x2, int y2) {
  // The length is |dx| + |dy|. A 100-unit horizontal segment is at most 120 and gets a plain line;
  // a 121-unit one gets an arrow.
  if (std::abs(x2 - x1) + std::abs(y2 - y1) > 3 * kHeadLength)
    put_dimension_arrow(f, x1, y1, x2, y2, kHeadLength, kHeadWidth, 2);
  else
    put_line(f, x1, y1, x2, y2, 0, 2);
}

// Assumes each byte is a quarter text size wide, so this is half the text's width. Example:
// "12.345" is 6 bytes, giving 6·50/4 = 75.
int half_width(const std::string& text) { return static_cast<int>(text.size()) * kTextSize / 4; }

// The group's point count, or −1 for a group that draws nothing.
int usable_count(const DimensionPointTable& dp, int group) {
  // Counts are clamped to the table size before the two-point test, so a negative count or an
  // overlong one cannot read past a group's row.
  if (group < 0 || group >= kDimensionSets) return -1;
  const int n = std::clamp(dp.count[group], 0, kDimensionPoints);
  return n < 2 ? -1 : n;
}

}  // namespace

int draw_dim_lines_x(Run& run, std::FILE* f, int group, int x0, int y0, double s, double xmin, double ymin,
                     double ymax) {
  DimensionPointTable& dp = run.design.dimension_points;
  const int n = usable_count(dp, group);
  if (n < 0) return -1;
  sort_group(dp, group, true);
  const double* x = dp.x[group];
  const SectionMap map{x0, y0, s, xmin, ymin};

  // Drawing y grows downwards. Group 0's baseline lies 150 units above the mapped ymax, so above
  // the section; every other group's lies 150 below y0, the mapped ymin.
  int Yb = 0;
  if (group == 0) {
    if (!to_drawing_int(y0 - std::trunc((ymax - ymin) * s) - 150, Yb)) return 0;
  } else {
    Yb = y0 + 150;
  }
  int X0 = 0;
  if (!map.x(x[0], X0)) return 0;
  put_line(f, X0, Yb - kTick, X0, Yb + kTick, 0, 2);
  const int upper_row = Yb - 15, lower_row = Yb + 65;
  // These hold where the last text of each row ends. Both start 150 units left of the first tick.
  int upper_free = X0 - 150, lower_free = X0 - 150;
  int segments = 1, previous = X0, last = 0;
  for (int p = 1; p < n; ++p) {
    // Closeness is measured against the previous table entry, even when that entry was itself
    // skipped. The text below uses the same difference.
    if (std::fabs(x[p] - x[p - 1]) < kSamePoint) continue;
    int X = 0;
    if (!map.x(x[p], X)) continue;
    put_line(f, X, Yb - kTick, X, Yb + kTick, 0, 2);
    put_segment(f, previous, Yb, X, Yb);
    const std::string text = text::sj_format("%1.3f", x[p] - x[p - 1]);
    const int w = half_width(text);
    // This centres the text on the segment. Example: ticks at 1000 and 1400 with w = 75 give Xt =
    // 1125.
    int Xt = (previous + X) / 2 - w;
    // The upper row when the text fits there, else the lower one, else the
    // upper row pushed past its last text.
    const bool lower = !(upper_free + 25 < Xt) && lower_free + 25 < Xt;
    int& free = lower ? lower_free : upper_free;
    if (!lower && !(upper_free + 25 < Xt)) Xt = upper_free + 25;
    // The chosen row's free end becomes the right end of its text, Xt + 2w.
    free = Xt + 2 * w;
    put_text(f, Xt, lower ? lower_row : upper_row, kTextSize, kTextSize, text);
    previous = X, last = p, ++segments;
  }
  // segments starts at 1, so the overall dimension is drawn only when at least two segments were
  // drawn.
  if (segments <= 2) return 0;

  // The overall line stands 125 units further from the section than the baseline: above it for
  // group 0, below it otherwise.
  const int Yo = group == 0 ? Yb - 125 : Yb + 125;
  int Xf = 0, Xl = 0;
  if (!map.x(x[0], Xf) || !map.x(x[last], Xl)) return 0;
  put_line(f, Xf, Yo - kTick, Xf, Yo + kTick, 0, 2);
  put_line(f, Xl, Yo - kTick, Xl, Yo + kTick, 0, 2);
  put_segment(f, Xf, Yo, Xl, Yo);
  const std::string text = text::sj_format("%1.3f", x[last] - x[0]);
  put_text(f, (Xf + Xl) / 2 - half_width(text), Yo - 20, kTextSize, kTextSize, text);
  return 0;
}

int draw_dim_lines_y(Run& run, std::FILE* f, int group, int x0, int y0, double s, double xmin, double ymin,
                     double xmax) {
  DimensionPointTable& dp = run.design.dimension_points;
  const int n = usable_count(dp, group);
  if (n < 0) return -1;
  sort_group(dp, group, false);
  const double* y = dp.y[group];
  const SectionMap map{x0, y0, s, xmin, ymin};

  int Xb = 0;
  // Group 2 stands 250 units right of the mapped xmax and every other group 400, so two vertical
  // chains do not overlap.
  if (!to_drawing_int(x0 + std::trunc((xmax - xmin) * s) + (group == 2 ? 250 : 400), Xb)) return 0;
  int Y0 = 0;
  if (!map.y(y[0], Y0)) return 0;
  put_line(f, Xb - kTick, Y0, Xb + kTick, Y0, 0, 2);
  const int left_column = Xb - 20, right_column = Xb + 70;
  // These free positions move upwards, to smaller Y, as texts are placed. A text fits a column
  // only when it starts at least 25 units above that column's last text.
  int left_free = Y0 + 150, right_free = Y0 + 150;
  int previous = Y0;
  for (int p = 1; p < n; ++p) {
    if (std::fabs(y[p] - y[p - 1]) < kSamePoint) continue;
    int Y = 0;
    if (!map.y(y[p], Y)) continue;
    put_line(f, Xb - kTick, Y, Xb + kTick, Y, 0, 2);
    put_segment(f, Xb, previous, Xb, Y);
    const std::string text = text::sj_format("%1.3f", std::fabs(y[p] - y[p - 1]));
    const int w = half_width(text);
    // The code books an upright text as spanning Yt up to Yt − 2w, so adding w centres it on the
    // segment.
    int Yt = (previous + Y) / 2 + w;
    // The left column when the text fits there, else the right one, else
    // the left column pushed past its last text.
    const bool right = !(left_free - 25 > Yt) && right_free - 25 > Yt;
    int& free = right ? right_free : left_free;
    if (!right && !(left_free - 25 > Yt)) Yt = left_free - 25;
    free = Yt - 2 * w;
    put_text(f, right ? right_column : left_column, Yt, kTextSize, kTextSize, text, TextForm::Upright);
    previous = Y;
  }
  return 0;
}

}  // namespace qdx::engine

