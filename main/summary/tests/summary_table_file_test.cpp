// "結果のまとめ.CSV": the expected lines are written out by hand from the
// layout of the table (widths 7, 5 and 8 with 3 decimals, "+" before a
// positive level).
#include "main/summary/summary_table_file.h"

#include <gtest/gtest.h>

#include "main/summary/tests/summary_fixture.h"
#include "platform/text/fields.h"

namespace qdx::summary {
namespace {

using testing::SummaryTest;
using Lines = std::vector<std::string>;

class TableFileTest : public SummaryTest {
 protected:
  // One page of one section: one case at H.W.L. +1.5 m, one point, the wall
  // bottom alone; report decimals 1, which the table does not follow.
  void SetUp() override {
    Summary& sm = *summary;
    sm.PageCount = 1;
    sm.SectionCount = 1;
    sm.PointCount = 1;
    sm.ReportDecimals = 1;
    sm.names.tide_name = {"H.W.L.", "L.W.L.", "H.H.W.L.", ""};
    for (int s = 0; s < kSummarySections; ++s) {
      SummaryPage& pg = sm.page(0, s);
      pg.TideSlot = 0;
      pg.TideElevation = 1.5;
      pg.Pattern = {0, -1};
      pg.PointY[0] = -8;
      pg.SlideValue[0][0] = 1.5;
      pg.SlideRequired[0][0] = 1.2;
      pg.OverturnValue[0][0] = 3.0;
      pg.OverturnRequired[0][0] = 1.2;
      pg.BearingRowCount = 1;
      pg.BearingCaption[0] = "壁 体 底 面";
      pg.BearingLevelCaption[0] = " (-10.000m)";
      pg.BearingP1[0][0] = 300;
      pg.BearingP2[0][0] = 100;
      pg.BearingAllowable[0][0] = 500;
    }
  }
  SummaryPage& pg(int s = 0) { return summary->page(0, s); }
  void second_column() {
    for (int s = 0; s < kSummarySections; ++s) {
      SummaryPage& p = pg(s);
      p.Pattern[1] = 1;
      p.SlideValue[1][0] = 1.1;
      p.SlideRequired[1][0] = 1.2;
      p.OverturnValue[1][0] = 2.0;
      p.OverturnRequired[1][0] = 1.2;
      p.BearingP1[1][0] = 520;
      p.BearingP2[1][0] = 0;
      p.BearingAllowable[1][0] = 500;
    }
  }
  Lines lines() const { return summary_table_lines(*summary); }
};

TEST_F(TableFileTest, OnePageOfOneSectionAndOneColumn) {
  const Lines expected{
      "\"《H.W.L.時 +1.500m》\",",
      ",,\"波圧時-波の山\",",
      "\"滑  動\",\"a点( -8.000m)\",\"  1.500 ≧ 1.200\",",
      "\"転  倒\",\"a点( -8.000m)\",\"  3.000 ≧ 1.200\",",
      "\"支持力\",\"壁 体 底 面 (-10.000m)\",\"P1= 300.000 , P2= 100.000 ≦ qa= 500.000\",",
      "",
      "",
      "",
  };
  EXPECT_EQ(lines(), expected);
  ASSERT_TRUE(write_summary_table(*summary, folder.path()));
  Lines back;
  ASSERT_TRUE(text::read_lines(folder.file("結果のまとめ.CSV"), back));
  EXPECT_EQ(back, expected);
  EXPECT_EQ(folder.read("結果のまとめ.CSV").substr(0, 3), "\"\x81\x73");  // CP932 "《"
}

TEST_F(TableFileTest, SectionsAreLetteredAndTheSecondColumnClosesTheLine) {
  summary->SectionCount = 2;
  second_column();
  summary->PartialFactorMethod = 1;
  const Lines section{
      ",,\"変動状態(波浪)波の山\",\"変動状態(波浪)波の谷\"",
      "\"滑  動\",\"a点( -8.000m)\",\"  1.500 ≧ 1.200\",\"  1.100 ＜ 1.200\"",
      "\"転  倒\",\"a点( -8.000m)\",\"  3.000 ≧ 1.200\",\"  2.000 ≧ 1.200\"",
      "\"支持力\",\"壁 体 底 面 (-10.000m)\",\"P1= 300.000 , P2= 100.000 ≦ qa= 500.000\","
      "\"P1= 520.000 , P2=   0.000 ＞ qa= 500.000\"",
      "",
      "",
  };
  Lines expected{"\"《H.W.L.時 +1.500m》\",\"A 断面\""};
  expected.insert(expected.end(), section.begin(), section.end());
  expected.push_back("\"《H.W.L.時 +1.500m》\",\"B 断面\"");
  expected.insert(expected.end(), section.begin(), section.end());
  expected.push_back("");
  EXPECT_EQ(lines(), expected);
}

TEST_F(TableFileTest, BackfillAndCellularLinesStayUnderTheirOwnCase) {
  second_column();
  pg().BackfillCode[1][0] = 1;
  pg().BackfillSlideValue[1][0] = 1.1;
  pg().BackfillSlideRequired[1][0] = 1.0;
  pg().BackfillOverturnValue[1][0] = 2.2;
  pg().BackfillOverturnRequired[1][0] = 1.0;
  pg().BackfillCode[0][0] = 2;  // a sliding line only
  pg().BackfillSlideValue[0][0] = 1.301;
  pg().BackfillSlideRequired[0][0] = 1.22;
  pg().CellularFlag[0][0] = 1;
  pg().CellularValue[0][0] = 1.501;
  pg().CellularRequired[0][0] = 1.2;
  const Lines got = lines();
  ASSERT_GE(got.size(), 11u);
  EXPECT_EQ(got[3], ",,\"  1.301 ≧ 1.220 *\",\"  1.100 ≧ 1.000 *\"");
  EXPECT_TRUE(got[4].starts_with("\"転  倒\"")) << got[4];
  EXPECT_EQ(got[5], ",,\"\",\"  2.200 ≧ 1.000 *\"");
  EXPECT_EQ(got[6], ",,\"  1.501 ≧ 1.200 **\",\"\"");
  EXPECT_EQ(got[8], "\" *  裏込め抵抗による検討結果\"");
  EXPECT_EQ(got[9], "\" ** セルラー中詰め抜け出しの検討結果\"");
  EXPECT_EQ(got[10], "");
}

TEST_F(TableFileTest, ABackfillCodeAboveOneGivesNoOverturningLine) {
  pg().BackfillCode[0][0] = 2;
  pg().BackfillSlideValue[0][0] = 1.301;
  pg().BackfillSlideRequired[0][0] = 1.22;
  const Lines got = lines();
  EXPECT_EQ(got[3], ",,\"  1.301 ≧ 1.220 *\",");
  EXPECT_EQ(got[4], "\"転  倒\",\"a点( -8.000m)\",\"  3.000 ≧ 1.200\",");
  EXPECT_TRUE(got[5].starts_with("\"支持力\"")) << got[5];
}

struct SlipCase {
  const char* what;
  bool row1, row2;
  Lines expected;
};

TEST_F(TableFileTest, SlipRowsAreLabelledOnceAndEmptyColumnsDashed) {
  const SlipCase table[] = {
      {"first circular row only", true, false, {"\"円弧すべり\",\"円弧A\",\"F=  1.300 ≧ Fa=  1.200\","}},
      {"second circular row only", false, true, {"\"円弧すべり\",\"円弧B\",\"F=  1.250 ＜ Fa=  1.300\","}},
      {"both", true, true,
       {"\"円弧すべり\",\"円弧A\",\"F=  1.300 ≧ Fa=  1.200\",", ",\"円弧B\",\"F=  1.250 ＜ Fa=  1.300\","}},
  };
  for (const SlipCase& c : table) {
    SCOPED_TRACE(c.what);
    pg().SlipCaption = {"直線", "円弧A", "円弧B"};
    pg().SlipF[0] = {0, c.row1 ? 1.3 : 0, c.row2 ? 1.25 : 0};
    pg().SlipFa[0] = {0, 1.2, 1.3};
    Lines got = lines();
    ASSERT_EQ(got.size(), 5 + c.expected.size() + 3);
    EXPECT_EQ(Lines(got.begin() + 5, got.end() - 3), c.expected);
  }
}

TEST_F(TableFileTest, ASlipRowOfTheSecondColumnOnlyDashesTheFirst) {
  second_column();
  pg().SlipCaption[0] = "直線";
  pg().SlipF[1][0] = 1.45;
  pg().SlipFa[1][0] = 1.2;
  pg().SlipF[0][0] = 1.45;  // no required value: not given
  EXPECT_EQ(lines()[5], "\"直線すべり\",\"直線\",\"--------\",\"F=  1.450 ≧ Fa=  1.200\"");
}

TEST_F(TableFileTest, EqualValuesPassAndEqualReactionsStayWithinQa) {
  pg().SlideValue[0][0] = 1.2;
  pg().BearingP1[0][0] = 500;
  pg().EccentricMask = 1;
  pg().EccentricCaption = "偏心傾斜荷重";
  pg().EccentricF[0] = 1.1;
  pg().EccentricFa[0] = 1.1;
  const Lines got = lines();
  EXPECT_EQ(got[2], "\"滑  動\",\"a点( -8.000m)\",\"  1.200 ≧ 1.200\",");
  EXPECT_EQ(got[4], "\"支持力\",\"壁 体 底 面 (-10.000m)\",\"P1= 500.000 , P2= 100.000 ≦ qa= 500.000\",");
  EXPECT_EQ(got[5], ",\"偏心傾斜荷重\",\"F=  1.100 ≧ Fa=  1.100\",");
}

TEST_F(TableFileTest, GroundRowsShowQgOrNotCheckedNeverZerosThatPass) {
  second_column();
  SummaryPage& p = pg();
  p.BearingRowCount = 2;
  p.BearingCaption[1] = "砂 質 土 面";
  p.BearingLevelCaption[1] = " (-12.000m)";
  p.ReactionKind = {1, kBearingNotMade};
  p.BearingP1[0][1] = 180;
  p.BearingAllowable[0][1] = 250;
  const Lines got = lines();
  EXPECT_EQ(got[5], ",\"砂 質 土 面 (-12.000m)\",\"qG= 180.000 ≦ qa= 250.000\",\"未検討\"");
  EXPECT_TRUE(got[4].ends_with(",\"P1= 520.000 , P2=   0.000 ＞ qa= 500.000\"")) << got[4];
}

TEST_F(TableFileTest, AQuoteInACaptionIsDoubled) {
  pg().BearingCaption[0] = "壁\"体";
  EXPECT_EQ(lines()[4], "\"支持力\",\"壁\"\"体 (-10.000m)\",\"P1= 300.000 , P2= 100.000 ≦ qa= 500.000\",");
}

TEST_F(TableFileTest, WithoutCheckPointsThereAreNoSlidingOrOverturningLines) {
  summary->PointCount = 0;
  const Lines got = lines();
  ASSERT_EQ(got.size(), 6u);
  EXPECT_TRUE(got[2].starts_with("\"支持力\"")) << got[2];
}

TEST_F(TableFileTest, ATableThatCannotBeWrittenIsReported) {
  EXPECT_FALSE(write_summary_table(*summary, folder.file("no such folder")));
}

}  // namespace
}  // namespace qdx::summary
