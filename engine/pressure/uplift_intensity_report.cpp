// How the uplift intensity of a case was obtained: by tsunami formula, by
// the harbour standard or by the fishing-port standard, followed by the
// check points whose uplift is the water depth times the unit weight.
#include <cmath>

#include "engine/checks/case_scope.h"
#include "engine/checks/report_sections.h"
#include "engine/pressure/uplift_report_sections.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

constexpr double kUpliftActs = 0.00001;
constexpr double kNonZero = 0.0001;

bool input_intensity(const Run& run) { return run.design.intensity_input == 1; }

// The intensity a d·w line shows: before the reduction when there is one.
double dw_intensity(const UpliftRecord& u) { return u.pu_unreduced > kNonZero ? u.pu_unreduced : u.pu; }

void put_dw_label(std::FILE* f, const Run& run, int point, int side) {
  put_point_heading(f, run, point, side, "00      ", " (%+7.3fm 面)");
}

// The d·w part of a tsunami or harbour-standard case.
void put_dw_part(std::FILE* f, const Run& run, int side, const UpliftRecords& uplift) {
  if (!has_dw_points(run, uplift)) return;
  put_form(f, 0, "MBM_HT38.PFM");
  for (int i = 0; i < point_count(run); ++i) {
    const UpliftRecord& u = uplift[i];
    if (u.dw_flag != 1) continue;
    put_form(f, 0, "1行.PFM");
    put_dw_label(f, run, i, side);
    if (u.piece_pressure[0] > kUpliftActs)
      text_printf(f, "  p$Su$Z =%7.3f × 1.03×9.81 =%7.3f (kN/m$U2$Z)\n", u.d, dw_intensity(u));
    else
      text_printf(f, "  作用しない\n");
  }
  put_form(f, 0, "1行.PFM");
}

int dw_rows(const Run& run, const UpliftRecords& uplift) {
  return has_dw_points(run, uplift) ? 6 + dw_point_count(run, uplift) : 0;
}

bool kowan_ht31(const Run& run, const UpliftRecords& uplift) {
  const int needed = has_dw_points(run, uplift) ? 2 : 1;
  return run.design.uplift_rule2 == 0 && run.design.check_point_count > needed;
}

// The uplift rule in force under the fishing-port standard.
int gyoko_rule(const Run& run, const WaveSetup& w) {
  if (run.design.uplift_rule1 == 1 && w.fishing_code == kStandingWave) return 2;
  if (run.design.uplift_rule1 == 1 && w.fishing_code == kBreakingWave) return 1;
  return run.design.uplift_rule2;
}

// The fishing-port lines by side and wave type; false when the type has
// none (and so no HT31 either).
bool put_gyoko_lines(std::FILE* f, const Run& run, int slot, int side, const WaveSetup& w) {
  const double w0 = run.design.water_unit_weight;
  const double h = run.design.tide_level[slot] - run.wall_bottom_level;
  const int code = w.fishing_code;
  if (side == 0 && code == kStandingWave) {
    put_form(f, 0, "MBM_HT26.PFM");
    text_printf(f, "01  %6.3f\n02  %6.3f\n03  %6.3f\n04  %7.3f\n05  %7.3f\n", w0, w.design_height, h,
                w.design_length, w.pu);
    return true;
  }
  if (side == 0 && code >= kBreakingWave && code <= kSubmergedBreakwater) {
    put_form(f, 0, "MBM_HT27.PFM");
    const bool increased = code == kBreakingWave || code == kAbsorbingBlock;
    text_printf(f, "%s", increased ? "01  1.25\n" : "01  1.00\n");
    text_printf(f, "02  %6.3f\n03  %6.3f\n04  %7.3f\n", w0, w.design_height, w.pu);
    return true;
  }
  if (side == 0) {
    put_form(f, 0, "MBM_HT35.PFM");
    return false;
  }
  if (code == kStandingWave) {
    put_form(f, 0, "MBM_HT28.PFM");
    text_printf(f, "01  %6.3f\n02  %6.3f\n03  %6.3f\n04  %7.3f\n05  %7.3f\n", w0, w.design_height, h,
                w.design_length, w.pu);
    return true;
  }
  if (code == kBreakingWave) {
    put_form(f, 0, "MBM_HT29.PFM");
    text_printf(f, "01  %6.3f\n02  %6.3f\n03  %7.3f\n", w0, w.design_height, w.pu);
    return true;
  }
  return false;
}

}  // namespace

int dw_point_count(const Run& run, const UpliftRecords& uplift) {
  int n = 0;
  for (int i = 0; i < point_count(run); ++i) n += uplift[i].dw_flag == 1;
  return n;
}

bool has_dw_points(const Run& run, const UpliftRecords& uplift) { return dw_point_count(run, uplift) > 0; }

int put_tsunami_uplift_intensity(const Run& run, int side, const TsunamiSetup& t, const UpliftRecords& uplift,
                                 std::FILE* f) {
  if (input_intensity(run)) return 0;
  text_printf(f, "$M2 揚圧力強度\n");
  if (t.formula == kTanimoto || t.formula == kModifiedTanimoto) {
    put_form(f, 0, "MBM_HTB40.PFM");
    text_printf(f, "01  %7.3f\n02  %7.3f\n03  %3.1f\n", t.amplitude, t.uplift_toe, t.coefficient);
    if (t.eta_r < -kNonZero) {
      put_form(f, 2, "MBM_HTB51.PFM");
      text_printf(f, "01  %7.3f\n02  %7.3f\n", t.eta_r, t.uplift_back);
    }
    put_form(f, 2, "1行.PFM");
  } else if (t.formula != kHydrostaticDifference) {
    put_form(f, 0, "2行.PFM");
    text_printf(f, "00    前背面の波圧強度を揚圧力強度とする\n");
  }
  put_dw_part(f, run, side, uplift);
  return 0;
}

