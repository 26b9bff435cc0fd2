#include "engine/pressure/harbour_pressure.h"
#include "engine/pressure/level_split.h"
#include "engine/pressure/point_chain.h"
#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {

void calc_kowan_trough(const HarbourPressureInput& in, WaveSetup& s, PressureDistribution& front,
                       const EngineRounding& r) {
  const double level = in.tide_level, zc = in.wave_crest_level, zb = in.ground_level_h2;
  const double pn = round_pressure(r, 5.05215 * s.design_height);
  s.p_negative = pn;
  s.pu = pn;
  const double a = round_pressure(r, 0.5 * s.design_height);
  const double depth = level - zb;
  const bool crest_above_level = zc > level - kLevelTolerance;
  const double p_at_crest = round_pressure(r, band_fraction((level - zc) * pn, a));
  LevelPressure pts[3];
  int n = 0;
  if (a < depth + kLevelTolerance) {
    if (crest_above_level) {
      pts[n++] = {level, 0.0};
      pts[n++] = {level - a, pn};
    } else if (zc < level - a + kLevelTolerance) {
      pts[n++] = {zc, pn};
    } else {
      pts[n++] = {zc, p_at_crest};
      pts[n++] = {level - a, pn};
    }
    pts[n++] = {zb, pn};
  } else {
    pts[n++] = crest_above_level ? LevelPressure{level, 0.0} : LevelPressure{zc, p_at_crest};
    pts[n++] = {zb, round_pressure(r, band_fraction(pn, a) * depth)};
  }
  // The trough rises linearly to its full suction and stays there.
  for (int i = 0; i + 1 < n; ++i) append_band(front, pts[i], pts[i + 1], i == 0 ? kLinearSegment : kUniformSegment);
  if (in.lower_limit_mode == 1) truncate_at_level(front, in.lower_limit_level, r);
  if (level < in.wall_bottom_level + kLevelTolerance) front.clear();
}

}  // namespace qdx::engine
