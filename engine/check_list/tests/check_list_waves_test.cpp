// The check-list sections of the waves and the tsunami.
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
using text::sj;
using Lines = std::vector<std::string>;
using testing::cp932;
using testing::has_utf8;
using testing::printed;

// These names head the four columns of the wave section and the rows of the tsunami section.
void name_slots(DesignConditions& dc) {
  dc.tide_name[0] = "H.W.L.";
  dc.tide_name[1] = "L.W.L.";
  dc.tide_name[2] = "H.H.W.L.";
  dc.tide_name[3] = "LEVEL-4";
}

// Slot 0: period given, impulsive breaking with the h and L of the
// pressure, λ computed. Slot 1: wave length given, impulsive h and L given,
// λ given. Slots 2 and 3 not used, slot 2 with values that must not show.
Run harbour_waves() {
  Run run;
  DesignConditions& dc = run.design;
  dc.design_standard = 1;
  name_slots(dc);
  // Used flag 1 prints the column, and 2 prints dashes in every row of it.
  const int used[4] = {1, 1, 2, 2};
  std::copy(used, used + 4, dc.tide_used);
  // Slot 2's level of 2.0 is never printed, since the slot is flagged 2.
  dc.tide_level[0] = 1.5, dc.tide_level[1] = -0.5, dc.tide_level[2] = 2.0;
  WaveSlot& a = dc.wave[0];
  // breaking_influence 1 prints 受けない. The 99 m length stays hidden because the switch is 0.
  a.breaking_influence = 1, a.wave_h13 = 5, a.wave_hmax = 9, a.wave_length_switch = 0, a.wave_period = 12;
  a.wave_length = 99, a.ground_level_hb = -12, a.ground_level_h = -10, a.incidence_angle = 15;
  // impulsive_hl_mode 0 prints 波圧計算時h,L and dashes the depth and length despite the 8 and 70 set
  // here.
  a.impulsive_breaking = 1, a.impulsive_hl_mode = 0, a.impulsive_depth = 8, a.impulsive_length = 70;
  // lambda_mode 1 prints 計算値使用 and dashes every λ, including the 0.7 set in the first one.
  a.lambda_mode = 1, a.lambda_values[0] = 0.7;
  WaveSlot& b = dc.wave[1];
  b.breaking_influence = 0, b.wave_h13 = 4, b.wave_hmax = 7.2, b.wave_length_switch = 1, b.wave_period = 10;
  b.wave_length = 150.5, b.ground_level_hb = -11.5, b.ground_level_h = -9.75, b.incidence_angle = 0;
  b.impulsive_breaking = 1, b.impulsive_hl_mode = 1, b.impulsive_depth = 11, b.impulsive_length = 120;
  b.lambda_mode = 0, b.lambda_values[0] = 1, b.lambda_values[1] = 0.8, b.lambda_values[2] = 0.9;
  // A value in an unused slot that must not appear among the printed lines.
  dc.wave[2].wave_h13 = 3;
  dc.common.ground_level_h2 = -8.5, dc.common.ground_level_d = -9, dc.common.mound_shoulder_width = 10;
  // Formula 2 prints 使用する(森平). tanimoto_kojima stays 0, giving 使用しない.
  dc.upper_slope_formula = 2;
  return run;
}

TEST(CheckListWaves, HarbourStandardSection) {
  const Lines expected = cp932({
      "@-2", "", "", "【波浪条件】", "",
      " ◎ 潮位毎設定項目",
      "                              H.W.L.        L.W.L.      H.H.W.L.       LEVEL-4  ",
      "    潮  位                     1.500        -0.500    ─────    ─────",
      "    砕波影響                受けない        受ける    ─────    ─────",
      "    波高 H1/3                  5.000         4.000    ─────    ─────",
      "    波高 Hmax                  9.000         7.200    ─────    ─────",
      "    波長SW                計算値使用    入力値使用    ─────    ─────",
      "    周期   T                  12.000    ─────    ─────    ─────",
      "    波長   L              ─────       150.500    ─────    ─────",
      "    hbでの地盤高             -12.000       -11.500    ─────    ─────",
      "    h での地盤高             -10.000        -9.750    ─────    ─────",
      "    入射角β                  15.000         0.000    ─────    ─────",
      "    衝撃砕波力の考慮      考慮する      考慮する      ─────    ─────",
      "    衝撃砕波時 h,L     波圧計算時h,L   入力したh,L    ─────    ─────",
      "    衝撃砕波 水深h        ─────        11.000    ─────    ─────",
      "    衝撃砕波 波長L        ─────       120.000    ─────    ─────",
      "    補正係数λ計算        計算値使用    入力値使用    ─────    ─────",
      "    補正係数λ1           ─────         1.000    ─────    ─────",
      "    補正係数λ2           ─────         0.800    ─────    ─────",
      "    補正係数λ3           ─────         0.900    ─────    ─────",
      "",
      " ◎ 潮位共通設定項目",
      "  ◇ h'での地盤高               -8.500",
      "  ◇ d での地盤高               -9.000",
      "  ◇ マウンド前肩幅 Bm          10.000",
      "  ◇ 上部斜面堤波圧式        使用する(森平)",
      "  ◇ 谷本・小島式            使用しない",
  });
  EXPECT_EQ(printed(put_chk_nami_kowan, harbour_waves()), expected);
}

