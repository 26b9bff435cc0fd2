// The weight and buoyancy CSV tables against hand-written lines: the piece
// tables of a 4 x 3 m rectangle weighed by the self-weight stage, hand-built
// piece lists and per-check-point sums, the headings of each file and the
// heading of the related-block check.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/run/tests/drawing_capture.h"
#include "engine/weights/kentoten_tables_csv.h"
#include "engine/weights/wall_weight_tables_csv.h"
#include "engine/weights/self_weight.h"
#include "engine/weights/tests/weight_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

using testing::Capture;
using testing::starting_with;
using text::to_cp932;

std::vector<std::string> cp932_lines(const std::vector<std::string>& utf8) {
  std::vector<std::string> out;
  for (const std::string& l : utf8) out.push_back(to_cp932(l));
  return out;
}

int count_of_utf8(const std::vector<std::string>& lines, const std::string& utf8) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), to_cp932(utf8)));
}

class WeightCsv : public ::testing::Test {
 protected:
  testing::RunInFolder f;
  engine::Run& run = *f.run;
  WeightResults weights;
  BuoyancyResults buoyancy;

  void SetUp() override {
    testing::basic_conditions(run);
    for (int t = 0; t < kTideSlots; ++t) run.design.tide_used[t] = 2;
    clear_buoyancy_results(buoyancy);
  }
  void use_slot(int t, const char* name, double level) {
    run.design.tide_used[t] = 1;
    run.design.tide_name[t] = name;
    run.design.tide_level[t] = level;
  }
  std::vector<std::string> file(const char* utf8_name) {
    return testing::split_lines(f.dir.read(utf8_name));
  }
};

// Rectangle of 4 x 3 m, lower-left corner at the origin, 24 kN/m3 above and
// below the water: B 4, L 1, H 3, V = 12, W = 288, centroid (2, 1.5),
// Wx = 288 x 2 = 576, Wy = 288 x 1.5 = 432.
TEST_F(WeightCsv, RectangleElementLineHoldsItsHandValues) {
  use_slot(0, "H.W.L.", -1.0);
  testing::polygon_block(run, 0, {{0, 0}, {0, 3}, {4, 3}, {4, 0}}, 24.0, 24.0);
  testing::relate(run, 0);
  calc_jijyu(run, weights);
  write_hekitai_weight_csv(run, weights, buoyancy);
  const auto lines = file("壁体重量.CSV");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], to_cp932("H.W.L.  -1.000m "));
  EXPECT_EQ(lines[2], to_cp932(",【壁体重量】"));
  const std::string tail =
      ",4.000000,1.000000,3.000000,1,1,12.000000,24.000000,288.000000,2.000000,1.500000,576.000000,432.000000";
  int element_lines = 0;
  for (const std::string& l : lines)
    if (l.size() > tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0 && l.rfind(",,,", 0) == 0)
      ++element_lines;
  EXPECT_EQ(element_lines, 1);
  EXPECT_EQ(count_of_utf8(lines, ",,,計,,,,,,12.000000,,288.000000,2.000000,1.500000,576.000000,432.000000"), 1);
  EXPECT_EQ(count_of_utf8(lines, ",,,m換算(L=1.000),,,,,,,,288.000,,,,"), 1);
  EXPECT_EQ(count_of_utf8(lines, ",【分割線】"), 0);
}

// Weights that do not depend on the level: one section, headed by slot 0
// while it is in use and without a heading when it is not.
TEST_F(WeightCsv, LevelIndependentWeightTableHasOneSection) {
  use_slot(0, "H.W.L.", -1.0);
  use_slot(1, "L.W.L.", -2.0);
  testing::polygon_block(run, 0, {{0, 0}, {0, 3}, {4, 3}, {4, 0}}, 24.0, 24.0);
  testing::relate(run, 0);
  calc_jijyu(run, weights);
  ASSERT_EQ(weights.weight_level_independent, 1);
  write_hekitai_weight_csv(run, weights, buoyancy);
  auto lines = file("壁体重量.CSV");
  EXPECT_EQ(count_of_utf8(lines, ",【壁体重量】"), 1);
  EXPECT_EQ(count_of_utf8(lines, "L.W.L.  -2.000m "), 0);

  run.design.tide_used[0] = 2;
  write_hekitai_weight_csv(run, weights, buoyancy);
  lines = file("壁体重量.CSV");
  EXPECT_EQ(lines[1], to_cp932(",【壁体重量】"));
  EXPECT_EQ(count_of_utf8(lines, "H.W.L.  -1.000m "), 0);
  EXPECT_EQ(count_of_utf8(lines, ",【壁体重量】"), 1);
}

