// Polygon blocks: the division must cover the outline exactly, which the
// shoelace formula checks independently of the strip algorithm.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/drawings/plane_geometry.h"
#include "engine/weights/polygon_division.h"
#include "engine/weights/polygon_split.h"
#include "engine/weights/self_weight.h"
#include "engine/weights/split_weight.h"
#include "engine/weights/tests/weight_fixture.h"

namespace qdx::engine {
namespace {

using testing::Pt;

// Area and first moments (area * centroid) of a closed polygon by the
// shoelace formula; positive for either orientation.
struct Shoelace {
  double area = 0, mx = 0, my = 0;
};
// Each edge from a to the next point, with the last wrapping to the first, adds its cross product:
// half of it to the area and a sixth of it, times the sum of the end coordinates, to each first
// moment. For the clockwise rectangle (0,0),(0,3),(4,3),(4,0) the crosses are 0, -12, -12 and 0,
// so the area is -12 before the flip and 12 after, and mx is -24 before the flip and 24 after,
// which is 12 times the centroid x of 2.
Shoelace shoelace(const std::vector<Pt>& p) {
  Shoelace s;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const Pt& a = p[i];
    const Pt& b = p[(i + 1) % n];
    const double cr = a.x * b.y - b.x * a.y;
    s.area += cr / 2;
    s.mx += (a.x + b.x) * cr / 6;
    s.my += (a.y + b.y) * cr / 6;
  }
  // All three are negated together so that the centroid mx / area stays the same for either
  // orientation.
  if (s.area < 0) s.area = -s.area, s.mx = -s.mx, s.my = -s.my;
  return s;
}

// Sums the elements of a division the same way as shoelace. A 4-vertex element counts base x
// height and any other element counts half of it as a triangle. Each moment is the element area
// times its centroid, so agreement with shoelace checks both coverage and where the pieces lie.
Shoelace division_totals(const PolygonDivision& d) {
  Shoelace s;
  for (int k = 0; k < d.el_count; ++k) {
    const double a = d.el_base[k] * d.el_height[k] / (d.el_vertices[k] == 4 ? 1 : 2);
    s.area += a;
    s.mx += a * d.el_gx[k];
    s.my += a * d.el_gy[k];
  }
  return s;
}

// blk_dv takes separate x and y arrays and the point count, including any repeated points. A
// direction of 0 is labelled vertical and a direction of 1 horizontal in the trace below.
PolygonDivision divide(const std::vector<Pt>& pts, int direction) {
  std::vector<double> x, y;
  for (const Pt& p : pts) x.push_back(p.x), y.push_back(p.y);
  PolygonDivision d;
  blk_dv(x, y, static_cast<int>(pts.size()), d, direction);
  return d;
}

struct PolygonCase {
  const char* name;
  std::vector<Pt> pts;  // clockwise, y up
};

// Every outline is clockwise. The set covers sloped edges, re-entrant corners, a triangle, an
// inner notch and edges steep enough that a strip meets them more than once.
const std::vector<PolygonCase> kPolygons = {
    {"rectangle", {{0, 0}, {0, 3}, {4, 3}, {4, 0}}},
    {"sloped top", {{0, 0}, {0, 3}, {4, 5}, {4, 0}}},
    {"L shape", {{0, 0}, {0, 5}, {2, 5}, {2, 2}, {6, 2}, {6, 0}}},
    {"sloped sides", {{0, 0}, {1, 4}, {3, 4.5}, {5, 3}, {6, 0}}},
    {"U shape", {{0, 0}, {0, 4}, {1, 4}, {1, 1}, {3, 1}, {3, 4}, {4, 4}, {4, 0}}},
    {"triangle", {{0, 0}, {2, 3}, {5, 0}}},
    {"notched", {{0, 0}, {0, 3}, {2, 3.5}, {4, 3}, {4, 0}, {2.5, 0}, {2, 1}, {1.5, 0}}},
    {"steep parallelogram", {{0, 0}, {0, 1}, {3, 5}, {3, 4}}},
};

// Both strip directions must give the same area and first moments as the shoelace formula, to
// within 1e-6.
TEST(PolygonDivision, ElementsCoverTheOutlineInBothDirections) {
  for (const PolygonCase& c : kPolygons) {
    const Shoelace expected = shoelace(c.pts);
    for (int direction = 0; direction < 2; ++direction) {
      SCOPED_TRACE(std::string(c.name) + (direction ? " horizontal" : " vertical"));
      const Shoelace got = division_totals(divide(c.pts, direction));
      EXPECT_NEAR(got.area, expected.area, 1e-6);
      EXPECT_NEAR(got.mx, expected.mx, 1e-6);
      EXPECT_NEAR(got.my, expected.my, 1e-6);
    }
  }
}

TEST(PolygonDivision, RectangleIsOneElementWithItsOutlineLines) {
  const PolygonDivision d = divide({{0, 0}, {0, 3}, {4, 3}, {4, 0}}, 0);
  ASSERT_EQ(d.el_count, 1);
  EXPECT_EQ(d.el_vertices[0], 4);
  EXPECT_DOUBLE_EQ(d.el_base[0], 4.0);
  EXPECT_DOUBLE_EQ(d.el_height[0], 3.0);
  EXPECT_DOUBLE_EQ(d.el_gx[0], 2.0);
  EXPECT_DOUBLE_EQ(d.el_gy[0], 1.5);
  EXPECT_EQ(d.ln_count, 3);  // top, right side, bottom: all on the outline
}

// base x height of 12 is twice the area 3 x 4 / 2. The centroid is the vertex mean, (0 + 0 + 4) /
// 3 = 4/3 and (0 + 3 + 0) / 3 = 1.
TEST(PolygonDivision, RightTriangleIsOneTriangleWithItsLegs) {
  const PolygonDivision d = divide({{0, 0}, {0, 3}, {4, 0}}, 0);
  ASSERT_EQ(d.el_count, 1);
  EXPECT_EQ(d.el_vertices[0], 3);
  EXPECT_NEAR(d.el_base[0] * d.el_height[0], 12.0, 1e-9);
  EXPECT_NEAR(d.el_gx[0], 4.0 / 3, 1e-9);
  EXPECT_NEAR(d.el_gy[0], 1.0, 1e-9);
}

// The duplicate (0, 3), the straight-line points (0, 1.5), (2, 3) and (2, 0) and the closing copy
// of (0, 0) must all drop out, leaving the 4 x 3 rectangle as one element.
TEST(PolygonDivision, RepeatedAndStraightPointsDisappear) {
  const PolygonDivision d =
      divide({{0, 0}, {0, 1.5}, {0, 3}, {0, 3}, {2, 3}, {4, 3}, {4, 0}, {2, 0}, {0, 0}}, 0);
  ASSERT_EQ(d.el_count, 1);
  EXPECT_DOUBLE_EQ(d.el_base[0] * d.el_height[0], 12.0);
}

// The sawtooth has 120 teeth alternating between y = 2 and y = 1, so its division needs more
// elements than blk_dv allows. The run then ends with status -1 and exactly one message.
TEST(PolygonDivision, TooManyElementsEndTheRunWithStatusMinusOne) {
  testing::Captured captured;
  std::vector<Pt> saw = {{0, 0}, {0, 1}};
  for (int k = 1; k <= 120; ++k) saw.push_back({double(k), k % 2 ? 2.0 : 1.0});
  saw.push_back({120, 0});
  EXPECT_EQ(testing::ending_status([&] { divide(saw, 0); }), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_EQ(captured.messages[0], "error blk_dv|分割数オーバー");
}

// The rectangle above in reverse point order is rejected instead of being divided.
TEST(PolygonDivision, CounterClockwiseOutlineEndsTheRun) {
  testing::Captured captured;
  EXPECT_EQ(testing::ending_status([&] { divide({{0, 0}, {4, 0}, {4, 3}, {0, 3}}, 0); }), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_EQ(captured.messages[0], "error| ERROR:ブロック分割 ");
}

// The cutting line is y = 2, spanning x from -1000 to 1000 so it crosses the whole outline. The
// last argument 1 keeps the part above and 0 keeps the part below. Areas are compared through
// shoelace, so neither the start point nor the orientation of the output matters. count, ox and oy
// are reused by the second call.
TEST(ClipBlockByLine, KeepsEitherSideOfTheLine) {
  const std::vector<double> px = {0, 1, 3, 5, 6}, py = {0, 4, 4.5, 3, 0};
  std::vector<double> ox, oy;
  int count = 0;
  clip_outline_by_line(px, py, -1000, 2, 1000, 2, count, ox, oy, 1);
  std::vector<Pt> above;
  for (int k = 0; k < count; ++k) above.push_back({ox[k], oy[k]});
  // Worked by hand: the left edge crosses y = 2 at x = 0.5, the right one at 5 + 1/3.
  EXPECT_NEAR(shoelace(above).area, shoelace({{0.5, 2}, {1, 4}, {3, 4.5}, {5, 3}, {5 + 1.0 / 3, 2}}).area, 1e-9);
  clip_outline_by_line(px, py, -1000, 2, 1000, 2, count, ox, oy, 0);
  std::vector<Pt> below;
  for (int k = 0; k < count; ++k) below.push_back({ox[k], oy[k]});
  EXPECT_NEAR(shoelace(below).area, shoelace({{0, 0}, {0.5, 2}, {5 + 1.0 / 3, 2}, {6, 0}}).area, 1e-9);
}

// Return codes are 0 when the crossing lies on both segments, 1 when it lies beyond the first, 2
// when it lies beyond the second, and -1 for parallel lines. The diagonals of the 2 x 2 square
// cross at (1, 1).
TEST(CrossSeg, ReportsWhereTheIntersectionLies) {
  double x = 0, y = 0;
  EXPECT_EQ(cross_seg(0, 0, 2, 2, 0, 2, 2, 0, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 1.0);
  EXPECT_EQ(cross_seg(0, 0, 1, 0, 3, -1, 3, 1, x, y), 1);  // beyond the first segment
  EXPECT_EQ(cross_seg(0, 0, 4, 0, 1, 1, 1, 2, x, y), 2);   // beyond the second
  EXPECT_EQ(cross_seg(0, 0, 1, 0, 0, 1, 1, 1, x, y), -1);  // parallel
}

class PolygonPieces : public ::testing::Test {
 protected:
  testing::RunInFolder f;
  engine::Run& run = *f.run;
  WeightResults out;
  void SetUp() override { testing::basic_conditions(run); }
};

// The weight is 12 m2 x 24 = 288. Its lever arms are 5 - 2 = 3 about check_x and 2 - 0 = 2 about
// negative_x. Block 0 is listed under the letter A.
TEST_F(PolygonPieces, RectangleOfTheWorkedExample) {
  testing::polygon_block(run, 0, {{0, 0}, {0, 3}, {4, 3}, {4, 0}}, 24.0, 24.0);
  testing::relate(run, 0);
  run.check_points[0].check_x = 5.0;
  run.check_points[0].negative_x = 0.0;
  run.check_points[0].check_level = 0.0;
  calc_jijyu(run, out);
  EXPECT_EQ(out.weight_level_independent, 1);
  const PieceList& list = out.jijyu_piece_lists[0];
  ASSERT_EQ(list.count, 1);
  const BlockPiece& p = list.piece[0];
  ASSERT_EQ(p.element_count, 1);
  EXPECT_EQ(p.divisor[0], 1);
  EXPECT_DOUBLE_EQ(p.volume[0], 12.0);
  EXPECT_DOUBLE_EQ(p.gamma[0], 24.0);
  EXPECT_DOUBLE_EQ(p.weight[0], 288.0);
  EXPECT_DOUBLE_EQ(p.piece_gx, 2.0);
  EXPECT_DOUBLE_EQ(p.piece_gy, 1.5);
  EXPECT_DOUBLE_EQ(p.weight_per_metre, 288.0);
  EXPECT_EQ(p.line_count, 0);  // every division line lies on the outline
  const KentotenWeight& s = out.jijyu_sums(0, 0, 0)[0];
  ASSERT_EQ(s.entry_count, 1);
  EXPECT_EQ(s.entry_letter[0], "A");
  EXPECT_DOUBLE_EQ(s.sum_weight, 288.0);
  EXPECT_DOUBLE_EQ(s.sum_moment_point, 288.0 * 3.0);
  EXPECT_DOUBLE_EQ(s.sum_moment_negative, 288.0 * 2.0);
}

// The block is placed with its origin at (10, -5). A tide of -3 is therefore y = 2 in outline
// coordinates, the same cut as in the clipping test, and subtracting 10 from gx brings the moments
// back to outline coordinates. Elements above the water carry 24 and those below carry 22, so the
// weight is split by the upper area.
TEST_F(PolygonPieces, CutAtTheWaterLevelKeepsTheWholeArea) {
  const std::vector<Pt> outline = {{0, 0}, {1, 4}, {3, 4.5}, {5, 3}, {6, 0}};
  testing::polygon_block(run, 0, outline, 24.0, 22.0, 10.0, -5.0);
  testing::relate(run, 0);
  run.design.tide_level[0] = -3.0;  // 2.0 above the block bottom
  for (int direction = 0; direction < 2; ++direction) {
    SCOPED_TRACE(direction);
    run.design.division_direction = direction;
    calc_jijyu(run, out);
    EXPECT_EQ(out.weight_level_independent, 0);
    const BlockPiece& p = out.jijyu_piece_lists[0].piece[0];
    double above = 0, below = 0, mx = 0;
    for (int e = 0; e < p.element_count; ++e) {
      (p.gamma[e] == 24.0 ? above : below) += p.volume[e];
      mx += p.volume[e] * (p.gx[e] - 10.0);
    }
    const Shoelace whole = shoelace(outline);
    const Shoelace upper = shoelace({{0.5, 2}, {1, 4}, {3, 4.5}, {5, 3}, {5 + 1.0 / 3, 2}});
    EXPECT_NEAR(above + below, whole.area, 0.005);
    EXPECT_NEAR(above, upper.area, 0.005);
    EXPECT_NEAR(mx, whole.mx, 0.02);
    EXPECT_NEAR(p.sum_weight, 24.0 * upper.area + 22.0 * (whole.area - upper.area), 0.1);
    EXPECT_GT(p.line_count, 0);  // at least the waterline is an inner line
  }
}

// In buoyancy mode only the part below the line y = 1 is taken: 4 x 1 = 4. It carries 10.1 rather
// than the block's 24. A line at y = -1 passes under the block and leaves no elements.
TEST_F(PolygonPieces, BuoyancyTakesOnlyWhatLiesBelowTheLine) {
  testing::polygon_block(run, 0, {{0, 0}, {0, 3}, {4, 3}, {4, 0}}, 24.0, 24.0);
  PieceList list;
  split_polygon_block(run, 0, list, -1000, 1.0, 1000, 1.0, 1);
  calc_piece_weight(run, list.piece[0]);
  EXPECT_DOUBLE_EQ(list.piece[0].sum_volume, 4.0);
  EXPECT_DOUBLE_EQ(list.piece[0].gamma[0], 10.1);
  EXPECT_EQ(list.piece[0].line_count, 0);  // the waterline is not drawn in buoyancy mode
  PieceList dry;
  split_polygon_block(run, 0, dry, -1000, -1.0, 1000, -1.0, 1);
  EXPECT_EQ(dry.piece[0].element_count, 0);
}

// Setting metre_length to 0 on the block ends the weighing with status -1 and one message.
TEST_F(PolygonPieces, ZeroLengthPerMetreEndsTheRun) {
  testing::Captured captured;
  testing::polygon_block(run, 0, {{0, 0}, {0, 3}, {4, 3}, {4, 0}}, 24.0, 24.0).metre_length = 0;
  testing::relate(run, 0);
  EXPECT_EQ(testing::ending_status([&] { calc_jijyu(run, out); }), -1);
  EXPECT_EQ(captured.messages.size(), 1u);
}

}  // namespace
}  // namespace qdx::engine
