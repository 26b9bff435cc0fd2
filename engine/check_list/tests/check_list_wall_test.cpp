// The wall composition of the check list: blocks by their letters, the
// forms of each block type, and the catalogue shapes the blocks use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/check_list/check_list_sections.h"
#include "engine/run/tests/drawing_capture.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::Capture;
using testing::starting_with;
using text::sj;
using Lines = std::vector<std::string>;

// Runs the wall section into a capture and returns what it wrote, one string per line.
Lines wall(const Run& run) {
  Capture c;
  put_chk_hekitai(run, c.file());
  return c.lines();
}

// Counts whole-line matches only; a line that merely starts with the text is not counted.
long count_lines(const Lines& lines, const std::string& line) { return std::count(lines.begin(), lines.end(), line); }

// The lines after the first `line`, up to the next form line `until`.
Lines between(const Lines& lines, const std::string& line, const std::string& until) {
  auto at = std::find(lines.begin(), lines.end(), line);
  // A missing start line gives an empty result rather than the whole tail.
  if (at == lines.end()) return {};
  // If `until` never follows, the result runs to the last line.
  auto end = std::find(at + 1, lines.end(), until);
  return Lines(at + 1, end);
}

TEST(CheckListWall, NoBlockNoLine) {
  engine::Run run;
  // Shapes alone print nothing: the section depends on blocks, not on the shape count.
  run.blocks.absorber_shape_count = 2;
  EXPECT_TRUE(wall(run).empty());
}

TEST(CheckListWall, BlocksByLabelWithTheHeadingOnceAndKeepCounts) {
  engine::Run run;
  BlockTable& t = run.blocks;
  t.block[0].block_type = 1;
  t.block[0].polygon.name = "second";
  // block_label_no picks the letter (0 is A, 1 is B), and blocks print in letter order, not slot
  // order. Slot 5's block comes first.
  t.block_label_no[0] = 1;
  t.block[5].block_type = 1;
  t.block[5].polygon.name = "first";
  t.block_label_no[5] = 0;
  t.block[3].block_type = -1;  // empty, whatever its label
  const Lines lines = wall(run);
  Lines heads;  // the line after each block's two-line form
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == sj("$0  2行.PFM")) heads.push_back(lines[i + 1]);
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[0], sj("01     Aブロック 《first》"));
  EXPECT_EQ(heads[1], sj("01     Bブロック 《second》"));
  // Each block opens with a $R keep count. The first block's 10 includes the two heading lines,
  // and the second block's 8 does not.
  EXPECT_EQ(starting_with(lines, "$R"), (Lines{"$R  10", "$R   8"}));
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
            (Lines{"$R  10", sj("$0  1行.PFM"), sj("00  【壁体構成】"), sj("$0  2行.PFM"), sj("01     Aブロック 《first》")}));
  EXPECT_EQ(count_lines(lines, sj("00  【壁体構成】")), 1);
}

TEST(CheckListWall, PolygonVerticesThreeToAForm) {
  engine::Run run;
  BlockRecord& b = run.blocks.block[0];
  b.block_type = 0;
  b.polygon.point_count = 7;
  // Vertex i is (i, -i), so the seventh vertex is (6, -6).
  for (int i = 0; i < 7; ++i) b.polygon.vertex_x[i] = i, b.polygon.vertex_y[i] = -i;
  const Lines lines = wall(run);
  EXPECT_EQ(starting_with(lines, "$R"), (Lines{"$R  12"}));  // 3 vertex forms + 7, + 2 for the heading
  // Three vertices per form: ceil(7 / 3) = 3 forms.
  EXPECT_EQ(count_lines(lines, "$0  MHM_IB01.PFM"), 3);
  // Searching from the back finds the last form; base() points just past it.
  const auto last = std::find(lines.rbegin(), lines.rend(), "$0  MHM_IB01.PFM");
  // Each vertex is a number, x and y. The last form holds vertex 7, and its two unused slots print
  // "-" for the number and dashes for both coordinates.
  EXPECT_EQ(Lines(last.base(), lines.end()),
            (Lines{"00   7", "01     6.000", "02    -6.000", "03  -", "04  -----", "05  -----", "06  -", "07  -----",
                   "08  -----"}));
}