TEST(CheckListWaves, UpperSlopeAndTanimotoKojimaAnswers) {
  struct Case {
    long formula;
    int tanimoto_kojima;
    const char* slope;
    const char* tanimoto;
  };
  // Code 0 prints 使用しない, 1 prints 細山田, and 3 prints 佐藤, as does 7. For tanimoto_kojima only 1
  // prints 使用する; 0 and 2 print 使用しない.
  const Case cases[] = {
      {0, 1, "  ◇ 上部斜面堤波圧式        使用しない", "  ◇ 谷本・小島式            使用する"},
      {1, 0, "  ◇ 上部斜面堤波圧式        使用する(細山田)", "  ◇ 谷本・小島式            使用しない"},
      {3, 2, "  ◇ 上部斜面堤波圧式        使用する(佐藤)", "  ◇ 谷本・小島式            使用しない"},
      {7, 1, "  ◇ 上部斜面堤波圧式        使用する(佐藤)", "  ◇ 谷本・小島式            使用する"},
  };
  for (const Case& c : cases) {
    engine::Run run = harbour_waves();
    run.design.upper_slope_formula = c.formula;
    run.design.tanimoto_kojima = c.tanimoto_kojima;
    const Lines lines = printed(put_chk_nami_kowan, run);
    // These two answers are always the section's last two lines.
    EXPECT_EQ(lines[lines.size() - 2], sj(c.slope)) << c.formula;
    EXPECT_EQ(lines.back(), sj(c.tanimoto)) << c.formula;
  }
}

// Slot 0 used with the wave length given; slot 1 used with the period; the
// ground level at h comes from slot 0 only.
Run fishing_port_waves() {
  Run run;
  DesignConditions& dc = run.design;
  dc.design_standard = 2;
  name_slots(dc);
  // Slots 1 and 3 print dashes in every row.
  const int used[4] = {1, 2, 1, 2};
  std::copy(used, used + 4, dc.tide_used);
  dc.tide_level[0] = 2, dc.tide_level[2] = 0.25;
  WaveSlot& a = dc.wave[0];
  // Switch 1 prints 入力値使用 and the 80 m length, and dashes the 9 s period.
  a.wave_h13 = 3, a.wave_length_switch = 1, a.wave_length = 80, a.wave_period = 9;
  a.alpha1 = 1, a.alpha2 = 0.5, a.incidence_angle = 10, a.ground_level_h = -6;
  WaveSlot& c = dc.wave[2];
  // alpha2 and the incidence angle stay 0 and print 0.000, unlike the dashes of an unused slot.
  c.wave_h13 = 2.5, c.wave_length_switch = 0, c.wave_period = 7.5, c.alpha1 = 0.8, c.ground_level_h = -7;
  dc.common.ground_level_d = -5.5;
  // absorber_work 2 prints なし. The cases below show 1 printing あり(無条件), and 0 and 3 printing
  // 砕波領域で使用.
  dc.common.absorber_work = 2;
  // rock_founded 1 prints 岩着 and adds the overtopping line. crest_overtopping left at 0 prints
  // 越波しない.
  dc.common.rock_founded = 1;
  return run;
}

TEST(CheckListWaves, FishingPortStandardSection) {
  const Lines expected = cp932({
      "@-2", "", "", "【波浪条件】", "",
      " ◎ 潮位毎設定項目",
      "                              H.W.L.        L.W.L.      H.H.W.L.       LEVEL-4  ",
      "    潮  位                     2.000    ─────         0.250    ─────",
      "    波  高                     3.000    ─────         2.500    ─────",
      "    波長SW                入力値使用    ─────    計算値使用    ─────",
      "    周期   T              ─────    ─────         7.500    ─────",
      "    波長   L                  80.000    ─────    ─────    ─────",
      "    波圧式係数α1              1.000    ─────         0.800    ─────",
      "    波圧式係数α2              0.500    ─────         0.000    ─────",
      "    入射角β                  10.000    ─────         0.000    ─────",
      "",
      " ◎ 潮位共通設定項目",
      "  ◇ hでの地盤高                               -6.000",
      "  ◇ dでの地盤高                               -5.500",
      "  ◇ 重複波の部分砕波                         考慮する",
      "  ◇ 消波工の有無                             なし",
      "  ◇ 沿い波？                                 沿い波でない",
      "  ◇ 岩着構造物？                             岩着",
      "      波圧作用高＝天端高の場合                 越波しない",
      "  ◇ 直立消波ブロック波圧式                   使用しない",
      "  ◇ 遊水部付き消波工を有する場合の波圧式     使用しない",
      "  ◇ 潜堤を有する場合の波圧式                 使用しない",
      "  ◇ 消波工あり,沿い波,直立消波ブロック",
      "     波圧式での「波の谷」検討                 計算キャンセル",
  });
  EXPECT_EQ(printed(put_chk_nami_gyoko, fishing_port_waves()), expected);
}

