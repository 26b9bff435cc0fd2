// Division of a closed clockwise polygon into rectangles (parallelograms
// with two vertical sides) and triangles, strip by strip, with the division
// lines that the weight drawing shows.
#pragma once

#include <vector>

#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// The element fields hold `el_count` values and the line fields `ln_count`:
// a division grows them as it cuts, so that dividing a small outline writes
// (and clears) only what it uses.
struct PolygonDivision {
  int el_count = 0;
  std::vector<double> el_gx, el_gy, el_base, el_height;
  std::vector<int> el_vertices;  // 4 rectangle, 3 triangle
  int ln_count = 0;
  std::vector<double> ln_x1, ln_y1, ln_x2, ln_y2;
};

// Divides the polygon x, y (n points, metres) into `out`. direction 0 cuts
// vertically ("縦切り"), 1 horizontally ("横切り"). An outline from which no
// element can be cut, or a division beyond 100 elements or 300 lines, ends
// the run with a message. Returns 0.
int blk_dv(std::vector<double> x, std::vector<double> y, int n, PolygonDivision& out, int direction);

// End the run when a division needs more than 100 elements, resp. 300 lines.
void check_division_count(int n);
void check_line_count(int n);

// The message of an outline that cannot be divided, then the end of the run
// with -1.
[[noreturn]] void stop_block_division();

}  // namespace qdx::engine
