// Resultants and moments of the wave pressure per check point, as the
// wave-pressure report closes every case: the plain table, or for a crest
// case with an upper sloped part the table split into the sloped and the
// upright part with the factors λSL and λV.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/checks/case_scope.h"
#include "engine/checks/report_sections.h"
#include "engine/pressure/haatsu_report_sections.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

void put_reduction_note(std::FILE* f, const Run& run) {
  const DesignConditions& d = run.design;
  std::string note;
  if (d.pressure_reduction == 1)
    note = text::sj_format("(低減係数 %1.3f  低減範囲 %1.3fm～%1.3fm)", d.reduction_rate, d.reduction_upper,
                           d.reduction_lower);
  text_printf(f, "00    %s\n", note.c_str());
}

int piece_count(const PointResultant& p) { return std::clamp(p.piece_count, 0, kPointPieceCapacity); }
int piece_count(const SlopeResult& s) { return std::clamp(s.piece_count, 0, kSlopePieceCapacity); }

void put_point_pieces(std::FILE* f, const PointResultant& p) {
  for (int j = 0; j < piece_count(p); ++j) {
    put_form(f, 0, "MBM_HTB02.PFM");
    text_printf(f, "01  %d\n", p.piece_number[j]);
    // One line in one call, so that a negative pressure after "1/2 ×"
    // reads as a factor.
    text_printf(f, "02  %s%8.3f ×%7.3f \n", sj(p.piece_kind[j] == kLinearSegment ? "1/2 ×" : "      "),
                p.piece_pressure[j], p.piece_height[j]);
    text_printf(f, "03  %10.3f\n04  %8.3f\n05  %12.3f\n", p.piece_force[j], p.piece_arm[j], p.piece_moment[j]);
  }
}

// The factor λV of the upright part and λSL of the sloped part (formula 1).
void explain_formula1(std::FILE* f, const WaveSetup& w, double angle) {
  put_form(f, 0, "QBT_RMV3.PFM");
  put_form(f, 0, "QBT_RMV4.PFM");
  text_printf(f, "00  %6.3f\n01  %7.3f\n02  %6.3f\n03  %6.3f\n", w.slope_height, w.design_length, w.lambda_v_raw,
              w.lambda_v_low);
  text_printf(f, "04  %7.3f\n05  %7.3f\n06  %6.3f\n07  %6.3f\n", w.design_height, w.design_length, w.lambda_v_mid,
              w.lambda_v_unclamped);
  if (std::fabs(w.lambda_v_unclamped - w.lambda_v) > 0.0001)
    text_printf(f, "08   →%6.3f (=λ$SV$Zの下限値)\n", w.lambda_v);
  put_form(f, 0, "QBT_RMS3.PFM");
  put_form(f, 0, "QBT_RMS4.PFM");
  text_printf(f, "00  %7.3f\n01  %7.3f\n02  %5.2f\n03  %6.3f\n", w.design_height, w.design_length, angle,
              w.lambda_sl_raw);
  text_printf(f, "04  %6.3f\n05  %6.3f\n06  %6.3f\n", w.lambda_sl_low, w.lambda_sl_cap, w.lambda_sl);
}

// The factor λFS of formula 3 by the range of Hmax/h.
void explain_formula3(std::FILE* f, const WaveSetup& w) {
  put_form(f, 0, "QBT_RMS5.PFM");
  text_printf(f, "01  %6.3f\n02  %6.3f\n03  %5.3f\n", w.hmax_input, w.depth_h, w.slope_ratio);
  if (w.slope_range == 1) {
    put_form(f, 0, "1行.PFM");
    text_printf(f, "00      λ$SFS$Z = 2.0\n");
  } else if (w.slope_range == 2) {
    put_form(f, 0, "3行.PFM");
    text_printf(f, "00      λ$SFS$Z = -10Hmax/(3h)+19/6\n");
    text_printf(f, "01           = -10×%1.3f/(3×%1.3f)+19/6\n", w.hmax_input, w.depth_h);
    text_printf(f, "02           = %1.3f\n", w.lambda_sl);
  } else {
    put_form(f, 0, "1行.PFM");
    text_printf(f, "00      λ$SFS$Z = 1.0\n");
  }
}

void put_part_subtotal(std::FILE* f, const SlopeResult& s, int part) {
  put_form(f, 0, "MBM_HTB03.PFM");
  text_printf(f, part == 0 ? "01  斜面部に作用する波力 P$S2$Z\n" : "01  直立部に作用する波力 P$S1$Z\n");
  text_printf(f, "03  %10.3f\n04  %8.3f\n05  %12.3f\n", s.part_force[part], s.part_arm[part], s.part_moment[part]);
}

// Every piece counts as a triangle here; the sloped subtotal follows the
// last sloped piece, or all pieces when the part never changes.
void put_slope_pieces(std::FILE* f, const SlopeResult& s) {
  const int n = piece_count(s);
  bool sloped_written = false;
  for (int j = 0; j < n; ++j) {
    put_form(f, 0, "MBM_HTB02.PFM");
    text_printf(f, "01  %2d\n02  1/2 ×%8.3f ×%7.3f\n", j + 1, s.piece_pressure[j], s.piece_height[j]);
    text_printf(f, "03  %10.3f\n04  %8.3f\n05  %12.3f\n", s.piece_force[j], s.piece_arm[j], s.piece_moment[j]);
    if (j + 1 < n && s.piece_part[j] != s.piece_part[j + 1]) {
      put_part_subtotal(f, s, 0);
      sloped_written = true;
    }
  }
  if (!sloped_written) put_part_subtotal(f, s, 0);
  put_part_subtotal(f, s, 1);
}

