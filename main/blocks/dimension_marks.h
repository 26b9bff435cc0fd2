// The dimension indicator of the caisson editor without its window: the
// extension lines, dimension lines and pointers that mark on the schematic
// the dimension a size box holds. The marks stand at fixed places of the
// schematic (room counts, footing, block kind); typed values never move them.
#pragma once

#include <vector>

#include "main/blocks/caisson_schematic.h"

namespace qdx::blocks {

// What the marks are placed by (the form's view variables and lists).
struct MarkLayout {
  ViewFrame oudan;  // transverse view
  ViewFrame judan;  // longitudinal view
  int rooms_across_index = 0;  // list index of the room count across (count - 1)
  int rooms_along_index = 0;
  int footing = 0;  // list index of the footing type
  bool cellular = false;
  int oudan_first = 12;  // first room box of each direction
  int judan_first = 20;
};

struct Segment {
  double x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};

// The strokes of box `ks2_no`'s marks in drawing order; none for a box
// outside every set (-1 included).
std::vector<Segment> dimension_marks(int ks2_no, const MarkLayout& m);

}  // namespace qdx::blocks
