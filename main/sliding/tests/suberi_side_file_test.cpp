// The ".SBL" side file: its three lengths, the option value and the files
// that are not the program's.
#include <gtest/gtest.h>

#include "main/sliding/suberi_cases.h"
#include "main/sliding/suberi_side_file.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::sliding {
namespace {

// n lines "1", "2", … "n" except line 16, which is `option`.
std::string numbered(int n, const std::string& option) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += (i == 16 ? option : std::to_string(i)) + "\r\n";
  return s;
}

struct LengthCase {
  int lines;
  double box15, box19, box20, box21;
};

TEST(SuberiSideFile, ReadsTheThreeLengthsTheProgramWrote) {
  // Box 15.. take values 17.. when present; else 0, 22.6, 12.5 and 1.0.
  const LengthCase cases[] = {{16, 0, 22.6, 12.5, 1.0}, {22, 17, 21, 22, 1.0}, {23, 17, 21, 22, 23}, {30, 17, 21, 22, 23}};
  for (const LengthCase& c : cases) {
    testing::TempFolder folder;
    folder.write("a.SBL", numbered(c.lines, "0"));
    SuberiBoxValues v;
    ASSERT_EQ(read_suberi_side_file(folder.file("a.SBL"), v), SideFileStatus::Read) << c.lines;
    EXPECT_EQ(v.box[0], 1);
    EXPECT_EQ(v.box[14], 15);
    EXPECT_EQ(v.widthOption, 0);
    EXPECT_EQ(v.box[15], c.box15) << c.lines;
    EXPECT_EQ(v.box[19], c.box19) << c.lines;
    EXPECT_EQ(v.box[20], c.box20) << c.lines;
    EXPECT_EQ(v.box[21], c.box21) << c.lines;
  }
}

TEST(SuberiSideFile, AnyValueButZeroChoosesTheDistributionWidth) {
  for (const char* option : {"1", "-1", "2.5"}) {
    testing::TempFolder folder;
    folder.write("a.SBL", numbered(23, option));
    SuberiBoxValues v;
    ASSERT_EQ(read_suberi_side_file(folder.file("a.SBL"), v), SideFileStatus::Read);
    EXPECT_EQ(v.widthOption, 1) << option;
  }
}

TEST(SuberiSideFile, WrittenFileHas23LinesAndReadsBack) {
  testing::TempFolder folder;
  SuberiBoxValues v = suberi_defaults(-5.25);
  v.box[15] = 2.5;
  v.box[21] = 1.1;
  v.widthOption = 1;
  ASSERT_TRUE(write_suberi_side_file(folder.file("a.SBL"), v));
  EXPECT_EQ(folder.read("a.SBL"),
            "-5.25\r\n-5.25\r\n0\r\n0\r\n1.5\r\n40\r\n20\r\n10\r\n0.1\r\n-5.25\r\n0\r\n0\r\n1.5\r\n1.2\r\n1\r\n"
            "1\r\n2.5\r\n0\r\n0\r\n0\r\n22.6\r\n12.5\r\n1.1\r\n");
  SuberiBoxValues back;
  ASSERT_EQ(read_suberi_side_file(folder.file("a.SBL"), back), SideFileStatus::Read);
  EXPECT_EQ(back, v);
}

TEST(SuberiSideFile, OtherLengthsAndTextsAreRefusedAndLeaveTheValues) {
  for (const std::string& bytes : {numbered(15, "0"), numbered(17, "0"), numbered(21, "0"), std::string("1\r\nx\r\n")}) {
    testing::TempFolder folder;
    folder.write("a.SBL", bytes);
    SuberiBoxValues v = suberi_defaults(3);
    EXPECT_EQ(read_suberi_side_file(folder.file("a.SBL"), v), SideFileStatus::Unreadable) << bytes;
    EXPECT_EQ(v, suberi_defaults(3));
  }
  testing::TempFolder folder;
  SuberiBoxValues v;
  EXPECT_EQ(read_suberi_side_file(folder.file("none.SBL"), v), SideFileStatus::Missing);
}

