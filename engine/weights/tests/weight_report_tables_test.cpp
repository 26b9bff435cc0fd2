// The block and check-point tables of the weight and buoyancy reports
// against lines worked out by hand from small lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/run/tests/drawing_capture.h"
#include "engine/run/tests/run_fixture.h"
#include "engine/weights/tests/weight_fixture.h"
#include "engine/weights/weight_report_tables.h"
#include "platform/text/c_text.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

using testing::Capture;

// The captured lines in UTF-8, to compare with the texts as written here.
std::vector<std::string> utf8_lines(Capture& c) {
  // Each captured line goes through text::from_cp932, so the expected strings below can be written
  // in this source as UTF-8 literals and compared whole.
  std::vector<std::string> out;
  for (const std::string& l : c.lines()) out.push_back(text::from_cp932(l));
  return out;
}

// The tests read a line that starts with "$R" as the keep count written ahead of a group; every
// other line is dropped.
std::vector<std::string> keep_lines(const std::vector<std::string>& lines) {
  return testing::starting_with(lines, "$R");
}

// Counts exact matches only. It is used where the same row appears in several groups, so its
// position is not asserted.
int count_of(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// A piece of `n` elements, each 2 x 3 (divisor 1) at gamma 24: weight 144.
BlockPiece& add_piece(PieceList& list, int block, int n, int calc_mode, int length_flag) {
  // Growing the vector to count + 1 before writing keeps list.count and piece.size() in step, so
  // each call appends one piece. The numbers per element: 2 x 3 x extension 1 = volume 6, and 6 x
  // 24 = weight 144; arms 1 and 1.5 give moments 144 and 216.
  list.piece.resize(list.count + 1);
  BlockPiece& p = list.piece[list.count++];
  p.block = block;
  p.name = text::sj("壁");
  p.calc_mode = calc_mode;
  p.length_flag = length_flag;
  // The per-element arrays are sized here; the loop below writes indices 0..n-1 into them.
  resize_elements(p, n);
  for (int e = 0; e < n; ++e) {
    p.divisor[e] = 1, p.multiplier[e] = 1;
    p.base[e] = 2, p.height[e] = 3, p.extension[e] = 1, p.gamma[e] = 24;
    p.volume[e] = 6, p.weight[e] = 144, p.gx[e] = 1, p.gy[e] = 1.5;
    p.moment_x[e] = 144, p.moment_y[e] = 216;
    p.elem_name[e] = text::sj("部材");
  }
  // With extension 1 the weight per metre equals the sum. The block table skips a piece whose
  // sum_weight is too small to print (see the tests below), so this must stay above that.
  p.sum_weight = 144.0 * n;
  p.weight_per_metre = 144.0 * n;
  return p;
}

// Each test gets a run in its own folder with basic_conditions applied. block_table writes into
// the shared capture `out` and returns its lines in UTF-8.
class ReportTables : public ::testing::Test {
 protected:
  testing::RunInFolder f;
  engine::Run& run = *f.run;
  PieceList list;
  Capture out;

  void SetUp() override { testing::basic_conditions(run); }
  std::vector<std::string> block_table(ReportTableMode mode = ReportTableMode::Weight) {
    put_block_table(run, out.file(), list, mode);
    return utf8_lines(out);
  }
};

// The keep line of each kind of group, by hand from the line counts: n
// elements, the spacer of a first group (1) or a later one (2).
TEST_F(ReportTables, KeepLineOfEachKindOfGroup) {
  // The trailing sums add element rows, header rows, the spacer and the closing row. Together the
  // cases show that a plain group whose count would reach 50 gets no keep line. A calc_mode 1
  // group of 69 is still kept.
  const struct {
    int calc_mode, length_flag, n;
    ReportTableMode mode;
    bool later;
    const char* keep;  // nullptr: no keep line
  } cases[] = {
      {0, 0, 2, ReportTableMode::Weight, false, "$R  6"},     // 2 + 2 + 1 + 1
      {0, 0, 1, ReportTableMode::Weight, false, "$R  4"},     // 1 + 2 + 0 + 1
      {0, 0, 2, ReportTableMode::Weight, true, "$R  7"},      // later group: spacer of 2
      {0, 0, 45, ReportTableMode::Weight, false, "$R  49"},   // 45 + 2 + 1 + 1
      {0, 0, 46, ReportTableMode::Weight, false, nullptr},    // 50: left out
      {0, 1, 2, ReportTableMode::Weight, false, "$R  9"},     // 2 x 2 + 3 + 1 + 1
      {0, 1, 2, ReportTableMode::Buoyancy, false, "$R  7"},   // 2 + 3 + 1 + 1
      {0, 1, 1, ReportTableMode::Weight, false, "$R  5"},     // 1 + 3 + 0 + 1
      {1, 0, 30, ReportTableMode::Weight, false, "$R  69"},   // 2 x 30 + 8 + 1, never left out
      {2, 0, 1, ReportTableMode::Weight, false, "$R  4"},     // 3 + 1
      {3, 0, 1, ReportTableMode::Buoyancy, false, "$R  4"},   // 3 + 1
      {3, 0, 3, ReportTableMode::Buoyancy, false, "$R  7"},   // 3 + 3 + 1
      {3, 1, 3, ReportTableMode::Buoyancy, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "calc_mode " << c.calc_mode << " length_flag " << c.length_flag << " n "
                                    << c.n << (c.later ? " later" : ""));
    // A fresh list and capture for each case keep the groups of earlier cases out of this one's
    // output.
    PieceList l;
    // The extra one-element piece of block 0 comes first, so the case's own piece is written as a
    // later group with the spacer of 2.
    if (c.later) add_piece(l, 0, 1, 0, 0);
    add_piece(l, 1, c.n, c.calc_mode, c.length_flag);
    Capture cap;
    put_block_table(run, cap.file(), l, c.mode);
    std::vector<std::string> keeps = keep_lines(utf8_lines(cap));
    // Drops the keep line of that leading block-0 group, which is written first.
    if (c.later) keeps.erase(keeps.begin());
    if (c.keep) {
      // ASSERT rather than EXPECT, so keeps[0] is never read when the vector is empty.
      ASSERT_EQ(keeps.size(), 1u);
      EXPECT_EQ(keeps[0], c.keep);
    } else {
      EXPECT_TRUE(keeps.empty());
    }
  }
}

// A plain piece of two elements, weight mode, every line by hand.
TEST_F(ReportTables, PlainPieceOfTwoElements) {
  // The table is keyed by block_label_no, not by the slot number 2, so the heading letter follows
  // the label 1.
  BlockPiece& p = add_piece(list, 2, 2, 0, 0);
  run.blocks.block_label_no[2] = 1;  // letter B
  p.divisor[1] = 2;
  // The divisor only shows as "1/2×" in the formula row. The weight and moments are set by hand to
  // the halved values, 144 / 2 = 72, 144 / 2 = 72 and 216 / 2 = 108.
  p.weight[1] = 72, p.moment_x[1] = 72, p.moment_y[1] = 108;
  // The sums follow from the two rows: 144 + 72 = 216 and 216 + 108 = 324. The centroid is 216 /
  // 216 = 1 and 324 / 216 = 1.5.
  p.sum_weight = 216, p.piece_gx = 1, p.piece_gy = 1.5, p.sum_moment_x = 216, p.sum_moment_y = 324;
  // The keep of 6 is 2 elements + 2 header rows + 1 spacer + 1 closing. The heading form appears
  // twice, once as "$0" and once as "$H".
  const std::vector<std::string> expected = {
      "$R  6",
      "$0  1行Z.PFM",
      "00  《B:壁》 ",
      "$0  MBM_BK00.PFM",
      "01        底辺 × 高さ × γ   ",
      "$H  MBM_BK00.PFM",
      "01        底辺 × 高さ × γ   ",
      "$0  MBM_BK01.PFM",
      "01  1",
      "02        2.000× 3.000×24.000",
      "03    144.000",
      "04     1.000",
      "05     1.500",
      "06     144.000",
      "07     216.000",
      "$0  MBM_BK01.PFM",
      "01  2",
      "02  1/2× 2.000× 3.000×24.000",
      "03     72.000",
      "04     1.000",
      "05     1.500",
      "06      72.000",
      "07     108.000",
      "$0  MBM_BK02.PFM",
      "03    216.000",
      "04     1.000",
      "05     1.500",
      "06     216.000",
      "07     324.000",
      "$H  ",
  };
  EXPECT_EQ(block_table(), expected);
}

TEST_F(ReportTables, PiecesWithoutWeightAreSkippedAndTheFirstWrittenGroupGetsTheFirstSpacer) {
  // Labels equal to the slots make the letters A to D follow the block index.
  for (int b = 0; b < 4; ++b) run.blocks.block_label_no[b] = b;
  // Pieces 0 and 2 have weights of 0.00009 and -0.00005, too small to print, so only B and D are
  // written. B, though it is the second piece, still takes the first group's spacer.
  add_piece(list, 0, 1, 0, 0).sum_weight = 0.00009;
  add_piece(list, 1, 1, 0, 0);
  add_piece(list, 2, 1, 0, 0).sum_weight = -0.00005;
  add_piece(list, 3, 1, 0, 0);
  const std::vector<std::string> lines = block_table(ReportTableMode::Buoyancy);
  EXPECT_EQ(testing::starting_with(lines, "00  《"), (std::vector<std::string>{"00  《B:壁》 ", "00  《D:壁》 "}));
  // The first "$0  " line of the output is the spacer of the first written group, B.
  EXPECT_EQ(testing::starting_with(lines, "$0  ")[0], "$0  1行Z.PFM");
  EXPECT_EQ(count_of(lines, "$0  2行Z.PFM"), 1);
  EXPECT_EQ(count_of(lines, "$0  MBM_BK14.PFM"), 2);  // the one-element buoyancy form
  // The buoyancy mode uses its own heading row, once per written group.
  EXPECT_EQ(count_of(lines, "00        底辺 × 高さ ×γ-γ'"), 2);
}

TEST_F(ReportTables, ListOfWeightlessPiecesWritesNothing) {
  // Both pieces are below the printed precision, including the calc_mode 1 piece. The output is
  // then wholly empty: no keep line and no closing "$H".
  add_piece(list, 0, 2, 0, 0).sum_weight = 0;
  add_piece(list, 1, 2, 1, 0).sum_weight = 0.00001;
  EXPECT_TRUE(block_table().empty());
}

// A caisson with a rim band: the member names are shown where they change.
TEST_F(ReportTables, NamedCaissonTableRepeatsNamesOnlyWhenTheyChange) {
  // Block 0 is made a caisson with the rim band set. The piece uses calc_mode 1 with four named
  // elements.
  run.blocks.block[0].block_type = 2;
  run.blocks.block[0].caisson.band = 1;
  BlockPiece& p = add_piece(list, 0, 4, 1, 0);
  const char* names[4][2] = {{"底版", ""}, {"側壁", "前"}, {"側壁", "前"}, {"側壁", "後"}};
  for (int e = 0; e < 4; ++e) p.elem_name[e] = text::sj(names[e][0]), p.elem_sub_name[e] = text::sj(names[e][1]);
  p.divisor[2] = -3;
  const std::vector<std::string> lines = block_table();
  // With the rim band, no keep line is written for this calc_mode 1 group. The plain calc_mode 1
  // case above does get one.
  EXPECT_TRUE(keep_lines(lines).empty());
  // The block heading carries the unit weight of the piece's elements (24) when written in this
  // form.
  EXPECT_EQ(lines[1], "00  《A:壁》  γ= 24.000(kN/m$U3$Z)");
  const std::vector<std::string> forms = testing::starting_with(lines, "$0  MBM_BK5");
  EXPECT_EQ(forms, (std::vector<std::string>{"$0  MBM_BK51.PFM", "$0  MBM_BK52.PFM", "$0  MBM_BK52.PFM",
                                             "$0  MBM_BK53.PFM", "$0  MBM_BK52.PFM", "$0  MBM_BK54.PFM",
                                             "$0  MBM_BK55.PFM"}));
  // The names pad to 12 bytes; the deducted third keeps its suffix.
  EXPECT_EQ(count_of(lines, "01  側壁        "), 2);
  // "側壁" is printed twice, at element 1 and at element 3, where only the sub-name changes. "後" is
  // printed once, for element 3 alone.
  EXPECT_EQ(count_of(lines, "02  後          "), 1);
  EXPECT_EQ(count_of(lines, "03   2.000× 1.000× 3.000×1/3"), 1);
  // The per-metre row shows L = 1.000 m, matching the weight_per_metre that add_piece sets.
  EXPECT_EQ(count_of(lines, "01  1m当り重量 W(kN/m)   (L= 1.000m)"), 1);
}

// Check points of 1, 2 and 2 entries.
class KentotenTable : public ReportTables {
 protected:
  // Three check points hold 1, 2 and 2 entries. Each entry weighs 100, with arm 1.5 (moment 150)
  // on side zero and arm -2.25 (moment -225) on side one. The totals scale with the entry count,
  // so point b or c has a side-one total of -450.
  KentotenWeightSet sums;
  void SetUp() override {
    ReportTables::SetUp();
    run.design.check_point_count = 3;
    const int entries[3] = {1, 2, 2};
    const double levels[3] = {2.0, -1.5, -10.0};
    for (int i = 0; i < 3; ++i) {
      run.check_points[i].check_level = levels[i];
      KentotenWeight& w = sums[i];
      resize_entries(w, entries[i]);
      for (int j = 0; j < entries[i]; ++j) {
        // The entry letters run A, B by entry index within each check point.
        w.entry_letter[j] = std::string(1, static_cast<char>('A' + j));
        w.entry_name[j] = text::sj("壁");
        w.design_weight[j] = 100, w.arm_point[j] = 1.5, w.moment_point[j] = 150;
        w.arm_negative[j] = -2.25, w.moment_negative[j] = -225;
      }
      w.sum_weight = 100.0 * entries[i];
      w.sum_moment_point = 150.0 * entries[i], w.sum_moment_negative = -225.0 * entries[i];
    }
  }
  // Writes into the shared capture `out`; sides, mode, heading and related_ok go straight through
  // to put_kentoten_table.
  std::vector<std::string> table(int sides, ReportTableMode mode, int heading, int related_ok) {
    put_kentoten_table(run, sums, sides, mode, heading, out.file(), related_ok);
    return utf8_lines(out);
  }
};

// With related_ok 0, a separator form is written between the three points (2). An entry-row form
// is written for each of the five entries. The table closes with the "2行" spacer.
TEST_F(KentotenTable, KeepCountAndSeparatorsWhenTheBlocksDoNotRelate) {
  // R = 2 + 2 + (1+1+1) + (2+1+1) + (2+1+0) + 2 = 16
  const std::vector<std::string> lines = table(1, ReportTableMode::Weight, 1, 0);
  EXPECT_EQ(lines[0], "$R  16");
  EXPECT_EQ(lines[1], "$M1 検討点毎の重量");
  EXPECT_EQ(count_of(lines, "$0  MBM_BV04.PFM"), 2);
  EXPECT_EQ(count_of(lines, "$0  MBM_BV02.PFM"), 5);
  EXPECT_EQ(lines.back(), "$0  2行.PFM");
  EXPECT_EQ(testing::starting_with(lines, "01   "),
            (std::vector<std::string>{"01   a点( +2.000m)", "01   b点( -1.500m)", "01   c点(-10.000m)"}));
}

// Point a carries 0.5 and 50. Point b's values round to nothing, and point c, as the last point,
// carries nothing. That gives six row forms, five entries plus one carry row, and no separators
// since related_ok is 1.
TEST_F(KentotenTable, CarryOverRowsWhenTheSumsCarry) {
  sums[0].shift_x_point = 0.5, sums[0].shift_moment_point = 50;
  sums[1].shift_moment_point = 0.00005, sums[1].shift_moment_negative = 0.00008;  // nothing to carry
  sums[2].shift_moment_point = 99;  // the last check point carries nothing
  const std::vector<std::string> lines = table(1, ReportTableMode::Buoyancy, 3, 1);
  // R = 2 + 2 + (1+1+1) + (2+1+0) + (2+1+0) + 1 = 14
  EXPECT_EQ(lines[0], "$R  14");
  EXPECT_EQ(count_of(lines, "$0  MBM_BV04.PFM"), 0);
  EXPECT_EQ(count_of(lines, "$0  MBM_BV02.PFM"), 6);
  EXPECT_EQ(count_of(lines, "05     0.500"), 1);
  EXPECT_EQ(count_of(lines, "06      50.000"), 1);
  EXPECT_EQ(lines.back(), "$0  1行.PFM");
}

// With one point there is neither a separator nor a carry row, whether or not the blocks relate. A
// new capture in each pass keeps the two outputs apart.
TEST_F(KentotenTable, OneCheckPointHasNoSeparatorNorCarryOver) {
  run.design.check_point_count = 1;
  sums[0].shift_moment_point = 50;
  for (int related_ok : {0, 1}) {
    Capture cap;
    put_kentoten_table(run, sums, 1, ReportTableMode::Weight, 2, cap.file(), related_ok);
    const std::vector<std::string> lines = utf8_lines(cap);
    EXPECT_EQ(lines[0], "$R  8");  // 2 + 2 + (1 + 1 + 0) + 2
    EXPECT_EQ(count_of(lines, "$0  MBM_BV04.PFM"), 0);
    EXPECT_EQ(count_of(lines, "$0  MBM_BV02.PFM"), 1);
  }
}

// Sides 2 prints only side one, using form BV01, and puts its arm and moment in fields 05 and 06.
// The total of a is -225 and the totals of b and c are 2 x -225 = -450.
TEST_F(KentotenTable, SideOneAloneIsPrintedInTheSideZeroFields) {
  const std::vector<std::string> lines = table(2, ReportTableMode::Weight, 1, 0);
  EXPECT_EQ(lines[3], "$0  MBM_BV01.PFM");
  EXPECT_EQ(count_of(lines, "05   -2.250"), 5);
  EXPECT_EQ(count_of(lines, "06    -225.000"), 6);  // five entries and the total of a
  EXPECT_EQ(count_of(lines, "06    -450.000"), 2);  // the totals of b and c
  EXPECT_TRUE(testing::starting_with(lines, "07").empty());
  EXPECT_TRUE(testing::starting_with(lines, "08").empty());
}

// Both sides take one more keep line than one side (17 against 16). They use form BV05: side
// zero's arm goes in 05, side one's in 07, and side one's totals in 08.
TEST_F(KentotenTable, BothSidesAddTheirOwnFields) {
  const std::vector<std::string> lines = table(3, ReportTableMode::Weight, 1, 0);
  EXPECT_EQ(lines[0], "$R  17");
  EXPECT_EQ(lines[3], "$0  MBM_BV05.PFM");
  EXPECT_EQ(count_of(lines, "05    1.500"), 5);
  EXPECT_EQ(count_of(lines, "07   -2.250"), 5);
  EXPECT_EQ(count_of(lines, "08    -450.000"), 2);
  EXPECT_EQ(count_of(lines, "$0  MBM_BV08.PFM"), 2);
}

TEST_F(KentotenTable, HeadingAndLabelsByHeadingAndMethod) {
  run.design.load_case_names[1][kStateShortPartial] = text::sj("レベル1地震");
  const struct {
    int method, heading;
    ReportTableMode mode;
    const char* line;
    const char* label;
  } cases[] = {
      {0, 1, ReportTableMode::Weight, "$M1 検討点毎の重量", "01  W"},
      {1, 2, ReportTableMode::Weight, "$M2 検討点毎の重量(特性値)", "01  W$Sk$Z"},
      {0, 3, ReportTableMode::Buoyancy, "$M2 検討点毎の浮力", "01  P$SB$Z"},
      {1, 4, ReportTableMode::Buoyancy, "$M2 検討点毎の浮力(特性値)(岩着)", "01  P$SBk$Z"},
      {1, 5, ReportTableMode::Buoyancy, "$M3 浮力およびモーメント(特性値)", "01  P$SBk$Z"},
      {1, 11, ReportTableMode::Buoyancy, "$M3 浮力およびモーメント(転倒用:レベル1地震)", "01  P$SBd$Z"},
      {1, 8, ReportTableMode::Buoyancy, "$M3 浮力およびモーメント(平均値:)", "01  P$SBd$Z"},
      {1, 13, ReportTableMode::Buoyancy, "$M3 浮力およびモーメント(支持力:レベル1地震)", "01  P$SBd$Z"},
  };
  for (const auto& c : cases) {
    // The method and heading number together pick the title text and the label. Method 1 adds the
    // characteristic suffix and the "k" subscript. Headings 8, 11 and 13 take the design "d"
    // label; 11 and 13 name load case 1.
    run.design.partial_factor_method = c.method;
    Capture cap;
    put_kentoten_table(run, sums, 1, c.mode, c.heading, cap.file(), 0);
    const std::vector<std::string> lines = utf8_lines(cap);
    EXPECT_EQ(lines[1], c.line);
    EXPECT_EQ(lines[4], c.label);
  }
}

// The tsunami table under method 1 with heading 2 has its own title and the design labels. Its
// keep of 15 ends on a single "1行" closing line.
TEST_F(KentotenTable, TsunamiTableKeepsOneClosingLine) {
  run.design.partial_factor_method = 1;
  put_tsunami_kentoten_table(run, sums, 1, 2, out.file(), 0);
  const std::vector<std::string> lines = utf8_lines(out);
  // R = 2 + 2 + (1+1+1) + (2+1+1) + (2+1+0) + 1 = 15
  EXPECT_EQ(lines[0], "$R  15");
  EXPECT_EQ(lines[1], "$M3 浮力およびモーメント");
  EXPECT_EQ(lines[4], "01  P$SBd$Z");
  EXPECT_EQ(lines[5], "02  P$SBd$Z・x");
  EXPECT_EQ(lines.back(), "$0  1行.PFM");
}

}  // namespace
}  // namespace qdx::engine