TEST(CheckListWaves, FishingPortAnswersByCode) {
  struct Case {
    int absorber, along, rock, overtopping, code;  // code: the three formulas, the trough and partial breaking
    const char* absorber_line;
    const char* along_line;
    const char* rock_line;
    const char* overtopping_line;  // nullptr: no such line
    const char* block_line;
    const char* trough_line;
  };
  // The code drives five answers: 0 prints 使用しない and 計算キャンセル, and any nonzero code prints 使用する and
  // the negative-pressure trough line.
  const Case cases[] = {
      {1, 1, 0, 1, 1, "  ◇ 消波工の有無                             あり(無条件)",
       "  ◇ 沿い波？                                 沿い波", "  ◇ 岩着構造物？                             岩着でない",
       nullptr, "  ◇ 直立消波ブロック波圧式                   使用する",
       "     波圧式での「波の谷」検討                 重複波、砕波の負圧式使用"},
      {0, 2, 1, 1, 2, "  ◇ 消波工の有無                             砕波領域で使用",
       "  ◇ 沿い波？                                 沿い波でない", "  ◇ 岩着構造物？                             岩着",
       "      波圧作用高＝天端高の場合                 越波する", "  ◇ 直立消波ブロック波圧式                   使用する",
       "     波圧式での「波の谷」検討                 重複波、砕波の負圧式使用"},
      {3, 0, 2, 0, 0, "  ◇ 消波工の有無                             砕波領域で使用",
       "  ◇ 沿い波？                                 沿い波でない", "  ◇ 岩着構造物？                             岩着でない",
       nullptr, "  ◇ 直立消波ブロック波圧式                   使用しない",
       "     波圧式での「波の谷」検討                 計算キャンセル"},
  };
  for (const Case& c : cases) {
    engine::Run run = fishing_port_waves();
    DesignConditions& dc = run.design;
    dc.common.absorber_work = c.absorber, dc.common.along_wave = c.along, dc.common.rock_founded = c.rock;
    dc.crest_overtopping = c.overtopping;
    // One value drives all three formula answers, the trough answer and partial breaking together.
    dc.absorbing_block_formula = dc.chamber_absorber_formula = dc.submerged_breakwater_formula = c.code;
    dc.trough_mode = c.code;
    dc.standing_partial_breaking = c.code;
    const Lines lines = printed(put_chk_nami_gyoko, run);
    EXPECT_TRUE(has_utf8(lines, c.absorber_line)) << c.absorber;
    EXPECT_TRUE(has_utf8(lines, c.along_line)) << c.along;
    EXPECT_TRUE(has_utf8(lines, c.rock_line)) << c.rock;
    // In these cases the overtopping line appears only when rock_founded is 1; values 0 and 2 both
    // print 岩着でない without it.
    const bool overtopping = testing::starting_with(lines, sj("      波圧作用高＝天端高の場合")).size() == 1;
    EXPECT_EQ(overtopping, c.overtopping_line != nullptr) << c.rock;
    if (c.overtopping_line) {
      EXPECT_TRUE(has_utf8(lines, c.overtopping_line));
    }
    EXPECT_TRUE(has_utf8(lines, c.block_line)) << c.code;
    EXPECT_TRUE(has_utf8(lines, c.trough_line)) << c.code;
    // Partial breaking reads the other way: code 0 prints 考慮する and any other code prints 考慮しない.
    EXPECT_TRUE(has_utf8(lines, c.code == 0 ? "  ◇ 重複波の部分砕波                         考慮する"
                                       : "  ◇ 重複波の部分砕波                         考慮しない"));
    // The leading space in `used` completes the padding of the shorter literals below.
    const char* const used = c.code == 0 ? " 使用しない" : " 使用する";
    EXPECT_TRUE(has_utf8(lines, (std::string("  ◇ 潜堤を有する場合の波圧式                ") + used).c_str()));
    EXPECT_TRUE(has_utf8(lines, (std::string("  ◇ 遊水部付き消波工を有する場合の波圧式    ") + used).c_str()));
  }
}

