// The check-list sections of the waves and the tsunami: the wave conditions
// under the harbour or the fishing-port standard, one column per water level,
// and the tsunami formula with its values per water level and side.
#include <cstdio>

#include "engine/check_list/check_list_cells.h"
#include "engine/check_list/check_list_sections.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

namespace cell = wave_cell;

// Row labels, each with the wave_cell every column prints for it under the harbour standard.
const WaveRow kHarbourRows[] = {
    {"    潮  位            ", cell::level},
    {"    砕波影響          ", cell::breaking},
    {"    波高 H1/3         ", cell::h13},
    {"    波高 Hmax         ", cell::hmax},
    {"    波長SW            ", cell::length_switch},
    {"    周期   T          ", cell::period},
    {"    波長   L          ", cell::length},
    {"    hbでの地盤高      ", cell::ground_hb},
    {"    h での地盤高      ", cell::ground_h},
    {"    入射角β          ", cell::incidence},
    {"    衝撃砕波力の考慮  ", cell::impulsive},
    {"    衝撃砕波時 h,L    ", cell::impulsive_hl},
    {"    衝撃砕波 水深h    ", cell::impulsive_depth},
    {"    衝撃砕波 波長L    ", cell::impulsive_length},
    {"    補正係数λ計算    ", cell::lambda_mode},
    {"    補正係数λ1       ", cell::lambda1},
    {"    補正係数λ2       ", cell::lambda2},
    {"    補正係数λ3       ", cell::lambda3},
};

// The fishing-port rows carry one wave height, with α1 and α2 in place of the breaking, impulsive
// and λ rows.
const WaveRow kFishingPortRows[] = {
    {"    潮  位            ", cell::level},
    {"    波  高            ", cell::h13},
    {"    波長SW            ", cell::length_switch},
    {"    周期   T          ", cell::period},
    {"    波長   L          ", cell::length},
    {"    波圧式係数α1     ", cell::alpha1},
    {"    波圧式係数α2     ", cell::alpha2},
    {"    入射角β          ", cell::incidence},
};

// The section's opening, its heading and the line of the water-level names.
void put_wave_heading(const DesignConditions& dc, std::FILE* f) {
  text_printf(f, "@-2\n\n\n【波浪条件】\n\n");
  text_printf(f, " ◎ 潮位毎設定項目\n");
  // %12s right-aligns each tide name in twelve columns; a longer name is not cut and pushes the
  // later names right.
  text_printf(f, "                        %12s  %12s  %12s  %12s  \n", dc.tide_name[0].c_str(), dc.tide_name[1].c_str(),
              dc.tide_name[2].c_str(), dc.tide_name[3].c_str());
}

// Builds one column per tide slot from dc.wave and tide_level, marked used only where tide_used is
// 1. It prints the rows and then opens the common-items block that the callers continue.
void put_design_waves(const DesignConditions& dc, std::FILE* f, const WaveRow* rows, int count) {
  WaveColumn columns[kTideSlots];
  for (int t = 0; t < kTideSlots; ++t) columns[t] = {&dc.wave[t], dc.tide_level[t], dc.tide_used[t] == 1};
  put_wave_rows(f, rows, count, columns);
  text_printf(f, "\n");
  text_printf(f, " ◎ 潮位共通設定項目\n");
}

// Formulas 0 to 2 have their own answer; every other value, negatives included, gives the last
// one.
const char* upper_slope_answer(long formula) {
  switch (formula) {
    case 0: return "使用しない";
    case 1: return "使用する(細山田)";
    case 2: return "使用する(森平)";
    default: return "使用する(佐藤)";
  }
}

// Modes 1 and 2 have their own answers; 0 and any other value give the default one.
const char* absorber_answer(int mode) {
  switch (mode) {
    case 1: return " あり(無条件)";
    case 2: return " なし";
    default: return " 砕波領域で使用";
  }
}

// "label" and the answer chosen by whether `first` holds, on one line.
void put_answer(std::FILE* f, const char* label, bool first, const char* if_first, const char* otherwise) {
  text_printf(f, "%s%s\n", sj(label), sj(first ? if_first : otherwise));
}

const char* formula_name(int formula) {
  switch (formula) {
    case 0: return " 谷本式            ";
    case 1: return " 修正谷本式        ";
    case 2: return " 静水圧差式        ";
    case 3: return " 水工研提案式      ";
    case 4: return " 静水圧差式(非越流)";
    default: return "";
  }
}

// Both branches are ten characters wide for values that fit %6.3f, so hidden values keep the
// tsunami columns aligned.
std::string value_cell(bool shown, double v) { return shown ? text::sj_format("    %6.3f", v) : "    ------"; }

