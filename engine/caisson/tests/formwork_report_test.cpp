/*
 * Tests write_katawaku, which writes the formwork report 23KTWAKU.PDT and the table 型枠の算定.CSV for
 * caisson and cellular blocks. Each test fills slots of a run inside a folder prepared by the
 * Katawaku fixture. It then calls write_katawaku with a weights record and reads both files back
 * as lines. The tests cover when no file is written and the full text of a one-lift caisson. They
 * also cover lift summaries, sizes that come out negative, block order by label, a cellular
 * block's body piece, every kind of formula text, and two-digit rounding.
 */
#include "engine/caisson/formwork_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/caisson/tests/report_lines_fixture.h"
#include "engine/report/report_document.h"
#include "engine/run/tests/file_lines.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

using testing::has_line;
using testing::index_of;
using testing::lines_of;
using text::to_cp932;

// add_block takes the block type as a plain int, so the enum values are cast once here.
constexpr int kCaisson = static_cast<int>(BlockType::Caisson);
constexpr int kCellular = static_cast<int>(BlockType::Cellular);

// One room, B 6, L 5, H 8, walls and slab 0.5, no haunch, footing or band.
// Concrete: the box 6 x 5 x 8 less the room 5 x 4 x 7.5 = 240 - 150 = 90.
// Formwork: 5 x 8 x 2 + 6 x 8 x 2 + 4 x 7.5 x 2 + 5 x 7.5 x 2 = 311.
void one_room(CaissonPart& c, const char* name) {
  // The name is stored as CP932 and comes back as the heading between 〔 〕 in the report and the
  // table.
  c.name = to_cp932(name);
  // Kind 5 means no footing, so none of the footing items or footing terms appear in the expected
  // output below.
  c.footing_kind = 5;
  c.rooms_x = 1, c.rooms_y = 1;
  c.width = 6, c.length = 5, c.height = 8, c.slab_thickness = 0.5;
  c.side_wall_thickness = 0.5, c.end_wall_thickness = 0.5;
  // Clear room sizes: 6 - 2 x 0.5 = 5 across and 5 - 2 x 0.5 = 4 along, which fill the box with no
  // partitions.
  c.room_width[0] = 5, c.room_length[0] = 4;
}

// Each test gets its own run in a fresh folder, captured messages and an empty weights record,
// which the cellular tests fill before calling write_katawaku.
class Katawaku : public ::testing::Test {
 protected:
  testing::RunInFolder r;
  testing::Captured captured;
  engine::Run& run = *r.run;
  std::unique_ptr<WeightResults> weights = std::make_unique<WeightResults>();

  // With one check point in use, only related_block of check point 0 decides whether a block
  // counts as related.
  Katawaku() { run.design.check_point_count = 1; }

  // The slot picks the block, the label sets the order the blocks are reported in, and related
  // marks the slot for check point 0 only.
  void add_block(int slot, int type, int label, bool related) {
    run.blocks.block[slot].block_type = type;
    run.blocks.block_label_no[slot] = label;
    run.check_points[0].related_block[slot] = related ? 1 : 0;
  }
  std::vector<std::string> report() { return lines_of(r.dir.read("23KTWAKU.PDT")); }
  std::vector<std::string> table() { return lines_of(r.dir.read("型枠の算定.CSV")); }
  std::string stamp_line() {
    // pdt_stamp_line gives CP932 text ending in a line break. After conversion, the trailing CR/LF
    // is cut so the result equals one line as read back. If the text were only CR/LF,
    // find_last_not_of gives npos, npos + 1 wraps to 0, and the whole string is erased.
    std::string line = text::from_cp932(pdt_stamp_line(run.run_stamp, run.design.data_file_name));
    line.erase(line.find_last_not_of("\r\n") + 1);
    return line;
  }
};

