// The wall section of the section figures: the outline of every block that
// stands over a check point in use, the rooms and infill layers of caissons
// and cellular blocks, the segments of catalogue blocks and each block's
// letter.
#pragma once

#include <cstdio>

#include "engine/run/run.h"

namespace qdx::engine {

int draw_hekitai(const Run& run, std::FILE* f, int x0, int y0, double s, double xmin, double ymin);

}  // namespace qdx::engine
