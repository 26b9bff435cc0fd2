// What the chart drawings of the report and the chart check windows share:
// the rounding of label positions, the height of each chart's tanθ axis and
// the curves whose N label is left off because it would crowd its
// neighbours. No Qt.
#pragma once

namespace qdx::eccentric {

// The nearest whole number, a half going to the even neighbour (2.5 → 2,
// 3.5 → 4, -2.5 → -2).
double round_half_even(double v);

// R of the chart: its tanθ axis has R − 1 divisions of 10 chart units
// (up to 0.6 for φ 30, 0.7 for φ 35, 0.8 for φ 40 and φ 45).
int chart_rows(int chart);

// False for curves 2 and 6 of the φ 40 chart and 2, 4, 6 and 8 of the
// φ 45 chart (counted from 0), whose labels are not printed.
bool curve_labelled(int chart, int curve);

// A curve is drawn as lines only from two points on.
inline bool curve_drawn(int point_count) { return point_count >= 2; }

}  // namespace qdx::eccentric
