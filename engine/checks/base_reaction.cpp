#include "engine/checks/base_reaction.h"

#include <cmath>
#include <numbers>

#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/input/block_reader.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"

namespace qdx::engine {
namespace {

constexpr double kThirtyDegrees = 0.5235987755982988;

void take_resultant(int side, const ForceTotals& t, BaseReaction& r) {
  const double sign = side == 0 ? 1.0 : -1.0;
  r.v = t.sum_v[0] + t.anchor_tv[0];
  r.h = t.sum_h[0] + sign * t.anchor_th[0];
  r.mv = t.sum_mv[0] + t.anchor_tv_moment[0];
  r.mh = t.sum_mh[0] + sign * t.anchor_th_moment[0];
  r.pr = t.passive[0];
  r.mpr = t.passive_moment[0];
  r.passive_flag = (std::fabs(r.pr) > kCheckTolerance || std::fabs(r.mpr) > kCheckTolerance) ? 1 : 0;
}

void add_provisional_backfill(const Run& run, int side, const BackfillResult& b, BaseReaction& r) {
  if (b.method != 1 || run.design.backfill_in_bearing != 1) return;
  if (side == 0) {
    r.mv += b.mh;
    return;
  }
  r.mh += b.mh;
  r.h += b.r;
  if (b.vertical_flag != 1) return;
  r.v += b.pv;
  r.mv += b.mv;
}

int state_of(double e, double width) {
  if (e > 0 && e <= width / 6) return kTrapezoid;
  if (e > width / 6) return kTriangle;
  if (e == 0) return kUniform;
  if (e >= -width / 6) return kReversedTrapezoid;
  return kReversedTriangle;
}

int mirrored(int state) {
  switch (state) {
    case kTrapezoid: return kReversedTrapezoid;
    case kReversedTrapezoid: return kTrapezoid;
    case kTriangle: return kReversedTriangle;
    case kReversedTriangle: return kTriangle;
    default: return state;
  }
}

void diagram(const Run& run, BaseReaction& r) {
  const double width = r.base_width, v = r.v, e = r.e;
  if (wall_lifted(r)) {
    // A net upward force: no diagram carries it, the ground is not pressed.
    // The values stay 0 (never the negative or sign-turned ones V / B or
    // 2V / 3x would give); the case is flagged below.
    r.x_dash = r.p1 = r.p2 = r.b = r.lever_b = 0;
    if (r.state == kUniform) r.e_used = 0;
    return;
  }
  if (r.state == kTrapezoid || r.state == kReversedTrapezoid) {
    const double mean = v / width, spread = 6 * std::fabs(e) / width;
    r.p1 = run.marume(mean * (1 + spread), 0.001, 2);
    r.p2 = run.marume(mean * (1 - spread), 0.001, 2);
    r.b = run.marume(width, 0.001, 0);
    r.x_dash = e >= 0 ? r.x : width - r.x;
    r.lever_b = r.x_dash;
    return;
  }
  if (r.state == kTriangle || r.state == kReversedTriangle) {
    const double arm = triangle_arm(r);
    if (resultant_at_or_beyond_toe(r)) {
      // Without a vertical force there is no resultant at all.
      if (std::fabs(v) < kCheckTolerance)
        stop_base_reaction("壁体底面の鉛直力が 0 のため地盤反力が計算できません。処理を中止します。");
      // The resultant at the toe or outside the base: no triangle carries
      // it, its toe pressure has no bound and it has no width. The values
      // stay 0 (never the negative ones 2V / 3x would give); the case is
      // flagged below.
      r.x_dash = r.p1 = r.p2 = r.b = r.lever_b = 0;
      return;
    }
    r.x_dash = e < 0 ? arm : 0;
    r.p1 = run.marume(2 * v / (3 * arm), 0.001, 2);
    r.p2 = 0;
    r.b = run.marume(3 * arm, 0.001, 0);
    r.lever_b = arm;
    return;
  }
  r.x_dash = 0;
  r.p1 = run.marume(v / width, 0.001, 2);
  r.p2 = r.p1;
  r.b = run.marume(width, 0.001, 0);
  r.lever_b = r.b / 2;
  r.e_used = 0;
}

void spread_angles(const Run& run, BaseReaction& r) {
  r.theta_deg = run.marume(std::atan((r.h - r.pr) / r.v) * 180 / std::numbers::pi, 0.1, 0);
  if (r.state == kUniform && run.design.spread_angle_negative_e == 1) {
    r.theta1 = r.theta2 = r.theta1_deg = r.theta2_deg = 0;
  } else {
    r.theta1 = r.theta2 = r.theta_deg * std::numbers::pi / 180;
    r.theta1_deg = r.theta2_deg = r.theta_deg;
  }
  if (run.design.rear_spread_angle == 1) r.theta2 = r.theta2_deg = 0;
  r.spread_front = kThirtyDegrees + r.theta1;
  r.spread_back = kThirtyDegrees - r.theta2;
}

}  // namespace

double triangle_arm(const BaseReaction& r) { return r.e < 0 ? r.base_width - r.x : r.x; }

bool resultant_at_or_beyond_toe(const BaseReaction& r) {
  if (r.state != kTriangle && r.state != kReversedTriangle) return false;
  const double arm = triangle_arm(r);
  // Under an upward V the sign of x says nothing about the side of the toe.
  return std::fabs(arm) < kCheckTolerance || (arm < 0 && r.v > 0);
}

bool resultant_beyond_toe(const BaseReaction& r) {
  return resultant_at_or_beyond_toe(r) && triangle_arm(r) <= -kCheckTolerance;
}

bool wall_lifted(const BaseReaction& r) { return r.v <= -kCheckTolerance; }

bool no_ground_reaction(const BaseReaction& r) { return wall_lifted(r) || resultant_at_or_beyond_toe(r); }

NoReaction no_reaction_kind(const BaseReaction& r) {
  if (wall_lifted(r)) return NoReaction::kLifted;
  if (resultant_beyond_toe(r)) return NoReaction::kOutside;
  if (resultant_at_or_beyond_toe(r)) return NoReaction::kAtEdge;
  return NoReaction::kNone;
}

void stop_base_reaction(const char* text_utf8) {
  show_message("error", text_utf8);
  end_calc(-1);
}

int calc_teimen_haba(const Run& run, int point, int side, double& width) {
  double xmin = 9999.999, xmax = -9999.999;
  const double level = reference_y(run, point, side);
  for (int block = 0; block < kBlockSlots; ++block) {
    if (run.check_points[point].related_block[block] == 0 || run.blocks.block[block].block_type < 0) continue;
    int first = 0, end = 0;
    blk_point_range(run, block, first, end);
    for (int k = first; k < end; ++k) {
      double x = 0, y = 0;
      blk_point_xy(run, block, k, x, y);
      if (std::fabs(y - level) >= kCheckTolerance) continue;
      if (x <= xmin) xmin = x;
      if (x >= xmax) xmax = x;
    }
  }
  width = xmax - xmin;
  return 0;
}

double base_width_or_stop(Run& run, int point, int side) {
  double width = run.design.base_width_input;
  if (run.design.base_width_mode != 1) calc_teimen_haba(run, point, side, width);
  if (width < kCheckTolerance) stop_base_reaction("底面幅が計算できません。処理を中止します。");
  return width;
}

int calc_teimen_hanryoku(Run& run, int /*slot*/, int /*situation*/, int side, int point, BaseReaction& out,
                         const ForceTotals& totals, const BackfillResult& backfill) {
  BaseReaction& r = out;
  take_resultant(side, totals, r);
  add_provisional_backfill(run, side, backfill, r);
  r.base_width = base_width_or_stop(run, point, side);
  r.x = std::fabs(r.v) >= kCheckTolerance ? run.marume((r.mv - r.mh + r.mpr) / r.v, 0.001, 0) : 0;
  r.e = run.marume(r.base_width / 2 - r.x, 0.001, 0);
  int state = state_of(r.e, r.base_width);
  // The uniform option spreads a resultant inside the base; one at the heel
  // or beyond it (B - x at or below 0 under a downward V) stays the
  // reversed triangle, which no reaction carries, as under the other option.
  const bool at_or_beyond_heel = r.v > 0 && r.base_width - r.x < kCheckTolerance;
  if (run.design.negative_e_mode == 0 && (state == kReversedTrapezoid || state == kReversedTriangle) &&
      !at_or_beyond_heel)
    state = kUniform;
  r.state_before = state;
  r.e_used = r.e;
  r.state = side == 1 ? mirrored(state) : state;
  diagram(run, r);
  const bool none = no_ground_reaction(r);
  // A base narrower than the rounding of its width leaves no lever arm.
  if (!none && std::fabs(r.lever_b) < kCheckTolerance)
    stop_base_reaction("底面幅が計算できません。処理を中止します。");
  r.q_dash = none ? 0 : run.marume((r.p1 + r.p2) * r.b / (4 * r.lever_b), 0.001, 0);
  r.width_2b = run.marume(2 * r.lever_b, 0.001, 0);
  spread_angles(run, r);
  // A lifted wall, or a resultant at a toe or beyond it: the reaction is
  // flagged and the case gets no bearing capacity.
  if (none || r.p1 < 0 || r.p2 < 0) {
    run.negative_reaction_flag = 1;
    r.negative = 1;
    return -1;
  }
  r.negative = 0;
  return 0;
}

}  // namespace qdx::engine