TEST_F(Katawaku, NothingWithoutARelatedCaissonOrCellularBlock) {
  // Block 0 is related but of type 0, which is neither caisson nor cellular.
  add_block(0, 0, 0, true);
  // Block 1 is a caisson with nothing tying it to check point 0, the only check point in use.
  add_block(1, kCaisson, 1, false);
  run.check_points[1].related_block[1] = 1;  // a check point not in use
  one_room(run.blocks.block[1].caisson, "K");
  write_katawaku(run, *weights);
  // Neither file is created at all, not even an empty one.
  EXPECT_FALSE(r.dir.exists("23KTWAKU.PDT"));
  EXPECT_FALSE(r.dir.exists("型枠の算定.CSV"));
}

// A single lift gives no per-lift headings or summaries. Volume: slab 6 x 5 x 0.5 = 15, and each
// pair of walls 0.5 x 5 x 7.5 x 2 = 37.5, so 90. The end walls use the width between the side
// walls, 6 - 1 = 5. The bottom section is 6 x 5 = 30.
TEST_F(Katawaku, OneLiftCaissonInFull) {
  add_block(0, kCaisson, 0, true);
  one_room(run.blocks.block[0].caisson, "K1");
  write_katawaku(run, *weights);
  const std::vector<std::string> expected_report = {
      "型枠の算定",
      stamp_line(),
      "$M0 型枠の算定", "$1  1行.PFM",
      "$0  2行.PFM", "00  〔K1〕", "$0  1行.PFM", "00    [コンクリート体積]",
      "$0  1行.PFM", "$0  MBM_WK00.PFM", "03   体積 (m$U3$Z)", "$H  MBM_WK00.PFM", "03   体積 (m$U3$Z)",
      "$0  MBM_WK01.PFM", "01  底  版 ", "02   6.000× 5.000× 0.500", "03  15.000",
      "$0  MBM_WK01.PFM", "01  側  壁    縦断側 ", "02   0.500× 5.000× 7.500×2", "03  37.500",
      "$0  MBM_WK01.PFM", "01  側  壁    横断側 ", "02   5.000× 0.500× 7.500×2", "03  37.500",
      "$0  MBM_WK02.PFM", "03  90.000", "$H  ",
      "$1  1行.PFM", "00    [型枠面積]",
      "$0  1行.PFM", "$0  MBM_WK00.PFM", "03   面積 (m$U2$Z)", "$H  MBM_WK00.PFM", "03   面積 (m$U2$Z)",
      "$0  MBM_WK01.PFM", "01  側壁  縦断側", "02   5.000× 8.000×2", "03  80.000",
      "$0  MBM_WK01.PFM", "01  側壁  横断側", "02   6.000× 8.000×2", "03  96.000",
      "$0  MBM_WK01.PFM", "01  内側  縦断側", "02   4.000× 7.500×2", "03  60.000",
      "$0  MBM_WK01.PFM", "01  内側  横断側", "02   5.000× 7.500×2", "03  75.000",
      "$0  MBM_WK02.PFM", "03  311.000", "$H  ",
      "$0  2行.PFM", "01    [底面型枠]", "$0  MBM_WK00.PFM", "03   数量 (m$U2$Z)",
      "$0  MBM_WK01.PFM /F", "01  底面積", "02   6.000× 5.000", "03  30.000",
      "$E"};
  EXPECT_EQ(report(), expected_report);
  // The table repeats the report's rows as comma-separated fields, with a blank line after each
  // section and one at the end.
  const std::vector<std::string> expected_table = {
      "〔K1〕", ",[コンクリート体積]", ",名称,算定式,体積(m3)",
      ",底  版 , 6.000× 5.000× 0.500,15.000",
      ",側  壁    縦断側 , 0.500× 5.000× 7.500×2,37.500",
      ",側  壁    横断側 , 5.000× 0.500× 7.500×2,37.500",
      ",計,,90.000", "", ",[型枠面積]", ",名称,算定式,面積(m2)",
      ",側壁  縦断側, 5.000× 8.000×2,80.000", ",側壁  横断側, 6.000× 8.000×2,96.000",
      ",内側  縦断側, 4.000× 7.500×2,60.000", ",内側  横断側, 5.000× 7.500×2,75.000",
      ",計,,311.000", "", ",[底面型枠]", ",名称,算定式,面積(m2)", ",底面積, 6.000× 5.000,30.000", ""};
  EXPECT_EQ(table(), expected_table);
}

