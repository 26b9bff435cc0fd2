// The backfill drawing bundle, worked by hand on the caisson of
// report_fixture.h (blocks from -10 to +5): a trial wedge at the check
// point (level -10) with d1 5, d2 3, d3 4, h1 4 and a mound 5 thick, so that
// dmax = 5 and the levels span +5 to -15 = 20:
//   scale = min(2500 / 5, 1500 / 20) = 75, y0 = 20 × 75 + 200 = 1700,
//   rows = 2000 / 100 = 20, W = (375 / 100 + 1) × 100 = 400;
//   Y(level) = 1700 - trunc((level + 15) × 75): heel -10 → 1325,
//   top -6 → 1025, wall top +5 → 200, mound bottom -15 → 1700;
//   X(w) = 1400 + trunc(75 w): d1 → 1775, d2 → 1625, d3 → 1700, d4 2 → 1550.
#include <gtest/gtest.h>

#include "engine/checks/backfill_drawings.h"
#include "engine/checks/backfill_report.h"
#include "engine/checks/backfill_stage.h"
#include "engine/checks/tests/report_fixture.h"

namespace qdx::engine::testing {
namespace {

constexpr const char* kBundle = "16URAGOME.PZA";

struct Drawings : ReportCase {
  Drawings() {
    for (auto& slot : run->design.case_switch)
      for (int& s : slot) s = kCaseSkipped;
    study(kCrest);
    BackfillResult& b = wedge();
    b.method = kMethodWedges;
    b.d1 = 5, b.d2 = 3, b.d3 = 4, b.h1 = 4, b.h2 = 5, b.d4 = 2, b.tan_angle = 1.0, b.wedge_flag = 0;
    results->cases[kCrest].backfill_flag = 1;
    run->wall_bottom_level = -10;
  }
  BackfillResult& wedge() { return results->cases[kCrest].backfill[0]; }

  std::vector<std::string> bundle() {
    write_uragome_pdt(*run, inputs());
    return lines(kBundle);
  }
};

TEST(BackfillDrawings, LayoutFromTheWidestBackfillAndTheLevelSpread) {
  Drawings c;
  const UragomeLayout l = uragome_layout(*c.run, *c.results);
  EXPECT_DOUBLE_EQ(l.scale, 75);
  EXPECT_EQ(l.y0, 1700);
  EXPECT_EQ(l.rows, 20);
  EXPECT_EQ(l.width, 400);
  EXPECT_DOUBLE_EQ(l.y_low, -15);
}

TEST(BackfillDrawings, TrialWedgeFigure) {
  Drawings c;
  const std::vector<std::string> l = c.bundle();
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], "ZAN000.PZK");
  EXPECT_EQ(l[1], "46  20");
  EXPECT_EQ(l.back(), "$E");
  for (const char* line : {
           "L 1400 1325 1100 1325 0 3", "L 1400 1325 1400  200 0 3", "L 1400  200 1200  200 0 3",  // wall face
           "L 1400 1325 1775 1325 0 3", "L 1775 1325 1625 1025 0 3", "L 1625 1025 1400 1025 0 3",  // outline
           "L 1400 1350 1400 1380 0 3", "Y 1400 1365 1775 1365   50   30 2",                       // d1, 40 below
           "K 1462 1425   50   50  0   2", "d1 = 5.000",                                           // (375 - 250) / 2
           "L 1100 1700 1700 1700 0 3", "L 1700 1700 1775 1325 0 3",                               // mound
           "L 1400 1325 1550 1175 1 3", "L 1550 1175 1400 1175 1 3",                               // failure plane
           "P 1500 1325 1400 1325 1470 1255 2",                                                    // 45° arc
           "K 1525 1310   50   50  0   2", "θ= 45.000ﾟ",
           "K 1350 1300   50   50  90  2", "h1 = 4.000",  // at 1400 - 40 - 10, 1325 - (300 - 250) / 2
       })
    EXPECT_TRUE(has_line(l, line)) << line;
  // d4 meets the slope 150 below the top: its row goes 50 above it, 150
  // long, a plain line.
  EXPECT_TRUE(has_line(l, "L 1400 1125 1550 1125 0 3"));
  EXPECT_TRUE(has_line(l, "d4 = 2.000"));
  EXPECT_TRUE(has_line(l, "d3 = 4.000"));
}

// "URAGOMEZ.DAT" line 2 = 1: mirrored at W + 300 = 700, right of the marks.
TEST(BackfillDrawings, MirroredFigure) {
  Drawings c;
  c.run->uragomez_switch = 1;
  const std::vector<std::string> l = c.bundle();
  for (const char* line : {"L  700 1325 1000 1325 0 3", "L  700 1325  325 1325 0 3", "P  630 1255  700 1325  600 1325 2",
                           "K  300 1310   50   50  0   2"})
    EXPECT_TRUE(has_line(l, line)) << line;
}

// The provisional backfill on side 0 with the failure plane on the slope,
// without a mound: the levels span +5 to -10, scale min(500, 1500 / 15) =
// 100, Y(level) = 1700 - 100 (level + 10); the pressure arrow ends at the
// heel level + ya (-8 → 1500).
TEST(BackfillDrawings, ProvisionalBackfillPressure) {
  Drawings c;
  BackfillResult& b = c.wedge();
  b.method = kMethodProvisional;
  b.h2 = 0, b.d3 = 0, b.ya = 2, b.p_dash = 60.5, b.pa = 63.6;
  const std::vector<std::string> l = c.bundle();
  EXPECT_TRUE(has_line(l, "Y 1550 1450 1400 1500   50   30 1"));
  EXPECT_TRUE(has_line(l, "K 1560 1475   50   50   0  2"));
  EXPECT_TRUE(has_line(l, "Pp'= 60.500(63.600)"));
  EXPECT_TRUE(has_line(l, "d3 = 2.000"));  // the point where the plane meets the slope
  EXPECT_TRUE(has_line(l, "K 1230 1625   50   50  90  2"));  // h1 at 1400 - 160 - 10
  EXPECT_TRUE(has_line(l, "Y 1240 1700 1240 1300   50   30 2"));
}

TEST(BackfillDrawings, BlocksHaveNoFigure) {
  Drawings c;
  c.wedge().method = kMethodBlocks;
  EXPECT_TRUE(c.bundle().empty());
  EXPECT_TRUE(c.dir.exists(kBundle));
}

// Without a width there is nothing to scale the figures by: each drawing
// holds its name, its size ((200 + 300) / 100 rows) and its end, the run
// says so once and goes on.
TEST(BackfillDrawings, AZeroWidthLeavesTheFiguresOut) {
  Drawings c;
  c.study(kTrough);
  BackfillResult& b = c.wedge();
  b.d1 = b.d2 = b.d3 = 0;
  c.results->cases[kTrough].backfill[0] = b;
  c.results->cases[kTrough].backfill_flag = 1;
  std::vector<std::string> l;
  EXPECT_EQ(ending_status([&] { l = c.bundle(); }), 99);
  EXPECT_EQ(l, (std::vector<std::string>{"ZAN000.PZK", "46  5", "$E", "ZAN010.PZK", "46  5", "$E"}));
  ASSERT_EQ(c.captured.messages.size(), 1u);
  EXPECT_EQ(c.captured.messages[0], "裏込め図|裏込め図の寸法が0のため作図できません。\nデータを確認して下さい。");
}

}  // namespace
}  // namespace qdx::engine::testing
