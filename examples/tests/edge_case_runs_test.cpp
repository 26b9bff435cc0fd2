// Small sections run through the engine end to end, in a design run, the
// limit-state pass and the water-level trial, at the edges where a case
// cannot be computed the ordinary way: a block outline that crosses itself,
// an anchor tension that does not reach its requirement, cases that no
// ground reaction carries (a resultant at the toe of the base, beyond the
// toe or the heel, a wall lifted by an upward force), the impulsive
// breaking pressure over a mound crest at the tide level or above it, a
// backfill of zero width. The values are those of
// edge_case_runs_hand_check.py, kept beside this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "examples/tests/engine_in_folder.h"
#include "examples/tests/small_sections.h"
#include "main/app/tests/caisson_document.h"

namespace qdx::examples::testing {
namespace {

using data::DesignData;

// A trial over one sample at 1 s with these levels, the still water level
// at -5.0 and the hydrostatic-difference formula for every pattern.
void one_sample(DesignData& d, double front, double rear) {
  auto& t = d.conditions.trial;
  t.trial_still_level = -5;
  t.trial_time_from = 0;
  t.trial_time_to = 10;
  t.trial_formula.fill(2);
  auto& h = d.time_history;
  h.history_title = "t";
  h.sample_count = 1;
  h.sample_time = {1, 0};
  h.front_level = {front, 0};
  h.back_level = {rear, 0};
}

// The wall of the wave case: 10 m wide from -8 up to +12, on its base.
std::unique_ptr<DesignData> wave_wall() {
  auto d = small_block();
  auto& p = d->blocks.block_table[0].polygon;
  p.ref_y = -8;
  p.vertex_y[1] = p.vertex_y[2] = 20;
  p.label_y = 2;
  auto& cp = d->check_points[0];
  cp.point_y = {-8, -8, 0};
  cp.front_toe = {0, -8};
  cp.rear_toe = {10, -8};
  auto& c = d->conditions;
  c.wave_top_level = 12;
  c.case_switches[0][0][0] = kOn;
  c.breaking_effect[0] = 2;  // Hmax as given
  c.wave_hmax[0] = 8;
  c.wave_h13[0] = 4.5;
  c.wave_period[0] = 10;
  c.ground_h[0] = -15;
  c.ground_hb[0] = -16;
  c.ground_h_prime = -8;
  c.ground_d = 0;  // the mound crest at the tide level
  c.impulsive_breaking[0] = 1;
  c.berm_width = 10;
  return d;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

// The lines of a report (UTF-8) from the first one equal to `from`.
std::vector<std::string> lines_from(const std::vector<std::string>& lines, const std::string& from, size_t n) {
  for (size_t k = 0; k < lines.size(); ++k)
    if (lines[k] == from) return std::vector<std::string>(lines.begin() + k, lines.begin() + std::min(lines.size(), k + n));
  return {};
}

const char kNegativeEnd[] =
    "error|底面反力値がマイナスとなるケースがありました。    \n"
    "支持力検討、地盤反力図の帳票作成はキャンセルしています。  \n";

// The Bishop loads and the case-forces CSV without a load width, in place
// of q = (p1 + p2) b / 4b' over 2b' = 0.
const char kNoWidth[] = "00      載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)";
const char kNoWidthLifted[] = "00      壁体が浮き上がり、載荷幅はとれない (2b' = ----,  q = ----)";
const char kNoWidthCsv[] = ", 載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)";

TEST(EdgeCaseRuns, CrossedBlockOutlineIsRefused) {
  auto d = small_block();
  auto& p = d->blocks.block_table[0].polygon;
  const double xs[] = {0, 0, 10, 10}, ys[] = {0, 5, 0, 5};  // a bow-tie
  for (int k = 0; k < 4; ++k) p.vertex_x[k] = xs[k], p.vertex_y[k] = ys[k];
  earthquake_case(*d, force(0, 300, 5, 2));
  one_sample(*d, -4, -4.5);
  for (bool trial : {false, true}) {
    SCOPED_TRACE(trial);
    EngineInFolder r(*d, trial);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.read("mode.flg"), "-1\r\n");
    EXPECT_EQ(r.messages, "error| ERROR:ブロック分割 \n");
    EXPECT_FALSE(r.dir.exists("QBTRES.DAT"));
    EXPECT_FALSE(r.dir.exists("doc_TURES.CSV"));
  }
}

// V = 1000 + 3000, H = 2000 at 1 m above the base, Fs before the anchor
// 0.6 x 4000 / 2000 = 1.200 against 1.2006 required. The closed form asks
// for 2.000 kN/m, the factor reaches 1.201 only at 3.333: the refinement
// stops at 3.000, and the case is judged with it: Fs = 0.6 x 4003 / 2000 =
// 1.2009, down to 1.200, NG; Fo = (20000 + 5 x 3) / 2000 = 10.007. Base:
// x = 18015 / 4003 = 4.500, e = 0.500, p1 = 400.3 x 1.3 = 520.390, p2 =
// 400.3 x 0.7 = 280.210, q = 800.6 x 10 / 4 / 4.5 = 444.778.
TEST(EdgeCaseRuns, AnchorTensionShortOfItsRequirementIsJudged) {
  auto d = small_block();
  earthquake_case(*d, force(3000, 2000, 5, 2));
  d->conditions.safety_factors.sf_sliding[1] = 1.2006;
  auto& a = d->conditions.anchor;
  a.anchor_study = 1;
  a.anchor_angle = 90;
  a.anchor_x = 5, a.anchor_y = 6;
  a.anchor_spacing = 1.0;
  EngineInFolder r(*d, false);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.read("mode.flg"), "0\r\n");
  EXPECT_EQ(r.messages,
            "アンカー工法による検討|必要アンカー張力の計算で所要の安全率に達しませんでした。\n"
            "  H.W.L.  +0.000m 地震時－港外側  a点  滑動\n\nアンカー諸元、壁体構成等を見直して下さい。\n"
            "アンカー種別|選択されたアンカー[STRAND 12.7x1]\n\n   波圧時    ----- (kN)\n"
            "   地震時    3.000(kN)      Tas=  73.2(kN)    \n   津波時    ----- (kN)\n"
            "END|正常終了しました。\n");
  const std::vector<std::string> res = lines_of(r.read("QBTRES.DAT"));
  ASSERT_EQ(res.size(), 10u);
  EXPECT_EQ(res[1], "   0,   2,   0,   0.000");
  EXPECT_EQ(res[3], "   1.200,   1.201,   1,  10.007,   1.100,   0");
  EXPECT_EQ(res[7], "   1.200,   1.201,  10.000,   1.100,1");  // before the anchor, anchor used
  EXPECT_EQ(res[8], "   1.000, 520.390, 280.210, 500.000,  10.000");
  const std::vector<std::string> hsk = lines_of(r.read("QBTHSK.DAT"));
  ASSERT_EQ(hsk.size(), 3u);
  EXPECT_EQ(hsk[2], "0,2,0,0.000,4003.000,2000.000,10.000,10.000,4.5000,0.500,520.390,280.210,1.000,0.000,0.000,"
                    "0.000,45.000,0.500,444.778,2000.000,9.000,0,0.000,0.000");
  // The trial leaves the anchor out: the same section completes without it.
  one_sample(*d, -4, -4.5);
  EngineInFolder t(*d, true);
  EXPECT_EQ(t.exit_code, 0);
  EXPECT_EQ(t.messages, "水位トライアル計算|正常終了しました。\n");
}

// W = 1000 at x = 5 and H = 1000 at 5 m above the base: Mv = 5000 = Mh, the
// resultant at the toe (x = 0). Fs = 0.600 and Fo = 1.000, both NG; the
// reaction is flagged as one beyond the toe: no toe pressure, no bearing
// check (the ground line ends with -1), the run completes with the message
// of a negative reaction; the reports show x = 0 with what it means in
// place of p1 = 2V / (3 x 0), that there is no load width in place of q
// over 2b' = 0, no formula of a bearing capacity, and the toe pressure ∞
// beyond the allowable one.
TEST(EdgeCaseRuns, ResultantAtTheToeIsFlaggedAndTheRunCompletes) {
  auto d = small_block();
  earthquake_case(*d, force(0, 1000, 5, 6));
  EngineInFolder r(*d, false);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.read("mode.flg"), "0\r\n");
  EXPECT_EQ(r.messages, kNegativeEnd);
  const std::vector<std::string> res = lines_of(r.read("QBTRES.DAT"));
  ASSERT_EQ(res.size(), 10u);
  EXPECT_EQ(res[3], "   0.600,   1.000,   1,   1.000,   1.100,   1");
  EXPECT_EQ(res[8], "   1.000,   0.000,   0.000, 500.000,   0.000");
  EXPECT_EQ(res[9], "0,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,"
                    "   0.000,   0.000,   0.000,   0.000,   0.000,      -1");
  const std::vector<std::string> hsk = lines_of(r.read("QBTHSK.DAT"));
  ASSERT_EQ(hsk.size(), 3u);
  EXPECT_EQ(hsk[2], "0,2,0,0.000,1000.000,1000.000,10.000,0.000,0.0000,5.000,0.000,0.000,1.000,0.000,0.000,0.000,"
                    "45.000,1.000,0.000,1000.000,0.000,0,0.000,0.000");
  // The bearing report: the reaction of the case, and no ground drawing.
  const std::vector<std::string> shiji = lines_of(r.utf8("11SHIJI.PDT"));
  const std::vector<std::string> at_toe = {
      "$0  2行.PFM", "00      e > B/6 =  1.667 (m)、  x =  0.000 (m)",
      "01      合力の作用位置が壁体底面の端にあり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)"};
  EXPECT_EQ(lines_from(shiji, "$0  2行.PFM", 3), at_toe);
  EXPECT_FALSE(has_line(shiji, "$0  MBM_SJ02.PFM"));
  EXPECT_EQ(lines_from(shiji, "$0  MBM_SJ05.PFM", 5),
            (std::vector<std::string>{"$0  MBM_SJ05.PFM", "00        ∞", "01   500.000", "02  ＞", "03  OUT"}));
  EXPECT_FALSE(has_line(shiji, "$M2 支持地盤の検討"));
  EXPECT_EQ(r.read("11SHIJI.PZA"), "");
  EXPECT_EQ(lines_from(lines_of(r.utf8("各ケースの支持力.CSV")), ",,三角形分布(通常偏心)", 8),
            (std::vector<std::string>{",,三角形分布(通常偏心)", ",,x = 0.000 (m)",
                                      ",,合力の作用位置が壁体底面の端にあり、地盤反力は求まらない (p1 = ∞)", "",
                                      ",【支持地盤】", ",,A断面", ",,地盤反力が求まらないため、支持力は計算できない", ""}));
  // The eccentric-load report: the reaction's section and the Bishop loads
  // of the case; the case-forces CSV alike.
  const std::vector<std::string> hensin = lines_of(r.utf8("09HENSIN.PDT"));
  EXPECT_EQ(lines_from(hensin, "$0  2行.PFM", 3), at_toe);
  EXPECT_EQ(lines_from(hensin, "$M3 ビショップ法に用いる荷重", 4),
            (std::vector<std::string>{"$M3 ビショップ法に用いる荷重", "$0  2行.PFM", kNoWidth,
                                      "01      H － R = 1000.000 (kN/m)"}));
  EXPECT_EQ(lines_from(lines_of(r.utf8("各ケースの外力.CSV")), ", 三角形分布", 4),
            (std::vector<std::string>{", 三角形分布", ", 合力の作用位置が壁体底面の端にあり、地盤反力は求まらない",
                                      ", p1 = ∞ (kN/m2)   p2 = 0.000 (kN/m2)   b' = 0.000 (m)", kNoWidthCsv}));