// Lift 1 (0 to 4): 6 x 5 x 4 - 5 x 4 x 3.5 = 50 m3; 40 + 48 + 28 + 35 = 151 m2.
// Lift 2 (4 to 8): 120 - 80 = 40 m3; 40 + 48 + 32 + 40 = 160 m2.
TEST_F(Katawaku, TwoLiftsWithSummaries) {
  add_block(0, kCaisson, 0, true);
  CaissonPart& c = run.blocks.block[0].caisson;
  one_room(c, "K2");
  // Lifts of 4 + 4 add up to the full height 8, so the per-lift numbers must add up to the
  // single-lift totals: 50 + 40 = 90 and 151 + 160 = 311.
  c.lift_count = 2, c.lift_height[0] = 4, c.lift_height[1] = 4;
  write_katawaku(run, *weights);
  const std::vector<std::string> rep = report();
  EXPECT_TRUE(has_line(rep, "01     1断面 (h = 4.000m)"));
  EXPECT_TRUE(has_line(rep, "01     2断面 (h = 4.000m)"));
  const int summary = index_of(rep, "$0  MBM_WK03.PFM");
  ASSERT_GT(summary, 0);
  // The summary is taken from the line before MBM_WK03 and runs for 15 lines, up to the next
  // section's opening line.
  const std::vector<std::string> volumes(rep.begin() + summary - 1, rep.begin() + summary + 14);
  EXPECT_EQ(volumes, (std::vector<std::string>{"$0  1行.PFM", "$0  MBM_WK03.PFM", "03   体積 (m$U3$Z)",
                                               "$0  MBM_WK04.PFM", "01  1断面", "02  4.000", "03  50.000",
                                               "$0  MBM_WK04.PFM", "01  2断面", "02  4.000", "03  40.000",
                                               "$0  MBM_WK05.PFM", "02  8.000", "03  90.000", "$1  1行.PFM"}));
  // The overall formwork total equals that of the one-lift run.
  EXPECT_TRUE(has_line(rep, "03  311.000"));
  const std::vector<std::string> csv = table();
  for (const char* line : {",1断面 (h = 4.000m)", ",段,高さ,体積(m3)", ",1断面,4.000,50.000", ",2断面,4.000,40.000",
                           ",計,8.000,90.000", ",段,高さ,面積(m2)", ",1断面,4.000,151.000", ",2断面,4.000,160.000",
                           ",計,8.000,311.000"})
    EXPECT_TRUE(has_line(csv, line)) << line;
}

// Side walls of 3.5 in a block 6 wide: the end walls' width 6 - 7 and the
// clear width 6 - 7 are negative. The volume -7.5 is shown; neither it nor
// the area -15 lowers the totals: 15 + 262.5 m3 and 80 + 96 + 60 m2.
TEST_F(Katawaku, DimensionsThatDoNotFitDoNotShrinkTheTotals) {
  add_block(0, kCaisson, 0, true);
  CaissonPart& c = run.blocks.block[0].caisson;
  one_room(c, "K3");
  // End walls: 6 - 2 x 3.5 = -1 wide, so -1 x 0.5 x 7.5 x 2 = -7.5. Side walls: 3.5 x 5 x 7.5 x 2
  // = 262.5.
  c.side_wall_thickness = 3.5;
  write_katawaku(run, *weights);
  const std::vector<std::string> rep = report();
  EXPECT_TRUE(has_line(rep, "02  -1.000× 0.500× 7.500×2"));
  EXPECT_TRUE(has_line(rep, "03  -7.500"));
  EXPECT_TRUE(has_line(rep, "03  277.500"));
  // The inner cross-side face would be -1 x 7.5 x 2 = -15. It is left out of the report, so the
  // formwork total is 80 + 96 + 60 = 236.
  EXPECT_FALSE(has_line(rep, "01  内側  横断側"));
  EXPECT_TRUE(has_line(rep, "03  236.000"));
  const std::vector<std::string> csv = table();
  EXPECT_TRUE(has_line(csv, ",計,,277.500"));
  EXPECT_TRUE(has_line(csv, ",計,,236.000"));
}

