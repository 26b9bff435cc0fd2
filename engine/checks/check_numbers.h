// Small numbers the checks, their reports and the pull-out check share: the
// tolerances below which a value counts as zero or two values as equal, the
// conversion of angles, and the situation numbers of a case key.
#pragma once

#include <cmath>
#include <numbers>

#include "shared/codes.h"

namespace qdx::engine {

// A value within this of zero counts as zero (nothing to print, nothing to
// divide by).
inline constexpr double kCheckZero = 0.0001;
// Two values closer than this count as equal.
inline constexpr double kCheckTolerance = 0.0001;

inline bool nearly_equal(double a, double b) { return std::fabs(a - b) < kCheckTolerance; }

inline double radians_of(double degrees) { return degrees * std::numbers::pi / 180.0; }
inline double degrees_of(double radians) { return radians * 180.0 / std::numbers::pi; }

// CaseKey::situation of the earthquake and the tsunami cases.
inline constexpr int kEarthquakeSituation = static_cast<int>(LoadSituation::Earthquake);
inline constexpr int kTsunamiSituation = static_cast<int>(LoadSituation::Tsunami);

}  // namespace qdx::engine
