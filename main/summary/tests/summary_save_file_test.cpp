// "QBTMTM.DAT": what the user typed, written at the close and read back at
// the next opening.
#include "main/summary/summary_save_file.h"

#include <gtest/gtest.h>


#include "main/summary/tests/summary_fixture.h"
#include "platform/text/fields.h"

namespace qdx::summary {
namespace {

using testing::SummaryTest;

class SaveFileTest : public SummaryTest {
 protected:
  void SetUp() override {
    summary->names.tide_name = {"H.W.L.", "L.W.L.", "H.H.W.L.", "任意潮位"};
  }
  void pages(int page_count, int section_count) {
    summary->PageCount = static_cast<int16_t>(page_count);
    summary->SectionCount = static_cast<int16_t>(section_count);
  }
  std::vector<std::string> saved_lines() const {
    std::vector<std::string> lines;
    EXPECT_TRUE(text::read_lines(folder.file("QBTMTM.DAT"), lines));
    return lines;
  }
};

TEST_F(SaveFileTest, TwoPagesOfTwoSectionsGiveFiftyThreeLines) {
  pages(2, 2);
  summary->page(1, 1).SlipF[0] = {1.5, 0.25, 12.345};
  summary->page(1, 1).SlipFa[1] = {1.2, 0, 1.0};
  summary->page(1, 1).BearingCaption[0] = "壁 体 底 面";
  summary->page(1, 1).SlipCaption[2] = "円弧B";
  ASSERT_TRUE(subMatome_out(*summary, folder.path()));
  const std::string bytes = folder.read("QBTMTM.DAT");
  std::vector<std::string> lines = saved_lines();
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], "任意潮位");
  EXPECT_EQ(lines[1], "0,A断面");
  EXPECT_EQ(lines[14], "0,B断面");
  EXPECT_EQ(lines[27], "1,A断面");
  EXPECT_EQ(lines[40], "1,B断面");
  EXPECT_EQ(lines[41], "1.5,0,0.25,0,12.345,0");
  EXPECT_EQ(lines[42], "0,1.2,0,0,0,1");  // a column no case fills is written all the same
  EXPECT_EQ(lines[43], "壁 体 底 面");
  EXPECT_EQ(lines[52], "円弧B");
  // CR LF after every line, the last included.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(SaveFileTest, OnePageOfOneSectionGivesFourteenLines) {
  pages(1, 1);
  ASSERT_TRUE(subMatome_out(*summary, folder.path()));
  std::vector<std::string> lines = saved_lines();
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[2], "0,0,0,0,0,0");
  EXPECT_EQ(lines[3], "0,0,0,0,0,0");
}

TEST_F(SaveFileTest, TypedValuesAndCaptionsComeBack) {
  pages(2, 2);
  SummaryPage& typed = summary->page(1, 1);
  typed.SlipF[1] = {1.1, 1.2345678901, 0.05};
  typed.SlipFa[1] = {1.2, 1.3, 1.4};
  typed.BearingCaption[2] = "砂,\"礫\"面";
  typed.BearingLevelCaption[0] = " (-10.000m)";
  typed.EccentricCaption = "偏心 ";
  typed.SlipCaption[1] = "=SUM(A1)";
  ASSERT_TRUE(subMatome_out(*summary, folder.path()));

  auto restored = std::make_unique<Summary>();
  restored->PageCount = 2;
  restored->SectionCount = 2;
  subMatome_in(*restored, folder.path());
  const SummaryPage& back = restored->page(1, 1);
  EXPECT_EQ(back.SlipF[1], typed.SlipF[1]);
  EXPECT_EQ(back.SlipFa[1], typed.SlipFa[1]);
  EXPECT_EQ(back.BearingCaption[2], "砂,\"礫\"面");
  EXPECT_EQ(back.BearingLevelCaption[0], "(-10.000m)");  // blanks around a caption are dropped
  EXPECT_EQ(back.EccentricCaption, "偏心");
  EXPECT_EQ(back.SlipCaption[1], "=SUM(A1)");
}

TEST_F(SaveFileTest, ReadStraightSlipResultsWinOverTheSavedOnes) {
  write("QBTMTM.DAT", "x\r\n0,A断面\r\n9,8,1.1,1.2,1.3,1.4\r\n7,6,2.1,2.2,2.3,2.4\r\n" + std::string(10, '\n'));
  pages(1, 1);
  summary->page(0, 0).SlipF[0][0] = 1.45;
  summary->page(0, 0).SlipFa[0][0] = 1.2;
  summary->StraightSlipLoaded = 1;
  subMatome_in(*summary, folder.path());
  EXPECT_EQ(summary->page(0, 0).SlipF[0][0], 1.45);
  EXPECT_EQ(summary->page(0, 0).SlipFa[0][0], 1.2);
  EXPECT_EQ(summary->page(0, 0).SlipF[0][1], 1.1);
  EXPECT_EQ(summary->page(0, 0).SlipFa[1][2], 2.4);
  EXPECT_EQ(summary->page(0, 0).SlipF[1][0], 0.0);

  summary->StraightSlipLoaded = 0;
  subMatome_in(*summary, folder.path());
  EXPECT_EQ(summary->page(0, 0).SlipF[0][0], 9.0);
  EXPECT_EQ(summary->page(0, 0).SlipFa[1][0], 6.0);
}

TEST_F(SaveFileTest, AShortOrBrokenFileKeepsWhatWasReadAndLeavesTheRest) {
  // Page 0 whole, then page 1 breaks off: in its column line, or in its captions.
  const std::string block0 = "0,A断面\r\n1,2,3,4,5,6\r\n.5,1,1,1,1,1\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\n";
  const std::string table[] = {
      "x\r\n" + block0 + "1,A断面\r\n7,8,9\r\n",
      "x\r\n" + block0 + "1,A断面\r\n7,8,9,10,11,12\r\n7,8,9,x,11,12\r\nk\r\n",
      "x\r\n" + block0 + "1,A断面\r\n7,8,9,10,11,12\r\n7,8,9,10,11,12\r\nk\r\n",
  };
  for (const std::string& file : table) {
    write("QBTMTM.DAT", file);
    pages(2, 1);
    summary->page(1, 0).BearingCaption[1] = "砂 質 土 面";
    summary->page(1, 0).SlipF[1][2] = 0.0;
    subMatome_in(*summary, folder.path());
    EXPECT_EQ(summary->page(0, 0).SlipF[1][0], 0.5);
    EXPECT_EQ(summary->page(0, 0).SlipCaption[2], "j");
    EXPECT_EQ(summary->page(1, 0).BearingCaption[1], "砂 質 土 面");
  }
}

TEST_F(SaveFileTest, AFileThatCannotBeWrittenIsReported) {
  pages(1, 1);
  EXPECT_FALSE(subMatome_out(*summary, folder.file("no such folder")));
}

}  // namespace
}  // namespace qdx::summary
