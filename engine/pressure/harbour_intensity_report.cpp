// Intensities of a harbour-standard case: the trough's negative pressure, or
// for the crest the conditions, the correction factor λ, the impulsive
// breaking pressure coefficient with its chart, and the intensities by the
// Goda-type or the Tanimoto–Kojima formula.
#include <string>

#include "engine/checks/report_sections.h"
#include "engine/pressure/haatsu_report_sections.h"
#include "engine/pressure/harbour_pressure.h"
#include "engine/pressure/impulse_chart.h"
#include "platform/text/c_text.h"
#include "platform/text/cp932.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::text_printf;

void put_form_drawing(std::FILE* f, int layout, const char* form, const char* drawing) {
  report::put_report_line(f, report::form_line_with_drawing(layout, form, drawing));
}

void put_conditions(std::FILE* f, const Run& run, int i, const WaveSetup& w) {
  const DesignConditions& d = run.design;
  const double beta = d.wave[i].incidence_angle;
  if (w.formula_code == kTanimotoKojimaFormula) {
    put_form_drawing(f, 0, "MBM_HTB31.PFM", "MBM_HTB31.PZK");
    text_printf(f, "00  %7.3f\n02  %7.3f\n05  %7.3f\n06  %7.3f\n07  %7.3f\n08  %7.3f\n", w.depth_h, w.depth_h2,
                w.design_height, w.design_length, beta, w.lambda1);
    return;
  }
  if (d.wave[i].impulsive_breaking == 0) put_form_drawing(f, 0, "MBM_HT06.PFM", "MBM_HT06.PZK");
  else put_form_drawing(f, 0, "MBM_HT08.PFM", "MBM_HT08.PZK");
  text_printf(f, "00  %7.3f\n01  %7.3f\n02  %7.3f\n03  %7.3f\n04  %7.3f\n", w.depth_h, w.depth_hb, w.depth_h2,
              w.depth_d, d.water_unit_weight);
  text_printf(f, "05  %7.3f\n06  %7.3f\n07  %7.3f\n08  %7.3f\n09  %7.3f\n", w.design_height, w.design_length, beta,
              w.lambda1, w.lambda2);
}

// The forms of the three ranges of Hmax/h by which λ1 was computed.
const char* const kLambdaModeForms[3] = {"MBM_HTB28.PFM", "MBM_HTB29.PFM", "MBM_HTB30.PFM"};

void put_lambda(std::FILE* f, const WaveSetup& w) {
  if (w.lambda_range <= 0) return;
  if (w.formula_code == kTanimotoKojimaFormula) {
    put_form(f, 0, "MBM_HTB36.PFM");
    text_printf(f, "02  %6.3f\n03  %6.3f\n04  %7.3f\n09  %6.3f\n15  %5.3f\n", w.eta_star, w.depth_h, w.design_length,
                w.depth_h2, w.lambda1);
    return;
  }
  put_form_drawing(f, 0, "MBM_HTB27.PFM", "MBM_HTB27.PZK");
  text_printf(f, "00    Hmax/h = %1.3f/%1.3f = %1.3f\n", w.hmax_input, w.depth_h, w.lambda_ratio);
  if (w.lambda_range > 3) return;
  put_form(f, 2, kLambdaModeForms[w.lambda_range - 1]);
  text_printf(f, "01  %6.3f\n02  %6.3f\n03  %5.3f\n", w.hmax_input, w.depth_h, w.lambda_ratio);
  if (w.lambda_range == 2) text_printf(f, "04  %5.3f\n", w.lambda1);
}

// αI0 by H/d. A mound crest above the tide level (d < 0) takes the capped
// branch by H > 2d: its ratio H/d is below 0 and is never shown as one
// compared with 2.0.
void put_height_ratio(std::FILE* f, const WaveSetup& w) {
  if (w.depth_d < 0 && impulsive_height_capped(w)) {
    put_form(f, 0, "1行.PFM");
    text_printf(f, "00        d = %6.3f < 0 より  Hmax = %6.3f > 2d = %6.3f    α$SI0$Z = 2.0\n", w.depth_d,
                w.design_height, 2.0 * w.depth_d);
    return;
  }
  put_form(f, 0, impulsive_height_capped(w) ? "QBT_SH05.PFM" : "QBT_SH04.PFM");
  text_printf(f, "00  %6.3f\n01  %6.3f\n", w.design_height, w.depth_d);
  // H / 0 over a mound crest at the tide level.
  if (w.height_ratio_unbounded == 1) text_printf(f, "02       ∞\n");
  else text_printf(f, "02  %6.4f\n", w.height_ratio);
}

