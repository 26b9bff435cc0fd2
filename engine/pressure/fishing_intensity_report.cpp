// Intensities of a fishing-port case. Each wave type has a heading, an
// explanation form shown only at the first case of the type in the report
// (crest and trough cases apart) and a form of the case's own values.
#include "engine/checks/report_sections.h"
#include "engine/pressure/haatsu_report_sections.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

// What the crest forms print besides the form names.
struct CrestValues {
  // Water unit weight, depth h, design height and length, incidence angle β in degrees, α1, α2 and
  // the tide level of the case.
  double w0, h, height, length, beta, alpha1, alpha2, level;
  // Refers into the table's setup, so a CrestValues must not outlive that table.
  const WaveSetup& w;
};

// These forms keep four blanks before their drawing, one more than the
// column the report grammar would give them.
void put_padded_form_drawing(std::FILE* f, const char* form, const char* drawing) {
  // Writes form and drawing on one "$0" line, separated by four blanks.
  text_printf(f, "$0  %s    %s\n", form, drawing);
}

// True the first time: the type's bit is then set.
bool first_of_type(ShownTypes& shown, int type) {
  // One bit per wave-type code; the set keeps it across cases, so only the first case of a type
  // gets the explanation.
  const int bit = 1 << type;
  if (shown & bit) return false;
  shown |= bit;
  return true;
}

// The two levels that close most case forms: the top of the pressure and
// the water level.
void put_top_and_level(std::FILE* f, const CrestValues& v) {
  text_printf(f, "10  %+7.3f\n11  %+7.3f\n", v.level + v.w.eta_top, v.level);
}

// The heading compares the depth d with 2H; standing_partial_breaking picks the HTB09/HTB10 forms
// over HTB07/HTB08, for both the explanation and the case.
void put_standing(std::FILE* f, const CrestValues& v, bool explain, bool partial_breaking) {
  text_printf(f, "$M2 波圧強度  (重複波 h=%6.3fm ＞ 2H=%6.3fm)\n", v.w.depth_d, 2.0 * v.height);
  if (explain) {
    if (partial_breaking) put_padded_form_drawing(f, "MBM_HTB09.PFM", "MBM_HTB09.PZK");
    else put_padded_form_drawing(f, "MBM_HTB07.PFM", "MBM_HTB07.PZK");
    text_printf(f, "00  %6.3f\n01  %6.3f\n02  %6.3f\n03  %7.3f\n08  %4.2f\n", v.w0, v.h, v.height, v.length,
                v.alpha1);
  }
  if (partial_breaking) put_padded_form_drawing(f, "MBM_HTB10.PFM", "MBM_HTB10.PZK");
  else put_padded_form_drawing(f, "MBM_HTB08.PFM", "MBM_HTB08.PZK");
  text_printf(f, "00  %6.3f\n01  %6.3f\n02  %6.3f\n03  %7.3f\n", v.w0, v.h, v.height, v.length);
  text_printf(f, "04  %6.3f\n05  %7.3f\n06  %7.3f\n07  %7.3f\n08  %4.2f\n", v.w.eta_top, v.w.p_partial, v.w.p2,
              v.w.p1, v.alpha1);
  text_printf(f, "09  %+7.3f\n10  %+7.3f\n", v.level + v.height + v.w.eta_top, v.level);
}

void put_breaking(std::FILE* f, const CrestValues& v, bool explain) {
  text_printf(f, "$M2 波圧強度  (砕波 h=%6.3fm ≦ 2H=%6.3fm)\n", v.w.depth_d, 2.0 * v.height);
  if (explain) {
    put_form(f, 0, "MBM_HTB11.PFM");
    text_printf(f, "00  %6.3f\n01  %6.3f\n03  %6.3f\n06  %4.2f\n10  %4.2f\n", v.beta, v.w0, v.w.breaking_height,
                v.alpha1, v.alpha2);
  }
  put_form(f, 0, "MBM_HTB12.PFM");
  text_printf(f, "01  %6.3f\n03  %6.3f\n", v.w0, v.w.breaking_height);
  // Same 45° threshold as the breaking-wave p1: below it α1 and cos²β are printed, else α2 alone.
  if (v.beta < 45) {
    text_printf(f, "05  β＜45°\n07   × cos$U2$Z%6.3f\n09  %4.2f\n", v.beta, v.alpha1);
  } else {
    text_printf(f, "05  β≧45°\n09  %4.2f\n", v.alpha2);
  }
  text_printf(f, "08  %7.3f\n", v.w.p1);
  put_top_and_level(f, v);
}

void put_along_wall(std::FILE* f, const CrestValues& v, bool explain) {
  text_printf(f, "$M2 波圧強度  (沿い波)\n");
  if (explain) {
    put_form(f, 0, "MBM_HTB13.PFM");
    text_printf(f, "00  %6.3f\n01  %6.3f\n", v.w0, v.height);
  }
  put_form(f, 0, "MBM_HTB14.PFM");
  text_printf(f, "00  %6.3f\n01  %6.3f\n02  %7.3f\n", v.w0, v.height, v.w.p1);
  put_top_and_level(f, v);
}

void put_absorber_cover(std::FILE* f, const CrestValues& v, bool explain) {
  text_printf(f, "$M2 波圧強度  (消波工で被覆)\n");
  if (explain) {
    put_form(f, 0, "MBM_HTB15.PFM");
    text_printf(f, "00  %6.3f\n01  %6.3f\n02  %6.3f\n", v.beta, v.w0, v.height);
  }
  put_form(f, 0, "MBM_HTB16.PFM");
  text_printf(f, "01  %6.3f\n02  %6.3f\n", v.w0, v.height);
  // Mirrors the absorber-cover p1: factor 1.0 with cos β below 45°, 0.7 otherwise, with a blank
  // field 05 keeping the line present.
  if (v.beta < 45) text_printf(f, "03  β＜45°\n04  1.0\n05  × cos%6.3f\n", v.beta);
  else text_printf(f, "03  β≧45°\n04  0.7\n05  %10s\n", "");
  text_printf(f, "06  %7.3f\n", v.w.p1);
  put_top_and_level(f, v);
}

