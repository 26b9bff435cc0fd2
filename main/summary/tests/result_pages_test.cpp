// The pages of the summary from "QBTRES.DAT".
#include <gtest/gtest.h>

#include <utility>

#include "main/summary/tests/summary_fixture.h"

namespace qdx::summary {
namespace {

using results::testing::block;
using results::testing::BlockText;
using results::testing::ground_line;
using results::testing::kNoGroup;
using testing::head;
using testing::SummaryTest;

std::vector<BlockText> blocks_of(const std::vector<std::pair<int, int>>& cases, int points = 0) {
  std::vector<BlockText> b;
  for (auto [t, n] : cases) b.push_back(block(head(t, n), points));
  return b;
}

struct PagingCase {
  const char* what;
  std::vector<std::pair<int, int>> cases;         // slot, pattern of the blocks in file order
  std::vector<std::array<int, 3>> pages;          // slot, pattern 0, pattern 1 of each page
};

TEST_F(SummaryTest, PairsTheCasesOfOneWaterLevelIntoPages) {
  const PagingCase table[] = {
      {"odd count ends a level with one column",
       {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}},
       {{0, 0, 1}, {0, 2, -1}, {1, 0, 1}}},
      {"a single case", {{2, 3}}, {{2, 3, -1}}},
      {"two design situations on one page", {{0, 0}, {0, 2}, {0, 3}}, {{0, 0, 2}, {0, 3, -1}}},
      {"header only", {}, {}},
  };
  for (const PagingCase& c : table) {
    SCOPED_TRACE(c.what);
    messages.shown.clear();
    write_results("   0,   0,   0,\"a.MJ2\"", blocks_of(c.cases));
    write_no_eccentric_records();
    ASSERT_TRUE(load());
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(summary->PageCount, static_cast<int16_t>(c.pages.size()));
    for (size_t p = 0; p < c.pages.size(); ++p) {
      EXPECT_EQ(page(static_cast<int>(p)).TideSlot, c.pages[p][0]) << "page " << p;
      EXPECT_EQ(page(static_cast<int>(p)).Pattern[0], c.pages[p][1]) << "page " << p;
      EXPECT_EQ(page(static_cast<int>(p)).Pattern[1], c.pages[p][2]) << "page " << p;
    }
  }
}

TEST_F(SummaryTest, AnEmptySecondColumnStaysZero) {
  std::vector<BlockText> b = blocks_of({{0, 0}}, 1);
  write_results("   1,   0,   0,\"a.MJ2\"", b);
  ASSERT_TRUE(load());
  EXPECT_EQ(page(0).SlideValue[0][0], 1.5);
  EXPECT_EQ(page(0).SlideValue[1][0], 0.0);
  EXPECT_EQ(page(0).BearingP1[1][0], 0.0);
  EXPECT_EQ(summary->RunFileName, "a.MJ2");
}

TEST_F(SummaryTest, WithoutGroundSectionsOneSectionShowsTheWallBottomOnly) {
  write_results("   0,   0,   0,\"a.MJ2\"", blocks_of({{0, 0}}));
  ASSERT_TRUE(load());
  EXPECT_EQ(summary->SectionCount, 1);
  EXPECT_EQ(summary->GroundCount, 0);
  const SummaryPage& pg = page(0);
  EXPECT_EQ(pg.BearingRowCount, 1);
  EXPECT_EQ(pg.BearingCaption[0], "壁 体 底 面");
  EXPECT_EQ(pg.BearingLevelCaption[0], " (-10.000m)");
  // " -10.000, 300.000, 100.000, 500.000,  16.000": level, p1, p2, allowable, b
  EXPECT_EQ(pg.BearingLevel[0], -10.0);
  EXPECT_EQ(pg.BearingP1[0][0], 300.0);
  EXPECT_EQ(pg.BearingP2[0][0], 100.0);
  EXPECT_EQ(pg.BearingAllowable[0][0], 500.0);
  EXPECT_EQ(pg.BearingWidth[0][0], 16.0);
}

TEST_F(SummaryTest, EachGroundSectionHasTheRowsOfItsGround) {
  const std::string sand = " -12.000, 400.000, 210.000, 190.000,  17.000";
  const std::string clay = " -15.500, 250.000, 180.000, 170.000,  19.000";
  BlockText b = block(head(0, 0), 0);
  b.ground = {ground_line(0, sand, kNoGroup, kNoGroup, 0), ground_line(1, sand, clay, kNoGroup, 1),
              ground_line(2, kNoGroup, clay, kNoGroup, -1)};
  BlockText b2 = b;
  b2.head = head(0, 1);
  write_results("   0,   3,   0,\"a.MJ2\"", {b, b2});
  ASSERT_TRUE(load());
  ASSERT_EQ(summary->SectionCount, 3);
  EXPECT_EQ(page(0, 0).BearingRowCount, 2);
  EXPECT_EQ(page(0, 1).BearingRowCount, 3);
  EXPECT_EQ(page(0, 2).BearingRowCount, 2);

  EXPECT_EQ(page(0, 0).BearingCaption[1], "砂 質 土 面");
  EXPECT_EQ(page(0, 0).BearingLevelCaption[1], " (-12.000m)");
  EXPECT_EQ(page(0, 0).BearingCaption[2], "");
  EXPECT_EQ(page(0, 1).BearingCaption[2], "粘 性 土 面");
  EXPECT_EQ(page(0, 1).BearingLevelCaption[2], " (-15.500m)");
  const SummaryPage& c = page(0, 2);
  EXPECT_EQ(c.BearingCaption[1], "粘 性 土 面");
  EXPECT_EQ(c.BearingLevel[1], -15.5);
  // level, qa, P1, P2, b in file order
  EXPECT_EQ(c.BearingAllowable[1][1], 250.0);
  EXPECT_EQ(c.BearingP1[1][1], 180.0);
  EXPECT_EQ(c.BearingP2[1][1], 170.0);
  EXPECT_EQ(c.BearingWidth[1][1], 19.0);
  EXPECT_EQ(c.ReactionKind[0], -1);
  EXPECT_EQ(page(0, 1).ReactionKind[1], 1);
  // The wall bottom is the same in every section.
  EXPECT_EQ(c.BearingCaption[0], "壁 体 底 面");
  EXPECT_EQ(c.BearingP1[1][0], 300.0);
}

TEST_F(SummaryTest, APointsBackfillAndCellularResultsReachEverySection) {
  BlockText b = block(head(0, 0), 4);
  b.backfill_flag = "   1";
  b.cellular_flag = "   1";
  b.points[3].backfill = "   2,   1.301,    1.22,   0,   1.302,    1.04,   1,   2.301,    1.32,   2,   2.302,    1.05,   0";
  b.points[3].cellular = "   1,   1.501,   1.200,   0.801,   1.000";
  b.points[3].set0 = "   1.101,    1.20,   1,   2.101,    1.30,   2";
  b.ground = {ground_line(0, kNoGroup, kNoGroup, kNoGroup, 0), ground_line(0, kNoGroup, kNoGroup, kNoGroup, 0)};
  write_results("   4,   2,   0,\"a.MJ2\"", {b});
  ASSERT_TRUE(load());
  const SummaryPage& s1 = page(0, 1);
  EXPECT_EQ(s1.BackfillCode[0][3], 2);
  EXPECT_EQ(s1.BackfillSlideValue[0][3], 1.301);  // safety-factor method: groups 1 and 3
  EXPECT_EQ(s1.BackfillSlideRequired[0][3], 1.22);
  EXPECT_EQ(s1.BackfillOverturnValue[0][3], 2.301);
  EXPECT_EQ(s1.BackfillOverturnJudge[0][3], 2);
  EXPECT_EQ(s1.CellularFlag[0][3], 1);
  EXPECT_EQ(s1.CellularValue[0][3], 1.501);
  EXPECT_EQ(s1.SlideJudge[0][3], 1);
  EXPECT_EQ(s1.OverturnJudge[0][3], 2);
  EXPECT_EQ(s1.BackfillCode[0][2], 0);
}

TEST_F(SummaryTest, TheRunsOwnMethodChoosesTheShownLines) {
  BlockText b = block(head(0, 0), 1);
  b.backfill_flag = "   1";
  b.cellular_flag = "   1";
  b.points[0].backfill = "   1,   1.301,    1.22,   0,   1.302,    1.04,   1,   2.301,    1.32,   2,   2.302,    1.05,   0";
  b.points[0].cellular = "   1,   1.501,   1.200,   0.801,   1.000";
  for (int method : {0, 1}) {
    SCOPED_TRACE(method);
    write_results("   1,   0,   " + std::to_string(method) + ",\"a.MJ2\"", {b});
    ASSERT_TRUE(load());
    const SummaryPage& pg = page(0);
    // set0 "1.500, 1.20, 0, 3.000, 1.20, 0"; set1 "1.100, 1.00, 0, 1.300, 1.00, 0"
    EXPECT_EQ(pg.SlideValue[0][0], method ? 1.1 : 1.5);
    EXPECT_EQ(pg.OverturnRequired[0][0], method ? 1.0 : 1.2);
    EXPECT_EQ(pg.BackfillSlideValue[0][0], method ? 1.302 : 1.301);
    EXPECT_EQ(pg.BackfillOverturnValue[0][0], method ? 2.302 : 2.301);
    EXPECT_EQ(pg.CellularValue[0][0], method ? 0.801 : 1.501);
    EXPECT_EQ(pg.CellularRequired[0][0], method ? 1.0 : 1.2);
    EXPECT_EQ(pg.LineSF[0][0].overturn, 3.0);
    EXPECT_EQ(pg.LinePF[0][0].slide, 1.1);
  }
}

TEST_F(SummaryTest, AMissingResultFileIsReportedAndLeavesNoPages) {
  ASSERT_FALSE(load());
  expect_only_failure(kResultsMissing);
  EXPECT_EQ(summary->PageCount, 0);
}

TEST_F(SummaryTest, AResultFileTheTableCannotHoldIsReportedAsUnreadable) {
  std::vector<std::pair<int, int>> alternating;  // every case a page of its own: 13 pages
  for (int b = 0; b < 13; ++b) alternating.push_back({b % 2, b / 2});
  const std::pair<const char*, std::string> table[] = {
      {"truncated", results::testing::result_text("   1,   0,   0,\"a.MJ2\"", blocks_of({{0, 0}}, 1)).substr(0, 60)},
      {"sixteen points", results::testing::result_text("  16,   0,   0,\"a.MJ2\"", blocks_of({{0, 0}}, 16))},
      {"six sections", results::testing::result_text("   0,   6,   0,\"a.MJ2\"", {})},
      {"text for a number", "   x,   0,   0,\"a.MJ2\"\r\n"},
      {"thirteen pages", results::testing::result_text("   0,   0,   0,\"a.MJ2\"", blocks_of(alternating))},
  };
  for (const auto& [what, bytes] : table) {
    SCOPED_TRACE(what);
    messages.shown.clear();
    folder.write("QBTRES.DAT", bytes);
    ASSERT_FALSE(load());
    expect_only_failure(kResultsUnreadable);
    EXPECT_EQ(summary->PageCount, 0);
    EXPECT_EQ(page(0).Pattern[0], -1);
  }
}

TEST_F(SummaryTest, TwelvePagesFillTheTable) {
  std::vector<std::pair<int, int>> all;
  for (int t = 0; t < 4; ++t)
    for (int n = 0; n < 6; ++n) all.push_back({t, n});
  write_results("   0,   0,   0,\"a.MJ2\"", blocks_of(all));
  ASSERT_TRUE(load());
  EXPECT_EQ(summary->PageCount, 12);
  EXPECT_EQ(page(11).TideSlot, 3);
  EXPECT_EQ(page(11).Pattern[1], 5);
}

}  // namespace
}  // namespace qdx::summary
