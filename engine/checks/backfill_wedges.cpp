/*
 * Finds the backfill's sliding resistance by trial wedges: each angle from backfill_trial_angles
 * yields one wedge whose weight and slip angle give a resistance R, and the smallest positive R
 * governs. Every trial is checked to be computable and finite before the trial table is written,
 * so a failing trial stops the run without a table; the governing wedge then fills the record and
 * judge_uragome checks sliding.
 */
#include "engine/checks/backfill_wedges.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/checks/backfill_failure.h"
#include "engine/checks/backfill_stage.h"
#include "engine/checks/check_numbers.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

constexpr double kMaxAngle = 90.0;
// Start bound of the minimum search: only a trial R above 0 and below it can govern.
constexpr double kStartRmin = 9999.0;

// h1 is the backfill height above the check level, d1 and d2 its bottom and top widths, h2 and d3
// the mound thickness and bottom width, and delta_m the slip friction angle in radians.
struct WedgeInput {
  double h1, d1, d2, d3, h2, gamma, gamma_sub, delta_m;
};

struct Wedge {
  double theta = 0, x = 0, x_top = 0, area = 0, weight = 0, r = 0, r_delta = 0;
  int flag = 0;
};

Wedge wedge_at(const WedgeInput& in, double theta, double beta, bool& computable) {
  Wedge w;
  w.theta = theta;
  const double t = radians_of(theta);
  const double tan_t = std::tan(t);
  // Example at θ = 0: the divisor is 1, x = d1 and, β being positive, the area is the whole
  // trapezoid (d1 + d2) h1 / 2, so R = tan δm · W.
  const double divisor = (in.d1 - in.d2) / in.h1 * tan_t + 1;
  if (std::fabs(divisor) < kBackfillDivisor) {
    computable = false;
    return w;
  }
  w.x = in.d1 / divisor;
  // At an angle at or above β the wedge is the triangle of height h1 and top width h1 / tan θ,
  // marked with flag 1 in the table.
  if (beta <= t) {
    w.flag = 1;
    w.x_top = in.h1 / tan_t;
    w.area = in.h1 * w.x_top * 0.5;
  } else {
    w.area = ((in.d2 + w.x) * (in.h1 - w.x * tan_t) + w.x * tan_t * w.x) * 0.5;
  }
  w.weight = w.area * in.gamma_sub;
  const double tan_slip = std::tan(t + in.delta_m);
  w.r = tan_slip * w.weight;
  w.r_delta = w.r / (1 + tan_slip * std::tan(radians_of(-15.0)));
  return w;
}

// Every trial wedge is printed in the trial table, the one that governs or
// not: a value of it that is not finite stops the stage, named.
void require_finite_wedge(const Run& run, int load_case, int point, const Wedge& w) {
  const std::pair<double, const char*> values[] = {{w.x, "d4"}, {w.x_top, "天端の幅"}, {w.area, "A"},
                                                   {w.weight, "W"},  {w.r, "R"},          {w.r_delta, "Rδ"}};
  for (const auto& [value, name] : values)
    if (!std::isfinite(value)) {
      char label[96];
      std::snprintf(label, sizeof label, "θ=%.0f° の試行くさびの %s", w.theta, name);
      stop_backfill_not_computable(run, load_case, point, label);
    }
}

void write_trial_table(const Run& run, int load_case, int point, const WedgeInput& in,
                       const std::vector<Wedge>& trials) {
  char name[64];
  // Example: load case 3 at point 1 writes "裏込抵抗計算結果03B.CSV".
  std::snprintf(name, sizeof name, "裏込抵抗計算結果%02d%c.CSV", load_case, 'A' + point);
  text::CFile out = open_output(run, name);
  std::FILE* f = out.get();
  text_printf(f, "裏込め高さ h1,%1.8f\n", in.h1);
  text_printf(f, "底面幅 d1,%1.8f\n", in.d1);
  text_printf(f, "天端幅 d2,%1.8f\n", in.d2);
  text_printf(f, "マウンド厚 h2,%1.8f\n", in.h2);
  text_printf(f, "マウンド底面幅 d3,%1.8f\n", in.d3);
  text_printf(f, "γ',%1.8f\n", in.gamma_sub);
  text_printf(f, "\n");
  text_printf(f, "θ,A,R,d4,背面or天端,Rδ\n");
  for (const Wedge& w : trials)
    text_printf(f, "%1.8f,%1.8f,%1.8f,%1.8f,%d,%1.8f\n", w.theta, w.area, w.r, w.x, w.flag, w.r_delta);
}

}  // namespace

std::vector<double> backfill_trial_angles(const Run& run, double h2, double d3) {
  double start = 0;
  // The start dips below the horizontal only when both mound sizes exceed the minimum height; h2 =
  // 1 and d3 = 2 give about −26.57°.
  if (h2 > kBackfillMinHeight && d3 > kBackfillMinHeight) start = degrees_of(std::atan(-h2 / d3));
  std::vector<double> angles{start};
  // A whole start is left out of the loop so it is not listed twice: a start of 0 gives 0, 1, ...,
  // 90, that is 91 angles.
  const bool whole = start - std::floor(start) < 1e-8;
  for (double a = run.marume(whole ? start + 1 : start, 1.0, 1); a <= kMaxAngle; a += 1.0) angles.push_back(a);
  return angles;
}

void calc_uragome_kusabi(const Run& run, int point, int load_case, int situation, BackfillResult& b,
                         const ForceTotals& t) {
  const CheckPoint& p = run.check_points[point];
  const double* v = p.backfill_values;
  const WedgeInput in{v[0] - p.check_level, v[1], v[2], p.mound_width, p.mound_thickness, v[3], v[4],
                      std::atan(v[5])};
  // h1 divides in every wedge, so a height at or below the minimum stops the run before any trial.
  if (in.h1 <= kBackfillMinHeight) stop_backfill_not_computable(run, load_case, point);
  const double beta = std::atan2(in.h1, in.d2);
  std::vector<Wedge> trials;
  double r_min = kStartRmin;
  int governing = -1;
  for (double theta : backfill_trial_angles(run, in.h2, in.d3)) {
    bool computable = true;
    trials.push_back(wedge_at(in, theta, beta, computable));
    if (!computable) stop_backfill_not_computable(run, load_case, point);
    require_finite_wedge(run, load_case, point, trials.back());
    const double r = trials.back().r;
    // The strict comparison keeps the first of equal minima.
    if (r > 0 && r < r_min) r_min = r, governing = static_cast<int>(trials.size()) - 1;
  }
  write_trial_table(run, load_case, point, in, trials);

  // Without a positive wedge the backfill offers no resistance: counting the
  // start value would pass the check on a resistance that does not exist.
  b.no_positive_wedge = governing < 0 ? 1 : 0;
  // Without a positive wedge the first trial's geometry is reported, with r set to 0.
  const Wedge& g = trials[governing < 0 ? 0 : governing];
  b.method = kMethodWedges;
  b.d1 = in.d1, b.d2 = in.d2, b.d3 = in.d3;
  b.h1 = in.h1, b.h2 = in.h2;
  b.d4 = g.x, b.d_top = g.x_top;
  b.theta_deg = g.theta;
  b.area = g.area, b.weight = g.weight;
  b.wedge_flag = g.flag;
  b.r = governing < 0 ? 0.0 : r_min;
  b.gamma = in.gamma, b.gamma_sub = in.gamma_sub;
  b.friction_angle = degrees_of(in.delta_m);
  b.tan_angle = std::tan(radians_of(g.theta));
  judge_uragome(run, point, situation, b, t);
}

}  // namespace qdx::engine