void put_absorbing_block(std::FILE* f, const CrestValues& v, bool explain) {
  text_printf(f, "$M2 波圧強度  (直立消波ブロック)\n");
  if (explain) {
    put_form(f, 0, "MBM_HTB17.PFM");
    text_printf(f, "01  %6.3f\n02  %6.3f\n03  %6.3f\n", v.w0, v.height, v.beta);
  }
  put_form(f, 0, "MBM_HTB18.PFM");
  text_printf(f, "01  %6.3f\n02  %6.3f\n03  %6.3f\n04  %7.3f\n", v.w0, v.height, v.beta, v.w.p1);
  put_top_and_level(f, v);
}

// Types 5 and 6 differ only in their heading and forms.
struct PlainType {
  const char* heading;
  const char* explanation;
  const char* form;
};
// Water-chamber and submerged-breakwater cases print the same values, so one routine serves both,
// with these headings and form names.
const PlainType kWaterChamberForms = {"$M2 波圧強度  (遊水部付き消波工を有する場合)\n", "MBM_HTB19.PFM",
                                      "MBM_HTB20.PFM"};
const PlainType kSubmergedForms = {"$M2 波圧強度  (潜堤を有する場合)\n", "MBM_HTB21.PFM", "MBM_HTB22.PFM"};

// The heading goes through text::sj before printing, unlike the literal headings of the other
// types.
void put_plain(std::FILE* f, const CrestValues& v, bool explain, const PlainType& t) {
  text_printf(f, "%s", text::sj(t.heading));
  if (explain) {
    put_form(f, 0, t.explanation);
    text_printf(f, "01  %6.3f\n02  %6.3f\n", v.w0, v.height);
  }
  put_form(f, 0, t.form);
  text_printf(f, "01  %6.3f\n02  %6.3f\n03  %7.3f\n", v.w0, v.height, v.w.p1);
  put_top_and_level(f, v);
}

}  // namespace

// Prints nothing when intensities are entered directly (intensity_input 1) or when the setup's
// fishing_code is outside the crest types; i picks the wave and tide level of the case.
void put_kyodo_gyoko_yama(std::FILE* f, const Run& run, int i, const PressureTable& table, ShownTypes& shown) {
  const DesignConditions& d = run.design;
  if (d.intensity_input == 1) return;
  const WaveSetup& w = table.setup;
  const int type = w.fishing_code;
  if (type < kStandingWave || type > kSubmergedBreakwater) return;
  const CrestValues v{d.water_unit_weight, w.depth_h,        w.design_height,  w.design_length, d.wave[i].incidence_angle,
                      d.wave[i].alpha1,    d.wave[i].alpha2, d.tide_level[i], w};
  // Taken before the switch, so the type is marked as shown as soon as any case of it is printed.
  const bool explain = first_of_type(shown, type);
  switch (type) {
    case kStandingWave: put_standing(f, v, explain, d.standing_partial_breaking != 0); return;
    case kBreakingWave: put_breaking(f, v, explain); return;
    case kAlongWallWave: put_along_wall(f, v, explain); return;
    case kAbsorberCover: put_absorber_cover(f, v, explain); return;
    case kAbsorbingBlock: put_absorbing_block(f, v, explain); return;
    case kWaterChamber: put_plain(f, v, explain, kWaterChamberForms); return;
    // kSubmergedBreakwater lands here.
    default: put_plain(f, v, explain, kSubmergedForms); return;
  }
}

// Trough report: only standing and breaking codes get forms, and intensities entered directly
// print nothing.
void put_kyodo_gyoko_tani(std::FILE* f, const Run& run, const PressureTable& table, ShownTypes& shown) {
  const DesignConditions& d = run.design;
  if (d.intensity_input == 1) return;
  text_printf(f, "$M2 波圧強度\n");
  const WaveSetup& w = table.setup;
  const double w0 = d.water_unit_weight;
  if (w.fishing_code == kStandingWave) {
    if (first_of_type(shown, kStandingWave)) {
      put_padded_form_drawing(f, "MBM_HTB23.PFM", "MBM_HTB23.PZK");
      text_printf(f, "00  %6.3f\n01  %6.3f\n02  %6.3f\n03  %7.3f\n", w0, w.depth_h, w.design_height, w.design_length);
    }
    put_padded_form_drawing(f, "MBM_HTB24.PFM", "MBM_HTB24.PZK");
    text_printf(f, "00  %6.3f\n01  %6.3f\n02  %6.3f\n03  %7.3f\n", w0, w.depth_h, w.design_height, w.design_length);
    text_printf(f, "04  %6.3f\n05  %7.3f\n06  %7.3f\n", w.eta_top, w.p1, w.p2);
    return;
  }
  if (w.fishing_code != kBreakingWave) return;
  if (first_of_type(shown, kBreakingWave)) {
    put_form(f, 0, "MBM_HTB25.PFM");
    // The breaking-trough forms print w0, H and the negative pressure 0.5·w0·H from
    // breaking_trough.
    text_printf(f, "00  %6.3f\n01  %6.3f\n02  %7.3f\n", w0, w.design_height, w.p_negative);
  }
  put_form(f, 0, "MBM_HTB26.PFM");
  text_printf(f, "00  %6.3f\n01  %6.3f\n02  %7.3f\n", w0, w.design_height, w.p_negative);
}

}  // namespace qdx::engine
