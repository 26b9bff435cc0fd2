/*
 * Checks two helpers and one table from chart_marks. round_half_even sends exact halves to the
 * even neighbour and other values to the nearest whole number. curve_labelled drops the labels of
 * curves 2 and 6 on chart 2 and of curves 2, 4, 6 and 8 on chart 3. chart_rows gives 7, 8, 9 and 9
 * rows.
 */
#include "main/eccentric/chart_marks.h"

#include <gtest/gtest.h>

namespace qdx::eccentric {
namespace {

TEST(ChartMarks, HalvesGoToTheEvenNeighbour) {
  const struct {
    double v, expected;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {12.5, 12}, {13.5, 14}, {2.4999, 2}, {2.5001, 3},
               {1782.5, 1782}, {0, 0}, {-0.4, 0}};
  // The case -0.4 may come back as -0.0; EXPECT_EQ still passes, because -0.0 == 0.
  for (const auto& c : cases) EXPECT_EQ(round_half_even(c.v), c.expected) << c.v;
}

TEST(ChartMarks, LabelsLeftOffOnTheCrowdedCharts) {
  for (int chart = 0; chart < 4; ++chart) {
    for (int curve = 0; curve < 25; ++curve) {
      const bool off = (chart == 2 && (curve == 2 || curve == 6)) ||
                       (chart == 3 && (curve == 2 || curve == 4 || curve == 6 || curve == 8));
      EXPECT_EQ(curve_labelled(chart, curve), !off) << chart << " " << curve;
    }
  }
  EXPECT_EQ(chart_rows(0), 7);
  EXPECT_EQ(chart_rows(1), 8);
  EXPECT_EQ(chart_rows(2), 9);
  EXPECT_EQ(chart_rows(3), 9);
}

}  // namespace
}  // namespace qdx::eccentric
