/*
 * Tests reading a shape file into an AbsorberShape, adding shapes to a block catalogue, removing
 * catalogue entries, and reading and writing the file that names the shape folder. ShapeText
 * builds a shape file from a few settings, and `with` copies the default and applies one change,
 * so each case differs from the readable version-2 file just as its label says. Every case writes
 * its text into a fresh temporary folder, calls the function with that folder and a file name, and
 * checks what it returns or leaves behind.
 */
#include "main/datastore/shape_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::data {
namespace {

// A hand-made shape file: a block 2 m wide and 1 m high with `layers` layer
// rows, `points` outline points and `segments` segments of `segment_fields`
// fields each, then `tail` (the items after the segments).
struct ShapeText {
  // The digits after the marker give the version: version 2 reads a line style, version 1 does
  // not, and a bare or non-digit suffix counts as version 0.
  std::string header = "#直立消波ブロック002";
  std::string name = "TB-2t,型A";
  std::string dims = "2,1,1.5,2.5,0.8,0.45";
  int layers = 2;
  int points = 4;
  int segments = 4;
  int segment_fields = 3;
  // Shifting by one swaps every segment's style between 0 and 1 and changes nothing else, which
  // shows that styles do not count toward catalogue equality.
  int style_shift = 0;  // segment k's style is (k + style_shift) % 2
  // After the segments comes the Gx mode, then one layer Gx value for each layer row, so two
  // layers need two values.
  std::string tail = "1\r\n0.7, 0.8\r\n";

