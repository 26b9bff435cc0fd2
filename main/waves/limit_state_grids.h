// Builds and fills the limit-state wave grids of one standard from the
// conditions: the ultimate and serviceability grid ("NAMI_C" harbour,
// "NAMI_D" fishing port) and the fatigue rank grid ("NAMI_E", "NAMI_F").
#pragma once

#include <functional>
#include <string>

#include "main/datastore/conditions.h"
#include "platform/ui/grids.h"

namespace qdx::waves {

// `standard` 0 builds "NAMI_C", 1 "NAMI_D"; tips go to `tip_target`.
// Leaves the grid drawn and visible.
void build_limit_state_grid(ui::XqvGrid& grid, int standard, const data::ConditionsData& c,
                            std::function<void(const std::string&)> tip_target);
// `standard` 0 builds "NAMI_E", 1 "NAMI_F". Leaves the grid with redraw off
// and as visible as it was: the caller's closing step shows it.
void build_fatigue_grid(ui::XqvGrid& grid, int standard, const data::ConditionsData& c,
                        std::function<void(const std::string&)> tip_target);

}  // namespace qdx::waves
