#include "engine/checks/stability.h"

#include <cmath>
#include <string>

#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/checks/eccentric_load.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"

namespace qdx::engine {
namespace {

// A factor of resistance over action, rounded down; a zero action leaves
// the factor 0, not computed.
void judge(const Run& run, double resist, double action, double required, double& factor, int& judgement) {
  if (std::fabs(action) <= kCheckTolerance) {
    factor = 0;
    judgement = kJudgeNotComputed;
    return;
  }
  factor = run.marume(resist / action, 0.001, 1);
  // A value that is not a number compares false both ways and would pass.
  if (!std::isfinite(factor) || !std::isfinite(required)) {
    show_message("error", "安全率が数値になりません (" + std::to_string(factor) + " / 所要 " +
                              std::to_string(required) + ")。\nデータを確認して下さい。");
    end_calc(-1);
  }
  judgement = (std::fabs(factor - required) >= kCheckTolerance && factor <= required) ? kJudgeNg : kJudgeOk;
}

void fs_fo_of_point(const Run& run, int side, ForceTotals& t, StabilityResult& s) {
  const double sign = side == 0 ? 1.0 : -1.0;
  for (int c = 0; c < kValueColumns; ++c) {
    t.resist_r[c] = run.marume((t.sum_v[c] + t.anchor_tv[c]) * s.mu_d[c] + t.passive[c], 0.001, 0);
    t.resist_mr[c] = run.marume(t.sum_mv[c] + t.anchor_tv_moment[c] + t.passive_moment[c], 0.001, 0);
    t.action_s[c] = run.marume(s.gamma_a[c] * (t.sum_h[c] + sign * t.anchor_th[c]), 0.001, 0);
    t.action_ms[c] = run.marume(s.gamma_a[c] * (t.sum_mh[c] + sign * t.anchor_th_moment[c]), 0.001, 0);
    judge(run, t.resist_r[c], t.action_s[c], s.fs_required[c], s.fs[c], s.fs_judge[c]);
    judge(run, t.resist_mr[c], t.action_ms[c], s.fo_required[c], s.fo[c], s.fo_judge[c]);
  }
}

void keep_values_before_anchors(const Run& run, CheckResults& results) {
  const int n = point_count(run);
  for (CaseResult& r : results.cases) {
    for (int p = 0; p < n; ++p) {
      StabilityResult& s = r.stability[p];
      for (int c = 0; c < kValueColumns; ++c) {
        s.fs_before[c] = s.fs[c];
        s.fs_before_judge[c] = s.fs_judge[c];
        s.fo_before[c] = s.fo[c];
        s.fo_before_judge[c] = s.fo_judge[c];
      }
    }
  }
}

}  // namespace

int calc_fs_fo(Run& run, CheckResults& results) {
  const int n = point_count(run);
  for (int c = 0; c < kLoadCases; ++c) {
    if (!case_studied(run, c)) continue;
    const int side = case_key(c).side;
    for (int p = 0; p < n; ++p) fs_fo_of_point(run, side, results.cases[c].totals[p], results.cases[c].stability[p]);
  }
  return 0;
}

int calc_antei(Run& run, CheckResults& results, AnchorMethod anchor) {
  calc_fs_fo(run, results);
  results.anchor.present = 0;
  results.anchor.chosen = -1;
  if (run.design.anchor.anchor_method == 1) {
    keep_values_before_anchors(run, results);
    if (anchor) anchor(run, results);
    calc_fs_fo(run, results);
  }
  calc_hensin_keisha(run, results);
  return 0;
}

}  // namespace qdx::engine
