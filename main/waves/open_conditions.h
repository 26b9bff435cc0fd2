// The conditions of the open document, which the wave screen's pages edit.
#pragma once

#include "main/datastore/design_data.h"

namespace qdx::waves {

inline data::ConditionsData& conditions() { return data::design_data().conditions; }

}  // namespace qdx::waves
