#include "engine/checks/provisional_backfill.h"

#include <cmath>

#include "engine/checks/backfill_failure.h"
#include "engine/checks/backfill_stage.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"

namespace qdx::engine {
namespace {

// Where the computation stops: the run ends naming the case and the point.
struct Stop {
  const Run& run;
  int load_case, point;
  void unless(bool ok) const {
    if (!ok) stop_backfill_not_computable(run, load_case, point);
  }
  double divisor(double v) const {
    unless(std::fabs(v) >= kBackfillDivisor);
    return v;
  }
  double root(double v) const {
    unless(v >= 0);
    return std::sqrt(v);
  }
};

// Height and unit weight of the backfill by the water level L.
void height_and_weight(const Run& run, const Stop& stop, double level, double top, double y, int side,
                       BackfillResult& b) {
  if (level > top) {
    b.gamma_used = b.gamma_sub;
    b.h1 = top - y;
    return;
  }
  if (level <= y) {
    b.gamma_used = b.gamma;
    b.h1 = top - y;
    return;
  }
  if (run.design.backfill_h1_conversion != 0) {
    b.h1 = top - y;
    b.gamma_used = side == 0 ? b.gamma_sub : b.gamma;
    return;
  }
  b.h_above = top - level;
  b.h_below = level - y;
  b.h1 = b.h_above * b.gamma / stop.divisor(b.gamma_sub) + b.h_below;
  b.gamma_used = b.gamma_sub;
  b.split_flag = 1;
}

// cot ζ and K of the Coulomb wedge: side 0 the passive wedge that resists,
// side 1 the active wedge that pushes.
void coulomb(const Stop& stop, double phi, double ds, double tk, int side, double& cot_zeta, double& k) {
  const double sin_phi_k = std::sin(phi - tk);
  stop.unless(sin_phi_k > 0);
  const double cos_pk = std::cos(phi - tk);
  if (side == 0) {
    const double a = phi - ds;
    cot_zeta = std::tan(a) + 1 / stop.divisor(std::cos(a)) *
                                 stop.root(std::sin(a) * std::cos(ds - tk) / sin_phi_k);
    const double c = stop.divisor(std::cos(ds - tk));
    const double s = 1 - stop.root(std::sin(a) * sin_phi_k / c);
    k = cos_pk * cos_pk / stop.divisor(std::cos(tk) * c * s * s);
    return;
  }
  const double a = phi + ds;
  cot_zeta = -std::tan(a) + 1 / stop.divisor(std::cos(a)) *
                                stop.root(std::sin(a) * std::cos(ds + tk) / sin_phi_k);
  const double c = stop.divisor(std::cos(ds + tk));
  const double s = 1 + stop.root(std::sin(a) * sin_phi_k / c);
  k = cos_pk * cos_pk / stop.divisor(std::cos(tk) * c * s * s);
}

void backfill_safety_factors(const Run& run, int side, BackfillResult& b) {
  if (side == 0) {
    backfill_factor(run, b.mu * b.sum_v0 + b.r, b.sum_h0, b.fs_required, b.fs, b.fs_judge);
    backfill_factor(run, b.sum_mv0 + b.mh, b.sum_mh0, b.fo_required, b.fo, b.fo_judge);
    return;
  }
  backfill_factor(run, (b.sum_v0 + b.pv) * b.mu, b.sum_h0 + b.r, b.fs_required, b.fs, b.fs_judge);
  backfill_factor(run, b.sum_mv0 + b.mv, b.sum_mh0 + b.mh, b.fo_required, b.fo, b.fo_judge);
}

}  // namespace

void calc_uragome_zantei(const Run& run, int point, int load_case, BackfillResult& b, const ForceTotals& t) {
  const CheckPoint& p = run.check_points[point];
  const CaseKey key = case_key(load_case);
  const int side = key.side;
  const Stop stop{run, load_case, point};
  const double* v = p.backfill_values;
  const double top = v[0], y = p.check_level;
  b.method = kMethodProvisional;
  b.d1 = v[1], b.d2 = v[2];
  b.gamma = v[3], b.gamma_sub = v[4];
  height_and_weight(run, stop, run.design.tide_level[key.slot], top, y, side, b);
  const double h = b.h1;
  stop.unless(h > kBackfillMinHeight);

  const double phi = radians_of(v[5]);
  const double ds = side == 0 ? -std::fabs(radians_of(v[6])) : std::fabs(radians_of(v[6]));
  const double tk = key.situation == kEarthquakeSituation ? std::atan(p.apparent_seismic_k) : 0.0;
  double k = 0;
  coulomb(stop, phi, ds, tk, side, b.cot_zeta, k);
  const double tan_zeta = run.marume(1 / stop.divisor(b.cot_zeta), 0.001, 0);
  b.k = run.marume(k, 0.001, 0);
  b.tan_angle = tan_zeta;
  b.delta_s_deg = degrees_of(ds);
  b.theta_k = tk;
  b.friction_angle = v[5];

  b.d4 = run.marume(b.d1 / stop.divisor((b.d1 - b.d2) / h * tan_zeta + 1), 0.001, 0);
  b.pa = run.marume(0.5 * b.gamma_used * h * h * b.k, 0.001, 0);
  const double x = b.d4;
  if (std::atan(tan_zeta) < std::atan2(h, b.d2)) {
    b.p_dash = run.marume(b.pa * tan_zeta * ((x + b.d2) * (h - x * tan_zeta) + x * x * tan_zeta) / (h * h), 0.001, 0);
    b.wedge_flag = 0;
  } else {
    b.p_dash = b.pa;
    b.wedge_flag = 1;
  }
  b.r = run.marume(std::cos(ds) * b.p_dash, 0.001, 0);
  b.ya = run.marume((top - y) / 3, 0.001, 0);
  b.mh = run.marume(b.r * b.ya, 0.001, 0);
  if (side == 1 && run.seturav_switch == 1) {
    b.vertical_flag = 1;
    b.pv = run.marume(std::sin(ds) * b.p_dash, 0.001, 0);
    b.pv_arm = p.check_x - p.negative_x;
    b.mv = run.marume(b.pv * b.pv_arm, 0.001, 0);
  }

  b.sum_v0 = t.sum_v[kCharacteristic];
  b.sum_h0 = t.sum_h[kCharacteristic];
  b.sum_mv0 = t.sum_mv[kCharacteristic];
  b.sum_mh0 = t.sum_mh[kCharacteristic];
  b.mu = p.friction;
  b.fs_required = run.design.safety_factor[kBackfillSlidingRow][key.situation];
  b.fo_required = run.design.safety_factor[kBackfillOverturningRow][key.situation];
  backfill_safety_factors(run, side, b);
}

}  // namespace qdx::engine