TEST_F(Katawaku, BlocksByLabelAndUnrelatedOnesIncluded) {
  // Block B has label 1 and no relation to the check point, yet it is reported once a related
  // block exists.
  add_block(0, kCaisson, 1, false);
  one_room(run.blocks.block[0].caisson, "B");
  add_block(3, kCaisson, 0, true);
  one_room(run.blocks.block[3].caisson, "A");
  // A type-0 block with label 2 is skipped even though it is related: only two bottom-area lines
  // appear.
  add_block(5, 0, 2, true);
  write_katawaku(run, *weights);
  const std::vector<std::string> rep = report();
  // A, in slot 3 with label 0, comes before B, in slot 0, so the order follows labels, not slots.
  const int a = index_of(rep, "00  〔A〕"), b = index_of(rep, "00  〔B〕");
  ASSERT_GE(a, 0);
  EXPECT_GT(b, a);
  const std::vector<std::string> csv = table();
  EXPECT_LT(index_of(csv, "〔A〕"), index_of(csv, "〔B〕"));
  EXPECT_EQ(std::count(rep.begin(), rep.end(), "01  底面積"), 2);
}

// A cellular block: the body piece of the first water level in use, printed
// as stored, and every formwork item, also those of zero area.
TEST_F(Katawaku, CellularBlockWithItsBodyPiece) {
  add_block(2, kCellular, 0, true);
  CaissonPart& c = run.blocks.block[2].caisson;
  one_room(c, "C1");
  weights->weight_level_independent = 0;
  // Both water levels are marked in use, and the body piece is placed only in the list at index 1.
  run.design.tide_used[0] = 2, run.design.tide_used[1] = 1;
  PieceList& list = weights->jijyu_piece_lists[1];
  list.count = 1;
  list.piece.resize(1);
  BlockPiece& p = list.piece[0];
  p.block = 2, p.piece_kind = 0, p.element_count = 2;
  p.elem_name = {to_cp932("底  版  "), to_cp932("側  壁")};
  p.elem_sub_name = {"", to_cp932(" 縦断側 ")};
  // Element 2: 0.5 x 5 x 7.5 divided by 2 and multiplied by 2 gives 18.75. It is printed with
  // "×1/2×2" from divisor and multiplier, and its volume is taken as stored.
  p.base = {6, 0.5}, p.extension = {5, 5}, p.height = {0.5, 7.5};
  p.divisor = {1, 2}, p.multiplier = {1, 2};
  p.volume = {15, 18.75}, p.sum_volume = 33.75;
  write_katawaku(run, *weights);
  const std::vector<std::string> rep = report();
  const int name = index_of(rep, "00  〔C1〕");
  ASSERT_GT(name, 0);
  const std::vector<std::string> section(rep.begin() + name - 1, rep.end());
  // A cellular block has no lifts or slab deduction. The inner faces use the full 8, giving 4 x 8
  // x 2 = 64 and 5 x 8 x 2 = 80, for 80 + 96 + 64 + 80 = 320. The zero-area vertical haunch is
  // still listed, and there is no bottom-formwork section.
  EXPECT_EQ(section,
            (std::vector<std::string>{
                "$0  2行.PFM", "00  〔C1〕", "$0  1行.PFM", "00    [コンクリート]", "$0  MBM_WK00.PFM",
                "03   V (m$U3$Z)", "$0  MBM_WK01.PFM", "01  底  版 ", "02   6.000× 5.000× 0.500", "03  15.000",
                "$0  MBM_WK01.PFM", "01  側  壁 縦断側", "02   0.500× 5.000× 7.500×1/2×2", "03  18.750",
                "$0  MBM_WK02.PFM", "03  33.750", "$0  2行.PFM", "$0  1行.PFM", "00    [型  枠]", "$0  MBM_WK00.PFM",
                "03   数量 (m$U2$Z)", "$0  MBM_WK01.PFM", "01  側壁  縦断側", "02   5.000× 8.000×2", "03  80.000",
                "$0  MBM_WK01.PFM", "01  側壁  横断側", "02   6.000× 8.000×2", "03  96.000", "$0  MBM_WK01.PFM",
                "01  内側  縦断側", "02   4.000× 8.000×2", "03  64.000", "$0  MBM_WK01.PFM", "01  内側  横断側",
                "02   5.000× 8.000×2", "03  80.000", "$0  MBM_WK01.PFM", "01  垂直ハンチ", "02  √2× 0.000× 8.000×4",
                "03  0.000", "$0  MBM_WK02.PFM", "03  320.000", "$0  2行.PFM", "$E"}));
  EXPECT_EQ(table(), (std::vector<std::string>{",〔C1〕", ",, [コンクリート]", ",,名称,計算式,V (m3)",
                                               ",,底  版 , 6.000× 5.000× 0.500,15.000",
                                               ",,側  壁 縦断側, 0.500× 5.000× 7.500×1/2×2,18.750",
                                               ",,合計,,33.750", "", ",, [型  枠]", ",,名称,計算式,数量 (m2)",
                                               ",,側壁  縦断側, 5.000× 8.000×2,80.000",
                                               ",,側壁  横断側, 6.000× 8.000×2,96.000",
                                               ",,内側  縦断側, 4.000× 8.000×2,64.000",
                                               ",,内側  横断側, 5.000× 8.000×2,80.000",
                                               ",,垂直ハンチ,√2× 0.000× 8.000×4,0.000", ",,合計,,320.000", "",
                                               ""}));
}

