// The earth pressure of the fill, its wall friction and the pull-out
// safety, on the hand-worked wall of cellular_fixture.h.
#include <gtest/gtest.h>

#include "engine/cellular/cellular_column.h"
#include "engine/cellular/fill_pressure.h"
#include "engine/cellular/tests/cellular_fixture.h"

namespace qdx::engine {
namespace {

using testing::CellularWall;
using testing::FillLayerInput;

struct Level {
  int kind;
  double level, p;
};

void expect_levels(const CellularPointResult& r, const std::vector<Level>& want) {
  ASSERT_EQ(r.level_count, static_cast<int>(want.size()));
  for (size_t j = 0; j < want.size(); ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(r.level[j].kind, want[j].kind);
    EXPECT_NEAR(r.level[j].level, want[j].level, 1e-9);
    EXPECT_NEAR(r.level[j].p, want[j].p, 1e-9);
  }
}

class FillPressure : public ::testing::Test {
 protected:
  CellularWall w;
  CaissonPart& c = w.run->blocks.block[0].caisson;
};

// Water above the fill: γ' 10 throughout; the pressure grows over the room
// width 4.0 to 4.0 × 10 × 0.6 = 24.000 and stays constant down to -9.0.
// P = 24 × 4 / 2 + 24 × 6 = 48 + 144 = 192.000, F = 192 × 0.7 = 134.400,
// Mf = 134.4 × 22.8 = 3064.320 (side 0).
TEST_F(FillPressure, SingleBlockUnderWater) {
  w.calc();
  ASSERT_EQ(w.checks->cellular[0].flag, 1);
  const CellularPointResult& r = w.point();
  ASSERT_EQ(r.computed, 1);
  ASSERT_EQ(r.nb, 1);
  EXPECT_EQ(r.nl, 2);
  EXPECT_NEAR(r.dl[0], 1.0, 1e-9);
  EXPECT_NEAR(r.dl[1], -9.0, 1e-9);
  EXPECT_NEAR(r.segment[1].height, 10.0, 1e-9);
  EXPECT_EQ(r.surcharge_count, 0);
  EXPECT_EQ(r.q, 0.0);
  expect_levels(r, {{kStackLevel, 1.0, 0}, {kPressureGrows, -3.0, 24.0}, {kPressureConstant, -9.0, 24.0}});
  EXPECT_NEAR(r.level[1].force, 48.0, 1e-9);
  EXPECT_NEAR(r.level[2].force, 144.0, 1e-9);
  EXPECT_EQ(r.level[1].owner, 0);
  const BlockFriction& b = r.block[0];
  EXPECT_NEAR(b.p, 192.0, 1e-9);
  EXPECT_NEAR(b.f, 134.4, 1e-9);
  ASSERT_EQ(b.face_count, 4);
  const double arms[] = {9.9, 5.9, 5.5, 1.5};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(b.arm[k], arms[k], 1e-9);
  EXPECT_NEAR(b.mf, 3064.32, 1e-9);
  EXPECT_NEAR(r.mf, 3064.32, 1e-9);
}

// Side 1 measures the arms from the negative check point, on the sea side
// of the faces: Mf = 134.4 × 26.8 = 3601.920.
TEST_F(FillPressure, SideOneArmsFromTheNegativeCheckPoint) {
  w.study(testing::kTrough);
  w.calc();
  const CellularPointResult& r = w.point(testing::kTrough);
  const double arms[] = {2.5, 6.5, 6.9, 10.9};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(r.block[0].arm[k], arms[k], 1e-9);
  EXPECT_NEAR(r.mf, 3601.92, 1e-9);
}

// Safety-factor method: Wt = 50000 - (15000 - 6000) = 41000,
// F = (41000 + 3064.32) / 20000 = 2.2032 -> 2.203; the design version takes
// column 0 too: Wt = 48000 - 9000 = 39000, R = 42064.32, γa = γMf = 1,
// S = 22000, R / S = 1.91201 -> 1.912.
// Partial-factor method: γMf = 1.02 (sand, wave overturning),
// Mfd = 3125.6064 -> 3125.606; Wt[1] = 48000 - (15500 - 6300) = 38800,
// R = 41925.606, γa = 1.1 (the pull-out factor of the wave situation),
// S = 24200, R / S = 1.73246 -> 1.732.
TEST_F(FillPressure, SafetyFactorAndPartialFactorPaths) {
  struct Row {
    int method;
    double gamma_mf, mfd, wt1, r, gamma_a, s, ratio;
  };
  const Row rows[] = {{0, 1.0, 3064.32, 39000, 42064.32, 1.0, 22000, 1.912},
                      {1, 1.02, 3125.606, 38800, 41925.606, 1.1, 24200, 1.732}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.method);
    w.run->design.partial_factor_method = row.method;
    w.run->design.partial_factor[10][2] = 1.02;
    w.calc();
    const CellularPointResult& r = w.point();
    EXPECT_NEAR(r.wt[0], 41000, 1e-9);
    EXPECT_NEAR(r.f, 2.203, 1e-9);
    EXPECT_EQ(r.f_required, 1.2);
    EXPECT_EQ(r.gamma_mf, row.gamma_mf);
    EXPECT_NEAR(r.mfd, row.mfd, 1e-9);
    EXPECT_NEAR(r.wt[1], row.wt1, 1e-9);
    EXPECT_NEAR(r.r, row.r, 1e-9);
    EXPECT_EQ(r.gamma_a, row.gamma_a);
    EXPECT_NEAR(r.s, row.s, 1e-9);
    EXPECT_NEAR(r.ratio, row.ratio, 1e-9);
  }
}

// The level-1 earthquake and tsunami take γa from the structural analysis
// row of their overturning column (6, 10).
TEST_F(FillPressure, AnalysisFactorOfEarthquakeAndTsunami) {
  w.run->design.partial_factor_method = 1;
  w.run->design.partial_factor[14][6] = 1.3;
  w.run->design.partial_factor[14][10] = 1.4;
  w.study(testing::kSeaQuake);
  w.study(testing::kPush);
  w.calc();
  EXPECT_EQ(w.point(testing::kSeaQuake).gamma_a, 1.3);
  EXPECT_EQ(w.point(testing::kPush).gamma_a, 1.4);
  EXPECT_NEAR(w.point(testing::kPush).s, 1.4 * 22000, 1e-9);
}

// Tsunami formula 3: no fill buoyancy; formula 2: the whole-section sums,
// 30000 - 22000 = 8000 in both versions.
TEST_F(FillPressure, TsunamiFormulaChoosesTheBuoyancyMoment) {
  w.study(testing::kPush);
  w.study(testing::kPull);
  w.run->design.tsunami.slot[0][0].tsunami_formula = 3;
  w.run->design.tsunami.slot[0][1].tsunami_formula = 2;
  w.calc();
  const CellularPointResult& push = w.point(testing::kPush);
  EXPECT_EQ(push.fill_buoyancy_moment[0], 0.0);
  EXPECT_EQ(push.fill_buoyancy_moment[1], 0.0);
  EXPECT_NEAR(push.wt[0], 50000 - 15000, 1e-9);
  const CellularPointResult& pull = w.point(testing::kPull);
  EXPECT_NEAR(pull.fill_buoyancy_moment[0], 8000, 1e-9);
  EXPECT_NEAR(pull.fill_buoyancy_moment[1], 8000, 1e-9);
  EXPECT_NEAR(pull.wt[0], 50000 - (15000 - 8000), 1e-9);
}

// A room at least as wide as the fill is high: one growing sub-layer,
// p = 10 × 10 × 0.6 = 60.000, P = 60 × 10 / 2 = 300.000.
TEST_F(FillPressure, RoomWiderThanTheFillIsHigh) {
  c.room_width[0] = 12.0;
  w.calc();
  const CellularPointResult& r = w.point();
  expect_levels(r, {{kStackLevel, 1.0, 0}, {kPressureGrows, -9.0, 60.0}});
  EXPECT_NEAR(r.block[0].p, 300.0, 1e-9);
}

// Room width equal to the fill height: the level at the depth of the width
// is the bottom of the fill, and the list ends there.
TEST_F(FillPressure, RoomWidthEqualToTheFillHeight) {
  c.room_width[0] = 10.0;
  w.calc();
  expect_levels(w.point(), {{kStackLevel, 1.0, 0}, {kPressureGrows, -9.0, 60.0}});
}

// Two fill layers of switch 1: only the lower one sets DL[0]; the 2.0 m
// above adds neither pressure nor surcharge.
TEST_F(FillPressure, OnlyTheLowestFillLayerSetsTheTop) {
  w.block(0, 0.0, -10.0, 13.0, {{2.0, 1, 20, 12}, {10.0, 1}, {1.0, 3}});
  w.calc();
  const CellularPointResult& r = w.point();
  EXPECT_NEAR(r.dl[0], 1.0, 1e-9);
  EXPECT_EQ(r.surcharge_count, 0);
  EXPECT_NEAR(r.block[0].p, 192.0, 1e-9);
}

// Water at -1.0 inside the fill: a level there, wet 18 above it.
// p = 2 × 18 × 0.6 = 21.600, then + 2 × 10 × 0.6 = 33.600, constant below;
// P = 21.6 + (21.6 + 33.6) + 33.6 × 6 = 21.6 + 55.2 + 201.6 = 278.400.
TEST_F(FillPressure, WaterLevelInsideTheFill) {
  w.run->design.tide_level[0] = -1.0;
  w.calc();
  const CellularPointResult& r = w.point();
  expect_levels(r, {{kStackLevel, 1.0, 0},
                    {kPressureGrows, -1.0, 21.6},
                    {kPressureGrows, -3.0, 33.6},
                    {kPressureConstant, -9.0, 33.6}});
  EXPECT_EQ(r.level[1].gamma, 18.0);
  EXPECT_EQ(r.level[2].gamma, 10.0);
  EXPECT_NEAR(r.block[0].p, 278.4, 1e-9);
}

// Water within 0.0001 of the level -3.0: still inserted, below it; the
// sub-layers down to it stay dry (4 × 18 × 0.6 = 43.200).
TEST_F(FillPressure, WaterLevelEqualToALevelIsInsertedBelowIt) {
  w.run->design.tide_level[0] = -3.00005;
  w.calc();
  const CellularPointResult& r = w.point();
  expect_levels(r, {{kStackLevel, 1.0, 0},
                    {kPressureGrows, -3.0, 43.2},
                    {kPressureConstant, -3.00005, 43.2},
                    {kPressureConstant, -9.0, 43.2}});
  EXPECT_EQ(r.level[2].gamma, 18.0);
  EXPECT_EQ(r.level[3].gamma, 10.0);
}

// Water below the fill: every sub-layer dry, 4 × 18 × 0.6 = 43.200.
TEST_F(FillPressure, WaterBelowTheFill) {
  w.run->design.tide_level[0] = -9.5;
  w.calc();
  expect_levels(w.point(), {{kStackLevel, 1.0, 0}, {kPressureGrows, -3.0, 43.2}, {kPressureConstant, -9.0, 43.2}});
}

// ω 10 alone: q = 10, p0 = 6.000, p = 6 + 24 = 30.000 at the room width.
TEST_F(FillPressure, SurchargeIntensityAlone) {
  w.run->design.surcharge = 10.0;
  w.calc();
  const CellularPointResult& r = w.point();
  EXPECT_EQ(r.surcharge_count, 0);
  EXPECT_EQ(r.q, 10.0);
  expect_levels(r, {{kStackLevel, 1.0, 6.0}, {kPressureGrows, -3.0, 30.0}, {kPressureConstant, -9.0, 30.0}});
}

// A table row from +5.0 to +3.0 (18 / 10) above the water at +1.5, then a
// lid of 1.0 m (switch 2, 23 / 13) from +2.0 to +1.0 cut by the water:
// entries 2.0 × 18, 0.5 × 23, 0.5 × 13; Σγh = 36 + 11.5 + 6.5 = 54,
// q = 5 + 54 = 59.
TEST_F(FillPressure, SurchargeRowsAndALidCutByTheWater) {
  DesignConditions& dc = w.run->design;
  dc.surcharge = 5.0;
  dc.surcharge_layer_count = 1;
  dc.surcharge_layers[0] = {5.0, 3.0, 18.0, 10.0};
  dc.tide_level[0] = 1.5;
  w.block(0, 0.0, -10.0, 12.0, {{1.0, 2, 23, 13}, {10.0, 1}, {1.0, 3}});
  w.calc();
  const CellularPointResult& r = w.point();
  ASSERT_EQ(r.surcharge_count, 3);
  const double want[3][2] = {{2.0, 18.0}, {0.5, 23.0}, {0.5, 13.0}};
  for (int e = 0; e < 3; ++e) {
    EXPECT_NEAR(r.surcharge[e].thickness, want[e][0], 1e-9);
    EXPECT_EQ(r.surcharge[e].gamma, want[e][1]);
  }
  EXPECT_NEAR(r.gamma_h, 54.0, 1e-9);
  EXPECT_NEAR(r.q, 59.0, 1e-9);
  EXPECT_NEAR(r.level[0].p, 35.4, 1e-9);
}

TEST(CheckSuiiLayer, DrySplitSubmerged) {
  EXPECT_EQ(check_suii_layer(2.0, 1.0, 2.0), 2);
  EXPECT_EQ(check_suii_layer(2.0, 1.0, 1.99995), 2);
  EXPECT_EQ(check_suii_layer(2.0, 1.0, 1.5), 1);
  EXPECT_EQ(check_suii_layer(2.0, 1.0, 1.0), 0);
  EXPECT_EQ(check_suii_layer(2.0, 1.0, 1.00005), 0);
}

TEST(AddDoatsuLevel, EqualLevelsKeepTheirOrder) {
  CellularPointResult r;
  add_doatsu_level(r, 1.0, kStackLevel);
  add_doatsu_level(r, -3.0, kPressureGrows);
  add_doatsu_level(r, -3.00001, kStackLevel);
  add_doatsu_level(r, 0.0, kPressureConstant);
  ASSERT_EQ(r.level_count, 4);
  EXPECT_EQ(r.level[1].kind, kPressureConstant);
  EXPECT_EQ(r.level[2].kind, kPressureGrows);
  EXPECT_EQ(r.level[3].kind, kStackLevel);
  for (int k = 4; k < kCellularPressureLevels; ++k) EXPECT_TRUE(add_doatsu_level(r, -k, kStackLevel));
  EXPECT_FALSE(add_doatsu_level(r, 5.0, kStackLevel));
  EXPECT_EQ(r.level_count, kCellularPressureLevels);
}

}  // namespace
}  // namespace qdx::engine
