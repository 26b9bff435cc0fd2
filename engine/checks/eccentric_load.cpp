#include "engine/checks/eccentric_load.h"

#include <cmath>

#include "engine/checks/base_reaction.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"

namespace qdx::engine {
namespace {

constexpr int kSurchargeRow = 0;  // "上載荷重q" among the eccentric-load factors

// Every value of the eccentric load divides by V: without a vertical force
// there is no resultant to study.
void check_divisor(double value, const char* text) {
  if (std::fabs(value) < kCheckTolerance) stop_base_reaction(text);
}

void eccentric_of_case(Run& run, const CaseKey& k, int p, CaseResult& cr) {
  const ForceTotals& t = cr.totals[p];
  EccentricLoad& e = cr.eccentric;
  const int c = kMeanColumn;
  const double sign = k.side == 0 ? 1.0 : -1.0;
  e.mv = t.sum_mv[c] + t.anchor_tv_moment[c];
  e.mh = t.sum_mh[c] + sign * t.anchor_th_moment[c];
  e.v = t.sum_v[c] + t.anchor_tv[c];
  e.h = t.sum_h[c] + sign * t.anchor_th[c];
  e.pr = t.passive[c];
  e.mpr = t.passive_moment[c];
  e.passive_flag = (std::fabs(e.pr) > kCheckTolerance || std::fabs(e.mpr) > kCheckTolerance) ? 1 : 0;
  check_divisor(e.v, "壁体底面の鉛直力が 0 のため偏心傾斜荷重が計算できません。処理を中止します。");
  e.tan_theta = run.marume((e.h - e.pr) / e.v, 0.001, 0);
  e.two_x = run.marume(2 * (e.mv - e.mh + e.mpr) / e.v, 0.001, 0);
  e.base_width = base_width_or_stop(run, p, k.side);
  const double x = run.marume((e.mv - e.mh + e.mpr) / e.v, 0.001, 0);
  // A resultant at the heel or beyond it (B - x at or below 0 under a
  // downward V) has the reversed width 2(B - x), which is none, under either
  // option: the whole base carries only a resultant inside it.
  const bool at_or_beyond_heel = e.v > 0 && e.base_width - x < kCheckTolerance;
  if (x < e.base_width / 2) {
    e.width_arm = e.two_x;
    e.width_state = 0;
  } else if (run.design.negative_e_mode == 1 || at_or_beyond_heel) {
    e.width_arm = 2 * (e.base_width - x);
    e.width_state = 1;
  } else {
    e.width_arm = e.base_width;
    e.width_state = 2;
  }
  // A resultant at the toe or outside the base, or a lifted wall, leaves no
  // width to spread V over: the width is 0, never negative, and the mean
  // pressure has no bound. It stays 0 and the report says so. Under an
  // upward V the sign of 2x says nothing about the side of the toe.
  const bool outside = e.width_arm < 0 && e.v > 0;
  e.width_2b = outside || wall_lifted(e) ? 0 : e.width_arm;
  e.q = no_ground_reaction(e) ? 0 : run.marume(e.v / e.width_2b, 0.001, 0);
  e.surcharge_factor = run.design.eccentric_factor[kSurchargeRow][k.situation];
  e.surcharge_q = run.marume(e.surcharge_factor * e.q, 0.001, 0);
  const int b = kBearingColumn;
  e.ph4 = t.ph[b];
  e.inertia4 = t.inertia[b];
  e.dynamic4 = t.dynamic[b];
  e.other_h4 = t.other_h[b];
  e.passive4 = t.passive[b];
  e.h4 = e.ph4 + e.inertia4 + e.dynamic4 + e.other_h4 - e.passive4;
}

}  // namespace

bool no_ground_reaction(const EccentricLoad& e) { return std::fabs(e.width_2b) < kCheckTolerance; }

bool wall_lifted(const EccentricLoad& e) { return e.v <= -kCheckTolerance; }

bool resultant_beyond_toe(const EccentricLoad& e) {
  return !wall_lifted(e) && no_ground_reaction(e) && e.width_arm <= -kCheckTolerance;
}

NoReaction no_reaction_kind(const EccentricLoad& e) {
  if (!no_ground_reaction(e)) return NoReaction::kNone;
  if (wall_lifted(e)) return NoReaction::kLifted;
  if (resultant_beyond_toe(e)) return NoReaction::kOutside;
  return NoReaction::kAtEdge;
}

int calc_hensin_keisha(Run& run, CheckResults& results) {
  const int p = point_count(run) - 1;
  if (p < 0) return 0;
  for (int c = 0; c < kLoadCases; ++c) {
    if (!case_studied(run, c)) continue;
    eccentric_of_case(run, case_key(c), p, results.cases[c]);
  }
  return 0;
}

int calc_shiji_kihon(Run& run, CheckResults& results) {
  const int p = point_count(run) - 1;
  if (p < 0) return 0;
  for (int c = 0; c < kLoadCases; ++c) {
    if (!case_studied(run, c)) continue;
    const CaseKey k = case_key(c);
    CaseResult& cr = results.cases[c];
    BaseValues& bv = cr.base;
    calc_teimen_hanryoku(run, k.slot, k.situation, k.side, p, bv.reaction, cr.totals[p], cr.backfill[p]);
    const BaseReaction& r = bv.reaction;
    bv.tan_theta = run.marume((r.h - r.pr) / r.v, 0.001, 0);
    bv.q = no_ground_reaction(r) ? 0 : run.marume(((r.p1 + r.p2) * r.b / 4) / r.lever_b, 0.001, 0);
    bv.width_2b = run.marume(2 * r.lever_b, 0.001, 0);
    bv.h_net = r.h - r.pr;
  }
  return 0;
}

}  // namespace qdx::engine
