/*
 * Tests the writers of the partial factor check list and the anchor table. Each test builds a Run,
 * captures the lines a writer puts into a file, and compares the form and field lines with
 * expected ones. factor_run fills every partial factor with a value that encodes its row and
 * column, so a printed number shows which cell it came from. list, bearing_fields and row_fields
 * cut the captured output down to the lines a case checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/check_list/partial_factor_list.h"
#include "engine/run/tests/drawing_capture.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::Capture;
using testing::starting_with;
using text::sj;
using Lines = std::vector<std::string>;

// sj gives each of these kana two bytes, so the fifteen-kana name is 30 bytes and splits after 7
// kana (14 bytes). In the third case, 13 ASCII bytes plus a 2-byte "あ" would cross byte 14, so
// "あい" goes whole to the second part. An 8-byte name fits and leaves the second part empty.
TEST(SituationNameSplit, AtTheLastWholeCharacterWithinFourteenBytes) {
  struct Case {
    std::string name, first, second;
  };
  const std::string fifteen = sj("あいうえおかきくけこさしすせそ");
  const Case cases[] = {
      {fifteen, sj("あいうえおかき"), sj("くけこさしすせそ")},
      {"ABCDEFGH", "ABCDEFGH", ""},
      {std::string("abcdefghijklm") + sj("あい"), "abcdefghijklm", sj("あい")},  // byte 14 would split "あ"
      {std::string("abcdefghijklmn") + sj("あ"), "abcdefghijklmn", sj("あ")},
  };
  for (const Case& c : cases) {
    const SplitName s = split_situation_name(c.name);
    EXPECT_EQ(s.first, c.first);
    EXPECT_EQ(s.second, c.second);
  }
}

// Row r, column c of partial_factor holds 1 + r/10 + c/100, so row 14 column 5 prints as 2.45 and
// row 0 column 1 as 1.01.
Run factor_run(bool wave, bool seismic, bool tsunami) {
  engine::Run run;
  run.activity.wave_active = wave, run.activity.seismic_active = seismic, run.activity.tsunami_active = tsunami;
  const char* names[3] = {"波浪時", "地震時", "津波時"};
  for (int k = 0; k < 3; ++k) run.design.load_case_names[k][kStateNamePartial] = sj(names[k]);
  for (int r = 0; r < kPartialFactorRows; ++r)
    for (int col = 0; col < kFactorColumns; ++col) run.design.partial_factor[r][col] = 1.0 + r / 10.0 + col / 100.0;
  return run;
}

// mode picks the heading kind (0 check list, 1 here, 2 report) passed straight to
// put_chk_bubunkeisu.
Lines list(const Run& run, int mode) {
  Capture c;
  put_chk_bubunkeisu(run, c.file(), mode);
  return c.lines();
}

// The numbers of the fields after the bearing form line.
std::vector<int> bearing_fields(const Lines& lines) {
  // rfind(prefix, 0) == 0 is a starts-with test, so the first QBT_CHK3x form (31 or 33) is found
  // whatever its last digit.
  auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("$0  QBT_CHK3", 0) == 0; });
  std::vector<int> fields;
  // Every line after the bearing form is taken as a field line, and its first two characters are
  // its field number.
  for (++at; at != lines.end(); ++at) fields.push_back(std::stoi(at->substr(0, 2)));
  return fields;
}

// Wave only gives forms 10/11/31, earthquake only gives 12/13/31, and all three give 22/23/33. The
// bearing field numbers end at 9 for one situation and at 29 for three.
TEST(PartialFactorList, FormNumbersFollowTheActiveSituations) {
  struct Case {
    bool w, e, t;
    const char* header;
    const char* rows;
    const char* bearing;
    int last_field;
  };
  const Case cases[] = {
      {true, false, false, "$0  QBT_CHK10.PFM", "$0  QBT_CHK11.PFM", "$0  QBT_CHK31.PFM", 9},
      {true, true, true, "$0  QBT_CHK22.PFM", "$0  QBT_CHK23.PFM", "$0  QBT_CHK33.PFM", 29},
      {false, true, false, "$0  QBT_CHK12.PFM", "$0  QBT_CHK13.PFM", "$0  QBT_CHK31.PFM", 9},
  };
  for (const Case& c : cases) {
    const Lines lines = list(factor_run(c.w, c.e, c.t), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), c.header), 1);
    EXPECT_EQ(starting_with(lines, c.rows).size(), 14u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), c.bearing), 1);
    const std::vector<int> fields = bearing_fields(lines);
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields.back(), c.last_field);
    // One group of 9 fields per ten of the last field number: 9 gives 9 fields, and 29 gives 3 × 9
    // = 27.
    EXPECT_EQ(fields.size(), static_cast<size_t>(c.last_field / 10 + 1) * 9);
  }
}

TEST(PartialFactorList, BearingFieldsOfAllThreeSituations) {
  engine::Run run = factor_run(true, true, true);
  // This cell is expected to show as field 29, the tsunami situation's last bearing field.
  run.design.eccentric_factor[4][2] = 1.25;
  const Lines lines = list(run, 1);
  const Lines tail(std::find(lines.begin(), lines.end(), "$0  QBT_CHK33.PFM") + 1, lines.end());
  ASSERT_EQ(tail.size(), 27u);
  // Wave: γPH of column 4; no seismic factor. Earthquake: no wave force; γKh
  // of column 8. Tsunami: γPH of column 12.
  EXPECT_EQ(tail[0], sj("01  波浪時"));
  EXPECT_EQ(tail[1], "02  ");
  // 1.14 is row 1, column 4 of the encoded factors (1 + 0.1 + 0.04). Likewise 2.28 is row 12,
  // column 8 and 1.22 is row 1, column 12.
  EXPECT_EQ(tail[2], "03  1.14");
  EXPECT_EQ(tail[3], sj("04  － "));
  EXPECT_EQ(tail[11], sj("13  － "));
  EXPECT_EQ(tail[12], "14  2.28");
  EXPECT_EQ(tail[20], "23  1.22");
  EXPECT_EQ(tail[21], sj("24  － "));
  EXPECT_EQ(tail[26], "29  1.25");
}

// The field lines that follow the row-form line of `label`.
Lines row_fields(const Lines& lines, const char* label) {
  auto at = std::find(lines.begin(), lines.end(), sj(label));
  // Assumes the label is present and is followed by at least eight lines; the label goes through
  // sj to match the captured text.
  return Lines(at + 1, at + 9);
}

// Row 14 is the structural factor row. Column 1 shows a dash only at exactly 1.0, while 1.00005 in
// column 2 still shows as a dash.
TEST(PartialFactorList, StructuralFactorOfOneIsADashInTheWaveColumns) {
  for (double wave_sliding : {1.0, 1.2}) {
    engine::Run run = factor_run(true, false, false);
    run.design.partial_factor[14][1] = wave_sliding;
    run.design.partial_factor[14][2] = 1.00005;
    const Lines fields = row_fields(list(run, 1), "00   構造解析係数 γ$Sa$Z");
    EXPECT_EQ(fields[0], wave_sliding == 1.0 ? sj("01  －  ") : "01  1.20 ");
    EXPECT_EQ(fields[1], sj("02  －  "));
    EXPECT_EQ(fields[2], sj("03  －  "));
    EXPECT_EQ(fields[3], "05  2.45 ");
    EXPECT_EQ(fields[7], sj("11  －  "));
  }
}

// In the friction row only columns 1, 5 and 9 carry values. In the wave-force row columns 5 and 6
// are dashes, and columns 3 and 11 are printed with three decimals.
TEST(PartialFactorList, RowColumnsByKind) {
  const engine::Run run = factor_run(true, false, false);
  const Lines lines = list(run, 1);
  EXPECT_EQ(row_fields(lines, "00   摩擦係数  γ$Sf$Z"),
            (Lines{"01  1.01 ", sj("02  －  "), sj("03  －  "), "05  1.05 ", sj("06  －  "), "09  1.09 ", sj("10  －  "),
                   sj("11  －  ")}));
  EXPECT_EQ(row_fields(lines, "00   波力  γ$SPH$Z"),
            (Lines{"01  1.11 ", "02  1.12 ", "03  1.130 ", sj("05  －  "), sj("06  －  "), "09  1.19 ", "10  1.20 ",
                   "11  1.210 "}));
}

// Mode 0 starts with a one-line form and the heading, and mode 2 starts with "$R  18" and an $M1
// heading. Only the tsunami-only report carries the μ/Xk note.
TEST(PartialFactorList, HeadingByModeAndTheNoteOnlyWithWaveOrTsunami) {
  const Lines check_list = list(factor_run(false, true, false), 0);
  EXPECT_EQ(Lines(check_list.begin(), check_list.begin() + 3),
            (Lines{sj("$1  1行.PFM"), sj("00  【部分係数一覧】"), "$0  QBT_CHK12.PFM"}));
  EXPECT_EQ(starting_with(check_list, sj("00    ※")).size(), 0u);
  const Lines report = list(factor_run(false, false, true), 2);
  EXPECT_EQ(Lines(report.begin(), report.begin() + 4),
            (Lines{"$R  18", sj("$M1 部分係数"), sj("$0  1行.PFM"), "$0  QBT_CHK16.PFM"}));
  EXPECT_EQ(starting_with(report, sj("00    ※ μ/Xk：平均値の偏り(平均値/特性値)")).size(), 1u);
  // The three names are written whatever the flags say.
  EXPECT_EQ(report[5], sj("11  "));
  EXPECT_EQ(report[6], sj("02  地震時"));
}

// tas_safety[2] and tas[2] are set but must not appear: the table holds only the wave and
// earthquake values. The length 1830.4 is printed as the whole number 1830.
TEST(AnchorTable, WaveAndEarthquakeValuesOnly) {
  engine::Run run;
  run.design.anchor.tas_safety[0] = 1.6, run.design.anchor.tas_safety[1] = 1.2, run.design.anchor.tas_safety[2] = 9.9;
  run.anchors.entries.push_back({"SEVEN-7", 1830.4, {1144.0, 1525.3, 999.9}});
  Capture c;
  put_chk_anchor(run, c.file());
  EXPECT_EQ(c.lines(), (Lines{"$R  7", sj("$0  2行.PFM"), sj("$0  1行.PFM"), sj("00  【タイブルアンカー】"),
                              "$0  MBM_TBL11.PFM", "03  1.6", "04  1.2", "$0  MBM_TBL12.PFM", "01  SEVEN-7",
                              "02      1830", "03    1144.0", "04    1525.3"}));
}

}  // namespace
}  // namespace qdx::engine