// A piece whose elements weigh nothing is listed; a piece without elements
// is not; the division lines follow under one heading.
TEST_F(WeightCsv, PieceSectionListsZeroWeightPieceAndDivisionLines) {
  PieceList list;
  list.count = 2;
  list.piece.resize(2);
  BlockPiece& p = list.piece[0];
  p.name = "P1";
  p.calc_mode = 1, p.weight_class = 2, p.piece_kind = 0;
  resize_elements(p, 1);
  p.elem_name[0] = "e";
  p.base[0] = 2, p.extension[0] = 1, p.height[0] = 0.5, p.divisor[0] = 2, p.multiplier[0] = 1;
  p.volume[0] = 0.5;  // 2 x 0.5 / 2, unit weight 0
  p.gx[0] = 1, p.gy[0] = 0.25;
  p.sum_volume = 0.5, p.piece_gx = 1, p.piece_gy = 0.25;
  resize_lines(p, 1);
  p.line_x1[0] = 0, p.line_y1[0] = 0.5, p.line_x2[0] = 2, p.line_y2[0] = 0.5;
  list.piece[1].name = "empty";

  Capture out;
  put_piece_csv(list, out.file(), PieceTableMode::Buoyancy);
  const std::vector<std::string> expected = cp932_lines({
      ",【壁体浮力】",
      ",,〈P1〉 caltype=1  部分係数No=2   中詰め材控除SW=0",
      ",,,名称,B,L,H,係数,個数,V,γ,W,x,y,Wx,Wy",
      ",,,e,2.000000,1.000000,0.500000,2,1,0.500000,0.000000,0.000000,1.000000,0.250000,0.000000,0.000000",
      ",,,計,,,,,,0.500000,,0.000000,1.000000,0.250000,0.000000,0.000000",
      ",,,m換算(L=1.000),,,,,,,,0.000,,,,",
      "",
      ",【分割線】",
      ",,P1,,xs,ys,xe,ye",
      ",,,,0.000000,0.500000,2.000000,0.500000",
  });
  EXPECT_EQ(out.lines(), expected);
}

// H.W.L. +2.000 m with a factor 1.10 in the sliding column of the wave
// situation: 1.10 x 2.000 = 2.200. Columns are listed by the situations the
// slot studies.
TEST_F(WeightCsv, DesignTideHeadingsFollowTheStudiedSituations) {
  use_slot(0, "H.W.L.", 2.0);
  for (int c = 0; c < kFactorColumns; ++c) buoyancy.buoyancy_list[c][0].base_level = 2.0;
  PieceList& sliding = buoyancy.buoyancy_list[1][0];
  sliding.level_factor = 1.10, sliding.cut_level = 2.2;
  run.activity.wave_active_slot[0] = 1;
  write_hekitai_weight_csv(run, weights, buoyancy);
  auto headings = starting_with(file("壁体浮力.CSV"), to_cp932("【"));
  ASSERT_EQ(headings.size(), 5u);
  EXPECT_EQ(headings[1], to_cp932("【滑動(波圧時)】 H.W.L. +2.000m  kntwtl=1.10×2.000= +2.200m"));
  EXPECT_EQ(headings[4].rfind(to_cp932("【支持力(波圧時)】"), 0), 0u);

  run.activity.seismic_active_slot[0] = run.activity.tsunami_active_slot[0] = 1;
  write_hekitai_weight_csv(run, weights, buoyancy);
  headings = starting_with(file("壁体浮力.CSV"), to_cp932("【"));
  ASSERT_EQ(headings.size(), 13u);
  EXPECT_EQ(headings[12].rfind(to_cp932("【支持力(津波時)】"), 0), 0u);
}

