// The editor's rules without its window: clear widths and their division,
// the registration checks in their order, the store into the record, the
// infill table and the slit records.
#include "main/blocks/caisson_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace qdx::blocks {
namespace {

// The Part's worked caisson: B 10.000, side walls 0.400, partitions 0.200,
// three rooms across, one room of 5.000 along within L 5.800, H 5.000 with a
// slab of 0.500, no footing.
CaissonInputs small_caisson() {
  CaissonInputs in;
  in.weight_above = 24.0;
  in.weight_below = 13.9;
  in.footing_type = kNoFooting;
  in.rooms_across = 3;
  in.sizes[kWidth] = 10.0;
  in.sizes[kSideWallAcross] = 0.4;
  in.sizes[kPartitionAcross] = 0.2;
  in.sizes[kLength] = 5.8;
  in.sizes[kSideWallAlong] = 0.4;
  in.sizes[kHeight] = 5.0;
  in.sizes[kSlab] = 0.5;
  in.room_across = {3.0, 3.0, 2.8};
  in.room_along = {5.0};
  return in;
}

TEST(CaissonRules, EqualDivisionLeavesTheRemainderToTheLastRoom) {
  struct Case {
    int side_walls;
    double first, last;
  } cases[] = {{0, 2.933, 2.934}, {1, 3.067, 3.066}, {2, 3.067, 3.066}};
  for (const Case& c : cases) {
    const double clear = clear_width(10.0, 0.4, 0.2, 3, c.side_walls);
    const auto shares = divide_rooms(clear, 3);
    ASSERT_TRUE(shares) << c.side_walls;
    EXPECT_DOUBLE_EQ((*shares)[0], c.first);
    EXPECT_DOUBLE_EQ((*shares)[1], c.first);
    EXPECT_NEAR((*shares)[2], c.last, 1e-9);
  }
  EXPECT_DOUBLE_EQ(clear_length(14.8, 0.4, 0.2, 3), 13.6);
  EXPECT_DOUBLE_EQ((*divide_rooms(8.8, 1))[0], 8.8);
  EXPECT_FALSE(divide_rooms(clear_width(1.0, 0.6, 0, 1, 0), 1));  // walls thicker than half the width
  EXPECT_FALSE(divide_rooms(0, 2));
}

TEST(CaissonRules, ChecksRunInOrderAndTheFirstFailureIsTheMessage) {
  EXPECT_EQ(check_dimensions(small_caisson(), false), "");
  struct Case {
    const char* what;
    void (*change)(CaissonInputs&);
    std::string message;
  } cases[] = {
      {"weight", [](CaissonInputs& in) { in.weight_below = 0.00001; }, "入力に誤りがあります。(単位体積重量)"},
      {"slab", [](CaissonInputs& in) { in.sizes[kSlab] = 0; }, "入力に誤りがあります。(形状寸法)"},
      {"footing", [](CaissonInputs& in) { in.footing_type = 1; }, "入力に誤りがあります。(形状寸法)"},
      {"partition", [](CaissonInputs& in) { in.sizes[kPartitionAcross] = 0; }, "入力に誤りがあります。(形状寸法)"},
      {"empty room", [](CaissonInputs& in) { in.room_across = {0, 5.8, 3.0}; },
       "入力値に誤りがあります。(横断室寸法)"},
      {"sum across", [](CaissonInputs& in) { in.room_across = {3.0, 3.0, 3.0}; },
       "横断室寸法に誤りがあります。\r\n\r\n幅－側壁/隔壁厚=8.8  入力値合計=9"},
      {"room along", [](CaissonInputs& in) { in.room_along = {0.00009}; },
       "入力値に誤りがあります。(縦断室寸法)"},
      {"sum along", [](CaissonInputs& in) { in.room_along = {4.9}; },
       "縦断室寸法に誤りがあります。\r\n\r\n長さ－側壁/隔壁厚=5  入力値合計=4.9"},
  };
  for (const Case& c : cases) {
    CaissonInputs in = small_caisson();
    c.change(in);
    EXPECT_EQ(check_dimensions(in, false), c.message) << c.what;
  }
}

TEST(CaissonRules, UncheckedSizesLetOnlyACaissonPassTheShapeCheck) {
  CaissonInputs in = small_caisson();
  in.sizes[kSlab] = 0;
  EXPECT_EQ(check_dimensions(in, true), "");
  in.cellular = true;
  in.sizes[kWidth] = 0;
  EXPECT_EQ(check_dimensions(in, true), "入力に誤りがあります。(形状寸法)");
  // The room checks still apply to an unchecked caisson.
  in = small_caisson();
  in.room_across = {3.0, 3.0, 3.0};
  EXPECT_EQ(check_dimensions(in, true).rfind("横断室寸法に誤りがあります。", 0), 0u);
}

TEST(CaissonRules, LayersMustFillEveryCheckedColumnWithinATenThousandth) {
  InfillTable t;
  EXPECT_FALSE(layers_fill(t, 0, 1, 3.0));  // no layers leave 3.000 unfilled
  EXPECT_TRUE(layers_fill(t, 0, 1, 0.0));
  t.count = 2;
  t.rows[0].thickness = {0.5, 0.5, 1.0};
  t.rows[1].thickness = {4.0, 4.0, 1.0};
  EXPECT_TRUE(layers_fill(t, 0, 3, 4.5));   // common mode: room A only
  EXPECT_FALSE(layers_fill(t, 1, 3, 4.5));  // per room: C holds 2.0
  EXPECT_TRUE(layers_fill(t, 1, 2, 4.5));   // rooms beyond the count are not checked
  t.rows[1].thickness[0] = 4.0004;
  EXPECT_FALSE(layers_fill(t, 0, 1, 4.5));  // shows 0.000 yet is refused
  t.rows[1].thickness[0] = 4.00009;
  EXPECT_TRUE(layers_fill(t, 0, 1, 4.5));
}

TEST(CaissonRules, StoreFillsTheRecordAsRegistrationWrites) {
  CaissonInputs in = small_caisson();
  in.rooms_across = 1;
  in.sizes[kPartitionAcross] = 0.2;  // hidden box with one room
  in.sizes[kFootingHeight] = 1.0;    // "5.なし" stores no footing
  in.rim = {0, 0.3, 0.5, 0.4, 1.0};  // height 0 clears the band
  in.pitches = {0, 2.5, 0, 3.0, 0, 0, 0, 0};
  data::BlockRecord b;
  b.caisson.room_widths = {9, 9, 9, 9};
  b.caisson.rim_band = 1;
  b.caisson.rim_side_wall = 7;
  b.caisson.slits[2].opening_height = 1.5;  // spare group
  InfillTable t;
  t.count = 1;
  t.rows[0].name = "中詰砂";
  t.rows[0].thickness = {4.5, 1.0};
  t.rows[0].pullout = 1;
  b.caisson.layer_names[1] = "old";
  b.caisson.layer_names[6] = "beyond the grid";
  std::array<data::SlitGroup, data::kSlitGroups> slits{};
  slits[0].opening_height = 0.8;
  store_caisson(in, t, 0, 2, slits, b);
  const data::CaissonBlockData& c = b.caisson;
  EXPECT_EQ(b.block_type, 2);
  EXPECT_EQ(c.widths[3], 0);  // partition of one room
  EXPECT_EQ(c.heights[2], 0);
  EXPECT_DOUBLE_EQ(c.heights[3], 4.5);
  EXPECT_EQ(c.room_widths[0], 3.0);
  EXPECT_EQ(c.room_widths[1], 9);  // beyond the count: kept
  EXPECT_EQ(c.rim_band, 0);
  EXPECT_EQ(c.rim_side_wall, 0);
  EXPECT_EQ(c.lift_count, 2);
  EXPECT_EQ(c.lift_heights[0], 2.5);
  EXPECT_EQ(c.lift_heights[1], 3.0);
  EXPECT_EQ(c.lift_heights[2], 0);
  // Common mode: rooms A..C (shown rooms 2) take the one thickness.
  EXPECT_EQ(c.layer_thickness[0][0], 4.5);
  EXPECT_EQ(c.layer_thickness[0][2], 4.5);
  EXPECT_EQ(c.layer_thickness[0][3], 0);
  EXPECT_EQ(c.layer_names[1], "");
  EXPECT_EQ(c.layer_names[6], "beyond the grid");
  EXPECT_EQ(c.layer_pullout[0], 1);
  EXPECT_EQ(c.slits[0].opening_height, 0.8);
  EXPECT_EQ(c.slits[2].opening_height, 0);  // the working set goes in whole
}

TEST(CaissonRules, RimBandLowersPartitionsOnlyBelowTheCrown) {
  struct Case {
    double depth;
    bool lowered;
    int stored;
  } cases[] = {{0, true, 0}, {0.5, true, 1}, {0.5, false, 0}, {0.0001, true, 0}};
  for (const Case& k : cases) {
    CaissonInputs in = small_caisson();
    in.rim = {1.2, 0.3, 0.5, 0.4, k.depth};
    in.partitions_lowered = k.lowered;
    data::BlockRecord b;
    store_caisson(in, InfillTable{}, 0, 0, {}, b);
    EXPECT_EQ(b.caisson.rim_band, 1);
    EXPECT_EQ(b.caisson.rim_partition_lowered, k.stored) << k.depth;
    EXPECT_EQ(b.caisson.rim_drop, k.depth);
  }
}

TEST(CaissonRules, CellularBlockStoresNoSlabNoHaunchHeight) {
  CaissonInputs in = small_caisson();
  in.cellular = true;
  in.sizes[kHaunch] = 0.3;
  data::BlockRecord b;
  store_caisson(in, InfillTable{}, 0, 0, {}, b);
  EXPECT_EQ(b.block_type, 3);
  EXPECT_EQ(b.caisson.heights[1], 0);
  EXPECT_EQ(b.caisson.heights[3], 5.0);
  EXPECT_EQ(b.caisson.haunches[0], 0.3);
  EXPECT_EQ(b.caisson.haunches[1], 0);
  EXPECT_EQ(fill_depth(true, 5.0, 0.5), 5.0);
  EXPECT_EQ(fill_depth(false, 5.0, 0.5), 4.5);
}

TEST(CaissonRules, StoredBlocksWithMoreLayersThanRowsAreRefused) {
  data::CaissonBlockData c;
  c.layer_count = 6;
  EXPECT_FALSE(load_infill(c));
  c.layer_count = 2;
  c.layer_names[1] = "砂";
  c.layer_thickness[1][3] = 2.25;
  c.layer_pullout[1] = 3;
  const auto t = load_infill(c);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->count, 2);
  EXPECT_EQ(t->rows[1].name, "砂");
  EXPECT_EQ(t->rows[1].thickness[3], 2.25);
  EXPECT_EQ(t->rows[1].pullout, 3);
}

