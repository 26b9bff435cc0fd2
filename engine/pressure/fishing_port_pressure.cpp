/*
 * Builds the wave-crest pressure distribution on the front face for a fishing-port case.
 * crest_pressure picks the formula from the setup's fishing_code. Each formula stores its terms
 * (p1, pu, eta_top, overtop_flag and others) in the WaveSetup, appends level–pressure bands down
 * to the wall bottom, and returns the pressure top zη. calc_gyoko_pressure then applies the
 * optional lower limit and empties the distribution when zη is at or below the wall bottom. Terms
 * pass through round_pressure as they are made, so later terms build on rounded earlier ones.
 */
#include <cmath>

#include "engine/pressure/fishing_port_pressure.h"
#include "engine/pressure/fishing_terms.h"
#include "engine/pressure/harbour_terms.h"
#include "engine/pressure/level_split.h"
#include "engine/pressure/point_chain.h"
#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {
namespace {

// Code 0. Returns the top of the pressure, zη.
double standing_wave(const FishingPressureInput& in, WaveSetup& s, PressureDistribution& d, const EngineRounding& r) {
  const double w0 = in.water_unit_weight, h_wave = s.design_height, h = s.depth_h;
  const double level = in.tide_level, zc = in.wave_crest_level, zwb = in.wall_bottom_level, zs = in.ground_level_h;
  set_standing_wave_terms(w0, in.alpha1, s, r);
  const double delta0 = s.eta_top;
  // p1 = (H + δ0)/(h + H + δ0)·(w0·h + p2); e.g. H 2, δ0 0.5, h 8, w0 10.1 and p2 5 give 2.5/10.5
  // × 85.8 ≈ 20.43.
  s.p1 = round_pressure(r, (h_wave + delta0) / (h + h_wave + delta0) * (w0 * h + s.p2));
  // The cosh term uses the water depth down to the wall bottom, not h.
  s.pu = round_pressure(r, w0 * h_wave / std::cosh(2.0 * kPi * (level - zwb) / s.design_length));
  const double eta = h_wave + delta0, z_eta = level + eta;
  // Bounds of the uniform partial-breaking band, H/2 above and below the tide level.
  const double za = round_pressure(r, level + h_wave / 2.0), zn = round_pressure(r, level - h_wave / 2.0);
  s.overtop_flag = fishing_overtop_flag(zc, z_eta, in.crest_overtopping);
  const double p1 = s.p1, p2 = s.p2, pp = s.p_partial;
  // Falls linearly from p1 at the tide level to 0 at zη, over η = H + δ0.
  auto q = [&](double z) { return round_pressure(r, band_fraction((z_eta - z) * p1, eta)); };
  // Runs from p1 at the tide level to p2 at the sea bottom zs, extended linearly to any level.
  auto p = [&](double z) { return round_pressure(r, p1 + band_fraction(p2 - p1, zs - level) * (z - level)); };
  const LevelPressure foot{zwb, p(zwb)};
  // 0 means partial breaking is considered: a triangle down to za, the uniform p_partial down to
  // zn, then p(z) to the foot; each band begins at the crest when the crest lies lower.
  if (in.standing_partial_breaking == 0) {
    if (!at_or_below(zc, za)) {
      const LevelPressure top = at_or_below(zc, z_eta) ? LevelPressure{zc, q(zc)} : LevelPressure{z_eta, 0.0};
      append_band(d, top, {za, q(za)}, kLinearSegment);
    }
    if (!at_or_below(zc, level)) append_band(d, {at_or_below(zc, za) ? zc : za, pp}, {level, pp}, kUniformSegment);
    if (!at_or_below(zc, zn)) {
      append_band(d, {at_or_below(zc, level) ? zc : level, pp}, {zn, pp}, kUniformSegment);
      append_band(d, {zn, p(zn)}, foot, kLinearSegment);
    } else {
      // Crest at or below zn: one band from the crest to the foot.
      append_band(d, {round_pressure(r, zc), p(zc)}, foot, kLinearSegment);
    }
    return z_eta;
  }
  // Without partial breaking: q down to the tide level, then p down to the foot.
  if (!at_or_below(zc, level)) {
    const LevelPressure top = at_or_below(zc, z_eta) ? LevelPressure{zc, q(zc)} : LevelPressure{z_eta, 0.0};
    append_band(d, top, {level, p1}, kLinearSegment);
    append_band(d, {level, p1}, foot, kLinearSegment);
  } else {
    append_band(d, {round_pressure(r, zc), p(zc)}, foot, kLinearSegment);
  }
  return z_eta;
}

// Codes 1, 3 and 4: one uniform band from the lower of the pressure top and
// the crest.
double uniform_band(const FishingPressureInput& in, WaveSetup& s, double p1, double eta, PressureDistribution& d) {
  s.p1 = p1;
  s.eta_top = eta;
  const double z_eta = in.tide_level + eta;
  s.overtop_flag = fishing_overtop_flag(in.wave_crest_level, z_eta, in.crest_overtopping);
  // The band starts at the lower of zη and the crest and stays uniform down to the wall bottom.
  const double zt = z_eta <= in.wave_crest_level ? z_eta : in.wave_crest_level;
  append_band(d, {zt, p1}, {in.wall_bottom_level, p1}, kUniformSegment);
  return z_eta;
}

double along_wall_wave(const FishingPressureInput& in, WaveSetup& s, PressureDistribution& d, const EngineRounding& r) {
  const double w0 = in.water_unit_weight, h_wave = s.design_height, level = in.tide_level, zc = in.wave_crest_level;
  const double p1 = round_pressure(r, w0 * h_wave);
  s.p1 = p1;
  // Along-wall wave: p1 = w0·H is reached at the tide level minus H/4, a full H below zη = level +
  // 0.75·H.
  s.eta_top = round_pressure(r, 0.75 * h_wave);
  s.pu = round_pressure(r, w0 * h_wave);
  const double z_eta = level + s.eta_top;
  s.overtop_flag = fishing_overtop_flag(zc, z_eta, in.crest_overtopping);
  const LevelPressure top =
      z_eta <= zc ? LevelPressure{z_eta, 0.0} : LevelPressure{zc, round_pressure(r, band_fraction((z_eta - zc) * p1, h_wave))};
  const double a = round_pressure(r, 0.25 * h_wave);
  // Sea bottom above level − H/4: one linear band to the wall bottom, ending at the pressure the
  // triangle reaches at the sea bottom.
  if (in.ground_level_h <= level - a) {
    append_band(d, top, {level - a, p1}, kLinearSegment);
    append_band(d, {level - a, p1}, {in.wall_bottom_level, p1}, kUniformSegment);
  } else {
    const double p_bottom = round_pressure(r, band_fraction((z_eta - in.ground_level_h) * p1, h_wave));
    append_band(d, top, {in.wall_bottom_level, p_bottom}, kLinearSegment);
  }
  truncate_at_level(d, in.wall_bottom_level, r);
  return z_eta;
}

// Codes 5 and 6.
double absorbing_chamber(const FishingPressureInput& in, WaveSetup& s, double factor, PressureDistribution& d,
                         const EngineRounding& r) {
  const double w0 = in.water_unit_weight, hb = s.breaking_height, level = in.tide_level, zc = in.wave_crest_level;
  // Factor 1.3 for the water chamber and 1.0 for the submerged breakwater, applied to w0·Hb; η is
  // Hb.
  const double p1 = round_pressure(r, factor * w0 * hb);
  s.p1 = p1;
  const double eta = round_pressure(r, 1.0 * hb);
  s.eta_top = eta;
  s.pu = round_pressure(r, 1.0 * w0 * s.design_height);
  const double z_eta = level + eta;
  s.overtop_flag = fishing_overtop_flag(zc, z_eta, in.crest_overtopping);
  const LevelPressure foot{in.wall_bottom_level, p1};
  // Crest below both zη and the tide level: one uniform band from the crest.
  if (zc < z_eta && zc < level) {
    append_band(d, {zc, p1}, foot, kUniformSegment);
  } else {
    const LevelPressure top = zc < z_eta ? LevelPressure{zc, band_fraction((z_eta - zc) * p1, eta)} : LevelPressure{z_eta, 0.0};
    append_band(d, top, {level, p1}, kLinearSegment);
    append_band(d, {level, p1}, foot, kUniformSegment);
  }
  truncate_at_level(d, in.wall_bottom_level, r);
  return z_eta;
}

double crest_pressure(const FishingPressureInput& in, WaveSetup& s, PressureDistribution& d, const EngineRounding& r) {
  const double w0 = in.water_unit_weight, hb = s.breaking_height, h_wave = s.design_height;
  const double beta = in.incidence_angle, cos_b = std::cos(beta * kPi / 180.0);
  switch (s.fishing_code) {
    case kStandingWave:
      return standing_wave(in, s, d, r);
    case kBreakingWave: {
      // β at or above 45° uses α2, below it α1·cos²β; η = 1.25·Hb.
      const double p1 = beta >= 45.0 ? round_pressure(r, w0 * in.alpha2 * hb)
                                     : round_pressure(r, w0 * in.alpha1 * hb * cos_b * cos_b);
      s.pu = round_pressure(r, 1.25 * w0 * h_wave);
      return uniform_band(in, s, p1, round_pressure(r, 1.25 * hb), d);
    }
    case kAlongWallWave:
      return along_wall_wave(in, s, d, r);
    case kAbsorberCover: {
      // 0.7·w0·Hb from 45° up, w0·Hb·cos β below; η = Hb.
      const double p1 = beta >= 45.0 ? round_pressure(r, 0.7 * w0 * hb) : round_pressure(r, w0 * hb * cos_b);
      s.pu = round_pressure(r, w0 * h_wave);
      return uniform_band(in, s, p1, hb, d);
    }
    case kAbsorbingBlock:
      s.pu = round_pressure(r, 1.25 * w0 * h_wave);
      return uniform_band(in, s, round_pressure(r, 1.25 * w0 * hb * cos_b * cos_b), round_pressure(r, 1.25 * hb), d);
    case kWaterChamber:
      return absorbing_chamber(in, s, 1.3, d, r);
    case kSubmergedBreakwater:
      return absorbing_chamber(in, s, 1.0, d, r);
  }
  // Codes without a formula add no bands and return the wall bottom as the top.
  return in.wall_bottom_level;
}

}  // namespace

void calc_gyoko_pressure(const FishingPressureInput& in, WaveSetup& s, PressureDistribution& front,
                         const EngineRounding& r) {
  const double z_eta = crest_pressure(in, s, front, r);
  // Truncation comes before the emptiness test, which looks at zη alone.
  if (in.lower_limit_mode == 1) truncate_at_level(front, in.lower_limit_level, r);
  if (at_or_below(z_eta, in.wall_bottom_level)) front.clear();
}

}  // namespace qdx::engine
