/*
 * Sets the uplift intensity pu of each active check point in a pressure table, with one function
 * per standard. The harbour and fishing-port functions give 0 to a plane that is not below the top
 * of the front pressure. Otherwise pu comes from the foot pressure, the face intensity at the toe,
 * the user's case or d·w, and is rounded. The tsunami function signs both face intensities without
 * rounding and sets state codes, toe coordinates and, for one formula, a crown uplift.
 */
#include "engine/pressure/wave_uplift.h"

#include <cmath>

#include "engine/pressure/harbour_terms.h"
#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {
namespace {

enum class UpliftSource { FootPressure, FaceIntensity };

// The intensity of the face at the front toe of check point j: the
// unreduced pressure at the lower end of the last segment above it.
double face_intensity(const PressureDistribution& d, int j) {
  // Scans every segment and keeps the lower-end pressure of the last one in the array owned by a
  // point from 0 to j. Segments with a negative owner are ignored, and no match gives 0.
  double p = 0.0;
  for (int k = 0; k < d.count; ++k)
    if (d.owner[k] >= 0 && d.owner[k] <= j) p = d.p_bottom_orig[k];
  return p;
}

// The plane lies in the wave only below the top of the front pressure; a
// case without front pressure has no uplift either.
bool below_pressure_top(const PressureDistribution& front, double c) {
  // z_top[0] is taken as the top of the pressure; an empty front gives false.
  return front.count > 0 && c < front.z_top[0] - kLevelTolerance;
}

bool above_tide_rule(const UpliftRules& rules, double y) {
  // This applies only when the option is 1 and the check level is at or above the tide level plus
  // the set distance.
  return rules.uplift_above_tide == 1 && rules.tide_level + rules.uplift_above_tide_distance <= y + kLevelTolerance;
}

UpliftSource source_by_rule(int rule, double c, double wall_bottom) {
  // Rule 0 takes the foot pressure only on the plane at the wall bottom: c = −5 with wall bottom
  // −5 gives FootPressure. Rule 1 is always the foot, and any other rule is the face.
  if (rule == 0)
    return std::fabs(c - wall_bottom) >= kLevelTolerance ? UpliftSource::FaceIntensity : UpliftSource::FootPressure;
  return rule == 1 ? UpliftSource::FootPressure : UpliftSource::FaceIntensity;
}

// The weight of the water standing above the plane: from the crest when the
// wave overtops it, else from the top of the wave pressure.
double dw_rule(const UpliftRules& rules, double pressure_top_height, int overtop_flag, double c, double toe_y,
               double w, UpliftRecord& u, const EngineRounding& r) {
  // The lower end of d is the plane or the front toe, chosen by d_lower_limit_mode. With tide 1.0,
  // pressure top 3.0 and yd 2.5: d = 1.5 and pu = 1.5·w. The record also keeps d and flag 1.
  const double yd = rules.d_lower_limit_mode == 0 ? c : toe_y;
  u.d = overtop_flag == 1 && rules.overtopping_d_mode == 0
            ? round_pressure(r, rules.wave_crest_level - yd)
            : round_pressure(r, rules.tide_level + pressure_top_height - yd);
  u.dw_flag = 1;
  return u.d * w;
}

}  // namespace

void calc_kowan_uplift(const UpliftRules& rules, int side, const PressureCheckPoints& points,
                       const IntensityCase& intensity, PressureTable& table, const EngineRounding& r) {
  const WaveSetup& s = table.setup;
  for (int j = 0; j < points.active(); ++j) {
    UpliftRecord& u = table.uplift[j];
    const double c = points.reference_level(j, side), y = points.point[j].check_level;
    if (!below_pressure_top(table.front, c)) {
      u.pu = 0.0;
      continue;
    }
    const bool by_dw = side == 0 && above_tide_rule(rules, y);
    double pu;
    // Only user intensities or the Goda formula go through the rules, and there d·w above the tide
    // overrides the user's value. Any other formula takes the foot pressure.
    if (rules.intensity_input == 1 || s.formula_code == kGodaFormula) {
      if (by_dw) {
        pu = dw_rule(rules, s.eta_star, s.overtop_flag, c, points.point[j].front_toe_y, kSeaWaterWeight, u, r);
      } else if (rules.intensity_input == 1) {
        pu = intensity.uplift[j][0];
      } else {
        pu = source_by_rule(rules.uplift_rule2, c, rules.wall_bottom_level) == UpliftSource::FootPressure
                 ? s.pu
                 : face_intensity(table.front, j);
      }
    } else {
      pu = s.pu;
    }
    u.pu = round_pressure(r, pu);
  }
}

