#include "main/datastore/block_outline.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace qdx::data {
namespace {

using Points = std::vector<std::pair<double, double>>;

Points caisson_points(const CaissonBlockData& c, int from, int to) {
  Points p;
  for (int k = from; k < to; ++k) p.emplace_back(c.outline_x[k], c.outline_y[k]);
  return p;
}

void expect_points(const Points& got, const Points& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t k = 0; k < got.size(); ++k) {
    EXPECT_NEAR(got[k].first, want[k].first, 1e-12) << "point " << k;
    EXPECT_NEAR(got[k].second, want[k].second, 1e-12) << "point " << k;
  }
}

TEST(BlockOutline, RectangleCornersClockwiseFromBottomLeft) {
  auto b = std::make_unique<BlocksData>();
  PolygonBlockData& p = b->block_table[0].polygon;
  b->block_table[0].block_type = 1;
  p.ref_x = 10, p.ref_y = -5, p.vertex_x[0] = 4, p.vertex_y[0] = 3;
  subSetBlkPts(*b, 0);
  const double xs[4] = {10, 10, 14, 14}, ys[4] = {-5, -2, -2, -5};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(p.vertex_x[10 + k], xs[k]);
    EXPECT_EQ(p.vertex_y[10 + k], ys[k]);
  }
}

TEST(BlockOutline, AbsorberLeansByItsFaceSlope) {
  auto b = std::make_unique<BlocksData>();
  AbsorberBlockData& a = b->block_table[1].absorber;
  b->block_table[1].block_type = 4;
  a.height = 2, a.width = 1, a.face_slope = 0.5;
  subSetBlkPts(*b, 1);
  const double xs[4] = {0, 1, 2, 1}, ys[4] = {0, 2, 2, 0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(a.corner_x[k], xs[k]);
    EXPECT_EQ(a.corner_y[k], ys[k]);
  }
}

TEST(BlockOutline, RightFacingCatalogueBlockIsMirroredAndReversed) {
  auto b = std::make_unique<BlocksData>();
  AbsorberShape& s = b->catalogue_shapes[2];
  const double sx[4] = {0, 0.5, 3, 3}, sy[4] = {0, 2, 2, 0};
  for (int k = 0; k < 4; ++k) s.shape_point_x[k + 1] = sx[k], s.shape_point_y[k + 1] = sy[k];
  CatalogueBlockData& c = b->block_table[0].catalogue_block;
  b->block_table[0].block_type = 8;
  c.shape_index = 2, c.ref_x = 10, c.ref_y = 1, c.width = 3, c.orientation = 1;
  subSetBlkPts(*b, 0);
  // Point k of the shape lands at (13 - x, 1 + y) in corner 3 - k.
  const double xs[4] = {10, 10, 12.5, 13}, ys[4] = {1, 3, 3, 1};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(c.corner_x[k], xs[k]);
    EXPECT_EQ(c.corner_y[k], ys[k]);
  }
}

TEST(BlockOutline, CatalogueBlockWithoutShapeKeepsItsCorners) {
  auto b = std::make_unique<BlocksData>();
  CatalogueBlockData& c = b->block_table[0].catalogue_block;
  b->block_table[0].block_type = 8;
  c.shape_index = 21;
  c.corner_x[0] = 7;
  subSetBlkPts(*b, 0);
  EXPECT_EQ(c.corner_x[0], 7);
}

