// Wave-absorbing blocks and cellular blocks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/weights/absorber_split.h"
#include "engine/weights/cellular_split.h"
#include "engine/weights/split_weight.h"
#include "engine/weights/tests/weight_fixture.h"

namespace qdx::engine {
namespace {

class Blocks : public ::testing::Test {
 protected:
  testing::RunInFolder f;
  engine::Run& run = *f.run;
  void SetUp() override { testing::basic_conditions(run); }

  void weigh(PieceList& list) {
    for (int k = 0; k < list.count; ++k) calc_piece_weight(run, list.piece[k]);
  }
  AbsorberPart& absorber(int slot) {
    run.blocks.block[slot].block_type = 4;
    AbsorberPart& a = run.blocks.block[slot].absorber;
    a.weight = 100, a.size_b = 2, a.size_h = 2, a.size_l = 2.5, a.volume = 4;
    a.bottom = -1.0, a.gx = 3.0, a.gy = 0.0;
    return a;
  }
  LayeredAbsorberPart& catalogue_block(int slot) {
    run.blocks.block[slot].block_type = 8;
    LayeredAbsorberPart& a = run.blocks.block[slot].layered;
    a.shape_index = 0, a.ref_x = 10, a.bottom = 0, a.size_l = 2.0;
    a.gamma_wet = 23.0, a.gamma_sub = 12.9;
    AbsorberShape& s = run.blocks.shape[0];
    s.size_b = 3.0, s.size_h = 4.0, s.size_l = 2.0, s.volume = 8.0, s.gx = 1.2, s.gy = 1.8;
    s.layer_count = 3;
    const double levels[3] = {1, 2, 3}, volumes[3] = {2, 4, 6};
    for (int k = 0; k < 3; ++k) s.layer_level[k] = levels[k], s.layer_volume[k] = volumes[k], s.layer_gx[k] = 1.2;
    run.blocks.absorber_shape_count = 1;
    return a;
  }
  // A cellular block 2 x 2 rooms, B 9.4 (0.5 + 4 + 0.4 + 4 + 0.5), L 8.4,
  // H 6, haunches 0.3, no footing, filled from the crest to the bottom.
  CaissonPart& cellular(int slot) {
    run.blocks.block[slot].block_type = 3;
    CaissonPart& c = run.blocks.block[slot].caisson;
    c.name = text::sj("セルラー");
    c.footing_kind = 5;
    c.rooms_x = c.rooms_y = 2;
    c.width = 9.4, c.length = 8.4, c.height = 6;
    c.side_wall_thickness = 0.5, c.end_wall_thickness = 0.5;
    c.partition_thickness_x = 0.4, c.partition_thickness_y = 0.4;
    c.room_width[0] = c.room_width[1] = 4;
    c.room_length[0] = c.room_length[1] = 3.5;
    c.haunch = 0.3;
    c.gamma_wet = 24.0, c.gamma_sub = 13.9;
    c.fill_layers = 1;
    c.fill_name[0] = text::sj("中詰め");
    c.fill_thickness[0][0] = c.fill_thickness[0][1] = 6;
    c.fill_gamma_wet[0] = 18, c.fill_gamma_sat[0] = 20, c.fill_gamma_sub[0] = 10;
    return c;
  }
};

TEST_F(Blocks, AbsorberByDimensions) {
  AbsorberPart& a = absorber(0);
  PieceList list;
  calc_type4_block_piece(run, 0, list, 5.0, 0);
  weigh(list);
  EXPECT_DOUBLE_EQ(a.gamma_wet, 10.0);
  EXPECT_DOUBLE_EQ(a.gamma_sub, 5.96);  // (100 - 10.1 x 4) / 10
  EXPECT_DOUBLE_EQ(list.piece[0].weight_per_metre, 40.0);  // 100 kN over 2.5 m
  EXPECT_DOUBLE_EQ(list.piece[0].piece_gx, 3.0);

  PieceList buoyancy;
  calc_type4_block_piece(run, 0, buoyancy, 0.0, 1);  // bottom 1.0 below the level
  weigh(buoyancy);
  EXPECT_DOUBLE_EQ(buoyancy.piece[0].height[0], 1.0);
  EXPECT_DOUBLE_EQ(buoyancy.piece[0].gamma[0], 4.04);
  EXPECT_DOUBLE_EQ(buoyancy.piece[0].weight_per_metre, 8.08);

  PieceList dry;
  calc_type4_block_piece(run, 0, dry, -1.0, 1);  // level at the bottom: above the water
  EXPECT_EQ(dry.piece[0].element_count, 0);
}

TEST_F(Blocks, AbsorberWithoutVolumeEndsTheRun) {
  testing::Captured captured;
  absorber(0).size_l = 0;
  PieceList list;
  EXPECT_EQ(testing::ending_status([&] { calc_type4_block_piece(run, 0, list, 5.0, 0); }), -1);
  EXPECT_EQ(captured.messages.size(), 1u);
}

TEST_F(Blocks, CatalogueBlockByLayerVolumes) {
  LayeredAbsorberPart& a = catalogue_block(0);
  PieceList weight;
  calc_type8_block_piece(run, 0, weight, 10.0, 0);
  weigh(weight);
  EXPECT_DOUBLE_EQ(weight.piece[0].weight_per_metre, 92.0);  // 8 / 2 x 23
  EXPECT_DOUBLE_EQ(weight.piece[0].piece_gx, 11.2);
  EXPECT_DOUBLE_EQ(weight.piece[0].piece_gy, 1.8);
  struct Case {
    double level, volume;
  };
  for (const Case& c : {Case{2.0, 4.0}, Case{1.5, 3.0}, Case{0.5, 1.0}, Case{3.5, 7.0}}) {
    SCOPED_TRACE(c.level);
    PieceList list;
    calc_type8_block_piece(run, 0, list, c.level, 1);
    EXPECT_DOUBLE_EQ(list.piece[0].volume[0], c.volume);
    EXPECT_DOUBLE_EQ(list.piece[0].gamma[0], 10.1);
  }
  a.orientation = 1;
  PieceList mirrored;
  calc_type8_block_piece(run, 0, mirrored, 10.0, 0);
  EXPECT_DOUBLE_EQ(mirrored.piece[0].gx[0], 11.8);
}

// Frame and fill together make the block, less the opening in the
// sea-side wall: 9.4 x 8.4 x 6 - 0.5 x (1 + 1) x 2 = 471.76.
TEST_F(Blocks, CellularFrameAndFillMakeTheBlock) {
  CaissonPart& c = cellular(0);
  c.slit_rows[0].slit_flag = 1;
  c.slit_rows[0].slit_depth = 1, c.slit_rows[0].slit_height = 2;
  c.slit_rows[0].slit_width[0] = c.slit_rows[0].slit_width[1] = 1;
  PieceList list;
  calc_cellular_pieces(run, 0, list, -100.0, 0);  // all above the water
  weigh(list);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.piece[1].name, text::sj("中詰め"));
  const testing::PieceTotals t = testing::totals(list, 0);
  EXPECT_NEAR(t.volume, 9.4 * 8.4 * 6 - 2.0, 0.01);
  // gz: the whole block at 3.0, the opening (at 0.25 across) centred 4.0 high
  EXPECT_NEAR(t.volume_gy, 9.4 * 8.4 * 6 * 3.0 - 2.0 * 4.0, 0.05);
  EXPECT_NEAR(t.volume_gx, 9.4 * 8.4 * 6 * 4.7 - 2.0 * 0.25, 0.05);
  // two rooms of each length merge: one fill element of count 4
  EXPECT_EQ(list.piece[1].multiplier[0], 4);
  EXPECT_DOUBLE_EQ(list.piece[1].gamma[0], 18.0);
}

TEST_F(Blocks, CellularLayerCutByTheLevelGivesTwoNamedPieces) {
  CaissonPart& c = cellular(0);
  c.fill_pullout[0] = 1;
  PieceList list;
  calc_cellular_pieces(run, 0, list, 2.0, 0);
  weigh(list);
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.piece[1].name, text::sj("中詰め-水上"));
  EXPECT_EQ(list.piece[2].name, text::sj("中詰め-水中"));
  EXPECT_EQ(list.piece[1].elem_name[0], text::sj("中詰め-水上"));
  EXPECT_EQ(list.piece[1].piece_kind, 1);
  EXPECT_EQ(list.piece[0].piece_kind, 0);
  EXPECT_DOUBLE_EQ(list.piece[1].gamma[0], 18.0);
  EXPECT_DOUBLE_EQ(list.piece[2].gamma[0], 20.0);
  // rooms 4 x 3.5 x 4 above and x 2 below, less the haunch prisms
  EXPECT_NEAR(list.piece[1].sum_volume, 4 * (14 * 4 - 4 * 0.045 * 4), 0.01);
  EXPECT_NEAR(list.piece[2].sum_volume, 4 * (14 * 2 - 4 * 0.045 * 2), 0.01);

