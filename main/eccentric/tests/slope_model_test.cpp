// The slope model of one case: the points, the centre range and the model
// box of the hand-worked section on both sides, the toe layouts, the merge
// of coincident points and the blocks.
#include <gtest/gtest.h>

#include <cmath>

#include "main/eccentric/slope_model.h"
#include "main/eccentric/tests/rounding_rule_b.h"
#include "main/eccentric/tests/slope_sample.h"

namespace qdx::eccentric {
namespace {

using testing::kB;
using testing::kRuleB;
using testing::kX0;
using testing::kX1;
using testing::kY0;
using testing::kY1;
using testing::sample_mound;

// An expected outline point; number -1 marks a point the model dropped, whose coordinates are
// still compared.
struct P {
  int number;
  double x, y;
};

// Builds one case's model the same way the export does. The load strip uses qd 50 and hd 20, and
// the wall base sits at kY0 on both ends. When slope_outline finds no circle centre, the test is
// marked failed and an empty model is returned. The 10.1 passed to finish_slope_model is
// subtracted from the toe block weight (22.6 - 10.1 in the toe test).
SlopeModel model_of(const MoundSoilData& m, int side, int16_t width_case = 0, double two_b = 6) {
  const LoadStrip strip = case_strip(side, width_case, kX0, kX1, kB, two_b, 50, 20);
  auto model = slope_outline(m, WallBase{kX0, kY0, kX1, kY1, kY0}, strip, side, kRuleB);
  EXPECT_TRUE(model.has_value());
  if (!model) return {};
  finish_slope_model(*model, m, 10.1);
  return *model;
}

// Exactly kOutlinePoints points (19 here) must be listed, in K order. EXPECT_DOUBLE_EQ allows a
// few units in the last place, so hand values such as 18.5 must come out exactly.
void expect_points(const SlopeModel& model, const std::vector<P>& expected) {
  ASSERT_EQ(expected.size(), static_cast<size_t>(kOutlinePoints));
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(model.K[k].number, expected[k].number) << "K" << k;
    EXPECT_DOUBLE_EQ(model.K[k].x, expected[k].x) << "K" << k;
    EXPECT_DOUBLE_EQ(model.K[k].y, expected[k].y) << "K" << k;
  }
}

// Flattens each segment to (kind, start, end) so a whole list can be compared at once; kind -1
// marks a segment that has shrunk to a point.
std::vector<std::array<int, 3>> segments_of(const SlopeModel& model) {
  std::vector<std::array<int, 3>> s;
  for (const TerrainSegment& t : model.segments) s.push_back({t.kind, t.start, t.end});
  return s;
}

// The points and ranges are the ones worked in slope_sample.h. With no toe blocks, K11 to K14 sit
// on the base end (10, -5) and K15 to K18 on the negative end (0, -5), all dropped. The centre
// range is the rounded centre (14, 10) plus or minus 4 in each direction.
TEST(SlopeModel, HarbourSideCaseOfTheHandWorkedSection) {
  const SlopeModel model = model_of(sample_mound(), 0);
  expect_points(model, {{0, 0, -5},    {1, 10, -5},   {2, 4, -5},    {3, -3, -5},    {4, -9, -8},
                        {5, -60, -8},  {6, -60, -60}, {7, 14, -5},   {8, 18.5, -8},  {9, 70, -8},
                        {10, 70, -60}, {-1, 10, -5},  {-1, 10, -5},  {-1, 10, -5},   {-1, 10, -5},
                        {-1, 0, -5},   {-1, 0, -5},   {-1, 0, -5},   {-1, 0, -5}});
  EXPECT_EQ(model.harbour_code, 1);
  EXPECT_EQ(model.sea_code, 1);
  EXPECT_DOUBLE_EQ(model.range.xmin, 10);
  EXPECT_DOUBLE_EQ(model.range.xmax, 18);
  EXPECT_DOUBLE_EQ(model.range.ymin, 6);
  EXPECT_DOUBLE_EQ(model.range.ymax, 14);
  // Kind 1 traces the full outline, including the box, and kind 2 repeats the box edges
  // K5-K6-K10-K9 below the rubble, 14 segments in all.
  const std::vector<std::array<int, 3>> expected = {
      {1, 0, 1}, {1, 7, 8},  {1, 8, 4},  {1, 4, 3}, {1, 4, 5}, {1, 5, 6},  {1, 6, 10},
      {1, 10, 9}, {1, 9, 8}, {1, 1, 7},  {1, 0, 3}, {2, 5, 6}, {2, 6, 10}, {2, 10, 9}};
  EXPECT_EQ(segments_of(model), expected);
  ASSERT_EQ(model.blocks.size(), 2u);
  const TerrainBlock& rubble = model.blocks[0];
  EXPECT_EQ(rubble.number, 0);
  // Block values in order: saturated weight, wet weight, submerged weight, cohesion gradient,
  // cohesion, φ, as set in sample_mound.
  EXPECT_EQ(rubble.values, (std::array<double, 6>{20, 18, 10, 0.25, 1.5, 40}));
  // The rubble marker sits halfway between the rubble top -5 and bottom -8 (y -6.5); the bearing
  // block's right and bottom match the box corners K10 (70, -60).
  EXPECT_DOUBLE_EQ(rubble.x, 4.75);
  EXPECT_DOUBLE_EQ(rubble.y, -6.5);
  const TerrainBlock& bearing = model.blocks[1];
  EXPECT_EQ(bearing.values, (std::array<double, 6>{19, 17, 9, 0.5, 5, 30}));
  EXPECT_DOUBLE_EQ(bearing.x, 5);
  EXPECT_DOUBLE_EQ(bearing.y, -10);
  EXPECT_DOUBLE_EQ(bearing.right, 70);
  EXPECT_DOUBLE_EQ(bearing.bottom, -60);
}

TEST(SlopeModel, SeaSideCaseOfTheHandWorkedSection) {
  const SlopeModel model = model_of(sample_mound(), 1);
  // K2 follows the strip: pattern 0 on side 1 gives strip 0..6, so K2.x is the strip's far end, 6.
  EXPECT_DOUBLE_EQ(model.K[2].x, 6);
  EXPECT_DOUBLE_EQ(model.range.xmin, -10);
  EXPECT_DOUBLE_EQ(model.range.xmax, -2);
  EXPECT_DOUBLE_EQ(model.range.ymin, 8);
  EXPECT_DOUBLE_EQ(model.range.ymax, 16);
  // The box corners are the same as on side 0, since both sides round out to -60 and 70 (see
  // slope_sample.h).
  const std::array<P, 4> box = {P{5, -60, -8}, P{6, -60, -60}, P{9, 70, -8}, P{10, 70, -60}};
  for (const P& p : box) {
    EXPECT_DOUBLE_EQ(model.K[static_cast<size_t>(p.number)].x, p.x) << p.number;
    EXPECT_DOUBLE_EQ(model.K[static_cast<size_t>(p.number)].y, p.y) << p.number;
  }
}

TEST(SlopeModel, CircleCentreIsThatOfTheCircleThroughBothPointsAndTheMidLevelPoint) {
  struct Case {
    double x1, y1, x2, y2;
  };
  // Worked case (4, -5) and (18.5, -8): xc = (4 + 55.5)/4 = 14.875 and yc = -6.5 + 210.25/12 =
  // 11.02, the unrounded centre of slope_sample.h.
  for (const Case& c : {Case{4, -5, 18.5, -8}, Case{6, -5, -9, -8}, Case{0, 0, 10, 5}}) {
    const auto centre = funCircleCentre(c.x1, c.y1, c.x2, c.y2);
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR((*centre)[0], (c.x1 + 3 * c.x2) / 4, 1e-9);
    // The formula divides by 4·(y2 - y1), which is why equal levels must give no centre rather
    // than a value.
    EXPECT_NEAR((*centre)[1], (c.y1 + c.y2) / 2 - (c.x2 - c.x1) * (c.x2 - c.x1) / (4 * (c.y2 - c.y1)), 1e-9);
  }
  // Both points at one level: the bisectors are parallel.
  EXPECT_FALSE(funCircleCentre(4, -8, 18.5, -8).has_value());
}

TEST(SlopeModel, StripPlacementBySideAndWidthCase) {
  struct Case {
    int side;
    int16_t width_case;
    double xmin, xmax, j;
  };
  // X0 = 10, X1 = 0, B = 10, 2b' = 6.
  const Case cases[] = {{0, 0, 4, 10, 4}, {0, 1, 0, 6, 0}, {1, 0, 0, 6, 6}, {1, 1, 4, 10, 10}, {0, 2, 4, 10, 4}};
  for (const Case& c : cases) {
    const LoadStrip s = case_strip(c.side, c.width_case, kX0, kX1, kB, 6, 50, 20);
    EXPECT_DOUBLE_EQ(s.Xmin, c.xmin) << c.side << "/" << c.width_case;
    EXPECT_DOUBLE_EQ(s.Xmax, c.xmax) << c.side << "/" << c.width_case;
    EXPECT_DOUBLE_EQ(s.J, c.j) << c.side << "/" << c.width_case;
  }
}

TEST(SlopeModel, ToeLayoutCodes) {
  struct Case {
    double width, height, top;
    int16_t code;
  };
  // Wall base level -5.
  const Case cases[] = {{0, 0, -5, 1},     {0, 2, -5.00005, 1}, {0, 0, -6, 3},  {0, 0, -4, 2},
                        {2, 1, -4, 4},     {2, 1, -3, 6},       {2, 1, -5, 7},  {2, 1, -4.5, 5},
                        {2, 1, -6, 8},     {0.00005, 1, -4, 2}, {-2, 1, -4, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(ToeLayoutCode(c.width, c.height, c.top, -5), c.code) << c.width << " " << c.height << " " << c.top;
}

TEST(SlopeModel, CentreRangeLeftOfTheStripEndMovesToIt) {
  MoundSoilData m = sample_mound();
  m[BermWidthHarbour] = 0.5;
  m[SlopeHarbour] = 0.5;
  // K8 = (12, -8): xc = (4 + 36)/4 = 10, yc = -6.5 + 64/12 = -1.17 -> 0;
  // x 6..14 starts left of 10: 10..18.
  const SlopeModel model = model_of(m, 0);
  // Only the x range is moved; the y range stays the rounded centre 0 plus or minus 4.
  EXPECT_DOUBLE_EQ(model.range.xmin, 10);
  EXPECT_DOUBLE_EQ(model.range.xmax, 18);
  EXPECT_DOUBLE_EQ(model.range.ymin, -4);
  EXPECT_DOUBLE_EQ(model.range.ymax, 4);
}

TEST(SlopeModel, SeaSideCentreRangeRightOfTheStripStartMovesToIt) {
  MoundSoilData m = sample_mound();
  m[BermWidthSea] = 0.5;
  m[SlopeSea] = 0.5;
  // Strip 4..10 against the far edge (J = 10), K4 = (-2, -8): xc = (10 - 6)/4
  // = 1 -> 2 (half up), yc = -6.5 + 144/12 = 5.5 -> 4; x -2..6 ends right
  // of 4: -4..4.
  const SlopeModel model = model_of(m, 1, 1);
  // Width case 1 on side 1 puts the strip at 4..10, so K2 is the base end 10.
  EXPECT_DOUBLE_EQ(model.K[2].x, 10);
  EXPECT_DOUBLE_EQ(model.range.xmin, -4);
  EXPECT_DOUBLE_EQ(model.range.xmax, 4);
  EXPECT_DOUBLE_EQ(model.range.ymin, 0);
  EXPECT_DOUBLE_EQ(model.range.ymax, 8);
}

TEST(SlopeModel, NoCentreWhenTheStripEndAndTheSlopeFootAreLevel) {
  MoundSoilData m = sample_mound();
  m[RubbleBottomHarbour] = -5;
  const LoadStrip strip = case_strip(0, 0, kX0, kX1, kB, 6, 50, 20);
  // The strip end K2 and the harbour foot K8 now both lie at -5, so funCircleCentre has no centre
  // and the whole outline is refused.
  EXPECT_FALSE(slope_outline(m, WallBase{kX0, kY0, kX1, kY1, kY0}, strip, 0, kRuleB).has_value());
}

TEST(SlopeModel, VerticalSeaSlopeEndsTheModelAtTheRubbleTop) {
  MoundSoilData m = sample_mound();
  m[SlopeSea] = 0;
  const SlopeModel model = model_of(m, 0);
  // With slope 0 the sea foot K4 stays under the berm end (-3), and the box corner K5 is raised to
  // the rubble top -5. Segment 4 then runs K3 -> K5, skipping K4.
  EXPECT_DOUBLE_EQ(model.K[4].x, -3);
  EXPECT_DOUBLE_EQ(model.K[5].y, -5);
  EXPECT_EQ(segments_of(model)[4], (std::array<int, 3>{1, 3, 5}));
  m[SlopeHarbour] = 0;
  const SlopeModel both = model_of(m, 1);
  // On side 1 with both slopes vertical, the harbour box corner K9 also rises to -5, and segment 8
  // closes K9 -> K7.
  EXPECT_DOUBLE_EQ(both.K[9].y, -5);
  EXPECT_EQ(segments_of(both)[8], (std::array<int, 3>{1, 9, 7}));
}

TEST(SlopeModel, ToeBlocksGiveBlocksOnlyWithAWeight) {
  MoundSoilData m = sample_mound();
  // A sea toe block 2 wide, 1 high, its top at the rubble top (code 4).
  m[ToeBlockWidthSea] = 2;
  m[ToeBlockHeightSea] = 1;
  m[RubbleTopSea] = -4;
  const SlopeModel with_sea = model_of(m, 0);
  EXPECT_EQ(with_sea.sea_code, 4);
  ASSERT_EQ(with_sea.blocks.size(), 3u);
  const TerrainBlock& toe = with_sea.blocks[2];
  EXPECT_EQ(toe.number, 3);
  EXPECT_TRUE(toe.toe);
  // Only the toe block has its weight reduced by the 10.1 given to finish_slope_model: 22.6 - 10.1
  // = 12.5.
  EXPECT_DOUBLE_EQ(toe.values[2], 22.6 - 10.1);
  // The marker is at the block's middle: 2 wide outward from the sea end 0 (x -1), and between -5
  // and -4 (y -4.5).
  EXPECT_DOUBLE_EQ(toe.x, -1);
  EXPECT_DOUBLE_EQ(toe.y, -4.5);
  EXPECT_EQ(with_sea.K[18].number, -1);  // code 4 drops the rubble top beside the block
  // The box K0 K15 K16 K17 and the slope from the block's outer top corner.
  const auto s = segments_of(with_sea);
  // Segments 10 to 14 hold the sea-side toe layout.
  const std::vector<std::array<int, 3>> sea(s.begin() + 10, s.begin() + 15);
  EXPECT_EQ(sea, (std::vector<std::array<int, 3>>{{1, 0, 15}, {1, 15, 16}, {1, 16, 17}, {1, 17, 0}, {1, 16, 3}}));

  // Without a weight the block is not added to the list, but the outline segments stay exactly as
  // they were with it.
  m[ToeBlockGamma] = 0;
  const SlopeModel weightless = model_of(m, 0);
  EXPECT_EQ(weightless.blocks.size(), 2u);
  EXPECT_EQ(segments_of(weightless), s);
}

TEST(SlopeModel, MergedPointsAndSegments) {
  MoundSoilData m = sample_mound();
  // No harbour berm: the shoulder K7 falls on the base end K1 and the
  // segment K1 -> K7 shrinks to nothing.
  m[BermWidthHarbour] = 0;
  const SlopeModel model = model_of(m, 0);
  EXPECT_EQ(model.K[7].number, -1);
  const auto s = segments_of(model);
  EXPECT_EQ(s[1], (std::array<int, 3>{1, 1, 8}));
  // The collapsed segment keeps its slot as kind -1 instead of being removed, so the count stays
  // 14.
  EXPECT_EQ(s[9], (std::array<int, 3>{-1, 1, 1}));
  EXPECT_EQ(s.size(), 14u);
}

TEST(SlopeModel, KeptPointNeverMergesIntoADroppedOne) {
  MoundSoilData m = sample_mound();
  // A sea toe height without a width (code 2 drops K15..K17) whose top
  // reaches the rubble top: K15 (dropped) and K18 (kept) coincide.
  m[ToeBlockHeightSea] = 1;
  m[RubbleTopSea] = -4;
  const SlopeModel model = model_of(m, 0);
  EXPECT_EQ(model.sea_code, 2);
  EXPECT_EQ(model.K[15].number, -1);
  EXPECT_EQ(model.K[18].number, 18);
  // No segment may start or end at a dropped point, so each endpoint's number must differ from -1.
  for (const TerrainSegment& t : model.segments) {
    EXPECT_NE(model.K[static_cast<size_t>(t.start)].number, -1) << t.start;
    EXPECT_NE(model.K[static_cast<size_t>(t.end)].number, -1) << t.end;
  }
}

TEST(SlopeModel, ModelBoxKeepsFiftyMetresBeyondTheSlopeFeet) {
  // A wide strip pushes the centre range and the box far to the harbour side.
  const SlopeModel model = model_of(sample_mound(), 0, 0, 10);
  // The box keeps at least 50 beyond each slope foot and below. Its ends are rounded outward to
  // multiples of 10, as 68.5 -> 70 and -58 -> -60 in slope_sample.h.
  EXPECT_GE(model.K[9].x - model.K[8].x, 50);
  EXPECT_GE(model.K[4].x - model.K[5].x, 50);
  EXPECT_GE(model.K[9].y - model.K[10].y, 50);
  EXPECT_DOUBLE_EQ(std::fmod(model.K[9].x, 10), 0);
  EXPECT_DOUBLE_EQ(std::fmod(model.K[10].y, 10), 0);
}

}  // namespace
}  // namespace qdx::eccentric