TEST(CaissonRules, PulloutBeyondSixteenBitsIsRefusedNamingTheLayer) {
  InfillTable t;
  t.count = 3;
  t.rows[1].pullout = 32767;
  EXPECT_EQ(check_pullout(t), "");
  t.rows[2].pullout = 32768;
  EXPECT_EQ(check_pullout(t), "抜出しSWの値に誤りがあります。(第3層)");
  t.rows[2].pullout = -32769;
  EXPECT_EQ(check_pullout(t), "抜出しSWの値に誤りがあります。(第3層)");
  t.count = 2;  // rows beyond the count are not registered
  EXPECT_EQ(check_pullout(t), "");
}

TEST(CaissonRules, SlitGroupIsInUseAboveATenThousandth) {
  struct Case {
    double height;
    double width;
    int in_use;
  } cases[] = {{0, 0, 0}, {0, 0.0001, 0}, {0, 0.0002, 1}, {0.0001, 0, 0}, {0.5, 0, 1}};
  for (const Case& c : cases) {
    std::array<double, 8> widths{};
    widths[7] = c.width;
    data::SlitGroup before;
    before.opening_widths[8] = 4.0;  // the ninth, unused element stays
    const data::SlitGroup g = slit_group(1.25, c.height, widths, before);
    EXPECT_EQ(g.has_openings, c.in_use) << c.height << " " << c.width;
    EXPECT_EQ(g.depth_from_crown, 1.25);
    EXPECT_EQ(g.opening_widths[7], c.width);
    EXPECT_EQ(g.opening_widths[8], 4.0);
  }
}

}  // namespace
}  // namespace qdx::blocks
