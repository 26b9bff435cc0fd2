// The eccentric-load and straight-slip rows of the summary.
#include <gtest/gtest.h>

#include <cstdio>

#include "main/summary/summary_save_file.h"
#include "main/summary/tests/summary_fixture.h"

namespace qdx::summary {
namespace {

using results::testing::block;
using results::testing::BlockText;
using results::testing::ground_line;
using results::testing::kNoGroup;
using testing::head;
using testing::SummaryTest;

const char* const kColumnNames =
    "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'";

// An eccentric-load record in the engine's form with the values the
// summary takes: allowable F, F of the Bishop method, F of the chart.
std::string hsk_record(int t, int n, const std::string& fa, const std::string& bishop, const std::string& chart) {
  return std::to_string(t) + "," + std::to_string(n) + ",0,1.500,100.000,20.000,16.000,14.000,7.0000,1.000,"
         "120.000,80.000," + fa + "," + bishop + ",0.000," + chart + ",45.000,0.200,50.000,20.000,14.000,0,0.000,0.000";
}

std::string hsk_file(int count, const std::vector<std::string>& records) {
  std::string t = std::string(kColumnNames) + "\r\n   0,   " + std::to_string(count) +
                  ",   1,  26,  12,  13,  23,  59,   7,\"a.MJ2\"\r\n";
  for (const std::string& r : records) t += r + "\r\n";
  return t;
}

class ReadersTest : public SummaryTest {
 protected:
  // Slot 0 with patterns 0, 1, 2 (pages (0, 1), (2, -)), two sections.
  void write_three_cases(int method = 0) {
    std::vector<BlockText> b;
    for (int n = 0; n < 3; ++n) {
      b.push_back(block(head(0, n), 0));
      b.back().ground = {ground_line(0, kNoGroup, kNoGroup, kNoGroup, 0),
                         ground_line(2, kNoGroup, kNoGroup, kNoGroup, 0)};
    }
    write_results("   0,   2,   " + std::to_string(method) + ",\"a.MJ2\"", b);
    write_no_eccentric_records();
  }
};

struct EccentricCase {
  const char* bishop;
  const char* chart;
  double f;
  int mask;
};

TEST_F(ReadersTest, TheEccentricFactorIsBishopsElseTheChartsElseNone) {
  const EccentricCase table[] = {
      {"1.300", "0.000", 1.3, 1},
      {"0.00005", "1.250", 1.25, 1},
      {"0.000", "0.000", 0.0, 0},
      {"1.300", "1.250", 1.3, 1},
  };
  for (const EccentricCase& c : table) {
    SCOPED_TRACE(c.bishop + std::string(" / ") + c.chart);
    messages.shown.clear();
    write_three_cases();
    write("QBTHSK.DAT", hsk_file(1, {hsk_record(0, 2, "1.100", c.bishop, c.chart)}));
    ASSERT_TRUE(load());
    EXPECT_TRUE(messages.shown.empty());
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(page(1, s).EccentricF[0], c.f);
      EXPECT_EQ(page(1, s).EccentricFa[0], 1.1);
      EXPECT_EQ(page(1, s).EccentricCaption, "偏心傾斜荷重");
      EXPECT_EQ(page(1, s).EccentricMask, c.mask);
    }
    EXPECT_EQ(page(0).EccentricMask, 0);
  }
}

TEST_F(ReadersTest, BothColumnsSetBothBitsAndTheRunStampIsKept) {
  write_three_cases();
  write("QBTHSK.DAT", hsk_file(2, {hsk_record(0, 0, "1.100", "1.300", "0"), hsk_record(0, 1, "1.100", "0", "1.2")}));
  ASSERT_TRUE(load());
  EXPECT_EQ(page(0, 1).EccentricMask, 3);
  EXPECT_EQ(page(0, 1).EccentricF[1], 1.2);
  EXPECT_EQ(summary->RunDate, (std::array<int16_t, 3>{26, 12, 13}));
  EXPECT_EQ(summary->RunTime, (std::array<int16_t, 3>{23, 59, 7}));
}

TEST_F(ReadersTest, AnUnmatchedEccentricRecordKeepsTheRecordsBefore) {
  write_three_cases();
  write("QBTHSK.DAT", hsk_file(2, {hsk_record(0, 0, "1.100", "1.300", "0"), hsk_record(1, 0, "1.100", "1.3", "0")}));
  ASSERT_TRUE(load());
  expect_only_failure(kEccentricMismatch);
  EXPECT_EQ(page(0).EccentricF[0], 1.3);
  EXPECT_EQ(page(0).EccentricMask, 0);  // not computed
}

TEST_F(ReadersTest, AShortOrMalformedEccentricFileIsReportedAsMissing) {
  const std::string good = hsk_record(0, 0, "1.100", "1.300", "0");
  const std::string table[] = {
      hsk_file(2, {good}),                                         // ends before its second record
      hsk_file(2, {good, hsk_record(0, 1, "1.100", "x", "0")}),    // a text for a number
  };
  for (const std::string& file : table) {
    messages.shown.clear();
    write_three_cases();
    write("QBTHSK.DAT", file);
    ASSERT_TRUE(load());
    expect_only_failure(kEccentricMissing);
    EXPECT_EQ(page(0).EccentricF[0], 1.3);
  }
}

TEST_F(ReadersTest, EveryLoadStartsAfreshSoAMissingEccentricFileLeavesNothingBehind) {
  write_three_cases();
  write("QBTHSK.DAT", hsk_file(1, {hsk_record(0, 0, "1.100", "1.300", "0")}));
  ASSERT_TRUE(load());
  ASSERT_EQ(page(0).EccentricMask, 1);
  ASSERT_EQ(summary->RunDate[0], 26);

  std::remove(folder.file("QBTHSK.DAT").c_str());
  ASSERT_TRUE(load());
  expect_only_failure(kEccentricMissing);
  EXPECT_EQ(page(0).EccentricMask, 0);
  EXPECT_EQ(page(0).EccentricF[0], 0.0);
  EXPECT_EQ(page(0).EccentricCaption, "");
  EXPECT_EQ(summary->RunDate, (std::array<int16_t, 3>{}));
  EXPECT_EQ(summary->RunTime, (std::array<int16_t, 3>{}));
}

TEST_F(ReadersTest, TheStraightSlipRowShowsTheRatioUnderThePartialFactorMethod) {
  for (int method : {0, 1}) {
    SCOPED_TRACE(method);
    write_three_cases(method);
    write("QBTSBL.DAT", "0,1,1.45,1.2,1.08\r\n0,2,1.6,1.3,1.15\r\n");
    ASSERT_TRUE(load());
    EXPECT_EQ(summary->StraightSlipLoaded, 1);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(page(0, s).SlipF[1][0], method ? 1.08 : 1.45);
      EXPECT_EQ(page(0, s).SlipFa[1][0], method ? 1.0 : 1.2);
      EXPECT_EQ(page(1, s).SlipF[0][0], method ? 1.15 : 1.6);
      EXPECT_EQ(page(1, s).SlipFa[0][0], method ? 1.0 : 1.3);
    }
    EXPECT_EQ(page(0).SlipF[0][0], 0.0);
  }
}

