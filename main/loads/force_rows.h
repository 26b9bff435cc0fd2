// The rows of an other-force grid and the table entries behind them: the
// row text a stored force is shown with, and the packing of the grid's rows
// back into entries, keeping only the rows that carry a force. One routine
// for screen 2 and both modes of the limit-state and trial editor.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "main/datastore/other_forces.h"
#include "main/loads/force_grid_layout.h"

namespace qdx::loads {

// The cell texts of one grid as the person left them, row 0 the header.
struct GridText {
  int cols = 0;
  std::vector<std::vector<std::string>> cells;  // [row][column]

  // The text of a cell; empty outside the grid.
  std::string cell(int row, int col) const;
  int rows() const { return static_cast<int>(cells.size()); }
};

// A cell read as a number: its leading number, 0 when there is none or
// when the number is not a finite real.
double cell_number(std::string_view text);

// A point-switch cell: the nearest whole number (halves to the even one),
// held to the range of the 16-bit switch.
int16_t point_switch(std::string_view text);

// Row j + 1 of a grid for entry j, as one TAB-separated text.
std::string force_row_text(int j, const data::OtherForce& force, const ForceGridSpec& spec, int point_count);

struct PackedGrid {
  int count = 0;                      // entries written
  bool missing_point_column = false;  // a kept row lacked a check point's column
};

// Reads the rows of `grid` that carry a force into entries 0, 1, ... in row
// order. The entries must hold the reset values already: a field the grid
// has no column for keeps its value.
PackedGrid pack_force_rows(const GridText& grid, const ForceGridSpec& spec, int point_count,
                           std::span<data::OtherForce> entries);

// The check points a grid has columns for: point_count held to 0..15.
int points_in_use(int point_count);

}  // namespace qdx::loads
