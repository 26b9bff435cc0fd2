// The summary report: its lines written by hand for small hand-made result
// sets. Every "$R" count is worked out from the rows its block prints.
#include "main/summary/summary_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared/tests/utf8_report_lines.h"

namespace qdx::summary {
namespace {

const std::vector<std::string> kHead = {"検討結果のまとめ", "  26  12  14   1  54   3        SAMPLE.MJ2",
                                        "$N0 検討結果のまとめ", "$0  1行.PFM", "00    《検討結果のまとめ》"};

class SummaryReportTest : public ::testing::Test {
 protected:
  SummaryReportTest() {
    sm->names.tide_name = {"H.W.L.", "L.W.L.", "", ""};
    sm->RunDate = {26, 12, 14};
    sm->RunTime = {1, 54, 3};
    sm->RunFileName = "SAMPLE.MJ2";
    sm->PointPrefix = "Sec.";
    sm->ReportDecimals = 3;
    sm->PageCount = 1;
    sm->SectionCount = 1;
  }
  SummaryPage& pg(int s = 0) { return sm->page(0, s); }
  std::vector<std::string> body() {
    std::vector<std::string> all = report::testing::report_lines(summary_report(*sm));
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 5), kHead);
    EXPECT_EQ(all.back(), "$E");
    return std::vector<std::string>(all.begin() + 5, all.end() - 1);
  }
  static void ground_row(SummaryPage& p, int r, const char* caption, const char* level) {
    p.BearingCaption[static_cast<size_t>(r)] = caption;
    p.BearingLevelCaption[static_cast<size_t>(r)] = level;
  }
  std::unique_ptr<Summary> sm = std::make_unique<Summary>();
};

TEST_F(SummaryReportTest, WithoutPagesTheReportHasItsHeadAndEndOnlyAndAZeroStamp) {
  sm->PageCount = 0;
  sm->RunDate = {};
  sm->RunTime = {};
  sm->RunFileName = "";
  EXPECT_EQ(report::testing::report_lines(summary_report(*sm)),
            (std::vector<std::string>{"検討結果のまとめ", "   0   0   0   0   0   0        ", "$N0 検討結果のまとめ",
                                      "$0  1行.PFM", "00    《検討結果のまとめ》", "$E"}));
}

// Safety-factor method, one case, one section, one decimal; the wall bottom
// alone without an allowable toe pressure; an overturning factor too small
// to count gives the dash line.
TEST_F(SummaryReportTest, AOneCasePageInOneDecimal) {
  sm->ReportDecimals = 1;
  sm->PointCount = 1;
  SummaryPage& p = pg();
  p.TideSlot = 0;
  p.TideElevation = 1.5;
  p.Pattern = {0, -1};
  p.PointY[0] = -0.25;
  p.SlideValue[0][0] = 1.234;
  p.SlideRequired[0][0] = 1.2;
  p.OverturnValue[0][0] = 0.00005;
  p.OverturnRequired[0][0] = 1.2;
  p.BearingRowCount = 1;
  p.BearingP1[0][0] = 100.04;
  p.BearingP2[0][0] = 50;
  p.BearingWidth[0][0] = 3.26;
  ground_row(p, 0, "壁体", " (-5.000m)");
  EXPECT_EQ(body(), (std::vector<std::string>{
                        "$R   9 ",  // 2 heading, 1 case, 1 + 1 points, 4 bearing
                        "$0  2行.PFM",
                        "01    〔H.W.L.時 +1.500m〕 ",
                        "$0  MBM_MT09.PFM",
                        "01  波圧時-波の山",
                        "$0  MBM_MT05.PFM /F",
                        "01  滑  動",
                        "02   a点 ( -0.250m) ",
                        "03          1.2 ≧   1.2",
                        "$0  MBM_MT05.PFM /F",
                        "01  転  倒",
                        "02   a点 ( -0.250m) ",
                        "03      ────────",
                        "$0  MBM_MT17.PFM /F",
                        "01  支持力",
                        "03  壁体            ",
                        "04   (-5.000m)      ",
                        "05  P$S1$Z =   100.0 kN/m$U2$Z       ",
                        "09  P$S2$Z =    50.0 kN/m$U2$Z       ",
                        "11   b =     3.3 m       ",
                    }));
}