  // The trial: the tsunami buoyancy of the whole section, 50 m3 x 10 = 500,
  // halves V; a push force of 500 at 5 m above the base keeps Mv = Mh =
  // 2500. The step's row carries the flagged reaction and no bearing or
  // Bishop values; the run completes.
  d->forces.trial_force_table.entry_counts[0] = 1;
  d->forces.trial_force_table.entries[0][0] = force(0, 500, 5, 6);
  one_sample(*d, -4, -4.5);
  EngineInFolder t(*d, true);
  EXPECT_EQ(t.exit_code, 0);
  EXPECT_EQ(t.read("mode.flg"), "0\r\n");
  EXPECT_EQ(t.messages, "水位トライアル計算|正常終了しました。\n");
  const std::vector<std::string> log = lines_of(t.utf8("doc_TUTRL.CSV"));
  ASSERT_GE(log.size(), 3u);
  const std::string& row = log[2];
  EXPECT_EQ(row.substr(0, row.find(",,500.000")), "1.0,-4.000000,-4.500000,0.500000,-5.000000,,押し波,非越流,静水圧差式,,0.600,1.000");
  EXPECT_NE(row.find(",500.000,500.000,2500.000,2500.000,0.600,"), std::string::npos) << row;
  // p1 without bound, above the allowable 500 (OUT), p2 and b, then the
  // empty bearing columns of section A and the empty Bishop values.
  const std::string tail = ",∞ OUT,0.000,0.000," + std::string(4, ',') + "," + std::string(5, ',');
  EXPECT_EQ(row.substr(row.size() - tail.size()), tail) << row;
}

// The reports, drawings, tables and result files of the folder as UTF-8
// text, for a look for a value that must be nowhere.
std::vector<std::string> outputs(const EngineInFolder& r) {
  std::vector<std::string> texts;
  for (const auto& e : std::filesystem::directory_iterator(r.dir.path())) {
    const std::string name = e.path().filename().string();
    for (const char* suffix : {".PDT", ".PZA", ".CSV", ".DAT", ".DMX"})
      if (name.size() > 4 && name.compare(name.size() - 4, 4, suffix) == 0) texts.push_back(r.utf8(name));
  }
  return texts;
}

bool appears(const std::vector<std::string>& texts, const std::string& value) {
  for (const std::string& t : texts)
    if (t.find(value) != std::string::npos) return true;
  return false;
}

