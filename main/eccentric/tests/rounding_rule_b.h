// The rounding the hand-worked values of the chart-method tests follow:
// rule B (half up), units as they stand.
#pragma once

#include "main/datastore/rounding.h"

namespace qdx::eccentric::testing {

inline constexpr data::RoundingSettings kRuleB{1, 0};

}  // namespace qdx::eccentric::testing
