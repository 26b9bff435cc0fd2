// The wall composition imported from the quay-wall product's block file,
// written here item by item as that product lays it out.
#include "main/datastore/quay_wall_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "main/datastore/block_file.h"
#include "main/datastore/data_set_files.h"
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

// A line of `n` items, each `v`.
std::string items(int n, const std::string& v) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + v;
  return s + "\r\n";
}
std::string line(const std::string& s) { return s + "\r\n"; }
// `n` values from `first` on, 10 a line.
std::string counting(int n, double first) {
  std::string s;
  for (int i = 0; i < n; ++i) s += std::to_string(static_cast<int>(first) + i) + (i % 10 == 9 || i == n - 1 ? "\r\n" : ",");
  return s;
}

// The head every kind shares after its first two items: name, X, Y, a real,
// 6 unit weights, label anchor, centre of gravity.
std::string head(const std::string& name, double x) {
  return line(name) + line(std::to_string(x) + ",-3,0") + line("24,14,0,0,0,0") + line("1,2") + line("3,4");
}

std::string polygon(int type, const std::string& name, double x, int vertices) {
  return line(std::to_string(type)) + line("0,0") + head(name, x) + line(std::to_string(vertices) + ",0") +
         counting(118, 100) + counting(118, 300) + items(3, "0");
}

std::string caisson(int type, const std::string& name, int rooms, int layers, int outline_values) {
  std::string s = line(std::to_string(type)) + line("3,7") + head(name, 10);
  s += line(std::to_string(rooms) + ",1") + items(16, "1") + items(16, "2") + line(std::to_string(layers));
  for (int j = 0; j < 8; ++j) s += line(j < layers ? " 層" + std::to_string(j) + " " : "");
  s += line("1.5,2.5,0,0,0,0,0,0") + items(8, "20") + items(8, "18") + items(8, "10");
  s += line("4") + counting(outline_values, 1000) + counting(outline_values, 2000) + line("40");
  return s;
}

std::string absorber(int type) {
  std::string s = line(std::to_string(type)) + line("0,0") + head("消波", 20) + line("50,2,3,1") +
                  items(4, "5") + items(4, "6") + line("0.5");
  if (type == 8) s += line("0,1");
  return s + counting(223, 0) + items(type == 8 ? 3 : 5, "0");
}

// Items of the quay-wall product's block of type 5.
std::string quay_only() {
  std::string s = line("5") + line("0,0") + line("謎") + items(3, "9") + items(6, "9") + items(4, "9") + line("9,9") +
                  items(16, "9") + items(16, "9") + line("9");
  for (int j = 0; j < 8; ++j) s += line("層" + std::to_string(j));
  return s + items(32, "9") + line("9") + counting(148, 0) + line("9");
}

std::string empty_slots(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += polygon(-1, "", 0, 0);
  return s;
}

struct Import {
  TempFolder folder;
  RecordingSink sink;
  std::unique_ptr<DesignData> data = new_document();

  // Writes the block file and its companion, then imports.
  bool run(const std::string& name, const std::string& blocks, const char* companion, const std::string& version) {
    folder.write(name, text::to_cp932(blocks));
    if (companion) folder.write(companion, version);
    return subImportQuayBlk(*data, folder.file(name), sink);
  }
  const BlockRecord& slot(int s) const { return data->blocks.block_table[s]; }
};

// An older ".rbk": version 1000 without reading its ".RJK"; 74 outline
// values a list, labels in slot order, nothing after the records.
TEST(QuayWallImport, OlderFileOfVersion1000) {
  Import im;
  std::string file = "0\r\n2\r\n" + empty_slots(1) + caisson(2, " 本体 ", 2, 2, 74) + polygon(1, "上部", 5, 0) +
                     empty_slots(17);
  ASSERT_TRUE(im.run("wall.rbk", file, "wall.RJK", "not a number\r\n"));
  EXPECT_TRUE(im.sink.messages.empty());
  const BlocksData& b = im.data->blocks;
  EXPECT_EQ(b.stored_block_count, 2);
  EXPECT_EQ(b.block_count, 2);
  EXPECT_EQ(b.block_labels[1], 0);
  EXPECT_EQ(b.block_labels[2], 1);
  const CaissonBlockData& c = im.slot(1).caisson;
  EXPECT_EQ(c.footing_type, 3);
  EXPECT_EQ(c.weight_class, 0);  // never read
  EXPECT_EQ(c.name, "本体");
  EXPECT_EQ(c.layer_names[1], "層1");
  EXPECT_EQ(c.outline_x[73], 1073);
  EXPECT_EQ(c.outline_x[74], 0);
  EXPECT_EQ(c.outline_y[0], 2000);
  EXPECT_EQ(c.point_count, 40);
  // Thickness of room 0 spread over the rooms across, mode common.
  EXPECT_EQ(c.layer_thickness[1], (std::array<double, 9>{2.5, 2.5, 0, 0, 0, 0, 0, 0, 0}));
  const PolygonBlockData& p = im.slot(2).polygon;
  EXPECT_EQ(p.name, "上部");
  EXPECT_EQ(p.ref_x, 5);
  EXPECT_EQ(p.weight_class, -1);
  EXPECT_EQ(p.vertex_x[117], 217);
  EXPECT_EQ(p.vertex_y[0], 300);
  EXPECT_EQ(p.weight_length, 1.0);
  EXPECT_EQ(b.catalogue_count, 0);
}

