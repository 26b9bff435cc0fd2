// The engine's rounding of every computed value that is printed or feeds a
// later step: to a multiple of a unit, by a mode, following the document's
// JIS Z 8401 rule.
#pragma once

namespace qdx::engine {

struct EngineRounding {
  int rounding_rule = 1;    // 0 rule A (half to even), any other value rule B (half up)
  int rounding_digits = 0;  // 1: every unit of 0.001 becomes 0.01 ("MARUME.DAT")
};

// Modes: 0 nearest by the rule, 1 down, 2 up (both with a tolerance of 0.001
// unit), 3 by the first extra digit or half up when more digits follow,
// 9 unchanged, any other by the first extra digit. The result has the sign
// of the value.
double marume(const EngineRounding& r, double value, double unit, int mode);
// The same, never coarsening 0.001 to 0.01.
double marume2(const EngineRounding& r, double value, double unit, int mode);

}  // namespace qdx::engine
