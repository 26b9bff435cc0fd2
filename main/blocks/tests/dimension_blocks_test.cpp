// The blocks given by their dimensions, without a window: derived unit
// weights, the wave-absorbing block's outline and the rectangle's anchors.
#include "main/blocks/dimension_blocks.h"

#include <gtest/gtest.h>

#include "main/datastore/block_outline.h"

namespace qdx::blocks {
namespace {

// The cases fit in air = w / (b h l) and under water = (w − v × water) / (b h l). The first gives
// 23 / 1 = 23 and 23 − 1 × 10.1 = 12.9; the second gives 10 / 3 = 3.333 for both, since v is 0.
TEST(DerivedUnitWeights, InAirAndUnderWaterToThousandths) {
  struct Case {
    double w, v, b, h, l, water, air, under;
  } cases[] = {
      {23.0, 1.0, 1, 1, 1, 10.1, 23.000, 12.900},
      {10.0, 0, 1, 1, 3, 10.1, 3.333, 3.333},
      // 1/16 = 0.0625 and (1 - 4 x 0.5)/16 = -0.0625: halves away from zero.
      {1.0, 0.5, 16, 1, 1, 4, 0.063, -0.063},
  };
  for (const Case& c : cases) {
    const DerivedUnitWeights d = derived_unit_weights(c.w, c.v, c.b, c.h, c.l, c.water);
    EXPECT_DOUBLE_EQ(d.in_air, c.air) << c.w;
    EXPECT_DOUBLE_EQ(d.under_water, c.under) << c.w;
  }
}

// The top corners shift by slope × height = 0.2 × 5 = 1, so the top runs from 1 to 4 over a base
// from 0 to 3.
TEST(AbsorberOutline, FaceSlopeShiftsTheTop) {
  data::BlocksData blocks;
  data::BlockRecord& b = blocks.block_table[0];
  b.block_type = 4;
  b.absorber.face_slope = 0.2;
  b.absorber.height = 5;
  b.absorber.width = 3;
  data::subSetBlkPts(blocks, 0);
  const double xs[4] = {0, 1, 4, 3}, ys[4] = {0, 5, 5, 0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(b.absorber.corner_x[static_cast<size_t>(k)], xs[k]) << k;
    EXPECT_DOUBLE_EQ(b.absorber.corner_y[static_cast<size_t>(k)], ys[k]) << k;
  }
}

// Moving the reference from (3, −5) to (5, −5) shifts the label and the centroid by the same (2,
// 0); the second move adds (0, 1).
TEST(MoveReference, BothAnchorsFollowTheBlock) {
  data::PolygonBlockData p;
  p.ref_x = 3;
  p.ref_y = -5;
  p.label_x = 4;
  p.label_y = -2;
  p.centroid_x = 3.5;
  p.centroid_y = -4.5;
  move_reference(p, 5, -5);
  EXPECT_DOUBLE_EQ(p.ref_x, 5);
  EXPECT_DOUBLE_EQ(p.label_x, 6);
  EXPECT_DOUBLE_EQ(p.label_y, -2);
  EXPECT_DOUBLE_EQ(p.centroid_x, 5.5);
  EXPECT_DOUBLE_EQ(p.centroid_y, -4.5);
  move_reference(p, 5, -4);
  EXPECT_DOUBLE_EQ(p.label_y, -1);
  EXPECT_DOUBLE_EQ(p.centroid_y, -3.5);
}

}  // namespace
}  // namespace qdx::blocks
