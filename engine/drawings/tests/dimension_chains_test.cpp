/*
 * Tests for draw_dim_lines_x and draw_dim_lines_y, which read one group of the design's dimension
 * point table and write a dimension chain as text records into a captured drawing file. Each test
 * fills a group with points(), calls a draw function with an origin, a scale and an offset, and
 * compares the captured lines with the expected ones. The tests cover groups of fewer than two
 * points, the choice between a plain line and an arrow, the overall chain, in-place sorting,
 * merging of near-equal points and vertical chains.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/drawings/dimension_chains.h"
#include "engine/run/tests/drawing_capture.h"

namespace qdx::engine {
namespace {

using testing::Capture;
using testing::starting_with;
using Lines = std::vector<std::string>;

// Setting the count to zero first makes the list replace whatever the group held; the pairs are
// stored in the given order, unsorted, so a test can see whether the draw call sorts them.
void points(Run& run, int group, std::initializer_list<std::pair<double, double>> xy) {
  DimensionPointTable& dp = run.design.dimension_points;
  dp.count[group] = 0;
  for (auto [x, y] : xy) {
    dp.x[group][dp.count[group]] = x;
    dp.y[group][dp.count[group]++] = y;
  }
}

TEST(DimensionChains, UnderTwoPointsNothingAndMinusOne) {
  // Zero and one point are both too few for a segment; group 1 goes through the x chain and group
  // 2 through the y chain.
  for (int n : {0, 1}) {
    engine::Run run;
    run.design.dimension_points.count[1] = n;
    run.design.dimension_points.count[2] = n;
    Capture c;
    EXPECT_EQ(draw_dim_lines_x(run, c.file(), 1, 0, 1000, 1, 0, 0, 0), -1);
    EXPECT_EQ(draw_dim_lines_y(run, c.file(), 2, 0, 1000, 1, 0, 0, 0), -1);
    EXPECT_TRUE(c.lines().empty());
  }
}

// At one unit a metre: the 120-unit segment is a plain line, the 121-unit
// one an arrow; three points get the overall chain 125 further out. Texts
// "120.000" are 7 bytes, half width 7 × 50 / 4 = 87.
const Lines kLowerChain = {
    "L    0 1140    0 1160 0 2",
    "L  120 1140  120 1160 0 2", "L    0 1150  120 1150 0 2", "K  -27 1135   50   50    0 2", "120.000",
    "L  241 1140  241 1160 0 2", "Y  120 1150  241 1150   40   20 2", "K   93 1215   50   50    0 2", "121.000",
    "L    0 1265    0 1285 0 2", "L  241 1265  241 1285 0 2", "Y    0 1275  241 1275   40   20 2",
    "K   33 1255   50   50    0 2", "241.000",
};

TEST(DimensionChains, LineOrArrowByLengthAndTheOverallChain) {
  engine::Run run;
  // The x values are out of order, and each y differs, so the next test can check that sorting
  // moves each y together with its x.
  points(run, 1, {{241, 7}, {0, 5}, {120, 6}});
  Capture c;
  EXPECT_EQ(draw_dim_lines_x(run, c.file(), 1, 0, 1000, 1, 0, 0, 0), 0);
  EXPECT_EQ(c.lines(), kLowerChain);
}

TEST(DimensionChains, SortsTheGroupInPlaceAndASecondCallWritesTheSame) {
  engine::Run run;
  points(run, 1, {{241, 7}, {0, 5}, {120, 6}});
  Capture first, second;
  draw_dim_lines_x(run, first.file(), 1, 0, 1000, 1, 0, 0, 0);
  const DimensionPointTable& dp = run.design.dimension_points;
  // After one call the group is in ascending x, and y = 5, 6, 7 still sit beside x = 0, 120, 241.
  EXPECT_EQ((std::vector<double>{dp.x[1][0], dp.x[1][1], dp.x[1][2]}), (std::vector<double>{0, 120, 241}));
  EXPECT_EQ((std::vector<double>{dp.y[1][0], dp.y[1][1], dp.y[1][2]}), (std::vector<double>{5, 6, 7}));
  draw_dim_lines_x(run, second.file(), 1, 0, 1000, 1, 0, 0, 0);
  // The second call sees data that is already sorted and must give exactly the same records.
  EXPECT_EQ(second.lines(), first.lines());
}

TEST(DimensionChains, UpperChainStandsAboveTheSection) {
  engine::Run run;
  points(run, 0, {{0, 0}, {2, 0}});
  Capture c;
  // Yb = 1000 − trunc(5 × 100) − 150 = 350; two points: no overall chain.
  draw_dim_lines_x(run, c.file(), 0, 0, 1000, 100, 0, 0, 5);
  // At 100 units a metre the 2 m segment is 200 units long; the ticks run from 340 to 360, 10
  // units either side of the chain at 350.
  EXPECT_EQ(c.lines(), (Lines{"L    0  340    0  360 0 2", "L  200  340  200  360 0 2", "Y    0  350  200  350   40   20 2",
                              "K   38  335   50   50    0 2", "2.000"}));
}

TEST(DimensionChains, PointsWithinATenthOfAMillimetreGiveOneTick) {
  engine::Run run;
  // The second point lies 0.00005 m from the first, so the two merge and only the segment from 0
  // to 120 is left.
  points(run, 1, {{0, 0}, {0.00005, 0}, {120, 0}});
  Capture c;
  draw_dim_lines_x(run, c.file(), 1, 0, 1000, 1, 0, 0, 0);
  const Lines lines = c.lines();
  EXPECT_EQ(starting_with(lines, "L    0 1140").size(), 1u);
  EXPECT_EQ(starting_with(lines, "K ").size(), 1u);  // one segment, no overall chain
}

TEST(DimensionChains, VerticalChainRightOfTheSectionWithUprightTexts) {
  engine::Run run;
  // Both points share x = 9, and the y chain uses only their y: y = 0 maps to 1000 and y = 2 to
  // 1000 − 2 × 100 = 800, with the text turned 90.
  points(run, 2, {{9, 2}, {9, 0}});
  Capture c;
  // Xb = 0 + 100 + 250; "2.000" is 5 bytes, half width 62: Yt = 900 + 62.
  EXPECT_EQ(draw_dim_lines_y(run, c.file(), 2, 0, 1000, 100, 0, 0, 1), 0);
  EXPECT_EQ(c.lines(), (Lines{"L  340 1000  360 1000 0 2", "L  340  800  360  800 0 2",
                              "Y  350 1000  350  800   40   20 2", "K  330  962   50   50   90 2", "2.000"}));
  // Group 3 is given in ascending y, so its segment runs from 1000 up to 900.
  points(run, 3, {{9, 0}, {9, 1}});
  Capture outer;
  draw_dim_lines_y(run, outer.file(), 3, 0, 1000, 100, 0, 0, 1);
  EXPECT_EQ(outer.lines().at(0), "L  490 1000  510 1000 0 2");  // the outer chain 400 right
  EXPECT_EQ(outer.lines().at(2), "L  500 1000  500  900 0 2");  // 100 units: a plain line
}

}  // namespace
}  // namespace qdx::engine
