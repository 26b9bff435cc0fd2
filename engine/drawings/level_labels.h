// The column of level labels beside a section figure: water levels with the
// water-level mark, check-point levels, wall crest and bottom, the elevation
// points of the dimension lines and one extra named level, from the top
// down and spread so that no two labels overlap.
#pragma once

#include <cstdio>

#include "engine/run/run.h"

namespace qdx::engine {

// Labels to the right of x0. point: a check-point index, or negative for all
// in use; which: 0 the check point's level, 1 the negative check point's;
// slot: the water level to show.
int draw_kento_marks(const Run& run, std::FILE* f, int x0, int y0, double s, double ymin, int point, int which,
                     int slot);

// Labels to the left of x0. point: a check-point index, −1 for all, below −1
// for none; extra: the extra-level code (0 none, 1 "波圧作用高", −1 and −2
// the front and rear water levels, 2..13 the design tides of the buoyancy
// figures) at `level`.
int draw_suii_labels(const Run& run, std::FILE* f, int x0, int y0, double s, double ymin, int point, int extra,
                     double level, int which);

}  // namespace qdx::engine
