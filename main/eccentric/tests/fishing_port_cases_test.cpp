/*
 * Tests the exchange with QBTHSK.DAT: subReadHskGyoko parses the engine's CP932 file into a
 * FishingPortCases and the first CaseCount result rows, and subWriteHskGyoko writes both back in a
 * record form that the same reader accepts again. sample_case_file builds the engine's layout: a
 * line of names, a header line whose second field is the case count, then the records. A read that
 * fails returns a message and leaves CaseCount at 0; a write that fails returns a message naming
 * the file. Each test works in its own TempFolder.
 */
#include <algorithm>
// The exchange with "QBTHSK.DAT": the engine's file in, the record-form
// rewrite out and back.
#include <gtest/gtest.h>

#include "main/eccentric/fishing_port_cases.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::eccentric {
namespace {

using qdx::testing::TempFolder;

// The engine's names line; the rewrite ends it with qd, Hd and 2b'd instead of q, H and 2b', as
// checked below.
const std::string kEngineHeaderLine =
    "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'\r\n";

// Two cases as the engine writes them (fixed formats).
std::string sample_case_file(int count_on_line_2, int records) {
  std::string s = kEngineHeaderLine;
  // The second field is the count the reader goes by; a count larger than records gives a file
  // that ends early, as the malformed-file test does with 3 and 2.
  s += "   0,   " + std::to_string(count_on_line_2) + ",   1,  26,  12,  14,   2,  11,  50,\"sample.DAT\"\r\n";
  const char* lines[] = {
      "0,0,0,1.500,1000.000,300.000,10.000,9.000,4.5000,0.500,120.000,80.000,1.200,2.000,0.000,0.000,45.000,"
      "0.300,111.111,300.000,9.000,0,0.000,0.000\r\n",
      "0,1,0,1.500,900.000,-100.000,10.000,10.000,5.0000,-0.250,95.000,85.000,1.200,0.000,0.000,0.000,45.000,"
      "0.111,90.000,100.000,10.000,1,0.000,0.000\r\n"};
  // r % 2 alternates the two record lines, so a long file is made only of valid records and just
  // its count can be at odds with the table.
  for (int r = 0; r < records; ++r) s += lines[r % 2];
  return text::to_cp932(s);
}

TEST(FishingPortCases, EngineFileReadsWithEngineDefaults) {
  TempFolder folder;
  folder.write("QBTHSK.DAT", sample_case_file(2, 2));
  FishingPortCases cases;
  std::array<FishingPortResult, kResultRows> rows{};
  // Row 2 lies past the two cases, so its 9 staying shows the reader touches only the first
  // CaseCount rows.
  rows[2].N = 9;  // beyond the case count: left alone
  ASSERT_EQ(subReadHskGyoko(folder.path(), cases, rows), "");
  ASSERT_EQ(cases.CaseCount(), 2);
  EXPECT_EQ(cases.header.run_time[2], 50);
  EXPECT_EQ(cases.cases[1].Pattern, 1);
  EXPECT_EQ(cases.cases[1].Ecc, -0.25);
  EXPECT_EQ(cases.cases[0].FBishop, 2.0);
  // kept carries record values passed through to the rewrite; the round-trip test compares it
  // whole after reading the rewritten file.
  EXPECT_EQ(cases.cases[1].kept[4], 1);
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(rows[r].N, 0);
    EXPECT_EQ(rows[r].F, 0);
    EXPECT_EQ(rows[r].Phi, 45.0);
  }
  EXPECT_EQ(rows[2].N, 9);
}

