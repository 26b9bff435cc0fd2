/*
 * Runs the backfill stage: after reset_uragome clears every case, each studied load case visits
 * every check point and fills that point's record through the wedge, block, wave-rule or
 * provisional routine, chosen by the point's backfill kind. The block and wave-rule routines turn
 * the backfill's size and unit weight into a resistance r and hand it to judge_uragome, which
 * checks sliding twice against the case's force totals.
 */
#include "engine/checks/backfill_stage.h"

#include <cmath>

#include "engine/checks/backfill_failure.h"
#include "engine/checks/backfill_wedges.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/checks/provisional_backfill.h"

namespace qdx::engine {
namespace {

constexpr int kTsunamiFactorColumn = 9;
constexpr int kAnalysisFactorRow = 14;    // structural analysis factor γa
constexpr int kResistanceFactorRow = 15;  // sliding resistance γr

// Kinds 3 to 5 count only where the wall is pushed towards the harbour.
bool pushed_to_harbour(int pattern) { return pattern == 0 || pattern == 4; }

// Runs the method of the point's kind; false when the kind has none here.
bool backfill_of_point(Run& run, const CaseKey& k, int load_case, int point, CaseResult& cr) {
  BackfillResult& b = cr.backfill[point];
  const ForceTotals& t = static_cast<const CaseResult&>(cr).totals[point];  // read, never made
  const int kind = run.check_points[point].backfill_kind;
  const bool harbour_methods = pushed_to_harbour(k.pattern);
  // Wedges, blocks and the wave rule need a pattern of 0 or 4; provisional backfill runs in every
  // pattern, and any other kind leaves the record as cleared.
  if (kind == kBackfillWedges && harbour_methods) {
    calc_uragome_kusabi(run, point, load_case, k.situation, b, t);
  } else if (kind == kBackfillBlocks && harbour_methods) {
    calc_uragome_houkai(run, point, k.situation, b, t);
  } else if (kind == kBackfillWaveRule && harbour_methods) {
    calc_uragome_hakou(run, point, load_case, b, t);
  } else if (kind == kBackfillProvisional) {
    calc_uragome_zantei(run, point, load_case, b, t);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void clear_uragome_result(BackfillResult& b) {
  b = BackfillResult{};
  b.mu_factor = 1.0;
  b.gamma_r = 1.0;
  b.gamma_a = 1.2;
}

void reset_uragome(CheckResults& results) {
  for (CaseResult& cr : results.cases) {
    cr.backfill_flag = 0;
    for (BackfillResult& b : cr.backfill) clear_uragome_result(b);
  }
}

int calc_uragome(Run& run, CheckResults& results) {
  reset_uragome(results);
  const int n = point_count(run);
  // A case none of whose points ran a method keeps its flag at 0; skipped cases keep the reset
  // record.
  for (int c = 0; c < kLoadCases; ++c) {
    if (!case_studied(run, c)) continue;
    const CaseKey k = case_key(c);
    CaseResult& cr = results.cases[c];
    for (int p = 0; p < n; ++p)
      if (backfill_of_point(run, k, c, p, cr)) cr.backfill_flag = 1;
  }
  return 0;
}

void calc_uragome_houkai(const Run& run, int point, int situation, BackfillResult& b, const ForceTotals& t) {
  const double* v = run.check_points[point].backfill_values;
  b.method = kMethodBlocks;
  b.b = v[0], b.hb = v[1], b.n = v[2];
  b.gamma = v[3], b.gamma_sub = v[4], b.mu_b = v[5];
  // Example: n = 2, b = 1.5 and hb = 1.0 give area 3.0; γ' = 10 gives W = 30, and μb = 0.6 gives r
  // = 18.000 at the 0.001 step.
  b.area = b.n * b.b * b.hb;
  b.weight = b.area * b.gamma_sub;
  b.r = run.marume(b.weight * b.mu_b, 0.001, 0);
  judge_uragome(run, point, situation, b, t);
}

void calc_uragome_hakou(const Run& run, int point, int load_case, BackfillResult& b, const ForceTotals& t) {
  const CheckPoint& p = run.check_points[point];
  const CaseKey k = case_key(load_case);
  const DesignConditions& dc = run.design;
  const double* v = p.backfill_values;
  const double depth = dc.tide_level[k.slot] - run.wall_bottom_level;
  // The depth divides the wave height below, so a depth at or under the minimum height stops the
  // run first.
  if (depth <= kBackfillMinHeight) stop_backfill_not_computable(run, load_case, point);
  const WaveSlot& w = dc.wave[k.slot];
  double h = w.wave_h13;
  // Under design standard 1 the height is 1.8 H1/3 when breaking influences the wave, else Hmax;
  // any other standard keeps H1/3.
  if (dc.design_standard == 1) h = w.breaking_influence == 1 ? 1.8 * w.wave_h13 : w.wave_hmax;
  b.method = kMethodWaveRule;
  b.h1 = v[0] - p.check_level;
  b.d1 = v[1], b.d2 = v[2];
  b.gamma = v[3], b.gamma_sub = v[4];
  b.material = p.backfill_material;
  b.wave_height = run.marume(h, 0.001, 0);
  b.depth = depth;
  b.area = (b.d1 + b.d2) * b.h1 * 0.5;
  b.weight = b.area * b.gamma_sub;
  // The ratio is floored at 0.5, so μ' never falls below its base of 0.4 for material 1, else 0.9.
  // Example: H = 3.0 over depth 4.0 gives 0.75 and μ' = 0.05 + 0.4 = 0.45.
  const double r = std::fmax(b.wave_height / depth, 0.5);
  b.mu_dash = (r - 0.5) * 0.2 + (b.material == 1 ? 0.4 : 0.9);
  b.r = run.marume(b.weight * b.mu_dash, 0.001, 0);
  judge_uragome(run, point, k.situation, b, t);
}

void judge_uragome(const Run& run, int point, int situation, BackfillResult& b, const ForceTotals& t) {
  const DesignConditions& dc = run.design;
  const bool tsunami = situation == kTsunamiSituation;
  // The first check takes characteristic totals, (μ V0 + r) against H0 with the required factor
  // from safety-factor row 8 in the situation's column; the second takes design totals, read from
  // the sliding column under tsunami.
  const int design_column = tsunami ? kSlidingColumn : kCharacteristic;
  b.sum_v0 = t.sum_v[kCharacteristic];
  b.sum_h0 = t.sum_h[kCharacteristic];
  b.sum_vd = t.sum_v[design_column];
  b.sum_hd = t.sum_h[design_column];
  b.mu = run.check_points[point].friction;
  b.fs_required = dc.safety_factor[kBackfillSlidingRow][situation];
  backfill_factor(run, b.mu * b.sum_v0 + b.r, b.sum_h0, b.fs_required, b.fs, b.fs_judge);

  b.mu_factor = 1.0;
  // With the factor on μ fixed at 1.0, fd is μ at the 0.01 step, e.g. 0.6 gives 0.60.
  b.fd = run.marume(b.mu_factor * b.mu, 0.01, 0);
  b.ratio_required = 1.0;
  // Tsunami takes γr and γa from column 9 of the partial-factor table, other situations the design
  // conditions' backfill factors; fd Vd + γr r is then weighed against γa Hd for a required ratio
  // of 1.0.
  b.gamma_r = tsunami ? dc.partial_factor[kResistanceFactorRow][kTsunamiFactorColumn] : dc.backfill_resistance_factor;
  b.rd = run.marume(b.gamma_r * b.r, 0.001, 0);
  b.resistance = run.marume(b.fd * b.sum_vd + b.rd, 0.001, 0);
  b.gamma_a = tsunami ? dc.partial_factor[kAnalysisFactorRow][kTsunamiFactorColumn] : dc.backfill_analysis_factor;
  b.action = run.marume(b.gamma_a * b.sum_hd, 0.001, 0);
  backfill_factor(run, b.resistance, b.action, b.ratio_required, b.ratio, b.ratio_judge);
}

}  // namespace qdx::engine