// The rock-founded tables follow the case switch of their pattern, the
// whole section is always written.
TEST_F(WeightCsv, RockFoundedTablesFollowTheirCaseSwitch) {
  use_slot(0, "H.W.L.", 1.0);
  use_slot(1, "L.W.L.", 0.0);
  for (int t = 0; t < kTideSlots; ++t)
    for (int p = 0; p < kLoadPatterns; ++p) run.design.case_switch[t][p] = 2;
  run.design.case_switch[1][0] = 1;
  run.design.case_switch[0][4] = 1;
  write_hekitai_weight_csv(run, weights, buoyancy);
  EXPECT_EQ(file("壁体浮力岩着時.CSV"), cp932_lines({"", "L.W.L.  +0.000m ", ",【壁体浮力】", "", ""}));
  EXPECT_EQ(file("壁体浮力岩着時-津波.CSV"), cp932_lines({"", "H.W.L.  +1.000m ", ",【壁体浮力】", "", ""}));
  EXPECT_EQ(file("壁体浮力全断面.CSV"), cp932_lines({"", ",【壁体浮力】", "", ""}));
}

// Two check points, one block row each (filled by hand).
class KentotenCsv : public WeightCsv {
 protected:
  KentotenWeightSet sums;
  void SetUp() override {
    WeightCsv::SetUp();
    run.design.check_point_count = 2;
    run.check_points[0].check_level = 3.0;
    run.check_points[1].check_level = -1.5;
    for (int i = 0; i < 2; ++i) {
      KentotenWeight& w = sums[i];
      resize_entries(w, 1);
      w.entry_block[0] = 4;
      w.entry_letter[0] = "B";
      w.entry_name[0] = "blk";
      w.char_weight[0] = 100, w.entry_ratio[0] = 1, w.entry_weight_base[0] = 100, w.weight_factor[0] = 0.9;
      w.design_weight[0] = 90, w.arm_point[0] = 2, w.moment_point[0] = 180, w.arm_negative[0] = 1;
      w.moment_negative[0] = 90, w.inertia[0] = 9, w.lever_point[0] = 0.5, w.inertia_moment_point[0] = 4.5;
      w.lever_negative[0] = 0.5, w.inertia_moment_negative[0] = 4.5;
      w.sum_weight = 90 * (i + 1), w.sum_moment_point = 180, w.sum_moment_negative = 90, w.sum_inertia = 9;
      w.sum_inertia_moment_point = 4.5, w.sum_inertia_moment_negative = 4.5;
      w.shift_x_point = 1, w.shift_moment_point = 90, w.shift_x_negative = 2, w.shift_moment_negative = 180;
      w.shift_y_point = 3, w.shift_inertia_moment_point = 27, w.shift_y_negative = 4;
      w.shift_inertia_moment_negative = 36;
    }
  }
};

constexpr const char* kRow = "100.000,1.000,100.000,0.900,90.000,2.000,180.000,1.000,90.000,,9.000,0.500,4.500,0.500,4.500";

TEST_F(KentotenCsv, DirectFormRepeatsTheHeadsPerCheckPoint) {
  Capture out;
  put_kentoten_csv(run, sums, out.file());
  const std::string heads = ",,,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,";
  const std::string names = ",,要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y";
  EXPECT_EQ(out.lines(), cp932_lines({
                             ",a点 <  +3.000m 面 >", heads, names, std::string(",,4,B,blk,") + kRow,
                             ",,,,,,,,,90.000,,180.000,,90.000,,9.000,,4.500,,4.500",
                             ",b点 <  -1.500m 面 >", heads, names, std::string(",,4,B,blk,") + kRow,
                             ",,,,,,,,,180.000,,180.000,,90.000,,9.000,,4.500,,4.500",
                         }));
}

TEST_F(KentotenCsv, CarryFormEndsEveryCheckPointWithItsCarriedValues) {
  run.design.point_label_style = 1;
  Capture out;
  put_kentoten_csv_carry(run, sums, out.file());
  const std::string carried = ",,,,,,,,,1.000,90.000,2.000,180.000,,,3.000,27.000,4.000,36.000";
  EXPECT_EQ(out.lines(),
            cp932_lines({
                ",,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,",
                ",要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y",
                std::string(",4,B,blk,") + kRow,
                ",Sec.1 <  +3.000m 面 >,,,,,,,90.000,,180.000,,90.000,,9.000,,4.500,,4.500",
                carried,
                std::string(",4,B,blk,") + kRow,
                ",Sec.2 <  -1.500m 面 >,,,,,,,180.000,,180.000,,90.000,,9.000,,4.500,,4.500",
                carried,
            }));
}

