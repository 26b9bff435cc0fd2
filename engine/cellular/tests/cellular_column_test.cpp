// Stacking of cellular blocks into one column, and the columns the check
// refuses.
#include <gtest/gtest.h>

#include "engine/cellular/cellular_column.h"
#include "engine/cellular/cellular_report.h"
#include "engine/cellular/cellular_sheet.h"
#include "engine/cellular/tests/cellular_fixture.h"
#include "engine/run/end_calc.h"

namespace qdx::engine {
namespace {

using testing::CellularWall;

class CellularColumn : public ::testing::Test {
 protected:
  CellularWall w;

  // Block B in slot 1 on the front face (1.0) and top (+1.0) of block A,
  // without a footing: fill 4.0 m over nothing, rooms 4.0 m; block A's
  // first room widened to 5.0 m. Water at +6.0 above everything.
  CaissonPart& upper(double dx = 0) {
    CaissonPart& b = w.block(1, 1.0 + dx, 1.0, 4.0, {{4.0, 1}});
    b.footing_kind = 5;
    w.run->blocks.block_label_no[1] = 1;
    w.run->check_points[0].related_block[1] = 1;
    w.run->blocks.block[0].caisson.room_width[0] = 5.0;
    w.run->design.tide_level[0] = 6.0;
    return b;
  }