// Push cases only on slot 0; formulas 0, 3, an unknown code and 1 on the
// four slots; slot 1's name is longer than the 12-byte column.
Run tsunami_run() {
  Run run;
  DesignConditions& dc = run.design;
  name_slots(dc);
  dc.tide_name[1] = "ABCDEFGHIJKLMN";
  // Every load pattern of every slot starts as skipped, so a block prints only when some slot
  // studies its pattern.
  for (auto& s : dc.case_switch) std::fill(s, s + kLoadPatterns, kCaseSkipped);
  // Pattern 4 studied on slot 0 turns on the push block, and that block then lists all four slots.
  dc.case_switch[0][4] = kCaseStudied;
  TsunamiCase* push[4] = {&dc.tsunami.slot[0][0], &dc.tsunami.slot[1][0], &dc.tsunami.slot[2][0],
                          &dc.tsunami.slot[3][0]};
  *push[0] = {0, 2.5, 1.1, 0.9, 0.5, 1.25};  // formula, aI, αf, αr, ηf, ηr
  *push[1] = {3, 2.0, 1.1, 0.9, 0.5, 0.25};
  *push[2] = {9, 1.0, 0, 0, 0, 0};
  *push[3] = {1, -1.5, 1, 1, 1, 1};
  // Pull values. The aI of 0 is never printed, since the pull block dashes that column.
  dc.tsunami.slot[0][1] = {2, 0, 1.05, 0.95, 3.5, -2.0};
  dc.tsunami.slot[1][1] = {4, 0, 1.0, 1.0, 1.5, 0.0};
  dc.tsunami.slot[2][1] = {2, 0, 0, 0, 0, 0};
  dc.tsunami.slot[3][1] = {3, 0, 0.5, 0.5, 12.0, 10.0};
  return run;
}

const char* const kTsunamiHead1 = "                津波式              津波高       ηf       ηr    補正係数  補正係数 ";
const char* const kTsunamiHead2 = "                                   (振幅) aI     (η)     (ηB)   αf(αI)  αr(αIB)";

TEST(CheckListTsunami, PushCasesOnlyGiveThePushBlockWithAllFourSlots) {
  const Lines expected = cp932({
      "@-2", "", "", "【津波諸元】",
      " ◎押し波時", kTsunamiHead1, kTsunamiHead2,
      "  H.W.L.       谷本式                 2.500    ------     1.250    ------    ------",
      "  ABCDEFGHIJKLMN 水工研提案式          ------     0.500     0.250     1.100     0.900",
      "  H.H.W.L.        ------     0.000     0.000     0.000     0.000",
      "  LEVEL-4      修正谷本式            -1.500    ------     1.000    ------    ------",
      "",
  });
  // The 14-byte name overruns its field and is followed by a single space, shifting that row two
  // bytes right.
  EXPECT_EQ(printed(put_chk_tsunami, tsunami_run()), expected);
}

TEST(CheckListTsunami, PullBlockTakesThePullValuesAndNoAmplitude) {
  engine::Run run = tsunami_run();
  run.design.case_switch[0][4] = kCaseSkipped;
  // Pattern 5 studied on slot 3 alone gives the pull block for all four slots. There, formula 2
  // prints 静水圧差式 and 4 prints 静水圧差式(非越流).
  run.design.case_switch[3][5] = kCaseStudied;
  const Lines expected = cp932({
      "@-2", "", "", "【津波諸元】",
      " ◎引き波時", kTsunamiHead1, kTsunamiHead2,
      "  H.W.L.       静水圧差式            ------     3.500    -2.000     1.050     0.950",
      "  ABCDEFGHIJKLMN 静水圧差式(非越流)    ------     1.500     0.000     1.000     1.000",
      "  H.H.W.L.     静水圧差式            ------     0.000     0.000     0.000     0.000",
      "  LEVEL-4      水工研提案式          ------    12.000    10.000     0.500     0.500",
      "",
  });
  EXPECT_EQ(printed(put_chk_tsunami, run), expected);
}

TEST(CheckListTsunami, BothSidesPushFirst) {
  engine::Run run = tsunami_run();
  // Pattern 5 is added while slot 0 still studies pattern 4, so both blocks print.
  run.design.case_switch[2][5] = kCaseStudied;
  const Lines lines = printed(put_chk_tsunami, run);
  // Four lead lines, then eight per block: its title, two headers, four slot rows and a blank.
  ASSERT_EQ(lines.size(), 4u + 2 * 8u);
  EXPECT_EQ(lines[4], sj(" ◎押し波時"));
  EXPECT_EQ(lines[12], sj(" ◎引き波時"));
  EXPECT_EQ(lines.back(), "");
}

}  // namespace
}  // namespace qdx::engine
