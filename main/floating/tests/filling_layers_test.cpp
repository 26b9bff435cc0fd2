// The ballast and stabilizer layers: volumes of one square chamber worked by
// hand (filling_hand_check.py beside this file) and the edge cases of the
// three builders.
#include <gtest/gtest.h>

#include <string>

#include "main/floating/caisson_body.h"
#include "main/floating/chamber_layers.h"
#include "main/floating/filling_cells.h"
#include "main/floating/symmetric_layer.h"
#include "main/floating/tests/caisson_fixture.h"

namespace qdx::floating {
namespace {

using testing::caisson;
using testing::CaissonShape;
using testing::three_digits;

constexpr int kNone = -1;

// One square chamber 4.0 × 4.0, haunches of legs 0.4, floor 0.5 above the
// base, walls 0.4.
data::CaissonBlockData square_chamber(double h = 0.4) {
  return caisson({.B = 4.8, .L = 4.8, .H = 6.0, .F = 0.5, .s = 0.4, .e = 0.4, .h = h, .widths = {4.0}});
}

ChamberCentres centres_of(const data::CaissonBlockData& k) {
  SolidList body;
  return subSetKesonBuzai(k, body);
}

SolidList summed(SolidList list) {
  subSumBuzai(three_digits(), list);
  return list;
}

TEST(FillingLayers, SquareChamberVolumesByHand) {
  // From the floor: 0.3 thick lies inside the haunch zone, 1.0 above it.
  const data::CaissonBlockData k = square_chamber();
  const ChamberCentres xc = centres_of(k);
  const struct {
    double t, volume;
  } cases[] = {{0.3, 3.666}, {1.0, 14.571}};
  for (const auto& c : cases) {
    SolidList symmetric, ballast, stabilizer;
    subAnteizai(k, xc, symmetric, c.t, "砂", 18.0, 0);
    subSetBallastBuzai(k, ballast, 0, c.t, 22.6, xc, kWholeChamber);
    subSetAnteizaiBuzai(k, stabilizer, c.t, 18.0, xc, kNone, 0, kWholeChamber, 0, 0);
    for (const SolidList* l : {&symmetric, &ballast, &stabilizer}) {
      SCOPED_TRACE(c.t);
      EXPECT_EQ(l->Count, 5);
      EXPECT_NEAR(summed(*l).TotalVolume, c.volume, 1e-9);
    }
    // The prism is the plan at the layer's top: narrowed by the haunch
    // inside a thin layer, the whole chamber above the haunch.
    const double plan = c.t < 0.4 ? 4.0 - 2 * (0.4 - c.t) : 4.0;
    EXPECT_NEAR(symmetric.Width[0], plan, 1e-12);
    EXPECT_NEAR(symmetric.Length[0], plan, 1e-12);
    EXPECT_NEAR(ballast.Width[0], plan, 1e-12);
    EXPECT_NEAR(stabilizer.Width[0], plan, 1e-12);
  }
}

TEST(FillingLayers, EqualChambersGroupedIntoCells) {
  // 3.0, 3.5, 3.5, 3.0 across, partitions 0.3: chamber centres 1.9, 5.45,
  // 9.25, 12.8 from the sea-side face; three chambers of 4.0 along.
  const data::CaissonBlockData k = caisson(
      {.B = 14.7, .L = 13.4, .F = 0.5, .s = 0.4, .p = 0.3, .e = 0.4, .q = 0.3, .h = 0.2,
       .widths = {3.0, 3.5, 3.5, 3.0}, .along = 3});
  SolidList l;
  subAnteizai(k, centres_of(k), l, 1.0, "砂", 18.0, 0);
  EXPECT_DOUBLE_EQ(l.Width[0], 3.0);
  EXPECT_DOUBLE_EQ(l.Width[1], 3.5);
  for (int i : {0, 1}) {
    EXPECT_DOUBLE_EQ(l.Length[i], 4.0);
    EXPECT_EQ(l.Multiplier[i], 6);
    EXPECT_NEAR(l.CentreX[i], 7.35, 1e-12);
    EXPECT_EQ(l.Name1[i], "砂");
  }
  EXPECT_EQ(l.Name1[2], "    垂直ハンチ");  // the third part is no third cell
}

TEST(FillingLayers, NearlyEqualWidthsAreSeparateCellsSharingTheirCentre) {
  // 3.0 and 3.00005 across, then 4.0: centres 1.9 and 5.200025 for the first
  // two, whose mean both cells take.
  const data::CaissonBlockData k =
      caisson({.B = 11.6, .F = 0.5, .s = 0.4, .p = 0.3, .h = 0.2, .widths = {3.0, 3.00005, 4.0}});
  SolidList l;
  subAnteizai(k, centres_of(k), l, 1.0, "砂", 18.0, 0);
  EXPECT_DOUBLE_EQ(l.Width[0], 3.0);
  EXPECT_DOUBLE_EQ(l.Width[1], 3.00005);
  EXPECT_DOUBLE_EQ(l.Width[2], 4.0);
  const double mean = (1.9 + (0.4 + 3.0 + 0.3 + 3.00005 / 2)) / 2;
  EXPECT_NEAR(l.CentreX[0], mean, 1e-12);
  EXPECT_NEAR(l.CentreX[1], mean, 1e-12);
  EXPECT_EQ(l.Multiplier[0], 1);
  EXPECT_EQ(l.Multiplier[1], 1);
}

// 8 × 8 chambers: four widths across mirrored, eight lengths along.
data::CaissonBlockData many_chambers(const std::vector<double>& across) {
  data::CaissonBlockData k =
      caisson({.B = 30, .L = 40, .F = 0.5, .s = 0.4, .p = 0.3, .e = 0.4, .q = 0.3, .h = 0.2, .widths = across,
               .along = 8});
  for (int j = 0; j < 8; ++j) k.room_lengths[j] = 2.0 + 0.5 * j;
  return k;
}

TEST(FillingLayers, EveryCellOfEightByEightChambersIsHeld) {
  const data::CaissonBlockData k = many_chambers({2.0, 2.5, 3.0, 3.5, 3.5, 3.0, 2.5, 2.0});
  ASSERT_TRUE(symmetric_layer_fits(k));
  const ChamberCentres xc = centres_of(k);
  const struct {
    double b;  // underside above the floor: on the floor (case 4), inside the haunch (case 2)
    int parts;
  } cases[] = {{0, 32 + 1 + 4 + 8 + 1}, {0.1, 32 + 1 + 4 + 8 + 2}};
  for (const auto& c : cases) {
    SolidList l;
    subAnteizai(k, xc, l, 1.0, "砂", 18.0, c.b);
    ASSERT_EQ(l.Count, c.parts);
    subSumBuzai(three_digits(), l);
    double prisms = 0;
    int chambers = 0;
    for (int i = 0; i < 32; ++i) {
      prisms += l.Volume[i];
      chambers += l.Multiplier[i];
    }
    EXPECT_EQ(chambers, 64);
    // Every chamber's plan once: (2·(2.0 + 2.5 + 3.0 + 3.5)) × (2.0 + … + 5.5) × 1.0
    EXPECT_NEAR(prisms, 22.0 * 30.0, 1e-9);
  }
  // Widths that only nearly mirror each other give 8 × 8 cells: more parts
  // than a list holds.
  EXPECT_FALSE(symmetric_layer_fits(many_chambers({2.0, 2.5, 3.0, 3.5, 3.50005, 3.00005, 2.50005, 2.00005})));
}

TEST(FillingLayers, StabilizerTwoExactlyAtTheHaunchTop) {
  const data::CaissonBlockData k = square_chamber();
  const ChamberCentres xc = centres_of(k);
  SolidList symmetric, chambers;
  subAnteizai(k, xc, symmetric, 0.5, "押さえｺﾝｸﾘｰﾄ", 22.6, 0.4);
  ASSERT_EQ(symmetric.Count, 2);  // prism and vertical haunch of legs h
  EXPECT_DOUBLE_EQ(symmetric.Width[1], 0.4);
  EXPECT_NEAR(symmetric.CentreY[0], 0.5 + 0.4 + 0.25, 1e-12);
  subSetAnteizaiBuzai(k, chambers, 0.5, 22.6, xc, kNone, 0, kWholeChamber, 0.4, 1);
  ASSERT_EQ(chambers.Count, 2);  // prism and vertical haunch of legs 0
  EXPECT_DOUBLE_EQ(chambers.Width[1], 0.0);
  EXPECT_EQ(chambers.Name1[0], "安定材A室   ");
}

TEST(FillingLayers, LayerAboveTheWallsIsNotClipped) {
  // 8.0 thick in chambers 5.5 high: the full plan, less the whole fillets.
  const data::CaissonBlockData k = square_chamber();
  SolidList l;
  subAnteizai(k, centres_of(k), l, 8.0, "砂", 18.0, 0);
  EXPECT_DOUBLE_EQ(l.Height[0], 8.0);
  EXPECT_DOUBLE_EQ(l.Height[1], 8.0);
  EXPECT_NEAR(summed(l).TotalVolume, 16.0 * 8 - 0.08 * 4 * 8 - 1.024 - 0.085, 1e-9);
}

TEST(FillingLayers, NoHaunches) {
  const data::CaissonBlockData k = square_chamber(0);
  const ChamberCentres xc = centres_of(k);
  SolidList symmetric, ballast, stabilizer;
  subAnteizai(k, xc, symmetric, 0.3, "砂", 18.0, 0);
  EXPECT_EQ(symmetric.Count, 1);  // the floor counts as the haunch top
  subSetBallastBuzai(k, ballast, 0, 0.3, 22.6, xc, kWholeChamber);
  ASSERT_EQ(ballast.Count, 5);
  subSumBuzai(three_digits(), ballast);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(ballast.Volume[i], 0.0);
  EXPECT_NEAR(ballast.TotalVolume, 16.0 * 0.3, 1e-9);
  subSetAnteizaiBuzai(k, stabilizer, 0.3, 18.0, xc, kNone, 0, kWholeChamber, 0, 0);
  ASSERT_EQ(stabilizer.Count, 2);
  EXPECT_NEAR(summed(stabilizer).TotalVolume, 16.0 * 0.3, 1e-9);
}

TEST(FillingLayers, EmptyLayers) {
  const data::CaissonBlockData k = square_chamber();
  const ChamberCentres xc = centres_of(k);
  SolidList l;
  const auto refilled = [&](auto build) {
    l.Count = 7;
    build();
    return l.Count;
  };
  EXPECT_EQ(refilled([&] { subAnteizai(k, xc, l, 0.00009, "砂", 18.0, 0); }), 0);
  EXPECT_EQ(refilled([&] { subAnteizai(k, xc, l, -0.5, "砂", 18.0, 0); }), 0);
  EXPECT_EQ(refilled([&] { subSetBallastBuzai(k, l, kNone, 0.3, 22.6, xc, kWholeChamber); }), 0);
  EXPECT_EQ(refilled([&] { subSetBallastBuzai(k, l, 0, 0, 22.6, xc, kWholeChamber); }), 0);
  EXPECT_EQ(refilled([&] { subSetBallastBuzai(k, l, 1, 0.3, 22.6, xc, kWholeChamber); }), 0);  // no chamber 2
  EXPECT_EQ(refilled([&] { subSetAnteizaiBuzai(k, l, 0, 18.0, xc, kNone, 0, kWholeChamber, 0, 0); }), 0);
}

TEST(FillingLayers, NoBallastSideLaysStabilizersOnTheFloor) {
  // Three chambers 3.0 across; a ballast thickness without a side is ignored.
  const data::CaissonBlockData k =
      caisson({.B = 10.4, .F = 0.5, .s = 0.4, .p = 0.4, .h = 0.2, .widths = {3.0, 3.0, 3.0}});
  const ChamberCentres xc = centres_of(k);
  SolidList s1, s2;
  subSetAnteizaiBuzai(k, s1, 0.3, 18.0, xc, kNone, 0.5, kWholeChamber, 0, 0);
  subSetAnteizaiBuzai(k, s2, 0.2, 22.6, xc, kNone, 0.5, kWholeChamber, 0.3, 1);
  ASSERT_EQ(s1.Count, 15);
  ASSERT_EQ(s2.Count, 6);
  for (int chamber = 0; chamber < 3; ++chamber) {
    EXPECT_NEAR(s1.CentreY[chamber * 5], 0.5 + 0.15, 1e-12);
    EXPECT_NEAR(s2.CentreY[chamber * 2], 0.5 + 0.3 + 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(s1.CentreX[chamber * 5], xc.centre[chamber]);
  }
}

TEST(FillingLayers, BallastInTheLastOfThreeChambers) {
  // Stabilizer 1 of 0.3 lies on the floor of A and B (five parts each) and on
  // the 0.5 of ballast in C, above the haunch of 0.4 (two parts).
  const data::CaissonBlockData k =
      caisson({.B = 10.4, .F = 0.5, .s = 0.4, .p = 0.4, .h = 0.4, .widths = {3.0, 3.0, 3.0}});
  const ChamberCentres xc = centres_of(k);
  SolidList s1;
  subSetAnteizaiBuzai(k, s1, 0.3, 18.0, xc, 2, 0.5, kWholeChamber, 0, 0);
  ASSERT_EQ(s1.Count, 12);
  EXPECT_EQ(s1.Name1[10], "安定材C室   ");
  EXPECT_NEAR(s1.CentreY[10], 0.5 + 0.5 + 0.15, 1e-12);
  EXPECT_DOUBLE_EQ(s1.Width[10], 3.0);
}

TEST(FillingLayers, OneChamberAcrossSplitsIntoHalves) {
  // Sea-side footing of 1.0: the chamber runs from 1.4 to 5.4, its middle at
  // 3.4. Ballast 0.3 in one half (the haunch rises 0.1 above it), stabilizer
  // 1 of 0.5 and stabilizer 2 of 0.2 in the other.
  const data::CaissonBlockData k =
      caisson({.footing_type = 3, .B = 4.8, .L = 4.8, .F = 0.5, .tf = 0.5, .f = 1.0, .s = 0.4, .e = 0.4, .h = 0.4,
               .widths = {4.0}});
  const ChamberCentres xc = centres_of(k);
  for (int16_t half : {kSeaSideHalf, kHarbourSideHalf}) {
    SCOPED_TRACE(half);
    const bool sea = half == kSeaSideHalf;
    SolidList ballast, s1, s2;
    subSetBallastBuzai(k, ballast, 0, 0.3, 22.6, xc, half);
    subSetAnteizaiBuzai(k, s1, 0.5, 18.0, xc, 0, 0.3, half, 0, 0);
    subSetAnteizaiBuzai(k, s2, 0.2, 22.6, xc, 0, 0.3, half, 0.5, 1);
    const auto in_half = [](const SolidList& l, bool sea_side) {
      for (int i = 0; i < l.Count; ++i) {
        const double x = l.CentreX[i];
        if (sea_side ? !(x >= 1.4 && x <= 3.4) : !(x >= 3.4 && x <= 5.4)) return false;
      }
      return l.Count > 0;
    };
    EXPECT_TRUE(in_half(ballast, sea));
    EXPECT_TRUE(in_half(s1, !sea));
    EXPECT_TRUE(in_half(s2, !sea));
    // The ballast prism 1.9 wide from the haunch's edge to the middle.
    EXPECT_DOUBLE_EQ(ballast.Width[0], 1.9);
    EXPECT_NEAR(ballast.CentreX[0], sea ? 1.5 + 0.95 : 3.4 + 0.95, 1e-12);
    // Stabilizer 1 starts on the floor of its half, stabilizer 2 on it.
    EXPECT_EQ(s1.Count, 5);
    EXPECT_NEAR(s1.CentreY[0], 0.5 + 0.25, 1e-12);
    EXPECT_NEAR(s2.CentreY[0], 0.5 + 0.5 + 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(s1.Width[0], 2.0);
    EXPECT_EQ(ballast.Multiplier[1], 2);  // the two vertical haunches of the half
  }
}

TEST(FillingCells, DistinctValuesInOrderOfFirstAppearance) {
  const double values[] = {3.0, 3.5, 3.5, 3.0, 4.0};
  const DistinctValues d = subUniqVal(values, 5);
  ASSERT_EQ(d.count, 3);
  EXPECT_DOUBLE_EQ(d.value[0], 3.0);
  EXPECT_DOUBLE_EQ(d.value[2], 4.0);
  EXPECT_EQ(d.multiplicity[0], 2);
  EXPECT_EQ(d.multiplicity[1], 2);
  EXPECT_EQ(d.multiplicity[2], 1);
  const double along[] = {4.0, 5.0, 4.0};
  const FillingCells cells = subCellGrid(d, subUniqVal(along, 3));
  ASSERT_EQ(cells.count, 6);
  // Along in the outer loop: the first three cells carry the widths across.
  EXPECT_DOUBLE_EQ(cells.cell[1].across, 3.5);
  EXPECT_DOUBLE_EQ(cells.cell[1].along, 4.0);
  EXPECT_EQ(cells.cell[1].multiplicity, 4);
  EXPECT_DOUBLE_EQ(cells.cell[5].along, 5.0);
  EXPECT_EQ(cells.cell[5].multiplicity, 1);
}

}  // namespace
}  // namespace qdx::floating
