// The check-list sections of the limit-state waves, the fatigue waves and
// the limit-state other forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/check_list/check_list_sections.h"
#include "engine/check_list/tests/check_list_fixture.h"
#include "engine/run/tests/drawing_capture.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::Capture;
using testing::starting_with;
using text::sj;
using Lines = std::vector<std::string>;
using testing::cp932;
using testing::printed;

// Stands for a field the section prints as dashes instead of a number: the period when the wave
// length is given, and the wave length when it is computed.
const std::string kDash = "    ─────";

// Slot 2 is flagged not used and still printed.
engine::Run limit_waves(int standard) {
  engine::Run run;
  DesignConditions& dc = run.design;
  dc.design_standard = standard;
  // The four slots print as the four columns in order: ultimate-limit H.W.L. and L.W.L., then
  // serviceability H.W.L. and L.W.L.
  LimitWave* us = dc.limit.us;
  // Slot 0 keeps wave_length_switch at 0, so its row shows the 13 s period and dashes for the
  // length.
  us[0].level = 1.2, us[0].wave.wave_h13 = 6, us[0].wave.wave_hmax = 10.8, us[0].wave.wave_period = 13;
  us[0].wave.alpha1 = 1, us[0].wave.alpha2 = 0.6;
  // wave_length_switch = 1 makes this column read 入力値使用 with the 140 m length, and dashes for the
  // period.
  us[1].level = -0.3, us[1].wave.wave_h13 = 5.5, us[1].wave.wave_length_switch = 1, us[1].wave.wave_length = 140;
  us[1].wave.alpha1 = 0.9, us[1].wave.alpha2 = 0.5, us[1].wave.incidence_angle = 20;
  // Only the used flag is set, so every number in this column prints as 0.000 and its wave length
  // SW reads 計算値使用.
  us[2].used = 2;
  us[3].level = 2.25, us[3].wave.wave_h13 = 3.5, us[3].wave.wave_period = 8.5;
  return run;
}

TEST(CheckListLimitWaves, FishingPortRowsForAllFourSlots) {
  const Lines expected = cp932({
      "@-2", "", "", "【波浪条件：終局／使用限界時】",
      "                                終局限界状態                使用限界状態",
      "                             H.W.L.        L.W.L.        H.W.L.        L.W.L.  ",
      "    潮  位                     1.200        -0.300         0.000         2.250",
      "    有義波高 H1/3              6.000         5.500         0.000         3.500",
      "    波長SW                計算値使用    入力値使用    計算値使用    計算値使用",
      "    周期   T                  13.000" + kDash + "         0.000         8.500",
      "    波長   L          " + kDash + "       140.000" + kDash + kDash,
      "    波圧式係数α1              1.000         0.900         0.000         0.000",
      "    波圧式係数α2              0.600         0.500         0.000         0.000",
      "    入射角β                   0.000        20.000         0.000         0.000",
  });
  // Standard 2 gives the fishing-port layout: no breaking, Hmax or ground-level rows, but the α1
  // and α2 coefficient rows are printed.
  EXPECT_EQ(printed(put_chk_genkai_nami, limit_waves(2)), expected);
}

TEST(CheckListLimitWaves, HarbourRowsInOrder) {
  // Standard 1 prints the harbour layout, with 18 rows instead of the fishing port's 9.
  const Lines lines = printed(put_chk_genkai_nami, limit_waves(1));
  const char* const labels[] = {
      "    潮  位            ", "    砕波影響          ", "    有義波高 H1/3     ", "    最高波高 Hmax     ",
      "    波長SW            ", "    周期   T          ", "    波長   L          ", "    hbでの地盤高      ",
      "    h での地盤高      ", "    入射角β          ", "    衝撃砕波力の考慮  ", "    衝撃砕波時 h,L    ",
      "    衝撃砕波 水深h    ", "    衝撃砕波 波長L    ", "    補正係数λ計算    ", "    補正係数λ1       ",
      "    補正係数λ2       ", "    補正係数λ3       "};
  // Six lines come before the rows: the three-line lead, the heading and the two column-header
  // lines.
  ASSERT_EQ(lines.size(), 6u + 18u);
  // Each label is 22 bytes once converted by sj, so substr(0, 22) takes exactly the label column;
  // << r names the failing row.
  for (int r = 0; r < 18; ++r) EXPECT_EQ(lines[6 + r].substr(0, 22), sj(labels[r])) << r;
  // Row 9 (6 + 3) is Hmax; only slot 0 sets wave_hmax, so the other three columns print 0.000.
  EXPECT_EQ(lines[9], sj("    最高波高 Hmax             10.800         0.000         0.000         0.000"));
}