// Cases that no ground reaction carries, on the small block (W = 1000 at x
// = 5, B = 10, B / 6 = 1.667, moments of the cases towards the sea about
// the sea-side heel: the twins give the same numbers), the values of
// edge_case_runs_hand_check.py:
// - H 1200 at 5 m above the base: Mv = 5000, Mh = 6000, the resultant 1 m
//   beyond the toe (x = -1, e = 6); Fs 0.500, Fo 0.833, NG; 2V / 3x =
//   -666.667, 3x = -3 and q = -500 were shown before;
// - an upward force of 1100 at x 5 lifts the wall (V = -100, Mv = -500):
//   with H 60 at the base x = 5, e = 0, the uniform p1 = V / B = -10 (once
//   "-10.000 ≦ 500 OK"), Fs = 0.6 x -100 / 60 = -1.000 NG, i = -0.6 (once
//   passed over as below 0.1); with H -120 at 5 m above the base (Mh =
//   -600) x = -1, e = 6, whose 2V / 3x = +66.667 and 3x = -3 were taken as
//   a reaction and checked for bearing; Fs 0.500, Fo 0.833, NG;
// - H -1200 at 5 m above the base: Mh = -6000, the resultant 1 m beyond the
//   heel (x = 11, e = -6), which the option "等分布とする" spread as p1 = 100
//   "≦ 500 OK"; H -1000: x = 10, at the heel. Fs -0.500 and Fo -0.833 (or
//   -0.600 and -1.000) NG.
// Each reads as the resultant at the toe: the reports show the toe pressure
// without bound and beyond the allowable one, with a note of why in place
// of a diagram (a lifted wall keeps the lines of x, e and i, which divide
// by its upward V, with dashes), that there is no load width in place of the Bishop loads
// and that the bearing cannot be computed in place of every section's
// formulas (none of them divides by 0), no bearing check, the run completes
// with the message of a negative reaction. The trial (its push case): V
// halved by the buoyancy and the force of the step gives the same x.
struct NoReactionRow {
  const char* what;
  data::OtherForce force;
  int side, reverse_option;
  const char* factors;                    // the first factor line of QBTRES
  const char* hsk;                        // the case line of QBTHSK
  std::vector<std::string> reaction;      // the wall-base section
  std::vector<std::string> inclination;   // the load inclination's lines
  std::vector<std::string> bishop;        // the Bishop loads: no load width, and H - R
  std::vector<std::string> bearing_csv;   // from ",【底面反力】"
  std::vector<std::string> forces_csv;    // from the safety-factor block
  const char* sheet_e;                    // e in the result sheet ("  ----" for a lifted wall)
  std::vector<std::string> never;         // values no output shows
  bool trial;
  data::OtherForce trial_force;
  const char* trial_sums;                 // Fs, Fo, ΣV, ΣH, ΣMV, ΣMH of the step
};

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<std::string> kBeyondToeReaction = {
    "$0  MBM_SJ00.PFM", "00    5000.000", "01    6000.000", "02  1000.000", "03  -1.000", "04  10.000",
    "05   6.000", "06       0.000", "$0  2行.PFM", "00      e > B/6 =  1.667 (m)、  x = -1.000 (m) ＜ 0",
    "01      合力の作用位置が壁体底面の外にあり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)"};
const std::vector<std::string> kBeyondHeelReaction = {
    "$0  MBM_SJ00.PFM", "00    5000.000", "01   -6000.000", "02  1000.000", "03  11.000", "04  10.000",
    "05  -6.000", "06       0.000", "$0  2行.PFM",
    "00      e < 0, |e| > B/6 =  1.667 (m)、  x' = B － x = 10.000 － 11.000 = -1.000 (m) ＜ 0",
    "01      合力の作用位置が壁体底面の外にあり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)"};
// A lifted wall (V = -100, Mv = -500) keeps every line of the wall base
// with its moments, V and B: the lever arm x = (MV - MH) / V, the
// eccentricity and the load inclination i = H / V, which divide by its
// upward V, show the dashes, and what that means stands below them and in
// place of any diagram. `mh` is MH as the form's field, `mh_csv` as the
// CSVs write it, `h` the horizontal force.
std::vector<std::string> lifted_reaction(const std::string& mh) {
  return {"$0  MBM_SJ00.PFM", "00    -500.000", "01  " + mh, "02  -100.000", "03    ----", "04  10.000", "05    ----",
          "06       0.000", "$0  3行.PFM", "00      鉛直力 V = -100.000 (kN/m) ＜ 0",
          "01      壁体が浮き上がり、合力の作用位置と偏心量は求まらない",
          "02      壁体が浮き上がり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)"};
}
std::vector<std::string> lifted_inclination(const std::string& h) {
  return {"01      i = H/V = " + h + " / (-100.000) =   ----", "02      壁体が浮き上がり、荷重傾斜率は求まらない"};
}
std::vector<std::string> lifted_bearing_csv(const std::string& mh_csv) {
  return {",【底面反力】", ",, x = (Mv-Mh)/V = (-500.000-" + mh_csv + ")/(-100.000) = ---- (m)",
          ",, e = b/2-x = 10.000/2.0 - ---- = ---- (m)",
          ",,V = -100.000 (kN/m) < 0、壁体が浮き上がり、合力の作用位置と偏心量は求まらない",
          ",,壁体が浮き上がり、地盤反力は求まらない (p1 = ∞)", ""};
}
std::vector<std::string> lifted_forces_csv(const std::string& mh_csv, const std::string& h) {
  return {",《偏心傾斜荷重(安全率法)》", ", x = (∑V・x - ∑H・y)/∑V = (-500.000 - " + mh_csv + ")/(-100.000) = ---- (m)",
          ", e = B/2-x = 10.000/2.0 - ---- = ---- (m)", ", V = -100.000 (kN/m) < 0、壁体が浮き上がり、地盤反力は求まらない",
          ", p1 = ∞ (kN/m2)   p2 = 0.000 (kN/m2)   b' = 0.000 (m)", ", q  = (p1 + p2)*b'/(4*x) = ---- (kN/m2)",
          ", 2b'= 2x = ---- (m)、壁体が浮き上がり、載荷幅はとれない", ", H  = " + h + " (kN/m)"};
}
// The bearing CSV's sections of a case without a bearing check, in place
// of formulas over the zeros of the reset records.
std::vector<std::string> without_bearing(const std::vector<std::string>& wall_base) {
  return joined(wall_base,
                {",【支持地盤】", ",,A断面", ",,地盤反力が求まらないため、支持力は計算できない", "", ""});
}

const std::vector<std::string> kBeyondToeCsv = {
    ",【底面反力】", ",, x = (Mv-Mh)/V = (5000.000-6000.000)/1000.000 = -1.000 (m)",
    ",, e = b/2-x = 10.000/2.0-(-1.000) = 6.000 (m)", ",,三角形分布(通常偏心)", ",,x = -1.000 (m) < 0",
    ",,合力の作用位置が壁体底面の外にあり、地盤反力は求まらない (p1 = ∞)", ""};
const std::vector<std::string> kBeyondHeelCsv = {
    ",【底面反力】", ",, x = (Mv-Mh)/V = (5000.000-(-6000.000))/1000.000 = 11.000 (m)",
    ",, e = b/2-x = 10.000/2.0-11.000 = -6.000 (m)", ",,三角形分布(逆偏心)", ",,x' = b-x = 10.000 - 11.000 = -1.000 (m) < 0",
    ",,合力の作用位置が壁体底面の外にあり、地盤反力は求まらない (p1 = ∞)", ""};
const std::vector<std::string> kBeyondToeForces = {
    ",《偏心傾斜荷重(安全率法)》", ", x = (∑V・x - ∑H・y)/∑V = (5000.000 - 6000.000)/1000.000 = -1.000 (m)",
    ", e = B/2-x = 10.000/2.0 - (-1.000) = 6.000 (m)", ", 三角形分布", ", 合力の作用位置が壁体底面の外にあり、地盤反力は求まらない",
    ", p1 = ∞ (kN/m2)   p2 = 0.000 (kN/m2)   b' = 0.000 (m)", kNoWidthCsv, ", H  = 1200.000 (kN/m)"};
