// The check-list sections of the limit states: the waves of the ultimate and
// serviceability limit states (always all four slots), the fatigue waves and
// the other forces of the 13 limit-state cases, each case a section of its
// own.
#include <algorithm>
#include <cstdio>

#include "engine/check_list/check_list_cells.h"
#include "engine/check_list/check_list_sections.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

namespace cell = wave_cell;

// Each row pairs a label with the wave_cell kind that put_wave_rows prints in every column; the
// harbour standard uses all 18 rows, down to the three λ factors.
const WaveRow kLimitHarbourRows[] = {
    {"    潮  位            ", cell::level},
    {"    砕波影響          ", cell::breaking},
    {"    有義波高 H1/3     ", cell::h13},
    {"    最高波高 Hmax     ", cell::hmax},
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

// The fishing-port standard prints only these eight rows, with the α1 and α2 pressure coefficients
// in place of the breaking, impulsive and λ rows.
const WaveRow kLimitFishingPortRows[] = {
    {"    潮  位            ", cell::level},
    {"    有義波高 H1/3     ", cell::h13},
    {"    波長SW            ", cell::length_switch},
    {"    周期   T          ", cell::period},
    {"    波長   L          ", cell::length},
    {"    波圧式係数α1     ", cell::alpha1},
    {"    波圧式係数α2     ", cell::alpha2},
    {"    入射角β          ", cell::incidence},
};

// The names of the 13 limit-state cases, 24 bytes each.
const char* const kCaseNames[kLimitForceTables] = {
    "終局限界 H.W.L. 波の山  ", "終局限界 H.W.L. 波の谷  ", "終局限界 L.W.L. 波の山  ", "終局限界 L.W.L. 波の谷  ",
    "使用限界 H.W.L. 波の山  ", "使用限界 H.W.L. 波の谷  ", "使用限界 L.W.L. 波の山  ", "使用限界 L.W.L. 波の谷  ",
    "疲労限界 波の山         ", "疲労限界 波の谷         ", "静穏時 H.W.L.           ", "静穏時 L.W.L.           ",
    "静穏時 疲労限界時潮位   ",
};

// Negative counts give no rows and counts above kFatigueWaves are capped, so the loops below never
// index past dc.limit.fatigue.
int fatigue_count(const DesignConditions& dc) { return std::clamp(dc.limit.fatigue_wave_count, 0, kFatigueWaves); }

// Prints two tables over the same fatigue waves, one line per wave in each: heights, lengths and
// ground levels first, then the impulsive-breaking and λ settings.
void put_fatigue_harbour(std::FILE* f, const DesignConditions& dc) {
  text_printf(f, "                       砕波  波長                                   \n");
  text_printf(f, " No    H1/3     Hmax   影響   SW     波長    周期   hb地盤高   h地盤高    β  \n");
  for (int j = 0; j < fatigue_count(dc); ++j) {
    const WaveSlot& w = dc.limit.fatigue[j].wave;
    const bool given = w.wave_length_switch == 1;
    text_printf(f, " %2d  %7.3f  %7.3f", j + 1, w.wave_h13, w.wave_hmax);
    // breaking_influence 1 selects the first answer; every other value, 0 included, selects the
    // second.
    text_printf(f, "%s", sj(w.breaking_influence == 1 ? "  なし" : "  あり"));
    text_printf(f, "%s", sj(w.wave_length_switch == 0 ? "  計算" : "  入力"));
    // Only one of wave length and period gets a value. Switch 1 shows the entered length and
    // hyphens the period, and switch 0 shows the period and hyphens the length. Any other switch
    // value hyphens both.
    if (given)
      text_printf(f, "  %7.3f", w.wave_length);
    else
      text_printf(f, "   ───");
    if (w.wave_length_switch == 0)
      text_printf(f, "  %6.3f", w.wave_period);
    else
      text_printf(f, "   ── ");
    text_printf(f, "  %8.3f  %8.3f  %6.3f\n", w.ground_level_hb, w.ground_level_h, w.incidence_angle);
  }
  text_printf(f, "\n");
  text_printf(f, "     衝撃  衝撃砕波     衝撃砕波検討時                                \n");
  text_printf(f, " No  砕波     h,L       水深h     波長L    λ計算   λ1    λ2    λ3 \n");
  for (int j = 0; j < fatigue_count(dc); ++j) {
    const WaveSlot& w = dc.limit.fatigue[j].wave;
    text_printf(f, " %2d", j + 1);
    // Depth and length appear only when impulsive breaking is on and its h,L mode is non-zero;
    // otherwise dashes keep the columns aligned.
    if (w.impulsive_breaking == 0)
      text_printf(f, "  なし     ----     ------    ------ ");
    else if (w.impulsive_hl_mode == 0)
      text_printf(f, "  あり   通常h,L    ------    ------ ");
    else
      text_printf(f, "  あり   入力h,L   %8.3f  %8.3f", w.impulsive_depth, w.impulsive_length);
    // lambda_mode 0 means the three λ values were entered and are printed; any other mode prints
    // dashes in their place.
    if (w.lambda_mode == 0)
      text_printf(f, "   入力値  %5.3f  %5.3f  %5.3f\n", w.lambda_values[0], w.lambda_values[1], w.lambda_values[2]);
    else
      text_printf(f, "   計算値   ----   ----   ----\n");
  }
}

// Uses the same one-line-per-wave layout for the fishing-port standard, in a single table with α1
// and α2 instead of the breaking and λ settings.
void put_fatigue_fishing_port(std::FILE* f, const DesignConditions& dc) {
  text_printf(f, "            波長                           \n");
  text_printf(f, " No     HD   SW    波長   周期    α1   α2     β  \n");
  for (int j = 0; j < fatigue_count(dc); ++j) {
    const WaveSlot& w = dc.limit.fatigue[j].wave;
    text_printf(f, " %2d %7.3f", j + 1, w.wave_h13);
    text_printf(f, "%s", sj(w.wave_length_switch == 0 ? " 計算" : " 入力"));
    // The length is shown only for switch 1 and the period only for switch 0, as in the harbour
    // table.
    if (w.wave_length_switch == 1)
      text_printf(f, " %7.3f", w.wave_length);
    else
      text_printf(f, "  ───");
    if (w.wave_length_switch == 0)
      text_printf(f, " %6.3f", w.wave_period);
    else
      text_printf(f, "  ── ");
    text_printf(f, "  %4.2f  %4.2f  %6.3f\n", w.alpha1, w.alpha2, w.incidence_angle);
  }
}

// Clamps case c's entry count to 0..kEntries so entry[c][j] stays in bounds; c itself is not
// checked and must lie in 0..kLimitForceTables-1.
int limit_force_count(const LimitOtherForceTable& t, int c) { return std::clamp(t.count[c], 0, t.kEntries); }

// Writes case c's heading with its name. A case without forces ends on that same line with the
// no-other-force text. Otherwise the column header and two lines per force follow.
void put_limit_case(std::FILE* f, const DesignConditions& dc, int c) {
  const LimitOtherForceTable& t = dc.limit_other_forces;
  text_printf(f, " ◎ %s", sj(kCaseNames[c]));
  if (limit_force_count(t, c) == 0) {
    text_printf(f, "%s\n", sj(kNoOtherForce));
    return;
  }
  text_printf(f, "\n");
  // The trailing columns are headed by point_letters and filled by point_switch_columns for the
  // same check_point_count, so they line up.
  text_printf(f, "        名    称           鉛直力     水平力      位置X      位置Y  %s\n",
              point_letters(dc.check_point_count).c_str());
  text_printf(f, "                            M計算    鉛直力M    水平力M\n");
  for (int j = 0; j < limit_force_count(t, c); ++j) {
    const OtherForce& o = t.entry[c][j];
    text_printf(f, "   %-20s  %8.3f   %8.3f   %8.3f   %8.3f  %s\n", o.name.c_str(), o.v, o.h, o.x, o.y,
                point_switch_columns(o, dc.check_point_count).c_str());
    // moment_mode 0 leaves the moments to be computed and prints dashes; any other mode prints the
    // entered mv and mh.
    if (o.moment_mode == 0)
      text_printf(f, "                           計算値      -----      -----\n");
    else
      text_printf(f, "                           入力値  %9.3f  %9.3f\n", o.mv, o.mh);
  }
}

}  // namespace