// "QBTHSK.DAT" as the engine writes it: headings, the stamp line, records.
std::string hsk(int count, const std::vector<std::string>& records) {
  std::string s = "names\r\n0," + std::to_string(count) + ",1,26,12,14,1,54,3,\"SAMPLE.MJ2\"\r\n";
  for (const std::string& r : records) s += r + "\r\n";
  return s;
}
std::string record(int slot, int pattern) {
  std::string s = std::to_string(slot) + "," + std::to_string(pattern) + ",0,1.5,1000,300,10,7";
  for (int i = 8; i < 24; ++i) s += ",0";
  return s;
}

TEST(SuberiCaseFile, ReadsTheCasesAndTheStamp) {
  testing::TempFolder folder;
  folder.write("QBTHSK.DAT", hsk(2, {record(0, 0), record(3, 5)}));
  SuberiCases c;
  ASSERT_EQ(funReadHskDat(folder.path(), c), CaseFileStatus::Read);
  ASSERT_EQ(c.cases.size(), 2u);
  EXPECT_EQ(c.cases[1].slot, 3);
  EXPECT_EQ(c.cases[1].pattern, 5);
  EXPECT_EQ(c.cases[0].level, 1.5);
  EXPECT_EQ(c.cases[0].V, 1000);
  EXPECT_EQ(c.cases[0].H, 300);
  EXPECT_EQ(c.cases[0].B, 10);
  EXPECT_EQ(c.cases[0].b_prime, 7);
  EXPECT_EQ(c.stamp.year, 26);
  EXPECT_EQ(c.stamp.second, 3);
  EXPECT_EQ(c.stamp.data_file_name, "SAMPLE.MJ2");
}

TEST(SuberiCaseFile, FilesBeyondTheTablesGiveNoCases) {
  std::vector<std::string> many(25, record(0, 0));
  const std::string files[] = {hsk(25, many), hsk(2, {record(0, 0)}), hsk(1, {"0,0,0,x"}), hsk(1, {record(4, 0)}),
                               hsk(1, {record(0, 6)})};
  for (const std::string& bytes : files) {
    testing::TempFolder folder;
    folder.write("QBTHSK.DAT", bytes);
    SuberiCases c;
    EXPECT_EQ(funReadHskDat(folder.path(), c), CaseFileStatus::Unreadable);
    EXPECT_TRUE(c.cases.empty());
  }
  testing::TempFolder folder;
  SuberiCases c;
  EXPECT_EQ(funReadHskDat(folder.path(), c), CaseFileStatus::Missing);
}

TEST(SuberiSummary, TheStudysFileIsReadBackByTheSummarysReader) {
  testing::TempFolder folder;
  SuberiCase a, b;
  b.slot = 1;
  b.pattern = 3;
  SuberiResult ra, rb;
  ra.F = 1.835;
  ra.Fa = 1.2;
  ra.ratio = 1.529;
  rb.Fa = 1.0;  // a case without result: F 0
  ASSERT_TRUE(suberi_summary({a, b}, {ra, rb}).write(folder.path()));
  EXPECT_EQ(folder.read("QBTSBL.DAT"), "0,0,1.835,1.2,1.529\r\n1,3,0,1,0\r\n");
  results::StraightSlipFile back;
  ASSERT_EQ(back.read(folder.path()), results::StraightSlipFile::Status::Read);
  ASSERT_EQ(back.records.size(), 2u);
  EXPECT_EQ(back.records[0], (results::StraightSlipRecord{0, 0, 1.835, 1.2, 1.529}));
  EXPECT_EQ(back.records[1], (results::StraightSlipRecord{1, 3, 0, 1.0, 0}));
}

}  // namespace
}  // namespace qdx::sliding
