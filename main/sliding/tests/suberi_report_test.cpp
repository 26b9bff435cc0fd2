// The report of the straight-line sliding check: lines written by hand for
// the worked cases.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/sliding/suberi_report.h"
#include "shared/tests/utf8_report_lines.h"
#include "main/sliding/tests/suberi_test_cases.h"

namespace qdx::sliding {
namespace {

using testing::earthquake_result;
using report::testing::report_lines;
using testing::wave_result;
using testing::worked_case;
using testing::worked_input;

class SlidingReportTest : public ::testing::Test {
 protected:
  SuberiReport write(int16_t partial = 0) {
    SuberiReportInput r;
    r.cases = &cases;
    r.results = &results;
    r.input = &input;
    r.stamp = {26, 12, 14, 1, 54, 3, "SAMPLE.MJ2"};
    r.tide_names = {"H.W.L.", "L.W.L.", "H.H.W.L.", ""};
    r.tide_levels = {1.5, 0, -0.25, 0};
    r.names = &names;
    r.partial_factor_method = partial;
    return subMakeSuberiPDT(r);
  }
  std::vector<SuberiCase> cases;
  std::vector<SuberiResult> results;
  SuberiInput input = worked_input();
  data::LoadCaseNames names;
};

TEST_F(SlidingReportTest, TheWaveCaseUnderTheSafetyFactorMethod) {
  cases = {worked_case(0, 0)};
  results = {wave_result()};
  const SuberiReport rep = write();
  const std::vector<std::string> expected = {
      "直線すべり",
      "  26  12  14   1  54   3        SAMPLE.MJ2",
      "$M0 直線すべりに対する検討",
      "$0  1行.PFM",
      "$M1 H.W.L. +1.500m 波圧作用時－波の山が作用する場合",
      "$0  1行.PFM",
      "$0  QBT_SB13.PFM",
      "01   3.000",
      "02  16.500",
      "03  10.305",
      "04  L2 ",
      "$0  QBT_SB03.PFM",
      "01   2.000",
      "02   2.000",
      "03   0.000",
      "04  12.000",
      "05   3.000",
      "06   18.000",
      "07  10.000",
      "08  180.000",
      "09  1000.000",
      "10  1180.000",
      "11  L1 ",
      "$0  QBT_SB07.PFM",
      "01  1000.000",
      "02  180.000",
      "03    0.000",
      "04  1180.000",
      "$0  QBT_SB04.PFM",
      "01   300.000",
      "$0  QBT_SB06.PFM",
      "01  1180.000",
      "02  10.305",
      "03   300.000",
      "04  40.000",
      "05   1.835",
      "06   ≧  1.20  ..... OK",
      "$0                  B_SBR00.PZK",
      "$E"};
  EXPECT_EQ(report_lines(rep.document), expected);
  const std::vector<std::string> bundle = report_lines(rep.bundle);
  ASSERT_GE(bundle.size(), 4u);
  EXPECT_EQ(bundle[0], "B_SBR00.PZK");
  EXPECT_EQ(bundle[bundle.size() - 2], "$E");
  EXPECT_EQ(bundle.back(), "$E");
}

TEST_F(SlidingReportTest, TheEarthquakeCaseUnderThePartialFactorMethod) {
  cases = {worked_case(0, 0), worked_case(2, 3)};
  results = {wave_result(), earthquake_result()};
  results[1].F = 0.9;  // judged by the ratio under this method
  const std::vector<std::string> doc = report_lines(write(1).document);
  const auto start = std::find_if(doc.begin(), doc.end(), [](const std::string& l) { return l.rfind("$M1 H.H", 0) == 0; });
  const std::vector<std::string> second(start, doc.end());
  const std::vector<std::string> expected = {
      "$M1 H.H.W.L. -0.250m Lv1地震動に関する変動状態－港内側から作用する場合",
      "$1  1行.PFM",
      "$0  QBT_SB13.PFM",
      "01   3.000",
      "02  20.000",
      "03   8.531",
      "04  L3 ",
      "$0  QBT_SB02.PFM",
      "01   2.000",
      "02   3.500",
      "03   1.000",
      "04  15.500",
      "05   3.000",
      "06   26.000",
      "07  10.000",
      "08  260.000",
      "09  1000.000",
      "10  1285.000",
      "11  L2 ",
      "$0  QBT_SB09.PFM",
      "01   2.000",
      "02   1.000",
      "03  12.50",
      "04   25.000",
      "$0  QBT_SB08.PFM",
      "01  1000.000",
      "02  260.000",
      "03   25.000",
      "04  1285.000",
      "$0  QBT_SB05.PFM",
      "02   26.000",
      "03  20.000",
      "04  0.10",
      "05   52.000",
      "$0  QBT_SB12.PFM",
      "01   2.000",
      "02   1.000",
      "03  22.60",
      "04  0.10",
      "05    4.520",
      "$0  QBT_SB11.PFM",
      "01   300.000",
      "02   52.000",
      "03    4.520",
      "04   356.520",
      "$0  QBT_SB14.PFM",
      "01  1285.000",
      "02   8.531",
      "03   356.520",
      "04  40.000",
      "05  1.00",
      "06  1021.935",
      "07   543.198",
      "08   1.881",
      "09   ≧  1.0  ..... OK",
      "$0                  B_SBR23.PZK",
      "$E"};
  EXPECT_EQ(second, expected);
}

TEST_F(SlidingReportTest, JudgementsCompareTheStoredValuesWithoutTolerance) {
  cases = {worked_case(0, 0)};
  results = {wave_result()};
  results[0].F = 1.2;
  EXPECT_EQ(report_lines(write().document)[36], "06   ≧  1.20  ..... OK");
  results[0].F = 1.199;
  EXPECT_EQ(report_lines(write().document)[36], "06   ＜  1.20  ..... OUT");
  results[0].ratio = 1.0;
  std::vector<std::string> doc = report_lines(write(1).document);
  EXPECT_EQ(doc[doc.size() - 3], "09   ≧  1.0  ..... OK");
  results[0].ratio = 0.999;
  doc = report_lines(write(1).document);
  EXPECT_EQ(doc[doc.size() - 3], "09   ＜  1.0  ..... OUT");
}

TEST_F(SlidingReportTest, NoCasesAndCasesWithoutResult) {
  const std::vector<std::string> head = {"直線すべり", "  26  12  14   1  54   3        SAMPLE.MJ2",
                                         "$M0 直線すべりに対する検討", "$0  1行.PFM", "$E"};
  SuberiReport rep = write();
  EXPECT_EQ(report_lines(rep.document), head);
  EXPECT_EQ(report_lines(rep.bundle), std::vector<std::string>{"$E"});
  cases = {worked_case(0, 0)};
  results = {SuberiResult{}};  // not computed
  rep = write();
  EXPECT_EQ(report_lines(rep.document), head);
  EXPECT_EQ(report_lines(rep.bundle), std::vector<std::string>{"$E"});
}

TEST_F(SlidingReportTest, NoRunStampGivesSixZerosAndNoName) {
  SuberiReportInput r;
  r.cases = &cases;
  r.results = &results;
  r.input = &input;
  r.names = &names;
  const SuberiReport rep = subMakeSuberiPDT(r);
  EXPECT_EQ(report_lines(rep.document)[1], "   0   0   0   0   0   0        ");
}

TEST(SuberiFigureName, SlotAndKind) { EXPECT_EQ(suberi_figure_name(testing::worked_case(0, 5)), "B_SBR05.PZK"); }

}  // namespace
}  // namespace qdx::sliding
