#include "engine/pressure/input_intensity.h"

#include <algorithm>
#include <cmath>

#include "engine/pressure/fishing_terms.h"
#include "engine/pressure/point_chain.h"
#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {

double intensity_lower_limit(int lower_limit_mode, double lower_limit_level, double wall_bottom_level) {
  if (lower_limit_mode != 1) return wall_bottom_level;
  return wall_bottom_level >= lower_limit_level + kLevelTolerance ? wall_bottom_level : lower_limit_level;
}

void append_intensity_rows(const IntensityCase& c, int face, const IntensityClip& clip, PressureDistribution& d,
                           const EngineRounding& r) {
  // The count comes from a file: never read past the rows the case holds.
  const int rows = std::clamp(c.point_count[face], 0, kIntensitySegments);
  const double zc = clip.crest, zl = clip.lower_limit;
  for (int k = 0; k < rows; ++k) {
    const IntensitySegment& s = c.segment[face][k];
    const double zu = s.upper_level, zd = s.lower_level, iu = s.upper_intensity, id = s.lower_intensity;
    if (!(zd <= zc - kLevelTolerance)) continue;
    LevelPressure top{zu, iu};
    if (zu > zc + kLevelTolerance)
      top = {zc, round_pressure(r, id + band_fraction(iu - id, zu - zd) * (zc - zd))};
    if (!(zu >= zl + kLevelTolerance)) continue;
    LevelPressure bottom{zd, id};
    if (zd < zl - kLevelTolerance)
      bottom = {zl, round_pressure(r, iu + band_fraction(id - iu, zd - zu) * (zl - zu))};
    append_band(d, top, bottom, 0);
  }
}

void set_input_intensity(const IntensityCase& c, const IntensityClip& clip, double tide_level,
                         int crest_overtopping, WaveSetup& setup, PressureDistribution& front,
                         const EngineRounding& r) {
  append_intensity_rows(c, 0, clip, front, r);
  setup.pu = 0.0;
  const double first_top = c.segment[0][0].upper_level;
  setup.overtop_flag = fishing_overtop_flag(clip.crest, first_top, crest_overtopping);
  setup.eta_star = setup.eta_top = first_top - tide_level;
}

void set_tsunami_input_intensity(const IntensityCase& c, const IntensityClip& clip, PressureDistribution& front,
                                 PressureDistribution& back, const EngineRounding& r) {
  append_intensity_rows(c, 0, clip, front, r);
  append_intensity_rows(c, 1, clip, back, r);
}

void set_tsunami_input_uplift(const IntensityCase& c, const PressureCheckPoints& points, double crest,
                              UpliftRecords& uplift) {
  for (int j = 0; j < points.active(); ++j) {
    UpliftRecord& u = uplift[j];
    const PressureCheckPoint& p = points.point[j];
    u.pu = c.uplift[j][0];
    u.pu_back = c.uplift[j][1];
    u.crown_front = c.uplift[j][2];
    u.crown_back = c.uplift[j][3];
    u.base_x1 = p.front_toe_x;
    u.base_y1 = p.front_toe_y;
    u.base_x2 = p.rear_toe_x;
    u.base_y2 = p.rear_toe_y;
    u.crown_x1 = p.front_toe_x;
    u.crown_x2 = p.rear_toe_x;
    u.crown_y1 = u.crown_y2 = crest;
  }
}

}  // namespace qdx::engine
