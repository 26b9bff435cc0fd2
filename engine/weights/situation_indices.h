// The design situations (LoadSituation) as the indices the weight and
// buoyancy stages and their reports use.
#pragma once

#include "shared/codes.h"

namespace qdx::engine {

constexpr int kWave = static_cast<int>(LoadSituation::Wave);
constexpr int kSeismic = static_cast<int>(LoadSituation::Earthquake);
constexpr int kTsunami = static_cast<int>(LoadSituation::Tsunami);

}  // namespace qdx::engine