TEST_F(ReadersTest, AnUnmatchedOrBrokenStraightSlipFileKeepsTheRecordsBefore) {
  const char* const table[] = {"0,1,1.45,1.2,1.08\r\n3,0,1.6,1.3,1.15\r\n", "0,1,1.45,1.2,1.08\r\n0,2,1.6\r\n",
                               "0,1,1.45,1.2,1.08\r\n0,2,1.6,x,1\r\n"};
  for (const char* file : table) {
    SCOPED_TRACE(file);
    messages.shown.clear();
    write_three_cases();
    write("QBTSBL.DAT", file);
    ASSERT_TRUE(load());
    expect_only_failure(kStraightSlipMismatch);
    EXPECT_EQ(page(0).SlipF[1][0], 1.45);
    EXPECT_EQ(page(1).SlipF[0][0], 0.0);
    EXPECT_EQ(summary->StraightSlipLoaded, 0);
  }
}

TEST_F(ReadersTest, NoStraightSlipFileIsNoFailure) {
  write_three_cases();
  write("QBTHSK.DAT", hsk_file(0, {}));
  ASSERT_TRUE(load());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(summary->StraightSlipLoaded, 0);
}

TEST_F(ReadersTest, TypedValuesComeBackAtTheNextLoadBesideTheStudysStraightSlip) {
  write_three_cases();
  write("QBTSBL.DAT", "0,1,1.45,1.2,1.08\r\n");
  ASSERT_TRUE(load());
  SummaryPage& typed = summary->page(1, 1);
  typed.SlipF[0] = {2.5, 1.3, 0};
  typed.SlipFa[0] = {2.0, 1.2, 0};
  typed.SlipCaption[1] = "円弧すべりA";
  summary->page(0, 0).SlipF[1][0] = 9.9;  // typed over the study's value
  ASSERT_TRUE(subMatome_out(*summary, folder.path()));

  ASSERT_TRUE(load());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(page(1, 1).SlipF[0][1], 1.3);
  EXPECT_EQ(page(1, 1).SlipFa[0][1], 1.2);
  EXPECT_EQ(page(1, 1).SlipF[0][0], 0.0);  // the study's rows stand while its file is read
  EXPECT_EQ(page(1, 1).SlipCaption[1], "円弧すべりA");
  EXPECT_EQ(page(0, 0).SlipF[1][0], 1.45);
  EXPECT_EQ(page(0, 1).BearingCaption[1], "粘 性 土 面");

  std::remove(folder.file("QBTSBL.DAT").c_str());
  ASSERT_TRUE(load());
  EXPECT_EQ(page(1, 1).SlipF[0][0], 2.5);
  EXPECT_EQ(page(0, 0).SlipF[1][0], 9.9);
}

}  // namespace
}  // namespace qdx::summary
