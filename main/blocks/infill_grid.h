// The infill page's two grids: the layer grid (one row per layer, rooms A..H
// as thickness columns) and below it the sums grid with each room's total
// and its difference from the fill depth. Both scroll sideways together.
#pragma once

#include "main/blocks/caisson_rules.h"
#include "platform/ui/grids.h"

namespace qdx::blocks {

class InfillGrid {
 public:
  explicit InfillGrid(ui::Container& page);

  // subNakazumeGridInit: both grids built and filled from the table; ends
  // with the column switch.
  void init(const InfillTable& table, double depth);
  // subNakazumeGridCols: the thickness columns of the mode.
  void cols();
  // subNakazumeGridGet: the layer grid read back; rows after its count keep
  // what `before` held.
  InfillTable get(const InfillTable& before) const;
  // The sums from the cell texts (after a person's edit).
  void sums_from_cells();

  ui::XqvGrid layers;
  ui::DisplayGrid sums;
  bool ready = false;      // infill_grid_ready
  bool cellular = false;   // shows the pull-out column
  int mode = 0;            // thickness_mode
  int shown_rooms = 0;     // shown_rooms_transverse
  double depth = 0;        // fill_depth
  // The rows of the stored block: a cell still showing its stored value
  // reads back that value with all its digits.
  InfillTable stored;

 private:
  void show_sums(const std::array<double, kMaxRooms>& totals);
  double cell_number(int row, int col, double stored_value, int decimals) const;
};

// The class of a partial-factor text: 0..2 for its list item, 3 otherwise.
int weight_class_of(const std::string& text);

}  // namespace qdx::blocks