// Room i gets a width of 3 + i/10 and a length of 2 + i/10, so each printed room shows its index.
BlockRecord caisson_block(int type, int across, int along) {
  BlockRecord b;
  b.block_type = type;
  CaissonPart& c = b.caisson;
  c.rooms_x = across, c.rooms_y = along;
  c.width = 10, c.side_wall_thickness = 0.4, c.length = 15, c.end_wall_thickness = 0.5, c.partition_thickness_y = 0.2;
  c.height = 12, c.slab_thickness = 0.8;
  for (int r = 0; r < kRooms; ++r) c.room_width[r] = 3 + r / 10.0, c.room_length[r] = 2 + r / 10.0;
  return b;
}

TEST(CheckListWall, CaissonRoomsDashesAndLengthPerMetre) {
  engine::Run run;
  // Type 2 with 3 rooms across and 5 along.
  run.blocks.block[0] = caisson_block(2, 3, 5);
  const Lines lines = wall(run);
  // 5 rooms + 11 + 2 without infill, + 2 for the heading.
  EXPECT_EQ(starting_with(lines, "$R"), (Lines{"$R  20"}));
  EXPECT_EQ(count_lines(lines, "07  ------"), 1);  // partition across absent
  // partition_thickness_y prints in field 10.
  EXPECT_EQ(count_lines(lines, "10   0.200"), 1);
  EXPECT_EQ(count_lines(lines, "24  15.000"), 1);  // no length per metre: L
  // One room form per room along: five here.
  EXPECT_EQ(count_lines(lines, "$0  MHM_IB06.PFM"), 5);
  const auto first = std::find(lines.begin(), lines.end(), "$0  MHM_IB06.PFM");
  EXPECT_EQ(Lines(first + 1, first + 3), (Lines{sj("00  室寸法   3.000"), sj("01  室寸法   2.000")}));
  const Lines tail(lines.end() - 5, lines.end());
  // Only three rooms go across, so the last two forms dash the width but still print the lengths
  // 2.3 and 2.4 (room_length[3] and [4]).
  EXPECT_EQ(tail, (Lines{"00          ------", "01           2.300", "$0  MHM_IB06.PFM", "00          ------",
                         "01           2.400"}));
}

TEST(CheckListWall, CellularInfillFormsByRoomsAcross) {
  struct Case {
    int across;
    int option;
    std::string header, layer;
    Lines rooms;  // the room fields of the layer
  };
  // Two across takes forms 22/23, and six across takes 28/29. One across, or fill_option 0 with
  // three across, takes 20/21, whose layer has no room fields.
  const Case cases[] = {
      {2, 1, "$0  MHM_IB22.PFM", "$0  MHM_IB23.PFM", {"10   1.000", "11   1.100"}},
      {6, 1, "$0  MHM_IB28.PFM", "$0  MHM_IB29.PFM",
       {"10   1.000", "11   1.100", "12   1.200", "13   1.300", "14   1.400", "15   1.500", "16  ---", "17  ---"}},
      {1, 1, "$0  MHM_IB20.PFM", "$0  MHM_IB21.PFM", {}},
      {3, 0, "$0  MHM_IB20.PFM", "$0  MHM_IB21.PFM", {}},
  };
  for (const Case& c : cases) {
    engine::Run run;
    run.blocks.block[0] = caisson_block(3, c.across, 1);
    CaissonPart& p = run.blocks.block[0].caisson;
    p.fill_option = c.option;
    p.fill_layers = 1;
    p.fill_name[0] = "sand";
    p.fill_gamma_sat[0] = 20, p.fill_gamma_wet[0] = 18, p.fill_gamma_sub[0] = 10;
    p.fill_class[0] = 2;
    p.fill_pullout[0] = 1;
    // Room r's layer thickness is 1 + r/10.
    for (int r = 0; r < kRooms; ++r) p.fill_thickness[0][r] = 1 + r / 10.0;
    const Lines lines = wall(run);
    EXPECT_EQ(count_lines(lines, c.header), 1) << c.across;
    const Lines layer = between(lines, c.layer, sj("$0  1行.PFM"));
    Lines expected;
    // The 20/21 layer form puts the single thickness, room 0's 1.000, in field 10 ahead of the
    // other fields.
    if (c.rooms.empty()) expected.push_back("10   1.000");
    for (const std::string& l : {std::string("01  sand            "), std::string("02  20.000"), std::string("03  18.000"),
                                 std::string("04  10.000"), std::string("05  ") + sj("γ$SSAND$Z")})
      expected.push_back(l);
    expected.push_back(c.rooms.empty() ? "06  1" : "06  1  ");
    // Six across fills fields 10 to 15, and fields 16 and 17 print "---".
    expected.insert(expected.end(), c.rooms.begin(), c.rooms.end());
    EXPECT_EQ(layer, expected) << c.across;
    // The infilled block ends with the note on the pullout switch codes.
    EXPECT_EQ(lines.back(), sj("00     ※ 抜出SW  0:控除しない  1:控除する、載荷重としない  2:控除する、載荷重とする"));
    // rooms + 11, 2 + layers below five across or 3 + 2 x layers, + 1 cellular, + 2 heading
    const int keep = std::max(c.across, 1) + 11 + (c.across < 5 ? 3 : 5) + 1 + 2;
    EXPECT_EQ(starting_with(lines, "$R"), (Lines{text::sj_format("$R  %2d", keep)})) << c.across;
  }
}

