/*
 * Tests for draw_hekitai, which draws each block of a wall section as "L" records whose last field
 * is 1, with a "K" record and a letter at the block's label anchor. The helpers relate, rectangle
 * and caisson build blocks inside a Run, and draw maps them with an origin, a scale and xmin/ymin
 * and collects the lines. A block appears only when a check point inside check_point_count lists
 * it as related. The cases cover rectangles, polygon rounding, caisson rooms with their joints and
 * infill, cellular walls with openings, catalogue shapes mirrored by orientation, and absorber
 * corners.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/drawings/section_drawing.h"
#include "engine/run/tests/drawing_capture.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::Capture;
using testing::starting_with;
using Lines = std::vector<std::string>;

// One check point in use, related to the slots given.
void relate(Run& run, std::initializer_list<int> slots) {
  // A count of 1 makes check point 0 the only point in use, so relations set on any other point
  // have no effect.
  run.design.check_point_count = 1;
  for (int s : slots) run.check_points[0].related_block[s] = 1;
}

// Corners go into slots 10 to 13, starting bottom-left and running anticlockwise, and the label
// anchor is the centre.
void rectangle(BlockRecord& b, double x0, double y0, double x1, double y1) {
  b.block_type = 1;
  const double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
  for (int k = 0; k < 4; ++k) b.polygon.vertex_x[10 + k] = xs[k], b.polygon.vertex_y[10 + k] = ys[k];
  b.polygon.label_x = (x0 + x1) / 2, b.polygon.label_y = (y0 + y1) / 2;
}

// Checks that draw_hekitai returns 0 and hands back every captured line, whatever its kind.
Lines draw(const Run& run, int x0, int y0, double s, double xmin, double ymin) {
  Capture c;
  EXPECT_EQ(draw_hekitai(run, c.file(), x0, y0, s, xmin, ymin), 0);
  return c.lines();
}

TEST(SectionDrawing, RectangleOutlineAndItsLetter) {
  engine::Run run;
  rectangle(run.blocks.block[0], 0, 0, 2, 1);
  run.blocks.block_label_no[0] = 3;
  relate(run, {0});
  // Letter at the label anchor (1, 0.5): X = 1000 + 100 − 40 / 4, Y = 2000 − 50 + 20.
  EXPECT_EQ(draw(run, 1000, 2000, 100, 0, 0),
            (Lines{"L 1000 2000 1200 2000 0 1", "L 1200 2000 1200 1900 0 1", "L 1200 1900 1000 1900 0 1",
                   "L 1000 1900 1000 2000 0 1", "K 1090 1970   40   40    0 2", "D"}));
}

// Block 0 is related only through check point 1, which lies beyond the count of 1, so it and its
// letter are dropped; block 1's bottom at y = 1 lies at 1000 − 100 = 900, and its number 1 gives
// B.
TEST(SectionDrawing, ABlockNoCheckPointInUseListsIsLeftOutWithItsLetter) {
  engine::Run run;
  rectangle(run.blocks.block[0], 0, 0, 2, 1);
  rectangle(run.blocks.block[1], 0, 1, 2, 2);
  run.blocks.block_label_no[1] = 1;
  relate(run, {1});
  run.check_points[1].related_block[0] = 1;  // point 1 is not in use
  const Lines lines = draw(run, 0, 1000, 100, 0, 0);
  EXPECT_EQ(starting_with(lines, "L ").size(), 4u);
  EXPECT_EQ(starting_with(lines, "K ").size(), 1u);
  EXPECT_EQ(lines.back(), "B");
  EXPECT_EQ(lines.front(), "L    0  900  200  900 0 1");
}

TEST(SectionDrawing, LetterWrapsAfterZ) {
  engine::Run run;
  rectangle(run.blocks.block[0], 0, 0, 2, 1);
  run.blocks.block_label_no[0] = 27;
  relate(run, {0});
  // Number 27 gives B, the same letter as number 1.
  EXPECT_EQ(draw(run, 0, 1000, 100, 0, 0).back(), "B");
}

TEST(SectionDrawing, PolygonVerticesAreRoundedToTheMillimetre) {
  engine::Run run;
  BlockRecord& b = run.blocks.block[0];
  b.block_type = 0;
  b.polygon.ref_x = 1, b.polygon.ref_y = 0;
  const double xs[3] = {0, 0.0004, 0}, ys[3] = {0, 0, 0.0004};
  for (int k = 0; k < 3; ++k) b.polygon.vertex_x[k] = xs[k], b.polygon.vertex_y[k] = ys[k];
  b.polygon.point_count = 3;
  relate(run, {0});
  // Unrounded, 0.0004 m at 10000 units a metre would be 4 units.
  const Lines lines = draw(run, 0, 100, 10000, 1, 0);
  EXPECT_EQ(lines.at(0), "L    0  100    0  100 0 1");
  EXPECT_EQ(lines.at(1), "L    0  100    0  100 0 1");
  EXPECT_EQ(lines.at(2), "L    0  100    0  100 0 1");
}

// A caisson 4 m wide and 5 m high with rooms of 14 points each: the left
// wall runs down from (1, 4.5) to (1, 0.5), the bottom across to x = 3, the
// right wall up to (3, 4.5); room k is shifted 3 m to the right.
void caisson(BlockRecord& b, int rooms) {
  b.block_type = 2;
  CaissonPart& c = b.caisson;
  c.ref_x = 0, c.ref_y = 0, c.height = 5, c.width = 4 + 3 * (rooms - 1), c.footing_length = 0;
  const float ox[4] = {0, 4, 4, 0}, oy[4] = {0, 0, 5, 5};
  for (int k = 0; k < 4; ++k) c.outline_x[k] = ox[k], c.outline_y[k] = oy[k];
  // Moves the right side of the outline out to the widened width, 3 m for each room past the
  // first.
  c.outline_x[1] = c.outline_x[2] = static_cast<float>(c.width);
  c.outline_count = 4;
  const float rx[14] = {1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3};
  const float ry[14] = {4.5, 4.0, 3.5, 3.0, 2.0, 1.0, 0.5, 0.5, 1.0, 2.0, 3.0, 3.5, 4.0, 4.5};
  for (int r = 0; r < rooms; ++r)
    for (int m = 0; m < 14; ++m) c.outline_x[4 + 14 * r + m] = rx[m] + 3.0f * r, c.outline_y[4 + 14 * r + m] = ry[m];
  c.rooms_x = rooms;
  c.label_x = 2, c.label_y = 2.5;
}

TEST(SectionDrawing, CaissonRoomsAreOpenPolylinesUnlessBothJointFlagsAreSet) {
  struct Case {
    int band, lowered;
    size_t lines;
    bool joined;
  };
  // Outline 4 lines; each room 13; joined rooms lose two lines and gain one.
  const Case cases[] = {{0, 0, 4 + 26, false}, {1, 0, 4 + 26, false}, {0, 1, 4 + 26, false}, {1, 1, 4 + 25, true}};
  for (const Case& k : cases) {
    engine::Run run;
    caisson(run.blocks.block[0], 2);
    run.blocks.block[0].caisson.band = k.band;
    run.blocks.block[0].caisson.band_lower_partitions = k.lowered;
    relate(run, {0});
    const Lines lines = starting_with(draw(run, 0, 1000, 100, 0, 0), "L ");
    EXPECT_EQ(lines.size(), k.lines) << k.band << k.lowered;
    // Room 0's point 12 (3, 4.0) to room 1's point 1 (4, 4.0).
    const bool joint = std::count(lines.begin(), lines.end(), "L  300  600  400  600 0 1") == 1;
    EXPECT_EQ(joint, k.joined);
    // Room 0's last line (3, 4.0)-(3, 4.5) and room 1's first (4, 4.5)-(4, 4.0).
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "L  300  600  300  550 0 1"), k.joined ? 0 : 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "L  400  550  400  600 0 1"), k.joined ? 0 : 1);
  }
}

TEST(SectionDrawing, CaissonInfillLineOnlyWhereBothRoomSidesAreCrossed) {
  struct Case {
    int layers;
    double first_thickness;
    Lines infill;
  };
  // The level 5 − t: 2.5 crosses lines 4 and 10; 3.75 lies where only the
  // skipped lines 2 and 12 reach.
  const Case cases[] = {
      {1, 2.5, {}},
      {2, 2.5, {"L  100  750  300  750 0 1"}},
      {2, 1.25, {}},
  };
  for (const Case& k : cases) {
    engine::Run run;
    caisson(run.blocks.block[0], 1);
    CaissonPart& c = run.blocks.block[0].caisson;
    c.fill_layers = k.layers;
    c.fill_thickness[0][0] = k.first_thickness;
    // The second layer's thickness of 5 m is set in every case, so only the first layer's
    // thickness and the number of layers change between cases.
    c.fill_thickness[1][0] = 5;
    relate(run, {0});
    const Lines lines = starting_with(draw(run, 0, 1000, 100, 0, 0), "L ");
    ASSERT_EQ(lines.size(), 4 + 13 + k.infill.size()) << k.layers << " " << k.first_thickness;
    // The infill comes after the 4 outline lines and the 13 room lines; at level 2.5 it runs
    // between the room sides at x = 1 and 3, with Y = 1000 − 250 = 750. With a single layer
    // nothing is drawn, even at 2.5.
    EXPECT_EQ(Lines(lines.begin() + 17, lines.end()), k.infill);
  }
}

TEST(SectionDrawing, RoomPointsPastTheListLeaveTheOutlineAlone) {
  engine::Run run;
  caisson(run.blocks.block[0], 1);
  CaissonPart& c = run.blocks.block[0].caisson;
  c.outline_count = 140;  // 140 + 14 room points would pass the 148 entries
  c.fill_layers = 2;
  c.fill_thickness[0][0] = 2.5;
  relate(run, {0});
  // Only the 140 outline lines are written: neither the room nor the infill is drawn.
  EXPECT_EQ(starting_with(draw(run, 0, 1000, 100, 0, 0), "L ").size(), 140u);
}

TEST(SectionDrawing, CellularWallsOpeningsSlotsAndInfill) {
  engine::Run run;
  BlockRecord& b = run.blocks.block[0];
  b.block_type = 3;
  CaissonPart& c = b.caisson;
  c.height = 5, c.width = 4, c.side_wall_thickness = 0.5, c.footing_kind = 5;
  const float ox[4] = {0, 4, 4, 0}, oy[4] = {0, 0, 5, 5};
  const float rx[4] = {1, 1, 3, 3}, ry[4] = {5, 0, 5, 0};
  for (int k = 0; k < 4; ++k) c.outline_x[k] = ox[k], c.outline_y[k] = oy[k];
  for (int k = 0; k < 4; ++k) c.outline_x[4 + k] = rx[k], c.outline_y[4 + k] = ry[k];
  c.outline_count = 4, c.rooms_x = 1, c.room_width[0] = 2;
  c.slit_rows[3] = {1, 1.0, 2.0, {1.0}};  // partition opening 1 m wide, 1 m below the top, 2 m high
  c.slit_rows[1] = {1, 0.5, 1.0, {}};     // harbour-side wall opening
  c.fill_layers = 2, c.fill_thickness[0][0] = 2;
  c.label_x = 2, c.label_y = 2.5;
  relate(run, {0});
  // The four points after the outline pair up as cell walls from (1, 5) to (1, 0) and from (3, 5)
  // to (3, 0). Openings and slots are written with 1 in the fifth field, and the infill uses 0.
  const Lines lines = starting_with(draw(run, 0, 1000, 100, 0, 0), "L ");
  // The partition opening is centred at x = 2, so it runs from 1.5 to 2.5, between levels 4 and 2
  // (Y 600 and 800). The slots span the 0.5 m wall from 3.5 to 4 at levels 4.5 and 3.5, and the
  // infill lies at level 3, between the cell walls.
  const Lines expected_after_outline = {
      "L  100  500  100 1000 0 1", "L  300  500  300 1000 0 1",  // cell walls
      "L  150  600  250  600 1 1", "L  250  600  250  800 1 1",  // opening: top, right
      "L  250  800  150  800 1 1", "L  150  800  150  600 1 1",  // bottom, left
      "L  350  550  400  550 1 1", "L  350  650  400  650 1 1",  // slot lines of the harbour-side wall
      "L  100  700  300  700 0 1",                               // infill at 5 − 2
  };
  ASSERT_EQ(lines.size(), 4 + expected_after_outline.size());
  EXPECT_EQ(Lines(lines.begin() + 4, lines.end()), expected_after_outline);
}

TEST(SectionDrawing, CatalogueSegmentsMirroredByOrientation) {
  for (int orientation : {0, 1}) {
    engine::Run run;
    AbsorberShape& shape = run.blocks.shape[0];
    run.blocks.absorber_shape_count = 1;
    shape.size_b = 2;
    shape.point_x[1] = 0, shape.point_y[1] = 0;
    shape.point_x[2] = 0.5, shape.point_y[2] = 1;
    shape.segment_count = 2;
    shape.segment_from[1] = 1, shape.segment_to[1] = 2, shape.segment_kind[1] = 0;
    // Point indices start at 1, and segment_kind comes out as the fifth field: 0 for the first
    // segment and 1 for the second.
    shape.segment_from[2] = 2, shape.segment_to[2] = 1, shape.segment_kind[2] = 1;
    BlockRecord& b = run.blocks.block[0];
    b.block_type = 8;
    b.layered.ref_x = 10, b.layered.bottom = 0, b.layered.orientation = orientation;
    relate(run, {0});
    // ref_x 10 cancels xmin 10, so point (0.5, 1) maps to X 50 and Y 900 at 100 units a metre.
    const Lines lines = starting_with(draw(run, 0, 1000, 100, 10, 0), "L ");
    // Mirrored about the width 2: x becomes 2 − x.
    const Lines expected = orientation == 0
                               ? Lines{"L    0 1000   50  900 0 1", "L   50  900    0 1000 1 1"}
                               : Lines{"L  200 1000  150  900 0 1", "L  150  900  200 1000 1 1"};
    EXPECT_EQ(lines, expected) << orientation;
  }
}

TEST(SectionDrawing, AbsorberCornersFormAClosedOutline) {
  engine::Run run;
  BlockRecord& b = run.blocks.block[0];
  b.block_type = 4;
  const double xs[4] = {0, 1, 1, 0}, ys[4] = {0, 0, 1, 1};
  for (int k = 0; k < 4; ++k) b.absorber.corner_x[k] = xs[k], b.absorber.corner_y[k] = ys[k];
  relate(run, {0});
  // The four corners give four lines, the last leading back to the first corner.
  const Lines lines = starting_with(draw(run, 0, 1000, 100, 0, 0), "L ");
  EXPECT_EQ(lines, (Lines{"L    0 1000  100 1000 0 1", "L  100 1000  100  900 0 1", "L  100  900    0  900 0 1",
                          "L    0  900    0 1000 0 1"}));
}

}  // namespace
}  // namespace qdx::engine