const std::vector<std::string> kBeyondHeelForces = {
    ",《偏心傾斜荷重(安全率法)》", ", x = (∑V・x - ∑H・y)/∑V = (5000.000 - (-6000.000))/1000.000 = 11.000 (m)",
    ", e = B/2-x = 10.000/2.0 - 11.000 = -6.000 (m)", ", 三角形分布", ", 合力の作用位置が壁体底面の外にあり、地盤反力は求まらない",
    ", p1 = ∞ (kN/m2)   p2 = 0.000 (kN/m2)   b' = 0.000 (m)", kNoWidthCsv, ", H  = -1200.000 (kN/m)"};

const NoReactionRow kNoReactionRows[] = {
    {"1 m beyond the toe", force(0, 1200, 5, 6), 0, 0, "   0.500,   1.000,   1,   0.833,   1.100,   1",
     "0,2,0,0.000,1000.000,1200.000,10.000,0.000,0.0000,6.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,1.200,"
     "0.000,1200.000,0.000,0,0.000,0.000",
     kBeyondToeReaction, {"01      i = H/V = 1200.000 / 1000.000 =  1.200"},
     {kNoWidth, "01      H － R = 1200.000 (kN/m)"}, without_bearing(kBeyondToeCsv),
     kBeyondToeForces, " 6.000", {"-666.66", "-3.000", "-500.000"}, true, force(0, 600, 5, 6),
     ",0.500,0.833,,500.000,600.000,2500.000,3000.000,"},
    {"1 m beyond the toe, towards the sea", force(0, 1200, 5, 6), 1, 0,
     "   0.500,   1.000,   1,   0.833,   1.100,   1",
     "0,3,0,0.000,1000.000,1200.000,10.000,0.000,0.0000,6.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,1.200,"
     "0.000,1200.000,0.000,0,0.000,0.000",
     kBeyondToeReaction, {"01      i = H/V = 1200.000 / 1000.000 =  1.200"},
     {kNoWidth, "01      H － R = 1200.000 (kN/m)"}, without_bearing(kBeyondToeCsv),
     kBeyondToeForces, " 6.000", {"-666.66", "-3.000", "-500.000"}, false, {}, ""},
    {"lifted, x = 5", force(-1100, 60, 5, 1), 0, 0, "  -1.000,   1.000,   1,   0.000,   1.100,   2",
     "0,2,0,0.000,-100.000,60.000,10.000,0.000,0.0000,0.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,-0.600,"
     "0.000,60.000,0.000,0,0.000,0.000",
     lifted_reaction("     0.000"), lifted_inclination("60.000"), {kNoWidthLifted, "01      H － R = 60.000 (kN/m)"},
     without_bearing(lifted_bearing_csv("0.000")), lifted_forces_csv("0.000", "60.000"), "  ----",
     {"-10.000", "-10.00"}, true, force(-550, 30, 5, 1), ",-1.000,----,,-50.000,30.000,-250.000,0.000,"},
    {"lifted, x = -1, towards the sea", force(-1100, -120, 5, 6), 1, 0,
     "   0.500,   1.000,   1,   0.833,   1.100,   1",
     "0,3,0,0.000,-100.000,-120.000,10.000,0.000,0.0000,6.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,1.200,"
     "0.000,-120.000,0.000,0,0.000,0.000",
     lifted_reaction("  -600.000"), lifted_inclination("-120.000"),
     {kNoWidthLifted, "01      H － R = -120.000 (kN/m)"}, without_bearing(lifted_bearing_csv("(-600.000)")),
     lifted_forces_csv("(-600.000)", "-120.000"), "  ----",
     {"66.66", "-3.000"}, false, {}, ""},
    {"1 m beyond the heel, spread uniformly by the option", force(0, -1200, 5, 6), 0, 0,
     "  -0.500,   1.000,   1,  -0.833,   1.100,   1",
     "0,2,0,0.000,1000.000,-1200.000,10.000,0.000,0.0000,-6.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,"
     "-1.200,0.000,-1200.000,0.000,1,0.000,0.000",
     kBeyondHeelReaction, {"01      i = H/V = -1200.000 / 1000.000 = -1.200"},
     {kNoWidth, "01      H － R = -1200.000 (kN/m)"}, without_bearing(kBeyondHeelCsv),
     kBeyondHeelForces, "-6.000", {"100.000"}, true, force(0, -600, 5, 6),
     ",-0.500,-0.833,,500.000,-600.000,2500.000,-3000.000,"},
    {"1 m beyond the heel, reversed by the option", force(0, -1200, 5, 6), 0, 1,
     "  -0.500,   1.000,   1,  -0.833,   1.100,   1",
     "0,2,0,0.000,1000.000,-1200.000,10.000,0.000,0.0000,-6.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,"
     "-1.200,0.000,-1200.000,0.000,1,0.000,0.000",
     kBeyondHeelReaction, {"01      i = H/V = -1200.000 / 1000.000 = -1.200"},
     {kNoWidth, "01      H － R = -1200.000 (kN/m)"}, without_bearing(kBeyondHeelCsv),
     kBeyondHeelForces, "-6.000", {"-666.66", "-3.000"}, false, {}, ""},
    {"1 m beyond the heel towards the sea, spread uniformly by the option", force(0, -1200, 5, 6), 1, 0,
     "  -0.500,   1.000,   1,  -0.833,   1.100,   1",
     "0,3,0,0.000,1000.000,-1200.000,10.000,0.000,0.0000,-6.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,"
     "-1.200,0.000,-1200.000,0.000,1,0.000,0.000",
     kBeyondHeelReaction, {"01      i = H/V = -1200.000 / 1000.000 = -1.200"},
     {kNoWidth, "01      H － R = -1200.000 (kN/m)"}, without_bearing(kBeyondHeelCsv),
     kBeyondHeelForces, "-6.000", {"100.000"}, false, {}, ""},
    {"at the heel, spread uniformly by the option", force(0, -1000, 5, 6), 0, 0,
     "  -0.600,   1.000,   1,  -1.000,   1.100,   1",
     "0,2,0,0.000,1000.000,-1000.000,10.000,0.000,0.0000,-5.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,"
     "-1.000,0.000,-1000.000,0.000,1,0.000,0.000",
     {"$0  MBM_SJ00.PFM", "00    5000.000", "01   -5000.000", "02  1000.000", "03  10.000", "04  10.000",
      "05  -5.000", "06       0.000", "$0  2行.PFM",
      "00      e < 0, |e| > B/6 =  1.667 (m)、  x' = B － x = 10.000 － 10.000 =  0.000 (m)",
      "01      合力の作用位置が壁体底面の端にあり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)"},
     {"01      i = H/V = -1000.000 / 1000.000 = -1.000"}, {kNoWidth, "01      H － R = -1000.000 (kN/m)"},
     without_bearing({",【底面反力】", ",, x = (Mv-Mh)/V = (5000.000-(-5000.000))/1000.000 = 10.000 (m)",
                      ",, e = b/2-x = 10.000/2.0-10.000 = -5.000 (m)", ",,三角形分布(逆偏心)",
                      ",,x' = b-x = 10.000 - 10.000 = 0.000 (m)",
                      ",,合力の作用位置が壁体底面の端にあり、地盤反力は求まらない (p1 = ∞)", ""}),
     {",《偏心傾斜荷重(安全率法)》", ", x = (∑V・x - ∑H・y)/∑V = (5000.000 - (-5000.000))/1000.000 = 10.000 (m)",
      ", e = B/2-x = 10.000/2.0 - 10.000 = -5.000 (m)", ", 三角形分布",
      ", 合力の作用位置が壁体底面の端にあり、地盤反力は求まらない",
      ", p1 = ∞ (kN/m2)   p2 = 0.000 (kN/m2)   b' = 0.000 (m)", kNoWidthCsv, ", H  = -1000.000 (kN/m)"},
     "-5.000", {"100.000"}, false, {}, ""},
};

