#include "engine/checks/force_totals.h"

#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"

namespace qdx::engine {
namespace {

// Rows of the partial-factor table that the force totals use.
constexpr int kFrictionRow = 0;
constexpr int kHorizontalWaveRow = 1;
constexpr int kVerticalWaveRow = 2;
constexpr int kUpliftRow = 3;
constexpr int kAnalysisRow = 14;
// Rows of the safety-factor table.
constexpr int kSlidingRequired = 0;
constexpr int kOverturningRequired = 1;

constexpr int kWaveSituation = 0;

void clear_stability_tables(CheckResults& results) {
  for (CaseResult& r : results.cases) {
    r.totals.clear();
    r.stability.clear();
    r.eccentric = EccentricLoad{};
    r.base = BaseValues{};
  }
  results.anchor = AnchorDesign{};
}

void gather_pressure(const Run& run, const StageSums& sums, const CaseKey& k, int p, ForceTotals& t) {
  if (k.situation == kEarthquakeSituation) return;
  const PressureSums& table =
      k.situation == kWaveSituation ? sums.wave[k.slot][k.side] : sums.tsunami[k.slot][k.side];
  const bool sloped = k.pattern == static_cast<int>(LoadPattern::WaveCrest) && run.design.upper_slope_formula >= 1;
  if (sloped) {
    t.ph[0] = table.slope_horizontal[p];
    t.ph_moment[0] = table.slope_horizontal_moment[p];
    t.pv[0] = table.slope_vertical[p];
    t.pv_moment[0] = table.slope_vertical_moment[p];
  } else {
    t.ph[0] = table.horizontal[p];
    t.ph_moment[0] = table.horizontal_moment[p];
  }
  const double sign = k.pattern == static_cast<int>(LoadPattern::WaveTrough) ? 1.0 : -1.0;
  t.uplift[0] = sign * table.uplift[p];
  t.uplift_moment[0] = sign * table.uplift_moment[p];
}

void gather_weight(const StageSums& sums, const CaseKey& k, int p, ForceTotals& t) {
  const int slot = sums.weights.single_piece_list ? 0 : k.slot;
  for (int c = 0; c < kValueColumns; ++c) {
    const int f = factor_column_of(k.situation, c);
    const SidedSum& w = sums.weights.weight[slot][f][p];
    t.weight[c] = w.force;
    t.weight_moment[c] = w.moment[k.side];
    if (k.situation != kEarthquakeSituation) continue;
    const SidedSum& i = sums.weights.inertia[slot][f][p];
    t.inertia[c] = i.force;
    t.inertia_moment[c] = i.moment[k.side];
  }
}

// The buoyancy sums a rule code selects; nullptr for a rule without buoyancy.
const SidedSum* buoyancy_of(const BuoyancySums& b, int rule, const CaseKey& k, int c, int p) {
  switch (rule) {
    case 1: return &b.rule1[k.slot][factor_column_of(k.situation, c)][p];
    case 4: case 5: case 6: return &b.whole[p];
    case 7: return &b.rule7[k.slot][p];
    case 8: return &b.rule8[k.slot][p];
    case 9: return &b.push[k.slot][c][p];
    case 10: return &b.pull[k.slot][c][p];
    case 11: return &b.line[k.slot][k.side][p];
    // Not studied, or no buoyancy by the tsunami formula or by the input.
    case -1: case 2: case 3: return nullptr;
    default: return nullptr;
  }
}

void gather_buoyancy(const StageSums& sums, const CaseKey& k, int p, ForceTotals& t) {
  const int rule = sums.buoyancy.rule[k.slot][k.situation][k.side];
  for (int c = 0; c < kValueColumns; ++c) {
    const SidedSum* s = buoyancy_of(sums.buoyancy, rule, k, c, p);
    if (!s) continue;
    t.buoyancy[c] = -s->force;
    t.buoyancy_moment[c] = -s->moment[k.side];
  }
}

void gather_dynamic(const StageSums& sums, const CaseKey& k, int p, ForceTotals& t) {
  if (k.situation != kEarthquakeSituation) return;
  for (int c = 0; c < kValueColumns; ++c) {
    int side = -1;
    switch (sums.dynamic.mode[k.slot][c]) {
      case 1: case 3: side = 0; break;
      case 2: side = 1; break;
      case 4: side = k.side; break;
      default: break;
    }
    if (side < 0) continue;
    const ForceAndMoment& d = sums.dynamic.result[k.slot][c][side][p];
    t.dynamic[c] = d.force;
    t.dynamic_moment[c] = d.moment;
  }
}

void gather_other(const StageSums& sums, int load_case, int p, ForceTotals& t) {
  for (int c = 0; c < kValueColumns; ++c) {
    const OtherForceSums& o = sums.other[load_case][p][c];
    t.other_v[c] = o.vertical;
    t.other_v_moment[c] = o.vertical_moment;
    t.other_h[c] = o.horizontal;
    t.other_h_moment[c] = o.horizontal_moment;
    t.passive[c] = o.passive;
    t.passive_moment[c] = o.passive_moment;
  }
}

// The design values of the wave quantities: column 0 times the factor of
// the column's FactorColumn, rounded to 0.001.
void factor_wave_quantities(const Run& run, const CaseKey& k, ForceTotals& t) {
  if (k.situation == kEarthquakeSituation) return;
  const auto& pf = run.design.partial_factor;
  for (int c = 1; c < kValueColumns; ++c) {
    const int f = factor_column_of(k.situation, c);
    auto scaled = [&](const Column& q, int row) { return run.marume(q[0] * pf[row][f], 0.001, 0); };
    t.ph[c] = scaled(t.ph, kHorizontalWaveRow);
    t.ph_moment[c] = scaled(t.ph_moment, kHorizontalWaveRow);
    t.pv[c] = scaled(t.pv, kVerticalWaveRow);
    t.pv_moment[c] = scaled(t.pv_moment, kVerticalWaveRow);
    t.uplift[c] = scaled(t.uplift, kUpliftRow);
    t.uplift_moment[c] = scaled(t.uplift_moment, kUpliftRow);
  }
}

void sum_and_friction(const Run& run, const CaseKey& k, int p, ForceTotals& t, StabilityResult& s) {
  const DesignConditions& dc = run.design;
  for (int c = 0; c < kValueColumns; ++c) {
    t.sum_v[c] = t.pv[c] + t.uplift[c] + t.weight[c] + t.buoyancy[c] + t.other_v[c];
    t.sum_mv[c] = t.pv_moment[c] + t.uplift_moment[c] + t.weight_moment[c] + t.buoyancy_moment[c] + t.other_v_moment[c];
    t.sum_h[c] = t.ph[c] + t.inertia[c] + t.dynamic[c] + t.other_h[c];
    t.sum_mh[c] = t.ph_moment[c] + t.inertia_moment[c] + t.dynamic_moment[c] + t.other_h_moment[c];
    const int f = factor_column_of(k.situation, c);
    s.mu[c] = run.check_points[p].friction;
    s.gamma_mu[c] = dc.partial_factor[kFrictionRow][f];
    s.mu_d[c] = run.marume(s.mu[c] * s.gamma_mu[c], 0.01, 0);
    s.gamma_a[c] = dc.partial_factor[kAnalysisRow][f];
    s.fs_required[c] = c == 0 ? dc.safety_factor[kSlidingRequired][k.situation] : 1.0;
    s.fo_required[c] = c == 0 ? dc.safety_factor[kOverturningRequired][k.situation] : 1.0;
  }
}

}  // namespace

int reset_antei(Run& /*run*/, CheckResults& results) {
  clear_stability_tables(results);
  return 0;
}

int sum_gairyoku(const Run& run, const StageSums& sums, CheckResults& results) {
  clear_stability_tables(results);
  for (int s = 0; s < kPressureSituations; ++s)
    for (int t = 0; t < kTideSlots; ++t)
      for (int d = 0; d < 2; ++d)
        results.formula[s][t][d] = (s == 0 ? sums.wave : sums.tsunami)[t][d].head;

  const int n = point_count(run);
  for (int c = 0; c < kLoadCases; ++c) {
    if (!case_studied(run, c)) continue;
    const CaseKey k = case_key(c);
    for (int p = 0; p < n; ++p) {
      ForceTotals& t = results.cases[c].totals[p];
      gather_pressure(run, sums, k, p, t);
      gather_weight(sums, k, p, t);
      gather_buoyancy(sums, k, p, t);
      gather_dynamic(sums, k, p, t);
      gather_other(sums, c, p, t);
      factor_wave_quantities(run, k, t);
      sum_and_friction(run, k, p, t, results.cases[c].stability[p]);
    }
  }
  return 0;
}

}  // namespace qdx::engine