TEST_F(Katawaku, CellularBlockWithoutBodyPieceHasNoConcreteTable) {
  add_block(2, kCellular, 0, true);
  one_room(run.blocks.block[2].caisson, "C2");
  weights->weight_level_independent = 0;
  // Only the first water level is marked in use, so the piece put in list 1 below is not read.
  run.design.tide_used[0] = 1;
  PieceList& other = weights->jijyu_piece_lists[1];  // not the first level in use
  other.count = 1;
  other.piece.resize(1);
  other.piece[0].block = 2;
  write_katawaku(run, *weights);
  const std::vector<std::string> rep = report();
  EXPECT_FALSE(has_line(rep, "00    [コンクリート]"));
  EXPECT_TRUE(has_line(rep, "00    [型  枠]"));
  // With no concrete section, the formwork heading follows the block name directly.
  EXPECT_EQ(table()[1], ",, [型  枠]");
}

// One room under a rim band with a sea-side footing: every formula kind.
// hi = 8 - 0.75 - 1.5 = 5.75; Lr = 3.5 - 1 = 2.5; corners t1 = t2 = wS.
TEST_F(Katawaku, FormulaTextsOfEveryKind) {
  add_block(0, kCaisson, 0, true);
  CaissonPart& c = run.blocks.block[0].caisson;
  one_room(c, "K4");
  c.haunch = 0.25, c.bottom_haunch = 0.25;
  c.band = 1, c.band_height = 1, c.band_haunch = 0.5, c.band_side_widening = 0.5, c.band_partition_widening = 0.25;
  // Kind 3 puts the footing on the sea side only. The outer side wall runs above the footing top,
  // 8 - (0.75 + 0.5) = 6.75, so 5 x 6.75 = 33.75.
  c.footing_kind = 3, c.footing_length = 1, c.footing_height = 0.75, c.footing_haunch = 0.5;
  write_katawaku(run, *weights);
  const std::vector<std::string> rep = report();
  struct Shown {
    const char* name;
    const char* report;
    const char* csv;
    const char* area;
  };
  // The report writes a square as $U2$Z, and the table writes it as ^2. Worked values: √2 x 0.25 x
  // 5.75 x 4 = 8.132, and 1/2 x √3 x 0.25 x 0.25 x 4 = 0.2165, shown as 0.217.
  const Shown shown[] = {
      {"側壁  縦断側(港外側)", " 5.000× 6.750", " 5.000× 6.750", "33.750"},
      {"垂直ハンチ", "√2× 0.250× 5.750×4", "√2× 0.250× 5.750×4", "8.132"},
      {"隅角部ハンチ", "1/2×√3× 0.250× 0.250×4", "1/2×√3× 0.250× 0.250×4", "0.217"},
      {"フーチングハンチ横断側", "1/2× 0.500× 0.500×2", "1/2× 0.500× 0.500×2", "0.250"},
      {"鉢巻部 水平ハンチ 法平", " 2.500×√( 0.500$U2$Z+ 0.500$U2$Z)×2", " 2.500×√( 0.500^2+ 0.500^2)×2", "3.536"},
      {"鉢巻部 隅角部ハンチA", "√2× 0.250×√{ 0.500$U2$Z+( 1.000/√2)$U2$Z}×4",
       "√2× 0.250×√{ 0.500^2+( 1.000/√2)^2}×4", "1.225"},
      {"鉢巻部 隅角部ハンチB", "1/2× 0.500×√( 0.500$U2$Z+ 0.500$U2$Z)×8", "1/2× 0.500×√( 0.500^2+ 0.500^2)×8",
       "1.414"},
  };
  const std::vector<std::string> csv = table();
  for (const Shown& k : shown) {
    // Each item takes three report lines in a row: the name (01), the formula (02) and the area
    // (03).
    const int at = index_of(rep, std::string("01  ") + k.name);
    ASSERT_GT(at, 0) << k.name;
    EXPECT_EQ(rep[at + 1], std::string("02  ") + k.report) << k.name;
    EXPECT_EQ(rep[at + 2], std::string("03  ") + k.area) << k.name;
    const std::string line = std::string(",") + k.name + "," + k.csv + "," + k.area;
    EXPECT_TRUE(has_line(csv, line)) << line;
  }
  // nB = nL = 1: the partition-width haunches have n = 0 and are not shown.
  EXPECT_EQ(std::count(rep.begin(), rep.end(), "01  鉢巻部 水平ハンチ 法平"), 1);
}