// Partial-factor method, two cases, two sections, numbered points: a
// backfill row of sliding only (code 2) on the last point, a qg row beside
// a ground row that was not checked, the eccentric factor of the right
// column alone, the straight slip row and the second circular row.
TEST_F(SummaryReportTest, ATwoCasePageUnderThePartialFactorMethod) {
  sm->PartialFactorMethod = 1;
  sm->PointNaming = 1;
  sm->PointCount = 2;
  sm->SectionCount = 2;
  SummaryPage& p = pg();
  p.TideSlot = 1;
  p.TideElevation = 0;
  p.Pattern = {0, 1};
  p.PointY = {0, 12.345};
  p.SlideValue = {{{1.5, 1.3}, {1.1, 1.4}}};
  p.SlideRequired = {{{1.2, 1.2}, {1.2, 1.2}}};
  p.OverturnValue = {{{2.0, 1.6}, {1.2, 1.7}}};
  p.OverturnRequired = {{{1.2, 1.2}, {1.2, 1.2}}};
  p.BackfillCode[1][1] = 2;
  p.BackfillSlideValue[1][1] = 1.25;
  p.BackfillSlideRequired = {{{1.2, 1.2}, {1.2, 1.2}}};
  p.BearingRowCount = 2;
  p.ReactionKind = {1, kBearingNotMade};
  p.BearingP1 = {{{120, 200, 0}, {160, 0, 0}}};
  p.BearingP2 = {{{80, 0, 0}, {90, 0, 0}}};
  p.BearingWidth = {{{4, 0, 0}, {5, 0, 0}}};
  p.BearingAllowable = {{{150, 250, 0}, {150, 0, 0}}};
  ground_row(p, 0, "壁体", " (-5.000m)");
  ground_row(p, 1, "砂層", " (-8.000m)");
  p.EccentricMask = 2;
  p.EccentricF = {0, 1.1};
  p.EccentricFa = {0, 1.2};
  p.EccentricCaption = "偏心傾斜荷重";
  p.SlipF[0][0] = 1.3;
  p.SlipFa[0][0] = 1.2;
  p.SlipF[0][2] = 1.0;
  p.SlipFa[0][2] = 1.2;
  p.SlipF[1][2] = 1.5;
  p.SlipFa[1][2] = 1.2;
  p.SlipCaption = {"直線", "", "C2"};
  pg(1) = p;
  const std::vector<std::string> block = {
      // 4 heading and cases, 2 + 2 points, 1 backfill, 4 + 3 bearing,
      // 1 eccentric, 2 slip rows, 1 note
      "$R   20 ",
      "$0  2行.PFM",
      "01    〔L.W.L.時  0.000m〕 A 断面",
      "$0  MBM_MT00.PFM",
      "01  変動状態(波浪)",
      "02  波の山",
      "03  変動状態(波浪)",
      "04  波の谷",
      "$0  MBM_MT01.PFM",
      "01  滑  動",
      "02  Sec. 1(  0.000m)",
      "03        1.500 ≧ 1.200",
      "04        1.100 ＜ 1.200",
      "$0  MBM_MT21.PFM",
      "02  Sec. 2(+12.345m)",
      "03        1.300 ≧ 1.200",
      "04        1.400 ≧ 1.200",
      "$0  MBM_MT01.PFM /F",
      "03      ────────",
      "04        1.250 ≧ 1.200 *",
      "$0  MBM_MT01.PFM",
      "01  転  倒",
      "02  Sec. 1(  0.000m)",
      "03        2.000 ≧ 1.200",
      "04        1.200 ≧ 1.200",
      "$0  MBM_MT01.PFM /F",
      "02  Sec. 2(+12.345m)",
      "03        1.600 ≧ 1.200",
      "04        1.700 ≧ 1.200",
      "$0  MBM_MT14.PFM",
      "01  支持力",
      "03  壁体            ",
      "04   (-5.000m)      ",
      "05  P$S1$Z = 120.000 kN/m$U2$Z       ",
      "09  P$S2$Z =  80.000 kN/m$U2$Z       ",
      "11   b =   4.000 m       ",
      "06     ≦ qa = 150.000 kN/m$U2$Z",
      "07  P$S1$Z = 160.000 kN/m$U2$Z       ",
      "10  P$S2$Z =  90.000 kN/m$U2$Z       ",
      "12   b =   5.000 m       ",
      "08     ＞ qa = 150.000 kN/m$U2$Z",
      "$0  MBM_MT02.PFM",
      "03  砂層            ",
      "04   (-8.000m)      ",
      "05  q$SG$Z= 200.000 kN/m$U2$Z       ",
      "06     ≦ qa = 250.000 kN/m$U2$Z",
      "07      未検討",
      "$0  MBM_MT01.PFM /F",
      "02  偏心傾斜荷重    ",
      "03      ────────",
      "04        1.100 ＜ 1.200",
      "$0  MBM_MT03.PFM /F",
      "01  直線すべり",
      "02  直線        ",
      "03        1.300 ≧ 1.200",
      "04      ────────",
      "$0  MBM_MT03.PFM",
      "01  円形すべり",
      "02  C2          ",
      "03        1.000 ＜ 1.200",
      "04        1.500 ≧ 1.200",
      "$0  1行.PFM",
      "00     *  裏込め抵抗による検討結果",
  };
  std::vector<std::string> expected = block;
  std::vector<std::string> second = block;
  second[2] = "01    〔L.W.L.時  0.000m〕 B 断面";
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(body(), expected);
}

