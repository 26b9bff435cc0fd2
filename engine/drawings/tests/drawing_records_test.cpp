/*
 * Tests for the record writers draw_suii_mark, draw_arrow_head, put_line and put_circle, for
 * SectionMap's mapping of metres to drawing units, and for calc_draw_extent. The writer tests
 * compare the captured "L" and "A" lines with expected ones. The extent tests build a Run from
 * blocks of different block_type, and sometimes water levels, and check which coordinates each
 * kind adds to the extents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/drawings/drawing_extent.h"
#include "engine/drawings/drawing_records.h"
#include "engine/run/tests/drawing_capture.h"

namespace qdx::engine {
namespace {

using testing::Capture;
using Lines = std::vector<std::string>;

TEST(WaterLevelMark, SixLinesAboutTheTipInOrder) {
  Capture c;
  // With the tip at (500, 800) and angle 0, the first three lines close a triangle below the tip,
  // and the last three are horizontal strokes of 120, 80 and 40 units stepping 10 units further
  // down each time.
  EXPECT_EQ(draw_suii_mark(c.file(), 500, 800, 0), 0);
  EXPECT_EQ(c.lines(), (Lines{"L  500  800  480  760 0 2", "L  480  760  520  760 0 2", "L  520  760  500  800 0 2",
                              "L  440  810  560  810 0 2", "L  460  820  540  820 0 2", "L  480  830  520  830 0 2"}));
}

TEST(WaterLevelMark, TurnedAQuarterAboutTheTip) {
  // A quarter turn sends (dx, dy) to (dy, −dx): the tip line to (−20, −40)
  // becomes one to (−40, 20).
  Capture c;
  draw_suii_mark(c.file(), 500, 800, M_PI / 2);
  EXPECT_EQ(c.lines().at(0), "L  500  800  460  820 0 2");
}

// One shaft from (x1, y1) to (x2, y2), paired with the return value and head lines it should
// produce.
struct ArrowCase {
  int x1, y1, x2, y2;
  int result;
  Lines lines;
};

TEST(ArrowHead, AxisParallelArrowsOnly) {
  // The head sits at the second point, and its two strokes reach back 35 along the shaft and 12 to
  // either side, as in 300 → 265 and 200 ± 12. A zero-length shaft returns 1 and draws nothing,
  // and a slanted shaft returns 0 but also draws nothing.
  const ArrowCase cases[] = {
      {100, 200, 300, 200, 0, {"L  300  200  265  188 0 2", "L  300  200  265  212 0 2"}},
      {300, 200, 100, 200, 0, {"L  100  200  135  188 0 2", "L  100  200  135  212 0 2"}},
      {100, 100, 100, 300, 0, {"L  100  300   88  265 0 2", "L  100  300  112  265 0 2"}},
      {100, 300, 100, 100, 0, {"L  100  100   88  135 0 2", "L  100  100  112  135 0 2"}},
      {100, 200, 100, 200, 1, {}},
      {100, 200, 300, 250, 0, {}},
  };
  for (const ArrowCase& a : cases) {
    Capture c;
    // The 2 turns up as the last field of every expected record.
    EXPECT_EQ(draw_arrow_head(c.file(), a.x1, a.y1, a.x2, a.y2, 2, 35, 12), a.result);
    EXPECT_EQ(c.lines(), a.lines) << a.x1 << "," << a.y1 << " -> " << a.x2 << "," << a.y2;
  }
}

TEST(DrawingRecords, NegativeCoordinatesKeepTheirSign) {
  Capture c;
  // Fields are padded to four characters, but 12345 widens its field to five rather than being
  // cut.
  put_line(c.file(), -5, -120, 12345, 7, 0, 2);
  put_circle(c.file(), -40, 10, 12, 2);
  EXPECT_EQ(c.lines(), (Lines{"L   -5 -120 12345    7 0 2", "A  -40   10   12 2"}));
}

TEST(SectionMapping, CutsTowardsZeroAndRefusesWhatNoIntHolds) {
  // The overview's scale of a section 20 m wide and 15 m high: s = 82.5.
  const SectionMap map{1300, 2600, 82.5, 0, -10};
  int X = 0, Y = 0;
  ASSERT_TRUE(map.point(10, 0, X, Y));
  EXPECT_EQ(X, 2125);
  EXPECT_EQ(Y, 1775);
  ASSERT_TRUE(map.point(-0.01, -10.01, X, Y));  // 0.825 cut to 0 on both sides of zero
  EXPECT_EQ(X, 1300);
  EXPECT_EQ(Y, 2600);

  // An infinite scale, a product of 1e12 that no int holds, and a NaN coordinate all make x or y
  // return false.
  const SectionMap infinite{0, 0, std::numeric_limits<double>::infinity(), 0, 0};
  EXPECT_FALSE(infinite.x(1, X));
  const SectionMap huge{0, 0, 1e12, 0, 0};
  EXPECT_FALSE(huge.y(1, Y));
  EXPECT_FALSE(map.x(std::nan(""), X));
}

// Builds a type-0 block whose vertices fill slots 0 to k − 1 and whose reference point is added to
// them when the extent is measured.
BlockRecord polygon(double ref_x, double ref_y, std::initializer_list<std::pair<double, double>> vertices) {
  BlockRecord b;
  b.block_type = 0;
  int k = 0;
  for (auto [x, y] : vertices) b.polygon.vertex_x[k] = x, b.polygon.vertex_y[k++] = y;
  b.polygon.point_count = k;
  b.polygon.ref_x = ref_x, b.polygon.ref_y = ref_y;
  return b;
}

// A run whose water levels are all unused (flag 2).
engine::Run without_levels() {
  engine::Run run;
  for (int t = 0; t < kTideSlots; ++t) run.design.tide_used[t] = 2;
  return run;
}

TEST(DrawingExtent, PolygonVerticesAreOffsetByTheReferencePoint) {
  engine::Run run = without_levels();
  run.blocks.block[3] = polygon(10, 5, {{0, 0}, {2, 0}, {2, 1}});
  // The vertices span 0..2 by 0..1, and adding the reference (10, 5) gives x 10..12 and y 5..6.
  const DrawingExtent e = calc_draw_extent(run);
  EXPECT_DOUBLE_EQ(e.xmin, 10);
  EXPECT_DOUBLE_EQ(e.xmax, 12);
  EXPECT_DOUBLE_EQ(e.ymin, 5);
  EXPECT_DOUBLE_EQ(e.ymax, 6);
}

TEST(DrawingExtent, RectangleUsesSlotsTenToThirteenAsTheyStand) {
  engine::Run run = without_levels();
  BlockRecord& b = run.blocks.block[0];
  b.block_type = 1;
  b.polygon.ref_x = 100, b.polygon.ref_y = 100;
  const double ys[4] = {1, 1, 2, 2};
  b.polygon.vertex_x[0] = -50;  // slots before 10 are not the outline
  const double xs[4] = {0, 3, 3, 0};
  for (int k = 0; k < 4; ++k) b.polygon.vertex_x[10 + k] = xs[k], b.polygon.vertex_y[10 + k] = ys[k];
  // The reference point (100, 100) is not added for this type, so x stays at 0..3, and the −50 in
  // slot 0 is not read.
  const DrawingExtent e = calc_draw_extent(run);
  EXPECT_DOUBLE_EQ(e.xmin, 0);
  EXPECT_DOUBLE_EQ(e.xmax, 3);
  EXPECT_DOUBLE_EQ(e.ymin, 1);
  EXPECT_DOUBLE_EQ(e.ymax, 2);
}

TEST(DrawingExtent, CaissonOutlinePointsUnrounded) {
  engine::Run run = without_levels();
  CaissonPart& c = run.blocks.block[0].caisson;
  run.blocks.block[0].block_type = 2;
  c.outline_count = 3;
  c.outline_x[1] = 2.0004f, c.outline_y[2] = 3.0004f;
  c.outline_x[3] = 50;  // past the outline: a room point
  const DrawingExtent e = calc_draw_extent(run);
  // The stored value is the float nearest 2.0004, so the expectation widens that same float rather
  // than the decimal literal.
  EXPECT_DOUBLE_EQ(e.xmax, static_cast<double>(2.0004f));
  EXPECT_DOUBLE_EQ(e.ymax, static_cast<double>(3.0004f));
}

TEST(DrawingExtent, AWaterLevelInUseWidensOnlyTheOverallLevels) {
  engine::Run run;
  run.blocks.block[0] = polygon(0, -10, {{0, 0}, {20, 0}, {20, 15}});
  run.design.tide_used[0] = 1, run.design.tide_level[0] = 8.0;
  run.design.tide_used[1] = 0, run.design.tide_level[1] = -12.0;  // in use: only 2 is not
  run.design.tide_used[2] = 2, run.design.tide_level[2] = 30.0;
  // The block covers y −10..5; levels 8 and −12 widen ymin and ymax, and level 30 with flag 2 is
  // ignored, while block_ymin and block_ymax keep the block's own span.
  const DrawingExtent e = calc_draw_extent(run);
  EXPECT_DOUBLE_EQ(e.ymax, 8.0);
  EXPECT_DOUBLE_EQ(e.ymin, -12.0);
  EXPECT_DOUBLE_EQ(e.block_ymax, 5.0);
  EXPECT_DOUBLE_EQ(e.block_ymin, -10.0);
  EXPECT_DOUBLE_EQ(e.xmax, 20.0);
}

TEST(DrawingExtent, NothingToMeasureKeepsTheStartValues) {
  const engine::Run run = without_levels();
  // With no blocks and no levels, each min stays at 9999.9 and each max at −9999.9, so min above
  // max marks an empty drawing.
  const DrawingExtent e = calc_draw_extent(run);
  EXPECT_DOUBLE_EQ(e.xmin, 9999.9);
  EXPECT_DOUBLE_EQ(e.ymin, 9999.9);
  EXPECT_DOUBLE_EQ(e.xmax, -9999.9);
  EXPECT_DOUBLE_EQ(e.ymax, -9999.9);
}

}  // namespace
}  // namespace qdx::engine
