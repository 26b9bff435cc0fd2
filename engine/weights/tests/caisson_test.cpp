// Caissons: the member table of the worked example, the infill layers, and
// the independent check that concrete and infill together fill the outer
// shape of the caisson.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/weights/caisson_buoyancy_split.h"
#include "engine/weights/caisson_members.h"
#include "engine/weights/caisson_split.h"
#include "engine/weights/split_weight.h"
#include "engine/weights/self_weight.h"
#include "engine/weights/tests/weight_fixture.h"

namespace qdx::engine {
namespace {

class Caisson : public ::testing::Test {
 protected:
  testing::RunInFolder f;
  engine::Run& run = *f.run;
  WeightResults out;
  void SetUp() override { testing::basic_conditions(run); }

  CaissonMemberTable members(int block) {
    CaissonMemberTable t;
    double xr_mean = 0, xr_w = 0, xr_red = 0, xp_mean = 0, xr[kRooms] = {};
    const CaissonPart& c = run.blocks.block[block].caisson;
    calc_caisson_members(run, block, t, c.height, 0, xr_mean, xr_w, xr_red, xp_mean, xr);
    return t;
  }
  PieceList pieces(int block) {
    PieceList list;
    calc_caisson_pieces(run, block, list, 0.0, 0);
    for (int k = 0; k < list.count; ++k) calc_piece_weight(run, list.piece[k]);
    return list;
  }
};

TEST_F(Caisson, MemberTableOfTheWorkedExample) {
  testing::example_caisson(run, 0);
  const CaissonMemberTable t = members(0);
  struct Row {
    int keisu, kosu;
    double b, l, h, gz, gx;
  };
  const Row expected[] = {
      {1, 1, 5, 6, 1, 0.5, 2.5},       {1, 2, 0.5, 6, 9, 5.5, 2.5},     {1, 2, 4, 0.5, 9, 5.5, 2.5},
      {1, 0, 0, 5, 9, 5.5, 0},         {1, 0, 4, 0, 9, 5.5, 2.5},       {2, 4, 0.3, 0.3, 9, 5.5, 2.5},
      {2, 2, 0.3, 4.4, 0.3, 1.1, 2.5}, {2, 2, 3.4, 0.3, 0.3, 1.1, 2.5}, {3, 4, 0.3, 0.3, 0.3, 1.1125, 2.5},
  };
  ASSERT_EQ(t.count, 9);
  double volume = 0;
  for (int r = 0; r < 9; ++r) {
    SCOPED_TRACE(r);
    const Row& e = expected[r];
    EXPECT_EQ(t.keisu[r], e.keisu);
    EXPECT_EQ(t.kosu[r], e.kosu);
    EXPECT_NEAR(t.size_b[r], e.b, 1e-12);
    EXPECT_NEAR(t.size_l[r], e.l, 1e-12);
    EXPECT_NEAR(t.size_h[r], e.h, 1e-12);
    EXPECT_NEAR(t.gz[r], e.gz, 1e-12);
    EXPECT_NEAR(t.gx[r], e.gx, 1e-12);
    EXPECT_NEAR(t.gy[r], 3.0, 1e-12);
    volume += t.size_b[r] * t.size_l[r] * t.size_h[r] * t.kosu[r] / t.keisu[r];
  }
  EXPECT_NEAR(volume, 122.358, 1e-9);
  EXPECT_EQ(t.name[0], text::sj("底  版          "));
}

TEST_F(Caisson, KesonSwitchMovesTheCornerHaunchCentroid) {
  CaissonPart& c = testing::example_caisson(run, 0);
  c.fill_layers = 1;
  c.fill_thickness[0][0] = 9;
  c.fill_gamma_sat[0] = 20;
  for (int keson : {1, 0}) {
    SCOPED_TRACE(keson);
    run.keson_switch = keson;
    const double expected = keson ? 1 + 3 * 0.3 / 8 : 1 + 0.3 / 3;
    EXPECT_NEAR(members(0).gz[8], expected, 1e-12);
    const PieceList list = pieces(0);
    const BlockPiece& fill = list.piece[1];
    ASSERT_EQ(fill.element_count, 5);
    EXPECT_EQ(fill.divisor[4], -3);  // the corner haunches deducted from the fill
    EXPECT_DOUBLE_EQ(fill.gy[4], run.marume(expected, 0.001, 0));
  }
}

TEST_F(Caisson, WorkedExampleRowsSumToTheWholeBlock) {
  CaissonPart& c = testing::example_caisson(run, 0);
  c.fill_layers = 1;
  c.fill_name[0] = text::sj("中詰め砂");
  c.fill_thickness[0][0] = 9;  // from the crest to the slab top
  c.fill_gamma_sat[0] = 20;
  c.fill_class[0] = 2;
  const PieceList list = pieces(0);
  ASSERT_EQ(list.count, 2);
  const BlockPiece& fill = list.piece[1];
  EXPECT_EQ(fill.fill_flag, 1);
  EXPECT_EQ(fill.weight_class, 2);
  EXPECT_EQ(fill.name, text::sj("中詰め砂"));
  // fill 4 x 5 x 9, vertical haunches, bottom haunches across and along, corner haunches
  const double expected[5][5] = {{1, 1, 4, 5, 9},       {-2, 4, 0.3, 0.3, 9}, {-2, 2, 3.4, 0.3, 0.3},
                                 {-2, 2, 0.3, 4.4, 0.3}, {-3, 4, 0.3, 0.3, 0.3}};
  ASSERT_EQ(fill.element_count, 5);
  for (int e = 0; e < 5; ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(fill.divisor[e], expected[e][0]);
    EXPECT_EQ(fill.multiplier[e], expected[e][1]);
    EXPECT_NEAR(fill.base[e], expected[e][2], 1e-12);
    EXPECT_NEAR(fill.extension[e], expected[e][3], 1e-12);
    EXPECT_NEAR(fill.height[e], expected[e][4], 1e-12);
  }
  EXPECT_NEAR(fill.sum_volume, 177.642, 1e-9);
  EXPECT_NEAR(list.piece[0].sum_volume, 122.358, 1e-9);
  EXPECT_NEAR(fill.sum_volume + list.piece[0].sum_volume, 5.0 * 6.0 * 10.0, 1e-9);
  EXPECT_DOUBLE_EQ(list.piece[0].metre_length, 6.0);  // metre_length 0 means the length
}

// Two rooms and footings on both sides, filled from the crest to the slab
// top, concrete and fill of the same unit weight. By hand, with x0 = lf = 1
// and the section origin at (2, -10):
//   body      10 x 8 x 12            = 960     centroid x 1 + 5 = 6, z 6
//   footings  2 x 1.0 x 8 x 0.8      =  12.8   x 6 (symmetric), z 0.4
//   haunches  2 x 0.5 x 8 x 0.5 / 2  =   2.0   x 6 (symmetric), z 0.8 + 0.5/3
//   total                              974.8
//   sum V.z = 960 x 6 + 12.8 x 0.4 + 2.0 x 0.966667 = 5767.05333
TEST_F(Caisson, TwoRoomsWithFootingsFillTheOuterShape) {
  BlockRecord& b = run.blocks.block[3];
  b.block_type = 2;
  CaissonPart& c = b.caisson;
  c.name = text::sj("ケーソン");
  c.footing_kind = 1;
  c.ref_x = 2, c.ref_y = -10;
  c.rooms_x = 2, c.rooms_y = 1;
  c.width = 10, c.length = 8, c.height = 12, c.slab_thickness = 1;
  c.footing_height = 0.8, c.footing_length = 1.0, c.footing_haunch = 0.5;
  c.side_wall_thickness = 0.5, c.end_wall_thickness = 0.5, c.partition_thickness_x = 0.4;
  c.haunch = c.bottom_haunch = 0.3;
  c.room_width[0] = c.room_width[1] = 4.3;
  c.room_length[0] = 7;
  c.gamma_wet = 24.0;
  c.fill_layers = 1;
  c.fill_thickness[0][0] = c.fill_thickness[0][1] = 11;
  c.fill_gamma_sat[0] = 24.0;
  const PieceList list = pieces(3);
  ASSERT_EQ(list.count, 2);
  const testing::PieceTotals t = testing::totals(list, 3);
  EXPECT_NEAR(t.volume, 974.8, 0.005);
  EXPECT_NEAR(t.weight, 24 * 974.8, 0.1);
  EXPECT_NEAR(t.volume_gx, 974.8 * (2 + 6), 0.05);
  EXPECT_NEAR(t.volume_gy, 5767.05333 - 10 * 974.8, 0.05);
  EXPECT_EQ(list.piece[1].multiplier[0], 2);  // the two equal rooms merge into one entry
}

// With a rim band the concrete and the fill must still fill B x L x H,
// however the fill is split into layers: the layer boundaries below fall in
// the band, at its bottom, in the band haunch, at its bottom, in the bottom
// haunch zone and at the slab top. zbt = 9.5, zr = 8.5, zh = 8.1, zq = 1.3.
TEST_F(Caisson, RimBandAndAnyLayerSplitFillTheWholeBlock) {
  for (const std::vector<double>& layers :
       std::vector<std::vector<double>>{{9.0}, {0.2, 0.8, 0.3, 1.2, 6.5}, {1.5, 1.0, 0.4, 5.5, 0.2, 0.4}}) {
    SCOPED_TRACE(layers.size());
    CaissonPart& c = testing::example_caisson(run, 0);
    c.rooms_x = 2, c.rooms_y = 2;
    c.width = 9.4, c.length = 10.4, c.partition_thickness_x = 0.4, c.partition_thickness_y = 0.4;
    c.room_width[0] = c.room_width[1] = 4.0;
    c.room_length[0] = c.room_length[1] = 4.5;
    c.band = 1;
    c.band_depth = 0.5, c.band_height = 1.0, c.band_haunch = 0.4;
    c.band_side_widening = 0.2, c.band_partition_widening = 0.1;
    c.fill_layers = static_cast<int>(layers.size());
    for (size_t k = 0; k < layers.size(); ++k) {
      c.fill_thickness[k][0] = c.fill_thickness[k][1] = layers[k];
      c.fill_gamma_sat[k] = 24.0;
    }
    const PieceList list = pieces(0);
    bool band_concrete = false, band_deduction = false;
    for (int e = 0; e < list.piece[0].element_count; ++e)
      band_concrete |= list.piece[0].elem_name[e] == text::sj("鉢巻ハンチ    ");
    for (int k = 1; k < list.count; ++k)
      for (int e = 0; e < list.piece[k].element_count; ++e) band_deduction |= list.piece[k].member_code[e] >= 9;
    EXPECT_TRUE(band_concrete);
    EXPECT_TRUE(band_deduction);
    const testing::PieceTotals t = testing::totals(list, 0);
    const double V = 9.4 * 10.4 * 10;
    EXPECT_NEAR(t.volume, V, 0.02);
    EXPECT_NEAR(t.volume_gy, V * 5.0, 0.2);
    EXPECT_NEAR(t.volume_gx, V * 4.7, 0.2);
  }
}

TEST_F(Caisson, LoweredPartitionsStillFillTheVolume) {
  CaissonPart& c = testing::example_caisson(run, 0);
  c.rooms_x = 2;
  c.width = 9.4, c.partition_thickness_x = 0.4;
  c.room_width[0] = c.room_width[1] = 4.0;
  c.band = 1, c.band_lower_partitions = 1;
  c.band_depth = 0.5, c.band_height = 1.0, c.band_haunch = 0.4;
  c.band_side_widening = 0.2, c.band_partition_widening = 0.1;
  c.fill_layers = 2;
  c.fill_thickness[0][0] = c.fill_thickness[0][1] = 3;
  c.fill_thickness[1][0] = c.fill_thickness[1][1] = 6;
  c.fill_gamma_sat[0] = c.fill_gamma_sat[1] = 24;
  const testing::PieceTotals t = testing::totals(pieces(0), 0);
  const double V = 9.4 * 6 * 10;
  EXPECT_NEAR(t.volume, V, 0.02);
  EXPECT_NEAR(t.volume_gy, V * 5.0, 0.2);
}

TEST_F(Caisson, SamePiecesAtEveryLevelAndNoLevelDependence) {
  testing::example_caisson(run, 0);
  testing::relate(run, 0);
  run.design.tide_level[0] = 3.0;
  run.design.tide_level[1] = -7.0;
  calc_jijyu(run, out);
  EXPECT_EQ(out.weight_level_independent, 1);
  ASSERT_EQ(out.jijyu_piece_lists[0].count, 1);  // no infill: the concrete only
  EXPECT_EQ(out.jijyu_piece_lists[1].count, 0);
  EXPECT_NEAR(out.jijyu_piece_lists[0].piece[0].sum_volume, 122.358, 1e-9);
}

TEST_F(Caisson, BuoyancyPiecesFollowTheLevel) {
  CaissonPart& c = testing::example_caisson(run, 0);
  c.footing_kind = 3, c.footing_length = 1.0, c.footing_height = 0.8, c.footing_haunch = 0.5;
  c.gamma_sub = 24.0 - 10.1;
  struct Case {
    double z;
    int elements;
    double volume;  // per metre: the submerged outer shape, by hand
  };
  const Case cases[] = {
      {12.0, 3, 5 * 10 + 0.8 + 0.125},                    // above the top
      {1.1, 4, 5 * 1.1 + 0.8 + 0.5 * 0.3 - 0.3 * 0.3 / 2},  // in the haunch: 0.2 of it dry
      {0.5, 2, 5 * 0.5 + 0.5},                             // in the footing
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.z);
    PieceList list;
    ASSERT_EQ(calc_caisson_buoyancy_pieces(run, 0, list, k.z), 0);
    calc_piece_weight(run, list.piece[0]);
    EXPECT_EQ(list.piece[0].element_count, k.elements);
    EXPECT_NEAR(list.piece[0].sum_volume, k.volume, 1e-9);
  }
  PieceList list;
  EXPECT_EQ(calc_caisson_buoyancy_pieces(run, 0, list, 0.0), -1);
  EXPECT_EQ(list.count, 0);
}

TEST_F(Caisson, SlopedFootingWithoutHaunchEndsTheRun) {
  testing::Captured captured;
  CaissonPart& c = testing::example_caisson(run, 0);
  c.footing_kind = 4, c.footing_length = 1.0, c.footing_height = 0.8, c.footing_haunch = 0;
  PieceList list;
  EXPECT_EQ(testing::ending_status([&] { calc_caisson_buoyancy_pieces(run, 0, list, 5.0); }), -1);
  EXPECT_EQ(captured.messages.size(), 1u);
}

}  // namespace
}  // namespace qdx::engine
