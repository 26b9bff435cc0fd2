// Division of a closed clockwise polygon into rectangles (parallelograms
// with two vertical sides) and triangles, strip by strip, with the division
// lines that the weight drawing shows.
#pragma once

#include <vector>

#include "engine/weights/weight_tables.h"

namespace qdx::engine {

struct PolygonDivision {
  int el_count = 0;
  double el_gx[kDivisionElements] = {}, el_gy[kDivisionElements] = {};
  double el_base[kDivisionElements] = {}, el_height[kDivisionElements] = {};
  int el_vertices[kDivisionElements] = {};  // 4 rectangle, 3 triangle
  int ln_count = 0;
  double ln_x1[kDivisionLines] = {}, ln_y1[kDivisionLines] = {};
  double ln_x2[kDivisionLines] = {}, ln_y2[kDivisionLines] = {};
};

// Divides the polygon x, y (n points, metres) into `out`. direction 0 cuts
// vertically ("縦切り"), 1 horizontally ("横切り"). An outline from which no
// element can be cut, or a division beyond 100 elements or 300 lines, ends
// the run with a message. Returns 0.
int blk_dv(std::vector<double> x, std::vector<double> y, int n, PolygonDivision& out, int direction);

// End the run when a division needs more than 100 elements, resp. 300 lines.
void check_division_count(int n);
void check_line_count(int n);

}  // namespace qdx::engine