// Level-independent weights: each of the 13 columns is headed once by the
// note that the weight does not change with the level; level-dependent
// weights head a section per slot in use.
TEST_F(KentotenCsv, WeightTablePassesFollowTheLevelDependence) {
  use_slot(0, "H.W.L.", 1.0);
  use_slot(2, "L.W.L.", 0.0);
  write_kentoten_weight_csv(run, weights, buoyancy);
  for (const char* name : {"検討点毎の自重.CSV", "検討点毎の自重(中詰め控除).CSV"}) {
    const auto lines = file(name);
    EXPECT_EQ(count_of_utf8(lines, "潮位に関係なく自重は一定"), 13) << name;
    EXPECT_EQ(count_of_utf8(lines, "H.W.L.  +1.000m "), 0) << name;
    EXPECT_EQ(lines[0], to_cp932("【特性値】"));
  }
  weights.weight_level_independent = 0;
  write_kentoten_weight_csv(run, weights, buoyancy);
  const auto lines = file("検討点毎の自重.CSV");
  EXPECT_EQ(count_of_utf8(lines, "潮位に関係なく自重は一定"), 0);
  EXPECT_EQ(count_of_utf8(lines, "H.W.L.  +1.000m "), 13);
  EXPECT_EQ(count_of_utf8(lines, "L.W.L.  +0.000m "), 13);
}

// The buoyancy tables: slot outer in the plain table, column outer in the
// deducted one; the rock-founded table per slot in use.
TEST_F(KentotenCsv, BuoyancyTablesOrderTheirSections) {
  use_slot(0, "H.W.L.", 1.0);
  use_slot(1, "L.W.L.", 0.0);
  write_kentoten_weight_csv(run, weights, buoyancy);
  const auto plain = starting_with(file("検討点毎の浮力(通常).CSV"), to_cp932("【"));
  ASSERT_EQ(plain.size(), 26u);
  EXPECT_EQ(plain[0], to_cp932("【特性値】 H.W.L. +1.000m "));
  EXPECT_EQ(plain[1], to_cp932("【滑動(波圧時)】 H.W.L. +1.000m "));
  EXPECT_EQ(plain[13], to_cp932("【特性値】 L.W.L. +0.000m "));
  const auto deducted = starting_with(file("検討点毎の浮力(中詰め控除).CSV"), to_cp932("【"));
  ASSERT_EQ(deducted.size(), 26u);
  EXPECT_EQ(deducted[1], to_cp932("【特性値】 L.W.L. +0.000m "));
  const auto rock = file("検討点毎の浮力(岩着).CSV");
  EXPECT_EQ(count_of_utf8(rock, "H.W.L.  +1.000m "), 1);
  EXPECT_EQ(count_of_utf8(rock, "L.W.L.  +0.000m "), 1);
}

// Slot k's column is headed by the letter of the block in slot k: a block in
// slot 5 labelled A, slots 18 and 19 labelled B and C, the others empty.
TEST_F(WeightCsv, RelatedBlockCheckHeadsEachSlotColumnWithItsLetter) {
  use_slot(0, "H.W.L.", -1.0);
  testing::polygon_block(run, 5, {{0, 0}, {0, 3}, {4, 3}, {4, 0}}, 24.0, 24.0);
  testing::polygon_block(run, 18, {{0, 3}, {0, 4}, {4, 4}, {4, 3}}, 24.0, 24.0);
  testing::polygon_block(run, 19, {{0, 4}, {0, 5}, {4, 5}, {4, 4}}, 24.0, 24.0);
  run.blocks.block_label_no[5] = 0;
  run.blocks.block_label_no[18] = 1;
  run.blocks.block_label_no[19] = 2;
  for (int b : {5, 18, 19}) testing::relate(run, b);
  calc_jijyu(run, weights);
  const auto lines = file("関連ブロックチェック.csv");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], ",,,,,,A" + std::string(13, ',') + "B,C");
  EXPECT_EQ(lines[1], to_cp932("a点,,,,,,0" + std::string(13, ',') + "0,0,"));
  EXPECT_EQ(lines[2], to_cp932("ブロックチェック  ＯＫ"));
}

}  // namespace
}  // namespace qdx::engine