// Three fatigue waves: period given or wave length given; no impulsive
// breaking, impulsive with the h and L given, impulsive with the usual h, L.
engine::Run fatigue_waves(int standard) {
  engine::Run run;
  DesignConditions& dc = run.design;
  dc.design_standard = standard;
  // The count, not the array size, decides how many rows each table prints.
  dc.limit.fatigue_wave_count = 3;
  // Every slot gets the same level, so the single 検討潮位 line reads 1.350 whichever slot it is taken
  // from.
  for (LimitWave& w : dc.limit.fatigue) w.level = 1.35;
  WaveSlot& a = dc.limit.fatigue[0].wave;
  // breaking_influence 1 prints なし, and slot b's default 0 prints あり. With wave_length_switch at 0
  // the 77 m length is hidden behind ─── and the 8 s period shows.
  a.wave_h13 = 2, a.wave_hmax = 3.6, a.breaking_influence = 1, a.wave_period = 8, a.wave_length = 77;
  // lambda_mode stays 0, so these three λ values print as 入力値 1.000 0.900 0.800.
  a.ground_level_hb = -12, a.ground_level_h = -10.5, a.lambda_values[0] = 1, a.lambda_values[1] = 0.9;
  a.lambda_values[2] = 0.8, a.alpha1 = 1, a.alpha2 = 0.75, a.incidence_angle = 10;
  WaveSlot& b = dc.limit.fatigue[1].wave;
  // Switch 1 prints the 95.25 m length and dashes the 9 s period.
  b.wave_h13 = 2.5, b.wave_hmax = 4.5, b.wave_length_switch = 1, b.wave_length = 95.25, b.wave_period = 9;
  b.ground_level_hb = -11, b.ground_level_h = -10, b.incidence_angle = 30;
  // impulsive_hl_mode 1 prints 入力h,L with the given 9.5 m depth and 88 m length.
  b.impulsive_breaking = 1, b.impulsive_hl_mode = 1, b.impulsive_depth = 9.5, b.impulsive_length = 88;
  // lambda_mode 1 prints 計算値 and dashes all three λ fields.
  b.lambda_mode = 1, b.alpha1 = 0.8, b.alpha2 = 0.6;
  WaveSlot& c = dc.limit.fatigue[2].wave;
  c.wave_h13 = 1, c.wave_hmax = 1.8, c.breaking_influence = 1, c.wave_period = 6.5, c.ground_level_hb = -9;
  // Impulsive breaking with impulsive_hl_mode left at 0 prints 通常h,L and dashes the depth and
  // length.
  c.ground_level_h = -8, c.incidence_angle = 5.5, c.impulsive_breaking = 1, c.lambda_mode = 1;
  return run;
}

TEST(CheckListFatigueWaves, HarbourTables) {
  const Lines expected = cp932({
      "@-2", "", "", "【波浪条件：疲労限界時】", "",
      " ◎ 検討潮位              1.350 (m) ", "",
      "                       砕波  波長                                   ",
      " No    H1/3     Hmax   影響   SW     波長    周期   hb地盤高   h地盤高    β  ",
      "  1    2.000    3.600  なし  計算   ───   8.000   -12.000   -10.500  10.000",
      "  2    2.500    4.500  あり  入力   95.250   ──    -11.000   -10.000  30.000",
      "  3    1.000    1.800  なし  計算   ───   6.500    -9.000    -8.000   5.500",
      "",
      "     衝撃  衝撃砕波     衝撃砕波検討時                                ",
      " No  砕波     h,L       水深h     波長L    λ計算   λ1    λ2    λ3 ",
      "  1  なし     ----     ------    ------    入力値  1.000  0.900  0.800",
      "  2  あり   入力h,L      9.500    88.000   計算値   ----   ----   ----",
      "  3  あり   通常h,L    ------    ------    計算値   ----   ----   ----",
      "",
  });
  // The harbour layout prints two tables, each with one row per wave.
  EXPECT_EQ(printed(put_chk_hirou_nami, fatigue_waves(1)), expected);
}

TEST(CheckListFatigueWaves, FishingPortTable) {
  engine::Run run = fatigue_waves(2);
  // Cutting the count to 2 drops slot c's row. This layout prints wave_h13 under HD, and α1 and α2
  // with two decimals.
  run.design.limit.fatigue_wave_count = 2;
  const Lines expected = cp932({
      "@-2", "", "", "【波浪条件：疲労限界時】", "",
      " ◎ 検討潮位              1.350 (m) ", "",
      "            波長                           ",
      " No     HD   SW    波長   周期    α1   α2     β  ",
      "  1   2.000 計算  ───  8.000  1.00  0.75  10.000",
      "  2   2.500 入力  95.250  ──   0.80  0.60  30.000",
      "",
  });
  EXPECT_EQ(printed(put_chk_hirou_nami, run), expected);
}

