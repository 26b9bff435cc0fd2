#include "engine/caisson/dimension_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/caisson/tests/block_fixture.h"
#include "engine/run/tests/drawing_capture.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::box_caisson;
using testing::Capture;
using text::sj;
using Lines = std::vector<std::string>;

Lines plot_of(const CaissonPart& c) {
  Capture cap;
  const BlockViews v = block_views_of(0, c);
  write_sunpou_plt(c, v, set_sunpou_view_origins(0, v.extents), cap.file());
  return cap.lines();
}

std::string dl(double x1, double y1, double x2, double y2) {
  return text::sj_format("DL0,1,-1,-1,-1,%f,%f,%f,%f", x1, y1, x2, y2);
}

// The records after a comment line, up to the next comment.
Lines records_after(const Lines& lines, const char* comment_utf8) {
  Lines out;
  auto at = std::find(lines.begin(), lines.end(), std::string("#") + sj(comment_utf8));
  if (at == lines.end()) return out;
  for (++at; at != lines.end() && at->rfind("#", 0) != 0; ++at) out.push_back(*at);
  return out;
}

TEST(DimensionPlot, NineHeaderLines) {
  Capture cap;
  write_sunpou_plt_header(cap.file());
  const Lines expected = {sj("ブロック形状図"),
                          "SC100,0,0",
                          "EM0,0,420,297",
                          "SZ420,297",
                          "LT1,1,1,1,DOT10-10",
                          "LT2,2,2,2,HIDDEN20-20",
                          "LT10,1,3,3,CENTER100-10",
                          "LT10,1,4,4,PHANTOM100-10",
                          sj("LY7,0,25,1,ブロック形状")};
  EXPECT_EQ(cap.lines(), expected);
}

TEST(DimensionPlot, SectionStandsTwentyMillimetresAboveThePlan) {
  // Plan 15.2 m high: 152 mm from y = 10, so the section starts at 182; its
  // first outline line runs 5 m from its smallest x at 10 mm.
  const Lines lines = plot_of(box_caisson(5, 4, 15.2, 1, 1, 0.5, 0.25, -10));
  EXPECT_EQ(records_after(lines, "断面図-本体").at(0), "DL0,1,-1,-1,-1,10.000000,182.000000,60.000000,182.000000");
}

TEST(DimensionPlot, PlanWorkedByHand) {
  // 5 x 3 m with one room 0.5..4.5 x 0.5..2.5 and haunches of 0.25, at
  // (10, 10) and 10 mm per metre.
  CaissonPart c = box_caisson(5, 4, 3, 1, 1);
  c.haunch = 0.25;
  const Lines lines = plot_of(c);
  EXPECT_EQ(records_after(lines, "平面図-周囲"), (Lines{dl(10, 10, 60, 10), dl(60, 10, 60, 40), dl(60, 40, 10, 40),
                                               dl(10, 40, 10, 10)}));
  EXPECT_EQ(records_after(lines, "平面図-室構成"),
            (Lines{dl(15, 17.5, 17.5, 15), dl(17.5, 15, 52.5, 15), dl(52.5, 15, 55, 17.5), dl(55, 17.5, 55, 32.5),
                   dl(55, 32.5, 52.5, 35), dl(52.5, 35, 17.5, 35), dl(17.5, 35, 15, 32.5), dl(15, 32.5, 15, 17.5)}));
  EXPECT_EQ(lines.back(), dl(15, 32.5, 15, 17.5));  // no footing: the last room ends the file
}

TEST(DimensionPlot, NothingIsScaledToTheSheet) {
  // 15 m long and high: the plan reaches 10 + 150 = 160, the section starts
  // at 150 + 30 = 180 and reaches 330, beyond the 297 mm sheet.
  const Lines section = records_after(plot_of(box_caisson(10, 15, 15, 1, 1)), "断面図-本体");
  EXPECT_EQ(section, (Lines{dl(10, 180, 110, 180), dl(110, 180, 110, 330), dl(110, 330, 10, 330),
                            dl(10, 330, 10, 180)}));
  const Lines plan = records_after(plot_of(box_caisson(10, 15, 15, 1, 1)), "平面図-周囲");
  EXPECT_EQ(plan.at(2), dl(110, 160, 10, 160));
}

TEST(DimensionPlot, SingleRoomRimOpeningHasTheSideThicknessAllRound) {
  CaissonPart c = box_caisson(5, 4, 3, 1, 1);
  c.band = 1, c.band_side_widening = 0.3, c.band_partition_widening = 0.2, c.bottom_haunch = 0.1;
  // Room 0.5..4.5 x 0.5..2.5 moved in by 0.3 on every side, corners cut by 0.1.
  const Lines expected = {dl(19, 18, 18, 19), dl(18, 19, 18, 31), dl(18, 31, 19, 32), dl(19, 32, 51, 32),
                          dl(51, 32, 52, 31), dl(52, 31, 52, 19), dl(52, 19, 51, 18), dl(51, 18, 19, 18)};
  EXPECT_EQ(records_after(plot_of(c), "平面図-鉢巻き"), expected);
}

TEST(DimensionPlot, RimOpeningsGoColumnByColumn) {
  // Rooms 4.5 x 2.5 behind walls and partitions of 0.5: column 0 holds rows
  // 0 and 1 before column 1. Room (0, 1): x0 = 0.5, y0 = 3.5, rim 0.3 at the
  // wall, 0.2 at the partition, chamfer 0.1: Q0 = (0.9, 3.7), Q1 = (0.8, 3.8).
  CaissonPart c = box_caisson(10.5, 8, 6.5, 2, 2, 0.5, 0.5);
  c.band = 1, c.band_side_widening = 0.3, c.band_partition_widening = 0.2, c.bottom_haunch = 0.1;
  const Lines rim = records_after(plot_of(c), "平面図-鉢巻き");
  ASSERT_EQ(rim.size(), 32u);
  EXPECT_EQ(rim[0], dl(19, 18, 18, 19));
  EXPECT_EQ(rim[8], dl(19, 47, 18, 48));
  // Room (1, 0): x0 = 0.5 + 4.5 + 0.5 = 5.5, partition rim on its left.
  EXPECT_EQ(rim[16], dl(68, 18, 67, 19));
}

TEST(DimensionPlot, FootingLinesByKind) {
  struct Case {
    int kind;
    size_t lines;
  };
  const Case cases[] = {{1, 8}, {2, 6}, {3, 4}, {4, 3}, {5, 0}, {6, 4}, {7, 3}, {0, 0}, {9, 0}};
  const size_t without = plot_of(box_caisson(5, 4, 3, 1, 1)).size();
  for (const Case& k : cases) {
    CaissonPart c = box_caisson(5, 4, 3, 1, 1);
    c.footing_kind = k.kind, c.footing_length = 1, c.footing_haunch = 0.5;
    EXPECT_EQ(plot_of(c).size(), without + k.lines) << k.kind;
  }
  // Kind 4 on the sea side: the plan starts at -1 m, so P0 lies at 20 mm.
  CaissonPart c = box_caisson(5, 4, 3, 1, 1);
  c.footing_kind = 4, c.footing_length = 1;
  const Lines lines = plot_of(c);
  EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
            (Lines{dl(20, 10, 10, 10), dl(10, 40, 10, 10), dl(10, 40, 20, 40)}));
}

}  // namespace
}  // namespace qdx::engine
