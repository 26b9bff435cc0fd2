// The dimension chains of the section figures, drawn from the dimension-line
// points of the design conditions. Each writer first sorts its point group
// in place (x and y moving together), so it takes the run to change.
#pragma once

#include <cstdio>

#include "engine/run/run.h"

namespace qdx::engine {

// Horizontal chain of group 0 (above the section) or 1 (below it); −1 and
// nothing written when the group has fewer than two points, else 0.
int draw_dim_lines_x(Run& run, std::FILE* f, int group, int x0, int y0, double s, double xmin, double ymin,
                     double ymax);
// Vertical chain of group 2 or 3, right of the section, texts turned upright.
int draw_dim_lines_y(Run& run, std::FILE* f, int group, int x0, int y0, double s, double xmin, double ymin,
                     double xmax);

}  // namespace qdx::engine
