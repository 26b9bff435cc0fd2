// The boundary ground-reaction layout of the fishing-port limit-width
// method: the wall up to its crest, the mound with its shoulders and slopes
// over the excavation, the base reaction and its spread to the mound bottom.
#pragma once

#include <cstdio>

#include "engine/checks/check_tables.h"
#include "engine/checks/jib_elements.h"
#include "engine/input/design_conditions.h"

namespace qdx::engine {

struct JibBoundaryInputs {
  int side = 0;
  double yb = 0;           // base level
  double crest = 0;        // crest level of the wall
  const BaseReaction& base;
  const GroundLevels& levels;
  const LoadSpread& first;
  const GroundSection& section;
};

JibPointTable set_jib_points_kyokai(const JibBoundaryInputs& in);
int draw_jib_kyokai(std::FILE* f, const JibBoundaryInputs& in, JibPointTable& t);

}  // namespace qdx::engine
