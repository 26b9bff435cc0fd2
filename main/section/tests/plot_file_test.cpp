// The plot file of the block outlines and the converter's control file,
// with every record worked out by hand from X = (x - x0) * 1000 / 100 + 20.
#include "main/section/plot_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/datastore/block_outline.h"
#include "main/section/tests/rectangle_block_fixture.h"

namespace qdx::section {
namespace {

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) out.push_back(text.substr(from, at - from));
  EXPECT_EQ(from, text.size()) << "every line ends with CR LF";
  return out;
}

std::vector<std::string> records(const data::BlocksData& b) {
  std::vector<std::string> lines = split_lines(plot_file_text(b));
  EXPECT_GE(lines.size(), 28u);
  return std::vector<std::string>(lines.begin() + std::min<size_t>(28, lines.size()), lines.end());
}

void labelled_rectangle(data::BlocksData& b, int slot, int label, double x, double y, double w, double h) {
  put_rectangle(b, slot, x, y, w, h);
  b.block_labels[slot] = static_cast<int16_t>(label);
}

TEST(PlotFile, WithoutBlocksTheHeaderAlone) {
  data::BlocksData b;
  const std::vector<std::string> lines = split_lines(plot_file_text(b));
  ASSERT_EQ(lines.size(), 28u);
  const std::vector<std::string> first = {"重力式係船岸断面図",    "SC100,0,0",          "EM0,0,420,297",
                                          "SZ420,297",             "LT1,1,1,1,DOT10-10", "LT2,2,2,2,HIDDEN20-20",
                                          "LT10,1,3,3,CENTER100-10", "LT10,1,4,4,PHANTOM100-10"};
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(lines[i], first[i]);
  EXPECT_EQ(lines[8], "LY7,0,25,1,ブロック形状A");
  EXPECT_EQ(lines[10], "LY7,0,25,3,ブロック形状C");
  EXPECT_EQ(lines[27], "LY7,0,25,20,ブロック形状T");
}

TEST(PlotFile, ARectangleOnTheMargin) {
  data::BlocksData b;
  labelled_rectangle(b, 0, 0, 1, -5, 2, 3);
  EXPECT_EQ(records(b), (std::vector<std::string>{"DL0,1,-1,-1,-1,20,20,20,50", "DL0,1,-1,-1,-1,20,50,40,50",
                                                  "DL0,1,-1,-1,-1,40,50,40,20", "DL0,1,-1,-1,-1,40,20,20,20",
                                                  "VJ0,1,-1,-1,-1,29,34,2,2,0,0,A"}));
}

TEST(PlotFile, APolygonLetteredCAndItsUnsetElement) {
  data::BlocksData b;
  data::BlockRecord& p = b.block_table[4];
  p.block_type = 0;
  p.polygon.vertex_count = 4;
  const double xs[] = {0, 6, 6, 0}, ys[] = {0, 0, 4, 4};
  for (int k = 0; k < 4; ++k) p.polygon.vertex_x[k] = xs[k], p.polygon.vertex_y[k] = ys[k];
  p.polygon.vertex_x[4] = 9999, p.polygon.vertex_y[4] = -50;  // beyond the count
  p.polygon.label_x = 3, p.polygon.label_y = 2;
  b.block_labels[4] = 2;
  const std::vector<std::string> r = records(b);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0], "DL0,3,-1,-1,-1,20,20,80,20");
  EXPECT_EQ(r[3], "DL0,3,-1,-1,-1,20,60,20,20");
  EXPECT_EQ(r[4], "VJ0,3,-1,-1,-1,49,39,2,2,0,0,C");
  // An element holding 9999 inside the count does not move the origin.
  p.polygon.vertex_count = 5;
  const PlotOrigin o = subGetPltExtent(b);
  EXPECT_EQ(o.x0, 0);
  EXPECT_EQ(o.y0, 0);
  p.polygon.ref_x = 1, p.polygon.ref_y = -2;
  EXPECT_EQ(subGetPltExtent(b).x0, 1);
  EXPECT_EQ(subGetPltExtent(b).y0, -2);
  EXPECT_EQ(subGetPltExtent(data::BlocksData{}).x0, 9999.9);
}