void put_slope_forces(std::FILE* f, const SlopeResult& s, const WaveSetup& w, long formula, double angle) {
  if (formula == 1) put_form(f, 0, std::fabs(w.lambda_v - 1.0) < 0.0001 ? "QBT_RMP5.PFM" : "QBT_RMP0.PFM");
  else put_form(f, 0, "QBT_RMP7.PFM");
  text_printf(f, "00  %6.3f\n01  %9.3f\n02  %9.3f\n03  %7.3f\n04  %10.3f\n", w.lambda_v, s.part_force[1],
              s.upright_force, s.upright_arm, s.upright_moment);
  put_form(f, 0, formula == 3 ? "QBT_RMP6.PFM" : formula == 1 ? "QBT_RMP1.PFM" : "QBT_RMP8.PFM");
  text_printf(f, "00  %6.3f\n01  %8.3f\n02  %8.3f\n", w.lambda_sl, s.part_force[0], s.slope_force);
  put_form(f, 0, "QBT_RMP2.PFM");
  text_printf(f, "00  %8.3f\n01  %5.2f\n02  %8.3f\n03  %7.3f\n04  %10.3f\n", s.slope_force, angle, s.slope_horizontal,
              s.slope_arm, s.slope_h_moment);
  put_form(f, 0, "QBT_RMP3.PFM");
  text_printf(f, "00  %8.3f\n01  %5.2f\n02  %8.3f\n03  %7.3f\n04  %10.3f\n", s.slope_force, angle, s.slope_vertical,
              s.vertical_arm, s.slope_v_moment);
  put_form(f, 0, "QBT_RMP4.PFM");
  text_printf(f, "00  %10.3f\n01  %10.3f\n02  %10.3f\n", s.upright_force_used, s.slope_horizontal,
              s.total_horizontal);
  text_printf(f, "03  %10.3f\n04  %10.3f\n05  %10.3f\n", s.upright_moment, s.slope_h_moment, s.total_h_moment);
}

}  // namespace

void put_gouryoku_kentoten(std::FILE* f, const Run& run, int k, const PointResultants& points) {
  const int n_points = point_count(run);
  int keep = 4 + (n_points - 1);
  for (int m = 0; m < n_points; ++m) keep += piece_count(points[m]) + 1;
  const bool partial = uses_partial_factors(run);
  text_printf(f, "$R  %d\n", keep);
  text_printf(f, partial ? "$M2 波圧合力およびモーメント(特性値)\n" : "$M2 波圧合力およびモーメント\n");
  put_form(f, 0, "1行.PFM");
  put_reduction_note(f, run);
  put_form(f, 0, "MBM_HTB01.PFM");
  if (partial) text_printf(f, "01  P$SHk$Z\n02  P$SHk$Z・y\n03  y\n");
  else text_printf(f, "01  P$SH$Z\n02  P$SH$Z・y\n03  y\n");
  for (int m = 0; m < n_points; ++m) {
    const PointResultant& p = points[m];
    put_point_pieces(f, p);
    put_form(f, 0, "MBM_HTB03.PFM");
    put_point_heading(f, run, m, k, "01  ", "(%+7.3fm)\n");
    text_printf(f, "03  %10.3f\n05  %12.3f\n", p.sum_force, p.sum_moment);
    if (m + 1 == n_points) break;
    put_form(f, 0, "MBM_HTB04.PFM");
    text_printf(f, "04  %8.3f\n05  %12.3f\n", p.level_drop, p.transfer_moment);
  }
}

void put_gouryoku_shamen(std::FILE* f, const Run& run, int k, const PressureTable& table, double angle) {
  const long formula = run.design.upper_slope_formula;
  const WaveSetup& w = table.setup;
  const bool partial = uses_partial_factors(run);
  for (int m = 0; m < point_count(run); ++m) {
    const SlopeResult& s = table.slope[m];
    if (m == 0) {
      if (formula == 1) explain_formula1(f, w, angle);
      else if (formula == 3) explain_formula3(f, w);
      put_form(f, 0, "1行.PFM");
      text_printf(f, "$R  %d\n", piece_count(s) + 7);
      text_printf(f, partial ? "$M2 波圧合力及びモーメント(特性値)\n" : "$M2 波圧合力及びモーメント\n");
      put_form(f, 0, "1行.PFM");
      put_form(f, 0, "1行Z.PFM");
    } else {
      text_printf(f, "$R  %d\n", piece_count(s) + 6);
      put_form(f, 0, "2行Z.PFM");
    }
    put_point_heading(f, run, m, k, "00    ", " < %+7.3fm 面 >\n");
    put_form(f, 0, "MBM_HTB01.PFM");
    if (partial) text_printf(f, "01  P$SHk$Z\n02  P$SHk$Z・y\n03  y\n");
    else text_printf(f, "01  P\n02  P・y\n03  y\n");
    put_slope_pieces(f, s);
    put_slope_forces(f, s, w, formula, angle);
  }
}

}  // namespace qdx::engine
