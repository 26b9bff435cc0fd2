/*
 * Carries the wall-base reaction down into LoadSpread or MoundBottomReaction records. Each spread
 * routine resets its record, sets depth and levels, and adds one to three thickness-weight terms
 * split at the tide level. It then ends in spread_down, which widens b to b1 and adds the column
 * weight to the scaled edge pressures. calc_nisou_hanryoku must follow calc_suteishi_hanryoku,
 * since it starts from that result's b1, p1' and p2'. calc_gosei_hanryoku builds the composite
 * reaction qG from q' at the mound bottom and the mound weight.
 */
#include "engine/checks/load_spread.h"

#include <cmath>

#include "engine/checks/bearing_failure.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/checks/tide_split.h"

namespace qdx::engine {
namespace {

void add_term(LoadSpread& s, double t, double g) {
  // Terms fill t1/g1 to t3/g3 in order, and only three fit. Each record is reset before its one
  // add_layer or add_mound_and_sand call, which add at most two and three terms. Unused terms stay
  // zero for weight_of_terms.
  double* thickness[] = {&s.t1, &s.t2, &s.t3};
  double* weight[] = {&s.g1, &s.g2, &s.g3};
  *thickness[s.terms] = t;
  *weight[s.terms] = g;
  ++s.terms;
}

double weight_of_terms(const LoadSpread& s) { return s.t1 * s.g1 + s.t2 * s.g2 + s.t3 * s.g3; }

// b1 from b and the depth, then p1', p2' with the weight of the terms.
void spread_down(const Run& run, int section, LoadSpread& s, const BaseReaction& base) {
  // E.g. b=2, depth 1.5, both tangents 0.5 gives b1=3.5, and p1=140 becomes 2/3.5·140 = 80 plus
  // the weight of the terms.
  s.b1 = run.marume(s.b + s.depth * (std::tan(base.spread_front) + std::tan(base.spread_back)), 0.001, 0);
  require_nonzero(s.b1, section, "荷重分散幅 b1");
  const double w = weight_of_terms(s);
  s.p1s = run.marume(s.b / s.b1 * s.p1 + w, 0.001, 2);
  s.p2s = run.marume(s.b / s.b1 * s.p2 + w, 0.001, 2);
}

// The terms of one layer as the tide level divides it: one term when it lies
// wholly above or below the water, else the dry part then the submerged one.
void add_layer(LoadSpread& s, double top, double bottom, double tide, double g, double g_sub) {
  const TideSplit t = split_by_tide(top, bottom, tide);
  if (t.split == kSubmerged) return add_term(s, t.wet, g_sub);
  if (t.split == kDry) return add_term(s, t.dry, g);
  add_term(s, t.dry, g);
  add_term(s, t.wet, g_sub);
}

// Mound (y to S) and sand (S to the lower level) together; where the two
// unit weights that meet are the same the parts merge into one term.
void add_mound_and_sand(LoadSpread& s, const GroundSection& g, double y, double tide) {
  // Reads s.depth and s.lower_level, so both must be set first; sand_top is the mound bottom.
  const double ds1 = g.ds1, dn1 = g.dn1, lower = s.lower_level, sand_top = y - ds1;
  if (tide >= y) {
    if (nearly_equal(g.gamma_a_sub, g.gamma_b_sub)) return add_term(s, s.depth, g.gamma_a_sub);
    add_term(s, ds1, g.gamma_a_sub);
    return add_term(s, dn1, g.gamma_b_sub);
  }
  if (tide > sand_top) {
    add_term(s, y - tide, g.gamma_a);
    if (nearly_equal(g.gamma_a_sub, g.gamma_b_sub)) return add_term(s, tide - lower, g.gamma_a_sub);
    add_term(s, tide - sand_top, g.gamma_a_sub);
    return add_term(s, dn1, g.gamma_b_sub);
  }
  // Tide in the sand, or exactly at the mound bottom, which leaves a zero-thickness dry sand term
  // when the dry weights differ.
  if (tide > lower) {
    if (nearly_equal(g.gamma_a, g.gamma_b)) {
      add_term(s, y - tide, g.gamma_a);
    } else {
      add_term(s, ds1, g.gamma_a);
      add_term(s, sand_top - tide, g.gamma_b);
    }
    return add_term(s, tide - lower, g.gamma_b_sub);
  }
  if (nearly_equal(g.gamma_a, g.gamma_b)) return add_term(s, s.depth, g.gamma_a);
  add_term(s, ds1, g.gamma_a);
  add_term(s, dn1, g.gamma_b);
}

void take_reaction(LoadSpread& s, const BaseReaction& base) {
  s.b = base.b;
  s.p1 = base.p1;
  s.p2 = base.p2;
}

}  // namespace

int calc_suteishi_hanryoku(Run& run, int section, int slot, int side, int point, LoadSpread& out,
                           const BaseReaction& base) {
  const GroundSection& g = run.design.ground[section];
  const double y = reference_y(run, point, side);
  out = LoadSpread{};
  take_reaction(out, base);
  out.depth = g.ds1;
  out.top_level = y;
  out.bottom_level = y - g.ds1;
  add_layer(out, y, y - g.ds1, run.design.tide_level[slot], g.gamma_a, g.gamma_a_sub);
  spread_down(run, section, out, base);
  return 0;
}

int calc_nisou_hanryoku(Run& run, int section, int slot, LoadSpread& out, const BaseReaction& base,
                        const LoadSpread& first) {
  const GroundSection& g = run.design.ground[section];
  // This spread's b, p1 and p2 are the first spread's b1, p1' and p2'; its sand layer lies ds1 to
  // ds1+dn1 below the first spread's top.
  const double y = first.top_level;
  out = LoadSpread{};
  out.b = first.b1;
  out.p1 = first.p1s;
  out.p2 = first.p2s;
  out.depth = g.dn1;
  out.top_level = y;
  out.bottom_level = y - g.ds1;
  out.lower_level = y - g.ds1 - g.dn1;
  add_layer(out, out.bottom_level, out.lower_level, run.design.tide_level[slot], g.gamma_b, g.gamma_b_sub);
  spread_down(run, section, out, base);
  return 0;
}

int calc_nisou_hanryoku_teimen(Run& run, int section, int slot, int side, int point, LoadSpread& out,
                               const BaseReaction& base) {
  const GroundSection& g = run.design.ground[section];
  const double y = reference_y(run, point, side);
  out = LoadSpread{};
  take_reaction(out, base);
  out.depth = g.ds1 + g.dn1;
  out.top_level = y;
  out.bottom_level = y - g.ds1;
  out.lower_level = y - g.ds1 - g.dn1;
  add_mound_and_sand(out, g, y, run.design.tide_level[slot]);
  spread_down(run, section, out, base);
  return 0;
}

int calc_gosei_hanryoku(Run& run, int section, int slot, int side, int point, const GroundLevels& levels,
                        const BaseReaction& base, MoundBottomReaction& out) {
  const GroundSection& g = run.design.ground[section];
  const double y = reference_y(run, point, side);
  const double d = levels.d, x = base.lever_b, q = base.q_dash, e0 = base.e_used, width = base.base_width;
  MoundBottomReaction& m = out;
  m = MoundBottomReaction{};
  // E.g. x=1, d=2, both tangents 0.5: Lf1=Lf2=2, so q' = 2·1/4·q = q/2.
  m.lf1 = run.marume(x + d * std::tan(base.spread_front), 0.001, 0);
  m.lf2 = run.marume(x + d * std::tan(base.spread_back), 0.001, 0);
  require_nonzero(m.lf1 + m.lf2, section, "合成地盤反力の分散幅 Lf1+Lf2");
  m.q_mb = run.marume(2 * x / (m.lf1 + m.lf2) * q, 0.001, 0);

  const TideSplit t = split_by_tide(y, y - d, run.design.tide_level[slot]);
  m.t_dry = t.dry, m.t_wet = t.wet, m.split = t.split;
  m.g_dry = g.gamma_a, m.g_wet = g.gamma_a_sub;
  m.q_r = run.marume(g.gamma_a * m.t_dry + g.gamma_a_sub * m.t_wet, 0.001, 0);

  // Side 1 puts the toe on the l1, s1 side; each Lr reaches from the wall centre over the berm and
  // half the slope.
  const bool sea_toe = side == 1;
  m.l_toe = sea_toe ? g.l1 : g.l2, m.s_toe = sea_toe ? g.s1 : g.s2;
  m.l_heel = sea_toe ? g.l2 : g.l1, m.s_heel = sea_toe ? g.s2 : g.s1;
  m.lr1 = run.marume(width / 2 + m.l_toe + m.s_toe / 2, 0.001, 0);
  m.lr2 = run.marume(width / 2 + m.l_heel + m.s_heel / 2, 0.001, 0);

  m.p = run.marume(m.q_mb * (m.lf1 + m.lf2) + m.q_r * (m.lr1 + m.lr2), 0.001, 0);
  m.m1 = run.marume(0.5 * m.q_mb * m.lf1 * m.lf1 + 0.5 * m.q_r * (m.lr1 - e0) * (m.lr1 - e0), 0.001, 0);
  m.m2 = run.marume(0.5 * m.q_mb * m.lf2 * m.lf2 + 0.5 * m.q_r * (m.lr2 + e0) * (m.lr2 + e0), 0.001, 0);
  require_nonzero(m.p, section, "合成地盤反力の荷重 P");
  // qG and L1, L2 make a uniform qG over L1+L2 give back P and both moments: with S=√m1+√m2,
  // qG(L1+L2) = P and qG·L1²/2 = m1, before rounding.
  const double r1 = std::sqrt(m.m1), r2 = std::sqrt(m.m2);
  m.q_g = run.marume(m.p * m.p / (2 * (r1 + r2) * (r1 + r2)), 0.001, 2);
  m.l1g = run.marume(2 / m.p * r1 * (r1 + r2), 0.001, 0);
  m.l2g = run.marume(2 / m.p * r2 * (r1 + r2), 0.001, 0);
  return 0;
}

}  // namespace qdx::engine