void calc_gyoko_uplift(const UpliftRules& rules, int side, const PressureCheckPoints& points,
                       const IntensityCase& intensity, PressureTable& table, const EngineRounding& r) {
  const WaveSetup& s = table.setup;
  const bool standing = s.fishing_code == kStandingWave;
  // When uplift_rule1 is 1, the wave type fixes the rule: face intensity for standing waves and
  // foot pressure for breaking ones. Otherwise uplift_rule2 holds.
  int base_rule = rules.uplift_rule2;
  if (rules.uplift_rule1 == 1 && standing) base_rule = 2;
  if (rules.uplift_rule1 == 1 && s.fishing_code == kBreakingWave) base_rule = 1;
  const double w0 = rules.water_unit_weight, level = rules.tide_level;
  for (int j = 0; j < points.active(); ++j) {
    UpliftRecord& u = table.uplift[j];
    const double c = points.reference_level(j, side), y = points.point[j].check_level;
    const double toe_y = points.point[j].front_toe_y;
    // A wall founded on rock has no water beneath it.
    if (rules.rock_founded == 1 || !below_pressure_top(table.front, c)) {
      u.pu = 0.0;
      continue;
    }
    if (rules.intensity_input == 1) {
      double pu = intensity.uplift[j][0];
      if (side == 0 && above_tide_rule(rules, y)) pu = dw_rule(rules, s.eta_top, s.overtop_flag, c, toe_y, w0, u, r);
      u.pu = round_pressure(r, pu);
      continue;
    }
    const UpliftSource source = source_by_rule(base_rule, c, rules.wall_bottom_level);
    const double intensity_value = face_intensity(table.front, j);
    double pu = source == UpliftSource::FootPressure ? s.pu : intensity_value;
    if (side == 0) {
      if (standing && source == UpliftSource::FaceIntensity && rules.partial_breaking_uplift == 0) {
        // Near the tide level the standing-wave diagram itself, not its
        // partial-breaking band.
        const double h_wave = s.design_height, eta = h_wave + s.eta_top, e = h_wave / 2.0 + 1e-05;
        // Within H/2 above the tide, the pressure falls with height from the tide level. Within
        // H/2 below it, the pressure is p1 plus a term in y − level built from p2 − p1 and the
        // depth to ground_level_h.
        if (level <= y && y <= level + e)
          pu = band_fraction((eta + level - y) * s.p1, eta);
        else if (level - e <= y && y < level)
          pu = s.p1 + band_fraction(s.p2 - s.p1, rules.ground_level_h - level) * (y - level);
      }
      // On side 0, dw_flag is cleared first. Above the tide, a standing wave takes the face
      // intensity with flag 2, and any other wave takes d·w with flag 1.
      u.dw_flag = 0;
      if (above_tide_rule(rules, y)) {
        if (standing) {
          u.dw_flag = 2;
          pu = intensity_value;
        } else {
          pu = dw_rule(rules, s.eta_top, s.overtop_flag, c, toe_y, w0, u, r);
        }
      }
    }
    u.pu = round_pressure(r, pu);
  }
}

void calc_tsunami_uplift(int side, int rock_founded, double wave_crest_level, const PressureCheckPoints& points,
                         PressureTable& table) {
  const TsunamiSetup& t = table.tsunami;
  const bool tanimoto = t.formula == kTanimoto || t.formula == kModifiedTanimoto;
  for (int j = 0; j < points.active(); ++j) {
    UpliftRecord& u = table.uplift[j];
    // These are cleared first, so points that end early keep no values from an earlier case.
    u.pu = u.pu_back = u.crown_front = u.crown_back = 0.0;
    // When every point shares state 3 or 4, the uplift report prints a single note for the whole
    // case.
    if (t.formula == kHydrostaticDifference || t.formula == kHydrostaticNoOverflow) {
      u.state = 3;
      continue;
    }
    if (rock_founded == 1 && tanimoto) {
      u.state = 4;
      continue;
    }
    const PressureCheckPoint& p = points.point[j];
    // Uplift acts upwards whichever face its water comes from: the face
    // pressures carry the sign of the case's direction.
    const double front = face_intensity(table.front, j), back = face_intensity(table.back, j);
    // Side 0 keeps the front sign and negates the back, and side 1 does the reverse. For example,
    // side 0 with front 20 and back 5 gives pu 20 and pu_back −5.
    u.pu = side == 1 ? -front : front;
    u.pu_back = side == 0 ? -back : back;
    u.base_x1 = p.front_toe_x;
    u.base_y1 = p.front_toe_y;
    u.base_x2 = p.rear_toe_x;
    u.base_y2 = p.rear_toe_y;
    // Only the fisheries-institute formula adds a crown uplift, set at the wave crest level from
    // the negated top pressures.
    if (t.formula != kFisheriesInstitute) continue;
    u.crown_front = -t.p_front_top;
    u.crown_back = -t.p_rear_top;
    u.crown_x1 = p.front_toe_x;
    u.crown_x2 = p.rear_toe_x;
    u.crown_y1 = u.crown_y2 = wave_crest_level;
  }
}

}  // namespace qdx::engine
