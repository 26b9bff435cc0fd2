// The wall-block file: the layouts of the block records, the catalogue and
// the later sections, older files by their version, and the checks of the
// counts and indices the file holds.
#include "main/datastore/block_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "main/datastore/data_set_files.h"
#include "main/datastore/tests/companion_support.h"
#include "main/datastore/tests/conditions_support.h"
#include "main/datastore/tests/recording_sink.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::data {
namespace {

using qdx::testing::TempFolder;
using testing::lines_of;
using testing::new_document;
using testing::RecordingSink;

std::string block_text(const DesignData& d, int version = kCurrentFormatVersion) {
  text::FieldWriter w;
  write_blocks_as(w, d, version);
  return w.bytes();
}

void read_blocks(const std::string& bytes, DesignData& d, int version = kCurrentFormatVersion) {
  text::FieldReader r;
  r.assign(bytes);
  read_block_file(r, d, version);
}

// A record is the slot's type line followed by the layout of the type, whose
// own line 1 repeats the type: layout line k of a record that starts at
// index r (0-based) is at r + k.
constexpr size_t kPolygonRecord = 1 + 37;
constexpr size_t kCaissonRecord = 1 + 63;
constexpr size_t kCatalogueRecord = 1 + 43;
constexpr size_t kFirstRecord = 2;  // after the head

std::string zeros(int n, const char* zero = "0") {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string(zero);
  return s;
}

// Written out from the layout: the head, 20 empty records (the slot's type,
// then the polygon layout of 37 lines), the label line, an empty catalogue and one line of 8 zeros per
// slot in each of the two layer sections.
TEST(BlockFile, NewDocumentHasTwentyEmptyPolygonRecords) {
  std::vector<std::string> expected = {"0", "0"};
  for (int slot = 0; slot < 20; ++slot) {
    expected.push_back("-1");  // the slot's type
    for (const char* l : {"-1", "0", "-1", "                ", "0", "0", "0"}) expected.push_back(l);
    expected.push_back(zeros(6));
    expected.push_back(zeros(2));
    expected.push_back(zeros(2));
    expected.push_back("0");
    expected.push_back("0");
    for (int list = 0; list < 2; ++list) {
      for (int line = 0; line < 11; ++line) expected.push_back(zeros(10));
      expected.push_back(zeros(8));
    }
    expected.push_back(zeros(3));
  }
  expected.push_back(zeros(20));
  expected.push_back("0");
  for (int line = 0; line < 40; ++line) expected.push_back(zeros(8));

  std::string file = block_text(*new_document());
  EXPECT_EQ(lines_of(file), expected);
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
  EXPECT_EQ(lines_of(file)[2], "-1");  // slot 0's type
  EXPECT_EQ(lines_of(file)[3], "-1");  // the layout's copy
}

// One block in slot 0 instead of an empty record: the file grows by the
// length of the block's layout less the 37 lines of the polygon layout, plus
// the lines of the later sections the block has.
TEST(BlockFile, RecordLengthsFollowTheType) {
  struct Case {
    int16_t type;
    size_t record_lines;
    size_t later_lines;  // sections 7 to 13 for this block
  };
  const size_t empty = lines_of(block_text(*new_document())).size();
  for (Case c : {Case{0, 37, 1}, Case{1, 37, 1}, Case{5, 37, 0}, Case{2, 63, 1 + 2 + 1 + 1}, Case{3, 63, 1 + 1 + 4},
                 Case{4, 41, 0}, Case{8, 43, 0}}) {
    auto d = new_document();
    d->blocks.block_table[0].block_type = c.type;
    EXPECT_EQ(lines_of(block_text(*d)).size(), empty - 37 + c.record_lines + c.later_lines) << c.type;
  }
}

TEST(BlockFile, EveryLayoutAndSectionRoundTrips) {
  auto d = new_document();
  testing::fill_every_block_type(*d);
  std::string file = block_text(*d);
  auto back = new_document();
  read_blocks(file, *back);
  for (int slot = 0; slot < kBlockTableSlots; ++slot)
    EXPECT_EQ(back->blocks.block_table[slot], d->blocks.block_table[slot]) << slot;
  EXPECT_EQ(back->blocks.block_labels, d->blocks.block_labels);
  EXPECT_EQ(back->blocks.stored_block_count, 8);
  EXPECT_EQ(back->blocks.block_count, 8);
  EXPECT_EQ(back->blocks.catalogue_count, 2);
  EXPECT_EQ(back->blocks.catalogue_shapes, d->blocks.catalogue_shapes);
  EXPECT_EQ(block_text(*back), file);
}

TEST(BlockFile, CatalogueLinesHaveThreeDecimals) {
  auto d = new_document();
  d->blocks.catalogue_count = 1;
  AbsorberShape& s = d->blocks.catalogue_shapes[0];
  s.shape_name = "";
  s.shape_kind = " 型 ";
  s.width = 2.5;
  s.height = 1.25;
  s.length = -0.25;
  s.shape_volume = 10;
  s.centroid_gx = 0.0004;
  s.centroid_gy = 1;
  s.shape_layer_count = 1;
  s.layer_height[0] = 0.5;
  s.layer_gx[0] = 1.2346;
  s.shape_point_count = 2;
  s.shape_point_x[2] = 3;
  s.segment_count = 1;
  s.segment_start[1] = 2;
  s.segment_end[1] = 1;
  s.segment_dashed[1] = 1;
  auto lines = lines_of(block_text(*d));
  size_t at = kFirstRecord + 20 * kPolygonRecord + 1;  // head, records, labels
  const std::vector<std::string> catalogue(lines.begin() + at, lines.begin() + at + 11);
  EXPECT_EQ(catalogue,
            (std::vector<std::string>{"1", "", text::to_cp932(" 型 "), "2.500,1.250,-0.250,10.000,0.000,1.000", "1",
                                      "0.500,0.000,0.000", "2", "0.000,0.000", "3.000,0.000", "1", "2,1"}));
  // After the two layer sections (no caisson, no polygon): Gx, then the styles.
  at += 11 + 40;
  EXPECT_EQ(std::vector<std::string>(lines.begin() + at, lines.end()), (std::vector<std::string>{"0", "1.235", "1"}));
}

TEST(BlockFile, NamesAreTrimmedAndStoredBack) {
  auto d = new_document();
  d->blocks.block_table[0].block_type = 2;
  d->blocks.block_table[0].caisson.name = "  上部工 ";
  d->blocks.block_table[0].caisson.layer_names[1] = " 砂";
  d->blocks.block_table[1].polygon.name = " 空き ";
  TempFolder folder;
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
  EXPECT_EQ(d->blocks.block_table[0].caisson.name, "上部工");
  EXPECT_EQ(d->blocks.block_table[0].caisson.layer_names[1], "砂");
  EXPECT_EQ(d->blocks.block_table[1].polygon.name, "空き");
  auto lines = lines_of(folder.read("doc.MB2"));
  // Caisson layout: line 4 the name, lines 20 to 27 the layer names.
  EXPECT_EQ(text::from_cp932(lines[kFirstRecord + 4]), "上部工");
  EXPECT_EQ(lines[kFirstRecord + 20], std::string(24, ' '));  // layer 0 has no name
  EXPECT_EQ(text::from_cp932(lines[kFirstRecord + 21]), "砂");
  // Slot 1, a polygon record: its name on layout line 4.
  EXPECT_EQ(text::from_cp932(lines[kFirstRecord + kCaissonRecord + 4]), "空き");
}

TEST(BlockFile, LaterSectionsOfCaissonsAndCellularBlocks) {
  auto d = new_document();
  d->blocks.block_table[0].block_type = 2;
  d->blocks.block_table[0].caisson.layer_count = 3;
  d->blocks.block_table[0].caisson.layer_thickness[2] = {1, 2, 3, 4, 5, 6, 7, 8.5, 9};
  d->blocks.block_table[0].caisson.layer_thickness_mode = 1;
  d->blocks.block_table[1].block_type = 3;
  auto lines = lines_of(block_text(*d));
  size_t at = kFirstRecord + 2 * kCaissonRecord + 18 * kPolygonRecord + 1 + 1 + 40;  // section 7
  EXPECT_EQ(lines[at], zeros(8));
  EXPECT_EQ(lines[at + 2], "1,2,3,4,5,6,7,8.5");
  EXPECT_EQ(lines[at + 3], "1");
  EXPECT_EQ(lines[at + 4], "0");  // the cellular block: no layers, its mode only
  EXPECT_EQ(lines[at + 5], "0");  // section 10: the side walls
}

// Slots 3 and 7 hold caissons of a file of version 2100: no label line, so
// the labels follow the slots; 74 values per outline list.
TEST(OlderBlockFiles, Version2100NumbersTheBlocksAndReadsHalfOutlines) {
  auto d = new_document();
  for (int slot : {3, 7}) {
    BlockRecord& b = d->blocks.block_table[slot];
    b.block_type = 2;
    for (int k = 0; k < 148; ++k) b.caisson.outline_x[k] = slot * 1000 + k;
    b.caisson.point_count = 40;
  }
  d->blocks.block_labels[3] = 5;
  std::string file = block_text(*d, 2100);
  // The older caisson layout differs only in its outline lists, 8 lines of
  // 74 values instead of 15 lines of 148; it opens with the copy of the type
  // like every layout.
  EXPECT_EQ(lines_of(file).size(), kFirstRecord + 18 * kPolygonRecord + 2 * (kCaissonRecord - 2 * 15 + 2 * 8));
  EXPECT_EQ(lines_of(file)[kFirstRecord + 3 * kPolygonRecord], "2");
  EXPECT_EQ(lines_of(file)[kFirstRecord + 3 * kPolygonRecord + 1], "2");

  auto back = new_document();
  back->blocks.block_labels[5] = 4;  // an empty slot keeps its label
  read_blocks(file, *back, 2100);
  EXPECT_EQ(back->blocks.block_count, 2);
  EXPECT_EQ(back->blocks.block_labels[3], 0);
  EXPECT_EQ(back->blocks.block_labels[7], 1);
  EXPECT_EQ(back->blocks.block_labels[5], 4);
  for (int slot : {3, 7}) {
    const CaissonBlockData& c = back->blocks.block_table[slot].caisson;
    EXPECT_EQ(c.outline_x[73], slot * 1000 + 73);
    EXPECT_EQ(c.outline_x[74], 0);
    EXPECT_EQ(c.point_count, 40);
  }
  EXPECT_EQ(back->blocks.catalogue_count, 0);
}

TEST(OlderBlockFiles, Version3008SpreadsRoomZeroThickness) {
  auto d = new_document();
  CaissonBlockData& c = d->blocks.block_table[0].caisson;
  d->blocks.block_table[0].block_type = 2;
  c.rooms_across = 3;
  c.layer_count = 2;
  c.layer_thickness[0][0] = 1.5;
  c.layer_thickness[1][0] = 2.5;
  c.layer_thickness_mode = 1;
  auto back = new_document();
  read_blocks(block_text(*d, 3008), *back, 3008);
  const CaissonBlockData& r = back->blocks.block_table[0].caisson;
  EXPECT_EQ(r.layer_thickness[0], (std::array<double, 9>{1.5, 1.5, 1.5, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.layer_thickness[1], (std::array<double, 9>{2.5, 2.5, 2.5, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.layer_thickness_mode, 0);
}

TEST(OlderBlockFiles, Version3010GivesRectanglesUnitLengths) {
  auto d = new_document();
  d->blocks.block_table[0].block_type = 1;
  d->blocks.block_table[0].polygon.weight_length = 4;
  auto back = new_document();
  back->blocks.block_table[0].polygon.metre_length = 7;
  read_blocks(block_text(*d, 3010), *back, 3010);
  EXPECT_EQ(back->blocks.block_table[0].polygon.weight_length, 1.0);
  EXPECT_EQ(back->blocks.block_table[0].polygon.metre_length, 1.0);
}

// Each version reads exactly the sections it carries: a file written as
// that version holds it reads back what the version keeps.
TEST(OlderBlockFiles, EachVersionReadsItsOwnSections) {
  auto d = new_document();
  testing::fill_every_block_type(*d);
  for (int version : {2200, 3000, 3007, 3009, 3011, 3013, 3015, 3027, 3028, 3029, 4003}) {
    auto back = new_document();
    read_blocks(block_text(*d, version), *back, version);
    EXPECT_EQ(back->blocks.catalogue_shapes[0].shape_point_x, d->blocks.catalogue_shapes[0].shape_point_x);
    EXPECT_EQ(back->blocks.block_table[2].caisson.layer_weight_class[1], version >= 3000 ? 1 : 0) << version;
    EXPECT_EQ(back->blocks.block_table[3].caisson.layer_pullout[1], version >= 3007 ? 1 : 0) << version;
    EXPECT_EQ(back->blocks.catalogue_shapes[0].gx_mode, version >= 3013 ? 1 : 0) << version;
    EXPECT_EQ(back->blocks.block_table[3].caisson.side_walls, version >= 3015 ? 1 : 0) << version;
    EXPECT_EQ(back->blocks.block_table[2].caisson.lift_count, version >= 3027 ? 3 : 0) << version;
    EXPECT_EQ(back->blocks.block_table[2].caisson.rim_drop != 0, version >= 3028) << version;
    EXPECT_EQ(back->blocks.block_table[2].caisson.rim_partition_lowered, version >= 3029 ? 1 : 0) << version;
    EXPECT_EQ(back->blocks.catalogue_shapes[0].segment_dashed[1], version >= 4003 ? 1 : 0) << version;
  }
}

// A document with a catalogue block (slot 0), a caisson (slot 1) and a
// polygon (slot 2), and one shape; its lines, one of which a case replaces.
struct BadLine {
  const char* what;
  size_t line;  // 0-based
  std::string value;
  bool fails;
};

std::vector<std::string> checked_document_lines() {
  auto d = new_document();
  d->blocks.block_table[0].block_type = 8;
  d->blocks.block_table[0].catalogue_block.shape_index = 0;
  d->blocks.block_table[1].block_type = 2;
  d->blocks.block_table[2].block_type = 0;
  d->blocks.catalogue_count = 1;
  AbsorberShape& s = d->blocks.catalogue_shapes[0];
  s.shape_layer_count = 2;
  s.shape_point_count = 3;
  s.segment_count = 2;
  return lines_of(block_text(*d));
}

// Records: slot 0 from 2 (1 + 43 lines), slot 1 from 46 (1 + 63), slot 2
// from 110 (1 + 37), 17 empty slots; labels at 794 = 2 + 44 + 64 + 18 * 38,
// the catalogue from 795: count, name 796, kind, sizes, layer count 799, two
// rows, point count 802, three points, segment count 806, segments 807, 808.
constexpr size_t kSlot0 = kFirstRecord;
constexpr size_t kSlot1 = kSlot0 + kCatalogueRecord;
constexpr size_t kSlot2 = kSlot1 + kCaissonRecord;
constexpr size_t kLabels = kSlot2 + 18 * kPolygonRecord;
static_assert(kSlot1 == 46 && kSlot2 == 110 && kLabels == 794);

const BadLine kBadLines[] = {
    {"shape_index_21", kSlot0 + 18, "21", true},      {"shape_index_20", kSlot0 + 18, "20", false},
    {"shape_index_-2", kSlot0 + 18, "-2", true},      {"shape_index_none", kSlot0 + 18, "-1", false},
    {"rooms_across_9", kSlot1 + 11, "9", true},       {"layer_count_10", kSlot1 + 19, "10", true},
    {"outline_count_149", kSlot1 + 32, "149", true},  {"point_count_-1", kSlot1 + 63, "-1", true},
    {"vertex_count_119", kSlot2 + 11, "119", true},   {"vertex_count_118", kSlot2 + 11, "118", false},
    {"label_20", kLabels, zeros(19) + ",20", true},   {"catalogue_count_22", kLabels + 1, "22", true},
    {"shape_layers_52", kLabels + 5, "52", true},     {"shape_points_101", kLabels + 8, "101", true},
    {"segments_101", kLabels + 12, "101", true},      {"segment_point_101", kLabels + 13, "101,1", true},
    {"segment_point_-1", kLabels + 14, "1,-1", true}, {"segment_point_100", kLabels + 14, "1,100", false},
    {"not_a_number", kSlot1 + 6, "x", true},          {"layout_copy_not_a_number", kSlot1 + 1, "x", true},
};

class BlockFileChecks : public ::testing::TestWithParam<BadLine> {};

TEST_P(BlockFileChecks, CountsAndIndicesAreCheckedBeforeUse) {
  const BadLine& c = GetParam();
  auto lines = checked_document_lines();
  ASSERT_EQ(lines[kSlot1], "2");           // the caisson's type
  ASSERT_EQ(lines[kSlot1 + 1], "2");       // and the layout's copy
  ASSERT_EQ(lines[kSlot2 + 11], "0");      // the polygon's vertex count
  ASSERT_EQ(lines[kLabels + 2], "");       // the shape's name line: the positions hold
  ASSERT_EQ(lines[kLabels + 12], "2");     // its segment count
  lines[c.line] = c.value;
  std::string file = testing::joined(lines, lines.size());
  auto d = new_document();
  if (c.fails) {
    EXPECT_THROW(read_blocks(file, *d), text::ReadFailure);
  } else {
    EXPECT_NO_THROW(read_blocks(file, *d));
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, BlockFileChecks, ::testing::ValuesIn(kBadLines), [](const auto& info) {
  std::string n = info.param.what;
  for (char& ch : n)
    if (ch == '-') ch = 'm';
  return n;
});

// Through the frame: the wall-block read message, the slots read so far
// kept and counted, the later ones at their defaults.
TEST(BlockFileChecks, BadFileStopsTheLoadWithTheReadMessage) {
  TempFolder folder;
  auto d = new_document();
  d->blocks.block_table[0].block_type = 1;
  d->blocks.block_table[0].polygon.ref_x = 3;
  d->blocks.block_table[3].block_type = 4;
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
  auto lines = lines_of(folder.read("doc.MB2"));
  lines[kFirstRecord + kPolygonRecord + 11] = "200";  // slot 1's vertex count (polygon layout line 11)
  folder.write("doc.MB2", testing::joined(lines, lines.size()));
  auto back = new_document();
  EXPECT_FALSE(subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "ReadError");
  EXPECT_EQ(sink.messages[0].text,
            "壁体構成データ読み込み中にエラーが発生しました。\n[" + folder.file("doc.MB2") + "]");
  EXPECT_EQ(back->blocks.block_table[0].polygon.ref_x, 3);
  EXPECT_EQ(back->blocks.block_count, 1);  // slot 0; slot 1, read in part, is empty
  EXPECT_EQ(back->blocks.block_table[3].block_type, -1);
}

// A table beyond its size in memory is not written: the write message, and
// the file that stood there stays.
TEST(BlockFileChecks, OversizedTableIsNotWritten) {
  TempFolder folder;
  folder.write("doc.MB2", "old\r\n");
  auto d = new_document();
  d->blocks.catalogue_count = 1;
  d->blocks.catalogue_shapes[0].shape_layer_count = 52;
  RecordingSink sink;
  EXPECT_FALSE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(.MB2)に書き込み出来ません。");
  EXPECT_EQ(folder.read("doc.MB2"), "old\r\n");
  EXPECT_FALSE(folder.exists("doc.MK2"));
  d->blocks.catalogue_shapes[0].shape_layer_count = 51;
  d->blocks.block_table[2].block_type = 2;
  d->blocks.block_table[2].caisson.layer_count = 10;
  EXPECT_FALSE(subWriteDataFiles(*d, "CAL", 1, folder.path(), sink));
  EXPECT_EQ(sink.messages.back().text, "計算用壁体構成ﾌﾞﾛｯｸﾌｧｲﾙ(QBTBLK)に書き込み出来ません。");
}

}  // namespace
}  // namespace qdx::data
