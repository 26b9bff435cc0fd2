// The mound-bottom ground-reaction layout of the fishing-port limit-width
// method: three bands one under the other, the wall with the uniform load q
// over 2b' and its spread q' at the mound bottom, the mound's own weight
// pressure qR, and the composite reaction qG.
#pragma once

#include <cstdio>

#include "engine/checks/check_tables.h"
#include "engine/checks/jib_elements.h"
#include "engine/input/design_conditions.h"

namespace qdx::engine {

struct JibMoundBottomInputs {
  int side = 0;
  double yb = 0;           // base level
  double crest = 0;        // crest level of the wall
  const BaseReaction& base;
  const GroundLevels& levels;
  const MoundBottomReaction& mound;
  const GroundSection& section;
};

JibPointTable set_jib_points_teimen(const JibMoundBottomInputs& in);
int draw_jib_teimen(std::FILE* f, const JibMoundBottomInputs& in, JibPointTable& t);

}  // namespace qdx::engine
