/*
 * Tests read_blk_cal and the wall-block queries built on it. Each test writes a QBTBLK.CAL made by
 * BlockFile into a temporary run folder and reads it into run.blocks. The checks cover the fields,
 * the outline points that blk_point_range and blk_point_xy report, the wall bottom from
 * calc_hekitai_bottom, and clear_blk_tables. Failures are observed through the end status that
 * ending_status gives and through the messages that Captured collects.
 */
#include "engine/input/block_reader.h"

#include <gtest/gtest.h>

#include "engine/run/tests/block_file.h"
#include "engine/run/tests/exchange_writer.h"
#include "engine/run/tests/run_fixture.h"

namespace qdx::engine {
namespace {

using testing::BlockFile;

// run and t are references into r's Run, so r must stay declared before them for the member
// initialisation to find it built.
class BlockReader : public ::testing::Test {
 protected:
  testing::RunInFolder r;
  testing::Captured captured;
  engine::Run& run = *r.run;
  const BlockTable& t = run.blocks;

  void read(const BlockFile& f) {
    r.dir.write("QBTBLK.CAL", f.bytes());
    read_blk_cal(run);
  }
  int status_of(const std::string& bytes) {
    r.dir.write("QBTBLK.CAL", bytes);
    return testing::ending_status([&] { read_blk_cal(run); });
  }
};

// Puts one block of each type in slots 0 to 6, leaving slot 2 empty, then writes the label line
// and a single absorber shape; the tests below index blocks by these slots.
BlockFile every_type() {
  BlockFile f;
  f.polygon(1.0, 2.0, {{0, 0}, {3, 0}, {3, -4}, {0, -4}})
      .rectangle({{10, 1}, {12, 1}, {12, -1.5}, {10, -1.5}}, 100, 100)
      .empty()
      .caisson(2, {{0, 0}, {10, 0}, {10, -10}, {0, -10}}, 3)
      .caisson(3, {{20, 0}, {25, 0}, {25, -6}, {20, -6}}, 0)
      .absorber({{-5, 0}, {-3, 0}, {-3, -2}, {-5, -2}})
      .layered({{-8, 0}, {-6, 0}, {-6, -3}, {-8, -3}}, 0)
      .labels({3, 2, 0, 1, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
      .shape("SHAPE-A", 51, 100, 100);  // the largest shape the main program writes
  return f;
}

TEST_F(BlockReader, EveryBlockTypeAndEveryLaterSection) {
  read(every_type());
  const BlockRecord* b = t.block;
  EXPECT_EQ(b[0].block_type, 0);
  EXPECT_EQ(b[0].polygon.name, "POLY");
  EXPECT_EQ(b[0].polygon.point_count, 4);
  EXPECT_EQ(b[0].polygon.gamma_sat, 20.5);
  EXPECT_EQ(b[0].polygon.vertex_y[2], -4.0);
  EXPECT_EQ(b[0].polygon.weight_length, 2.5);
  EXPECT_EQ(b[1].polygon.metre_length, 1.25);
  // An empty slot reads as block type -1.
  EXPECT_EQ(b[2].block_type, -1);
  const CaissonPart& c = b[3].caisson;
  EXPECT_EQ(c.footing_kind, 1);
  EXPECT_EQ(c.rooms_x, 3);
  EXPECT_EQ(c.metre_length, 15.0);
  EXPECT_EQ(c.fill_layers, 3);
  EXPECT_EQ(c.fill_name[2], "FILL2");
  EXPECT_EQ(c.fill_gamma_wet[7], 18.0);
  EXPECT_EQ(c.outline_count, 4);
  EXPECT_EQ(c.fill_class[3], 3);
  EXPECT_EQ(c.fill_pullout[0], 0);  // only cellular blocks take the pull-out switches
  EXPECT_EQ(c.fill_thickness[2][7], 2.5);
  EXPECT_EQ(c.fill_option, 1);
  EXPECT_EQ(c.band, 1);
  EXPECT_EQ(c.band_partition_widening, 0.1);
  EXPECT_EQ(c.lift_count, 2);
  EXPECT_EQ(c.lift_height[1], 5.5);
  EXPECT_EQ(c.band_depth, 0.35);
  EXPECT_EQ(c.band_lower_partitions, 1);
  const CaissonPart& cell = b[4].caisson;
  // The second caisson, in slot 4, is the one that gets pull-out switches, side walls and slit
  // rows, and no band depth.
  EXPECT_EQ(cell.fill_pullout[2], 1);
  EXPECT_EQ(cell.side_walls, 2);
  EXPECT_EQ(cell.slit_rows[1].slit_flag, 1);
  EXPECT_EQ(cell.slit_rows[3].slit_width[7], 0.3);
  EXPECT_EQ(cell.band_depth, 0.0);
  EXPECT_EQ(b[5].absorber.volume, 30.0);
  EXPECT_EQ(b[5].absorber.size_l, 5.0);
  EXPECT_EQ(b[5].absorber.corner_x[1], -3.0);
  EXPECT_EQ(b[6].layered.bottom, -5.0);
  EXPECT_EQ(b[6].layered.shape_index, 0);
  EXPECT_EQ(b[6].layered.orientation, 1);
  EXPECT_EQ(b[6].layered.corner_y[2], -3.0);
  EXPECT_EQ(t.block_label_no[0], 3);
  EXPECT_EQ(t.block_label_no[6], 6);
  ASSERT_EQ(t.absorber_shape_count, 1);
  const AbsorberShape& s = t.shape[0];
  EXPECT_EQ(s.name, "SHAPE-A");
  EXPECT_EQ(s.size_b, 2.5);
  EXPECT_EQ(s.size_h, 3.0);
  EXPECT_EQ(s.size_l, 1.5);
  EXPECT_EQ(s.gy, 1.0);
  EXPECT_EQ(s.layer_count, 51);
  EXPECT_EQ(s.layer_volume[50], 51.0);
  EXPECT_DOUBLE_EQ(s.layer_gx[50], 5.1);
  EXPECT_EQ(s.x_table, 1);
  EXPECT_EQ(s.point_x[100], 100.0);
  EXPECT_EQ(s.segment_to[100], 1);
  EXPECT_EQ(s.segment_kind[99], 1);
  EXPECT_EQ(s.segment_kind[100], 0);
}

TEST_F(BlockReader, OutlinePointsOfEachType) {
  read(every_type());
  // first and end are the point range blk_point_range should give, and k is a point inside it with
  // its expected coordinates.
  struct Case { int block, first, end, k; double x, y; };
  const Case cases[] = {
      {0, 0, 4, 2, 4.0, -2.0},     // polygon: relative to its reference point (1, 2)
      {1, 10, 14, 12, 12.0, -1.5}, // rectangle: absolute, whatever the reference point
      {3, 0, 4, 2, 10.0, -10.0},   // caisson
      {5, 0, 4, 3, -5.0, -2.0},    // absorber
      {6, 0, 4, 1, -6.0, 0.0},     // layered absorber
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    // -7 lies outside every range, so an output left unwritten shows.
    int first = -7, end = -7;
    blk_point_range(run, c.block, first, end);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(end, c.end);
    double x = 0, y = 0;
    blk_point_xy(run, c.block, c.k, x, y);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
  int first = -7, end = -7;
  blk_point_range(run, 2, first, end);  // an empty slot leaves both alone
  EXPECT_EQ(first, -7);
  EXPECT_EQ(end, -7);
  // Moving the reference point moves every polygon vertex with it.
  run.blocks.block[0].polygon.ref_x += 1.0;
  double x = 0, y = 0;
  blk_point_xy(run, 0, 2, x, y);
  // The vertex (3, -4) now sits against the reference point (2, 2), so its x is 3 + 2 = 5.
  EXPECT_DOUBLE_EQ(x, 5.0);
}

// A float caisson outline comes back rounded to 0.001 by the document's rule:
// the float nearest 1.2345 lies above it, yet a half-to-even rule A gives
// 1.234 (the digit after the unit is taken as exactly 5), rule B gives 1.235,
// and the two-digit switch 1.23.
TEST_F(BlockReader, CaissonOutlineRoundsByTheDocumentsRule) {
  read(BlockFile().caisson(2, {{1.2345, 1.2345}, {2, 0}, {2, -1}, {0, -1}}));
  // The stored float must lie above 1.2345, so the 1.234 of rule 0 comes from the rounding rule
  // and not from a value below the midpoint.
  ASSERT_GT(static_cast<double>(run.blocks.block[0].caisson.outline_x[0]), 1.2345);
  struct Case { int rule, digits; double expected; };
  for (const Case& c : {Case{0, 0, 1.234}, Case{1, 0, 1.235}, Case{1, 1, 1.23}}) {
    // Only the rounding changes between cases; the blocks read once stay as they are.
    run.rounding = EngineRounding{c.rule, c.digits};
    double x = 0, y = 0;
    blk_point_xy(run, 0, 0, x, y);
    EXPECT_DOUBLE_EQ(x, c.expected) << c.rule << c.digits;
  }
}

TEST_F(BlockReader, WallBottomIsTheLowestOutlinePoint) {
  read(every_type());
  calc_hekitai_bottom(run);
  // The caisson in slot 3 reaches -10, lower than any other outline point of the file.
  EXPECT_DOUBLE_EQ(run.wall_bottom_level, -10.0);
  // A file with no blocks leaves 999.999, since no point lowers it.
  read(BlockFile());
  calc_hekitai_bottom(run);
  EXPECT_DOUBLE_EQ(run.wall_bottom_level, 999.999);
}

TEST_F(BlockReader, ClearingTheShapeCatalogueLeavesTheBlocks) {
  read(every_type());
  clear_blk_tables(run);
  EXPECT_EQ(run.blocks.shape[0].name, "");
  EXPECT_EQ(run.blocks.shape[0].layer_count, 0);
  EXPECT_EQ(run.blocks.block[0].polygon.point_count, 4);
}

TEST_F(BlockReader, BadCountsAndIndicesEndTheRun) {
  const std::string good = every_type().bytes();
  // Replaces the first match in a copy of the good bytes; a from-string missing from them would
  // make replace throw std::out_of_range and fail the test.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  // Each case moves one value outside its table; the last names shape index 1 in a file that holds
  // a single shape.
  const std::string cases[] = {
      replaced("1.5,2.5\r\n0,0\r\n4\r\n", "1.5,2.5\r\n0,0\r\n119\r\n"),  // polygon vertices
      replaced("SHAPE-A\r\nKIND\r\n2.500,3.000,1.500,5.000,1.250,1.000\r\n51\r\n",
               "SHAPE-A\r\nKIND\r\n2.500,3.000,1.500,5.000,1.250,1.000\r\n52\r\n"),  // layer rows
      replaced("\r\n1\r\nSHAPE-A", "\r\n22\r\nSHAPE-A"),                     // shape count
      replaced("3,2,0,1,4,5,6,0", "3,2,0,1,4,20,6,0"),                     // label number
      BlockFile().layered({{0, 0}, {1, 0}, {1, -1}, {0, -1}}, 1).shape("S", 1, 2, 1).bytes(),  // shape index
  };
  for (const std::string& bytes : cases) {
    // The trace gives the case's index in the array.
    SCOPED_TRACE(&bytes - cases);
    captured.messages.clear();
    EXPECT_EQ(status_of(bytes), -1);
    // The run ends with exactly one message, and that message names the file.
    ASSERT_EQ(captured.messages.size(), 1u);
    EXPECT_NE(captured.messages[0].find("QBTBLK.CAL"), std::string::npos);
  }
}

TEST_F(BlockReader, AnUnknownBlockTypeIsRefused) {
  std::string bytes = BlockFile().empty().bytes();
  // The empty slot's two -1 lines, 10 bytes with their line ends, become two lines of 5.
  bytes.replace(bytes.find("\r\n-1\r\n-1\r\n"), 10, "\r\n5\r\n5\r\n");
  EXPECT_EQ(status_of(bytes), -1);
}

// The wall-block file is written whole by the main program: cut before a
// line, or with a line damaged, it ends the run.
TEST_F(BlockReader, CutOrDamagedFileEndsTheRun) {
  const std::string whole = every_type().bytes();
  auto read = [&] { read_blk_cal(run); };
  testing::expect_cuts_refused(r, captured, "QBTBLK.CAL", whole, read);
  // The first line, and a line well inside the file, are each replaced by "x" in turn.
  for (int line : {1, 40}) {
    std::string damaged = testing::replace_line(whole, line, "x");
    testing::expect_damaged_line_refused(r, captured, "QBTBLK.CAL", damaged, line, read);
  }
}

TEST_F(BlockReader, MissingFileEndsTheRun) {
  // Nothing has been written to the folder, so the file is missing.
  EXPECT_EQ(testing::ending_status([&] { read_blk_cal(run); }), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_EQ(captured.messages[0],
            "error|条件設定ファイル (QBTBLK.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。");
}

}  // namespace
}  // namespace qdx::engine
