// Builds and fills the basic design-wave grid of one standard from the
// conditions: frame, headers, widths, drop-down lists, locks, tips, rows.
#pragma once

#include <functional>
#include <string>

#include "main/datastore/conditions.h"
#include "platform/ui/grids.h"

namespace qdx::waves {

// `standard` 0 builds "NAMI_A", 1 "NAMI_B"; tips go to `tip_target`. Leaves
// the grid drawn and visible.
void build_basic_grid(ui::XqvGrid& grid, int standard, const data::ConditionsData& c,
                      std::function<void(const std::string&)> tip_target);

}  // namespace qdx::waves
