/*
 * Finds the limit case from the limit shoulder width Ln. The sand and clay routines reduce the
 * base to the ratios of shape_of, form Ln/B by their own formulas and pass it to decide. decide
 * rounds Ln, gets the available width from calc_joso_suihei_haba, and stores the case and
 * composite flag in levels. Each routine resets out first.
 */
#include "engine/checks/limit_shoulder_width.h"

#include <cmath>
#include <numbers>

#include "engine/checks/check_numbers.h"

namespace qdx::engine {
namespace {

// The shape terms of both formulas: T = tan α1 + tan α2, D/B and x/B.
struct Shape {
  double t, d_b, x_b;
  bool reversed;  // the eccentricity before the mirror is reversed (states 3, 4)
};

Shape shape_of(const GroundLevels& levels, const BaseReaction& base) {
  const double b = base.base_width;
  return {std::tan(base.spread_front) + std::tan(base.spread_back), levels.d / b, base.lever_b / b,
          base.state_before == kReversedTrapezoid || base.state_before == kReversedTriangle};
}

// Ln from Ln/B, the width beside the wall, and the decision.
int decide(const Run& run, int section, int side, GroundLevels& levels, const BaseReaction& base,
           LimitShoulderWidth& out, double ratio) {
  out.ln_ratio = run.marume(ratio, 0.001, 0);
  out.ln = run.marume(out.ln_ratio * base.base_width, 0.001, 0);
  calc_joso_suihei_haba(run, section, side == 0 ? -1 : 1, levels, out);
  // Case 3 applies when Ln fits (with 1e-9 slack), e.g. Ln=3.2 with 3.5 available. Otherwise it is
  // case 2 when the mound does not rise above the excavation (d <= ds2), else case 1 with the
  // composite reaction flagged.
  if (out.ln <= out.avail + 1e-9) {
    levels.limit_case = 3;
    levels.composite_used = 0;
  } else if (levels.d <= levels.ds2) {
    levels.limit_case = 2;
    levels.composite_used = 0;
  } else {
    levels.limit_case = 1;
    levels.composite_used = 1;
  }
  return levels.limit_case;
}

}  // namespace

int calc_joso_suihei_haba(const Run& run, int section, int direction, const GroundLevels& levels,
                          LimitShoulderWidth& out) {
  const GroundSection& g = run.design.ground[section];
  const bool sea = direction > 0;
  const double l = sea ? g.l1 : g.l2, s = sea ? g.s1 : g.s2;
  const double tl = sea ? g.tl1 : g.tl2, ts_input = sea ? g.ts1 : g.ts2;
  const double ds1 = levels.d, ds2 = levels.ds2;
  const bool mound_above = ds1 > ds2;
  const double a = mound_above ? l + s / 2 : 0;
  double w = 0, ts = ts_input;
  // Without embedment there is no excavation, and its slope needs no scaling.
  if (ds2 >= kCheckZero) {
    // When the mound is not above, the slope width is scaled by ds1/ds2: ts=4, ds1=1, ds2=2 gives
    // 2.
    if (!mound_above) ts = run.marume(ts_input / ds2 * ds1, 0.001, 0);
    w = tl + ts / 2;
  }
  double adopted = w;
  out.l = tl, out.s = ts;
  // The mound width a replaces w when w is zero, or when a is positive and smaller. a=2.5 against
  // w=3 adopts 2.5 with l and s, while a=3.5 keeps w with tl and ts.
  if (w < kCheckZero || (a >= kCheckZero && a < w)) {
    adopted = a;
    out.l = l, out.s = s;
  }
  out.avail = run.marume(adopted, 0.001, 0);
  return 0;
}

int calc_genkai_katahaba_sand(const Run& run, int section, int side, GroundLevels& levels,
                              const BaseReaction& base, LimitShoulderWidth& out) {
  out = LimitShoulderWidth{};
  out.lower_kind = 0;
  out.phi = run.design.ground[section].phi;
  const double phi = radians_of(out.phi);
  const double pi = std::numbers::pi;
  // φ=0 gives exactly 1.
  out.k_factor = run.marume(std::exp(pi / 2 * std::tan(phi)) * std::tan(pi / 4 + phi / 2), 0.001, 0);
  const Shape sh = shape_of(levels, base);
  double ratio = out.k_factor * (sh.t * sh.d_b + 2 * sh.x_b) + std::tan(base.spread_front) * sh.d_b;
  if (sh.reversed) ratio += -1 + 2 * sh.x_b;
  return decide(run, section, side, levels, base, out, ratio);
}

int calc_genkai_katahaba_clay(const Run& run, int section, int side, GroundLevels& levels,
                              const BaseReaction& base, LimitShoulderWidth& out) {
  out = LimitShoulderWidth{};
  out.lower_kind = 1;
  const double s = std::sin(radians_of(66.8));
  const Shape sh = shape_of(levels, base);
  // Mirrored states replace the (4.36·sin − 2)·x/B term with 4.36·sin·x/B − 1.
  const double depth_term = (2.18 * s * sh.t - std::tan(radians_of(30) - base.theta1)) * sh.d_b;
  const double ratio = sh.reversed ? depth_term + 4.36 * s * sh.x_b - 1 : depth_term + (4.36 * s - 2) * sh.x_b;
  return decide(run, section, side, levels, base, out, ratio);
}

}  // namespace qdx::engine