int count_tsunami_uplift_rows(const Run& run, int /*side*/, const TsunamiSetup& t, const UpliftRecords& uplift) {
  if (input_intensity(run)) return 0;
  int rows = 3;
  if (t.formula == kTanimoto || t.formula == kModifiedTanimoto) rows = t.eta_r >= -kNonZero ? 4 : 5;
  return rows + dw_rows(run, uplift);
}

int put_kowan_uplift_intensity(const Run& run, int slot, int side, const WaveSetup& w, const UpliftRecords& uplift,
                               std::FILE* f) {
  text_printf(f, "$M2 揚圧力強度\n");
  if (w.formula_code == kTanimotoKojimaFormula) {
    text_printf(f, "$0  MBM_HTB37.PFM   MBM_HTB37.PZK\n");
    text_printf(f, "01  %6.3f\n02  %6.3f\n03  %6.3f\n04  %6.3f\n05  %6.3f\n06  %7.3f\n", w.tk_base, w.eta_star,
                w.depth_h2, w.tk_length, w.tk_width, w.pu);
    text_printf(f, w.depth_h2 < 0 ? "07  - %6.3f\n" : "07  + %6.3f\n", std::fabs(w.depth_h2));
    return 0;
  }
  if (run.design.uplift_rule2 == 2 && !has_dw_points(run, uplift)) {
    put_form(f, 0, "MBM_HT35.PFM");
    return 0;
  }
  if (!input_intensity(run)) {
    if (side == 0) {
      put_form(f, 0, "MBM_HT22.PFM");
      put_form(f, 0, "MBM_HT23.PFM");
      text_printf(f, "01  %6.3f\n02  %6.3f\n03  %6.3f\n04  %5.3f\n05  %6.3f\n06  %6.3f\n",
                  run.design.wave[slot].incidence_angle, w.goda_alpha1, w.goda_alpha3, w.lambda3, w.design_height,
                  w.pu);
    } else {
      put_form(f, 0, "MBM_HT24.PFM");
      put_form(f, 0, "MBM_HT25.PFM");
      text_printf(f, "00  %6.3f\n01  %7.3f\n", w.design_height, w.pu);
    }
    if (kowan_ht31(run, uplift)) put_form(f, 0, "MBM_HT31.PFM");
  }
  put_dw_part(f, run, side, uplift);
  return 0;
}

int count_kowan_uplift_rows(const Run& run, int side, const WaveSetup& w, const UpliftRecords& uplift) {
  if (input_intensity(run)) return 0;
  if (w.formula_code == kTanimotoKojimaFormula) return 14;
  if (run.design.uplift_rule2 == 2 && !has_dw_points(run, uplift)) return 3;
  return (side == 0 ? 11 : 9) + (kowan_ht31(run, uplift) ? 2 : 0) + dw_rows(run, uplift);
}

int put_gyoko_uplift_intensity(const Run& run, int slot, int side, const WaveSetup& w, const UpliftRecords& uplift,
                               std::FILE* f) {
  text_printf(f, "$M2 揚圧力強度\n");
  const int rule = gyoko_rule(run, w);
  const bool dw = has_dw_points(run, uplift);
  if (rule == 2 && !dw) {
    put_form(f, 0, "MBM_HT35.PFM");
    return 0;
  }
  if (!input_intensity(run)) {
    const bool written = put_gyoko_lines(f, run, slot, side, w);
    if (written && rule == 0 && run.design.check_point_count > 1) put_form(f, 0, "MBM_HT31.PFM");
  }
  if (!dw) return 0;
  put_form(f, 0, "MBM_HT32.PFM");
  for (int i = 0; i < point_count(run); ++i) {
    const UpliftRecord& u = uplift[i];
    if (u.dw_flag != 1) continue;
    put_form(f, 0, "1行.PFM");
    put_dw_label(f, run, i, side);
    if (u.pu <= kUpliftActs)
      text_printf(f, "  作用しない\n");
    else
      text_printf(f, "  p$Su$Z =%7.3f × %6.3f =%7.3f (kN/m$U2$Z)\n", u.d, run.design.water_unit_weight,
                  dw_intensity(u));
  }
  put_form(f, 0, "1行.PFM");
  return 0;
}

// The fishing-port count takes in the d·w lines as the other two counts do,
// so that the block holds every line the section writes.
int count_gyoko_uplift_rows(const Run& run, int side, const WaveSetup& w, const UpliftRecords& uplift) {
  if (input_intensity(run)) return 0;
  const int dw = dw_rows(run, uplift);
  if (gyoko_rule(run, w) == 2) return 3 + dw;
  const int code = w.fishing_code;
  if (side == 0) {
    if (code == kStandingWave) return 16 + dw;
    if (code >= kBreakingWave && code <= kSubmergedBreakwater) return 10 + dw;
    return 3 + dw;
  }
  if (code == kStandingWave) return 16 + dw;
  if (code == kBreakingWave) return 10 + dw;
  return dw;
}

}  // namespace qdx::engine