// One water level's line of the push (side 0) or pull (side 1) wave.
void put_tsunami_line(const DesignConditions& dc, std::FILE* f, int t, int side) {
  const TsunamiCase& c = dc.tsunami.slot[t][side];
  // Formulas 0 and 1 show the amplitude and hide ηf and both α; formulas 2 and up do the reverse,
  // and ηr is shown for every formula. For example, formula 3 prints dashes for the amplitude and
  // values for the other four.
  const bool level_formula = c.tsunami_formula >= 2;  // the hydrostatic ones take η and α
  std::string line = text::sj_format("  %-12s", dc.tide_name[t].c_str()) + sj(formula_name(c.tsunami_formula));
  line += value_cell(!level_formula, c.tsunami_amplitude);
  line += value_cell(level_formula, c.tsunami_eta_f);
  line += value_cell(true, c.tsunami_eta_r);
  line += value_cell(level_formula, c.tsunami_alpha_f);
  line += value_cell(level_formula, c.tsunami_alpha_r);
  text_printf(f, "%s\n", line.c_str());
}

// Side 0 reads the Push column of case_switch and side 1 the column after it; a side counts as
// studied if any tide slot studies it.
bool side_studied(const DesignConditions& dc, int side) {
  for (int t = 0; t < kTideSlots; ++t)
    if (is_studied(dc.case_switch[t][static_cast<int>(LoadPattern::Push) + side])) return true;
  return false;
}

}  // namespace

// Writes the harbour wave section: the per-tide table, then the common items. For the
// tanimoto_kojima switch, 1 selects the first answer.
void put_chk_nami_kowan(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  put_wave_heading(dc, f);
  put_design_waves(dc, f, kHarbourRows, wave_row_count(kHarbourRows));
  text_printf(f, "  ◇ h'での地盤高         %12.3f\n", dc.common.ground_level_h2);
  text_printf(f, "  ◇ d での地盤高         %12.3f\n", dc.common.ground_level_d);
  text_printf(f, "  ◇ マウンド前肩幅 Bm    %12.3f\n", dc.common.mound_shoulder_width);
  text_printf(f, "  ◇ 上部斜面堤波圧式        %s\n", sj(upper_slope_answer(dc.upper_slope_formula)));
  put_answer(f, "  ◇ 谷本・小島式            ", dc.tanimoto_kojima == 1, "使用する", "使用しない");
}

void put_chk_nami_gyoko(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  put_wave_heading(dc, f);
  put_design_waves(dc, f, kFishingPortRows, wave_row_count(kFishingPortRows));
  // Only the first tide slot's ground level at h is printed, as a common item.
  text_printf(f, "  ◇ hでの地盤高                             %8.3f\n", dc.wave[0].ground_level_h);
  text_printf(f, "  ◇ dでの地盤高                             %8.3f\n", dc.common.ground_level_d);
  // Here the first answer goes with 0, unlike along_wave and rock_founded, where it goes with 1.
  put_answer(f, "  ◇ 重複波の部分砕波                        ", dc.standing_partial_breaking == 0, " 考慮する",
             " 考慮しない");
  text_printf(f, "  ◇ 消波工の有無                            %s\n", sj(absorber_answer(dc.common.absorber_work)));
  put_answer(f, "  ◇ 沿い波？                                ", dc.common.along_wave == 1, " 沿い波", " 沿い波でない");
  put_answer(f, "  ◇ 岩着構造物？                            ", dc.common.rock_founded == 1, " 岩着", " 岩着でない");
  // The crest-overtopping answer appears only when rock_founded is 1.
  if (dc.common.rock_founded == 1)
    put_answer(f, "      波圧作用高＝天端高の場合               ", dc.crest_overtopping == 0, "  越波しない",
               "  越波する");
  put_answer(f, "  ◇ 直立消波ブロック波圧式                  ", dc.absorbing_block_formula == 0, " 使用しない",
             " 使用する");
  put_answer(f, "  ◇ 遊水部付き消波工を有する場合の波圧式    ", dc.chamber_absorber_formula == 0, " 使用しない",
             " 使用する");
  put_answer(f, "  ◇ 潜堤を有する場合の波圧式                ", dc.submerged_breakwater_formula == 0, " 使用しない",
             " 使用する");
  text_printf(f, "  ◇ 消波工あり,沿い波,直立消波ブロック\n");
  put_answer(f, "     波圧式での「波の谷」検討                ", dc.trough_mode == 0, " 計算キャンセル",
             " 重複波、砕波の負圧式使用");
}

void put_chk_tsunami(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  text_printf(f, "@-2\n\n\n【津波諸元】\n");
  for (int side = 0; side < 2; ++side) {
    // A side that no tide slot studies is left out; with neither side studied, only the section
    // heading is written.
    if (!side_studied(dc, side)) continue;
    text_printf(f, "%s\n", sj(side == 0 ? " ◎押し波時" : " ◎引き波時"));
    text_printf(f, "                津波式              津波高       ηf       ηr    補正係数  補正係数 \n");
    text_printf(f, "                                   (振幅) aI     (η)     (ηB)   αf(αI)  αr(αIB)\n");
    for (int t = 0; t < kTideSlots; ++t) put_tsunami_line(dc, f, t, side);
    text_printf(f, "\n");
  }
}

}  // namespace qdx::engine
