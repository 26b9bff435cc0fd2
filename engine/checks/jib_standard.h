// The standard ground-reaction layout: the wall base, its reaction and the
// spread of the load through the mound and on to a two-layer boundary.
#pragma once

#include <cstdio>

#include "engine/checks/check_tables.h"
#include "engine/checks/jib_elements.h"

namespace qdx::engine {

// What the layout reads besides the reaction: the base level yb and the
// section's levels and spreads.
struct JibInputs {
  int side = 0;
  double yb = 0;
  const BaseReaction& base;
  const GroundLevels& levels;
  const LoadSpread& first;
  const LoadSpread& second;
};

JibPointTable set_jib_points(const JibInputs& in);
int draw_jib(std::FILE* f, const JibInputs& in, JibPointTable& t);

}  // namespace qdx::engine
