#include "main/section/block_picking.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/datastore/block_outline.h"
#include "main/section/tests/rectangle_block_fixture.h"

namespace qdx::section {
namespace {

TEST(BlockPicking, NearestLabelAndTheLaterSlotAtEqualDistance) {
  auto b = std::make_unique<data::BlocksData>();
  put_rectangle(*b, 2, 0, 0, 2, 2);  // label (1, 1)
  put_rectangle(*b, 7, 4, 0, 2, 2);  // label (5, 1)
  EXPECT_EQ(funFindBlkAt(*b, 1.2, 1, 9999.9), 2);
  EXPECT_EQ(funFindBlkAt(*b, 4.5, 1, 9999.9), 7);
  EXPECT_EQ(funFindBlkAt(*b, 3, 1, 9999.9), 7);  // 2 m from both
  EXPECT_EQ(funFindBlkAt(*b, 3, 1, 1.5), -1);    // none within r
  EXPECT_EQ(funFindBlkAt(*b, 1, 2.4, 1.5), 2);   // inside the square and the circle
}

TEST(BlockPicking, NearestVertexAndTheLaterOneAtEqualDistance) {
  auto b = std::make_unique<data::BlocksData>();
  put_rectangle(*b, 0, 0, 0, 2, 2);  // corners (0,0) (0,2) (2,2) (2,0)
  put_rectangle(*b, 1, 4, 0, 2, 2);  // (4,0) (4,2) (6,2) (6,0)
  double px = -1, py = -1;
  EXPECT_EQ(funFindBlkPtAt(*b, 3, 2, 9999.9, px, py, -1), 1);  // (2,2) and (4,2) 1 m away
  EXPECT_EQ(px, 4);
  EXPECT_EQ(py, 2);
  EXPECT_EQ(funFindBlkPtAt(*b, 1, 1, 9999.9, px, py, -1), 1);  // all four corners of slot 0 equal
  EXPECT_EQ(px, 2);  // vertex 13, the last
  EXPECT_EQ(py, 0);
  EXPECT_EQ(funFindBlkPtAt(*b, 3, 2, 9999.9, px, py, 0), 1);  // only slot 0
  EXPECT_EQ(px, 2);
  EXPECT_EQ(py, 2);
  px = py = -1;
  EXPECT_EQ(funFindBlkPtAt(*b, 3, 1, 0.5, px, py, -1), -1);
  EXPECT_EQ(px, -1);
  EXPECT_EQ(py, -1);
}

TEST(BlockPicking, UndefinedVerticesAreSkipped) {
  auto b = std::make_unique<data::BlocksData>();
  b->block_table[0].block_type = 0;
  data::PolygonBlockData& p = b->block_table[0].polygon;
  p.vertex_count = 3;
  p.vertex_x = {};
  p.vertex_x[1] = 9999, p.vertex_y[1] = 9999;  // would be nearest to (9999, 9999)
  p.vertex_x[2] = 10, p.vertex_y[2] = 0;
  double px = 0, py = 0;
  EXPECT_EQ(funFindBlkPtAt(*b, 9999, 9999, 1e6, px, py, -1), 1);
  EXPECT_EQ(px, 10);
}

}  // namespace
}  // namespace qdx::section
