// Pixels of the blocks drawn on an offscreen picture whose drawing area is
// 200 x 200 pixels (3000 twips), at 150 twips (10 pixels) per metre with
// the origin at the bottom left: section (x, y) is pixel (10x, 200 - 10y).
#include "main/section/block_drawing.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/datastore/block_outline.h"
#include "main/datastore/conditions.h"
#include "main/datastore/design_data.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/qt_test_environment.h"

namespace qdx::section {
namespace {

const ui::Color kOutline = ui::qb_color(15), kMark = ui::qb_color(12), kHighlight = ui::qb_color(14);

struct Surface {
  ui::Form form;
  ui::PictureBox pic{form};
  SectionView view;
  std::unique_ptr<data::DesignData> d = std::make_unique<data::DesignData>();
  Surface() {
    form.resize(4000, 4000);
    pic.move(0, 0, ui::to_twips(202), ui::to_twips(202));
    pic.set_back_color(ui::kBlack);
    pic.cls();
    view.view_scale = 150;
    view.canvas_width = view.canvas_height = 3000;
    view.view_y_max = 20;
    data::subInitData(*d);
  }
  ui::Color at(int px, int py) const { return pic.pixel(px, py); }
  bool any_in(int x1, int y1, int x2, int y2, ui::Color c) const {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (pic.pixel(x, y) == c) return true;
    return false;
  }
  // A rectangle of 6 x 4 m at (2, 2), label anchor at its centre.
  void rectangle(int slot) {
    data::BlockRecord& b = d->blocks.block_table[slot];
    b.block_type = 1;
    b.polygon.ref_x = 2, b.polygon.ref_y = 2, b.polygon.vertex_x[0] = 6, b.polygon.vertex_y[0] = 4;
    data::subSetBlkPts(d->blocks, slot);
    data::subSetBlkLabelPos(d->blocks, slot);
    d->blocks.block_labels[slot] = 0;
    d->blocks.block_count = 1;
  }
};

TEST(BlockDrawing, RectangleOutlineMarksCrossAndLetter) {
  Surface s;
  s.rectangle(0);
  subDrawBlk(s.view, s.d->blocks, 0, 0, s.pic);
  EXPECT_EQ(s.at(20, 160), kOutline);  // sea-side face
  EXPECT_EQ(s.at(50, 140), kOutline);  // crown
  EXPECT_EQ(s.at(50, 180), kOutline);  // base
  EXPECT_EQ(s.at(80, 140), kMark);     // corner (8, 6)
  EXPECT_EQ(s.at(30, 170), ui::kBlack);
  EXPECT_TRUE(s.any_in(42, 150, 56, 170, ui::qb_color(13)));  // "A" about (50, 160)
  // Picked: the same block again in highlight.
  subDrawBlk(s.view, s.d->blocks, 0, 1, s.pic);
  EXPECT_EQ(s.at(20, 160), kHighlight);
  EXPECT_EQ(s.at(80, 140), kMark);
  EXPECT_FALSE(s.any_in(42, 150, 56, 170, ui::qb_color(13)));
}

TEST(BlockDrawing, PolygonWithItsReferenceCrossApart) {
  Surface s;
  // Reference point (2, 2), vertices (3, 3), (7, 3), (7, 5) and an
  // undefined fourth one beyond the count.
  data::BlockRecord& b = s.d->blocks.block_table[1];
  b.block_type = 0;
  b.polygon.ref_x = 2, b.polygon.ref_y = 2, b.polygon.vertex_count = 3;
  const double xs[3] = {1, 5, 5}, ys[3] = {1, 1, 3};
  for (int k = 0; k < 3; ++k) b.polygon.vertex_x[k] = xs[k], b.polygon.vertex_y[k] = ys[k];
  data::subSetBlkLabelPos(s.d->blocks, 1);
  for (int mode : {0, 1}) {
    subDrawBlk(s.view, s.d->blocks, 1, mode, s.pic);
    const ui::Color cross = mode == 0 ? kMark : kHighlight;
    EXPECT_EQ(s.at(19, 180), cross) << mode;  // the cross about pixel (20, 180)
    EXPECT_EQ(s.at(20, 179), cross) << mode;
    EXPECT_EQ(s.at(50, 170), mode == 0 ? kOutline : kHighlight) << mode;  // base (5, 3)
    EXPECT_EQ(s.at(70, 150), kMark) << mode;                              // vertex (7, 5)
  }
}

TEST(BlockDrawing, DimmedModeGreyOutlineLightRedMarks) {
  Surface s;
  s.rectangle(3);
  subDrawBlkKuk(s.d->blocks, 3, 2, 150, 0, 0, 0, 3000, s.pic);
  EXPECT_EQ(s.at(20, 160), ui::rgb(128, 128, 128));
  EXPECT_EQ(s.at(80, 140), kMark);
}

// Two rooms of 4.3 m with 0.5 m side walls and a 0.4 m partition in a
// caisson without footing at (2, 2), 10 m wide and 12 m high (crown 14,
// bottom slab 1 m); a rim band 1 m deep below the crown and 1 m high.
void two_room_caisson(data::BlocksData& b, bool lowered, int layers) {
  data::BlockRecord& r = b.block_table[0];
  r.block_type = 2;
  data::CaissonBlockData& c = r.caisson;
  c.footing_type = 5;
  c.ref_x = 2, c.ref_y = 2;
  c.heights = {12, 1, 0, 0, 0};
  c.widths = {10, 0, 0.5, 0.4, 0};
  c.haunches = {0, 0, 0, 0, 0};
  c.rooms_across = 2;
  c.room_widths = {4.3, 4.3};
  c.rim_band = 1;
  c.rim_partition_lowered = lowered ? 1 : 0;
  c.rim_drop = 1, c.rim_height = 1, c.rim_haunch_height = 0;
  c.rim_side_wall = 0.3, c.rim_partition = 0.3;
  c.layer_count = static_cast<int16_t>(layers);
  c.layer_thickness[0] = {3, 3};
  c.layer_thickness[1] = {2, 2};
  data::subSetBlkPts(b, 0);
}

TEST(BlockDrawing, CaissonRimLinkOverLoweredPartitions) {
  for (bool lowered : {true, false}) {
    Surface s;
    two_room_caisson(s.d->blocks, lowered, 1);
    subDrawBlkKsn(s.d->blocks, 0, 0, 150, 0, 0, 0, 3000, s.pic);
    // The link from (6.8, 13) to (7.2, 13); the partition's top faces
    // (6.8 and 7.2, from 13 up to the crown 14) only without it.
    EXPECT_EQ(s.at(70, 70), lowered ? kOutline : ui::kBlack) << lowered;
    EXPECT_EQ(s.at(68, 65), lowered ? ui::kBlack : kOutline) << lowered;
    EXPECT_EQ(s.at(72, 65), lowered ? ui::kBlack : kOutline) << lowered;
    EXPECT_EQ(s.at(25, 100), kOutline);  // room 0's sea-side face
    EXPECT_EQ(s.at(20, 100), kOutline);  // the outer outline
  }
}

TEST(BlockDrawing, ThreeInfillLayersGiveTwoLines) {
  for (int layers : {3, 1}) {
    Surface s;
    two_room_caisson(s.d->blocks, true, layers);
    subDrawBlkKsn(s.d->blocks, 0, 0, 150, 0, 0, 0, 3000, s.pic);
    // Crown 14 less 3 m (row 90) and less 5 m (row 110), room 0 from 2.5
    // to 6.8 and room 1 from 7.2 to 11.5.
    const ui::Color want = layers == 3 ? kOutline : ui::kBlack;
    EXPECT_EQ(s.at(45, 90), want) << layers;
    EXPECT_EQ(s.at(45, 110), want) << layers;
    EXPECT_EQ(s.at(95, 90), want) << layers;
    EXPECT_EQ(s.at(45, 130), ui::kBlack) << layers;  // no third line
    EXPECT_EQ(s.at(22, 90), ui::kBlack) << layers;   // not into the wall
  }
}

// The same wall as a cellular block: faces at 2.5, 6.8, 7.2 and 11.5; an
// opening 2 m wide, 2 m below the crown and 3 m high in room 0's partition,
// none in room 1; the harbour-side wall open 1 m below the crown, 2 m high.
TEST(BlockDrawing, CellularOpeningsDottedAndNoneOfWidthZero) {
  for (int side_walls : {0, 2}) {
    Surface s;
    data::BlockRecord& r = s.d->blocks.block_table[0];
    r.block_type = 3;
    data::CaissonBlockData& c = r.caisson;
    c.footing_type = 5;
    c.ref_x = 2, c.ref_y = 2;
    c.heights = {12, 1, 0, 0, 0};
    c.widths = {10, 0, 0.5, 0.4, 0};
    c.rooms_across = 2;
    c.room_widths = {4.3, 4.3};
    c.slits[3].has_openings = 1;
    c.slits[3].depth_from_crown = 2, c.slits[3].opening_height = 3;
    c.slits[3].opening_widths = {2, 0};
    c.slits[1].has_openings = 1;
    c.slits[1].depth_from_crown = 1, c.slits[1].opening_height = 2;
    c.layer_count = 2;
    c.layer_thickness[0] = {3, 3};
    data::subSetBlkPts(s.d->blocks, 0);
    // Room faces come from the stored points, so the wall layout does not
    // move the drawn slits: draw with the faces of "both walls" each time.
    c.side_walls = static_cast<int16_t>(side_walls);
    subDrawBlkSel(s.d->blocks, 0, 0, 150, 0, 0, 0, 3000, s.pic);
    EXPECT_EQ(s.at(25, 150), kOutline) << side_walls;  // room 0's sea-side face
    EXPECT_EQ(s.at(68, 150), kOutline) << side_walls;  // its harbour-side face
    int top = 0;
    for (int x = 38; x <= 55; ++x) top += s.at(x, 80) == kOutline;  // opening top at 12
    EXPECT_GT(top, 2) << side_walls;
    EXPECT_LT(top, 18) << side_walls;  // dotted
    EXPECT_FALSE(s.any_in(80, 78, 110, 82, kOutline)) << side_walls;  // room 1: width 0
    EXPECT_TRUE(s.any_in(115, 69, 120, 71, kOutline)) << side_walls;  // harbour wall at 13
    EXPECT_TRUE(s.any_in(115, 89, 120, 91, kOutline)) << side_walls;  // and at 11
    EXPECT_FALSE(s.any_in(21, 66, 24, 94, kOutline)) << side_walls;   // sea wall closed
    EXPECT_EQ(s.at(45, 90), kOutline) << side_walls;  // infill boundary at 11
  }
}

TEST(BlockDrawing, AnchorAtNinetyDegreesRunsStraightDown) {
  Surface s;
  s.rectangle(0);  // wall base 2: the anchor ends at 1.5
  data::AnchorMethod& a = s.d->conditions.anchor;
  a.anchor_x = 5, a.anchor_y = 6, a.anchor_angle = 90;
  subDrawAnka(s.view, *s.d, s.pic);
  EXPECT_EQ(s.at(50, 170), ui::rgb(128, 0, 0));
  EXPECT_EQ(s.at(50, 183), ui::rgb(128, 0, 0));
  EXPECT_EQ(s.at(60, 170), ui::kBlack);
  EXPECT_TRUE(s.any_in(44, 134, 56, 146, ui::qb_color(11)));  // head rings
}

TEST(BlockDrawing, HorizontalAnchorDrawsItsHeadOnly) {
  for (double angle : {0.0, 180.0}) {
    Surface s;
    s.rectangle(0);
    data::AnchorMethod& a = s.d->conditions.anchor;
    a.anchor_x = 5, a.anchor_y = 6, a.anchor_angle = angle;
    subDrawAnka(s.view, *s.d, s.pic);
    EXPECT_FALSE(s.any_in(0, 0, 199, 199, ui::rgb(128, 0, 0))) << angle;
    EXPECT_TRUE(s.any_in(44, 134, 56, 146, ui::qb_color(11))) << angle;
  }
}

TEST(BlockDrawing, RightFacingCatalogueBlockIsMirroredWithDottedSegments) {
  Surface s;
  data::AbsorberShape& shape = s.d->blocks.catalogue_shapes[0];
  shape.width = 4;
  shape.shape_point_count = 4;
  const double xs[4] = {0, 1, 4, 4}, ys[4] = {0, 6, 6, 0};  // sea face leans
  for (int k = 0; k < 4; ++k) shape.shape_point_x[k + 1] = xs[k], shape.shape_point_y[k + 1] = ys[k];
  shape.segment_count = 2;
  shape.segment_start[1] = 1, shape.segment_end[1] = 2;  // the leaning face, solid
  shape.segment_start[2] = 3, shape.segment_end[2] = 4;  // the upright face, dotted
  shape.segment_dashed[2] = 1;
  shape.segment_start[3] = 500;  // beyond the count: never read
  data::BlockRecord& b = s.d->blocks.block_table[0];
  b.block_type = 8;
  b.catalogue_block.shape_index = 0;
  b.catalogue_block.orientation = 1;
  b.catalogue_block.ref_x = 5, b.catalogue_block.ref_y = 2;
  subDrawBlkShbKt(s.d->blocks, 0, 0, 150, 0, 0, 0, 3000, s.pic);
  // Mirrored: the leaning face runs from (9, 2) to (8, 8), the upright one
  // stands at x = 5 and is dotted.
  EXPECT_EQ(s.at(85, 150), kOutline);  // (8.5, 5) on the leaning face
  EXPECT_EQ(s.at(90, 180), kMark);     // point 1 at (9, 2)
  int lit = 0;
  for (int y = 130; y < 170; ++y) lit += s.at(50, y) == kOutline;
  EXPECT_GT(lit, 5);
  EXPECT_LT(lit, 35);
}

}  // namespace
}  // namespace qdx::section
