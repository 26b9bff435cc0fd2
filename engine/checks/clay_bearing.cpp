// The allowable bearing capacity of clay by the practical formula.
#include "engine/checks/bearing_capacity.h"
#include "engine/checks/bearing_failure.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/tide_split.h"

namespace qdx::engine {
namespace {

// Row of the safety-factor table that holds the clay factor for each situation.
constexpr int kClaySafetyRow = 3;

bool fishing_port(const Run& run) { return run.design.design_standard == 2; }
}  // namespace

// Harbour standard: formula 3. For example, c0 = 20, k = 2 and B' = 10 give kB'/c0 = 1 and a value
// of 102.8 + 20.36 = 123.16.
ClayFormula clay_practical_formula(const Run& run, int section, double k, double c0, double width) {
  if (!fishing_port(run)) {
    // A cohesion that is not positive is outside the formula's range too.
    if (c0 <= 0 || k * width / c0 > 4.0 + 1e-9) stop_clay_out_of_range();
    return {3, 1.018, 5.14, 5.14 * c0 + 1.018 * k * width};
  }
  // With k effectively 0 the width does not enter the formula, so it is not checked for zero.
  if (k < 0.00001) return {0, 0, 5.52, 5.52 * c0};
  require_nonzero(width, section, "載荷幅 B'");
  // Formula 2 is chosen when c0/(kB') is below 0.4. For example, c0 = 10, k = 5 and B' = 10 give
  // 0.2 and a value of 69.4 + 59 = 128.4.
  if (c0 / k / width < 0.4 - 1e-9) return {2, 1.18, 6.94, 6.94 * c0 + 1.18 * k * width};
  return {1, 1.84, 5.52, 5.52 * c0 + 1.84 * k * width};
}

int calc_shiji_clay(Run& run, int section, int slot, int situation, int side, int point, ClayBearing& out,
                    const GroundLevels& levels, const LoadSpread& spread, const MoundBottomReaction& mound) {
  const GroundSection& g = run.design.ground[section];
  const DesignConditions& dc = run.design;
  const double y = reference_y(run, point, side);
  ClayBearing& c = out;
  c = ClayBearing{};
  c.f = uses_partial_factors(run) ? dc.bearing_resistance_factor[1][situation]
                                  : dc.safety_factor[kClaySafetyRow][situation];
  // Section type 2 also lowers the clay surface by ds1.
  const double surface = g.section_type == 2 ? y - g.ds1 - g.dn1 : y - g.dn1;
  c.k = g.cohesion_k;
  // Cohesion at the clay surface, rounded to 0.001.
  c.c0 = run.marume((g.cohesion_level - surface) * g.cohesion_k + g.cohesion_c, 0.001, 0);
  const TideSplit t = split_by_tide(surface + g.dn2, surface, dc.tide_level[slot]);
  c.g2 = g.gamma_c, c.g2_sub = g.gamma_c_sub;
  c.t2_dry = t.dry, c.t2_wet = t.wet, c.split = t.split;
  // Overburden of the clay layer from the surface down to surface + dn2, using the wet weight
  // above the tide level and the submerged weight below it.
  const double d_o = c.g2 * c.t2_dry + c.g2_sub * c.t2_wet;

  if (fishing_port(run) && levels.composite_used == 1) {
    // The fishing-port composite reaction acts as the uniform q_g over l1g + l2g.
    c.width = mound.l1g + mound.l2g, c.p1 = mound.q_g, c.p2 = 0;
  } else {
    c.width = spread.b1, c.p1 = spread.p1s, c.p2 = spread.p2s;
  }
  const ClayFormula f = clay_practical_formula(run, section, c.k, c.c0, c.width);
  c.formula = f.formula, c.coef_kb = f.coef_kb, c.coef_c = f.coef_c;
  double qa = 0;
  // The fishing-port formulas divide by the factor under both methods.
  if (uses_partial_factors(run) && !fishing_port(run)) {
    // Under partial factors c.f is γR, so it multiplies.
    qa = d_o + f.value * c.f;
  } else {
    require_nonzero(c.f, section, "粘性土地盤の安全率 F");
    qa = d_o + f.value / c.f;
  }
  c.qa = run.marume(qa, 0.001, 1);
  return 0;
}

}  // namespace qdx::engine
