// The caisson body as parts: rows, multipliers, centres and texts of the
// cases a caisson can take, worked by hand from its dimensions.
#include <gtest/gtest.h>

#include <cmath>

#include "main/datastore/fixed_width_text.h"
#include "main/floating/caisson_body.h"
#include "main/floating/part_groups.h"
#include "main/floating/tests/caisson_fixture.h"

namespace qdx::floating {
namespace {

using testing::add_band;
using testing::caisson;
using testing::three_digits;

// One chamber 9.2 × 11.2 inside walls of 0.4, both footings 1.0 long with a
// horizontal top and haunch 0.4; chamber centre x = 1.0 + 0.4 + 4.6 = 6.0.
testing::CaissonShape one_chamber() {
  return {.footing_type = 1, .B = 10, .L = 12, .H = 8, .F = 0.5, .tf = 0.8, .f = 1.0, .hf = 0.4, .h = 0.3,
          .widths = {9.2}};
}

void expect_text_widths(const SolidList& l, int width) {
  for (int i = 0; i < l.Count; ++i) {
    EXPECT_EQ(data::funLenB(l.Name1[i]), width) << "slot " << i;
    EXPECT_EQ(data::funLenB(l.Name2[i]), width) << "slot " << i;
  }
}

TEST(CaissonBody, OneChamberWithoutBandHasElevenRows) {
  SolidList l;
  ChamberCentres c = subSetKesonBuzai(caisson(one_chamber()), l);
  ASSERT_EQ(l.Count, 11);
  EXPECT_EQ(l.Multiplier[3], 0);  // partitions along
  EXPECT_EQ(l.CentreX[3], 0.0);
  EXPECT_EQ(l.Multiplier[4], 0);  // partitions across
  EXPECT_EQ(l.Multiplier[5], 4);  // vertical haunches, one per corner
  EXPECT_EQ(l.Multiplier[6], 2);
  EXPECT_EQ(l.Multiplier[7], 2);
  EXPECT_EQ(l.Multiplier[8], 4);
  for (int i = 5; i <= 8; ++i) EXPECT_NEAR(l.CentreX[i], 6.0, 1e-12) << "slot " << i;
  EXPECT_NEAR(c.mean, 6.0, 1e-12);
  EXPECT_NEAR(c.centre[0], 6.0, 1e-12);
  EXPECT_EQ(c.centre[1], 0.0);
  // Floor haunch along: clear length 12 − 0.8 less two legs; at F + v/3.
  EXPECT_NEAR(l.Length[6], 11.2 - 0.6, 1e-12);
  EXPECT_NEAR(l.CentreY[6], 0.5 + 0.1, 1e-12);
  EXPECT_NEAR(l.Width[7], 9.2 - 0.6, 1e-12);
  EXPECT_NEAR(l.CentreY[8], 0.5 + 3 * 0.3 / 8, 1e-12);
  EXPECT_EQ(l.Name1[0], "底  版      ");
  EXPECT_EQ(l.Name2[10], "     ハンチ ");
  expect_text_widths(l, 12);
  for (int i = 0; i < l.Count; ++i) EXPECT_EQ(l.UnitWeight[i], 24.0);
}

TEST(CaissonBody, TopBandAddsEightRowsAndFourCornerGroups) {
  data::CaissonBlockData k = caisson(one_chamber());
  add_band(k, 0.6, 0.5, 0.3, 0.3, 0);
  SolidList l;
  subSetKesonBuzai(k, l);
  ASSERT_EQ(l.Count, 23);
  expect_text_widths(l, 14);
  EXPECT_EQ(l.Name1[0], "底版          ");
  // Band rows 12 to 19: partitions' rows carry no copies with one chamber.
  EXPECT_EQ(l.Multiplier[11], 2);
  EXPECT_EQ(l.Multiplier[13], 0);
  EXPECT_EQ(l.Multiplier[14], 0);
  EXPECT_EQ(l.Multiplier[17], 0);
  EXPECT_EQ(l.Multiplier[18], 0);
  EXPECT_NEAR(l.Length[11], 11.2 - 0.6 - 0.6, 1e-12);  // Lb
  EXPECT_NEAR(l.Width[12], 9.2 - 0.6 - 0.6, 1e-12);    // Bb
  EXPECT_NEAR(l.CentreX[12], 6.0, 1e-12);
  EXPECT_NEAR(l.CentreY[11], 8 - 0.5 - 0.3, 1e-12);        // yb
  EXPECT_NEAR(l.CentreY[15], 8 - 0.5 - 0.6 - 0.1, 1e-12);  // yk
  // Corner groups: strip over the haunch, triangles, and the same under the
  // band haunch; volumes by hand in floating_hand_check.py.
  const int multipliers[] = {4, 8, 4, 8};
  const double volumes[] = {0.432, 0.216, 0.108, 0.072};
  subSumBuzai(three_digits(), l);
  for (int g = 0; g < 4; ++g) {
    const int i = 19 + g;
    EXPECT_EQ(l.Multiplier[i], multipliers[g]) << "group " << g;
    EXPECT_NEAR(l.CentreX[i], 6.0, 1e-9) << "group " << g;
    EXPECT_NEAR(l.Volume[i], volumes[g], 1e-9) << "group " << g;
  }
  EXPECT_EQ(l.Name2[19], "       隅角部A");
  EXPECT_EQ(l.Name2[20], "       隅角部B");
  EXPECT_NEAR(l.CentreY[22], 8 - 0.5 - 0.6 - 3 * 0.3 / 8, 0.0005);
}

TEST(CaissonBody, BandWithoutHaunchHasNoBandHaunchCorners) {
  data::CaissonBlockData k = caisson(one_chamber());
  add_band(k, 0.6, 0.5, 0, 0.3, 0);
  SolidList l;
  subSetKesonBuzai(k, l);
  ASSERT_EQ(l.Count, 21);
  for (int i = 15; i <= 18; ++i) EXPECT_EQ(l.Height[i], 0.0) << "slot " << i;
  EXPECT_EQ(l.Name1[19], "鉢巻拡幅部    ");
  EXPECT_EQ(l.Name1[20], "鉢巻拡幅部    ");
}

TEST(CaissonBody, LoweredPartitionsSplitTheVerticalHaunches) {
  // Two by two chambers 4.4 wide and 5.4 long, partitions 0.4.
  data::CaissonBlockData k = caisson({.footing_type = 1, .B = 10, .L = 12, .H = 8, .F = 0.5, .tf = 0.8, .f = 1.0,
                                      .hf = 0.4, .p = 0.4, .q = 0.4, .h = 0.3, .widths = {4.4, 4.4}, .along = 2});
  add_band(k, 0.6, 0.5, 0.3, 0.3, 0.2, true);
  SolidList l;
  subSetKesonBuzai(k, l);
  const double Hw = 8 - 0.5, Hp = Hw - 0.5;
  EXPECT_EQ(l.Multiplier[5], 4);  // the outer corners keep the wall height
  EXPECT_NEAR(l.Height[5], Hw, 1e-12);
  EXPECT_EQ(l.Name2[6], "      (隔壁部)");
  EXPECT_EQ(l.Multiplier[6], 4 * 2 * 2 - 4);
  EXPECT_NEAR(l.Height[6], Hp, 1e-12);
  EXPECT_NEAR(l.Height[3], Hp, 1e-12);
  EXPECT_NEAR(l.Height[4], Hp, 1e-12);
  EXPECT_EQ(l.Name1[10], "フーチング    ");
  EXPECT_EQ(l.Name2[11], "       ハンチ ");
  EXPECT_EQ(l.Multiplier[10], 2);
}

struct FootingCase {
  int type;
  double slab_x, footing_x, haunch_width, haunch_x;
  int multiplier;
  double chamber_x;
};

TEST(CaissonBody, FootingRowsByFootingType) {
  // B 10, f 1.0, hf 0.4, one chamber 9.2 wide inside walls of 0.4.
  const FootingCase cases[] = {
      {1, 6.0, 6.0, 0.4, 6.0, 2, 6.0},
      {2, 6.0, 6.0, 1.0, 6.0, 2, 6.0},
      {3, 6.0, 0.5, 0.4, 1.0 - 0.4 / 3, 1, 6.0},
      {4, 6.0, 0.5, 1.0, 2.0 / 3, 1, 6.0},
      {5, 5.0, 0.0, 0.0, 0.0, 0, 5.0},
      {6, 5.0, 10.5, 0.4, 10 + 0.4 / 3, 1, 5.0},
      {7, 5.0, 10.5, 1.0, 10 + 1.0 / 3, 1, 5.0},
  };
  for (const FootingCase& c : cases) {
    testing::CaissonShape shape = one_chamber();
    shape.footing_type = c.type;
    SolidList l;
    ChamberCentres centres = subSetKesonBuzai(caisson(shape), l);
    ASSERT_EQ(l.Count, 11) << "type " << c.type;
    EXPECT_NEAR(l.CentreX[0], c.slab_x, 1e-12) << "type " << c.type;
    EXPECT_NEAR(l.CentreX[9], c.footing_x, 1e-12) << "type " << c.type;
    EXPECT_NEAR(l.Width[10], c.haunch_width, 1e-12) << "type " << c.type;
    EXPECT_NEAR(l.CentreX[10], c.haunch_x, 1e-12) << "type " << c.type;
    EXPECT_EQ(l.Multiplier[9], c.multiplier) << "type " << c.type;
    EXPECT_EQ(l.Multiplier[10], c.multiplier) << "type " << c.type;
    EXPECT_NEAR(centres.centre[0], c.chamber_x, 1e-12) << "type " << c.type;
  }
}

TEST(CaissonBody, UnequalChambersUseThePlainAndWeightedMeans) {
  // 3.0, 4.0, 3.5 across, walls 0.5, partitions 0.25, haunches 0.4, no
  // footing; means worked in floating_hand_check.py.
  SolidList l;
  ChamberCentres c = subSetKesonBuzai(
      caisson({.B = 12, .L = 15, .H = 10, .F = 0.6, .s = 0.5, .p = 0.25, .e = 0.5, .q = 0.25, .h = 0.4,
               .widths = {3.0, 4.0, 3.5}, .along = 2}),
      l);
  EXPECT_NEAR(l.CentreX[3], 5.75, 1e-12);      // partitions along: mean of the partitions
  EXPECT_EQ(l.Multiplier[3], 2);
  EXPECT_NEAR(l.CentreX[4], 63.125 / 10.5, 1e-12);  // width-weighted
  EXPECT_EQ(l.Multiplier[4], 1);
  for (int i : {5, 6, 8}) EXPECT_NEAR(l.CentreX[i], 17.5 / 3, 1e-12) << "slot " << i;
  EXPECT_NEAR(l.CentreX[7], 49.125 / 8.1, 1e-12);  // weighted by the widths less 2h
  EXPECT_EQ(l.Multiplier[5], 4 * 3 * 2);
  EXPECT_NEAR(c.mean, 17.5 / 3, 1e-12);
  EXPECT_NEAR(c.centre[0], 2.0, 1e-12);
  EXPECT_NEAR(c.centre[1], 5.75, 1e-12);
  EXPECT_NEAR(c.centre[2], 9.75, 1e-12);
  EXPECT_EQ(c.centre[3], 0.0);
}

TEST(CaissonBody, ChambersFilledByHaunchesAreCentredOnTheChambers) {
  // Two chambers exactly 2h wide: the floor haunches across and the band
  // pieces across have no width, and no weighted mean exists.
  data::CaissonBlockData k =
      caisson({.B = 2.9, .L = 6, .H = 5, .F = 0.5, .s = 0.5, .p = 0.3, .h = 0.4, .widths = {0.8, 0.8}});
  add_band(k, 0.5, 0.3, 0.2, 0, 0);
  SolidList l;
  subSetKesonBuzai(k, l);
  ASSERT_EQ(l.Count, 19);  // the corner pieces have no volume
  const double mean = (0.9 + 2.0) / 2;
  for (int i : {7, 12, 14, 16, 18}) {
    EXPECT_TRUE(std::isfinite(l.CentreX[i])) << "slot " << i;
    EXPECT_NEAR(l.CentreX[i], mean, 1e-12) << "slot " << i;
  }
  EXPECT_NEAR(l.Width[7], 0.0, 1e-12);
  EXPECT_NEAR(l.Width[12], 0.0, 1e-12);
}

TEST(CaissonBody, RebuildingAUsedListGivesTheSameParts) {
  data::CaissonBlockData banded = caisson(one_chamber());
  add_band(banded, 0.6, 0.5, 0.3, 0.3, 0);
  testing::CaissonShape plain_shape = one_chamber();
  plain_shape.footing_type = 5;
  const data::CaissonBlockData plain = caisson(plain_shape);
  SolidList fresh, used;
  subSetKesonBuzai(plain, fresh);
  subSetKesonBuzai(banded, used);
  subSumBuzai(three_digits(), used);
  subSetKesonBuzai(plain, used);
  ASSERT_EQ(used.Count, fresh.Count);
  for (int i = 0; i < fresh.Count; ++i) {
    EXPECT_EQ(used.Name1[i], fresh.Name1[i]);
    EXPECT_EQ(used.Name2[i], fresh.Name2[i]);
    EXPECT_EQ(used.Width[i], fresh.Width[i]) << "slot " << i;
    EXPECT_EQ(used.Length[i], fresh.Length[i]) << "slot " << i;
    EXPECT_EQ(used.Height[i], fresh.Height[i]) << "slot " << i;
    EXPECT_EQ(used.CentreX[i], fresh.CentreX[i]) << "slot " << i;
    EXPECT_EQ(used.CentreY[i], fresh.CentreY[i]) << "slot " << i;
    EXPECT_EQ(used.Multiplier[i], fresh.Multiplier[i]) << "slot " << i;
    EXPECT_EQ(used.Divisor[i], fresh.Divisor[i]) << "slot " << i;
  }
}

TEST(PartGroups, EqualPiecesGatherAndLowPiecesDrop) {
  PartGroupList g;
  EXPECT_TRUE(subAddBuzai(g, {"a", "", 1.0, 2.0, 0.00009, 1.0, 3.0, 1, 1, 7}));  // too low
  EXPECT_TRUE(subAddBuzai(g, {"a", "", 1.0, 2.0, 0.5, 1.0, 3.0, 1, 1, 7}));
  EXPECT_TRUE(subAddBuzai(g, {"b", "", 1.00005, 2.0, 0.5, 4.0, 3.0, 1, 2, 7}));  // equal within 0.0001
  EXPECT_TRUE(subAddBuzai(g, {"a", "", 1.0, 2.0, 0.5, 1.0, 3.0, 1, 1, 8}));      // other key
  ASSERT_EQ(g.count, 2);
  EXPECT_EQ(g.groups[0].part.Multiplier, 2);
  EXPECT_EQ(g.groups[0].parts, 2);
  SolidList l;
  append_groups(l, g);
  ASSERT_EQ(l.Count, 2);
  EXPECT_NEAR(l.CentreX[0], 2.5, 1e-12);
  EXPECT_EQ(l.Name1[0], "a");
}

}  // namespace
}  // namespace qdx::floating
