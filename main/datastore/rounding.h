// The main program's rounding: a value to a multiple of a unit by a mode,
// the nearest-value mode following the document's JIS Z 8401 rule.
#pragma once

#include <cstdint>

namespace qdx::data {

struct RoundingSettings {
  int16_t rounding_rule = 1;    // 0 rule A (half to even), 1 rule B (half up)
  int16_t rounding_digits = 0;  // 1: a unit of 0.001 becomes 0.01
};

// Modes: 0 nearest by the rule; 1 down, 2 up (tolerance 0.001 unit);
// 3 nearest by the first discarded digit, half to even when nothing follows
// it; 4 by the first discarded digit alone, half to even; 9 unchanged; any
// other mode gives 0. When the two-digit switch applies, `unit` itself
// becomes 0.01 for the caller too.
double funMarume(const RoundingSettings& s, double value, double& unit, int16_t mode);
// The same for a unit the caller does not keep (a literal).
double funMarume(const RoundingSettings& s, double value, double&& unit, int16_t mode);

// The same to a number of decimals, never coarsened by the digit switch.
double funMarumeKeta(const RoundingSettings& s, double value, int16_t decimals, int16_t mode);

// a - k·b with k = Int(a / b) as a 32-bit integer.
double funMod(double a, double b);
// ln(x) / ln(10); 0 for x = 0.
double funLog10(double x);

}  // namespace qdx::data
