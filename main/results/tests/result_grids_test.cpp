// The cells of the three grids and their judgements, for values on both
// sides of each limit.
#include <gtest/gtest.h>

#include "main/results/tests/result_window_fixture.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::results {
namespace {

using testing::block;
using testing::BlockText;
using testing::ground_line;
using testing::kNoGroup;
using testing::ResultWindowTest;

const ui::Color kBlueOk = ui::rgb(0, 0, 255);
const ui::Color kRedOut = ui::rgb(255, 0, 0);
const ui::Color kBlack = ui::rgb(0, 0, 0);

struct Expect {
  int row, col;
  const char* text;
  ui::Color colour;
};

void expect_cells(const ui::DisplayGrid& g, std::initializer_list<Expect> cells, const char* what) {
  for (const Expect& e : cells) {
    EXPECT_EQ(g.text(e.row, e.col), e.text) << what << " cell " << e.row << "," << e.col;
    EXPECT_EQ(g.cell_fore_color(e.row, e.col), e.colour) << what << " colour " << e.row << "," << e.col;
  }
}

// Four points of a safety-factor run: plain judgements, flags 2 and 7,
// anchors; backfill codes 3, 1, 0; pull-out values about their limits.
BlockText four_points() {
  BlockText b = block("   0,   0,   0,   1.500", 4);
  b.backfill_flag = "   1";
  b.cellular_flag = "   1";
  auto& p = b.points;
  p[0].set0 = "   1.234,    1.20,   0,   2.345,    1.20,   1";
  p[1].set0 = "   0.900,    1.20,   2,  -0.000,    1.20,   7";
  p[2].set0 = "   1.234,    1.20,   0,   2.345,    1.20,   0";
  p[2].anchor = "   1.105,    1.20,   2.205,    1.20,1";
  p[3].xy = "  16.000, -10.000";
  p[0].backfill = "   3,   1.310,    1.20,   1,   1.300,    1.00,   0,   2.310,    1.20,   0,   2.300,    1.00,   0";
  p[1].backfill = "   1,   1.410,    1.20,   0,   1.400,    1.00,   0,   2.410,    1.20,   1,   2.400,    1.00,   0";
  p[0].cellular = "   1,   0.00005,   1.200,   0.000,   1.000";
  p[1].cellular = "   1,   0.0001,   1.200,   0.000,   1.000";
  p[2].cellular = "   1,   1.200,   1.200,   0.800,   1.000";
  return b;
}

TEST_F(ResultWindowTest, CheckPointGridPlainBackfillAndPullOut) {
  write_results("   4,   0,   0,\"x\"", {four_points()});
  open([&](ResultWindow& w) {
    const ui::DisplayGrid& g = w.grd1(0);
    expect_cells(g,
                 {{2, 0, "a", kBlack},
                  {2, 3, "1.234", kBlack},
                  {2, 4, "1.20", kBlack},
                  {2, 5, "OK", kBlueOk},
                  {2, 6, "2.345", kBlack},
                  {2, 8, "OUT", kRedOut},
                  {3, 3, "0.900", kBlack},
                  {3, 5, "---", kBlack},
                  {3, 6, "0.000", kBlack},
                  {3, 8, "---", kBlack},
                  {4, 3, "1.234(1.105)", kBlack},
                  {4, 6, "2.345(2.205)", kBlack},
                  {5, 1, "16.000", kBlack},
                  {5, 2, "-10.000", kBlack}},
                 "plain");
    // The note follows the block's flag, set by one point.
    EXPECT_TRUE(w.Lbl_Ank(0).visible());
    app::testing::AppTest::screenshot(w, "result_window_safety_anchor_note");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "result_window_safety_anchor_note";

    w.Chk_Zan(0).click();
    expect_cells(g,
                 {{2, 3, "1.310", kBlack},  // code 3: sliding with backfill resistance only
                  {2, 5, "OUT", kRedOut},
                  {2, 6, "----", kBlack},
                  {2, 7, "----", kBlack},
                  {2, 8, "---", kBlack},  // was a red "OUT"
                  {3, 3, "1.410", kBlack},  // code 1: both
                  {3, 5, "OK", kBlueOk},
                  {3, 6, "2.410", kBlack},
                  {3, 8, "OUT", kRedOut},
                  {4, 3, "----", kBlack},  // code 0: neither
                  {4, 5, "---", kBlack},
                  {4, 6, "----", kBlack}},
                 "provisional backfill");

    w.Chk_Snk(0).click();
    expect_cells(g,
                 {{2, 3, "----", kBlack},
                  {2, 5, "---", kBlack},  // sliding never has pull-out values
                  {2, 6, "0.000", kBlack},
                  {2, 7, "1.20", kBlack},
                  {2, 8, "---", kBlack},  // 0.00005: not judged
                  {3, 6, "0.000", kBlack},
                  {3, 8, "OUT", kRedOut},  // 0.0001 is judged
                  {4, 6, "1.200", kBlack},
                  {4, 8, "OK", kBlueOk},  // equal to its allowable
                  {5, 6, "----", kBlack},  // no pull-out values at this point
                  {5, 8, "---", kBlack}},
                 "pull-out");
  });
}

TEST_F(ResultWindowTest, PartialFactorColumnsAndTheAnchorValues) {
  BlockText b = block("   0,   0,   0,   1.500", 1);
  b.points[0].set0 = "   1.500,    1.20,   0,   3.000,    1.20,   0";
  b.points[0].set1 = "   1.100,    1.00,   1,   1.300,    1.00,   0";
  b.points[0].anchor = "   1.105,    1.20,   2.205,    1.20,1";
  BlockText quiet = block("   0,   1,   0,   1.500", 1);
  write_results("   1,   0,   1,\"x\"", {b, quiet});
  open([&](ResultWindow& w) {
    expect_cells(w.grd1(0),
                 {{3, 0, "a", kBlack},
                  {3, 3, "1.100", kBlack},  // design values, no value before anchors in the file
                  {3, 4, "1.00", kBlack},
                  {3, 5, "OUT", kRedOut},
                  {3, 6, "1.300", kBlack},
                  {3, 9, "1.500(1.105)", kBlack},  // characteristic values for reference
                  {3, 11, "OK", kBlueOk},
                  {3, 12, "3.000(2.205)", kBlack}},
                 "partial factor");
    EXPECT_TRUE(w.Lbl_Ank(0).visible());
    app::testing::AppTest::screenshot(w, "result_window_anchor_note");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "result_window_anchor_note";
    w.cmdTani(0).click();
    EXPECT_FALSE(w.Lbl_Ank(0).visible());
    EXPECT_EQ(w.grd1(0).text(3, 9), "1.500");
  });
}

// The last case is the reaction the engine writes for a resultant at the
// toe or beyond it: p1 0.000, whose toe pressure has no bound.
TEST_F(ResultWindowTest, WallBottomReactionAgainstTheAllowableToePressure) {
  const struct {
    const char* base;
    const char* p1;
    const char* allowed_text;
    const char* judge;
    ui::Color colour;
  } cases[] = {
      {" -10.000, 300.000, 100.000,   0.0001,  16.000", "300.000", "----- ", "---", kBlack},  // no allowable to check
      {" -10.000,   0.0001, 100.000, 500.000,  16.000", "0.000", "500.000", "---", kRedOut},
      {" -10.000, 500.000, 100.000, 500.000,  16.000", "500.000", "500.000", "OK", kBlueOk},
      {" -10.000, 500.001, 100.000, 500.000,  16.000", "500.001", "500.000", "OUT", kRedOut},
      {" -10.000,   0.000,   0.000, 500.000,  16.000", "∞", "500.000", "OUT", kRedOut},
  };
  std::vector<BlockText> blocks;
  for (int j = 0; j < 5; ++j) {
    blocks.push_back(block("   0,   " + std::to_string(j) + ",   0,   1.500", 1));
    blocks.back().base = cases[j].base;
  }
  write_results("   1,   0,   0,\"x\"", blocks);
  open([&](ResultWindow& w) {
    for (int j = 0; j < 5; ++j) {
      w.case_button(0, j).click();
      const ui::DisplayGrid& g = w.Grd3(0);
      EXPECT_EQ(g.text(2, 0), "-10.000") << j;
      EXPECT_EQ(g.text(2, 1), cases[j].p1) << j;
      EXPECT_EQ(g.text(2, 3), "16.000") << j;
      expect_cells(g, {{2, 4, cases[j].allowed_text, kBlack}, {2, 5, cases[j].judge, cases[j].colour}},
                   cases[j].base);
    }
  });
}

TEST_F(ResultWindowTest, BearingPerGroundSection) {
  BlockText b = block("   0,   0,   0,   1.500", 1);
  const std::string sand_ok = " -10.000, 800.000, 300.000, 100.000,  16.000";
  b.ground = {
      ground_line(0, kNoGroup, kNoGroup, kNoGroup, 0),  // nothing to check
      ground_line(0, " -10.000,   0.000,   5.000,   2.000,  16.000", kNoGroup, kNoGroup, 0),
      ground_line(0, " -10.000,   0.00001,   0.000,   0.000,  16.000", kNoGroup, kNoGroup, 0),
      ground_line(0, sand_ok, kNoGroup, kNoGroup, kBearingNotMade),  // negative base reaction
      ground_line(1, sand_ok, " -12.000, 250.000, 300.000,  90.000,  17.000", kNoGroup, 1),
  };
  write_results("   1,   5,   0,\"x\"", {b});
  open([&](ResultWindow& w) {
    const ui::DisplayGrid& g = w.grd2(0);
    expect_cells(g,
                 {{2, 0, "A", kBlack},
                  {2, 1, " ----- ", kBlack},
                  {2, 4, " ----- ", kBlack},
                  {2, 5, " --- ", kBlack},
                  {3, 1, "-10.000", kBlack},
                  {3, 2, "5.000", kBlack},
                  {3, 3, "2.000", kBlack},
                  {3, 4, "0.000", kBlack},
                  {3, 5, "OUT", kRedOut},
                  {4, 4, "0.000", kBlack},
                  {4, 5, "OK", kBlueOk},
                  {6, 0, "E", kBlack},
                  {6, 1, "-10.000", kBlack},
                  {6, 2, "300.000", kBlack},
                  {6, 4, "800.000", kBlack},
                  {6, 5, "OK", kBlueOk},
                  {6, 6, "-12.000", kBlack},
                  {6, 10, "OUT", kRedOut},
                  {6, 11, " ----- ", kBlack},
                  {6, 15, " --- ", kBlack}},
                 "ground");
    for (int col = 1; col <= 15; ++col) {
      const bool judge = col % 5 == 0;
      EXPECT_EQ(g.text(5, col), judge ? " --- " : " ----- ") << "not checked, column " << col;
      EXPECT_EQ(g.cell_fore_color(5, col), kBlack) << col;
    }
  });
}

}  // namespace
}  // namespace qdx::results
