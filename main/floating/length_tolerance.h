// The tolerance under which two lengths, heights or levels of a caisson are
// taken as the same (m).
#pragma once

namespace qdx::floating {

inline constexpr double kSame = 0.0001;

}  // namespace qdx::floating
