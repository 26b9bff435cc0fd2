// The slope-stability exports on the hand-worked section: the whole files
// of one case in both versions, file names, the refusals and write
// failures; the water-level trial's push and pull files from hand-made
// "_TUBSP.CSV" files.
#include <gtest/gtest.h>

#include <filesystem>

#include "main/eccentric/bishop_txw_export.h"
#include "main/eccentric/tests/hand_txw_lines.h"
#include "main/eccentric/tests/slope_sample.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"

namespace qdx::eccentric {
namespace {

using testing::kB;
using testing::kHand3200Safety;
using testing::kHand3300Partial;
using testing::kX0;
using testing::kX1;
using testing::kY0;
using testing::kY1;
using testing::sample_mound;
using qdx::testing::TempFolder;

// Splits hand-written text into lines on '\n'. The first character is skipped, and anything after
// the last '\n' is dropped.
std::vector<std::string> lines_of_hand_text(const char* text) {
  std::vector<std::string> out;
  std::string s(text);
  size_t start = 1;  // the text opens with a line end
  for (size_t end; (end = s.find('\n', start)) != std::string::npos; start = end + 1)
    out.push_back(s.substr(start, end - start));
  return out;
}

// A read failure is reported with the path, and the function still returns whatever lines it
// collected.
std::vector<std::string> file_lines(const std::string& path) {
  std::vector<std::string> lines;
  EXPECT_TRUE(text::read_lines(path, lines)) << path;
  return lines;
}

// Check point 1 is the last active one. It gives the check point (10, -5) as its first coordinates
// and the negative check point (0, -5) as its second, matching kX0, kY0, kX1, kY1. The project
// name appears in each file's job line, and the water weight matches the 10.1 used in the slope
// model test.
data::DesignData sample_design(bool partial = false) {
  data::DesignData d;
  d.conditions.check_point_count = 2;
  // The last active check point is the wall base.
  d.check_points[1].point_x = {kX0, kX1, 0};
  d.check_points[1].point_y = {kY0, kY1, 0};
  d.conditions.project_name = "港";
  d.conditions.partial_factor_method = partial ? 1 : 0;
  d.conditions.water_unit_weight = 10.1;
  d.conditions.rounding_rule = 1;
  return d;
}

// B, Qd, Hd and 2b' are the values of the hand-worked strip (10, 50, 20, 6). The slot picks the
// tide name, shown in file names as slot + 1, and the pattern picks the case label: 0 波の山, 1 波の谷,
// 2 港外側, 3 港内側, 5 引き波.
BishopCase sample_case(int16_t slot = 0, int16_t pattern = 0) {
  BishopCase c;
  c.TideSlot = slot;
  c.Pattern = pattern;
  c.B = kB;
  c.Qd = 50;
  c.Hd = 20;
  c.TwoBPrimeD = 6;
  c.LoadIncline = 0.05;  // a case shown "検討不要" is exported as well
  return c;
}

BishopCases sample_cases(std::vector<BishopCase> cases) {
  BishopCases c;
  // A fixed run stamp lets whole files be compared with the hand-written text.
  c.header.run_date = {26, 12, 14};
  c.header.run_time = {9, 30, 5};
  c.cases = std::move(cases);
  return c;
}

class TxwExport : public ::testing::Test {
 protected:
  // Version 0 writes the 3200 form (Ver1.0) and version 1 the 3300 form (Ver2.0). Files are named
  // "DOC-Bishop-<slot + 1><tide>-<case label>.TXW" in the test folder.
  ExportOutcome run(int version, const std::vector<BishopCase>& cases, bool partial = false,
                    const std::array<std::string, 4>& tides = {"H.W.L.", "L.W.L.", "H.H.W.L.", ""}) {
    return subMakeBishopTXW(version, mound, sample_cases(cases), bishop_names(tides, partial), sample_design(partial),
                            folder.file("DOC"));
  }
  TempFolder folder;
  MoundSoilData mound = sample_mound();
};

TEST_F(TxwExport, Version3200OfTheHandWorkedCase) {
  const ExportOutcome out = run(0, {sample_case()});
  EXPECT_EQ(out.failure, "");
  EXPECT_EQ(out.done, "Bishopデータ(TXW Ver1.0) 作成終了");
  const std::string path = folder.file("DOC-Bishop-1H.W.L.-波圧時-波の山.TXW");
  EXPECT_EQ(out.written, std::vector<std::string>{path});
  EXPECT_EQ(file_lines(path), lines_of_hand_text(kHand3200Safety));
  const std::string bytes = folder.read("DOC-Bishop-1H.W.L.-波圧時-波の山.TXW");
  // The file is CP932 with CR LF line ends. The first line is 8 ASCII bytes, 7 two-byte characters
  // and CR LF: 24 bytes.
  EXPECT_EQ(bytes.substr(0, 24), "3200   $" + text::to_cp932("バージョン番号") + "\r\n");
}

TEST_F(TxwExport, Version3300OfTheHandWorkedCaseUnderThePartialFactorMethod) {
  const ExportOutcome out = run(1, {sample_case()}, true);
  EXPECT_EQ(out.done, "Bishopデータ(TXW Ver2.0) 作成終了");
  // Under the partial factor method, pattern 0 is labelled 変動波浪 instead of 波圧時.
  EXPECT_EQ(file_lines(folder.file("DOC-Bishop-1H.W.L.-変動波浪-波の山.TXW")), lines_of_hand_text(kHand3300Partial));
}

TEST_F(TxwExport, EmptyCaseTableWritesNothingAndCompletes) {
  const ExportOutcome out = run(0, {});
  EXPECT_EQ(out.failure, "");
  EXPECT_EQ(out.done, "Bishopデータ(TXW Ver1.0) 作成終了");
  // No cases still completes with the usual message, and no file is created.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(TxwExport, NamesKeepTheExportInItsFolder) {
  const ExportOutcome out = run(0, {sample_case(3, 5)}, false, {"a", "b", "c", "../x"});
  ASSERT_EQ(out.failure, "");
  // The slash in the tide name becomes '_' in the file name, so nothing lands in the parent
  // folder.
  EXPECT_TRUE(folder.exists("DOC-Bishop-4.._x-津波時-引き波.TXW"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path()).parent_path() / "x-津波時-引き波.TXW"));
  // The job line keeps the name as typed.
  EXPECT_EQ(file_lines(folder.file("DOC-Bishop-4.._x-津波時-引き波.TXW"))[10], "港-ビショップ-../x-津波時-引き波");
}

TEST_F(TxwExport, TooLongANameStopsAtItsCaseAndKeepsTheFilesBefore) {
  // Slot 2's name makes the path 255 bytes.
  const std::string head = folder.file("DOC") + "-Bishop-3";
  const std::string tail = "-地震時-港外側.TXW";
  // fill is chosen so slot 2's full path is exactly 255 bytes in CP932.
  const int fill = 255 - static_cast<int>(text::to_cp932(head + tail).size());
  ASSERT_GT(fill, 0);
  const ExportOutcome out =
      run(0, {sample_case(0, 0), sample_case(1, 1), sample_case(2, 2)}, false, {"A", "B", std::string(fill, 'n'), ""});
  // The export stops at the case whose name is too long, with no completion message. The two files
  // written before it stay.
  EXPECT_EQ(out.failure, kNameTooLong);
  EXPECT_EQ(out.done, "");
  EXPECT_EQ(out.written.size(), 2u);
  EXPECT_TRUE(folder.exists("DOC-Bishop-1A-波圧時-波の山.TXW"));
  EXPECT_TRUE(folder.exists("DOC-Bishop-2B-波圧時-波の谷.TXW"));
  // One byte less passes.
  const ExportOutcome shorter = run(0, {sample_case(2, 2)}, false, {"A", "B", std::string(fill - 1, 'n'), ""});
  // A path of 254 bytes is accepted, so the limit lies between 254 and 255 bytes.
  EXPECT_EQ(shorter.failure, "");
}

TEST_F(TxwExport, LevelBisectorsStopAtTheCaseNamingIt) {
  // Harbour slope foot at the base level: no centre for side 0.
  mound[RubbleBottomHarbour] = -5;
  mound[RubbleBottomSea] = -8;
  // Pattern 1 (sea side) still finds a centre and is written. Pattern 0 (harbour side) fails and
  // its case name is reported, and pattern 3, which comes after it, is never reached.
  const ExportOutcome out = run(0, {sample_case(0, 1), sample_case(0, 0), sample_case(0, 3)});
  EXPECT_NE(out.failure.find("H.W.L.-波圧時-波の山"), std::string::npos) << out.failure;
  EXPECT_EQ(out.written.size(), 1u);
  EXPECT_TRUE(folder.exists("DOC-Bishop-1H.W.L.-波圧時-波の谷.TXW"));
  EXPECT_FALSE(folder.exists("DOC-Bishop-1H.W.L.-地震時-港内側.TXW"));
}

TEST_F(TxwExport, NoWallBaseWritesNothing) {
  struct Case {
    const char* what;
    void (*spoil)(data::DesignData&);
  };
  const Case cases[] = {
      {"no check point", [](data::DesignData& d) { d.conditions.check_point_count = 0; }},
      {"unset x", [](data::DesignData& d) { d.check_points[1].point_x[1] = data::kUnsetCoordinate; }},
      {"unset y", [](data::DesignData& d) { d.check_points[1].point_y[0] = data::kUnsetCoordinate; }},
      {"count past the table", [](data::DesignData& d) { d.conditions.check_point_count = 99; }},
  };
  for (const Case& c : cases) {
    data::DesignData d = sample_design();
    c.spoil(d);
    const ExportOutcome out =
        subMakeBishopTXW(0, mound, sample_cases({sample_case()}), bishop_names({"H", "L", "", ""}, false), d,
                         folder.file("DOC"));
    // Each spoil leaves no usable wall base, and both the case export and the trial refuse it with
    // kNoWallBase before writing anything.
    EXPECT_EQ(out.failure, kNoWallBase) << c.what;
    const ExportOutcome trial = subMakeBishopTrial(mound, d, folder.file("DOC"));
    EXPECT_EQ(trial.failure, kNoWallBase) << c.what;
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(TxwExport, FileThatCannotBeWrittenIsNamedAndStopsTheExport) {
  // A folder with the first file's name makes that write fail.
  std::filesystem::create_directory(folder.file("DOC-Bishop-1H.W.L.-波圧時-波の山.TXW"));
  const ExportOutcome out = run(0, {sample_case(0, 0), sample_case(0, 1)});
  EXPECT_EQ(out.failure,
            "--- ERROR ---\n\nファイル[" + folder.file("DOC-Bishop-1H.W.L.-波圧時-波の山.TXW") + "]に書き込めません!");
  EXPECT_EQ(out.done, "");
  EXPECT_FALSE(folder.exists("DOC-Bishop-1H.W.L.-波圧時-波の谷.TXW"));
}

TEST(MoundChecks, LevelsAndBerms) {
  MoundSoilData m = sample_mound();
  EXPECT_TRUE(mound_levels_increase(m));
  // Equal top and bottom on the sea side fail the check, as does a harbour bottom of -4 above its
  // top of -5.
  m[RubbleBottomSea] = m[RubbleTopSea];
  EXPECT_FALSE(mound_levels_increase(m));
  m = sample_mound();
  m[RubbleBottomHarbour] = -4;
  EXPECT_FALSE(mound_levels_increase(m));
  m = sample_mound();
  EXPECT_FALSE(has_zero_berm(m));
  m[BermWidthHarbour] = 0;
  EXPECT_TRUE(has_zero_berm(m));
  // Only an exact zero counts as a missing berm; 0.0001 already counts as a berm.
  m[BermWidthHarbour] = 0.0001;
  EXPECT_FALSE(has_zero_berm(m));
}

// ---------------------------------------------------------------------------
// The water-level trial. Negative check point (0, 0), check point (10, 0);
// rubble tops at the base level 0, bottoms at -3; sea berm 3, slope 1:2;
// harbour berm 3, slope 1:1; no toe blocks. The harbour side hangs from
// X1 + B of each step.
//
// Push step at 5 s: X 1, B 10: K2 (9, 0), K8 (16, -3); xc = (9 + 48)/4 =
// 14.25 -> 14, yc = -1.5 + 49/12 = 2.58 -> 2: x 10..18, y -2..6.
// Push step at 6 s: X 1, B 12: K8 (18, -3); xc = (9 + 54)/4 = 15.75 -> 16,
// yc = -1.5 + 81/12 = 5.25 -> 4: x 12..20, y 0..8.
class TrialExport : public ::testing::Test {
 protected:
  // Builds the mound and wall base described above: both rubble tops at the base level 0, both
  // bottoms at -3, and the harbour side changed to berm 3 and slope 1:1.
  TrialExport() {
    mound = sample_mound();
    mound[WallBaseLevel] = 0;
    mound[RubbleTopSea] = 0;
    mound[RubbleBottomSea] = -3;
    mound[RubbleTopHarbour] = 0;
    mound[RubbleBottomHarbour] = -3;
    mound[BermWidthHarbour] = 3;
    mound[SlopeHarbour] = 1;
    design = sample_design();
    design.check_points[1].point_x = {10, 0, 0};
    design.check_points[1].point_y = {0, 0, 0};
  }
  // The trial reads "<base>_TUBSP.CSV" beside the base path "DOC".
  void trial_file(const std::string& text) { folder.write("DOC_TUBSP.CSV", text); }
  ExportOutcome run() { return subMakeBishopTrial(mound, design, folder.file("DOC")); }
  std::vector<std::string> lines(const std::string& name) { return file_lines(folder.file(name)); }

  TempFolder folder;
  MoundSoilData mound;
  data::DesignData design;
};

// Line n of section 4 of a version 3200 file is at kBishopSection + n - 1:
// after the version line, the 48 lines of section 2 and 21 of section 3.
constexpr size_t kBishopSection = 70;

TEST_F(TrialExport, TwoPushStepsGiveTheEnvelopeAndTheSecondStepsStrip) {
  // Each row has 10 fields. The fourth is 0 for push and 1 for pull, and a 0 in the fifth skips
  // the row, as with the 4 s row. The last four fields give B as the fourth from the end; the 5 s
  // and 6 s rows carry B 10 and 12.
  trial_file(
      "4.0,1.000,0.500,0,0,0.000,0.000,0.000,0.000,0.000\r\n"
      "5.0,1.200,0.600,0,1,100.000,40.000,1.000,10.000,0.200\r\n"
      "6.0,1.400,0.700,0,1,120.000,45.000,1.000,12.000,0.210\r\n");
  const ExportOutcome out = run();
  ASSERT_EQ(out.failure, "");
  const auto txw = lines("DOC-押し波.TXW");
  ASSERT_GT(txw.size(), 200u);
  EXPECT_EQ(txw[0], "3200   $バージョン番号");
  EXPECT_EQ(txw[6], "0,0,0");  // no run stamp in the trial
  EXPECT_EQ(txw[8], "0,0,0");
  EXPECT_EQ(txw[10], "");      // nor a job line
  EXPECT_EQ(txw[16], "9,0,0");
  EXPECT_EQ(txw[18], "10,0,0");
  EXPECT_EQ(txw[20], "45,0,0");
  // The strip lines hold the largest value of the seventh field over the push steps: 40 and 45
  // give 45.
  EXPECT_EQ(txw[22], "45,0,0");
  EXPECT_EQ(txw[24], "0,0,0");
  // The load line holds the largest sixth field over the push steps: 100 and 120 give 120.
  EXPECT_EQ(txw[26], "0,0,120");
  // The centre range covers both steps: x 10..18 and 12..20 give 10..20, and y -2..6 and 0..8 give
  // -2..8, both in steps of 2.
  EXPECT_EQ(txw[kBishopSection + 4], "10,20,2");
  EXPECT_EQ(txw[kBishopSection + 6], "-2,8,2");
  EXPECT_EQ(txw[kBishopSection + 10], "2");
  EXPECT_EQ(txw[kBishopSection + 14], "2");
  EXPECT_EQ(txw[kBishopSection + 16], "1,9,0");
  // The terrain is the second step's: the base ends at X1 + 12.
  const auto point = std::find(txw.begin(), txw.end(), "$   点番号、Ｘ座標、Ｙ座標");
  ASSERT_NE(point, txw.end());
  // The terrain comes from the last push step: the base end K1 is X1 + 12 = 12 and the harbour
  // foot K8 is (18, -3).
  EXPECT_EQ(point[2], "1,12,0");
  EXPECT_EQ(point[9], "8,18,-3");
  const auto sizes = std::find(txw.begin(), txw.end(), "3.000000,2.000000,3.000000,2.000000,3.000000,0.050000,0.050000,1.500000");
  ASSERT_NE(sizes, txw.end());
  EXPECT_EQ(sizes[1], "0.100000,0.000000,0.000000,0.000000,0.000000,0.000000,0.100000,-1.000000");
  EXPECT_EQ(lines("DOC-押し波.TXD"),
            (std::vector<std::string>{"5(s) 1.200(m) 0.600(m) ,     9.000,    10.000,    40.000,     0.000,   100.000,     9.000,     0.000",
                                      "6(s) 1.400(m) 0.700(m) ,     9.000,    10.000,    45.000,     0.000,   120.000,     9.000,     0.000"}));
  // No pull step: no pull files, and the completion says so.
  EXPECT_FALSE(folder.exists("DOC-引き波.TXW"));
  EXPECT_FALSE(folder.exists("DOC-引き波.TXD"));
  // The completion notes that pull data was not made because no pull row carried a load.
  EXPECT_EQ(out.done, std::string(kTrialDone) +
                          "\n\n引き波の計算結果に偏心傾斜荷重の値がないため、引き波のデータは作成していません。");
}

TEST_F(TrialExport, PullStepsGoToThePullFilesOnly) {
  // The rows end in a bare LF here, which is accepted as well as CR LF. The 61 s row has a 0 in
  // the fifth field and is skipped.
  trial_file(
      "60.0,2.500,-0.250,1,1,-12345.678,30.000,2.000,10.000,0.300\n"
      "61.0,0.000,0.500,1,0,0.000,0.000,0.000,0.000,0.000\n"
      "62.4,0.100,0.600,1,1,80.000,35.000,3.500,10.000,0.300\n");
  const ExportOutcome out = run();
  ASSERT_EQ(out.failure, "");
  EXPECT_EQ(lines("DOC-引き波.TXD"),
            (std::vector<std::string>{"60(s) 2.500(m) -0.250(m) ,     0.000,     2.000,    30.000,     0.000,-12345.678,     2.000,     0.000",
                                      "62(s) 0.100(m) 0.600(m) ,     0.000,     3.500,    35.000,     0.000,    80.000,     3.500,     0.000"}));
  const auto txw = lines("DOC-引き波.TXW");
  EXPECT_EQ(txw[16], "0,0,0");
  EXPECT_EQ(txw[18], "3.5,0,0");
  EXPECT_EQ(txw[kBishopSection + 14], "3");
  // For pull, the strip runs from 0 to the step's X (3.5 at 62 s) instead of ending at B.
  EXPECT_EQ(txw[kBishopSection + 16], "1,3.5,0");
  EXPECT_FALSE(folder.exists("DOC-押し波.TXW"));
  EXPECT_NE(out.done.find("押し波のデータは作成していません"), std::string::npos);
}

TEST_F(TrialExport, WallBaseRunsLevelFromTheNegativeCheckPointOverTheStepsWidth) {
  design.check_points[1].point_x = {9.5, -3, 0};
  design.check_points[1].point_y = {-7.9, -8, 0};
  mound[WallBaseLevel] = -8;
  mound[RubbleTopSea] = -8;
  mound[RubbleBottomSea] = -11;
  mound[RubbleTopHarbour] = -8;
  mound[RubbleBottomHarbour] = -11;
  mound[ToeBlockWidthHarbour] = 2;
  mound[ToeBlockHeightHarbour] = 1;
  trial_file("1.0,1.000,0.000,0,1,50.000,20.000,4.000,12.000,0.100\n");
  ASSERT_EQ(run().failure, "");
  const auto txw = lines("DOC-押し波.TXW");
  const auto point = std::find(txw.begin(), txw.end(), "$   点番号、Ｘ座標、Ｙ座標");
  ASSERT_NE(point, txw.end());
  // The base runs level at the base level -8 from the negative check point x -3 over B 12, ending
  // at 9. The check point's own y -7.9 is not used.
  EXPECT_EQ(point[1], "0,-3,-8");
  EXPECT_EQ(point[2], "1,9,-8");
  EXPECT_EQ(point[3], "2,5.5,-8");
  // The harbour toe block stands on the base end 9, 2 wide and 1 high, so its top corners are (9,
  // -7) and (11, -7).
  EXPECT_EQ(point[12], "11,9,-7");
  EXPECT_EQ(point[13], "12,11,-7");
  EXPECT_EQ(txw[18], "9.5,0,0");  // the strip still ends at the check point
  // The toe block goes in with its full weight and its own closing lines.
  const auto blocks = std::find(txw.begin(), txw.end(), "$   地形構成ブロック");
  ASSERT_NE(blocks, txw.end());
  // Blocks of version 3200 take 20 lines each.
  const std::vector<std::string> toe(blocks + 1 + 2 * 20, txw.end());
  EXPECT_EQ(toe, (std::vector<std::string>{"2", "10,-7.5", "22.6", "22.6", "22.6", "0.000000", "0.000000", "0.000000",
                                           "0.000000", "0.000000", "0.000000", "0.000000", "-1", "10,-7.5",
                                           "11,9", "-7,-8", "0", "4", "0", "0", "$   データエンド"}));
}

TEST_F(TrialExport, DamagedOrMissingTrialFileWritesNothing) {
  // Without the CSV file, the trial stops before writing anything.
  EXPECT_EQ(run().failure, "水位トライアル結果ファイル[DOC_TUBSP.CSV]が開けません!");
  struct Case {
    const char* what;
    const char* text;
  };
  const Case cases[] = {
      {"nine fields", "5.0,1.2,0.6,0,1,100,40,1,10,0.2\n6.0,1.4,0.7,0,1,120,45,1,12\n"},
      {"eleven fields", "5.0,1.2,0.6,0,1,100,40,1,10,0.2\n6.0,1.4,0.7,0,1,120,45,1,12,0.2,7\n"},
      {"a text", "5.0,1.2,0.6,0,1,100,40,1,10,0.2\n6.0,1.4,0.7,0,1,abc,45,1,12,0.2\n"},
      {"an empty field", "5.0,1.2,0.6,0,1,100,40,1,10,0.2\n6.0,1.4,0.7,0,1,,45,1,12,0.2\n"},
      {"an empty line inside", "5.0,1.2,0.6,0,1,100,40,1,10,0.2\n\n6.0,1.4,0.7,0,1,120,45,1,12,0.2\n"},
  };
  for (const Case& c : cases) {
    trial_file(c.text);
    const ExportOutcome out = run();
    // Each case breaks row 2: a field count other than 10, a non-number, an empty field, or an
    // empty line, which is itself row 2. The whole trial is refused even though row 1 was valid.
    EXPECT_EQ(out.failure,
              "水位トライアル結果ファイル[DOC_TUBSP.CSV]の2行目が読めません。\n1行に10個の数値が必要です。\n"
              "データ作成を中止します。")
        << c.what;
    EXPECT_TRUE(out.written.empty()) << c.what;
    EXPECT_FALSE(folder.exists("DOC-押し波.TXW")) << c.what;
  }
}

TEST_F(TrialExport, EveryClickReplacesTheFourFiles) {
  trial_file(
      "5.0,1.200,0.600,0,1,100.000,40.000,1.000,10.000,0.200\n"
      "6.0,0.200,0.600,1,1,80.000,35.000,2.000,10.000,0.300\n");
  // The first run writes all four files. They are then overwritten with "old" to prove that the
  // second run replaces every one of them.
  ASSERT_EQ(run().failure, "");
  for (const char* name : {"DOC-押し波.TXW", "DOC-押し波.TXD", "DOC-引き波.TXW", "DOC-引き波.TXD"})
    folder.write(name, "old");
  const ExportOutcome out = run();
  EXPECT_EQ(out.done, kTrialDone);
  EXPECT_EQ(out.written.size(), 4u);
  for (const char* name : {"DOC-押し波.TXW", "DOC-押し波.TXD", "DOC-引き波.TXW", "DOC-引き波.TXD"})
    EXPECT_NE(folder.read(name), "old") << name;
}

TEST_F(TrialExport, TooLongATxdPathIsToldAndTheExportGoesOn) {
  // Folders deep enough for "<base>-押し波.TXD" to reach 255 bytes.
  std::string dir = folder.path();
  // Adds 31-byte folder levels until there is room for a base name that brings the path to 255
  // bytes.
  while (dir.size() + 40 < 255) {
    dir += "/" + std::string(30, 'd');
    std::filesystem::create_directory(dir);
  }
  const std::string base = dir + "/" + std::string(255 - dir.size() - 1 - text::to_cp932("-押し波.TXD").size(), 'b');
  ASSERT_EQ(text::to_cp932(base + "-押し波.TXD").size(), 255u);
  folder.write(base.substr(folder.path().size() + 1) + "_TUBSP.CSV",
               "5.0,1.200,0.600,0,1,100.000,40.000,1.000,10.000,0.200\n"
               "6.0,0.200,0.600,1,1,80.000,35.000,2.000,10.000,0.300\n");
  const ExportOutcome out = subMakeBishopTrial(mound, design, base);
  EXPECT_EQ(out.failure, "");
  // Both directions say so; their TXW files are written all the same.
  EXPECT_EQ(out.notices, (std::vector<std::string>{kNameTooLong, kNameTooLong}));
  EXPECT_EQ(out.done, kTrialDone);
  EXPECT_TRUE(std::filesystem::exists(base + "-押し波.TXW"));
  EXPECT_FALSE(std::filesystem::exists(base + "-押し波.TXD"));
}

TEST_F(TrialExport, UnwritableFileStopsWithoutCompletion) {
  trial_file("5.0,1.200,0.600,0,1,100.000,40.000,1.000,10.000,0.200\n");
  // A folder in place of the push TXD makes its write fail, which ends the trial with an error and
  // no completion message.
  std::filesystem::create_directory(folder.file("DOC-押し波.TXD"));
  const ExportOutcome out = run();
  EXPECT_EQ(out.failure, "--- ERROR ---\n\nファイル[" + folder.file("DOC-押し波.TXD") + "]に書き込めません!");
  EXPECT_EQ(out.done, "");
}

}  // namespace
}  // namespace qdx::eccentric
