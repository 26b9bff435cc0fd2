#include "engine/run/stage_sums_from_results.h"

#include "engine/run/run_results.h"

namespace qdx::engine {
namespace {

void table_sums(const PressureTable& table, PressureSums& out) {
  out.head.formula_code = table.setup.formula_code;
  out.head.fishing_code = table.setup.fishing_code;
  out.head.tsunami_formula = table.tsunami.formula;
  for (int p = 0; p < kCheckPoints; ++p) {
    // Cumulative over the points above, about the reference level of the side.
    out.horizontal[p] = table.point[p].sum_force;
    out.horizontal_moment[p] = table.point[p].sum_moment;
    // Positive upwards, about the reference point of the side.
    out.uplift[p] = table.uplift[p].sum_force;
    out.uplift_moment[p] = table.uplift[p].sum_moment;
    const SlopeResult& s = table.slope[p];
    out.slope_horizontal[p] = s.total_horizontal;
    out.slope_horizontal_moment[p] = s.total_h_moment;
    out.slope_vertical[p] = s.total_vertical;
    out.slope_vertical_moment[p] = s.total_v_moment;
  }
}

void list_sums(const OtherForceList& list, int column, double& force, double& moment) {
  force = list.sum_value[column];
  moment = list.sum_moment[column];
}

}  // namespace

void pressure_sums_from(const PressureResults& pressure, StageSums& sums) {
  for (int t = 0; t < kTideSlots; ++t)
    for (int d = 0; d < 2; ++d) {
      table_sums(pressure.table[wave_table_index(t, d)], sums.wave[t][d]);
      table_sums(pressure.table[tsunami_table_index(t, d)], sums.tsunami[t][d]);
    }
}

void dynamic_sums_from(const DynamicPressureResults& dynamic, StageSums& sums) {
  static_assert(kDynamicPressureColumns == kValueColumns);
  for (int t = 0; t < kTideSlots; ++t) {
    const DynamicPressureTide& tide = dynamic.tide[t];
    for (int c = 0; c < kValueColumns; ++c) {
      sums.dynamic.mode[t][c] = tide.column_status[c];
      for (int side = 0; side < 2; ++side) {
        const DynamicPressureRecord& r = tide.records[c][side];
        for (int p = 0; p < kCheckPoints; ++p) sums.dynamic.result[t][c][side][p] = {r.net_P[p], r.net_moment[p]};
      }
    }
  }
}

void other_force_sums_from(const OtherForceResults& other, StageSums& sums) {
  static_assert(kOtherForceColumns == kValueColumns);
  for (int c = 0; c < kLoadCases; ++c)
    for (int p = 0; p < kCheckPoints; ++p) {
      const OtherForcePoint& point = other.cases[c].points[p];
      for (int k = 0; k < kValueColumns; ++k) {
        OtherForceSums& o = sums.other[c][p][k];
        list_sums(point.vertical, k, o.vertical, o.vertical_moment);
        list_sums(point.horizontal, k, o.horizontal, o.horizontal_moment);
        list_sums(point.passive, k, o.passive, o.passive_moment);
      }
    }
}

void gather_stage_sums(RunResults& results) {
  pressure_sums_from(results.pressure, results.sums);
  // The self weight, its inertia force and the buoyancy are not wired yet:
  // sums.weights and sums.buoyancy keep the zeros they were made with, so
  // every case reads no weight and no buoyancy (rule code 0) until the
  // weight stage's results are copied in here.
  dynamic_sums_from(results.dynamic, results.sums);
  other_force_sums_from(results.other_forces, results.sums);
}

}  // namespace qdx::engine