// A δ above 0 is shown with its factor and bare; 0 or below in parentheses.
void put_impulse(std::FILE* f, const Run& run, int i, const PressureTable& table) {
  const WaveSetup& w = table.setup;
  const std::string chart = text::sj_format("B_SH%02d.PZK", i);
  put_form_drawing(f, 0, "QBT_SH00.PFM", chart.c_str());
  draw_impulse_chart(run, i, table);
  put_form(f, 0, "QBT_SH01.PFM");
  text_printf(f, "00  %5.3f\n01  %5.3f\n02  %7.4f\n03  %7.4f\n", w.bm_ratio, w.depth_ratio, w.delta11, w.delta22);
  text_printf(f, w.delta11 > 0 ? "04   15\n" : "04   20\n");
  text_printf(f, "05  %7.4f\n", w.delta1);
  text_printf(f, w.delta22 > 0 ? "06  3.0\n" : "06  4.9\n");
  text_printf(f, "07  %7.4f\n08  %6.3f\n", w.delta2, run.design.common.mound_shoulder_width);
  text_printf(f, w.delta11 > 0 ? "09   %7.4f\n" : "09  (%7.4f)\n", w.delta11);
  text_printf(f, w.delta22 > 0 ? "10   %7.4f\n" : "10  (%7.4f)\n", w.delta22);
  text_printf(f, "11  %7.3f\n12  %8.3f\n13  %7.3f\n", w.impulsive_h, w.impulsive_l, w.depth_d);
  put_form(f, 0, w.delta2 > 0 ? "QBT_SH03.PFM" : "QBT_SH02.PFM");
  text_printf(f, "00  %7.4f\n01  %7.4f\n02  %7.4f\n", w.delta2, w.delta1, w.alpha_i1);
  put_height_ratio(f, w);
  if (w.alpha_i1 < 0) {
    put_form(f, 0, "QBT_SH07.PFM");
    return;
  }
  put_form(f, 0, "QBT_SH06.PFM");
  text_printf(f, "00  %6.4f\n01  %6.4f\n02  %6.3f\n", w.alpha_i0, w.alpha_i1, w.alpha_i);
}

void put_goda_intensity(std::FILE* f, const Run& run, int i, const WaveSetup& w) {
  const DesignConditions& d = run.design;
  if (d.wave[i].impulsive_breaking == 0) put_form_drawing(f, 0, "MBM_HT07.PFM", "MBM_HT07.PZK");
  else put_form_drawing(f, 0, "MBM_HT09.PFM", "MBM_HT07.PZK");
  text_printf(f, "00  %6.3f\n01  %6.3f\n02  %6.3f\n03  %6.3f\n04  %7.3f\n", d.wave[i].incidence_angle,
              w.design_height, w.eta_star, w.depth_h, w.design_length);
  text_printf(f, "05  %6.3f\n06  %6.3f\n07  %6.3f\n08  %6.3f\n09  %6.3f\n10  %6.3f\n", w.goda_alpha1, w.depth_hb,
              w.depth_d, w.goda_alpha2, w.depth_h2, w.goda_alpha3);
  text_printf(f, "11  %5.3f\n12  %7.3f\n13  %7.3f\n14  %7.3f\n15  %5.3f\n16  %5.3f\n", d.water_unit_weight, w.p1,
              w.p2, w.p3, w.lambda1, w.lambda2);
  text_printf(f, "17  %6.3f\n18  %6.3f\n19  %6.3f\n20  %6.3f\n", w.alpha_i, w.alpha_star, w.alpha2_a, w.alpha2_b);
}

// Field 12 is written twice in the last form, as the report always had it.
void put_tanimoto_kojima_intensity(std::FILE* f, const Run& run, int i, const WaveSetup& w) {
  const double beta = run.design.wave[i].incidence_angle;
  put_form_drawing(f, 0, "MBM_HTB32.PFM", "MBM_HTB32.PZK");
  text_printf(f, "00  %6.3f\n15  %5.3f\n01  %6.3f\n02  %6.3f\n03  %6.3f\n04  %7.3f\n05  %6.3f\n", beta, w.lambda1,
              w.design_height, w.eta_star, w.depth_h, w.design_length, w.goda_alpha1);
  if (w.tk_submerged == 1) put_form_drawing(f, 2, "MBM_HTB34.PFM", "MBM_HTB34.PZK");
  else put_form(f, 2, "MBM_HTB33.PFM");
  text_printf(f, "09  %6.3f\n02  %6.3f\n10  %6.3f\n03  %6.3f\n04  %7.3f\n", w.depth_h2, w.eta_star, w.goda_alpha3,
              w.depth_h, w.design_length);
  put_form(f, 2, "MBM_HTB35.PFM");
  text_printf(f, "00  %6.3f\n05  %6.3f\n15  %5.3f\n01  %6.3f\n12  %7.3f\n10  %6.3f\n", beta, w.goda_alpha1, w.lambda1,
              w.design_height, w.p1, w.goda_alpha3);
  text_printf(f, "12  %7.3f\n14  %7.3f\n", w.p1, w.p3);
}

}  // namespace

void put_kyodo_kowan(std::FILE* f, const Run& run, int i, int k, const PressureTable& table) {
  if (run.design.intensity_input == 1) return;
  const WaveSetup& w = table.setup;
  text_printf(f, "$M2 波圧強度\n");
  if (k == 1) {
    put_form(f, 0, "MBM_HT10.PFM");
    text_printf(f, "00  %6.3f\n01  %7.3f\n", w.design_height, w.p_negative);
    return;
  }
  put_conditions(f, run, i, w);
  put_lambda(f, w);
  if (run.design.wave[i].impulsive_breaking == 1) put_impulse(f, run, i, table);
  if (w.formula_code == kTanimotoKojimaFormula) put_tanimoto_kojima_intensity(f, run, i, w);
  else put_goda_intensity(f, run, i, w);
}

}  // namespace qdx::engine
