#include "shared/report_numbers.h"

#include <gtest/gtest.h>

#include "platform/fs/tests/temp_folder.h"

namespace qdx {
namespace {

TEST(ReportNumbers, WithoutTheFileEntryKIsK) {
  testing::TempFolder dir;
  auto t = read_report_numbers(dir.file("PDT_NO.DAT"), 64, ReportNumberParse::Leading);
  EXPECT_EQ(t.file_name(8, "JIJYU.PDT"), "08JIJYU.PDT");
  EXPECT_EQ(t.entry(63), 63);
}

TEST(ReportNumbers, LinesFillEntriesFromTheFirst) {
  testing::TempFolder dir;
  dir.write("PDT_NO.DAT", "0\r\n0\r\n  3abc\r\nabc\r\n123456789\r\n-1\r\n7");
  auto t = read_report_numbers(dir.file("PDT_NO.DAT"), 64, ReportNumberParse::Leading);
  EXPECT_EQ(t.entry(0), 0);
  EXPECT_EQ(t.entry(2), 3);
  EXPECT_EQ(t.entry(3), 0);          // a line without a number
  EXPECT_EQ(t.entry(4), 12345678);   // only the first 8 characters count
  EXPECT_EQ(t.file_name(5, "X.PDT"), "-1X.PDT");
  EXPECT_EQ(t.entry(6), 6);          // a last line without a line end is not taken
  EXPECT_EQ(t.file_name(2, "JIJYU.PDT"), "03JIJYU.PDT");
}

TEST(ReportNumbers, AShortFileNeverGivesReportsOnePrefix) {
  testing::TempFolder dir;
  dir.write("PDT_NO.DAT", "0\r\n0\r\n2\r\n");
  auto t = read_report_numbers(dir.file("PDT_NO.DAT"), 64, ReportNumberParse::Leading);
  EXPECT_EQ(t.entry(8), 8);
  EXPECT_EQ(t.entry(9), 9);
  EXPECT_NE(t.file_name(8, "JIJYU.PDT"), t.file_name(9, "JIJYU.PDT"));
}

TEST(ReportNumbers, MainProgramRoundsAndReadsSixtyFiveEntries) {
  testing::TempFolder dir;
  std::string content;
  for (int i = 0; i < 70; ++i) content += (i == 1 ? " 2.6x" : std::to_string(i + 10)) + "\r\n";
  dir.write("PDT_NO.DAT", content);
  auto t = read_report_numbers(dir.file("PDT_NO.DAT"), 65, ReportNumberParse::Rounded);
  EXPECT_EQ(t.size(), 65);
  EXPECT_EQ(t.entry(0), 10);
  EXPECT_EQ(t.entry(1), 3);
  EXPECT_EQ(t.entry(64), 74);  // lines past the table are ignored
}

TEST(ReportNumbers, InstalledTableGivesTheKnownPrefixes) {
  auto t = read_report_numbers(std::string(QDX_PROGRAM_DIR) + "/PDT_NO.DAT", 64, ReportNumberParse::Leading);
  struct Case { int entry; const char* name; const char* file; };
  const Case cases[] = {
      {0, "CHKLST.PDT", "00CHKLST.PDT"}, {1, "SKJKN.PDT", "00SKJKN.PDT"},
      {6, "HAATSU.PDT", "01HAATSU.PDT"}, {7, "YOUATSU.PDT", "02YOUATSU.PDT"},
      {8, "JIJYU.PDT", "03JIJYU.PDT"}, {9, "FURYOKU.PDT", "04FURYOKU.PDT"},
      {10, "DOSUI.PDT", "05DOSUI.PDT"}, {12, "GAIRYOKU.PDT", "06GAIRYOKU.PDT"},
      {13, "SHOUSA.PDT", "07SHOUSA.PDT"}, {14, "SHOUSA.PDT", "08SHOUSA.PDT"},
      {15, "HENSIN.PDT", "09HENSIN.PDT"}, {16, "URAGOME.PDT", "10URAGOME.PDT"},
      {18, "SHIJI.PDT", "11SHIJI.PDT"}, {25, "KEKA.PDT", "12KEKA.PDT"},
      {26, "KEKA.PDT", "13KEKA.PDT"}, {21, "GENKAI.PDT", "15GENKAI.PDT"},
      {17, "SNAKA.PDT", "19SNAKA.PDT"}, {23, "KTWAKU.PDT", "20KTWAKU.PDT"},
      {40, "X.PDT", "40X.PDT"},
  };
  for (const auto& c : cases) EXPECT_EQ(t.file_name(c.entry, c.name), c.file) << c.entry;
}

}  // namespace
}  // namespace qdx
