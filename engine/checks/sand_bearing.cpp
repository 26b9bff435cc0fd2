// The allowable bearing capacity of sand.
#include <cmath>
#include <numbers>

#include "engine/checks/bearing_capacity.h"
#include "engine/checks/bearing_failure.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/tide_split.h"

namespace qdx::engine {
namespace {

constexpr int kSandSafetyRow = 2;

// φ = √(a N) + b by the section's formula code; codes 5, 7 and any other
// take the roads-and-rivers constants.
struct PhiConstants {
  int a, b;
};
PhiConstants phi_constants(int code) {
  switch (code) {
    case 1: return {12, 15};
    case 2: return {12, 20};
    case 3: return {12, 25};
    case 4: return {20, 15};
    default: return {15, 15};
  }
}

// The layer above the sand surface whose weight enters the Nq term: the
// mound from the wall base, or, over a finite upper layer, only the part
// below the sea bed beside it (with the lighter of rubble and cover soil
// when the section asks for it).
void nq_layer(const GroundSection& g, const GroundLevels& levels, double y, double tide, SandBearing& s) {
  const double surface = y - g.ds1;
  double top = y;
  s.g1 = g.gamma_a, s.g1_sub = g.gamma_a_sub;
  if (levels.limit_case == 1 || levels.limit_case == 2) {
    if (g.ds2 <= g.ds1) top = surface + g.ds2;
    if (g.nq_gamma_mode != 0 && g.gamma_a_sub > g.gamma_c_sub) s.g1 = g.gamma_c, s.g1_sub = g.gamma_c_sub;
  }
  const TideSplit t = split_by_tide(top, surface, tide);
  s.t1_dry = t.dry, s.t1_wet = t.wet, s.split1 = t.split;
}

void overburden_layer(const GroundSection& g, double y, double tide, SandBearing& s) {
  const double surface = y - g.ds1;
  const TideSplit t = split_by_tide(surface + g.ds2, surface, tide);
  s.g2 = g.gamma_c, s.g2_sub = g.gamma_c_sub;
  s.t2_dry = t.dry, s.t2_wet = t.wet, s.split2 = t.split;
}

void factors(const Run& run, const GroundSection& g, SandBearing& s) {
  if (g.bearing_factor_mode != 1) {
    s.n_gamma = g.n_gamma, s.n_q = g.n_q;
    return;
  }
  const BearingFactors m = calc_meyerhof(g.phi);
  s.n_gamma = run.marume(m.n_gamma, 0.01, 0);
  s.n_q = run.marume(m.n_q, 0.01, 0);
}

}  // namespace

BearingFactors calc_meyerhof(double phi_degrees) {
  const double phi = phi_degrees * std::numbers::pi / 180;
  const double nq = std::exp(std::numbers::pi * std::tan(phi)) * (1 + std::sin(phi)) / (1 - std::sin(phi));
  return {(nq - 1) * std::tan(1.4 * phi), nq};
}

int calc_shiji_sand(Run& run, int section, int slot, int situation, int side, int point, SandBearing& out,
                    const GroundLevels& levels, const LoadSpread& first, const MoundBottomReaction& mound) {
  const GroundSection& g = run.design.ground[section];
  const DesignConditions& dc = run.design;
  const double y = reference_y(run, point, side), tide = dc.tide_level[slot];
  SandBearing& s = out;
  s = SandBearing{};
  s.f = uses_partial_factors(run) ? dc.bearing_resistance_factor[0][situation]
                                  : dc.safety_factor[kSandSafetyRow][situation];
  s.beta = g.shape_beta;
  s.n = g.mean_n;
  s.phi = g.phi;
  s.phi_formula = g.phi_formula;
  s.factor_mode = g.bearing_factor_mode;
  const PhiConstants c = phi_constants(g.phi_formula);
  s.phi_a = c.a, s.phi_b = c.b;
  s.phi_calc = g.phi_formula == 6 ? g.phi : run.marume(std::sqrt(c.a * g.mean_n) + c.b, 0.1, 0);
  factors(run, g, s);
  s.gamma_1 = g.gamma_b_sub;
  nq_layer(g, levels, y, tide, s);
  overburden_layer(g, y, tide, s);

  if (levels.composite_used == 1) {
    s.width = mound.l1g + mound.l2g, s.p1 = mound.q_g, s.p2 = 0;
  } else {
    s.width = first.b1, s.p1 = first.p1s, s.p2 = first.p2s;
  }
  const double dq = s.g1 * s.t1_dry + s.g1_sub * s.t1_wet;
  const double d_o = s.g2 * s.t2_dry + s.g2_sub * s.t2_wet;
  const double n = s.factor_mode == 1 ? s.n_q - 1 : s.n_q;
  double qa = 0;
  if (uses_partial_factors(run)) {
    qa = (s.beta * s.gamma_1 * s.width * 0.5 * s.n_gamma + dq * n) * s.f + d_o;
  } else {
    require_nonzero(s.f, section, "砂質土地盤の安全率 F");
    qa = (s.beta * s.gamma_1 * s.width * s.n_gamma + dq * n) / s.f + d_o;
  }
  s.qa = run.marume(qa, 0.001, 1);
  return 0;
}

}  // namespace qdx::engine
