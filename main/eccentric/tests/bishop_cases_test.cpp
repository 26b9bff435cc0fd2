// The Bishop screen's exchange with "QBTHSK.DAT": the engine's file in, the
// record-form rewrite with the typed F out, the refusals.
#include <gtest/gtest.h>

#include "main/eccentric/bishop_cases.h"
#include "main/results/eccentric_load_file.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::eccentric {
namespace {

using qdx::testing::TempFolder;
using Rows = std::array<FishingPortResult, kResultRows>;

// The engine's line 1, a header announcing `count` cases (third field 3,
// which the rewrite turns into 1), and the given records.
std::string engine_file(int count, const std::vector<std::string>& records) {
  // Column names as the engine writes them; the rewrite checked below ends the same line with
  // qd,Hd,2b'd instead of q,H,2b'.
  std::string s = "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'\r\n";
  // Second header line, space-padded as the engine pads it. The second field is the case count the
  // reader relies on: a file with fewer records than this count is refused in the faulty-file
  // test.
  s += "   1,   " + std::to_string(count) + ",   1,  26,  12,  14,   2,  11,  50,\"sample.DAT\"\r\n";
  for (const std::string& r : records) s += r + "\r\n";
  // The file is stored in code page 932, so every comparison below converts the bytes back with
  // from_cp932 first.
  return text::to_cp932(s);
}

// The 24 fields, as the next test reads them: slot, pattern, 0, level, V, H, B, b', x, e, p1, p2,
// then Fa 1.2, FBishop 2.0, N 3.5, F 4.25, φ 40, i 0.3, qd 111.111, Hd 300, 2b'd 9, WidthCase 0,
// VMean 950, HMean 280.
const std::string kCase0 =
    "0,0,0,1.500,1000.000,300.000,10.000,9.000,4.5000,0.500,120.000,80.000,1.200,2.000,3.500,4.250,40.000,"
    "0.300,111.111,300.000,9.000,0,950.000,280.000";
// Slot 3 and pattern 5 are the highest values accepted; 4 and 6 are refused in the faulty-file
// test. Negative level, H and e must parse too.
const std::string kCase1 =
    "3,5,0,-0.500,900.000,-100.000,10.000,10.000,5.0000,-0.250,95.000,85.000,1.000,0.000,0.000,0.000,45.000,"
    "0.099,90.000,100.000,10.000,1,0.000,0.000";

TEST(BishopCases, EngineFileFillsTheCasesAndTheChartRows) {
  TempFolder folder;
  folder.write("QBTHSK.DAT", engine_file(2, {kCase0, kCase1}));
  BishopCases cases;
  Rows rows{};
  rows[2].N = 9;  // beyond the case count: left alone
  // An empty string means the read succeeded; otherwise the text is the error message.
  ASSERT_EQ(subReadHskBishop(folder.path(), cases, rows), "");
  ASSERT_EQ(cases.CaseCount(), 2);
  EXPECT_EQ(cases.header.standard_code, 1);
  EXPECT_EQ(cases.header.run_date[0], 26);
  EXPECT_EQ(cases.header.data_file_name, "sample.DAT");
  const BishopCase& c = cases.cases[0];
  EXPECT_EQ(c.Fa, 1.2);
  EXPECT_EQ(c.FBishop, 2.0);
  EXPECT_EQ(c.LoadIncline, 0.3);
  EXPECT_EQ(c.Qd, 111.111);
  EXPECT_EQ(c.Hd, 300.0);
  EXPECT_EQ(c.TwoBPrimeD, 9.0);
  EXPECT_EQ(c.VMean, 950.0);
  EXPECT_EQ(c.HMean, 280.0);
  EXPECT_EQ(cases.cases[1].TideSlot, 3);
  EXPECT_EQ(cases.cases[1].Pattern, 5);
  EXPECT_EQ(cases.cases[1].WidthCase, 1);
  EXPECT_EQ(cases.cases[1].Ecc, -0.25);
  // N, F and φ (fields 15–17) go into the chart rows rather than the cases.
  EXPECT_EQ(rows[0].N, 3.5);
  EXPECT_EQ(rows[0].F, 4.25);
  EXPECT_EQ(rows[0].Phi, 40.0);
  EXPECT_EQ(rows[1].Phi, 45.0);
  EXPECT_EQ(rows[2].N, 9);
}

TEST(BishopCases, RewriteHoldsTheTypedFAndZeroForTheChartF) {
  TempFolder folder;
  folder.write("QBTHSK.DAT", engine_file(2, {kCase0, kCase1}));
  BishopCases cases;
  Rows rows{};
  ASSERT_EQ(subReadHskBishop(folder.path(), cases, rows), "");
  // A changed Bishop F, so the rewrite can be seen carrying the typed value.
  cases.cases[0].FBishop = 1.235;
  rows[0].N = 12.3;  // the chart method's N and φ go back as the rows hold them
  rows[0].Phi = 40.5;
  ASSERT_EQ(subWriteHskBishop(folder.path(), cases, rows), "");

  // Padding is dropped and numbers are written shortest (1.500 → 1.5, 4.5000 → 4.5). Column 14
  // holds 1.235, column 15 the row's N 12.3, column 16 is 0 although 4.25 was read, and column 17
  // is the row's φ 40.5.
  const std::string expected =
      "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,qd,Hd,2b'd\r\n"
      "1,2,1,26,12,14,2,11,50,\"sample.DAT\"\r\n"
      "0,0,0,1.5,1000,300,10,9,4.5,0.5,120,80,1.2,1.235,12.3,0,40.5,0.3,111.111,300,9,0,950,280\r\n"
      "3,5,0,-0.5,900,-100,10,10,5,-0.25,95,85,1,0,0,0,45,0.099,90,100,10,1,0,0\r\n";
  EXPECT_EQ(text::from_cp932(folder.read("QBTHSK.DAT")), expected);

  // The results summary's reader takes it back.
  results::EccentricLoadFile back;
  // A second reader, the results summary's, must accept the rewritten file.
  ASSERT_EQ(back.read(folder.path()), results::EccentricLoadFile::Status::Read);
  ASSERT_EQ(back.records.size(), 2u);
  EXPECT_EQ(back.records[0][results::f_bishop], 1.235);
  EXPECT_EQ(back.records[0][results::f_chart], 0);
  EXPECT_EQ(back.header.sections_per_case, 1);
}

TEST(BishopCases, NoCasesRewritesTheTwoHeaderLines) {
  TempFolder folder;
  folder.write("QBTHSK.DAT", engine_file(0, {}));
  BishopCases cases;
  Rows rows{};
  ASSERT_EQ(subReadHskBishop(folder.path(), cases, rows), "");
  ASSERT_EQ(subWriteHskBishop(folder.path(), cases, rows), "");
  const std::string written = text::from_cp932(folder.read("QBTHSK.DAT"));
  // Skips the column-name line: with zero cases the second header line is the last line written.
  EXPECT_EQ(written.substr(written.find("\r\n") + 2), "1,0,1,26,12,14,2,11,50,\"sample.DAT\"\r\n");
}

TEST(BishopCases, FaultyFilesLeaveNoCasesAndTheRowsUntouched) {
  // Every malformed file gives this message; a missing file gives a different one, checked at the
  // end.
  const std::string unreadable = "--- ERROR ---\n\n計算結果ファイル[QBTHSK.DAT]が読めません!";
  std::string non_number = kCase1;
  // Puts a text in kCase1's V field.
  non_number.replace(non_number.find("900.000"), 7, "abc");
  std::string slot4 = kCase1, pattern6 = kCase1;
  // kCase1 begins "3,5", so index 0 is the slot digit and index 2 the pattern digit.
  slot4[0] = '4';
  pattern6[2] = '6';
  // 25 records declared and present: the read is expected to refuse this count.
  std::vector<std::string> many(25, kCase0);
  struct Faulty {
    const char* what;
    std::string bytes;
  };
  const Faulty files[] = {
      {"shorter than its case count", engine_file(3, {kCase0, kCase1})},
      {"a record cut short", engine_file(2, {kCase0, kCase1.substr(0, 40)})},
      {"a text where a number is due", engine_file(2, {kCase0, non_number})},
      {"more cases than the table", engine_file(25, many)},
      {"water level slot 4", engine_file(2, {kCase0, slot4})},
      {"load pattern 6", engine_file(2, {kCase0, pattern6})},
  };
  for (const Faulty& f : files) {
    TempFolder folder;
    folder.write("QBTHSK.DAT", f.bytes);
    BishopCases cases;
    Rows rows{};
    // A sentinel: after a failed read the rows must still hold what the caller put there.
    rows[0].N = 7;
    EXPECT_EQ(subReadHskBishop(folder.path(), cases, rows), unreadable) << f.what;
    EXPECT_EQ(cases.CaseCount(), 0) << f.what;
    EXPECT_EQ(rows[0].N, 7) << f.what;
  }
  // No file at all in this folder.
  TempFolder empty;
  BishopCases cases;
  Rows rows{};
  EXPECT_EQ(subReadHskBishop(empty.path(), cases, rows), "--- ERROR ---\n\n計算結果ファイル[QBTHSK.DAT]が開けません!");
}

TEST(BishopCases, RewriteThatCannotBeWrittenNamesTheFile) {
  TempFolder folder;
  BishopCases cases;
  Rows rows{};
  // The parent folder does not exist, so the write fails; only the file name in the message is
  // checked.
  EXPECT_NE(subWriteHskBishop(folder.file("no-such-folder"), cases, rows).find("QBTHSK.DAT"), std::string::npos);
}

}  // namespace
}  // namespace qdx::eccentric
