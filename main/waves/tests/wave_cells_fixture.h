// What the tests of the grid cells share: a row of cell texts and the
// conditions of a new document.
#pragma once

#include <string>
#include <vector>

#include "main/datastore/design_data.h"

namespace qdx::waves {

using Cells = std::vector<std::string>;

inline data::ConditionsData new_document() {
  data::DesignData d;
  data::subInitData(d);
  return d.conditions;
}

}  // namespace qdx::waves
