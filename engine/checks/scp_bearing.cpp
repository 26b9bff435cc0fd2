// The allowable bearing capacity of SCP-improved ground: the sand piles'
// share, the share of the clay between them and the overburden.
#include "engine/checks/bearing_capacity.h"
#include "engine/checks/bearing_failure.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/tide_split.h"

namespace qdx::engine {
namespace {

constexpr int kScpSandSafetyRow = 4;
constexpr int kScpClaySafetyRow = 5;
constexpr double kScpBeta = 0.5;  // the sand piles' shape factor, whatever the section's β

// The weight terms of the Nq term: the mound (y to S) and, for type 4, the
// sand layer (S to Z), by where the tide level lies.
void nq_terms(const GroundSection& g, double y, double tide, ScpBearing& s) {
  const double surface = y - g.ds1, lower = surface - g.dn1;
  const bool sand_layer = g.section_type == 4;
  s.g_a = g.gamma_a, s.g_a_sub = g.gamma_a_sub, s.g_b = g.gamma_b, s.g_b_sub = g.gamma_b_sub;
  if (tide > y) {
    s.layer_case = sand_layer ? 1 : 5;
    s.t_a_sub = g.ds1;
    if (sand_layer) s.t_b_sub = g.dn1;
  } else if (tide > surface) {
    s.layer_case = sand_layer ? 2 : 6;
    s.t_a = y - tide;
    s.t_a_sub = g.ds1 - (y - tide);
    if (sand_layer) s.t_b_sub = g.dn1;
  } else if (sand_layer && tide > lower) {
    s.layer_case = 3;
    s.t_a = g.ds1;
    s.t_b = surface - tide;
    s.t_b_sub = g.dn1 - (surface - tide);
  } else {
    s.layer_case = sand_layer ? 4 : 7;
    s.t_a = g.ds1;
    if (sand_layer) s.t_b = g.dn1;
  }
}

double nq_weight(const ScpBearing& s) {
  return s.t_a * s.g_a + s.t_a_sub * s.g_a_sub + s.t_b * s.g_b + s.t_b_sub * s.g_b_sub;
}

// Type 4: the cover soil beside the improved ground; type 5: the mound
// below the sea bed.
void overburden(const GroundSection& g, double y, double tide, ScpBearing& s) {
  const double surface = y - g.ds1;
  const bool sand_layer = g.section_type == 4;
  const double bottom = sand_layer ? surface - g.dn1 : surface;
  const double depth = sand_layer ? g.dn2 : g.ds2;
  const TideSplit t = split_by_tide(bottom + depth, bottom, tide);
  s.ob_g = sand_layer ? g.gamma_c : g.gamma_a;
  s.ob_g_sub = sand_layer ? g.gamma_c_sub : g.gamma_a_sub;
  s.ob_dry = t.dry, s.ob_wet = t.wet, s.ob_split = t.split;
  s.overburden = s.ob_g * s.ob_dry + s.ob_g_sub * s.ob_wet;
}

}  // namespace

int calc_shiji_scp(Run& run, int section, int slot, int situation, int side, int point, ScpBearing& out,
                   const LoadSpread& spread) {
  const GroundSection& g = run.design.ground[section];
  const DesignConditions& dc = run.design;
  const double y = reference_y(run, point, side), tide = dc.tide_level[slot];
  ScpBearing& s = out;
  s = ScpBearing{};
  s.fs = dc.safety_factor[kScpSandSafetyRow][situation];
  s.fc = dc.safety_factor[kScpClaySafetyRow][situation];
  s.alpha = g.scp_alpha, s.gamma_s = g.scp_gamma, s.phi_s = g.scp_phi;
  s.n_gamma = g.scp_n_gamma, s.n_q = g.scp_n_q;
  s.beta = kScpBeta;
  s.width = spread.b1, s.p1 = spread.p1s, s.p2 = spread.p2s;

  nq_terms(g, y, tide, s);
  require_nonzero(s.fs, section, "SCP地盤(砂)の安全率 Fs");
  s.qas = run.marume(s.alpha / s.fs * (s.beta * s.gamma_s * s.width * s.n_gamma + nq_weight(s) * s.n_q), 0.001, 0);

  const double surface = g.section_type == 4 ? y - g.ds1 - g.dn1 : y - g.ds1;
  s.k = g.scp_k;
  s.c0 = run.marume((g.scp_level - surface) * g.scp_k + g.scp_c, 0.001, 0);
  const ClayFormula f = clay_practical_formula(run, section, s.k, s.c0, s.width);
  s.formula = f.formula, s.coef_kb = f.coef_kb, s.coef_c = f.coef_c;
  require_nonzero(s.fc, section, "SCP地盤(粘)の安全率 Fc");
  s.qac = run.marume((1 - s.alpha) * f.value / s.fc, 0.001, 0);

  overburden(g, y, tide, s);
  s.qa = run.marume(s.qas + s.qac + s.overburden, 0.001, 1);
  return 0;
}

}  // namespace qdx::engine
