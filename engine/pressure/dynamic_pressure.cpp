/*
 * Computes the dynamic water pressure of Westergaard's formula per tide slot, design column and
 * side. calc_dousui clears the results, skips inactive slots, marks slots whose tide lies at or
 * below the wall bottom, and for each column derives kd from gamma · kh. It then fills records
 * through calc_dousui_record, which sets the ground levels and depths, the part above a submerged
 * crown, then both faces at each check point. When the band reduction is on, each face's resultant
 * is passed through reduce_dynamic_resultant. dousui_record_of maps a column status to the record
 * that the report and drawings read.
 */
#include "engine/pressure/dynamic_pressure.h"

#include <algorithm>
#include <cmath>

namespace qdx::engine {
namespace {

constexpr double kSevenEighths = 0.875;
// 7/12 is 7/8 · 2/3: integrating the intensity 7/8 · kd · w0 · √(H · y) from the surface to depth
// y gives 7/12 · kd · w0 · √H · y^1.5, and its resultant lies 3/5 · y below the surface.
constexpr double kSevenTwelfths = 0.5833333333333334;
constexpr double kDepthTolerance = 0.0001;

// Where a reduction limit lies on the face: 0 at or above the surface,
// 1 strictly inside, 2 at or below the foot.
int limit_position(double z, double level, double foot_level) {
  // The surface is tested first, so a limit within tolerance of both the surface and the foot
  // counts as at the surface.
  constexpr double tol = 0.00001;
  if (std::fabs(z - level) < tol) return 0;
  if (std::fabs(z - foot_level) < tol) return 2;
  if (z > level) return 0;
  if (z < foot_level) return 2;
  return 1;
}

double reference_level(const CheckPoint& p, int side) { return side == 0 ? p.check_level : p.negative_level; }

void set_ground_levels(const Run& run, int slot, DynamicPressureRecord& rec) {
  const DesignConditions& d = run.design;
  double sea, harbour;
  // Mode 0 takes the wave ground level of the slot, mode 1 the wall bottom, and any other mode the
  // two entered levels, which are merged into one when they differ by less than the tolerance.
  if (d.dyn_ground_mode == 0) {
    sea = harbour = d.wave[slot].ground_level_h;
  } else if (d.dyn_ground_mode == 1) {
    sea = harbour = run.wall_bottom_level;
  } else if (std::fabs(d.dyn_ground_level_sea - d.dyn_ground_level_harbour) < kDepthTolerance) {
    sea = harbour = d.dyn_ground_level_sea;
  } else {
    sea = d.dyn_ground_level_sea;
    harbour = d.dyn_ground_level_harbour;
  }
  rec.ground_level[0] = sea;
  rec.ground_level[1] = harbour;
  rec.ground_count = sea == harbour ? 1 : 2;
  for (int k = 0; k < 2; ++k) {
    rec.depth_H[k] = rec.level - rec.ground_level[k];
    // A face is wet only when its water depth is at least 1e-4; set_crown_part skips dry faces,
    // whose root would be of a negative depth.
    rec.face_wet[k] = rec.depth_H[k] >= kDepthTolerance ? 1 : 0;
  }
}

// The part above a submerged crown. A face with no water in front of it
// (its ground above the surface) has no such part: the formula would take
// the root of a negative depth.
void set_crown_part(const Run& run, DynamicPressureRecord& rec) {
  if (rec.crown_submerged != 1) return;
  const double w0 = run.design.water_unit_weight;
  for (int k = 0; k < 2; ++k) {
    if (rec.face_wet[k] != 1) continue;
    // For example, with H = 10, y = 4, kd = 0.1 and w0 = 10: p = 0.875 · 1 · √40 ≈ 5.534, P =
    // 0.58333 · √10 · 8 ≈ 14.757, and hd = 2.4.
    const double h = rec.depth_H[k], y = rec.level - rec.crown;
    rec.crown_y[k] = y;
    rec.crown_p[k] = run.marume(kSevenEighths * rec.kd * w0 * std::sqrt(h * y), 0.001, 0);
    rec.crown_P[k] = run.marume(kSevenTwelfths * rec.kd * w0 * std::sqrt(h) * std::pow(y, 1.5), 0.001, 0);
    rec.crown_hd[k] = run.marume(0.6 * y, 0.001, 0);
    // The resultant's level is later measured against each check point's reference level to give
    // the deduction arm.
    rec.crown_z[k] = rec.level - rec.crown_hd[k];
  }
}

void set_face(const Run& run, DynamicPressureRecord& rec, int i, int k, double reference) {
  const DesignConditions& d = run.design;
  const CheckPoint& p = run.check_points[i];
  const double toe_y = k == 0 ? p.front_toe[1] : p.rear_toe[1];
  const double h = rec.depth_H[k];
  double foot_y = rec.level - toe_y;
  // A toe below the ground is cut at the ground. For example, with the level at 5, the toe at −8
  // and the ground at −6, foot_y becomes 13 and is capped to H = 11.
  if (foot_y > h) foot_y = h;
  rec.foot_y[i][k] = foot_y;
  rec.foot_level[i][k] = rec.level - foot_y;
  // A foot at or above the surface leaves foot_p, face_P and face_hd as they were, so the moment
  // is taken from those values.
  if (foot_y > kDepthTolerance) {
    const double w0 = d.water_unit_weight;
    const double c = kSevenTwelfths * rec.kd * w0 * std::sqrt(h);
    DynamicResultant res{c * std::pow(foot_y, 1.5), 0.6 * foot_y};
    if (d.pressure_reduction == 1)
      res = reduce_dynamic_resultant(res, c, rec.level, rec.foot_level[i][k], d.reduction_rate, d.reduction_upper,
                                     d.reduction_lower);
    // foot_p stays the unreduced intensity even with the reduction on.
    rec.foot_p[i][k] = run.marume(kSevenEighths * rec.kd * w0 * std::sqrt(h * foot_y), 0.001, 0);
    rec.face_P[i][k] = run.marume(res.force, 0.001, 0);
    rec.face_hd[i][k] = run.marume(res.depth, 0.001, 0);
  }
  rec.face_z[i][k] = rec.level - rec.face_hd[i][k];
  rec.face_arm[i][k] = rec.face_z[i][k] - reference;
  rec.face_moment[i][k] = run.marume(rec.face_P[i][k] * rec.face_arm[i][k], 0.001, 0);
  rec.crown_arm[i][k] = rec.crown_z[k] - reference;
  rec.crown_moment[i][k] = run.marume(rec.crown_P[k] * rec.crown_arm[i][k], 0.001, 0);
}

// side only changes the reference level, so when every check level matches its negative level the
// harbour-side record would equal the sea-side one, and calc_dousui computes it only once.
bool check_levels_match(const Run& run) {
  const int n = std::clamp(run.design.check_point_count, 0, kCheckPoints);
  for (int i = 0; i < n; ++i)
    if (std::fabs(run.check_points[i].check_level - run.check_points[i].negative_level) > kDepthTolerance) return false;
  return true;
}

}  // namespace

// Scales the part of the force lying inside the band by rate and rebuilds the depth from the
// summed moments. Limit positions outside the four handled pairs, such as an upper limit at or
// below the foot, leave the resultant whole. For example, when the band covers the whole face,
// rate 0.5 turns P = 20 into 10 at the same depth.
DynamicResultant reduce_dynamic_resultant(DynamicResultant full, double coefficient, double level, double foot_level,
                                          double rate, double upper, double lower) {
  const int pu_pos = limit_position(upper, level, foot_level);
  const int pl_pos = limit_position(lower, level, foot_level);
  const double p = full.force, hd = full.depth;
  // Partial resultants from the surface down to a limit inside the face.
  auto partial = [&](double z) { return coefficient * std::pow(level - z, 1.5); };
  auto depth = [&](double z) { return (level - z) * 3.0 / 5.0; };
  double force, moment;
  if (pu_pos == 0 && pl_pos == 1) {
    const double pl = partial(lower), dl = depth(lower);
    force = p - pl + rate * pl;
    moment = p * hd - pl * dl + rate * pl * dl;
  } else if (pu_pos == 0 && pl_pos == 2) {
    return {rate * p, hd};
  } else if (pu_pos == 1 && pl_pos == 1) {
    const double pl = partial(lower), dl = depth(lower), pu = partial(upper), du = depth(upper);
    force = p - pl + rate * (pl - pu) + pu;
    moment = p * hd - pl * dl + rate * (pl * dl - pu * du) + pu * du;
  } else if (pu_pos == 1 && pl_pos == 2) {
    const double pu = partial(upper), du = depth(upper);
    force = pu + rate * (p - pu);
    moment = rate * (p * hd - pu * du) + pu * du;
  } else {
    return full;
  }
  // A zero force would divide by zero, so the unreduced depth is kept instead.
  return {force, force == 0.0 ? hd : moment / force};
}

void calc_dousui_record(const Run& run, DynamicPressureRecord& rec, int side, int slot) {
  rec.level = run.design.tide_level[slot];
  rec.tide_slot = slot;
  rec.crown = run.wave_crest_level;
  // A crown within tolerance of the surface, or above it, counts as dry.
  rec.crown_submerged = std::fabs(rec.crown - rec.level) < kDepthTolerance || rec.crown > rec.level ? 0 : 1;
  set_ground_levels(run, slot, rec);
  set_crown_part(run, rec);
  const int n = std::clamp(run.design.check_point_count, 0, kCheckPoints);
  for (int i = 0; i < n; ++i) {
    const double reference = reference_level(run.check_points[i], side);
    for (int k = 0; k < 2; ++k) set_face(run, rec, i, k, reference);
    // The net values subtract the crown part of both faces; for a dry face set_crown_part leaves
    // that part as it was.
    rec.net_P[i] = rec.face_P[i][0] - rec.crown_P[0] + rec.face_P[i][1] - rec.crown_P[1];
    rec.net_moment[i] =
        rec.face_moment[i][0] - rec.crown_moment[i][0] + rec.face_moment[i][1] - rec.crown_moment[i][1];
  }
}

void clear_dousui_results(Run& /*run*/, DynamicPressureResults& out) {
  for (DynamicPressureTide& t : out.tide) {
    t.tide_status = 0;
    for (int j = 0; j < kDynamicPressureColumns; ++j) {
      t.column_status[j] = 0;
      t.records[j][0] = DynamicPressureRecord{};
      t.records[j][1] = DynamicPressureRecord{};
    }
  }
}

void calc_dousui(Run& run, DynamicPressureResults& out) {
  clear_dousui_results(run, out);
  const DesignConditions& d = run.design;
  const bool same_levels = check_levels_match(run);
  for (int t = 0; t < kTideSlots; ++t) {
    if (run.activity.seismic_active_slot[t] != 1) continue;
    DynamicPressureTide& tide = out.tide[t];
    const double level = d.tide_level[t];
    // A tide at or within tolerance of the wall bottom gets status 2 and no records.
    if (std::fabs(level - run.wall_bottom_level) < kDepthTolerance || level < run.wall_bottom_level) {
      tide.tide_status = 2;
      continue;
    }
    tide.tide_status = 1;
    const bool sea_side = is_studied(d.case_switch[t][static_cast<int>(LoadPattern::SeaSide)]);
    const bool harbour_side = is_studied(d.case_switch[t][static_cast<int>(LoadPattern::HarbourSide)]);
    for (int j = 0; j < kDynamicPressureColumns; ++j) {
      SeismicCoefficientRow& row = tide.coefficients[j];
      row.gamma = d.partial_factor[kDynamicPressureFactorRow][j == 0 ? 0 : 4 + j];
      row.kh = d.seismic_coefficient[0];
      row.kd = run.marume(row.gamma * row.kh, 0.001, 0);
      auto compute = [&](int side) {
        tide.records[j][side].kd = row.kd;
        calc_dousui_record(run, tide.records[j][side], side, t);
      };
      // Status 1 means the sea side only, 2 the harbour side only, 3 both sides sharing the
      // sea-side record, and 4 both sides computed separately.
      if (sea_side && harbour_side) {
        compute(0);
        if (same_levels) {
          tide.column_status[j] = 3;
        } else {
          compute(1);
          tide.column_status[j] = 4;
        }
      } else if (sea_side) {
        compute(0);
        tide.column_status[j] = 1;
      } else if (harbour_side) {
        compute(1);
        tide.column_status[j] = 2;
      }
    }
    // differs is set only for columns from 1 on; column 0 is the characteristic column they are
    // compared with.
    for (int j = 1; j < kDynamicPressureColumns; ++j)
      tide.coefficients[j].differs = std::fabs(tide.coefficients[j].gamma - tide.coefficients[0].gamma) >= 0.0001;
  }
}

// Status 3 returns the sea-side record for either side, because only that one was computed; status
// 0 yields nullptr.
const DynamicPressureRecord* dousui_record_of(const DynamicPressureTide& tide, int column, int side) {
  switch (tide.column_status[column]) {
    case 1: case 3: return &tide.records[column][0];
    case 2: return &tide.records[column][1];
    case 4: return &tide.records[column][side == 0 ? 0 : 1];
    default: return nullptr;
  }
}

}  // namespace qdx::engine
