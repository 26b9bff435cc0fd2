// The floating-stability report: the body of the box caisson written out by
// hand line by line, and the edge cases of its tables and checks.
#include "main/floating/floating_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "main/datastore/block_outline.h"
#include "main/datastore/tests/recording_sink.h"
#include "main/floating/symmetric_calculation.h"
#include "main/floating/tests/caisson_fixture.h"
#include "main/floating/tests/recording_report.h"
#include "platform/text/cp932.h"

namespace qdx::floating {
namespace {

using testing::caisson;
using testing::kSlot;

// The report's lines as UTF-8 texts.
std::vector<std::string> lines_of(const report::ReportFile& f) {
  std::vector<std::string> out;
  const std::string all = text::from_cp932(f.bytes());
  size_t start = 0;
  while (start < all.size()) {
    const size_t end = all.find("\r\n", start);
    out.push_back(all.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// The box caisson of the floating working: B 16, L 20, H 10, slab 0.6,
// walls 0.4, concrete 24, no footing (type 5), water 10.1.
std::unique_ptr<data::DesignData> box_document(double B = 16) {
  auto d = testing::document_with(
      caisson({.B = B, .L = 20, .H = 10, .F = 0.6, .s = 0.4, .e = 0.4, .widths = {B - 0.8}}));
  data::subSetBlkPts(d->blocks, kSlot);
  return d;
}

struct BoxRun {
  report::ReportFile doc;
  std::unique_ptr<data::DesignData> data;
  FloatingReport report;
  data::testing::RecordingSink sink;
  FloatingCalculation calc;
  FloatingResult after, before;
  FloatingOutcome outcome;
  BoxRun(std::unique_ptr<data::DesignData> d, const FloatingInput& in)
      : data(std::move(d)), report(*data, doc),
        outcome(subCalFuyuTaisyo(*data, kSlot, report, in, after, before, calc, sink)) {}
};

TEST(FloatingReport, TheBoxCaissonStableAsBuilt) {
  BoxRun run(box_document(), FloatingInput{});
  ASSERT_EQ(run.outcome, FloatingOutcome::StableAsBuilt);
  // Slab 16×20×0.6 = 192 m³ at y 0.3; side walls along 0.4×20×9.4 ×2 =
  // 150.4 m³ and end walls across 15.2×0.4×9.4 ×2 = 114.304 m³, both at
  // y 0.6 + 9.4/2 = 5.3; every part on the centre line x 8. Weights ×24,
  // moments weight × centre, each to 0.001.
  // ΣW 10960.896, ΣW·y 1382.4 + 19130.88 + 14539.469 = 35052.749, Gy 3.198.
  // d = 10960.896 / (10.1·16·20) = 3.39136 → 3.391; freeboard 10 − 3.391.
  // Displaced 16×20×3.391 = 1085.12 m³, ×10.1 = 10959.712, Cy 1.6955 →
  // 1.696, W·y 18587.672. I = 20·16³/12 = 6826.667 (B < L: "L・B").
  // GM = 6826.667/1085.12 − (3.198 − 1.696) = 4.789; 0.05·d = 0.170.
  const std::vector<std::string> expected = {
      "$M0 ケーソン浮遊時の安定計算", "$0  1行.PFM",
      // 11 parts of the body list: 2·11 + 6.
      "$R   28 ", "$0  2行.PFM", "01   ケーソン 重量・重心   γ=24.000 (kN/m$U3$Z)", "$0  MHM_FU00.PFM",
      "$H  MHM_FU00.PFM",
      "$0  MHM_FU01.PFM", "01  底  版      ", "02              ", "03  16.000×20.000× 0.600     ", "04     1",
      "05     192.000", "06    4608.000", "07     8.000", "08     36864.000", "09     0.300", "10      1382.400",
      "$0  MHM_FU01.PFM", "01  側  壁      ", "02       縦断側 ", "03   0.400×20.000× 9.400     ", "04     2",
      "05     150.400", "06    3609.600", "07     8.000", "08     28876.800", "09     5.300", "10     19130.880",
      "$0  MHM_FU01.PFM", "01  側  壁      ", "02       横断側 ", "03  15.200× 0.400× 9.400     ", "04     2",
      "05     114.304", "06    2743.296", "07     8.000", "08     21946.368", "09     5.300", "10     14539.469",
      "$0  MHM_FU02.PFM", "01     456.704", "02   10960.896", "03     8.000", "04     87687.168", "05     3.198",
      "06     35052.749", "$H  ",
      // Totals: the caisson alone.
      "$R   5 ", "$0  2行.PFM", "01   全体の重量・重心", "$0  MHM_FU09.PFM", "$2  MHM_FU10.PFM",
      "01  ケーソン      ", "02   10960.896", "03     8.000", "04     3.198", "05     87687.168", "06     35052.749",
      "$2  MHM_FU11.PFM", "01   10960.896", "02     8.000", "03     3.198", "04     87687.168", "05     35052.749",
      // Draught without footing.
      "$0  MHM_FU13.PFM", "01   10960.896", "05  10.1", "06  16.000", "07  20.000", "08   3.391",
      // Freeboard 6.609 ≧ 1.000; no mound depth, no installation block.
      "$0  MHM_FU14.PFM", "01   10.000", "02   3.391", "03   6.609", "04  ≧  1.000",
      "05  ≧  1.000 (m) ･････ OK", "06   0.000",
      // Displaced volume: one part, 2·1 + 6; no mat, no note.
      "$R   8 ", "$0  2行.PFM", "01   浮力・浮心", "$0  MHM_FU00.PFM", "$H  MHM_FU00.PFM", "$0  MHM_FU01.PFM",
      "01  ケーソン    ", "02              ", "03  16.000×20.000× 3.391     ", "04     1", "05    1085.120",
      "06   10959.712", "07     8.000", "08     87677.696", "09     1.696", "10     18587.672", "$0  MHM_FU02.PFM",
      "01    1085.120", "02   10959.712", "03     8.000", "04     87677.696", "05     1.696", "06     18587.672",
      "$H  ",
      "$0  MHM_FU07.PFM", "01  L・B", "02  20.000", "03  16.000", "04    6826.667",
      "$0  MHM_FU08.PFM", "00    6826.667", "01    1085.120", "02   3.198", "03   1.696", "04   4.789",
      "06   0.170", "05  ＞", "07  ≧", "08  OK",
      "$0                  M_FU030.PZK"};
  EXPECT_EQ(lines_of(run.doc), expected);
  ASSERT_EQ(run.report.figures().size(), 1u);
  EXPECT_EQ(run.report.figures()[0].name, "M_FU030.PZK");
}

TEST(FloatingReport, ASymmetricFillingWritesTwoBodies) {
  // The narrow box of the symmetric calculation is unstable as built.
  BoxRun run(box_document(6), FloatingInput{});
  ASSERT_EQ(run.outcome, FloatingOutcome::Filled);
  const std::vector<std::string> lines = lines_of(run.doc);
  std::vector<size_t> heads, seconds, figures;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "$M0 ケーソン浮遊時の安定計算") heads.push_back(i);
    if (lines[i] == "$1  2行.PFM") seconds.push_back(i);
    if (lines[i].rfind("$0                  M_FU03", 0) == 0) figures.push_back(i);
  }
  ASSERT_EQ(heads, std::vector<size_t>{0});
  ASSERT_EQ(seconds.size(), 1u);
  EXPECT_EQ(lines[seconds[0] + 1], "00  不安定であるため、安定材を投入する。");
  // The second body repeats neither the caisson nor the mat: its first
  // table is stabilizer 1's.
  EXPECT_EQ(lines[seconds[0] + 4].rfind("01   安定材 重量・重心    全室に 砂 を ", 0), 0u) << lines[seconds[0] + 4];
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(lines[figures[0]], "$0                  M_FU030.PZK");
  EXPECT_EQ(lines[figures[1]], "$0                  M_FU031.PZK");
  EXPECT_LT(figures[0], seconds[0]);
  EXPECT_EQ(figures[1], lines.size() - 1);
}

// A list of `n` parts of 1×1×1, all under the same names.
SolidList cubes(int n, double volume = 1) {
  SolidList l;
  for (int i = 0; i < n; ++i) {
    append_part(l, {"部材", "", 1, 1, 1, 0.5, 0.5, 1, 1, 0});
    l.Volume[i] = volume;
    l.UnitWeight[i] = 20;
  }
  return l;
}

std::vector<std::string> table(const SolidList& l, int kind, const FloatingControl& c = {},
                               const SolidList& mat = {}) {
  report::ReportFile f;
  subFuyuJuryoTbl(f, l, kind, c, FloatingInput{}, mat);
  return lines_of(f);
}

TEST(FloatingReportTables, TheKeepTogetherLineStopsAt22Parts) {
  EXPECT_EQ(table(cubes(21), 0)[0], "$R   48 ");
  EXPECT_EQ(table(cubes(22), 0)[0], "$0  2行.PFM");
  EXPECT_TRUE(table(SolidList{}, 0).empty());
}

TEST(FloatingReportTables, ASmallPartIsSkippedButStillCountsAndComparesNames) {
  SolidList l = cubes(3);
  l.Volume[0] = 0.0001;  // not printed
  l.Volume[1] = -0.5;    // printed: the magnitude counts
  const std::vector<std::string> t = table(l, 0);
  EXPECT_EQ(t[0], "$R   12 ");  // 2·3 + 6
  // Rows begin after the two header lines: part 1 comes without names
  // because part 0 had the same ones, printed or not.
  EXPECT_EQ(t[5], "$0  MHM_FU03.PFM");
  EXPECT_EQ(t[6].rfind("03  ", 0), 0u);
  EXPECT_EQ(t[8], "05      -0.500");
  EXPECT_EQ(t[14], "$0  MHM_FU03.PFM");
}

TEST(FloatingReportTables, TheShareTextOfADivisor) {
  SolidList l = cubes(2);
  l.Divisor[0] = -2;
  l.Divisor[1] = 1;
  const std::vector<std::string> t = table(l, 0);
  EXPECT_EQ(t[8], "03   1.000× 1.000× 1.000×1/2");
  EXPECT_EQ(t[16], "$0  MHM_FU03.PFM");  // same names: no names
  EXPECT_EQ(t[17], "03   1.000× 1.000× 1.000     ");
}

TEST(FloatingReportTables, TheBallastHeadingNamesChamberAndHalf) {
  FloatingControl c;
  c.BallastChamber = 3;
  c.BallastThickness = 0.25;
  c.BallastUnitWeight = 22.6;
  const char* const halves[3][2] = {{"0", ""}, {"1", "港外側"}, {"2", "港内側"}};
  for (const auto& h : halves) {
    c.BallastHalf = static_cast<int16_t>(h[0][0] - '0');
    EXPECT_EQ(table(cubes(1), 1, c)[2],
              std::string("01   バラスト材 重量・重心    C室") + h[1] + "に コンクリート を 0.250m 投入する  γ=22.60 (kN/m$U3$Z)");
  }
}

TEST(FloatingReportTables, TheMatTableAlwaysCarriesItsNames) {
  SolidList mat = cubes(2, 0);  // no volume: still written
  mat.UnitWeight[0] = 12.5;
  report::ReportFile f;
  subMatJuryoTbl(f, mat);
  const std::vector<std::string> t = lines_of(f);
  EXPECT_EQ(t[0], "$R   8 ");  // 2·2 + 4
  EXPECT_EQ(t[2], "01   摩擦増大マット 重量・重心  γ=12.50 (kN/m$U3$Z)");
  EXPECT_EQ(t[3], "$0  MHM_FU00.PFM");
  EXPECT_EQ(t[4], "$0  MHM_FU01.PFM");
  EXPECT_EQ(t[15], "$0  MHM_FU01.PFM");
  EXPECT_EQ(t[16], "01  部材");
  EXPECT_EQ(t.size(), 26u);  // no total row, no "$H  "
}

TEST(FloatingReportTables, ANegativeLoadIsWrittenButNotCounted) {
  FloatingTotals t;
  t.Name = {"ケーソン", "", "", "", "", "荷重"};
  t.Weight = {100, 0, 0, 0, 0, -5};
  report::ReportFile f;
  subFuyuZentaiTbl(f, t);
  const std::vector<std::string> l = lines_of(f);
  EXPECT_EQ(l[0], "$R   5 ");
  EXPECT_EQ(l[12], "01  荷重");
  EXPECT_EQ(l[13], "02      -5.000");
}

TEST(FloatingReportTables, TheThreeMatThresholds) {
  struct Case {
    double mat_weight;
    bool corrected_heading, note;
  };
  for (const Case& c : {Case{0, false, false}, Case{0.000005, true, false}, Case{0.00002, true, true}}) {
    SCOPED_TRACE(c.mat_weight);
    FloatingTotals t;
    t.Weight[4] = c.mat_weight;
    report::ReportFile f;
    subFuyuZentaiTbl(f, t);
    EXPECT_EQ(lines_of(f)[2], c.corrected_heading ? "01   全体の重量・重心(摩擦増大マット厚分補正)" : "01   全体の重量・重心");
    SolidList mat;
    mat.TotalWeight = c.mat_weight;
    EXPECT_EQ(table(cubes(1), 3, {}, mat).back(),
              c.note ? "00    ※ケーソンの項目は、ケーソン部の摩擦増大マットを含む" : "$H  ");
  }
}

// One body of the box caisson with a summary of the test's choosing.
std::vector<std::string> box_body(const FloatingSummary& s, double mat_weight = 0) {
  auto d = box_document();
  report::ReportFile doc;
  FloatingReport r(*d, doc);
  FloatingCalculation calc;
  calc.MatList.TotalWeight = mat_weight;
  r.subFuyuPDT(kSlot, calc, FloatingTotals{}, SolidList{}, s, FloatingInput{}, 0);
  return lines_of(doc);
}

FloatingSummary summary(double freeboard, double allowance, double gm, double required) {
  FloatingSummary s;
  s.Draught = 3;
  s.Freeboard = freeboard;
  s.FreeboardAllowance = allowance;
  s.GM = gm;
  s.RequiredGM = required;
  return s;
}

TEST(FloatingReportBody, TheFreeboardCheck) {
  const std::vector<std::string> equal = box_body(summary(1, 1, 1, 0.15));
  EXPECT_NE(std::find(equal.begin(), equal.end(), "05  ≧  1.000 (m) ･････ OK"), equal.end());
  const std::vector<std::string> below = box_body(summary(0.999, 1, 1, 0.15));
  EXPECT_EQ(below.back(), "05  ＜  1.000 (m) ･････ OUT");  // the body ends there
  const std::vector<std::string> none = box_body(summary(0.5, 0.0001, 1, 0.15));
  EXPECT_EQ(std::find(none.begin(), none.end(), "04  ≧  0.000"), none.end());
  EXPECT_NE(std::find(none.begin(), none.end(), "$0  MHM_FU08.PFM"), none.end());
  // The freeboard template follows the mat above 0.0001.
  const std::vector<std::string> mat = box_body(summary(2, 1, 1, 0.15), 0.0002);
  EXPECT_NE(std::find(mat.begin(), mat.end(), "$0  MHM_FU19.PFM"), mat.end());
}

TEST(FloatingReportBody, TheMetacentricCheck) {
  struct Case {
    double gm, required;
    const char* sign;
    const char* compare;
    const char* judgement;
  };
  for (const Case& c : {Case{0, 0.15, "05  ＞", "07  ＜", "08  OUT"}, Case{-0.1, 0.15, "05  ＜", "07  ＜", "08  OUT"},
                        Case{0.15, 0.15, "05  ＞", "07  ≧", "08  OK"}}) {
    SCOPED_TRACE(c.gm);
    const std::vector<std::string> l = box_body(summary(5, 1, c.gm, c.required));
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[l.size() - 4], c.sign);
    EXPECT_EQ(l[l.size() - 3], c.compare);
    EXPECT_EQ(l[l.size() - 2], c.judgement);
  }
}

}  // namespace
}  // namespace qdx::floating
