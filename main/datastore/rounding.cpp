/*
 * Rounds a value to a multiple of a unit: the value is divided by the unit, its magnitude turned
 * into a whole count by the chosen mode, and the signed count multiplied back by the unit.
 * funMarume may first coarsen a 0.001 unit to 0.01 and reports that through its unit argument;
 * funMarumeKeta builds the unit from a count of decimals and skips that switch.
 */
#include "main/datastore/rounding.h"

#include <cmath>
#include <cstdint>

namespace qdx::data {
namespace {

double fix(double x) { return std::trunc(x); }
double int_part(double x) { return std::floor(x); }

// Int() taken into a 32-bit integer, as the arithmetic has always done; the
// values stay far below its limit.
double int32_floor(double x) {
  double f = std::floor(x);
  if (f > 2147483647.0) return 2147483647.0;
  if (f < -2147483648.0) return -2147483648.0;
  return static_cast<double>(static_cast<int32_t>(f));
}

// m is the value times ten, so m mod 10 is the first discarded digit: x = 2.35 gives m = 23, digit
// 3, and n stays 2; a digit of 5 raises only an odd n.
double digit_rule(double n, double m) {
  double d = funMod(m, 10);
  if (d == 5) {
    if (funMod(n, 2) != 0) n = n + 1;
  } else if (d > 5) {
    n = n + 1;
  }
  return n;
}

double nearest_rule_b(double x) {
  // The added 10^(floor(log10 x) − 14) scales with the magnitude, so a half held slightly low in
  // binary still rounds up.
  return fix(x + 0.5 + std::pow(10.0, int_part(funLog10(x)) - 14));
}

// Steps 3 to 5 for a unit already settled: returns n · s.
double rounded_count(const RoundingSettings& s, double v, double u, int16_t mode) {
  double x = v / u;
  double sign = 1;
  if (!(x >= 0)) {
    x = -x;
    sign = -1;
  }
  double n;
  switch (mode) {
    case 0:
      if (s.rounding_rule != 0) {
        n = nearest_rule_b(x);
      } else {
        double f = x - fix(x);
        // Only a fraction within 0.0001 of one half counts as a tie: 3.5 gives fx = 3, odd, so n =
        // 4, while 2.5 stays 2.
        if (f <= 0.4999 || f >= 0.5001) {
          n = nearest_rule_b(x);
        } else {
          double fx = fix(x);
          bool odd = std::fabs(fx - 2 * fix(fx / 2)) >= 0.0001;
          n = odd ? fx + 1 : fx;
        }
      }
      break;
    case 1: n = int_part(x + 0.001); break;
    case 2: n = int_part(x - 0.001) + 1; break;
    case 3: {
      n = int_part(x + 0.001);
      double m = int32_floor(10 * x + 0.001);
      // Any digit after the first discarded one rules out a tie, so plain half-up applies: x =
      // 2.56 gives 25.601 mod 1 > 0.001 and n = int(3.061) = 3.
      if (funMod(10 * x + 0.001, 1) > 0.001) n = int_part(x + 0.501);
      else n = digit_rule(n, m);
      break;
    }
    case 4: {
      n = int_part(x + 0.001);
      double m = int32_floor(10 * x + 0.001);
      n = digit_rule(n, m);
      break;
    }
    default: n = 0; break;
  }
  return n * sign;
}

}  // namespace

double funMod(double a, double b) { return a - int32_floor(a / b) * b; }

double funLog10(double x) {
  if (x == 0) return 0;
  return std::log(x) / std::log(10.0);
}

double funMarume(const RoundingSettings& s, double value, double& unit, int16_t mode) {
  if (mode == 9) return value;
  if (s.rounding_digits == 1 && std::fabs(unit - 0.001) < 0.0001) unit = 0.01;
  return rounded_count(s, value, unit, mode) * unit;
}

double funMarume(const RoundingSettings& s, double value, double&& unit, int16_t mode) {
  double u = unit;
  return funMarume(s, value, u, mode);
}

double funMarumeKeta(const RoundingSettings& s, double value, int16_t decimals, int16_t mode) {
  if (mode == 9) return value;
  double u = 1 / std::pow(10.0, decimals);
  return u * rounded_count(s, value, u, mode);
}

}  // namespace qdx::data
