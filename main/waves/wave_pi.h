// π as the wave formulas take it, to 15 significant figures: the wave
// lengths and pressures keep their last digits with exactly this value.
#pragma once

namespace qdx::waves {

constexpr double kPi = 3.14159265358979;

}  // namespace qdx::waves
