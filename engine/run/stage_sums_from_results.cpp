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

// Side 0's moments are about the check point, side 1's about the negative
// check point.
SidedSum weight_of(const KentotenWeight& w) { return {w.sum_weight, {w.sum_moment_point, w.sum_moment_negative}}; }
SidedSum inertia_of(const KentotenWeight& w) {
  return {w.sum_inertia, {w.sum_inertia_moment_point, w.sum_inertia_moment_negative}};
}

// The buoyancy tables keep a buoyancy where the weight tables keep a weight.
void copy_sums(const KentotenWeightSet& set, SidedSum (&out)[kCheckPoints]) {
  for (int p = 0; p < kCheckPoints; ++p) out[p] = weight_of(set[p]);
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

void weight_sums_from(const WeightResults& weights, StageSums& sums) {
  constexpr int kAllPieces = 0;
  WeightSums& out = sums.weights;
  out.single_piece_list = weights.weight_level_independent == 1 ? 1 : 0;
  for (int t = 0; t < kTideSlots; ++t)
    for (int f = 0; f < kFactorColumns; ++f) {
      const KentotenWeightSet& set = weights.jijyu_sums(t, kAllPieces, f);
      for (int p = 0; p < kCheckPoints; ++p) {
        out.weight[t][f][p] = weight_of(set[p]);
        out.inertia[t][f][p] = inertia_of(set[p]);
      }
    }
}

void buoyancy_sums_from(const BuoyancyResults& buoyancy, StageSums& sums) {
  static_assert(kBuoyancyValueColumns == kValueColumns && kBuoyancySides == 2);
  BuoyancySums& out = sums.buoyancy;
  for (int t = 0; t < kTideSlots; ++t)
    for (int j = 0; j < kSituations; ++j)
      for (int d = 0; d < 2; ++d) out.rule[t][j][d] = buoyancy.buoyancy_rule[t][j][d];
  copy_sums(buoyancy.whole_section_sum(), out.whole);
  for (int t = 0; t < kTideSlots; ++t) {
    for (int f = 0; f < kFactorColumns; ++f) copy_sums(buoyancy.buoyancy_sum(t, f), out.rule1[t][f]);
    copy_sums(buoyancy.rock_wave_sum(t), out.rule7[t]);
    copy_sums(buoyancy.rock_tsunami_sum(t), out.rule8[t]);
    for (int k = 0; k < kValueColumns; ++k) {
      copy_sums(buoyancy.tsunami_push_sum(t, k), out.push[t][k]);
      copy_sums(buoyancy.tsunami_pull_sum(t, k), out.pull[t][k]);
    }
    for (int d = 0; d < 2; ++d) copy_sums(buoyancy.line_sum(t, d), out.line[t][d]);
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
  weight_sums_from(results.weights, results.sums);
  buoyancy_sums_from(results.buoyancy, results.sums);
  dynamic_sums_from(results.dynamic, results.sums);
  other_force_sums_from(results.other_forces, results.sums);
}

}  // namespace qdx::engine