void put_chk_genkai_nami(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  text_printf(f, "@-2\n\n\n【波浪条件：終局／使用限界時】\n");
  text_printf(f, "                                終局限界状態                使用限界状態\n");
  text_printf(f, "                             H.W.L.        L.W.L.        H.W.L.        L.W.L.  \n");
  WaveColumn columns[kTideSlots];
  // All four columns are marked used, unlike the design waves, whose columns follow tide_used.
  // Slots 0 to 3 of dc.limit.us print left to right under the heading.
  for (int t = 0; t < kTideSlots; ++t) columns[t] = {&dc.limit.us[t].wave, dc.limit.us[t].level, true};
  // design_standard 1 selects the harbour rows; any other value falls back to the fishing-port
  // rows.
  if (dc.design_standard == 1)
    put_wave_rows(f, kLimitHarbourRows, wave_row_count(kLimitHarbourRows), columns);
  else
    put_wave_rows(f, kLimitFishingPortRows, wave_row_count(kLimitFishingPortRows), columns);
}

void put_chk_hirou_nami(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  text_printf(f, "@-2\n\n\n【波浪条件：疲労限界時】\n\n");
  // The screen edits one water level and copies it to every fatigue wave.
  text_printf(f, " ◎ 検討潮位            %7.3f (m) \n\n", dc.limit.fatigue[0].level);
  if (dc.design_standard == 1)
    put_fatigue_harbour(f, dc);
  else
    put_fatigue_fishing_port(f, dc);
  text_printf(f, "\n");
}

void put_chk_genkai_gairyoku(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  text_printf(f, "@-1\n\n\n【限界状態時－他外力】\n\n");
  int total = 0;
  // Totals the clamped counts of all 13 cases, so a run without any limit-state force prints one
  // no-force line instead of 13 empty cases.
  for (int c = 0; c < kLimitForceTables; ++c) total += limit_force_count(dc.limit_other_forces, c);
  if (total == 0) {
    text_printf(f, "%s\n\n", sj(kNoOtherForce));
    return;
  }
  // Once any case has a force, every case is printed, and the empty ones show the no-force text
  // after their name.
  for (int c = 0; c < kLimitForceTables; ++c) {
    if (c > 0) text_printf(f, "@-1\n");  // every further case is a form of its own
    put_limit_case(f, dc, c);
    text_printf(f, "\n");
  }
  text_printf(f, "\n");
}

}  // namespace qdx::engine