AbsorberShape shape(const std::string& name, int layers, int points, int segments) {
  AbsorberShape s;
  s.name = name, s.kind = "kind";
  s.layer_count = layers;
  // Layers are 0-based; layer k prints level k + 1, area 0.5 and volume 0.5 × (k + 1). Layer 5
  // shows 5.000 0.500 2.500.
  for (int k = 0; k < layers; ++k) s.layer_level[k] = k + 1, s.layer_area[k] = 0.5, s.layer_volume[k] = 0.5 * (k + 1);
  s.point_count = points;
  // Points and segments are 1-based: point k is (k, 2k), and segment k runs from k to k + 1.
  for (int k = 1; k <= points; ++k) s.point_x[k] = k, s.point_y[k] = 2 * k;
  s.segment_count = segments;
  for (int k = 1; k <= segments; ++k) s.segment_from[k] = k, s.segment_to[k] = k + 1;
  return s;
}

TEST(CheckListWall, ShapesTheBlocksUseListedOnce) {
  engine::Run run;
  BlockTable& t = run.blocks;
  t.absorber_shape_count = 3;
  t.shape[0] = shape("unused", 1, 1, 1);
  t.shape[1] = shape("used", 5, 4, 5);
  t.shape[2] = shape("also unused", 1, 1, 1);
  // Two blocks share shape 1. Shapes 0 and 2 are counted but unused by any block, and none of them
  // prints.
  for (int slot : {0, 1}) {
    t.block[slot].block_type = 8;
    t.block[slot].layered.shape_index = 1;
    t.block_label_no[slot] = slot;
  }
  const Lines lines = wall(run);
  // Only the used shape's name prints, once, though two blocks refer to it.
  EXPECT_EQ(starting_with(lines, "00     " + std::string(sj("名称["))), (Lines{sj("00     名称[used]")}));
  EXPECT_EQ(count_lines(lines, sj("00  【直立消波ブロック諸元】")), 1);
  const Lines layers = starting_with(lines, "00      ");
  // 5 layers: three lines, the last with the dash group; 4 points: two
  // lines; 5 segments: two lines.
  ASSERT_EQ(layers.size(), 7u);
  EXPECT_EQ(layers[0], "00       1   1.000   0.500    0.500         2   2.000   0.500    1.000");
  EXPECT_EQ(layers[2], "00       5   5.000   0.500    2.500        --    ----    ----     ----");
  // Three points per line, so points 1 to 3 fill the first line and point 4 goes to the next.
  EXPECT_EQ(layers[3], "00       1    1.000    2.000       2    2.000    4.000       3    3.000    6.000");
  EXPECT_EQ(layers[4], "00       4    4.000    8.000      --    -----    -----      --    -----    -----");
  // Segments go four to a line: segment 5 (5 to 6) is followed by three dash groups.
  EXPECT_EQ(layers[6], "00       5    5    6       --  ---  ---       --  ---  ---       --  ---  ---");
}

TEST(CheckListWall, ShapeLayersWithTheirCentroidColumn) {
  engine::Run run;
  BlockTable& t = run.blocks;
  t.absorber_shape_count = 1;
  t.shape[0] = shape("s", 1, 0, 0);
  // x_table 1 adds a centroid column to each layer row and prints 層毎に設定 in the height line.
  t.shape[0].x_table = 1;
  t.shape[0].layer_gx[0] = 0.75;
  t.block[0].block_type = 8;
  const Lines lines = wall(run);
  EXPECT_EQ(count_lines(lines, "00       1   1.000   0.500    0.500   0.750        --    ----    ----     ----    ----"), 1);
  // No height is set on the block, so the height field reads 0.000.
  EXPECT_EQ(count_lines(lines, sj("02     高さ:  0.000 (m)        重心位置 X Sw   層毎に設定")), 1);
}

}  // namespace
}  // namespace qdx::engine