TEST(PlotFile, ACaissonWithRimBandAndLoweredPartitionsClosesItsRooms) {
  // No footing, B 10.5, H 10 at the origin; side walls 0.5, partitions 0.25,
  // three rooms of 3 m; rim band 0.5 below the crown, 1 m high, haunch 0.2,
  // 0.4 at the side walls and 0.3 at the partitions; slab 1, haunches 0.2.
  data::BlocksData b;
  data::BlockRecord& k = b.block_table[0];
  k.block_type = 2;
  data::CaissonBlockData& c = k.caisson;
  c.footing_type = 5, c.rooms_across = 3;
  c.heights = {10, 1, 0, 9, 0};
  c.widths = {10.5, 0, 0.5, 0.25, 0};
  c.haunches = {0.2, 0.2, 0, 0, 0};
  c.room_widths = {3, 3, 3};
  c.rim_band = 1, c.rim_partition_lowered = 1;
  c.rim_drop = 0.5, c.rim_height = 1, c.rim_haunch_height = 0.2, c.rim_side_wall = 0.4, c.rim_partition = 0.3;
  c.layer_count = 1;
  data::subSetBlkPts(b, 0);
  data::subSetBlkLabelPos(b, 0);
  ASSERT_EQ(c.outline_count, 4);
  const std::vector<std::string> r = records(b);
  // 4 outline lines, rooms 12 + 11 + 12, two joining lines, the letter.
  ASSERT_EQ(r.size(), 4u + 35 + 2 + 1);
  EXPECT_EQ(r[0], "DL0,1,-1,-1,-1,20,20,20,120");
  EXPECT_EQ(r[4], "DL0,1,-1,-1,-1,25,120,25,115");       // room 0, k = 1
  EXPECT_EQ(r[15], "DL0,1,-1,-1,-1,52,115,55,115");      // room 0, k = 12, its last
  EXPECT_EQ(r[16], "DL0,1,-1,-1,-1,57.5,115,60.5,115");  // room 1 starts with k = 2
  EXPECT_EQ(r[38], "DL0,1,-1,-1,-1,120,115,120,120");    // room 2, k = 13
  EXPECT_EQ(r[39], "DL0,1,-1,-1,-1,55,115,57.5,115");    // room 0 point 12 to room 1 point 1
  EXPECT_EQ(r[40], "DL0,1,-1,-1,-1,87.5,115,90,115");    // room 1 point 12 to room 2 point 1
  EXPECT_EQ(r[41], "VJ0,1,-1,-1,-1,71.5,69,2,2,0,0,A");
  // Two infill layers, the upper 3 m thick: one level at +7 per room, from
  // the room's left wall face to its right one (the haunch and rim segments
  // do not reach that level).
  c.layer_count = 2;
  c.layer_thickness[0] = {3, 3, 3};
  const std::vector<std::string> with_infill = records(b);
  ASSERT_EQ(with_infill.size(), 45u);
  EXPECT_EQ(with_infill[41], "DL0,1,-1,-1,-1,25,90,55,90");
  EXPECT_EQ(with_infill[42], "DL0,1,-1,-1,-1,57.5,90,87.5,90");
  EXPECT_EQ(with_infill[43], "DL0,1,-1,-1,-1,90,90,120,90");
}

TEST(PlotFile, ACellularBlockWithThreeInfillLayersHasTwoLevels) {
  // No footing, B 4, H 10 at the origin, side walls 0.5, one room of 3 m.
  data::BlocksData b;
  data::BlockRecord& k = b.block_table[0];
  k.block_type = 3;
  data::CaissonBlockData& c = k.caisson;
  c.footing_type = 5, c.rooms_across = 1;
  c.heights = {10, 0, 0, 10, 0};
  c.widths = {4, 0, 0.5, 0, 0};
  c.room_widths[0] = 3;
  c.layer_count = 3;
  c.layer_thickness[0][0] = 2, c.layer_thickness[1][0] = 3, c.layer_thickness[2][0] = 5;
  data::subSetBlkPts(b, 0);
  data::subSetBlkLabelPos(b, 0);
  const std::vector<std::string> r = records(b);
  ASSERT_EQ(r.size(), 4u + 2 + 2 + 1);
  EXPECT_EQ(r[4], "DL0,1,-1,-1,-1,25,120,25,20");  // the room's faces
  EXPECT_EQ(r[5], "DL0,1,-1,-1,-1,55,120,55,20");
  EXPECT_EQ(r[6], "DL0,1,-1,-1,-1,25,100,55,100");  // +8
  EXPECT_EQ(r[7], "DL0,1,-1,-1,-1,25,70,55,70");    // +5
}

TEST(PlotFile, ARightFacingCatalogueBlockIsMirrored) {
  data::BlocksData b;
  data::AbsorberShape& s = b.catalogue_shapes[0];
  s.width = 4;
  s.shape_point_count = 4;
  const double xs[] = {0, 0, 1, 3, 4}, ys[] = {0, 0, 3, 3, 0};
  for (int q = 1; q <= 4; ++q) s.shape_point_x[q] = xs[q], s.shape_point_y[q] = ys[q];
  s.segment_count = 1;
  s.segment_start[1] = 1, s.segment_end[1] = 2;
  data::BlockRecord& k = b.block_table[2];
  k.block_type = 8;
  k.catalogue_block.shape_index = 0;
  k.catalogue_block.width = 4;
  k.catalogue_block.ref_x = 10;
  k.catalogue_block.orientation = 1;
  k.catalogue_block.label_x = 12, k.catalogue_block.label_y = 1;
  b.block_labels[2] = 1;
  data::subSetBlkPts(b, 2);
  // Shape points 1 (0, 0) and 2 (1, 3) become (14, 0) and (13, 3); the
  // origin is (10, 0).
  EXPECT_EQ(records(b), (std::vector<std::string>{"DL0,2,-1,-1,-1,60,20,50,50", "VJ0,2,-1,-1,-1,39,29,2,2,0,0,B"}));
  k.catalogue_block.orientation = 0;
  data::subSetBlkPts(b, 2);
  EXPECT_EQ(records(b)[0], "DL0,2,-1,-1,-1,20,20,30,50");
}

TEST(PlotFile, TheControlFile) {
  EXPECT_EQ(dxf_control_text("/p/重力式防波堤断面図.PLT", "/d/例-断面図.DXF"),
            "0.000000\r\n0.000000\r\nＭＳ ゴシック\r\n/p/重力式防波堤断面図.PLT\r\n/d/例-断面図.DXF\r\n");
}

}  // namespace
}  // namespace qdx::section