TEST(CheckListFatigueWaves, NoWaveGivesTheHeadersAndSixteenGiveSixteenLines) {
  for (int standard : {1, 2}) {
    engine::Run run = fatigue_waves(standard);
    run.design.limit.fatigue_wave_count = 0;
    const Lines none = printed(put_chk_hirou_nami, run);
    // With no wave, the harbour layout has 7 lead lines plus, for each of its two tables, 2 header
    // lines and a blank (13 lines). The fishing-port layout has one table (10 lines).
    EXPECT_EQ(none.size(), standard == 1 ? 7u + 2u + 1u + 2u + 1u : 7u + 2u + 1u) << standard;
    run.design.limit.fatigue_wave_count = 16;
    const Lines all = printed(put_chk_hirou_nami, run);
    // Row 16 starts once in each table, so twice in the harbour layout.
    EXPECT_EQ(starting_with(all, " 16 ").size(), standard == 1 ? 2u : 1u) << standard;
    // Each wave adds one line per table: 16 × 2 = 32 for the harbour layout, and 16 for the
    // fishing port.
    EXPECT_EQ(all.size(), none.size() + (standard == 1 ? 32u : 16u)) << standard;
  }
}

// Builds a force from its name (converted by sj) and its four values. moment_mode and the point
// switches keep their defaults.
OtherForce limit_force(const char* name, double v, double h, double x, double y) {
  OtherForce f;
  f.name = sj(name);
  f.v = v, f.h = h, f.x = x, f.y = y;
  return f;
}

TEST(CheckListLimitForces, NoForceAtAll) {
  // A default run has no force in any case, so the whole section is the lead and one line saying
  // no other force acts.
  engine::Run run;
  EXPECT_EQ(printed(put_chk_genkai_gairyoku, run),
            cp932({"@-1", "", "", "【限界状態時－他外力】", "", "    その他の外力は作用しない", ""}));
}

TEST(CheckListLimitForces, EveryCaseASectionWithTwelveCheckPoints) {
  engine::Run run;
  DesignConditions& dc = run.design;
  // Twelve check points give twelve switch columns, headed a to l.
  dc.check_point_count = 12;
  dc.point_label_style = 1;  // numbered labels elsewhere; letters here
  LimitOtherForceTable& t = dc.limit_other_forces;
  // Case 0 is 終局限界 H.W.L. 波の山. Only the first two entries of the case print.
  t.count[0] = 2;
  t.entry[0][0] = limit_force("CRANE", 100, -20.5, 3, 4.25);
  // Even points on and odd points off print as 101010101010.
  for (int k = 0; k < kCheckPoints; ++k) t.entry[0][0].point_switch[k] = k % 2 == 0 ? 1 : 0;
  // Ten full-width characters fill the 20-byte name field exactly, so the vertical force follows
  // in its 10-wide field and ends where CRANE's does.
  t.entry[0][1] = limit_force("係留力ＡＢＣＤＥＦＧ", 0, 50, -1.5, 10);
  // moment_mode 1 prints 入力値 with mv and mh on the second line. CRANE's default mode prints 計算値
  // and dashes there.
  t.entry[0][1].moment_mode = 1, t.entry[0][1].mv = 12.5, t.entry[0][1].mh = -3.25;
  std::fill(t.entry[0][1].point_switch, t.entry[0][1].point_switch + kCheckPoints, 1);
  // Case 12 takes the full entry count with default entries, so it prints a two-line pair for each
  // of them.
  t.count[12] = kLimitForceEntries;
  const Lines lines = printed(put_chk_genkai_gairyoku, run);

  // Each of the 13 cases opens with its own @ line, including the ones with no force.
  EXPECT_EQ(starting_with(lines, "@").size(), 13u);
  // Lead (5 lines), case heading, two column headers, two entries of two lines each, and a blank:
  // 13 lines.
  const Lines first(lines.begin(), lines.begin() + 13);
  EXPECT_EQ(first, cp932({
                       "@-1", "", "", "【限界状態時－他外力】", "",
                       " ◎ 終局限界 H.W.L. 波の山  ",
                       "        名    称           鉛直力     水平力      位置X      位置Y  abcdefghijkl",
                       "                            M計算    鉛直力M    水平力M",
                       "   CRANE                  100.000    -20.500      3.000      4.250  101010101010   ",
                       "                           計算値      -----      -----",
                       "   係留力ＡＢＣＤＥＦＧ     0.000     50.000     -1.500     10.000  111111111111   ",
                       "                           入力値     12.500     -3.250",
                       "",
                   }));
  // A case with no entry takes three lines: the @ line, its heading with the no-force text
  // appended, and a blank.
  const Lines second(lines.begin() + 13, lines.begin() + 16);
  EXPECT_EQ(second, cp932({"@-1", " ◎ 終局限界 H.W.L. 波の谷      その他の外力は作用しない", ""}));
  // The last case lists its eleven entries, two lines each, then the
  // section ends with a blank line after the case's own.
  const auto last = std::find(lines.begin(), lines.end(), sj(" ◎ 静穏時 疲労限界時潮位   "));
  ASSERT_NE(last, lines.end());
  // The heading, the two column headers, two lines per entry, then the case's blank and the
  // section's closing blank.
  EXPECT_EQ(lines.end() - last, 1 + 2 + 2 * kLimitForceEntries + 2);
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines.back(), "");
}

}  // namespace
}  // namespace qdx::engine