  int status_of_calc() {
    return testing::ending_status([&] { w.calc(); });
  }
};

// DL = +5, +1, -9. Levels: +5, +1 (grows over B's 4.0 m: 24.000), +1 again
// (stack level, constant), -3 (4.0 under DL[1], constant), -4 (5.0 under
// DL[1], grows by 1 × 10 × 0.6 to 30.000), -9 (constant).
// B owns the levels down to +1: P = 48 + 0 = 48.000, F = 33.600, faces at
// 1.5, 5.5, 5.9, 9.9 (arms 9.9 + 5.9 + 5.5 + 1.5 = 22.8): Mf = 766.080.
// A: P = 24 × 4 + (24 + 30) / 2 × 1 + 30 × 5 = 96 + 27 + 150 = 273.000,
// F = 191.100, faces at 1.5, 6.5, 6.9, 10.9 (arms 19.8): Mf = 3783.780.
// ΣMf = 4549.860.
TEST_F(CellularColumn, TwoBlocksStackedFlushFormOneColumn) {
  upper();
  w.calc();
  const CellularPointResult& r = w.point();
  ASSERT_EQ(r.nb, 2);
  EXPECT_EQ(r.stack[0], 1);
  EXPECT_EQ(r.stack[1], 0);
  EXPECT_NEAR(r.dl[0], 5.0, 1e-9);
  EXPECT_NEAR(r.dl[1], 1.0, 1e-9);
  EXPECT_NEAR(r.dl[2], -9.0, 1e-9);
  ASSERT_EQ(r.level_count, 6);
  const double levels[] = {5, 1, 1, -3, -4, -9}, p[] = {0, 24, 24, 24, 30, 30};
  const int kinds[] = {kStackLevel, kPressureGrows, kPressureConstant, kPressureConstant, kPressureGrows,
                       kPressureConstant};
  const int owners[] = {-1, 0, 0, 1, 1, 1};
  for (int j = 0; j < 6; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(r.level[j].level, levels[j], 1e-9);
    EXPECT_NEAR(r.level[j].p, p[j], 1e-9);
    EXPECT_EQ(r.level[j].kind, kinds[j]);
    EXPECT_EQ(r.level[j].owner, owners[j]);
  }
  EXPECT_NEAR(r.block[0].p, 48.0, 1e-9);
  EXPECT_NEAR(r.block[0].mf, 766.08, 1e-9);
  EXPECT_NEAR(r.block[1].p, 273.0, 1e-9);
  EXPECT_NEAR(r.block[1].mf, 3783.78, 1e-9);
  EXPECT_NEAR(r.mf, 4549.86, 1e-9);
}

// A block 0.001 m off the front face stands on nothing of the column: the
// run stops with its warning and status -1, and "mode.flg" says so.
TEST_F(CellularColumn, OffsetBlockStopsTheRunWithModeFlag) {
  upper(0.001);
  struct Context {
    CellularWall* w;
  } context{&w};
  w.dir.write("mode.flg", "0\r\n");
  const int code = run_to_end(w.run->folder, [](void* c) { static_cast<Context*>(c)->w->calc(); }, &context);
  EXPECT_EQ(code, 1);
  ASSERT_EQ(w.captured.messages.size(), 1u);
  EXPECT_EQ(w.captured.messages[0], "Warning|中詰め土圧計算不可能");
  EXPECT_EQ(w.dir.read("mode.flg").substr(0, 2), "-1");
}

// A block of the column without fill of pull-out switch 1 is refused.
TEST_F(CellularColumn, BlockWithoutPullOutFillIsRefused) {
  upper();
  w.block(1, 1.0, 1.0, 4.0, {{4.0, 2}}).footing_kind = 5;
  EXPECT_EQ(status_of_calc(), -1);
  ASSERT_EQ(w.captured.messages.size(), 1u);
  EXPECT_EQ(w.captured.messages[0],
            "Warning|ブロックB に抜け出し区分1の中詰め層がないため、中詰め土圧を計算できません。");
}

// No cellular block on the check plane of the side: the point is skipped.
TEST_F(CellularColumn, PointWithoutABlockOnItsPlaneIsSkipped) {
  w.run->check_points[0].check_level = -5.0;
  w.calc();
  EXPECT_EQ(w.checks->cellular[0].flag, 0);
  EXPECT_EQ(w.point().computed, 0);
}

// Twenty blocks, the top one in slot 0 and the base in slot 19, each 3.0 m
// of fill with its room 0.1 m wider than the one above, water inside the
// fill: the column takes every slot, and the pressure levels reach
// 1 + 2 + 3 × 19 = 60, and 61 with the water level.
TEST_F(CellularColumn, TwentyBlocksFillTheTables) {
  for (int s = 0; s < kBlockSlots; ++s) {
    const double bottom = -10.0 + 3.0 * (kBlockSlots - 1 - s);
    CaissonPart& c = w.block(s, 0.0, bottom, 3.0, {{3.0, 1}});
    c.footing_kind = 5;
    c.room_width[0] = 1.0 + 0.1 * s;
    w.run->check_points[0].related_block[s] = 1;
  }
  w.run->design.tide_level[0] = 20.5;
  w.calc();
  const CellularPointResult& r = w.point();
  ASSERT_EQ(r.nb, kBlockSlots);
  for (int k = 0; k < kBlockSlots; ++k) EXPECT_EQ(r.stack[k], k);
  EXPECT_NEAR(r.dl[0], 50.0, 1e-9);
  EXPECT_EQ(r.level_count, 61);
  EXPECT_NEAR(r.level[r.level_count - 1].level, -10.0, 1e-9);
}

// Eight rooms give sixteen wall faces; three table rows and seven lids over
// the fill, every one cut by the water where it can be, give every
// surcharge entry the data allow.
TEST_F(CellularColumn, EightRoomsAndEverySurchargeEntry) {
  std::vector<testing::FillLayerInput> layers(7, {0.5, 2, 23, 13});
  layers.push_back({6.0, 1});
  CaissonPart& c = w.block(0, 0.0, -10.0, 9.5, layers);
  c.rooms_x = kRooms;
  for (double& width : c.room_width) width = 1.0;
  DesignConditions& dc = w.run->design;
  dc.tide_level[0] = -1.25;  // inside the fourth lid (-1.0 to -1.5)
  dc.surcharge_layer_count = kSurchargeLayers;
  for (auto& row : dc.surcharge_layers) row = {1.0, -3.0, 18, 10};
  w.calc();
  const CellularPointResult& r = w.point();
  EXPECT_EQ(r.block[0].face_count, kCellularFaces);
  EXPECT_EQ(r.surcharge_count, 2 * kSurchargeLayers + 8);
  // Faces: 1.0 + 0.5 = 1.5, then 1.0 and 0.4 in turn up to 1.5 + 8 × 1.0 + 7 × 0.4 = 12.3.
  EXPECT_NEAR(r.block[0].arm[kCellularFaces - 1], 11.4 - 12.3, 1e-9);
  // The sheet, report and drawing print every face and entry.
  EXPECT_EQ(write_nukedashi_txt(*w.run, *w.checks), 0);
  EXPECT_EQ(write_snaka_pdt(*w.run, *w.checks), 0);
  const std::string sheet = text::from_cp932(w.dir.read("中詰め抜け出し.TXT"));
  // The sixteenth arm, below 0 after " + ": in parentheses, in the sheet
  // and the report.
  EXPECT_NE(sheet.find(" + 0.100 + (-0.900)) = "), std::string::npos);
  EXPECT_NE(text::from_cp932(w.dir.read("17SNAKA.PDT")).find(" + 0.100 + (-0.900)) = "), std::string::npos);
  EXPECT_TRUE(w.dir.exists("17SNAKA.PZA"));
}

}  // namespace
}  // namespace qdx::engine
