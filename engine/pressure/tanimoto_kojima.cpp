/*
 * Computes the Tanimoto–Kojima wave pressure on a harbour wall. calc_tanimoto_kojima fills the
 * shared WaveSetup in place with λ1, η*, α1, α3, p1, p3, the uplift pu and the uplift acting
 * width, then hands it to the front builder. The builder turns those values into a chain of
 * level–pressure points and sets the overtopping flag. The setup must already hold a wave length
 * and depth, and a submerged depth h' near zero raises a PressureFault.
 */
#include <cmath>

#include "engine/pressure/harbour_pressure.h"
#include "engine/pressure/harbour_terms.h"
#include "engine/pressure/level_split.h"
#include "engine/pressure/point_chain.h"
#include "engine/pressure/pressure_fault.h"
#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {
namespace {

void build_tanimoto_kojima_front(const HarbourPressureInput& in, WaveSetup& s, PressureDistribution& front,
                                 const EngineRounding& r) {
  const double level = in.tide_level, zc = in.wave_crest_level, zb = in.ground_level_h2;
  const double z_eta = level + s.eta_star;
  LevelPressure pts[3];
  int n = 0;
  // When the crest lies below both η* and the tide level, the front starts at the crest. Its
  // pressure there is interpolated on the line from p1 at the tide level to p3 at zb, and the
  // front then runs to p3 at zb.
  if (zc < z_eta - kLevelTolerance && zc < level + kLevelTolerance) {
    const double p = s.p1 + band_fraction(s.p3 - s.p1, zb - level) * (zc - level);
    pts[n++] = {zc, round_pressure(r, p)};
    pts[n++] = {zb, s.p3};
    s.overtop_flag = 1;
  } else {
    if (zc < z_eta - kLevelTolerance) {
      // When the crest is below η* but not below the tide level, the crest pressure is scaled from
      // p1 by the crest's depth below η* relative to η*.
      pts[n++] = {zc, round_pressure(r, band_fraction((z_eta - zc) * s.p1, s.eta_star))};
      s.overtop_flag = 1;
    } else {
      pts[n++] = {z_eta, 0.0};
      s.overtop_flag = 0;
    }
    if (s.depth_h2 > 0) {
      pts[n++] = {level, s.p1};
      // The bottom point is added only when zb is not within tolerance of the tide level, so the
      // chain never holds two points at one level.
      if (std::fabs(zb - level) >= kLevelTolerance) pts[n++] = {zb, s.p3};
    } else {
      pts[n++] = {zb, s.p3};
    }
  }
  append_chain(front, pts, n, kLinearSegment);
  if (in.lower_limit_mode == 1) truncate_at_level(front, in.lower_limit_level, r);
  // This check runs after truncation. An η* level under the wall bottom clears the whole front.
  if (z_eta < in.wall_bottom_level + kLevelTolerance) front.clear();
}

}  // namespace

void calc_tanimoto_kojima(const HarbourPressureInput& in, WaveSetup& s, PressureDistribution& front,
                          const EngineRounding& r) {
  require_wave_length_and_depth(s);
  // The uplift acting width 0.2 (η* + h')² / |h'| has no value at h' = 0.
  if (std::fabs(s.depth_h2) < 0.0001) throw PressureFault(PressureFaultKind::ZeroSubmergedDepth);
  const double h_wave = s.design_height, length = s.design_length, h = s.depth_h, h2 = s.depth_h2;
  s.formula_code = kTanimotoKojimaFormula;
  // Mode 0 takes λ1 as given; any other mode derives it from h/L and h'/h and rounds it to 0.001.
  if (in.lambda_mode == 0) {
    s.lambda1 = in.lambda_values[0];
    s.lambda_range = 0;
  } else {
    s.lambda1 = round_to(r, std::exp(-10.0 * std::pow(h / length, 1.5) * std::pow(1.0 - h2 / h, 5.0)), 0.001);
    s.lambda_range = 1;
  }
  s.lambda2 = s.lambda3 = 0.0;
  const double cos_b = std::cos(in.incidence_angle * kPi / 180.0);
  // For example, an incidence of 0° gives cos_b = 1, so with λ1 = 1 and H = 4 the result is η* =
  // 0.75·2·1·4 = 6.000.
  s.eta_star = round_to(r, 0.75 * (1.0 + cos_b) * s.lambda1 * h_wave, 0.001);
  s.goda_alpha1 = goda_alpha1(h, length, r);
  s.goda_alpha2 = 0.0;
  double a3;
  if (h2 > 0) {
    a3 = submerged_alpha3(h, h2, length);
    s.tk_submerged = 1;
  } else {
    a3 = band_fraction(h2, s.eta_star) + 1.0;
    s.tk_submerged = 0;
  }
  s.goda_alpha3 = round_to(r, a3, 0.001);
  s.p1 = round_pressure(r, 0.5 * (1.0 + cos_b) * s.lambda1 * s.goda_alpha1 * 1.03 * 9.81 * h_wave);
  s.p3 = round_pressure(r, s.goda_alpha3 * s.p1);
  s.p2 = 0.0;
  // The uplift at the front toe equals the pressure p3 at the bottom level.
  s.pu = s.p3;
  const double top = s.eta_star + h2;
  // For example, η* = 3 and h' = 2 give top = 5, so the width is 0.2·25/2 = 2.5.
  s.tk_length = round_pressure(r, 0.2 * top * top / std::fabs(h2));
  build_tanimoto_kojima_front(in, s, front, r);
}

}  // namespace qdx::engine
