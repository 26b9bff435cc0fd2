// subCalSuberi: the wall with a wedge of the rubble mound sliding along one
// straight plane from the far end of the loaded width down to the toe of
// the mound slope, friction only.
#pragma once

#include <vector>

#include "main/datastore/rounding.h"
#include "main/sliding/suberi_data.h"

namespace qdx::sliding {

SuberiResult suberi_case(const SuberiCase& c, const SuberiInput& in, const data::RoundingSettings& rounding);

// One result per case, same index.
std::vector<SuberiResult> subCalSuberi(const std::vector<SuberiCase>& cases, const SuberiInput& in,
                                       const data::RoundingSettings& rounding);

}  // namespace qdx::sliding
