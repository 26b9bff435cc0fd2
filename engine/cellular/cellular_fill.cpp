/*
 * Runs the cellular pull-out check for each studied load case and each check point where
 * stack_cellular_column finds a cellular stack, storing results in
 * checks.cellular[case].point[point]. calc_point keeps a fixed order: pressure levels first, then
 * wall friction and its moment, then the wall moments less the fill, then the check. Each step
 * reads fields the step before set. Results are rounded to 0.001 by run.marume, and checks.cases
 * must already hold the case's force totals.
 */
#include "engine/cellular/cellular_fill.h"

#include <algorithm>

#include "engine/cellular/cellular_column.h"
#include "engine/cellular/fill_pressure.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"

namespace qdx::engine {
namespace {

// Table rows and columns, and the two weight-sum tables whose difference is the fill's own moment.
constexpr int kSandUnitWeightRow = 10;
constexpr int kStructureRow = 14;
constexpr int kOverturningRequiredRow = 1;
constexpr int kWaveSituation = 0;
constexpr int kTsunamiWithoutBuoyancy = 3, kTsunamiWholeSection = 2;
constexpr int kWithFill = 0, kFillDeducted = 1;

// The design column of the overturning check of the case's situation.
int overturning_column(int situation) { return factor_column_of(situation, kOverturningColumn); }

double side_moment(const KentotenWeight& w, int side) { return side == 0 ? w.sum_moment_point : w.sum_moment_negative; }

// Full minus fill-deducted moment of the point in a pair of sum tables.
double fill_moment(const KentotenWeightSet& full, const KentotenWeightSet& deducted, int point, int side) {
  // Example: 1200.0 with the fill minus 950.0 with it deducted leaves 250.0 for the fill.
  return side_moment(full[point], side) - side_moment(deducted[point], side);
}

// Distances of the wall faces from the block's reference x: after the
// side wall, after the first room, then after each partition and room.
int wall_faces(const CaissonPart& c, double* d) {
  // Clamping keeps d within 2 × kRooms entries, and no rooms gives no faces. For example, a
  // footing of 1.0 on the sea side, a side wall of 0.5, rooms of 3.0 and 3.0 and a partition of
  // 0.4 give faces at 1.5, 4.5, 4.9 and 7.9.
  const int rooms = std::clamp(c.rooms_x, 0, kRooms);
  if (rooms == 0) return 0;
  double x = (footing_on_sea_side(c) ? c.footing_length : 0) + c.side_wall_thickness;
  int n = 0;
  d[n++] = x;
  x += c.room_width[0];
  d[n++] = x;
  for (int r = 1; r < rooms; ++r) {
    x += c.partition_thickness_x;
    d[n++] = x;
    x += c.room_width[r];
    d[n++] = x;
  }
  return n;
}

void calc_point(const Run& run, const CellularSums& sums, const ForceTotals& totals, int load_case, int p,
                CellularPointResult& point) {
  const CaseKey key = case_key(load_case);
  point.water_level = run.design.tide_level[key.slot];
  point.k = run.design.fill_pressure_coeff;
  point.friction = run.design.fill_friction;
  set_stack_levels(run, point);
  calc_saikaju(run, run.blocks.block[point.stack[0]].caisson, point);
  calc_doatsu_kyodo(run, point);
  calc_hekimen_masatsu(run, load_case, p, point);
  set_nukedashi_moment(run, sums, totals, load_case, p, point);
  calc_nukedashi(run, load_case, point);
  // The report and the sheet print only points marked computed.
  point.computed = 1;
}

}  // namespace

void reset_nakazume(CheckResults& checks) {
  for (CellularResult& c : checks.cellular) {
    c.flag = 0;
    c.point.clear();
  }
}

void calc_nakazume_doatsu(const Run& run, const CellularSums& sums, CheckResults& checks) {
  reset_nakazume(checks);
  for (int c = 0; c < kLoadCases; ++c) {
    if (!case_studied(run, c)) continue;
    const int side = case_key(c).side;
    CellularResult& result = checks.cellular[c];
    for (int p = 0; p < point_count(run); ++p) {
      CellularPointResult candidate;
      // Stacking into a candidate first leaves a point without a cellular stack cleared, so it is
      // never printed. The case flag is set once any point is computed.
      if (!stack_cellular_column(run, p, side, candidate)) continue;
      CellularPointResult& point = result.point[p];
      point = candidate;
      calc_point(run, sums, checks.cases[c].totals[p], c, p, point);
      result.flag = 1;
    }
  }
}

void calc_hekimen_masatsu(const Run& run, int load_case, int point_index, CellularPointResult& point) {
  const CaseKey key = case_key(load_case);
  const double ref_x = reference_x(run, point_index, key.side);
  double total = 0;
  for (int b = 0; b < point.nb; ++b) {
    const CaissonPart& c = run.blocks.block[point.stack[b]].caisson;
    BlockFriction& bf = point.block[b];
    double p = 0;
    // Each level after the top adds its force to the block that owns it.
    for (int j = 1; j < point.level_count; ++j)
      if (point.level[j].owner == b) p += point.level[j].force;
    bf.p = run.marume(p, 0.001, 0);
    bf.f = run.marume(bf.p * point.friction, 0.001, 0);
    double d[kCellularFaces] = {};
    bf.face_count = wall_faces(c, d);
    double mf = 0;
    for (int k = 0; k < bf.face_count; ++k) {
      const double face_x = c.ref_x + d[k];
      // Side 0 takes reference minus face, and the other side takes face minus reference. With F =
      // 10.0 and arms 2.0 and 5.0, Mf = 70.0.
      bf.arm[k] = key.side == 0 ? ref_x - face_x : face_x - ref_x;
      bf.moment[k] = bf.f * bf.arm[k];
      mf += bf.moment[k];
    }
    bf.mf = run.marume(mf, 0.001, 0);
    total += bf.mf;
  }
  point.mf = run.marume(total, 0.001, 0);
  const int column = overturning_column(key.situation);
  point.gamma_mf = uses_partial_factors(run) ? run.design.partial_factor[kSandUnitWeightRow][column] : 1.0;
  point.mfd = run.marume(point.gamma_mf * point.mf, 0.001, 0);
}

void set_nukedashi_moment(const Run& run, const CellularSums& sums, const ForceTotals& totals, int load_case,
                          int point_index, CellularPointResult& point) {
  const CaseKey key = case_key(load_case);
  // Index 0 holds characteristic values from weight column 0. Index 1 holds design values from the
  // overturning column, or from column 0 when partial factors are not used.
  const int columns[2] = {0, uses_partial_factors(run) ? overturning_column(key.situation) : 0};
  const int value_columns[2] = {kCharacteristic, kOverturningColumn};
  const int formula = run.design.tsunami.slot[key.slot][key.side].tsunami_formula;
  for (int i = 0; i < 2; ++i) {
    point.sum_mv[i] = totals.sum_mv[value_columns[i]];
    point.sum_mh[i] = totals.sum_mh[value_columns[i]];
    point.fill_weight_moment[i] =
        fill_moment(sums.weights.jijyu_sums(key.slot, kWithFill, columns[i]),
                    sums.weights.jijyu_sums(key.slot, kFillDeducted, columns[i]), point_index, key.side);
    // Tsunami formula kTsunamiWithoutBuoyancy deducts no buoyancy. kTsunamiWholeSection uses the
    // whole-section sums, which are the same for both indices. Every other case uses the slot's
    // sums of column i.
    if (key.situation == kTsunamiSituation && formula == kTsunamiWithoutBuoyancy)
      point.fill_buoyancy_moment[i] = 0;
    else if (key.situation == kTsunamiSituation && formula == kTsunamiWholeSection)
      point.fill_buoyancy_moment[i] = fill_moment(sums.buoyancy.whole_section_sum(),
                                                  sums.buoyancy.whole_section_sum_deducted(), point_index, key.side);
    else
      point.fill_buoyancy_moment[i] = fill_moment(sums.buoyancy.buoyancy_sum(key.slot, columns[i]),
                                                  sums.buoyancy.buoyancy_sum_deducted(key.slot, columns[i]),
                                                  point_index, key.side);
    // Example: ΣMv 5000.0, fill weight moment 1200.0 and fill buoyancy moment 400.0 give Wt =
    // 5000.0 − 800.0 = 4200.0.
    point.wt[i] = point.sum_mv[i] - (point.fill_weight_moment[i] - point.fill_buoyancy_moment[i]);
    point.ph[i] = point.sum_mh[i];
  }
}

void calc_nukedashi(const Run& run, int load_case, CellularPointResult& point) {
  const int situation = case_key(load_case).situation;
  // F = (Wt + Mf) / Ph from characteristic values, or 0 when Ph is not above kCheckZero. For
  // example, (4200.0 + 300.0) / 2000.0 = 2.250.
  point.f = point.ph[0] > kCheckZero ? run.marume((point.wt[0] + point.mf) / point.ph[0], 0.001, 1) : 0;
  point.f_required = run.design.safety_factor[kOverturningRequiredRow][situation];
  point.r = point.wt[1] + point.mfd;
  point.ph_acting = point.ph[1];
  // γa is 1.0 without partial factors and the pull-out analysis factor in the wave situation.
  // Otherwise it is the structure-row factor of the overturning column.
  if (!uses_partial_factors(run)) point.gamma_a = 1.0;
  else if (situation == kWaveSituation) point.gamma_a = run.design.pullout_analysis_factor;
  else point.gamma_a = run.design.partial_factor[kStructureRow][overturning_column(situation)];
  point.s = run.marume(point.gamma_a * point.ph[1], 0.001, 0);
  // Example: R / S = 4500.0 / (1.20 × 2000.0) = 1.875. The ratio is 0 when S is not above
  // kCheckZero.
  point.ratio = point.s > kCheckZero ? run.marume(point.r / point.s, 0.001, 1) : 0;
}

}  // namespace qdx::engine
