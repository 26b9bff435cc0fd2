#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/drawings/comb_sort.h"
#include "engine/drawings/level_labels.h"
#include "engine/run/tests/drawing_capture.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::Capture;
using testing::starting_with;
using text::sj;
using Lines = std::vector<std::string>;

// Entries of equal key stay where the procedure leaves them, so the order
// below is the procedure's own, worked through by hand: gap 12 / 1.3 = 9
// becomes 11 (swaps 0 and 11), then 8 (swaps 3 and 11), 6, 4, 3, 2 (swaps
// 1 and 3), 1.
TEST(CombSort, GapRuleDecidesTheOrderOfEqualKeys) {
  std::vector<std::pair<double, std::string>> v = {{1, "P"},  {0, "z1"}, {0, "z2"}, {0, "z3"},
                                                   {0, "z4"}, {0, "z5"}, {0, "z6"}, {0, "z7"},
                                                   {0, "z8"}, {0, "z9"}, {0, "z10"}, {5, "Q"}};
  comb_sort(
      12, [&](int i, int j) { return v[i].first < v[j].first; }, [&](int i, int j) { std::swap(v[i], v[j]); });
  std::vector<std::string> order;
  for (auto& e : v) order.push_back(e.second);
  EXPECT_EQ(order, (std::vector<std::string>{"Q", "P", "z2", "z1", "z4", "z5", "z6", "z7", "z8", "z9", "z10", "z3"}));
}

TEST(CombSort, ThreeEntriesOfTwoEqualKeysComeOutReversed) {
  std::vector<std::pair<double, char>> v = {{1, 'A'}, {1, 'B'}, {2, 'C'}};
  comb_sort(3, [&](int i, int j) { return v[i].first < v[j].first; }, [&](int i, int j) { std::swap(v[i], v[j]); });
  EXPECT_EQ(std::string({v[0].second, v[1].second, v[2].second}), "CBA");
}

Run labelled_run() {
  engine::Run run;
  for (int t = 0; t < kTideSlots; ++t) run.design.tide_used[t] = 2;
  return run;
}

void tide(Run& run, int t, const char* name, double level) {
  run.design.tide_used[t] = 1;
  run.design.tide_name[t] = name;
  run.design.tide_level[t] = level;
}

TEST(SuiiLabels, LabelsKeepNinetySixUnitsApartFromTheTop) {
  engine::Run run = labelled_run();
  tide(run, 0, "H.W.L.", 9.5);
  tide(run, 1, "L.W.L.", 9.25);
  run.wave_crest_level = 9.5;   // crest and bottom fall on the water levels
  run.wall_bottom_level = 9.25;
  Capture c;
  draw_suii_labels(run, c.file(), 1050, 1000, 100, 0, -2, 0, 0, 0);
  const Lines lines = c.lines();
  // " H.W.L.  +9.500" is 15 bytes: text at x = 1050 − 60 − 450, the leader
  // ends 120 further left for the mark, whose tip is 90 right of that end.
  // Y = 50 is pushed down to 96, the next (Y = 75) to 96 + 96.
  const Lines first = {"L 1050   50 1020   50 0 2", "L 1020   50  990   96 0 2", "L  990   96  420   96 0 2",
                       "K  540   84   60   60    0 2", " H.W.L.  +9.500", "L  510   96  490   56 0 2"};
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6), first);
  EXPECT_EQ(lines[11], "L 1050   75 1020   75 0 2");
  EXPECT_EQ(lines[12], "L 1020   75  990  192 0 2");
  EXPECT_EQ(lines[14], "K  540  180   60   60    0 2");
  EXPECT_EQ(lines[15], " L.W.L.  +9.250");
}