// Safety-factor method, one case: backfill code 1 and a cellular flag on
// the only point, a qg ground row, the eccentric factor of the left column
// and the first circular row alone.
TEST_F(SummaryReportTest, BackfillAndCellularRowsWithTheirNotes) {
  sm->PointCount = 1;
  SummaryPage& p = pg();
  p.TideElevation = 1.5;
  p.Pattern = {2, -1};
  p.PointY[0] = 1;
  p.SlideValue[0][0] = 1.5;
  p.SlideRequired[0][0] = 1.2;
  p.OverturnValue[0][0] = 2;
  p.OverturnRequired[0][0] = 1.2;
  p.BackfillCode[0][0] = 1;
  p.BackfillSlideValue[0][0] = 1.3;
  p.BackfillSlideRequired[0][0] = 1.2;
  p.BackfillOverturnValue[0][0] = 1.1;
  p.BackfillOverturnRequired[0][0] = 1.2;
  p.CellularFlag[0][0] = 1;
  p.CellularValue[0][0] = 1.4;
  p.CellularRequired[0][0] = 1.3;
  p.BearingRowCount = 2;
  p.ReactionKind = {1, 0};
  p.BearingP1 = {{{100, 180, 0}, {}}};
  p.BearingP2 = {{{60, 0, 0}, {}}};
  p.BearingWidth = {{{2, 0, 0}, {}}};
  p.BearingAllowable = {{{0, 150, 0}, {}}};
  ground_row(p, 0, "ABC", "");
  ground_row(p, 1, "D", "");
  p.EccentricMask = 1;
  p.EccentricF = {1.234, 0};
  p.EccentricFa = {1.2, 0};
  p.EccentricCaption = "偏心傾斜荷重";
  p.SlipF[0][1] = 0.9;
  p.SlipFa[0][1] = 1.2;
  EXPECT_EQ(body(), (std::vector<std::string>{
                        // 3 heading and case, 1 + 1 points, 3 extra rows,
                        // 4 + 3 bearing, 1 eccentric, 1 slip, 2 notes
                        "$R   19 ",
                        "$0  2行.PFM",
                        "01    〔H.W.L.時 +1.500m〕 ",
                        "$0  MBM_MT09.PFM",
                        "01  地震時-港外側",
                        "$0  MBM_MT25.PFM",
                        "01  滑  動",
                        "02   a点 ( +1.000m) ",
                        "03        1.500 ≧ 1.200",
                        "$0  MBM_MT05.PFM /F",
                        "03        1.300 ≧ 1.200 *",
                        "$0  MBM_MT25.PFM",
                        "01  転  倒",
                        "02   a点 ( +1.000m) ",
                        "03        2.000 ≧ 1.200",
                        "$0  MBM_MT25.PFM",
                        "03        1.100 ＜ 1.200 *",
                        "$0  MBM_MT05.PFM /F",
                        "03        1.400 ≧ 1.300 **",
                        "$0  MBM_MT17.PFM",
                        "01  支持力",
                        "03  ABC             ",
                        "04                  ",
                        "05  P$S1$Z = 100.000 kN/m$U2$Z       ",
                        "09  P$S2$Z =  60.000 kN/m$U2$Z       ",
                        "11   b =   2.000 m       ",
                        "$0  MBM_MT06.PFM",
                        "03  D               ",
                        "04                  ",
                        "05  q$SG$Z= 180.000 kN/m$U2$Z       ",
                        "06     ＞ qa = 150.000 kN/m$U2$Z",
                        "$0  MBM_MT05.PFM /F",
                        "02  偏心傾斜荷重    ",
                        "03     F= 1.234 ≧ Fa= 1.200",
                        "$0  MBM_MT07.PFM",
                        "01  円形すべり",
                        "02              ",
                        "03  Fmin= 0.900 ＜ Fa= 1.200",
                        "$0  1行.PFM",
                        "00     *  裏込め抵抗による検討結果",
                        "$0  1行.PFM",
                        "00     ** セルラー中詰め抜け出しの検討結果",
                    }));
}

TEST_F(SummaryReportTest, TheCircularHeadingStandsOnceOnTheFirstCircularRow) {
  sm->PointCount = 0;
  pg().Pattern = {0, -1};
  for (size_t k : {1, 2}) {
    pg().SlipF[0][k] = 1.5;
    pg().SlipFa[0][k] = 1.2;
  }
  EXPECT_EQ(body(), (std::vector<std::string>{
                        "$R   5 ",  // 2 heading, 1 case, 2 slip rows
                        "$0  2行.PFM", "01    〔H.W.L.時  0.000m〕 ",
                        "$0  MBM_MT09.PFM", "01  波圧時-波の山",
                        "$0  MBM_MT07.PFM", "01  円形すべり", "02              ", "03  Fmin= 1.500 ≧ Fa= 1.200",
                        "$0  MBM_MT07.PFM", "02              ", "03  Fmin= 1.500 ≧ Fa= 1.200"}));
}

TEST_F(SummaryReportTest, ACaptionLongerThanItsWidthIsWrittenWhole) {
  sm->PointCount = 0;
  pg().Pattern = {0, -1};
  pg().BearingRowCount = 1;
  ground_row(pg(), 0, "とても長い支持力の見出し", "");
  const std::vector<std::string> b = body();
  EXPECT_NE(std::find(b.begin(), b.end(), "03  とても長い支持力の見出し"), b.end());
}

}  // namespace
}  // namespace qdx::summary