TEST(FishingPortCases, RewriteReadsBackTheSameValues) {
  TempFolder folder;
  folder.write("QBTHSK.DAT", sample_case_file(2, 2));
  FishingPortCases cases;
  std::array<FishingPortResult, kResultRows> rows{};
  ASSERT_EQ(subReadHskGyoko(folder.path(), cases, rows), "");
  // Set to 3 only to show the writer ignores it: the rewritten header starts "0,2,1,".
  cases.header.sections_per_case = 3;  // whatever was read, the rewrite says 1
  rows[0].N = 12.3, rows[0].F = 1.5, rows[0].Phi = 40.5;
  rows[1].N = 8, rows[1].F = 2.25, rows[1].Phi = 35;
  ASSERT_EQ(subWriteHskGyoko(folder.path(), cases, rows), "");

  const std::string written = text::from_cp932(folder.read("QBTHSK.DAT"));
  EXPECT_EQ(written.substr(0, written.find("\r\n")),
            "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,qd,Hd,2b'd");
  const size_t line2 = written.find("\r\n") + 2;
  // The rewrite drops the engine's padding and trailing zeros, so "   0,   2,   1" comes back as
  // "0,2,1".
  EXPECT_EQ(written.substr(line2, 6), "0,2,1,");
  // Case 0: 1.500 comes back as 1.5, the Bishop F as 0.
  EXPECT_NE(written.find("\r\n0,0,0,1.5,1000,300,10,9,4.5,0.5,120,80,1.2,0,12.3,1.5,40.5,0.3,"), std::string::npos)
      << written;

  FishingPortCases again;
  std::array<FishingPortResult, kResultRows> back{};
  ASSERT_EQ(subReadHskGyoko(folder.path(), again, back), "");
  ASSERT_EQ(again.CaseCount(), 2);
  EXPECT_EQ(again.cases[0].FBishop, 0);
  EXPECT_EQ(again.cases[1].Ecc, -0.25);
  EXPECT_EQ(again.cases[1].kept, cases.cases[1].kept);
  EXPECT_EQ(again.header.data_file_name, "sample.DAT");
  for (int r = 0; r < 2; ++r) {
    // N, F and φ are written from the rows, not from the cases, so the values set above must come
    // back exactly.
    EXPECT_EQ(back[r].N, rows[r].N);
    EXPECT_EQ(back[r].F, rows[r].F);
    EXPECT_EQ(back[r].Phi, rows[r].Phi);
  }
}

TEST(FishingPortCases, NoCasesRewritesTwoLines) {
  TempFolder folder;
  folder.write("QBTHSK.DAT", sample_case_file(0, 0));
  FishingPortCases cases;
  std::array<FishingPortResult, kResultRows> rows{};
  ASSERT_EQ(subReadHskGyoko(folder.path(), cases, rows), "");
  EXPECT_EQ(cases.CaseCount(), 0);
  ASSERT_EQ(subWriteHskGyoko(folder.path(), cases, rows), "");
  const std::string written = folder.read("QBTHSK.DAT");
  // With no cases the rewrite is just the names line and the header, each ending in CRLF: two
  // newlines.
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2);
}

TEST(FishingPortCases, FaultyFilesAreRefused) {
  const std::string unreadable = "--- ERROR ---\n\n計算結果ファイル[QBTHSK.DAT]が読めません!";
  std::string non_number = sample_case_file(2, 2);
  // Replaces the second record's V of 900.000 with a text that is no number.
  non_number.replace(non_number.find("900.000"), 7, "abc");
  struct Faulty {
    const char* what;
    std::string bytes;
  };
  // Each of these files must give the same "cannot read" message and leave CaseCount at 0, so no
  // partly read table is kept for them.
  const Faulty files[] = {
      {"shorter than its case count", sample_case_file(3, 2)},
      {"a text where a number is due", non_number},
      {"more cases than the table", sample_case_file(25, 25)},
  };
  for (const Faulty& f : files) {
    TempFolder folder;
    folder.write("QBTHSK.DAT", f.bytes);
    FishingPortCases cases;
    std::array<FishingPortResult, kResultRows> rows{};
    EXPECT_EQ(subReadHskGyoko(folder.path(), cases, rows), unreadable) << f.what;
    EXPECT_EQ(cases.CaseCount(), 0) << f.what;
  }
  // A folder without the file gives the separate "cannot open" message instead.
  TempFolder empty;
  FishingPortCases cases;
  std::array<FishingPortResult, kResultRows> rows{};
  EXPECT_EQ(subReadHskGyoko(empty.path(), cases, rows),
            "--- ERROR ---\n\n計算結果ファイル[QBTHSK.DAT]が開けません!");
}

TEST(FishingPortCases, RewriteThatCannotBeWrittenNamesTheFile) {
  TempFolder folder;
  FishingPortCases cases;
  std::array<FishingPortResult, kResultRows> rows{};
  // The target folder does not exist, so opening the file for writing fails and the returned
  // message names QBTHSK.DAT.
  const std::string message = subWriteHskGyoko(folder.file("no-such-folder"), cases, rows);
  EXPECT_NE(message.find("QBTHSK.DAT"), std::string::npos);
}

}  // namespace
}  // namespace qdx::eccentric
