// The two rounding rules of the engine's tests: rule A (0) and rule B (1),
// both without a first-digit adjustment.
#pragma once

#include "engine/report/rounding.h"

namespace qdx::engine {

inline constexpr EngineRounding kRuleA{0, 0};
inline constexpr EngineRounding kRuleB{1, 0};

}  // namespace qdx::engine
