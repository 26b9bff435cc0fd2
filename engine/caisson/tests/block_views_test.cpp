/*
 * Tests of the three views built from a caisson part: the side view's point lists with and without
 * a rim band, plan rooms as cut octagons, the harbour side-wall option, footing points by kind,
 * the measured extents, and the refusal of counts beyond the vertex tables. Each test builds a
 * part with the fixture, changes a few fields and calls make_block_views, adding
 * measure_block_views for extents. It then compares the s_x/s_y (side) or h_x/h_y (plan) arrays
 * with points worked by hand. block_views_of runs under ending_status, and a part it refuses
 * leaves -1 and one message naming the block.
 */
#include "engine/caisson/block_views.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/caisson/tests/block_fixture.h"
#include "engine/run/tests/run_fixture.h"

namespace qdx::engine {
namespace {

using testing::box_caisson;
using testing::box_cellular;

// A point compared exactly, which works because every expected coordinate in these cases is a
// multiple of 0.25 and so exact in a double.
struct P {
  double x, y;
  bool operator==(const P& o) const { return x == o.x && y == o.y; }
};
// Lets gtest print the points of a failed comparison.
std::ostream& operator<<(std::ostream& os, const P& p) { return os << "(" << p.x << ", " << p.y << ")"; }

// Pairs xs[k] with ys[k] from index `from`; n == 0 means up to the end of xs. A single vertex k is
// therefore points(xs, ys, k, 1)[0]. ys must be at least as long as the range read.
std::vector<P> points(const std::vector<double>& xs, const std::vector<double>& ys, size_t from = 0, size_t n = 0) {
  std::vector<P> out;
  const size_t end = n == 0 ? xs.size() : from + n;
  for (size_t k = from; k < end; ++k) out.push_back({xs[k], ys[k]});
  return out;
}

// One room along, 4 long between end walls 0.5 thick (L = 5), H = 8, slab
// 0.5, haunches 0.25 both ways; rim band 0.5 below the crest, 1 high, on a
// 0.5 haunch, 0.5 thick at the walls and 0.25 at partitions.
CaissonPart banded_room() {
  // The fixture gives this part one room of width (6 - 1) = 5 across and length (5 - 1) = 4 along.
  CaissonPart c = box_caisson(6, 8, 5, 1, 1);
  c.haunch = 0.25, c.bottom_haunch = 0.25;
  c.band = 1, c.band_depth = 0.5, c.band_height = 1, c.band_haunch = 0.5;
  c.band_side_widening = 0.5, c.band_partition_widening = 0.25;
  return c;
}

TEST(BlockViews, SideViewOfOneRoomUsesTheSideRimOnBothSides) {
  // The side view is the 4 outline corners, then 14 vertices per room along. With the band, the
  // trace goes down from the crest to y1 and steps inward by the side widening (0.5 to 1.0). It
  // then drops to y2, returns along the band haunch to the wall at y3 = y2 - 0.5, and descends to
  // ts + hh. It turns the bottom haunch corners and mirrors up the other side.
  const BlockViews v = make_block_views(banded_room());
  // y1 = 8 - 0.5 = 7.5, y2 = 6.5, y3 = 6.0; xl = 0.5, xr = 4.5, ts + hh = 0.75.
  const std::vector<P> expected = {{0, 0},     {0, 8},      {5, 8},       {5, 0},       {0.5, 8},  {0.5, 7.5},
                                   {1.0, 7.5}, {1.0, 6.5},  {0.5, 6.0},   {0.5, 0.75},  {0.75, 0.5}, {4.25, 0.5},
                                   {4.5, 0.75}, {4.5, 6.0}, {4.0, 6.5},   {4.0, 7.5},   {4.5, 7.5}, {4.5, 8}};
  EXPECT_EQ(v.side_count(), 18);
  EXPECT_EQ(points(v.s_x, v.s_y), expected);
}

TEST(BlockViews, InnerRoomsAlongTakeThePartitionRim) {
  CaissonPart c = banded_room();
  c.rooms_y = 3, c.length = 14, c.room_length[0] = c.room_length[1] = c.room_length[2] = 4;
  // Three rooms along give 4 + 3 x 14 = 46 points. Index 4 + 14 k + 2 is room k's near band step,
  // and 4 + 14 k + 11 its far one.
  const BlockViews v = make_block_views(c);
  EXPECT_EQ(v.side_count(), 46);
  // Room 1 runs from 0.5 + 4 + 0.25 = 4.75 to 8.75; its rim is 0.25 on both sides.
  EXPECT_EQ((points(v.s_x, v.s_y, 4 + 14 + 2, 1)[0]), (P{5.0, 7.5}));
  EXPECT_EQ((points(v.s_x, v.s_y, 4 + 14 + 11, 1)[0]), (P{8.5, 7.5}));
  // Room 0's right and room 2's left side face partitions, their far sides walls.
  EXPECT_EQ((points(v.s_x, v.s_y, 4 + 11, 1)[0]), (P{4.25, 7.5}));
  EXPECT_EQ((points(v.s_x, v.s_y, 4 + 28 + 2, 1)[0]), (P{9.25, 7.5}));
  EXPECT_EQ((points(v.s_x, v.s_y, 4 + 28 + 11, 1)[0]), (P{12.5, 7.5}));
}

TEST(BlockViews, PlanRoomsAreCutOctagonsRowByRow) {
  // Rooms here are (10 - 1 - 1) / 2 = 4 wide and (6 - 1 - 1) / 2 = 2 long. The plan holds 4
  // corners and then 8 vertices per room, running across first, so room (1, 0) starts at 4 + 8 =
  // 12 and room (0, 1) at 20.
  CaissonPart c = box_caisson(10, 8, 6, 2, 2, 0.5, 1.0);  // rooms 4 x 2 across, 2 x 2 along
  c.haunch = 0.25;
  const BlockViews v = make_block_views(c);
  EXPECT_EQ(v.plan_count(), 8 * 4 + 4);
  EXPECT_EQ(points(v.h_x, v.h_y, 0, 4), (std::vector<P>{{0, 0}, {10, 0}, {10, 6}, {0, 6}}));
  // Room (1, 0) comes second: x 5.5..9.5, y 0.5..2.5.
  EXPECT_EQ(points(v.h_x, v.h_y, 12, 8), (std::vector<P>{{5.5, 0.75},
                                                          {5.75, 0.5},
                                                          {9.25, 0.5},
                                                          {9.5, 0.75},
                                                          {9.5, 2.25},
                                                          {9.25, 2.5},
                                                          {5.75, 2.5},
                                                          {5.5, 2.25}}));
  // Room (0, 1) third: y 3.5..5.5.
  EXPECT_EQ((points(v.h_x, v.h_y, 20, 1)[0]), (P{0.5, 3.75}));
}

TEST(BlockViews, HarbourSideWallOnlyStartsTheFirstRoomAtTheFace) {
  // Option 2 alone moves the first plan vertex to x = 0; options 0 and 1 keep the wall 0.5, and no
  // option changes the side view.
  for (int option : {0, 1, 2}) {
    CaissonPart c = box_cellular(10, 8, 6, 2, 1);
    c.side_walls = option;
    const BlockViews v = make_block_views(c);
    EXPECT_EQ(v.h_x[4], option == 2 ? 0.0 : 0.5) << option;
    const BlockViews plain = make_block_views(box_cellular(10, 8, 6, 2, 1));
    EXPECT_EQ(v.s_x, plain.s_x) << option;
    EXPECT_EQ(v.s_y, plain.s_y) << option;
  }
}

TEST(BlockViews, FootingPointsByKind) {
  struct Case {
    int kind, points;
  };
  // Kind 1 adds 8 footing points, kinds 2, 3 and 6 add 4, kinds 4 and 7 add 2, and any other value
  // adds none. The base count is 8 x 6 rooms + 4 corners.
  const Case cases[] = {{1, 8}, {2, 4}, {3, 4}, {4, 2}, {5, 0}, {6, 4}, {7, 2}, {0, 0}, {8, 0}, {-1, 0}};
  for (const Case& k : cases) {
    CaissonPart c = box_caisson(10, 8, 6, 2, 3);
    c.footing_kind = k.kind, c.footing_length = 1.5, c.footing_haunch = 0.5;
    EXPECT_EQ(make_block_views(c).plan_count(), 8 * 6 + 4 + k.points) << k.kind;
  }
  CaissonPart c = box_caisson(10, 8, 6, 1, 1);
  c.footing_kind = 1, c.footing_length = 1.5, c.footing_haunch = 0.5;
  const BlockViews v = make_block_views(c);
  // With one room, the footing points follow at index 12. Their outer pair lies at -1.5 and 10 +
  // 1.5 = 11.5, each running the whole length 0..6.
  EXPECT_EQ(points(v.h_x, v.h_y, 12, 8), (std::vector<P>{{-1.5, 0},
                                                          {-1.5, 6},
                                                          {11.5, 0},
                                                          {11.5, 6},
                                                          {-0.5, 0},
                                                          {-0.5, 6},
                                                          {10.5, 0},
                                                          {10.5, 6}}));
}

TEST(BlockViews, WithoutRimTheCoincidingPointsStay) {
  // Without a band, no duplicate is dropped: vertices 1 to 4 repeat vertex 0, and 10 to 13 repeat
  // vertex 9, so each room still takes 14.
  const BlockViews v = make_block_views(box_caisson(6, 8, 5, 1, 2));
  EXPECT_EQ(v.side_count(), 4 + 28);
  for (int room = 0; room < 2; ++room) {
    const std::vector<P> trace = points(v.s_x, v.s_y, 4 + 14 * room, 14);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(trace[k], trace[0]) << room << " " << k;
    for (int k = 10; k <= 13; ++k) EXPECT_EQ(trace[k], trace[9]) << room << " " << k;
  }
}

TEST(BlockViews, ExtentsOfTheThreeViews) {
  CaissonPart c = box_caisson(10, 8, 6, 2, 1, 0.5, 0.25, -12);
  c.footing_kind = 3, c.footing_length = 1.5, c.footing_haunch = 0.5;
  // A room vertex beyond the outline does not count.
  c.outline_x[4] = 40, c.outline_y[4] = 30;
  // measure_block_views fills v.extents from the views already made, so it must follow
  // make_block_views.
  BlockViews v = make_block_views(c);
  measure_block_views(c, v);
  const ViewExtents& e = v.extents;
  EXPECT_EQ(e.section.xmin, 0);
  EXPECT_EQ(e.section.xmax, 10);
  EXPECT_EQ(e.section.ymin, -12);
  EXPECT_EQ(e.section.ymax, -4);
  EXPECT_EQ(e.section.width, 10);
  EXPECT_EQ(e.section.height, 8);
  EXPECT_EQ(e.side.width, 6);
  EXPECT_EQ(e.side.height, 8);
  // Kind 3 widens the plan on the left only: xmin -1.5 with width 11.5 puts xmax at the body's
  // edge, 10.
  EXPECT_EQ(e.plan.xmin, -1.5);
  EXPECT_EQ(e.plan.width, 11.5);
  EXPECT_EQ(e.plan.height, 6);
}

TEST(BlockViews, CountsOutsideTheTablesAreRefusedNamingTheBlock) {
  struct Case {
    const char* what;
    void (*change)(CaissonPart&);
    bool drawable;
  };
  const Case cases[] = {
      {"as built", [](CaissonPart&) {}, true},
      {"no room across", [](CaissonPart& c) { c.rooms_x = 0; }, false},
      {"nine rooms along", [](CaissonPart& c) { c.rooms_y = 9; }, false},
      {"negative rooms", [](CaissonPart& c) { c.rooms_y = -1; }, false},
      {"no outline", [](CaissonPart& c) { c.outline_count = 0; }, false},
      {"outline over the table", [](CaissonPart& c) { c.outline_count = 149; }, false},
      // 8 rooms of 14 vertices after 36 outline vertices fill the 148 exactly.
      {"rooms fill the list", [](CaissonPart& c) { c.rooms_x = 8, c.outline_count = 36; }, true},
      {"rooms run past the list", [](CaissonPart& c) { c.rooms_x = 8, c.outline_count = 37; }, false},
      {"cellular rooms fit", [](CaissonPart& c) { c.block_type = 3, c.rooms_x = 8, c.outline_count = 116; }, true},
      {"cellular rooms run past", [](CaissonPart& c) { c.block_type = 3, c.rooms_x = 8, c.outline_count = 117; },
       false},
  };
  // Each case is checked twice: by the predicate, and by block_views_of for slot 3. Slot 3 is the
  // block the message names D, and drawable cases end with 99 and no message.
  for (const Case& k : cases) {
    CaissonPart c = box_caisson(10, 8, 6, 2, 1);
    k.change(c);
    EXPECT_EQ(block_views_drawable(c), k.drawable) << k.what;
    testing::Captured captured;
    const int status = testing::ending_status([&] { block_views_of(3, c); });
    EXPECT_EQ(status, k.drawable ? 99 : -1) << k.what;
    const std::vector<std::string> message = {"error|ブロックD の寸法図を作成できません。\n形状データを確認して下さい。"};
    EXPECT_EQ(captured.messages, k.drawable ? std::vector<std::string>{} : message) << k.what;
  }
}

}  // namespace
}  // namespace qdx::engine