TEST(EdgeCaseRuns, NoGroundReactionReadsAsTheResultantAtTheToe) {
  const std::vector<std::string> toe_out = {"$0  MBM_SJ05.PFM", "00        ∞", "01   500.000", "02  ＞", "03  OUT",
                                            "04  基礎捨石の許容支持力　ならば　OK", "$E"};
  for (const NoReactionRow& row : kNoReactionRows) {
    SCOPED_TRACE(row.what);
    auto d = small_block();
    d->conditions.negative_e_reaction = static_cast<int16_t>(row.reverse_option);
    const int pattern = 2 + row.side;
    earthquake_case(*d, row.force, row.side);
    EngineInFolder r(*d, false);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.read("mode.flg"), "0\r\n");
    EXPECT_EQ(r.messages, kNegativeEnd);
    const std::vector<std::string> res = lines_of(r.read("QBTRES.DAT"));
    ASSERT_EQ(res.size(), 10u);
    EXPECT_EQ(res[1], "   0,   " + std::to_string(pattern) + ",   0,   0.000");
    EXPECT_EQ(res[3], row.factors);
    EXPECT_EQ(res[8], "   1.000,   0.000,   0.000, 500.000,   0.000");
    EXPECT_EQ(res[9], "0,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,"
                      "   0.000,   0.000,   0.000,   0.000,   0.000,      -1");
    const std::vector<std::string> hsk = lines_of(r.read("QBTHSK.DAT"));
    ASSERT_EQ(hsk.size(), 3u);
    EXPECT_EQ(hsk[2], row.hsk);
    // The bearing report: the reaction's section, the toe pressure beyond
    // any, and no ground section or drawing.
    const std::vector<std::string> shiji = lines_of(r.utf8("11SHIJI.PDT"));
    EXPECT_EQ(lines_from(shiji, "$M2 壁体底面における地盤反力", 100),
              joined(joined({"$M2 壁体底面における地盤反力"}, row.reaction), toe_out));
    EXPECT_FALSE(has_line(shiji, "$M2 支持地盤の検討"));
    EXPECT_EQ(r.read("11SHIJI.PZA"), "");
    // The eccentric-load report: never passed over for its inclination; the
    // same section, the Bishop values without bound.
    const std::vector<std::string> hensin = lines_of(r.utf8("09HENSIN.PDT"));
    std::vector<std::string> block = joined({"00    荷重傾斜率 i"}, row.inclination);
    block = joined(block, {"$M3 壁体底面における地盤反力"});
    block = joined(block, row.reaction);
    block = joined(block, {"$0  1行.PFM", "$M3 ビショップ法に用いる荷重", "$0  2行.PFM"});
    block = joined(block, row.bishop);
    block = joined(block, {"## HSK END    " + std::to_string(pattern), "$E"});
    EXPECT_EQ(lines_from(hensin, "00    荷重傾斜率 i", 100), block);
    EXPECT_EQ(lines_from(lines_of(r.utf8("各ケースの支持力.CSV")), ",【底面反力】", row.bearing_csv.size()),
              row.bearing_csv);
    EXPECT_EQ(lines_from(lines_of(r.utf8("各ケースの外力.CSV")), ",《偏心傾斜荷重(安全率法)》", row.forces_csv.size()),
              row.forces_csv);
    const std::string sheet = r.utf8("12KEKB.PZA");
    EXPECT_NE(sheet.find(std::string("    P1 =      ∞ (kN/m\\U2)    偏心量 e =") + row.sheet_e + " (m)"),
              std::string::npos);
    EXPECT_NE(sheet.find("     b =   0.000 (m)"), std::string::npos);
    // No output carries the pressure or width the diagram's formulas give,
    // nor a passing check of the toe pressure.
    const std::vector<std::string> texts = outputs(r);
    for (const std::string& value : row.never) EXPECT_FALSE(appears(texts, value)) << value;
    EXPECT_FALSE(has_line(shiji, "03  OK "));

    // The trial (its tsunami cases alone, once per kind): the step's row
    // carries the reaction of the case at the toe (p1 without bound, OUT),
    // no bearing and no Bishop values, so does its entry among the largest
    // toe pressures.
    if (!row.trial) continue;
    d->forces.trial_force_table.entry_counts[0] = 1;
    d->forces.trial_force_table.entries[0][0] = row.trial_force;
    one_sample(*d, -4, -4.5);
    EngineInFolder t(*d, true);
    EXPECT_EQ(t.exit_code, 0);
    EXPECT_EQ(t.messages, "水位トライアル計算|正常終了しました。\n");
    const std::vector<std::string> log = lines_of(t.utf8("doc_TUTRL.CSV"));
    ASSERT_GE(log.size(), 3u);
    EXPECT_NE(log[2].find(row.trial_sums), std::string::npos) << log[2];
    const std::string tail = ",∞ OUT,0.000,0.000," + std::string(4, ',') + "," + std::string(5, ',');
    EXPECT_EQ(log[2].substr(log[2].size() - tail.size()), tail) << log[2];
    const std::vector<std::string> ranked = lines_of(t.utf8("doc_TURES.CSV"));
    ASSERT_GE(ranked.size(), 4u);
    // One entry among the largest toe pressures of the push, none of the pull.
    EXPECT_EQ(ranked[ranked.size() - 3], "1");
    const std::string entry = "∞ OUT,0.000000,0.000000,1.000000,-4.000000,-4.500000,";
    EXPECT_EQ(ranked[ranked.size() - 2].substr(0, entry.size()), entry);
    EXPECT_EQ(ranked.back(), "0");
  }
}