TEST(SuiiLabels, SameNameAtTheSameLevelOnceAnotherNameAgain) {
  engine::Run run = labelled_run();
  tide(run, 0, "H.W.L.", 2.0);
  tide(run, 1, "H.W.L.", 2.0);
  tide(run, 2, "H.H.W.L.", 2.0);
  run.wave_crest_level = 2.0, run.wall_bottom_level = 2.0;
  Capture c;
  draw_suii_labels(run, c.file(), 1050, 1000, 100, 0, -2, 0, 0, 0);
  const Lines texts = starting_with(c.lines(), " H.");
  EXPECT_EQ(texts, (Lines{" H.W.L.  +2.000", " H.H.W.L.  +2.000"}));
}

TEST(SuiiLabels, CheckPointsExtraLevelAndElevationPoints) {
  engine::Run run = labelled_run();
  run.design.check_point_count = 2;
  run.check_points[0].check_level = 3.0;
  run.check_points[1].check_level = 3.0;  // no duplicate test for check points
  run.wave_crest_level = 3.0;             // dropped: a check point stands there
  run.wall_bottom_level = -4.0;
  run.design.dimension_points.count[4] = 2;
  run.design.dimension_points.y[4][0] = -4.0;  // on the bottom: dropped
  run.design.dimension_points.y[4][1] = 1.5;
  Capture c;
  draw_suii_labels(run, c.file(), 1050, 1000, 100, -5, -1, -1, 2.0, 0);
  const Lines lines = c.lines();
  std::vector<std::string> texts;
  for (size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k].rfind("K ", 0) == 0) texts.push_back(lines[k + 1]);
  EXPECT_EQ(texts, (Lines{sj("  a点    +3.000"), sj("  b点    +3.000"), sj(" 前面水位  +2.000"), "   +1.500",
                          "   -4.000"}));
  EXPECT_EQ(starting_with(lines, "L ").size(), 15u);  // leaders only: no water level, no mark
}

TEST(KentoMarks, TextsRightAlignedAndACheckPointAtTheCrestHidesTheCrest) {
  engine::Run run = labelled_run();
  tide(run, 0, "H.W.L.", 1.0);
  tide(run, 1, "L.W.L.", 0.5);  // only the slot asked for is shown
  run.design.check_point_count = 1;
  run.check_points[0].check_level = 5.0;
  run.wave_crest_level = 5.0;
  run.wall_bottom_level = -3.0;
  Capture c;
  draw_kento_marks(run, c.file(), 2000, 1000, 100, -3, -1, 0, 0);
  // Longest text "H.W.L." (6 bytes): xe = 2000 + 60 + 30 × 16 + 120.
  const Lines expected = {
      "L 2000  200 2660  200 0 2", "K 2210  188   60   60    0 2", sj("  a点   +5.000"),
      "L 2000  600 2660  600 0 2", "K 2210  588   60   60    0 2", "H.W.L.  +1.000",
      "L 2120  600 2100  560 0 2", "L 2100  560 2140  560 0 2", "L 2140  560 2120  600 0 2",
      "L 2060  610 2180  610 0 2", "L 2080  620 2160  620 0 2", "L 2100  630 2140  630 0 2",
      "L 2000 1000 2660 1000 0 2", "K 2210  988   60   60    0 2", "        -3.000",
  };
  EXPECT_EQ(c.lines(), expected);
}

TEST(KentoMarks, PushedLabelGetsTheThreeLineLeader) {
  engine::Run run = labelled_run();
  run.design.check_point_count = 1;
  run.check_points[0].check_level = 9.75;
  run.wave_crest_level = 9.75, run.wall_bottom_level = 9.75;
  Capture c;
  draw_kento_marks(run, c.file(), 0, 1000, 100, 0, 0, 0, 0);
  // Y = 1000 − 975 = 25, pushed to 96; " a点 " is 5 bytes: xe = 60 + 450 + 120.
  EXPECT_EQ(starting_with(c.lines(), "L "),
            (Lines{"L    0   25   30   25 0 2", "L   30   25   60   96 0 2", "L   60   96  630   96 0 2"}));
}

}  // namespace
}  // namespace qdx::engine