// A ".rb2" of version 3008: labels and catalogue, weight classes and
// pull-out switches (cellular blocks only), thickness still from room 0.
TEST(QuayWallImport, Version3008) {
  Import im;
  std::string file = "0\r\n3\r\n" + caisson(2, "C", 3, 1, 148) + caisson(3, "S", 2, 1, 148) + absorber(8) +
                     empty_slots(17);
  file += items(20, "0").replace(0, 1, "4");                       // labels
  file += "1\r\n 形 \r\n種別\r\n2,3,4,5,6,7,8\r\n1\r\n1,2,3\r\n2\r\n0,0\r\n1,0\r\n1\r\n1,2\r\n";  // catalogue
  file += items(8, "1") + items(8, "2");                          // classes of slots 0, 1
  for (int s = 2; s < 20; ++s) file += items(8, "9");
  file += items(8, "3") + items(8, "3");                          // pull-out: slot 0 skipped, slot 1 read
  for (int s = 2; s < 20; ++s) file += items(8, "9");
  ASSERT_TRUE(im.run("wall.rb2", file, "wall.RJ2", "3008\r\nrest\r\n"));
  const BlocksData& b = im.data->blocks;
  EXPECT_EQ(b.block_labels[0], 4);
  EXPECT_EQ(b.block_count, 3);
  EXPECT_EQ(im.slot(0).caisson.outline_x[147], 1147);
  EXPECT_EQ(im.slot(0).caisson.layer_weight_class[7], 1);
  EXPECT_EQ(im.slot(1).caisson.layer_weight_class[0], 2);
  EXPECT_EQ(im.slot(0).caisson.layer_pullout[0], 0);
  EXPECT_EQ(im.slot(1).caisson.layer_pullout[0], 3);
  EXPECT_EQ(im.slot(0).caisson.layer_thickness[0], (std::array<double, 9>{1.5, 1.5, 1.5, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(im.slot(2).catalogue_block.shape_index, 0);
  EXPECT_EQ(im.slot(2).catalogue_block.orientation, 1);
  EXPECT_EQ(im.slot(2).catalogue_block.face_slope, 0.5);
  ASSERT_EQ(b.catalogue_count, 1);
  const AbsorberShape& s = b.catalogue_shapes[0];
  EXPECT_EQ(s.shape_name, " 形 ");  // shape texts are not trimmed
  EXPECT_EQ(s.shape_spare, 8);
  EXPECT_EQ(s.layer_total_volume[0], 3);
  EXPECT_EQ(s.shape_point_x[2], 1);
  EXPECT_EQ(s.segment_end[1], 2);
}

// Version 3020 reads everything the product writes: per-room thickness,
// lengths of polygons, the Gx table and the slits of cellular blocks.
TEST(QuayWallImport, Version3020) {
  Import im;
  std::string file = "0\r\n2\r\n" + caisson(3, "S", 2, 1, 148) + polygon(0, "P", 1, 3) + empty_slots(18);
  file += items(20, "1");
  file += "0\r\n";
  for (int s = 0; s < 40; ++s) file += items(8, "0");
  file += items(8, "1.25") + "1\r\n";    // thickness of the cellular block's layer, mode
  file += "4,0.5\r\n";                   // lengths of the polygon
  file += "2\r\n";                       // side walls
  for (int g = 0; g < 4; ++g) file += "1,0.5,0.75," + items(8, std::to_string(g)).substr(0, 15) + "\r\n";
  ASSERT_TRUE(im.run("wall.rb2", file, "wall.RJ2", "3020\r\n"));
  const CaissonBlockData& c = im.slot(0).caisson;
  EXPECT_EQ(c.layer_thickness[0][7], 1.25);
  EXPECT_EQ(c.layer_thickness_mode, 1);
  EXPECT_EQ(im.slot(1).polygon.weight_length, 4);
  EXPECT_EQ(im.slot(1).polygon.metre_length, 0.5);
  EXPECT_EQ(c.side_walls, 2);
  EXPECT_EQ(c.slits[3].opening_widths[7], 3);
  EXPECT_EQ(c.slits[3].opening_height, 0.75);
}

// The quay-wall program's type 5 is no block of this program: its items are passed
// over, its slot stays empty and uncounted, and the later slots are read
// in step. Type 7, read as a polygon, is dropped too.
TEST(QuayWallImport, ForeignBlocksLeaveTheirSlotsEmptyWithANotice) {
  Import im;
  std::string file = "0\r\n4\r\n" + quay_only() + polygon(1, "後", 7, 0) + polygon(7, "七", 8, 0) +
                     caisson(2, "C", 1, 1, 74) + empty_slots(16);
  ASSERT_TRUE(im.run("wall.rbk", file, "wall.RJK", ""));
  EXPECT_EQ(im.slot(0).block_type, -1);
  EXPECT_EQ(im.slot(0).polygon, PolygonBlockData{});
  EXPECT_EQ(im.slot(1).polygon.name, "後");
  EXPECT_EQ(im.slot(1).polygon.ref_x, 7);
  EXPECT_EQ(im.slot(2).block_type, -1);
  EXPECT_EQ(im.slot(2).polygon.name, "");
  EXPECT_EQ(im.slot(3).caisson.point_count, 40);
  EXPECT_EQ(im.data->blocks.block_count, 2);
  EXPECT_EQ(im.data->blocks.block_labels[1], 0);
  EXPECT_EQ(im.data->blocks.block_labels[3], 1);
  ASSERT_EQ(im.sink.messages.size(), 1u);
  EXPECT_EQ(im.sink.messages[0].text,
            "このプログラムにない種別のブロックは読み込まず、空きとしました。\n   1番目のブロック（種別 5）\n   "
            "3番目のブロック（種別 7）");

  // The exchange copy holds only the kinds the engine reads: every record
  // is the slot's type, the layout's copy of it and the rest of the layout.
  ASSERT_TRUE(subWriteDataFiles(*im.data, "CAL", 1, im.folder.path(), im.sink));
  auto lines = lines_of(im.folder.read("QBTBLK.CAL"));
  size_t at = 2;
  for (int slot = 0; slot < 20; ++slot) {
    ASSERT_LT(at + 1, lines.size());
    const std::string type = lines[at];
    EXPECT_EQ(lines[at + 1], type) << slot;
    const size_t layout = type == "2" || type == "3" ? 63 : type == "4" ? 41 : type == "8" ? 43 : 37;
    EXPECT_TRUE(type == "-1" || type == "0" || type == "1" || type == "2") << slot << " " << type;
    at += 1 + layout;
  }
  EXPECT_EQ(lines[at], "0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");  // the labels
  EXPECT_EQ(text::from_cp932(lines[2 + 38 + 1 + 3]), "後");
}

// A failed import leaves the document as it was: a file that ends early,
// a count beyond its table, a missing companion.
TEST(QuayWallImport, FailureLeavesTheDocumentUntouched) {
  const std::string good = "0\r\n1\r\n" + polygon(0, "P", 1, 3) + empty_slots(19);
  struct Case {
    const char* what;
    std::string file;
    const char* companion;
  };
  std::string too_many_layers = "0\r\n1\r\n" + caisson(2, "C", 1, 10, 74) + empty_slots(19);
  std::string too_many_vertices = "0\r\n1\r\n" + polygon(0, "P", 1, 119) + empty_slots(19);
  for (const Case& c : {Case{"ends early", good.substr(0, good.size() - 40), "wall.RJK"},
                        Case{"layers", too_many_layers, "wall.RJK"}, Case{"vertices", too_many_vertices, "wall.RJK"},
                        Case{"no companion", good, nullptr}}) {
    Import im;
    im.data->blocks.block_table[4].block_type = 1;
    im.data->blocks.block_table[4].polygon.name = "開いている";
    im.data->blocks.stored_block_count = 9;
    auto before = std::make_unique<BlocksData>(im.data->blocks);
    EXPECT_FALSE(im.run("wall.rbk", c.file, c.companion, "")) << c.what;
    EXPECT_EQ(im.data->blocks.block_table, before->block_table) << c.what;
    EXPECT_EQ(im.data->blocks.stored_block_count, 9) << c.what;
    EXPECT_TRUE(im.sink.messages.empty()) << c.what;
  }
  Import ok;
  EXPECT_TRUE(ok.run("wall.rbk", good, "wall.RJK", ""));
}

// The version stands in the ".RJ2" beside the file, found without regard
// to case; below 2130 the outlines have 74 values a list.
TEST(QuayWallImport, VersionFromTheCompanion) {
  Import im;
  std::string file = "0\r\n1\r\n" + caisson(2, "C", 1, 1, 74) + empty_slots(19);
  ASSERT_TRUE(im.run("wall.rb2", file, "WALL.rj2", "2100\r\n"));
  EXPECT_EQ(im.slot(0).caisson.point_count, 40);
  Import bad;
  EXPECT_FALSE(bad.run("wall.rb2", file, "wall.RJ2", "x\r\n"));
}

}  // namespace
}  // namespace qdx::data
