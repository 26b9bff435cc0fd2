// An other-force grid on screen: its set-up for a kind of grid, its rows
// filled from table entries, and its cells read back for the packing.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "main/datastore/other_forces.h"
#include "main/loads/force_grid_layout.h"
#include "main/loads/force_rows.h"
#include "platform/ui/grids.h"

namespace qdx::loads {

// Clears `grid` and lays it out as a grid of `spec`, with a column for
// each of the `point_count` check points in use (for every slot when the
// spec says so, the unused ones without a header); help texts go to `tip`.
void build_force_grid(ui::XqvGrid& grid, const ForceGridSpec& spec, int point_count, int point_label_style,
                      std::function<void(const std::string&)> tip);

// Rows 1 .. count from entries 0 .. count - 1, one row text each.
void fill_force_grid(ui::XqvGrid& grid, const ForceGridSpec& spec, std::span<const data::OtherForce> entries,
                     int count, int point_count);

// Ends the edit in progress and takes every cell's text.
GridText read_force_grid(ui::XqvGrid& grid);

}  // namespace qdx::loads