// Under the partial-factor method the mean values give no load width: 2x =
// 0 at the toe, 2 (B - x) = 2 (10 - 10) = 0 at the heel and 2 (10 - 11) =
// -2.000 beyond it (taken as the reversed width under the option "等分布と
// する", which spreads only a resultant inside the base), 2x = -2.000 beyond
// the toe, and a lifted wall (V = -100) none whatever 2x is (2 x -500 / -100
// = 10, where V / 2x would be -10). q = V / 2b' would divide by 0 or have no
// bound: the report and the CSV say there is no load width in place of q,
// qd and 2b'; the eccentric-load file carries 2b' and q as 0. The lifted
// wall keeps the lines of 2x and of i = H / V = 60 / -100 with dashes for
// their values, which divide by its upward V, and so do 2b', q and qd in
// its statements and in its CSV block; the other cases show i = H / V.
TEST(EdgeCaseRuns, NoGroundReactionLeavesNoLoadWidthUnderPartialFactors) {
  struct Row {
    const char* what;
    data::OtherForce force;
    const char* hsk;
    std::vector<std::string> width;  // from the width's heading to the Bishop values
    std::vector<std::string> csv;
    std::vector<std::string> inclination;  // after "荷重傾斜率 i"
  };
  auto bishop = [](const char* statement) {
    return std::vector<std::string>{"$M3 ビショップ法に用いる設計用値", "$0  1行.PFM", statement};
  };
  const std::vector<std::string> no_width =
      bishop("00      載荷幅はとれない (2b' = 0,  q$Sd$Z = γ$Sq$Z・V / 2b' = ∞)");
  const Row rows[] = {
      {"at the toe", force(0, 1000, 5, 6),
       "0,2,0,0.000,1000.000,1000.000,10.000,0.000,0.0000,5.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,1.000,"
       "0.000,1000.000,0.000,0,1000.000,1000.000",
       joined({"$M3 載荷幅および載荷重", "$0  4行.PFM", "00      2x = 2・(M$SV$Z － M$SH$Z) / V",
               "01         = 2×( 5000.000 －  5000.000) /  1000.000 =  0.000 (m)",
               "02      2x = 0 より合力の作用位置は壁体底面の端", "03      載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)"},
              no_width),
       {",《偏心傾斜荷重(部分係数法)》",
        ", 2x  = 2(∑V・x - ∑H・y)/∑V = 2.0*(5000.000 - 5000.000)/1000.000 = 0.000 (m)",
        ", 合力の作用位置が壁体底面の端にあり、載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)",
        ", qd  = γq・q = ∞ (kN/m2)", ", Hd  = 1000.000 (kN/m)"},
       {"01      i = H/V = 1000.000 / 1000.000 =  1.000"}},
      {"1 m beyond the toe", force(0, 1200, 5, 6),
       "0,2,0,0.000,1000.000,1200.000,10.000,0.000,0.0000,6.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,1.200,"
       "0.000,1200.000,0.000,0,1000.000,1200.000",
       joined({"$M3 載荷幅および載荷重", "$0  4行.PFM", "00      2x = 2・(M$SV$Z － M$SH$Z) / V",
               "01         = 2×( 5000.000 －  6000.000) /  1000.000 = -2.000 (m)",
               "02      2x ＜ 0 より合力の作用位置は壁体底面の外", "03      載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)"},
              no_width),
       {",《偏心傾斜荷重(部分係数法)》",
        ", 2x  = 2(∑V・x - ∑H・y)/∑V = 2.0*(5000.000 - 6000.000)/1000.000 = -2.000 (m)",
        ", 合力の作用位置が壁体底面の外にあり、載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)",
        ", qd  = γq・q = ∞ (kN/m2)", ", Hd  = 1200.000 (kN/m)"},
       {"01      i = H/V = 1200.000 / 1000.000 =  1.200"}},
      {"lifted", force(-1100, 60, 5, 1),
       "0,2,0,0.000,-100.000,60.000,10.000,0.000,0.0000,0.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,-0.600,"
       "0.000,60.000,0.000,2,-100.000,60.000",
       joined({"$M3 載荷幅および載荷重", "$0  4行.PFM", "00      2x = 2・(M$SV$Z － M$SH$Z) / V",
               "01         = 2×( -500.000 －     0.000) / (-100.000) =   ---- (m)",
               "02      鉛直力 V = -100.000 (kN/m) ＜ 0", "03      壁体が浮き上がり、載荷幅はとれない (2b' = ----,  q = ----)"},
              bishop("00      壁体が浮き上がり、載荷幅はとれない (2b' = ----,  q$Sd$Z = ----)")),
       {",《偏心傾斜荷重(部分係数法)》",
        ", 2b' = 2(∑V・x - ∑H・y)/∑V = 2.0*(-500.000 - 0.000)/(-100.000) = ---- (m)、壁体が浮き上がり、載荷幅はとれない",
        ", q   = ∑V/2b' = ---- (kN/m2)", ", qd  = γq・q = ---- (kN/m2)", ", Hd  = 60.000 (kN/m)"},
       lifted_inclination("60.000")},
      {"at the heel, under the option 等分布とする", force(0, -1000, 5, 6),
       "0,2,0,0.000,1000.000,-1000.000,10.000,0.000,0.0000,-5.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,"
       "-1.000,0.000,-1000.000,0.000,1,1000.000,-1000.000",
       joined({"$M3 載荷幅および載荷重", "$0  4行.PFM", "00      2x = 2・(M$SV$Z － M$SH$Z) / V",
               "01         = 2×( 5000.000 － (-5000.000)) /  1000.000 = 20.000 (m)",
               "02      x ≧ B/2,  2・(B － x) =  0.000 (m) より合力の作用位置は壁体底面の端",
               "03      載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)"},
              no_width),
       {",《偏心傾斜荷重(部分係数法)》",
        ", 2x  = 2(∑V・x - ∑H・y)/∑V = 2.0*(5000.000 - (-5000.000))/1000.000 = 20.000 (m)",
        ", x ≧ B/2、2(B-x) = 0.000 (m)、合力の作用位置が壁体底面の端にあり、載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)",
        ", qd  = γq・q = ∞ (kN/m2)", ", Hd  = -1000.000 (kN/m)"},
       {"01      i = H/V = -1000.000 / 1000.000 = -1.000"}},
      {"1 m beyond the heel, under the option 等分布とする", force(0, -1200, 5, 6),
       "0,2,0,0.000,1000.000,-1200.000,10.000,0.000,0.0000,-6.000,0.000,0.000,1.000,0.000,0.000,0.000,45.000,"
       "-1.200,0.000,-1200.000,0.000,1,1000.000,-1200.000",
       joined({"$M3 載荷幅および載荷重", "$0  4行.PFM", "00      2x = 2・(M$SV$Z － M$SH$Z) / V",
               "01         = 2×( 5000.000 － (-6000.000)) /  1000.000 = 22.000 (m)",
               "02      x ≧ B/2,  2・(B － x) = -2.000 (m) ＜ 0 より合力の作用位置は壁体底面の外",
               "03      載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)"},
              no_width),
       {",《偏心傾斜荷重(部分係数法)》",
        ", 2x  = 2(∑V・x - ∑H・y)/∑V = 2.0*(5000.000 - (-6000.000))/1000.000 = 22.000 (m)",
        ", x ≧ B/2、2(B-x) = -2.000 (m)、合力の作用位置が壁体底面の外にあり、載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)",
        ", qd  = γq・q = ∞ (kN/m2)", ", Hd  = -1200.000 (kN/m)"},
       {"01      i = H/V = -1200.000 / 1000.000 = -1.200"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto d = small_block();
    d->conditions.partial_factor_method = 1;
    earthquake_case(*d, row.force);
    EngineInFolder r(*d, false);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.messages, kNegativeEnd);
    const std::vector<std::string> hsk = lines_of(r.read("QBTHSK.DAT"));
    ASSERT_EQ(hsk.size(), 3u);
    EXPECT_EQ(hsk[2], row.hsk);
    const std::vector<std::string> hensin = lines_of(r.utf8("09HENSIN.PDT"));
    EXPECT_EQ(lines_from(hensin, "$M3 載荷幅および載荷重", row.width.size()), row.width);
    EXPECT_EQ(lines_from(hensin, "00    荷重傾斜率 i", row.inclination.size() + 1),
              joined({"00    荷重傾斜率 i"}, row.inclination));
    EXPECT_EQ(lines_from(lines_of(r.utf8("各ケースの外力.CSV")), ",《偏心傾斜荷重(部分係数法)》", row.csv.size()),
              row.csv);
  }
}

// A lifted wall (the small block and an upward force: V = -100) has no
// load width and no load intensity, both of which divide by its upward V:
// its eccentric-load report, its bearing report and the CSV blocks of both
// say so one way, that there is no load width ("壁体が浮き上がり、載荷幅はと
// れない") with 2b' and q (qd) shown as the dashes of a value not computed,
// never a width of 0 or an intensity without bound.
TEST(EdgeCaseRuns, LiftedWallSaysItsLoadWidthAndIntensityOneWay) {
  const std::regex intensity("(^|[ ,(])(q|qd|q\\$Sd\\$Z) *=");
  for (int16_t partial : {0, 1}) {
    SCOPED_TRACE(partial == 1 ? "partial factors" : "safety factors");
    auto d = small_block();
    d->conditions.partial_factor_method = partial;
    earthquake_case(*d, force(-1100, 60, 5, 1));
    EngineInFolder r(*d, false);
    ASSERT_EQ(r.exit_code, 0);
    int widths = 0, intensities = 0;
    for (const char* name : {"09HENSIN.PDT", "11SHIJI.PDT", "各ケースの外力.CSV", "各ケースの支持力.CSV"}) {
      SCOPED_TRACE(name);
      for (const std::string& line : lines_of(r.utf8(name))) {
        if (line.rfind("$M", 0) == 0) continue;  // a heading
        const bool width = line.find("2b'") != std::string::npos || line.find("載荷幅") != std::string::npos;
        const bool of_q = std::regex_search(line, intensity);
        if (!width && !of_q) continue;
        widths += width ? 1 : 0;
        intensities += of_q ? 1 : 0;
        EXPECT_NE(line.find("----"), std::string::npos) << line;
        EXPECT_EQ(line.find("∞"), std::string::npos) << line;
        EXPECT_EQ(line.find("2b' = 0"), std::string::npos) << line;
        if (width && line.find("載荷幅") == std::string::npos) EXPECT_NE(line.find("= ----"), std::string::npos) << line;
      }
    }
    // The sheet's statement and the CSV's lines, of the safety-factor
    // block and of the partial-factor one.
    EXPECT_GE(widths, partial == 1 ? 5 : 2);
    EXPECT_GE(intensities, partial == 1 ? 5 : 2);
  }
}

// The limit-state pass of a caisson 16 m wide. Under limit-state waves of
// Hmax 21.6 m the wave crest puts the resultant far beyond the toe (x =
// (ΣMV - ΣMH) / ΣV from the table's own sums, -40.164) in each of the four
// rows. Under the waves of the document (Hmax 7.2 m), an upward force of
// 6000 kN/m at the middle of the base lifts the caisson in the ultimate
// H.W.L. crest (ΣV < 0, where ΣV / B would be a negative reaction), and a
// force of 4000 kN/m towards the sea 10 m above the base puts the resultant
// beyond the heel in the ultimate L.W.L. crest (x > B = 16, taken as a
// uniform reaction by the option "等分布とする" of the design run; the pass
// measures it from the heel). The reaction and width in the limit-state
// table are those of a resultant at the toe (0.000), never negative; the
// pass ends with its message of a negative reaction; the design run before
// it is untouched.
TEST(EdgeCaseRuns, LimitStatePassReadsNoGroundReactionAsTheResultantAtTheToe) {
  enum Kind { kBeyondToe, kLifted, kBeyondHeel };
  struct Row {
    const char* what;
    double hmax, h13, period, h, hb;
    int kind, cases;  // the kind of every column without ground reaction, and their number
  };
  const Row rows[] = {
      {"limit-state waves of Hmax 21.6 m", 21.6, 12, 14, -12, -13, kBeyondToe, 4},
      {"an upward force and one towards the sea", 7.2, 4, 10, -12, -13, kLifted, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto d = std::make_unique<DesignData>();
    app::make_caisson_document(*d);
    auto& c = d->conditions;
    for (int row = 0; row < 4; ++row) {
      c.ls_tide_level[row] = 1.5;
      c.ls_wave_h13[row] = r.h13;
      c.ls_wave_hmax[row] = r.hmax;
      c.ls_wave_period[row] = r.period;
      c.ls_ground_h[row] = r.h;
      c.ls_ground_hb[row] = r.hb;
    }
    c.ls_ground_h_prime = -8;
    c.ls_ground_d = -7;
    c.limit_state_forces = 1;
    if (r.kind == kLifted) {
      auto& forces = d->forces.limit_state_force_table;
      forces.entry_counts[0] = forces.entry_counts[2] = 1;
      forces.entries[0][0] = force(-6000, 0, 8, -8);  // ultimate H.W.L., crest
      forces.entries[2][0] = force(0, -4000, 8, 2);   // ultimate L.W.L., crest
    }
    EngineInFolder run(*d, false);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.read("mode.flg"), "0\r\n");
    EXPECT_NE(run.messages.find("END|正常終了しました。\n"), std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find("error|《限界状態時外力計算》\n\n底面反力値がマイナスとなるケースがありました。    \n"
                                "データを確認して下さい。\n"),
              std::string::npos)
        << run.messages;
    std::vector<std::vector<std::string>> table;
    for (const std::string& line : lines_of(run.utf8("限界状態外力-終局使用.CSV"))) {
      std::vector<std::string> f;
      size_t from = 0;
      for (size_t at; (at = line.find(',', from)) != std::string::npos; from = at + 1) f.push_back(line.substr(from, at - from));
      f.push_back(line.substr(from));
      table.push_back(f);
    }
    auto row = [&](const std::string& symbol) {
      for (const auto& f : table)
        if (f.size() > 3 && f[1] == symbol) return f;
      ADD_FAILURE() << "no row " << symbol;
      return std::vector<std::string>(13);
    };
    const auto v = row("ΣＶ"), mv = row("ΣＭV"), mh = row("ΣＭH"), q1 = row("Ｑ1"), q2 = row("Ｑ2"), b = row("ｂ");
    int none = 0;
    for (size_t k = 3; k < 11; ++k) {
      SCOPED_TRACE(k);
      const double sum_v = std::stod(v[k]), x = (std::stod(mv[k]) - std::stod(mh[k])) / sum_v;
      // No value of the table is a negative reaction or width.
      for (const auto* value : {&q1[k], &q2[k], &b[k]}) EXPECT_GE(std::stod(*value), 0);
      const bool lifted = sum_v < 0, beyond_toe = !lifted && x <= 0, beyond_heel = !lifted && x >= 16;
      if (!lifted && !beyond_toe && !beyond_heel) {
        EXPECT_GT(std::stod(q1[k]) + std::stod(q2[k]), 0);
        continue;
      }
      ++none;
      if (r.kind == kBeyondToe) {
        EXPECT_TRUE(beyond_toe);
        EXPECT_NEAR(x, -40.164, 0.0005);
      } else {
        EXPECT_TRUE(lifted || beyond_heel);
      }
      EXPECT_EQ(q1[k], "0.000");
      EXPECT_EQ(q2[k], "0.000");
      EXPECT_EQ(b[k], "0.000");
    }
    EXPECT_EQ(none, r.cases);
  }
}

// The mound crest at the tide level: d = 0 and H/d without bound, so αI0 is
// 2.0; with αI1 = 0.2515 the pressure p1 = 105.408. The wave force 1411.624
// with its moment 10791.509 about the base, W 4000, buoyancy 800, uplift
// 274.535: Fs = 0.6 x 2925.465 / 1411.624 = 1.243, Fo = 14169.675 /
// 10791.509 = 1.313; x = 1.155 gives a triangle, p1 = 1688.581, b = 3.465.
// The crest 1 mm above the tide level (d = -0.001): H = 8 is above 2d, the
// same capped branch and, (h - d) / h rounding to 1.0 again, the same
// values (never αI0 = H/d = -8000, which left no impulsive pressure: p1
// 64.748, Fs 2.024, Fo 2.137). α2 = α3's question of the main program
// keeps α2 = 0.
TEST(EdgeCaseRuns, ImpulsiveBreakingOverAMoundCrestAtOrAboveTheTideLevel) {
  struct Row {
    double crest;
    std::vector<std::string> ratio_lines;
  };
  const Row rows[] = {
      {0.0, {"$0  QBT_SH05.PFM", "00   8.000", "01   0.000", "02       ∞"}},
      {0.001, {"$0  1行.PFM", "00        d = -0.001 < 0 より  Hmax =  8.000 > 2d = -0.002    α$SI0$Z = 2.0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.crest);
    auto d = wave_wall();
    d->conditions.ground_d = row.crest;
    EngineInFolder r(*d, false);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.read("mode.flg"), "0\r\n");
    EXPECT_EQ(r.messages, "END|正常終了しました。\n");
    const std::vector<std::string> res = lines_of(r.read("QBTRES.DAT"));
    ASSERT_EQ(res.size(), 10u);
    EXPECT_EQ(res[3], "   1.243,   1.200,   0,   1.313,   1.200,   0");
    EXPECT_EQ(res[8], "  -8.000,1688.581,   0.000, 500.000,   3.465");
    const std::vector<std::string> haatsu = lines_of(r.utf8("01HAATSU.PDT"));
    std::vector<std::string> impulse = row.ratio_lines;
    for (const char* l : {"$0  QBT_SH06.PFM", "00  2.0000", "01  0.2515", "02   0.503"}) impulse.push_back(l);
    // From the line before the first field line (a form line that stands
    // many times in the report).
    const std::vector<std::string> found = lines_from(haatsu, impulse[1], impulse.size() - 1);
    EXPECT_EQ(found, std::vector<std::string>(impulse.begin() + 1, impulse.end()));
    const auto at = std::find(haatsu.begin(), haatsu.end(), impulse[1]);
    ASSERT_NE(at, haatsu.begin());
    ASSERT_NE(at, haatsu.end());
    EXPECT_EQ(*(at - 1), impulse[0]);
    EXPECT_FALSE(has_line(haatsu, "$0  QBT_SH04.PFM"));
    EXPECT_TRUE(has_line(haatsu, "12  105.408"));
    EXPECT_TRUE(has_line(haatsu, "08   0.000"));  // α2
    // The trial has no wave cases; the same section completes it.
    one_sample(*d, 1.0, 0.5);
    EngineInFolder t(*d, true);
    EXPECT_EQ(t.exit_code, 0);
    EXPECT_EQ(t.messages, "水位トライアル計算|正常終了しました。\n");
  }
}

// The limit-state pass takes the same rule: the caisson of 16 m standing at
// -8 under limit-state waves of Hmax 8 m (T 10 s, h 15 m, hb 16 m, BM 10 m,
// the tide at 0) with the impulsive pressure, the mound crest at the tide
// level and 1 mm above it: α2 = 0 and p1 = 105.408 in both (the "d = 0"
// and "d = -0.001" cases of goda_hand_check.py; p1 does not depend on the
// crest of the wall).
TEST(EdgeCaseRuns, LimitStatePassCapsTheImpulsiveCoefficientOverAMoundCrestAboveTheTideLevel) {
  for (double crest : {0.0, 0.001}) {
    SCOPED_TRACE(crest);
    auto d = std::make_unique<DesignData>();
    app::make_caisson_document(*d);
    auto& c = d->conditions;
    for (int row = 0; row < 4; ++row) {
      c.ls_tide_level[row] = 0;
      c.ls_breaking_effect[row] = 2;  // Hmax as given
      c.ls_wave_h13[row] = 4.5;
      c.ls_wave_hmax[row] = 8;
      c.ls_wave_period[row] = 10;
      c.ls_ground_h[row] = -15;
      c.ls_ground_hb[row] = -16;
      c.ls_impulsive_breaking[row] = 1;
    }
    c.ls_ground_h_prime = -8;
    c.ls_ground_d = crest;
    c.ls_berm_width = 10;
    c.limit_state_forces = 1;
    EngineInFolder r(*d, false);
    EXPECT_EQ(r.exit_code, 0);
    const std::string table = r.utf8("限界状態外力-終局使用.CSV");
    EXPECT_NE(table.find("\r\n水深,ｄ,(m)," + std::string(crest == 0 ? "0.000,0.000," : "-0.001,-0.001,")),
              std::string::npos);
    EXPECT_NE(table.find("\r\n,α2,,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,"), std::string::npos);
    EXPECT_NE(table.find("\r\n波圧強度,ｐ1,(kN/m2),105.408,0.000,105.408,0.000,105.408,0.000,105.408,0.000,"),
              std::string::npos);
  }
}

// A provisional backfill of zero width: no resistance (Fs 0.6 x 1000 / 300
// = 2.000 and Fo 5000 / 300 = 16.666 with and without it), and a drawing
// that has no width to scale by: each figure holds its name, size and end,
// the run says so once and goes on to its last output.
TEST(EdgeCaseRuns, BackfillOfZeroWidthLeavesItsDrawingOut) {
  auto d = small_block();
  earthquake_case(*d, force(0, 300, 5, 2));
  auto& cp = d->check_points[0];
  cp.backfill_kind = 2;
  cp.backfill_values = {6, 0, 0, 18, 10, 30, 15};
  EngineInFolder r(*d, false);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.read("mode.flg"), "0\r\n");
  EXPECT_EQ(r.messages,
            "裏込め図|裏込め図の寸法が0のため作図できません。\nデータを確認して下さい。\nEND|正常終了しました。\n");
  EXPECT_EQ(r.read("10URAGOME.PZA"), "ZAN020.PZK\r\n46  5\r\n$E\r\n");
  const std::vector<std::string> res = lines_of(r.read("QBTRES.DAT"));
  ASSERT_EQ(res.size(), 11u);
  EXPECT_EQ(res[3], "   2.000,   1.000,   0,  16.666,   1.100,   0");
  EXPECT_EQ(res[6], "   1,   2.000,   1.000,   0,   0.000,   0.000,   0,  16.666,   1.100,   0,   0.000,   0.000,   0");
  EXPECT_EQ(res[9], "   1.000, 118.000,  82.000, 500.000,  10.000");
  EXPECT_TRUE(r.dir.exists("QBTHSK.DAT"));
  EXPECT_TRUE(r.dir.exists("12KEKB.PDT"));  // the result list, written after the backfill report
  one_sample(*d, -4, -4.5);
  EngineInFolder t(*d, true);
  EXPECT_EQ(t.exit_code, 0);
  EXPECT_EQ(t.messages, "水位トライアル計算|正常終了しました。\n");
}

}  // namespace
}  // namespace qdx::examples::testing

