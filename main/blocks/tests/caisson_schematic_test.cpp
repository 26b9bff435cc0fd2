// The section schematic without a window: the view frames for each room
// count, the rooms of both kinds and the footings, with coordinates worked
// out by hand from the layout rules (pitch, centring on x 3120, wall 120,
// partition 60, footing 360 beyond the outline).
#include "main/blocks/caisson_schematic.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qdx::blocks {
namespace {

// Each frame is centred on x 3120, as 1770 + 4470 = 6240 shows for three rooms, and spans n P +
// 180 in width, here 3 × 840 + 180 = 2700.
TEST(CaissonSchematic, ViewFramesFollowTheRoomCount) {
  struct Case {
    int rooms, pitch, left, right;
  };
  // L = (5100 - n P) / 2 + 480, R = n P + L + 180.
  const Case cases[] = {
      {1, 1260, 2400, 3840},  // 3840 / 2 + 480
      {2, 960, 2070, 4170},   // 3180 / 2 + 480
      {3, 840, 1770, 4470},   // 2580 / 2 + 480
      {5, 720, 1230, 5010},   // 1500 / 2 + 480
      {8, 540, 870, 5370},    // 780 / 2 + 480
  };
  for (const Case& c : cases) {
    // The argument 220 is the top of the frame, and each bottom lies 2040 below it.
    const ViewFrame v = view_frame(c.rooms, 220);
    EXPECT_EQ(v, (ViewFrame{c.left, 220, c.right, 2260, c.pitch})) << c.rooms;
  }
}

TEST(CaissonSchematic, LongitudinalViewStartsBelowTheHalfRoundedToEven) {
  SchematicLayout s;
  s.rooms_along = 2;
  s.inner_height = 5400;
  // Two rooms along give the same x values and pitch as the two-room transverse case, and the top
  // is 5400 / 2 + 220 = 2920.
  EXPECT_EQ(longitudinal_frame(s), (ViewFrame{2070, 2920, 4170, 4960, 960}));
  s.inner_height = 5431;  // 2715.5 + 220 -> 2936 (even)
  EXPECT_EQ(longitudinal_frame(s).y1, 2936);
  s.inner_height = 5433;  // 2716.5 + 220 -> 2936 (even)
  EXPECT_EQ(longitudinal_frame(s).y1, 2936);
  EXPECT_EQ(transverse_frame(s).y1, 220);
}

// A linear search by equality, so a stroke is found wherever it stands in the list.
bool has(const std::vector<SchematicLine>& lines, const SchematicLine& l) {
  return std::find(lines.begin(), lines.end(), l) != lines.end();
}

TEST(CaissonSchematic, CaissonRoomHasHaunchesSlabAndDottedLimits) {
  SchematicLayout s;  // one room each way, footing "1.両側・水平"
  s.inner_width = 5730;
  s.inner_height = 5400;
  const auto lines = schematic_lines(s);
  EXPECT_EQ(separator_line(s), (SchematicLine{0, 2700, 5730, 2700}));
  EXPECT_EQ(lines[0], (SchematicLine{2400, 220, 3840, 2260, Pen::White, false, true}));
  // The room k = 0 of the transverse view: h = 2400 + 120 = 2520, P 1260.
  const SchematicLine room[] = {
      {2520, 220, 2520, 2080},   {2520, 2080, 2580, 2140},
      {2580, 2140, 3660, 2140},  {3660, 2140, 3720, 2080},
      {3720, 2080, 3720, 220},   {2580, 220, 2580, 2140, Pen::White, true},
      {3660, 220, 3660, 2140, Pen::White, true}, {2520, 2080, 3720, 2080, Pen::White, true},
  };
  // After the outline the strokes run in this order: down the face to 2080, a 60 by 60 haunch to
  // the slab top at B − 120 = 2140, the slab, the far face at 2520 + 1260 − 60 = 3720, and then
  // the three haunch limits.
  for (size_t i = 0; i < std::size(room); ++i) EXPECT_EQ(lines[1 + i], room[i]) << i;
  // Two outlines, 8 strokes per room, two footings of 5 strokes.
  EXPECT_EQ(lines.size(), 2u + 2u * 8u + 2u * 5u);
}

// Footings reach 360 beyond the walls, 870 − 360 = 510 and 5370 + 360 = 5730, stepping 60 out and
// down from 1960. The black wall stroke stops 15 short of 1960 and of 2260.
TEST(CaissonSchematic, FootingsOfEightRoomsReachFrom510To5730) {
  SchematicLayout s;
  s.rooms_across = 8;  // L 870, R 5370, B 2260
  const auto lines = schematic_lines(s);
  const SchematicLine sea[] = {
      {870, 1960, 810, 2020}, {810, 2020, 510, 2020}, {510, 2020, 510, 2260}, {510, 2260, 870, 2260},
      {870, 1975, 870, 2245, Pen::Black},
  };
  const SchematicLine land[] = {
      {5370, 1960, 5430, 2020}, {5430, 2020, 5730, 2020}, {5730, 2020, 5730, 2260}, {5730, 2260, 5370, 2260},
      {5370, 1975, 5370, 2245, Pen::Black},
  };
  for (const auto& l : sea) EXPECT_TRUE(has(lines, l)) << l.x1 << "," << l.y1;
  for (const auto& l : land) EXPECT_TRUE(has(lines, l)) << l.x1 << "," << l.y1;
}

TEST(CaissonSchematic, TrapezoidalFootingOnTheLandSideOnly) {
  SchematicLayout s;
  s.rooms_across = 3;  // L 1770, R 4470
  s.footing = 6;       // "7.片側・台形(陸側)"
  const auto lines = schematic_lines(s);
  // The trapezoid falls 90 over its 360 run, from 2020 at the wall to 2110 at 4830, without the 60
  // step of the horizontal footing.
  EXPECT_TRUE(has(lines, {4470, 2020, 4830, 2110}));
  EXPECT_TRUE(has(lines, {4830, 2110, 4830, 2260}));
  EXPECT_TRUE(has(lines, {4830, 2260, 4470, 2260}));
  EXPECT_TRUE(has(lines, {4470, 2035, 4470, 2245, Pen::Black}));
  // No x lies left of L 1770, so no sea-side footing is drawn.
  for (const auto& l : lines) EXPECT_GE(std::min(l.x1, l.x2), 1770) << "nothing on the sea side";
}

TEST(CaissonSchematic, CellularBlockWithoutFootingHasPlainWallsOverTheFullHeight) {
  SchematicLayout s;
  s.cellular = true;
  s.footing = 4;  // "5.なし"
  s.rooms_across = 2;  // L 2070, P 960
  const auto lines = schematic_lines(s);
  // The walls run from L + 120 = 2190 to 2190 + 960 − 60 = 3090 over the full height, and the
  // dotted lines stand 60 inside each face.
  const SchematicLine room0[] = {
      {2190, 220, 2190, 2260}, {3090, 220, 3090, 2260},
      {2250, 220, 2250, 2260, Pen::White, true}, {3030, 220, 3030, 2260, Pen::White, true},
  };
  for (size_t i = 0; i < std::size(room0); ++i) EXPECT_EQ(lines[1 + i], room0[i]) << i;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].pen, Pen::White) << i;
    if (!lines[i].box) {
      EXPECT_EQ(lines[i].x1, lines[i].x2) << "only vertical walls " << i;
    }
  }
  // The count is two outlines plus four strokes for each of the two rooms across and the one room
  // along, with no footing strokes.
  EXPECT_EQ(lines.size(), 2u + 4u * 2u + 4u * 1u);
}

TEST(CaissonSchematic, CaptionsStandOneCharacterPerLine) {
  SchematicLayout s;
  s.inner_height = 5400;  // longitudinal top 2920
  const auto c = schematic_captions(s);
  ASSERT_EQ(c.size(), 8u);
  // Captions step down by 240, starting 550 below each view's top: 220 + 550 = 770 and 2920 + 550
  // = 3470.
  const double ys[] = {770, 1010, 1250, 1490, 3470, 3710, 3950, 4190};
  const char* texts[] = {"横", "断", "方", "向", "縦", "断", "方", "向"};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(c[i].x, 120);
    EXPECT_EQ(c[i].y, ys[i]) << i;
    EXPECT_EQ(c[i].text, texts[i]);
  }
}

}  // namespace
}  // namespace qdx::blocks
