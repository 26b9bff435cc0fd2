#include "engine/pressure/tsunami_pressure.h"

#include <cmath>

#include "engine/pressure/level_split.h"
#include "engine/pressure/point_chain.h"
#include "engine/pressure/pressure_fault.h"
#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {
namespace {

constexpr double kTsunamiWaterWeight = 10.1043;  // 1.03 × 9.81 kN/m³

bool tanimoto_type(int formula) { return formula == kTanimoto || formula == kModifiedTanimoto; }

void common_setup(const TsunamiInput& in, double amplitude, TsunamiSetup& t) {
  t.bottom = in.wall_bottom_level;
  t.crest = in.crest_level_mode == 0 ? in.wave_crest_level : in.crest_level_input;
  t.rear_limit = in.tsunami_formula < 3 || in.tsunami_crest_mode == 0 ? in.wave_crest_level : in.tsunami_crest_level;
  t.level = in.tide_level;
  t.formula = in.tsunami_formula;
  t.alpha_f = in.tsunami_alpha_f;
  t.alpha_r = in.tsunami_alpha_r;
  t.eta_f = in.tsunami_eta_f;
  t.eta_r = in.tsunami_eta_r;
  t.amplitude = amplitude;
  t.depth_below = t.level - t.bottom;
  t.crest_height = t.crest - t.level;
  t.rear_limit_height = t.rear_limit - t.level;
}

// Hydrostatic pressure of a water column rising eta above the tide level,
// limited to a band top: returns the pressure at the band top.
double column_top_pressure(double depth_below, double eta, double band_top, double p_foot, const EngineRounding& r) {
  const double column = depth_below + eta;
  if (std::fabs(column) < 0.0001) return 0.0;
  return round_pressure(r, (eta - band_top) / column * p_foot);
}

void hydrostatic_difference(TsunamiSetup& t, const EngineRounding& r) {
  t.front_top = t.crest_height <= t.eta_f ? t.crest_height : t.eta_f;
  t.p_front = round_pressure(r, (t.depth_below + t.eta_f) * kTsunamiWaterWeight * t.alpha_f);
  t.p_front_top = column_top_pressure(t.depth_below, t.eta_f, t.front_top, t.p_front, r);
  t.rear_top = t.rear_limit_height <= t.eta_r ? t.rear_limit_height : t.eta_r;
  t.p_rear = round_pressure(r, (t.depth_below + t.eta_r) * kTsunamiWaterWeight * t.alpha_r);
  t.p_rear_top = column_top_pressure(t.depth_below, t.eta_r, t.rear_top, t.p_rear, r);
  t.uplift_toe = 0.0;
  t.uplift_back = 0.0;
}

// sign +1: the face's water pushes in the direction of the case.
void hydrostatic_bands(const TsunamiSetup& t, double front_sign, PressureDistribution& front,
                       PressureDistribution& back) {
  if (t.level + t.eta_f > t.bottom + kLevelTolerance)
    append_band(front, {t.level + t.front_top, front_sign * t.p_front_top}, {t.bottom, front_sign * t.p_front}, 0);
  if (t.level + t.eta_r > t.bottom + kLevelTolerance)
    append_band(back, {t.level + t.rear_top, -front_sign * t.p_rear_top}, {t.bottom, -front_sign * t.p_rear}, 0);
}

void tanimoto_push(const TsunamiInput& in, TsunamiSetup& t, PressureDistribution& front, PressureDistribution& back,
                   TsunamiCrestMark& mark, const EngineRounding& r) {
  const double ai = in.tsunami_amplitude;
  // η* = 3 aI is the height of the pressure band: with aI = 0 the band and
  // its top pressure have no value.
  if (std::fabs(ai) < 0.0001) throw PressureFault(PressureFaultKind::ZeroTsunamiAmplitude);
  const double eta = 3.0 * ai;
  t.eta_f = eta;
  if (t.crest_height <= eta) {
    t.front_top = t.crest_height;
    t.overflow = 1;
  } else {
    t.front_top = eta;
    t.overflow = 0;
  }
  t.coefficient = t.formula == kTanimoto ? 2.2 : 3.0;
  const double p1 = round_pressure(r, t.coefficient * 1.03 * 9.81 * ai);
  t.p_front = p1;
  t.p_front_top = round_pressure(r, (1.0 - t.front_top / eta) * p1);
  t.uplift_heel = 0.0;
  t.uplift_toe = p1;
  if (t.bottom <= t.level + eta) {
    if (t.front_top <= 0.0001) {
      append_band(front, {t.level + t.crest_height, p1}, {t.bottom, p1}, 0);
    } else {
      append_band(front, {t.level + t.front_top, t.p_front_top}, {t.level, p1}, 0);
      append_band(front, {t.level, p1}, {t.bottom, p1}, 0);
    }
  }
  if (t.eta_r >= -0.0001) {
    t.p_rear = t.p_rear_top = t.uplift_back = 0.0;
  } else {
    t.p_rear = round_pressure(r, std::fabs(t.eta_r) * kTsunamiWaterWeight);
    t.p_rear_top = 0.0;
    t.uplift_back = -t.p_rear;
    if (t.level > t.bottom) {
      append_band(back, {t.level, 0.0}, {t.level + t.eta_r, t.p_rear}, 0);
      append_band(back, {t.level + t.eta_r, t.p_rear}, {t.bottom, t.p_rear}, 0);
    }
  }
  if (2.0 * ai + t.level <= in.wave_crest_level) {
    mark.tsunami_below_crest = 1;
    mark.tsunami_top_level = 2.0 * ai + t.level;
  }
}

void truncate_faces(const TsunamiInput& in, const TsunamiSetup& t, PressureDistribution& front,
                    PressureDistribution& back, const EngineRounding& r) {
  truncate_at_level(front, t.bottom, r);
  truncate_at_level(back, t.bottom, r);
  if (in.lower_limit_mode == 1) truncate_at_level(front, in.lower_limit_level, r);
  if (in.tsunami_bottom_mode == 1) truncate_at_level(back, in.tsunami_bottom_level, r);
  // A cut may have made a sloping band uniform, or the reverse.
  for (PressureDistribution* d : {&front, &back})
    for (int k = 0; k < d->count; ++k) d->kind[k] = kind_by_pressures(d->p_top[k], d->p_bottom[k]);
}

}  // namespace

void calc_tsunami_push(const TsunamiInput& in, TsunamiSetup& t, PressureDistribution& front,
                       PressureDistribution& back, TsunamiCrestMark& mark, const EngineRounding& r) {
  common_setup(in, in.tsunami_amplitude, t);
  if (tanimoto_type(t.formula)) {
    tanimoto_push(in, t, front, back, mark, r);
  } else {
    hydrostatic_difference(t, r);
    hydrostatic_bands(t, 1.0, front, back);
  }
  truncate_faces(in, t, front, back, r);
}

void calc_tsunami_pull(const TsunamiInput& in, TsunamiSetup& t, PressureDistribution& front,
                       PressureDistribution& back, const EngineRounding& r) {
  common_setup(in, 0.0, t);
  if (tanimoto_type(t.formula)) return;
  hydrostatic_difference(t, r);
  hydrostatic_bands(t, -1.0, front, back);
  truncate_faces(in, t, front, back, r);
}

}  // namespace qdx::engine
