/*
 * Builds the wave-trough pressure distribution for fishing-port standing and breaking waves.
 * calc_gyoko_trough dispatches by fishing_code. For any other code it zeroes pu and overtop_flag
 * and leaves the distribution untouched; otherwise it applies the optional lower limit and empties
 * the distribution when the tide level is at or below the wall bottom.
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

void standing_trough(const FishingPressureInput& in, WaveSetup& s, PressureDistribution& d, const EngineRounding& r) {
  const double w0 = in.water_unit_weight, h_wave = s.design_height;
  const double level = in.tide_level, zc = in.wave_crest_level, zwb = in.wall_bottom_level, zs = in.ground_level_h;
  set_standing_wave_terms(w0, in.alpha1, s, r);
  // The trough lies H − δ0 below the tide level at zt, where the pressure reaches p1 = w0·(H −
  // δ0).
  const double depression = h_wave - s.eta_top;  // H − δ0
  s.p1 = round_pressure(r, depression * w0);
  s.pu = w0 * h_wave / std::cosh(2.0 * kPi * (level - zwb) / s.design_length);
  const double zt = level - depression;
  s.overtop_flag = fishing_overtop_flag(zc, level, in.crest_overtopping);
  const double p1 = s.p1, p2 = s.p2;
  // Linear from p1 at zt to p2 at the sea bottom zs.
  auto rz = [&](double z) { return p1 + band_fraction(p2 - p1, zs - zt) * (z - zt); };
  const LevelPressure foot{zwb, round_pressure(r, rz(zwb))};
  // A crest at the tide level or higher gives the full triangle from 0 at the level; a crest
  // between the level and zt starts the triangle at the crest; a lower crest starts at rz.
  if (zc > level - kLevelTolerance) {
    append_band(d, {level, 0.0}, {zt, p1}, kLinearSegment);
    append_band(d, {zt, p1}, foot, kLinearSegment);
  } else if (at_or_below(zc, zt)) {
    append_band(d, {zc, rz(zc)}, foot, kLinearSegment);
  } else {
    append_band(d, {zc, round_pressure(r, band_fraction((level - zc) * p1, depression))}, {zt, p1}, kLinearSegment);
    append_band(d, {zt, p1}, foot, kLinearSegment);
  }
}

void breaking_trough(const FishingPressureInput& in, WaveSetup& s, PressureDistribution& d, const EngineRounding& r) {
  const double level = in.tide_level, zc = in.wave_crest_level, zwb = in.wall_bottom_level;
  // The negative pressure 0.5·w0·H is reached H/2 below the tide level and is uniform beneath.
  const double pn = round_pressure(r, 0.5 * in.water_unit_weight * s.design_height);
  s.p_negative = pn;
  s.pu = pn;
  const double a = round_pressure(r, 0.5 * s.design_height);
  const double depth = level - zwb;
  const bool crest_above_level = zc > level - kLevelTolerance;
  const double p_at_crest = round_pressure(r, band_fraction((level - zc) * pn, a));
  if (at_or_below(a, depth)) {
    const double zt = level - a;
    if (crest_above_level) {
      // In this branch overtop_flag is set directly: 0 for a crest at or above the level, 1 below
      // it.
      s.overtop_flag = 0;
      append_band(d, {level, 0.0}, {zt, pn}, kLinearSegment);
      append_band(d, {zt, pn}, {zwb, pn}, kUniformSegment);
    } else if (at_or_below(zc, zt)) {
      s.overtop_flag = 1;
      append_band(d, {zc, pn}, {zwb, pn}, kUniformSegment);
    } else {
      s.overtop_flag = 1;
      append_band(d, {zc, p_at_crest}, {zt, pn}, kLinearSegment);
      append_band(d, {zt, pn}, {zwb, pn}, kUniformSegment);
    }
    return;
  }
  s.overtop_flag = fishing_overtop_flag(zc, level, in.crest_overtopping);
  const LevelPressure top = crest_above_level ? LevelPressure{level, 0.0} : LevelPressure{zc, p_at_crest};
  // H/2 exceeds the depth to the wall bottom, so the triangle is cut there: H 4 and depth 1.5 give
  // 0.75·pn at the bottom.
  append_band(d, top, {zwb, round_pressure(r, band_fraction(pn, a) * depth)}, kLinearSegment);
}

}  // namespace

void calc_gyoko_trough(const FishingPressureInput& in, WaveSetup& s, PressureDistribution& front,
                       const EngineRounding& r) {
  if (s.fishing_code == kStandingWave) {
    standing_trough(in, s, front, r);
  } else if (s.fishing_code == kBreakingWave) {
    breaking_trough(in, s, front, r);
  } else {
    // Not calculated for the other formulas ("計算キャンセル").
    s.pu = 0.0;
    s.overtop_flag = 0;
    return;
  }
  if (in.lower_limit_mode == 1) truncate_at_level(front, in.lower_limit_level, r);
  if (at_or_below(in.tide_level, in.wall_bottom_level)) front.clear();
}

}  // namespace qdx::engine
