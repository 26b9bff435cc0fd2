/*
 * Computes the Goda pressures on the front face of a harbour-standard crest case.
 * calc_goda_pressure sets λ, then η*, then α1, α2 and α3, and αI when impulsive breaking is on.
 * From these it derives p1, p2, p3 and pu, and last lays the front chain. Every intermediate value
 * is kept in the shared WaveSetup for the reports. set_alpha2 must run before
 * set_impulsive_coefficient, because α* compares αI with goda_alpha2.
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

void set_goda_lambdas(const HarbourPressureInput& in, WaveSetup& s, const EngineRounding& r) {
  // Mode 0 takes all three λ from input. Otherwise λ1 falls with Hmax/h in three bands, λ3 follows
  // λ1 and λ2 is zero. Example: a ratio of 0.45 gives λ1 = 1.2 − 0.3 = 0.9, range 2.
  if (in.lambda_mode == 0) {
    s.lambda1 = in.lambda_values[0];
    s.lambda2 = in.lambda_values[1];
    s.lambda3 = in.lambda_values[2];
    s.lambda_range = 0;
    return;
  }
  const double ratio = s.hmax_input / s.depth_h;
  s.lambda_ratio = ratio;
  // Band edges are inclusive within the tolerance. A ratio of 0.3 keeps λ1 = 1.0, and at 0.6 band
  // 2 yields 0.8, the same value as band 3.
  if (ratio < 0.3 + kLevelTolerance) {
    s.lambda1 = 1.0;
    s.lambda_range = 1;
  } else if (ratio < 0.6 + kLevelTolerance) {
    s.lambda1 = round_pressure(r, 1.2 - 2.0 * ratio / 3.0);
    s.lambda_range = 2;
  } else {
    s.lambda1 = 0.8;
    s.lambda_range = 3;
  }
  s.lambda2 = 0.0;
  s.lambda3 = s.lambda1;
}

void set_alpha2(WaveSetup& s, const EngineRounding& r) {
  const double h_wave = s.design_height, d = s.depth_d, hb = s.depth_hb;
  // A depth d under 0.0001, negative included, zeroes every α2 term instead of dividing by d.
  if (d < 0.0001) {
    s.alpha2_a = s.alpha2_b = s.goda_alpha2 = 0.0;
    return;
  }
  // (hb − d) / 3hb has no value at hb = 0, and none that means anything
  // below it: the run stops rather than judge over a made-up pressure.
  if (!(hb > 0.0)) throw PressureFault(PressureFaultKind::GroundDepthNotPositive, hb);
  const double hd = h_wave / d;
  // α2 is the smaller of ((hb − d)/3hb)(H/d)² and 2d/H, each rounded to 0.001. Example: H = 4, d =
  // 5, hb = 10 gives 0.167·0.64 ≈ 0.107 against 2.5, so α2 = 0.107.
  s.alpha2_a = round_to(r, ((hb - d) / (3.0 * hb)) * hd * hd, 0.001);
  s.alpha2_b = std::fabs(h_wave) >= 0.0001 ? round_to(r, 2.0 * d / h_wave, 0.001) : 0.0;
  s.goda_alpha2 = s.alpha2_a < s.alpha2_b ? s.alpha2_a : s.alpha2_b;
}

// The impulsive breaking pressure coefficient αI = αI0 · αI1 of the mound
// shape (BM/L, (h − d)/h) and the wave height over the mound (H/d).
void set_impulsive_coefficient(const HarbourPressureInput& in, WaveSetup& s, const EngineRounding& r) {
  // Mode 1 takes the depth and length of the impulsive check from input; otherwise it uses h and
  // the design length.
  s.impulsive_h = in.impulsive_hl_mode == 1 ? in.impulsive_depth : s.depth_h;
  s.impulsive_l = in.impulsive_hl_mode == 1 ? in.impulsive_length : s.design_length;
  // Both values are divisors below, so a near-zero value stops the run with a fault.
  if (std::fabs(s.impulsive_l) < 0.0001) throw PressureFault(PressureFaultKind::ZeroWaveLength);
  if (std::fabs(s.impulsive_h) < 0.0001) throw PressureFault(PressureFaultKind::ZeroDepth);
  s.bm_ratio = round_to(r, in.mound_shoulder_width / s.impulsive_l, 0.001);
  s.depth_ratio = round_to(r, (s.impulsive_h - s.depth_d) / s.impulsive_h, 0.001);
  s.delta11 = round_to(r, impulse_delta11(s.bm_ratio, s.depth_ratio), 0.0001);
  s.delta22 = round_to(r, impulse_delta22(s.bm_ratio, s.depth_ratio), 0.0001);
  s.delta1 = round_to(r, impulse_delta1(s.delta11), 0.0001);
  s.delta2 = round_to(r, impulse_delta2(s.delta22), 0.0001);
  s.alpha_i1 = round_to(r, impulse_alpha_i1(s.delta1, s.delta2), 0.0001);
  // Over a mound crest at the tide level the ratio has no value to keep.
  s.height_ratio_unbounded = s.depth_d == 0 && s.design_height > 0 ? 1 : 0;
  s.height_ratio = s.height_ratio_unbounded == 1 ? 0.0 : s.design_height / s.depth_d;
  // αI0 is H/d, replaced by 2 whenever impulsive_height_capped holds.
  s.alpha_i0 = round_to(r, impulsive_height_capped(s) ? 2.0 : s.height_ratio, 0.0001);
  double ai = s.alpha_i0 * s.alpha_i1;
  // A negative αI1 gives αI = 0 rather than a negative product. α* then takes the larger of αI and
  // α2.
  if (s.alpha_i1 < 0) ai = 0.0;
  s.alpha_i = round_to(r, ai, 0.001);
  s.alpha_star = s.alpha_i > s.goda_alpha2 ? s.alpha_i : s.goda_alpha2;
}

void build_goda_front(const HarbourPressureInput& in, WaveSetup& s, PressureDistribution& front,
                      const EngineRounding& r) {
  // The shape depends on the crest level zc. At or above tide + η*, the chain runs from η* through
  // p1 at the tide. At or below the tide, the wall is overtopped and zc takes a pressure
  // interpolated between p1 and p3. In between, zc takes p1 scaled through band_fraction by the
  // height left up to η*.
  const double level = in.tide_level, zc = in.wave_crest_level, zb = in.ground_level_h2;
  const double z_eta = level + s.eta_star;
  const bool upright_below_level = zb < level - kLevelTolerance;
  LevelPressure pts[3];
  int n = 0;
  if (zc > z_eta - kLevelTolerance) {
    pts[n++] = {z_eta, 0.0};
    pts[n++] = {level, s.p1};
    // The foot point is added only when zb lies below the tide by more than the tolerance.
    // Otherwise the chain ends at the tide with p1.
    if (upright_below_level) pts[n++] = {zb, s.p3};
    s.overtop_flag = 0;
  } else if (zc < level + kLevelTolerance) {
    const double p = s.p1 + band_fraction(s.p3 - s.p1, zb - level) * (zc - level);
    pts[n++] = {zc, round_pressure(r, p)};
    pts[n++] = {zb, s.p3};
    s.overtop_flag = 1;
  } else {
    pts[n++] = {zc, round_pressure(r, band_fraction((z_eta - zc) * s.p1, s.eta_star))};
    pts[n++] = {level, s.p1};
    if (upright_below_level) pts[n++] = {zb, s.p3};
    s.overtop_flag = 1;
  }
  append_chain(front, pts, n, kLinearSegment);
  // Lower-limit mode 1 cuts the finished chain at the given level.
  if (in.lower_limit_mode == 1) truncate_at_level(front, in.lower_limit_level, r);
}

}  // namespace

// With d > 0 the cap applies when H/d > 2. With d ≤ 0 it compares H with 2d, so any positive H is
// capped.
bool impulsive_height_capped(const WaveSetup& s) {
  if (s.depth_d > 0) return s.height_ratio > 2.0;
  return s.design_height > 2.0 * s.depth_d;
}

void calc_goda_pressure(const HarbourPressureInput& in, WaveSetup& s, PressureDistribution& front,
                        const EngineRounding& r) {
  require_wave_length_and_depth(s);
  const double h_wave = s.design_height, length = s.design_length, h = s.depth_h, h2 = s.depth_h2;
  set_goda_lambdas(in, s, r);
  s.formula_code = kGodaFormula;
  // The incidence angle is in degrees. Example: 0° gives cos β = 1 and η* = 1.5·λ1·H.
  const double cos_b = std::cos(in.incidence_angle * kPi / 180.0);
  s.eta_star = round_pressure(r, 0.75 * (1.0 + cos_b) * s.lambda1 * h_wave);
  s.goda_alpha1 = goda_alpha1(h, length, r);
  set_alpha2(s, r);
  s.goda_alpha3 = h2 >= 0.0001 ? round_to(r, submerged_alpha3(h, h2, length), 0.001) : 0.0;
  if (in.impulsive_breaking == 1) {
    set_impulsive_coefficient(in, s, r);
  } else {
    s.alpha_star = s.goda_alpha2;
  }
  s.p1 = round_pressure(r, 0.5 * (1.0 + cos_b) * (s.goda_alpha1 * s.lambda1 + s.alpha_star * s.lambda2 * cos_b * cos_b) *
                               1.03 * 9.81 * h_wave);
  // p2 decays from p1 by cosh(2πh/L) and rounds on its own.
  s.p2 = round_pressure(r, s.p1 / std::cosh(2.0 * kPi * h / length));
  s.p3 = round_pressure(r, s.goda_alpha3 * s.p1);
  // pu uses λ3 with α1 and α3, not α*.
  s.pu = round_pressure(r, 0.5 * (1.0 + cos_b) * s.lambda3 * s.goda_alpha1 * s.goda_alpha3 * 1.03 * 9.81 * h_wave);
  build_goda_front(in, s, front, r);
}

}  // namespace qdx::engine