  std::string bytes() const {
    std::string s = header + "\r\n" + name + "\r\n消波ブロック\r\n" + dims + "\r\n" + std::to_string(layers) + "\r\n";
    for (int r = 0; r < layers; ++r) s += std::to_string(r + 1) + ".0,1.25," + std::to_string(r + 2) + "\r\n";
    s += std::to_string(points) + "\r\n";
    for (int p = 1; p <= points; ++p) s += std::to_string(p % 2 * 2) + "," + std::to_string(p / 3) + "\r\n";
    s += std::to_string(segments) + "\r\n";
    for (int k = 1; k <= segments; ++k) {
      // Segment k runs from point k to point k % points + 1, so the last segment closes back to
      // point 1; with 3 points, segment 4 names a point 4 that does not exist, and the file is
      // refused.
      s += std::to_string(k) + "," + std::to_string(k % points + 1);
      for (int f = 2; f < segment_fields; ++f) s += "," + std::to_string((k + style_shift) % 2);
      s += "\r\n";
    }
    return text::to_cp932(s + tail);
  }
};

struct ReadCase {
  const char* what;
  ShapeText file;
  bool readable;
  int layers, points, segments;  // when readable
  int16_t gx_mode;
  // 1 only when a version-2 file's third field is read, since segment 1 gets style 1 with no
  // shift.
  int16_t dashed_1;  // line style of segment 1
};

// `n` layer Gx items on blank-separated lines of five.
std::string gx_items(int n) {
  std::string s;
  // Every fifth item ends its line and the others end with a blank, so 51 items fill eleven lines.
  for (int i = 1; i <= n; ++i) s += "0.5" + std::string(i % 5 ? " " : "\r\n");
  return s;
}

ShapeText with(void (*change)(ShapeText&)) {
  ShapeText t;
  change(t);
  return t;
}

TEST(ReadShapeFile, FollowsTheLineRulesAndRefusesWhatDoesNotFit) {
  // The table fixes the limits: 51 layer rows, 100 points and 100 segments are read, and one more
  // of any is refused; version 1 also needs the Gx lines, while version 0 accepts nothing after
  // the segments.
  const ReadCase cases[] = {
      {"version 2", {}, true, 2, 4, 4, 1, 1},
      {"bare header is version 0: two fields, nothing after",
       with([](ShapeText& t) { t.header = "#直立消波ブロック"; t.segment_fields = 2; t.tail = ""; }), true, 2, 4, 4, 0, 0},
      {"version not digits is 0", with([](ShapeText& t) { t.header = "#直立消波ブロックabc"; t.tail = ""; }), true, 2, 4, 4, 0, 0},
      {"version 1 ignores a third field",
       with([](ShapeText& t) { t.header = "#直立消波ブロック001"; }), true, 2, 4, 4, 1, 0},
      {"version 2 with two-field segments", with([](ShapeText& t) { t.segment_fields = 2; }), false, 0, 0, 0, 0, 0},
      {"version 1 ending after the segments",
       with([](ShapeText& t) { t.header = "#直立消波ブロック001"; t.tail = ""; }), false, 0, 0, 0, 0, 0},
      {"layer items missing", with([](ShapeText& t) { t.tail = "1\r\n0.7\r\n"; }), false, 0, 0, 0, 0, 0},
      {"51 layer rows", with([](ShapeText& t) { t.layers = 51; t.tail = "0\r\n" + gx_items(51); }), true, 51, 4, 4, 0, 1},
      {"52 layer rows", with([](ShapeText& t) { t.layers = 52; t.tail = "0\r\n" + gx_items(52); }), false, 0, 0, 0, 0, 0},
      {"100 points", with([](ShapeText& t) { t.points = 100; }), true, 2, 100, 4, 1, 1},
      {"101 points", with([](ShapeText& t) { t.points = 101; }), false, 0, 0, 0, 0, 0},
      {"100 segments", with([](ShapeText& t) { t.points = 100; t.segments = 100; }), true, 2, 100, 100, 1, 1},
      {"101 segments", with([](ShapeText& t) { t.points = 100; t.segments = 101; }), false, 0, 0, 0, 0, 0},
      {"wrong header", with([](ShapeText& t) { t.header = "#直立ブロック002"; }), false, 0, 0, 0, 0, 0},
      {"dimension line short", with([](ShapeText& t) { t.dims = "2,1,1.5,2.5,0.8"; }), false, 0, 0, 0, 0, 0},
      {"negative layer count", with([](ShapeText& t) { t.layers = -1; }), false, 0, 0, 0, 0, 0},
      {"segment end beyond the points", with([](ShapeText& t) { t.points = 3; }), false, 0, 0, 0, 0, 0},
  };
  for (const ReadCase& c : cases) {
    qdx::testing::TempFolder dir;
    dir.write("tb2.csv", c.file.bytes());
    auto shape = std::make_unique<AbsorberShape>();
    // The file is written as tb2.csv but asked for as TB2, so the lookup adds the .csv ending and
    // ignores case.
    const bool ok = funReadShbCsv(*shape, dir.path() + "/", "TB2");
    EXPECT_EQ(ok, c.readable) << c.what;
    if (!ok || !c.readable) continue;
    EXPECT_EQ(shape->shape_layer_count, c.layers) << c.what;
    EXPECT_EQ(shape->shape_point_count, c.points) << c.what;
    EXPECT_EQ(shape->segment_count, c.segments) << c.what;
    EXPECT_EQ(shape->gx_mode, c.gx_mode) << c.what;
    EXPECT_EQ(shape->segment_dashed[1], c.dashed_1) << c.what;
  }
}

TEST(ReadShapeFile, TakesEachNumberFromTheStartOfItsField) {
  qdx::testing::TempFolder dir;
  // Each field yields the number at its start: " 2.5m" gives 2.5 and "x" gives 0. The name line
  // keeps only its first comma field. A seventh dimension, text after the version digits and lines
  // after the Gx line are ignored. The Gx mode and the values share a line, split by a blank and a
  // comma.
  const std::string text =
      "#直立消波ブロック001 extra\r\nTB-2t,型A\r\n消波\r\n 2.5m,1,x,2.25,0.8,0.45,99\r\n2.5\r\n"
      "0.5,1,1\r\n1,1.25,2.25\r\n3\r\n0,0\r\n2,0\r\n2,1\r\n2\r\n1,2,1\r\n2.5,3\r\n"
      "1 0.7,0.75\r\ntrailing lines are ignored\r\n";
  dir.write("A.CSV", text::to_cp932(text));
  auto s = std::make_unique<AbsorberShape>();
  ASSERT_TRUE(funReadShbCsv(*s, dir.path() + "/", "a"));
  EXPECT_EQ(s->shape_name, "TB-2t");
  EXPECT_EQ(s->shape_kind, "消波");
  EXPECT_DOUBLE_EQ(s->width, 2.5);
  EXPECT_DOUBLE_EQ(s->height, 1);
  EXPECT_DOUBLE_EQ(s->length, 0);  // "x" is no number
  EXPECT_DOUBLE_EQ(s->shape_volume, 2.25);
  EXPECT_DOUBLE_EQ(s->centroid_gx, 0.8);
  EXPECT_DOUBLE_EQ(s->centroid_gy, 0.45);
  EXPECT_EQ(s->shape_layer_count, 2);  // 2.5 rounds to even
  EXPECT_DOUBLE_EQ(s->layer_total_volume[1], 2.25);
  EXPECT_EQ(s->segment_start[2], 2);  // 2.5 rounds to even
  EXPECT_EQ(s->segment_end[2], 3);
  EXPECT_EQ(s->segment_dashed[1], 0);  // version 1 has no line styles
  EXPECT_EQ(s->gx_mode, 1);
  EXPECT_DOUBLE_EQ(s->layer_gx[0], 0.7);
  EXPECT_DOUBLE_EQ(s->layer_gx[1], 0.75);
  EXPECT_FALSE(funReadShbCsv(*s, dir.path() + "/", "missing"));
}

struct CatalogueCase {
  const char* what;
  ShapeText second;
  int16_t second_index;
  int16_t count;
};

TEST(AddShapeToCatalogue, SharesAnEntryOnlyForAnEqualShape) {
  // Shapes share an entry only when the compared values match: a width off by 0.00005 still counts
  // as equal and one off by 0.0002 does not. The name, a layer Gx and the Gx mode all count, while
  // line styles do not.
  const CatalogueCase cases[] = {
      {"same file twice", {}, 0, 1},
      {"B off by 0.00005", with([](ShapeText& t) { t.dims = "2.00005,1,1.5,2.5,0.8,0.45"; }), 0, 1},
      {"B off by 0.0002", with([](ShapeText& t) { t.dims = "2.0002,1,1.5,2.5,0.8,0.45"; }), 1, 2},
      {"line styles only", with([](ShapeText& t) { t.style_shift = 1; }), 0, 1},
      {"name only", with([](ShapeText& t) { t.name = "TB-2u"; }), 1, 2},
      {"layer Gx off by 0.0002", with([](ShapeText& t) { t.tail = "1\r\n0.7002,0.8\r\n"; }), 1, 2},
      {"Gx mode", with([](ShapeText& t) { t.tail = "0\r\n0.7,0.8\r\n"; }), 1, 2},
  };
  for (const CatalogueCase& c : cases) {
    qdx::testing::TempFolder dir;
    const ShapeText first;
    dir.write("first.csv", first.bytes());
    dir.write("second.csv", c.second.bytes());
    auto blocks = std::make_unique<BlocksData>();
    const std::string folder = dir.path() + "/";
    ASSERT_EQ(funAddShbCatalog(*blocks, folder, "first"), 0) << c.what;
    EXPECT_EQ(funAddShbCatalog(*blocks, folder, "second"), c.second_index) << c.what;
    EXPECT_EQ(blocks->catalogue_count, c.count) << c.what;
    // When the second file shares entry 0, that entry keeps the first file's line styles.
    EXPECT_EQ(blocks->catalogue_shapes[0].segment_dashed[1], 1) << c.what;
  }
}

TEST(AddShapeToCatalogue, AnUnreadableFileLeavesTheCatalogue) {
  qdx::testing::TempFolder dir;
  dir.write("bad.csv", "#nothing\r\n");
  auto blocks = std::make_unique<BlocksData>();
  // A file that cannot be read returns -1 and adds nothing.
  EXPECT_EQ(funAddShbCatalog(*blocks, dir.path() + "/", "bad"), -1);
  EXPECT_EQ(blocks->catalogue_count, 0);
}

TEST(AddShapeToCatalogue, RemovalShiftsTheLaterBlocksReference) {
  qdx::testing::TempFolder dir;
  const char* names[] = {"A", "B", "C"};
  auto blocks = std::make_unique<BlocksData>();
  for (const char* n : names) {
    ShapeText t;
    t.name = n;
    dir.write(std::string(n) + ".csv", t.bytes());
    funAddShbCatalog(*blocks, dir.path() + "/", n);
  }
  ASSERT_EQ(blocks->catalogue_count, 3);
  BlockRecord& b = blocks->block_table[4];
  b.block_type = static_cast<int16_t>(BlockType::CatalogueAbsorber);
  b.catalogue_block.shape_index = 2;
  // Removing entry 1 moves entry 2 down, and a block pointing at entry 2 is renumbered to 1 so it
  // still points at the same shape.
  subDelShbCatalog(*blocks, 1);  // the only block of entry 1 was deleted before
  EXPECT_EQ(blocks->catalogue_count, 2);
  EXPECT_EQ(b.catalogue_block.shape_index, 1);
  EXPECT_EQ(blocks->catalogue_shapes[1].shape_name, "C");
}

}  // namespace
}  // namespace qdx::data

