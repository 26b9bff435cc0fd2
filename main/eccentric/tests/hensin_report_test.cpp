// The eccentric-load report rebuilt from a hand-made copy of the engine's
// report: each marker becomes the F / Fa / judgement block of its case, the
// rest passes through byte for byte with CR LF line ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "main/eccentric/hensin_report.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::eccentric {
namespace {

using qdx::testing::TempFolder;

BishopCase bishop_case(int slot, int pattern, double f, double fa, double incline = 0.3) {
  BishopCase c;
  c.TideSlot = static_cast<int16_t>(slot);
  c.Pattern = static_cast<int16_t>(pattern);
  c.FBishop = f;
  c.Fa = fa;
  c.LoadIncline = incline;
  return c;
}

// Markers carry slot × 6 + pattern right-aligned in characters 14 and 15.
// The first line looks like a marker but is the title; some lines end in
// LF alone.
const std::string kCopy = text::to_cp932(
    "## HSK END    0\r\n"
    "  26  12  14   2  11  50        a.DAT\r\n"
    "$M0 偏心傾斜荷重に対する検討\n"
    "$0  1行.PFM\r\n"
    "## HSK END    0\r\n"
    "## HSK END    1\r\n"
    "## HSK END    2\n"
    "## HSK END    3\r\n"
    "## HSK END    6\r\n"
    "## HSK END    7\r\n"
    "## HSK END    8\r\n"
    "## HSK END   23\r\n"
    "## HSK END\r\n"
    "03     i<0.1のため偏心傾斜荷重に対する検討を省略する。\r\n"
    "## HSK END   12\r\n"
    "$E\r\n");

const std::vector<BishopCase> kCases = {
    bishop_case(0, 0, 1.2, 1.2),          // equal: OK
    bishop_case(0, 1, 1.199, 1.2),        // short by 0.001: OUT
    bishop_case(0, 2, 0, 1.2),            // no F: no block
    bishop_case(0, 3, -1.5, 1.0),         // negative: OUT, with its sign
    bishop_case(1, 0, 99.999, 1.0),       // six characters: no blank before
    bishop_case(1, 1, 123.456, 1.0),      // seven characters
    bishop_case(1, 2, 1.19991, 1.2),      // within 0.0001 below Fa: OK
    bishop_case(2, 0, 1.3, 1.1, 0.05),    // small inclination, F stored: a block all the same
    bishop_case(1, 1, 0.5, 1.0),          // the same case again: the first row counts
};

std::string block(const char* form, const char* f, const char* fa, bool ok) {
  return std::string("$0  ") + form + "\r\n00  " + f + "\r\n01  " + fa + "\r\n02  " + (ok ? "≧" : "＜") +
         "\r\n03  " + (ok ? "OK" : "OUT") + "\r\n";
}

std::string expected_report(const char* form) {
  return text::to_cp932(
      "## HSK END    0\r\n"
      "  26  12  14   2  11  50        a.DAT\r\n"
      "$M0 偏心傾斜荷重に対する検討\r\n"
      "$0  1行.PFM\r\n" +
      block(form, " 1.200", " 1.200", true) + block(form, " 1.199", " 1.200", false) +
      block(form, "-1.500", " 1.000", false) + block(form, "99.999", " 1.000", true) +
      block(form, "123.456", " 1.000", true) + block(form, " 1.200", " 1.200", true) +
      "## HSK END\r\n"
      "03     i<0.1のため偏心傾斜荷重に対する検討を省略する。\r\n" +
      block(form, " 1.300", " 1.100", true) + "$E\r\n");
}

TEST(HensinReport, MarkersBecomeTheBlocksOfTheirCases) {
  EXPECT_EQ(hensin_report(kCopy, kCases, false).bytes(), expected_report("MBM_HKK4.PFM"));
  EXPECT_EQ(hensin_report(kCopy, kCases, true).bytes(), expected_report("MBM_HKK5.PFM"));
}

TEST(HensinReport, ALastLineWithoutLineEndIsKept) {
  EXPECT_EQ(hensin_report("title\r\n$E", {}, false).bytes(), "title\r\n$E\r\n");
}

class HensinRebuildTest : public ::testing::Test {
 protected:
  HensinRebuildTest() { numbers.set(kHensinReportEntry, 9); }
  HensinRebuild rebuild() { return subMakeHensinPDT(folder.path(), numbers, kCases, false); }
  TempFolder folder;
  ReportNumberTable numbers;
};

TEST_F(HensinRebuildTest, ReplacesTheReportAndKeepsTheCopy) {
  folder.write("09HENSIN.PPP", kCopy);
  folder.write("09HENSIN.PDT", "the engine's report");
  ASSERT_EQ(rebuild().status, HensinRebuild::Status::Rebuilt);
  const std::string first = folder.read("09HENSIN.PDT");
  EXPECT_EQ(first, expected_report("MBM_HKK4.PFM"));
  EXPECT_EQ(folder.read("09HENSIN.PPP"), kCopy);
  ASSERT_EQ(rebuild().status, HensinRebuild::Status::Rebuilt);
  EXPECT_EQ(folder.read("09HENSIN.PDT"), first);
}

TEST_F(HensinRebuildTest, MissingOrEmptyCopyWritesNothing) {
  folder.write("09HENSIN.PDT", "the engine's report");
  HensinRebuild r = rebuild();
  EXPECT_EQ(r.status, HensinRebuild::Status::NoCopy);
  EXPECT_EQ(r.file, folder.file("09HENSIN.PPP"));
  folder.write("09HENSIN.PPP", "");
  EXPECT_EQ(rebuild().status, HensinRebuild::Status::NoCopy);
  EXPECT_EQ(folder.read("09HENSIN.PDT"), "the engine's report");
}

TEST_F(HensinRebuildTest, ReportThatCannotBeWrittenIsNamed) {
  folder.write("09HENSIN.PPP", kCopy);
  std::filesystem::create_directory(folder.file("09HENSIN.PDT"));
  const HensinRebuild r = rebuild();
  EXPECT_EQ(r.status, HensinRebuild::Status::Unwritable);
  EXPECT_EQ(r.file, folder.file("09HENSIN.PDT"));
}

}  // namespace
}  // namespace qdx::eccentric
