#include "engine/report/rounding.h"

#include <cmath>

namespace qdx::engine {
namespace {

bool is_odd(double f) { return std::fmod(f, 2.0) != 0.0; }

double by_first_extra_digit(double q, bool half_up_when_more_digits) {
  double f = std::floor(q + 0.001);
  double g = std::floor(10.0 * q + 0.001);
  if (half_up_when_more_digits && std::fmod(10.0 * q + 0.001, 1.0) > 0.001) return std::floor(q + 0.501);
  double d = std::fmod(g, 10.0);
  if (d == 5.0) return is_odd(f) ? f + 1.0 : f;
  if (d > 5.0) return f + 1.0;
  return f;
}

// A relative guard of about 1e-14 of q lifts a quotient that binary
// arithmetic left just below a half (1.005 / 0.01) over it.
double guard(double q) { return q == 0.0 ? 0.0 : std::pow(10.0, std::trunc(std::log10(q)) - 14.0); }

double nearest_with_guard(int rounding_rule, double q, double e) {
  if (rounding_rule != 0) return std::floor(q + 0.5 + e);
  double f = std::floor(q + e);
  double frac = q - f;
  if (frac > 0.4999 && frac < 0.5001) return is_odd(f) ? f + 1.0 : f;
  return std::floor(q + 0.5 + e);
}

// Mode 0 of a magnitude q. The guard costs a logarithm and a power, and it
// changes the result only when q (or q + 0.5) lies within it below an
// integer. It lies in [0, 2e-14 (q + 1)], and q + e and q + 0.5 + e only
// grow with e, so when both ends of that range give the same result, so does
// the guard itself; only the rare values near an integer compute it.
double nearest(const EngineRounding& rule, double q) {
  if (!std::isfinite(q)) return nearest_with_guard(rule.rounding_rule, q, guard(q));
  const double bound = q * 2e-14 + 2e-14;
  const double low = nearest_with_guard(rule.rounding_rule, q, 0.0);
  const double high = nearest_with_guard(rule.rounding_rule, q, bound);
  // Under rule A the integer part q + e must not move either: it picks the
  // branch.
  const bool branch_fixed = rule.rounding_rule != 0 || std::floor(q) == std::floor(q + bound);
  if (low == high && branch_fixed) return low;
  return nearest_with_guard(rule.rounding_rule, q, guard(q));
}

double round_magnitude(const EngineRounding& rule, double value, double unit, int mode) {
  if (mode == 9) return value;
  double q = value / unit;
  double s = 1.0;
  if (q < 0) {
    s = -1.0;
    q = -q;
  }
  double r;
  switch (mode) {
    case 0: r = nearest(rule, q); break;
    case 1: r = std::floor(q + 0.001); break;
    case 2: r = std::floor(q - 0.001) + 1.0; break;
    case 3: r = by_first_extra_digit(q, true); break;
    default: r = by_first_extra_digit(q, false); break;
  }
  return r * s * unit;
}

}  // namespace

double marume(const EngineRounding& r, double value, double unit, int mode) {
  if (r.rounding_digits == 1 && std::fabs(unit - 0.001) < 0.0001) unit = 0.01;
  return round_magnitude(r, value, unit, mode);
}

double marume2(const EngineRounding& r, double value, double unit, int mode) {
  return round_magnitude(r, value, unit, mode);
}

}  // namespace qdx::engine
