/*
 * Implements the chart helpers shared by the report and the check windows: rounding with halves to
 * the even neighbour, the row count for each chart index, and which curve labels are printed.
 */
#include "main/eccentric/chart_marks.h"

#include <cmath>

namespace qdx::eccentric {

double round_half_even(double v) {
  const double down = std::floor(v);
  const double rest = v - down;
  if (rest < 0.5) return down;
  if (rest > 0.5) return down + 1;
  // An exact half keeps the even neighbour: v = 4.5 gives 4, and v = -1.5 gives -2 because floor
  // is -2 and that is even.
  return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

int chart_rows(int chart) {
  switch (chart) {
    case 0: return 7;
    case 1: return 8;
    default: return 9;
  }
}

bool curve_labelled(int chart, int curve) {
  if (chart == 2) return curve != 2 && curve != 6;
  if (chart == 3) return curve != 2 && curve != 4 && curve != 6 && curve != 8;
  return true;
}

}  // namespace qdx::eccentric