// A caisson with footings on both sides (type 1), two rooms and no rim band:
// B 8, footing length 1, footing height 1, footing haunch 0.5, side walls
// 0.5, partition 0.3, rooms 3.35 each, H 10, bottom slab 1, haunch 0.2.
TEST(BlockOutline, CaissonOutlineAndRoomsWorkedByHand) {
  auto b = std::make_unique<BlocksData>();
  b->block_table[4].block_type = 2;
  CaissonBlockData& c = b->block_table[4].caisson;
  c.footing_type = 1;
  c.rooms_across = 2;
  c.heights = {10, 1, 1, 9, 0};
  c.widths = {8, 1, 0.5, 0.3, 0};
  c.haunches = {0.2, 0.2, 0.5, 0, 0};
  c.room_widths[0] = c.room_widths[1] = 3.35;
  subSetBlkPts(*b, 4);

  ASSERT_EQ(c.outline_count, 12);
  ASSERT_EQ(c.point_count, 12 + 2 * 14);
  expect_points(caisson_points(c, 0, 12), {{0, 0}, {0, 1}, {0.5, 1}, {1, 1.5}, {1, 10}, {9, 10}, {9, 1.5},
                                           {9.5, 1}, {10, 1}, {10, 0}, {9, 0}, {1, 0}});
  // Room 0 from x 1.5 to 4.85; room 1 from 1.5 + 3.35 + 0.3 = 5.15 to 8.5.
  expect_points(caisson_points(c, 12, 26), {{1.5, 10}, {1.5, 10}, {1.5, 10}, {1.5, 10}, {1.5, 10}, {1.5, 1.2},
                                            {1.7, 1}, {4.65, 1}, {4.85, 1.2}, {4.85, 10}, {4.85, 10}, {4.85, 10},
                                            {4.85, 10}, {4.85, 10}});
  EXPECT_NEAR(c.outline_x[26], 5.15, 1e-12);
  EXPECT_NEAR(c.outline_x[39], 8.5, 1e-12);
}

TEST(BlockOutline, NoFootingZeroesItsDimensionsAndGivesFourPoints) {
  auto b = std::make_unique<BlocksData>();
  b->block_table[0].block_type = 2;
  CaissonBlockData& c = b->block_table[0].caisson;
  c.footing_type = 5;
  c.rooms_across = 1;
  c.ref_x = 2;
  c.heights = {5, 0.5, 0.7, 0, 0};
  c.widths = {4, 1.2, 0.4, 0, 0};
  c.haunches = {0, 0, 0.3, 0, 0};
  c.room_widths[0] = 3.2;
  subSetBlkPts(*b, 0);
  EXPECT_EQ(c.heights[2], 0);
  EXPECT_EQ(c.widths[1], 0);
  EXPECT_EQ(c.haunches[2], 0);
  ASSERT_EQ(c.outline_count, 4);
  EXPECT_EQ(c.point_count, 18);
  expect_points(caisson_points(c, 0, 4), {{2, 0}, {2, 5}, {6, 5}, {6, 0}});
}

// A cellular block with a harbour-side wall only: the first room starts at
// the sea face; each room gives its two faces, then its two haunch lines.
TEST(BlockOutline, CellularRoomsAreVerticalLines) {
  auto b = std::make_unique<BlocksData>();
  b->block_table[0].block_type = 3;
  CaissonBlockData& c = b->block_table[0].caisson;
  c.footing_type = 5;
  c.side_walls = 2;
  c.rooms_across = 1;
  c.heights = {6, 0, 0, 6, 0};
  c.widths = {5, 0, 0.5, 0, 0};
  c.haunches = {0.25, 0, 0, 0, 0};
  c.room_widths[0] = 4.5;
  subSetBlkPts(*b, 0);
  ASSERT_EQ(c.outline_count, 4);
  ASSERT_EQ(c.point_count, 12);
  expect_points(caisson_points(c, 4, 12),
                {{0, 6}, {0, 0}, {4.5, 6}, {4.5, 0}, {0.25, 6}, {0.25, 0}, {4.25, 6}, {4.25, 0}});
}

TEST(BlockOutline, PolygonAndEmptySlotsAreLeftAlone) {
  auto b = std::make_unique<BlocksData>();
  b->block_table[0].block_type = 0;
  b->block_table[0].polygon.vertex_x[10] = 3;
  subSetBlkPts(*b, 0);
  subSetBlkPts(*b, 1);
  subSetBlkPts(*b, 25);
  EXPECT_EQ(b->block_table[0].polygon.vertex_x[10], 3);
  EXPECT_EQ(b->block_table[1], BlockRecord{});
}

}  // namespace
}  // namespace qdx::data