// "MARUME.DAT" with two digits: areas to 0.01 (6.0004 x 8 x 2 = 96.0064),
// the bottom area unrounded (6.0004 x 5 = 30.002).
TEST_F(Katawaku, TwoDigitAreasAndTheUnroundedBottom) {
  add_block(0, kCaisson, 0, true);
  CaissonPart& c = run.blocks.block[0].caisson;
  one_room(c, "K5");
  // The width is off by 0.0004. This is invisible in the three-decimal formula text but shows in
  // the areas.
  c.width = 6.0004;
  // A setting of 1 gives areas rounded to 0.01: 96.0064 becomes 96.01, printed as 96.010.
  run.rounding.rounding_digits = 1;
  write_katawaku(run, *weights);
  const std::vector<std::string> rep = report();
  const int side = index_of(rep, "01  側壁  横断側");
  ASSERT_GT(side, 0);
  EXPECT_EQ(rep[side + 2], "03  96.010");
  const int bottom = index_of(rep, "01  底面積");
  ASSERT_GT(bottom, 0);
  EXPECT_EQ(rep[bottom + 1], "02   6.000× 5.000");
  // The bottom area keeps 6.0004 x 5 = 30.002 although the formula text reads 6.000.
  EXPECT_EQ(rep[bottom + 2], "03  30.002");
}

}  // namespace
}  // namespace qdx::engine
