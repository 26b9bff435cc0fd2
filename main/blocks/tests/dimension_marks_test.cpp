// The dimension indicator without a window: the strokes of each size box's
// marks, worked out by hand from the schematic's frames (three rooms across:
// L 1770, T 220, R 4470, B 2260, P 840; one room along under a picture of
// inner height 5400: L 2400, T 2920, R 3840, B 4960, P 1260).
#include "main/blocks/dimension_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qdx::blocks {
namespace {

// The indices are counts less one: 2 gives the three rooms across of the header's frames and 0
// gives one room along, as the empty partition marks for index 0 below show.
MarkLayout three_rooms_across(int footing, bool cellular = false) {
  MarkLayout m;
  m.oudan = {1770, 220, 4470, 2260, 840};
  m.judan = {2400, 2920, 3840, 4960, 1260};
  m.rooms_across_index = 2;
  m.rooms_along_index = 0;
  m.footing = footing;
  m.cellular = cellular;
  return m;
}

// The size check returns from this helper alone, so a wrong count skips the stroke comparison, and
// each differing stroke prints its actual ends.
void expect_strokes(const std::vector<Segment>& got, const std::vector<Segment>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(got[i], want[i]) << what << " stroke " << i << ": " << got[i].x1 << "," << got[i].y1 << " - "
                               << got[i].x2 << "," << got[i].y2;
}

// Width marks have extension lines from B + 60 to B + 240 (2320 to 2500) and a shaft at B + 150 =
// 2410 starting 15 inside each line, with heads 90 long and 45 aside. For heights, the shaft and
// the far ends of the extension lines sit 150 and 240 beyond the outermost edge, which is the land
// footing's 4830 or else R 4470. Each extension line starts 60 off the edge it marks, and box 6
// adds the same mark beside the along view.
TEST(DimensionMarks, BoxesWithWorkedStrokes) {
  struct Case {
    const char* what;
    int box;
    int footing;
    std::vector<Segment> strokes;
  };
  // Over a span of 240 the heads shorten to 75 (2035 to 2110). Over 150 or less the arrows stand
  // outside, with 180 shafts pointing in. Footing lengths run from the footing edge, L − 360 =
  // 1410 or R + 360 = 4830, to the wall. The second room across lies between faces 2730 and 3510,
  // and its shaft stops 15 inside each face at T + 900 = 1120.
  const Case cases[] = {
      {"overall width", 0, 0,
       {{1770, 2320, 1770, 2500}, {4470, 2320, 4470, 2500}, {1785, 2410, 4455, 2410},
        {1875, 2365, 1785, 2410}, {1785, 2410, 1875, 2455}, {4365, 2365, 4455, 2410}, {4455, 2410, 4365, 2455}}},
      {"height beside a land-side footing, then along", 6, 0,
       {{4530, 220, 5070, 220}, {4890, 2260, 5070, 2260}, {4980, 235, 4980, 2245},
        {4935, 325, 4980, 235}, {4980, 235, 5025, 325}, {4935, 2155, 4980, 2245}, {4980, 2245, 5025, 2155},
        {3900, 2920, 4080, 2920}, {3900, 4960, 4080, 4960}, {3990, 2935, 3990, 4945},
        {3945, 3025, 3990, 2935}, {3990, 2935, 4035, 3025}, {3945, 4855, 3990, 4945}, {3990, 4945, 4035, 4855}}},
      {"height without footing stands at 60, 150, 240", 6, 4,
       {{4530, 220, 4710, 220}, {4530, 2260, 4710, 2260}, {4620, 235, 4620, 2245},
        {4575, 325, 4620, 235}, {4620, 235, 4665, 325}, {4575, 2155, 4620, 2245}, {4620, 2245, 4665, 2155},
        {3900, 2920, 4080, 2920}, {3900, 4960, 4080, 4960}, {3990, 2935, 3990, 4945},
        {3945, 3025, 3990, 2935}, {3990, 2935, 4035, 3025}, {3945, 4855, 3990, 4945}, {3990, 4945, 4035, 4855}}},
      {"footing height, horizontal sea side, short heads", 9, 2,
       {{1350, 2020, 1170, 2020}, {1350, 2260, 1170, 2260}, {1260, 2035, 1260, 2245},
        {1215, 2110, 1260, 2035}, {1260, 2035, 1305, 2110}, {1215, 2170, 1260, 2245}, {1260, 2245, 1305, 2170}}},
      {"footing height, trapezoidal sea side of two", 9, 1,
       {{1350, 2110, 1170, 2110}, {1350, 2260, 1170, 2260},
        {1260, 1915, 1260, 2095}, {1215, 2005, 1260, 2095}, {1260, 2095, 1305, 2005},
        {1260, 2455, 1260, 2275}, {1215, 2365, 1260, 2275}, {1260, 2275, 1305, 2365}}},
      {"footing height mirrored to the land side", 9, 5,
       {{4890, 2020, 5070, 2020}, {4890, 2260, 5070, 2260}, {4980, 2035, 4980, 2245},
        {4935, 2110, 4980, 2035}, {4980, 2035, 5025, 2110}, {4935, 2170, 4980, 2245}, {4980, 2245, 5025, 2170}}},
      {"footing length on the land side", 10, 6,
       {{4830, 2320, 4830, 2500}, {4470, 2320, 4470, 2500}, {4815, 2410, 4485, 2410},
        {4725, 2365, 4815, 2410}, {4815, 2410, 4725, 2455}, {4575, 2365, 4485, 2410}, {4485, 2410, 4575, 2455}}},
      {"footing length on the sea side", 10, 0,
       {{1410, 2320, 1410, 2500}, {1770, 2320, 1770, 2500}, {1425, 2410, 1755, 2410},
        {1515, 2365, 1425, 2410}, {1425, 2410, 1515, 2455}, {1665, 2365, 1755, 2410}, {1755, 2410, 1665, 2455}}},
      {"footing haunch, trapezoidal sea side", 11, 3,
       {{1710, 2020, 1170, 2020}, {1350, 2110, 1170, 2110},
        {1260, 1825, 1260, 2005}, {1215, 1915, 1260, 2005}, {1260, 2005, 1305, 1915},
        {1260, 2305, 1260, 2125}, {1215, 2215, 1260, 2125}, {1260, 2125, 1305, 2215}}},
      {"footing haunch, horizontal land side", 11, 5,
       {{4530, 1960, 5070, 1960}, {4890, 2020, 5070, 2020},
        {4980, 1765, 4980, 1945}, {4935, 1855, 4980, 1945}, {4980, 1945, 5025, 1855},
        {4980, 2215, 4980, 2035}, {4935, 2125, 4980, 2035}, {4980, 2035, 5025, 2125}}},
      {"room 2 across between the partitions' faces", 13, 0,
       {{2745, 1120, 3495, 1120},
        {2835, 1075, 2745, 1120}, {2745, 1120, 2835, 1165}, {3405, 1075, 3495, 1120}, {3495, 1120, 3405, 1165}}},
      {"room 1 along", 20, 0,
       {{2535, 3820, 3705, 3820},
        {2625, 3775, 2535, 3820}, {2535, 3820, 2625, 3865}, {3615, 3775, 3705, 3820}, {3705, 3820, 3615, 3865}}},
  };
  for (const Case& c : cases) expect_strokes(dimension_marks(c.box, three_rooms_across(c.footing)), c.strokes, c.what);
}

// The side walls span 1770 to 1890 and 4350 to 4470. Each pointer's 180 shaft comes from outside,
// with its tip 15 short of the face: 1755, 1905, 4335 and 4485.
TEST(DimensionMarks, WallPointersStopFifteenShortOfTheFaces) {
  const auto side = dimension_marks(1, three_rooms_across(0));
  // Four pointers at y = T + 900 = 1120, each a shaft and two head strokes.
  expect_strokes(side,
                 {{1575, 1120, 1755, 1120}, {1665, 1075, 1755, 1120}, {1755, 1120, 1665, 1165},
                  {2085, 1120, 1905, 1120}, {1995, 1075, 1905, 1120}, {1905, 1120, 1995, 1165},
                  {4155, 1120, 4335, 1120}, {4245, 1075, 4335, 1120}, {4335, 1120, 4245, 1165},
                  {4665, 1120, 4485, 1120}, {4575, 1075, 4485, 1120}, {4485, 1120, 4575, 1165}},
                 "side walls");
  const auto parts = dimension_marks(2, three_rooms_across(0));
  // Partitions at L + P = 2610 and L + 2P = 3450: tips 45 and 135 beyond.
  ASSERT_EQ(parts.size(), 12u);
  // Only every third stroke is checked, the shafts; the heads follow as in the wall pointers.
  EXPECT_EQ(parts[0], (Segment{2475, 1120, 2655, 1120}));
  EXPECT_EQ(parts[3], (Segment{2925, 1120, 2745, 1120}));
  EXPECT_EQ(parts[6], (Segment{3315, 1120, 3495, 1120}));
  EXPECT_EQ(parts[9], (Segment{3765, 1120, 3585, 1120}));
}

// The slab mark spans B − 120 to B in each view with its arrows outside: 2125 = 2140 − 15 and 2275
// = 2260 + 15 across, and 4825 and 4975 along. That makes four arrows of three strokes each.
TEST(DimensionMarks, SlabAndHaunchMarkBothViewsHaunchOnlyAcrossTheWallForACellularBlock) {
  const auto slab = dimension_marks(7, three_rooms_across(0));
  ASSERT_EQ(slab.size(), 12u);
  // x = L + 120 + P / 2: 2310 across, 3150 along.
  EXPECT_EQ(slab[0], (Segment{2310, 1945, 2310, 2125}));
  EXPECT_EQ(slab[3], (Segment{2310, 2455, 2310, 2275}));
  EXPECT_EQ(slab[6], (Segment{3150, 4645, 3150, 4825}));
  EXPECT_EQ(slab[9], (Segment{3150, 5155, 3150, 4975}));

  // A caisson haunch gets eight arrows. Across the wall face the tips are at 1875 = 1890 − 15 and
  // 1965 = 1950 + 15 for the 60 wide haunch, the vertical tips sit 15 outside 2080 and 2140, and
  // the along view repeats this from 2505.
  const auto caisson = dimension_marks(8, three_rooms_across(0));
  ASSERT_EQ(caisson.size(), 24u);
  EXPECT_EQ(caisson[0], (Segment{1695, 1120, 1875, 1120}));
  EXPECT_EQ(caisson[3], (Segment{2145, 1120, 1965, 1120}));
  EXPECT_EQ(caisson[6], (Segment{2310, 1885, 2310, 2065}));
  EXPECT_EQ(caisson[9], (Segment{2310, 2335, 2310, 2155}));
  EXPECT_EQ(caisson[12], (Segment{2325, 3820, 2505, 3820}));

  // For a cellular block only the horizontal arrows across the wall remain in each view, twelve
  // strokes in all.
  const auto cellular = dimension_marks(8, three_rooms_across(0, true));
  ASSERT_EQ(cellular.size(), 12u);
  // Nothing reaches down towards a slab: every stroke within 45 of T + 900.
  for (const Segment& s : cellular) {
    // 2700 lies between the transverse bottom 2260 and the longitudinal top 2920, so it tells the
    // two views apart.
    const double mid = s.y1 < 2700 ? 1120 : 3820;
    EXPECT_LE(std::max(std::fabs(s.y1 - mid), std::fabs(s.y2 - mid)), 45) << s.x1 << "," << s.y1;
  }
  EXPECT_EQ(cellular[6], (Segment{2325, 3820, 2505, 3820}));
  EXPECT_EQ(cellular[9], (Segment{2775, 3820, 2595, 3820}));
}

TEST(DimensionMarks, BoxesWithNothingToMark) {
  const MarkLayout three = three_rooms_across(4);  // "5.なし", one room along
  // With footing index 4 the footing boxes 9 to 11 have nothing to mark, and boxes −1, 5, 28 and
  // 99 draw nothing for this layout.
  const int empty[] = {-1, 5, 9, 10, 11, 28, 99};
  for (int box : empty) EXPECT_TRUE(dimension_marks(box, three).empty()) << box;
  MarkLayout one = three;
  // One room across has no partitions, so box 2 returns no strokes, while the three-room layout
  // draws them.
  one.rooms_across_index = 0;
  EXPECT_TRUE(dimension_marks(2, one).empty());
  EXPECT_FALSE(dimension_marks(2, three).empty());
}

}  // namespace
}  // namespace qdx::blocks
