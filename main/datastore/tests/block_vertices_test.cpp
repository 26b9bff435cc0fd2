// Label anchors, the vertex walk and the wall extents of the block outlines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "main/datastore/block_outline.h"
#include "main/datastore/conditions.h"

namespace qdx::data {
namespace {

void rectangle(BlocksData& b, int slot, double x0, double y0, double w, double h) {
  b.block_table[slot].block_type = 1;
  PolygonBlockData& p = b.block_table[slot].polygon;
  p.ref_x = x0, p.ref_y = y0, p.vertex_x[0] = w, p.vertex_y[0] = h;
  subSetBlkPts(b, slot);
}

// Caisson with footing type 1: x0 = y0 = 0, H 10, B 8, FH 1, FL 2, FN 0.5,
// one room.
void caisson_type1(BlocksData& b, int slot) {
  b.block_table[slot].block_type = 2;
  CaissonBlockData& c = b.block_table[slot].caisson;
  c.footing_type = 1;
  c.heights = {10, 0.5, 1, 0, 0};
  c.widths = {8, 2, 0.5, 0.4, 0};
  c.haunches = {0, 0, 0.5, 0, 0};
  c.rooms_across = 1;
  c.room_widths[0] = 7;
  subSetBlkPts(b, slot);
}

// A shape of width 3 whose first point is (0.5, 0), placed at (10, 0) with
// its centroid at (11, 1) in the left-facing form.
void catalogue_block(BlocksData& b, int slot, int facing) {
  AbsorberShape& s = b.catalogue_shapes[0];
  s.width = 3;
  s.shape_point_count = 5;
  const double sx[5] = {0.5, 0, 0, 3, 3}, sy[5] = {0, 1, 2, 2, 0};
  for (int k = 0; k < 5; ++k) s.shape_point_x[k + 1] = sx[k], s.shape_point_y[k + 1] = sy[k];
  b.block_table[slot].block_type = 8;
  CatalogueBlockData& c = b.block_table[slot].catalogue_block;
  c.shape_index = 0, c.orientation = static_cast<int16_t>(facing);
  c.ref_x = 10, c.ref_y = 0, c.width = 3;
  c.centroid_x = 11, c.centroid_y = 1;
  subSetBlkPts(b, slot);
}

struct AnchorCase {
  const char* what;
  std::function<void(BlocksData&)> build;
  double label_x, label_y;
  int first, end;  // vertex range; -7 stands for "left unchanged"
};

double label_x(const BlockRecord& r) {
  switch (r.block_type) {
    case 0:
    case 1: return r.polygon.label_x;
    case 2:
    case 3: return r.caisson.label_x;
    case 4: return r.absorber.label_x;
    default: return r.catalogue_block.label_x;
  }
}
double label_y(const BlockRecord& r) {
  switch (r.block_type) {
    case 0:
    case 1: return r.polygon.label_y;
    case 2:
    case 3: return r.caisson.label_y;
    case 4: return r.absorber.label_y;
    default: return r.catalogue_block.label_y;
  }
}

TEST(BlockVertices, LabelAnchorAndVertexRangeByKind) {
  const AnchorCase cases[] = {
      {"rectangle B 2 H 3 at (1, -5)", [](BlocksData& b) { rectangle(b, 0, 1, -5, 2, 3); }, 2, -3.5, 10, 14},
      // Outline 12 points + 14 room points.
      {"caisson footing type 1", [](BlocksData& b) { caisson_type1(b, 0); }, 6, 5, 0, 26},
      {"catalogue block facing left", [](BlocksData& b) { catalogue_block(b, 0, 0); }, 11, 1, 1, 6},
      // Mirrored about 11.5: 2 * 10 + 3 - 11 = 12.
      {"catalogue block facing right", [](BlocksData& b) { catalogue_block(b, 0, 1); }, 12, 1, 1, 6},
      // Vertices (0, 0), undefined, (4, 6) relative to (1, 1): the sums of
      // (1, 1) and (5, 7) divided by the stored count 3.
      {"polygon with an undefined vertex",
       [](BlocksData& b) {
         b.block_table[0].block_type = 0;
         PolygonBlockData& p = b.block_table[0].polygon;
         p.ref_x = 1, p.ref_y = 1, p.vertex_count = 3;
         p.vertex_x[1] = p.vertex_y[1] = 9999;
         p.vertex_x[2] = 4, p.vertex_y[2] = 6;
       },
       2, 8.0 / 3, 0, 3},
      {"polygon without vertices keeps its anchor",
       [](BlocksData& b) {
         b.block_table[0].block_type = 0;
         b.block_table[0].polygon.label_x = 7, b.block_table[0].polygon.label_y = 8;
       },
       7, 8, 0, 0},
      {"absorber takes its centroid",
       [](BlocksData& b) {
         b.block_table[0].block_type = 4;
         b.block_table[0].absorber.centroid_x = 3.25, b.block_table[0].absorber.centroid_y = -1.5;
       },
       3.25, -1.5, 0, 4},
      {"empty slot", [](BlocksData&) {}, 0, 0, -7, -7},
  };
  for (const AnchorCase& c : cases) {
    auto b = std::make_unique<BlocksData>();
    c.build(*b);
    subSetBlkLabelPos(*b, 0);
    EXPECT_NEAR(label_x(b->block_table[0]), c.label_x, 1e-12) << c.what;
    EXPECT_NEAR(label_y(b->block_table[0]), c.label_y, 1e-12) << c.what;
    int first = -7, end = -7;
    subGetBlkPtRange(*b, 0, first, end);
    EXPECT_EQ(first, c.first) << c.what;
    EXPECT_EQ(end, c.end) << c.what;
  }
}

TEST(BlockVertices, RightFacingCatalogueVertexIsMirroredWithTheShapeWidth) {
  auto b = std::make_unique<BlocksData>();
  catalogue_block(*b, 3, 1);
  double x = 0, y = 0;
  subGetBlkPt(*b, 3, 1, x, y);
  EXPECT_EQ(x, 12.5);
  EXPECT_EQ(y, 0);
  // The stored outline carries the same point last (order reversed).
  EXPECT_EQ(b->block_table[3].catalogue_block.corner_x[3], 12.5);
  // Shape point 4 (3, 2) mirrored: 10 + 3 - 3 = 10.
  subGetBlkPt(*b, 3, 4, x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 2);
}

TEST(BlockVertices, UndefinedAndRelativePolygonVertices) {
  auto b = std::make_unique<BlocksData>();
  b->block_table[2].block_type = 0;
  PolygonBlockData& p = b->block_table[2].polygon;
  p.ref_x = 10, p.ref_y = 20, p.vertex_count = 2;
  p.vertex_x[0] = 1, p.vertex_y[0] = 2;
  p.vertex_x[1] = 9999, p.vertex_y[1] = 5;
  double x = 0, y = 0;
  subGetBlkPt(*b, 2, 0, x, y);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 22);
  subGetBlkPt(*b, 2, 1, x, y);
  EXPECT_EQ(x, 9999);
  EXPECT_EQ(y, 9999);
}

TEST(BlockVertices, CountsFromAFileNeverWalkPastTheStorage) {
  auto b = std::make_unique<BlocksData>();
  b->block_table[0].block_type = 0;
  b->block_table[0].polygon.vertex_count = 5000;
  b->block_table[1].block_type = 2;
  b->block_table[1].caisson.point_count = 32000;
  b->block_table[1].caisson.outline_count = 32000;
  b->block_table[2].block_type = 8;
  b->block_table[2].catalogue_block.shape_index = 40;
  int first = 0, end = 0;
  subGetBlkPtRange(*b, 0, first, end);
  EXPECT_EQ(end, kPolygonVertices);
  subGetBlkPtRange(*b, 1, first, end);
  EXPECT_EQ(end, kCaissonPoints);
  subGetBlkPtRange(*b, 2, first, end);
  EXPECT_EQ(first, end);
  subSetBlkLabelPos(*b, 0);
  WallExtents w = wall_extents(*b);  // under the sanitizers: no overrun
  EXPECT_EQ(w.wall_left, 0);
}

TEST(BlockVertices, WallExtentsOfOuterOutlines) {
  auto one = std::make_unique<BlocksData>();
  rectangle(*one, 5, 0, 0, 20, 10);
  WallExtents w = wall_extents(*one);
  EXPECT_EQ(w.wall_left, 0);
  EXPECT_EQ(w.wall_right, 20);
  EXPECT_EQ(w.wall_base, 0);
  EXPECT_EQ(w.wall_crest, 10);

  auto none = std::make_unique<BlocksData>();
  w = wall_extents(*none);
  EXPECT_EQ(w.wall_left, 0);
  EXPECT_EQ(w.wall_right, 10);
  EXPECT_EQ(w.wall_base, 0);
  EXPECT_EQ(w.wall_crest, 10);

  // Room points lie outside the outer outline here: they must not count.
  auto caisson = std::make_unique<BlocksData>();
  caisson_type1(*caisson, 0);
  CaissonBlockData& c = caisson->block_table[0].caisson;
  c.outline_x[c.outline_count] = -50, c.outline_y[c.outline_count] = 60;
  w = wall_extents(*caisson);
  EXPECT_EQ(w.wall_left, 0);
  EXPECT_EQ(w.wall_right, 12);
  EXPECT_EQ(w.wall_base, 0);
  EXPECT_EQ(w.wall_crest, 10);
}

TEST(BlockVertices, ABlockAwayFromTheFallbackTakesNoneOfIt) {
  // x all above 10 and levels all below 0.
  auto b = std::make_unique<BlocksData>();
  rectangle(*b, 0, 12, -8, 2, 2);
  WallExtents w = wall_extents(*b);
  EXPECT_EQ(w.wall_left, 12);
  EXPECT_EQ(w.wall_right, 14);
  EXPECT_EQ(w.wall_base, -8);
  EXPECT_EQ(w.wall_crest, -6);
}

TEST(BlockVertices, CrownFollowsTheCrestOnlyWhileNotTypedIn) {
  auto b = std::make_unique<BlocksData>();
  auto c = std::make_unique<ConditionsData>();
  c->wave_top_level = 3;
  set_wave_top_from_wall(*c, *b);  // no block: stays
  EXPECT_EQ(c->wave_top_level, 3);
  rectangle(*b, 0, 0, -2, 4, 7.5);
  set_wave_top_from_wall(*c, *b);
  EXPECT_EQ(c->wave_top_level, 5.5);
  c->wave_top_input = 1;
  c->wave_top_level = 4;
  set_wave_top_from_wall(*c, *b);
  EXPECT_EQ(c->wave_top_level, 4);
}

}  // namespace
}  // namespace qdx::data