namespace qdx::data {
namespace {

TEST(ShapeFolderFile, FirstLineOrTheProgramFolder) {
  struct Case {
    const char* what;
    const char* content;  // nullptr: no file
    std::string expected;  // "@" stands for the program folder
  };
  // The folder is the first line of the shdtpath file. A missing or empty file, or an empty first
  // line, falls back to the given program folder with a slash added, and backslashes become
  // forward slashes.
  const Case cases[] = {
      {"missing", nullptr, "@/"},
      {"empty", "", "@/"},
      {"empty first line", "\r\n/x/\r\n", "@/"},
      {"folder", "/data/shapes/\r\nignored\r\n", "/data/shapes/"},
      {"Windows ending", "C:\\shapes\\\r\n", "C:/shapes/"},
  };
  for (const Case& c : cases) {
    qdx::testing::TempFolder dir;
    if (c.content) dir.write("shdtpath", c.content);
    std::string expected = c.expected;
    if (expected[0] == '@') expected = dir.path() + expected.substr(1);
    EXPECT_EQ(read_shape_folder(dir.path()), expected) << c.what;
  }
}

TEST(ShapeFolderFile, WrittenFolderIsReadBack) {
  qdx::testing::TempFolder dir;
  ASSERT_TRUE(write_shape_folder(dir.path(), "/data/形状/"));
  // Writing stores the folder in CP932 under the upper-case name SHDTPATH with a CRLF ending,
  // while the reading cases above found a lower-case shdtpath, so reading ignores the case of the
  // name.
  EXPECT_EQ(dir.read("SHDTPATH"), text::to_cp932("/data/形状/\r\n"));
  EXPECT_EQ(read_shape_folder(dir.path()), "/data/形状/");
}

}  // namespace
}  // namespace qdx::data