  c.fill_gamma_sat[0] = 18;  // equal unit weights: not split
  PieceList whole;
  calc_cellular_pieces(run, 0, whole, 2.0, 0);
  ASSERT_EQ(whole.count, 2);
  EXPECT_EQ(whole.piece[1].name, text::sj("中詰め"));
}

TEST_F(Blocks, CellularBuoyancyBelowTheBottomGivesNothing) {
  cellular(0);
  PieceList list;
  EXPECT_EQ(calc_cellular_pieces(run, 0, list, 0.0, 1), -1);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(calc_cellular_pieces(run, 0, list, 10.0, 1), 0);
  weigh(list);
  EXPECT_DOUBLE_EQ(list.piece[0].gamma[0], 10.1);
  EXPECT_DOUBLE_EQ(list.piece[1].gamma[0], 10.0);
}

// Eight room columns of different widths meeting eight different room
// lengths, cut by the level: each part of the layer collects 64 distinct
// fill entries (the haunch deductions, alike in every room, merge into one).
TEST_F(Blocks, CellularWithEveryRoomDifferentHoldsAllEntries) {
  CaissonPart& c = cellular(0);
  c.rooms_x = c.rooms_y = 8;
  double B = 2 * 0.5 + 7 * 0.4, L = 2 * 0.5 + 7 * 0.4;
  for (int i = 0; i < 8; ++i) {
    c.room_width[i] = 2.0 + 0.1 * i;
    c.room_length[i] = 3.0 + 0.1 * i;
    c.fill_thickness[0][i] = 6;
    B += c.room_width[i];
    L += c.room_length[i];
  }
  c.width = B, c.length = L;
  PieceList list;
  calc_cellular_pieces(run, 0, list, 3.0, 0);
  weigh(list);
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.piece[1].element_count, 65);
  EXPECT_EQ(list.piece[2].element_count, 65);
  EXPECT_NEAR(testing::totals(list, 0).volume, B * L * 6, 0.1);
}

}  // namespace
}  // namespace qdx::engine
