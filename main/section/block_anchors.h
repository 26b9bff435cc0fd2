// Where each kind of block keeps its reference point, its label anchor and
// the third point that travels with them.
#pragma once

#include <array>

#include "main/datastore/blocks.h"

namespace qdx::section {

struct Point {
  double x = 0;
  double y = 0;
};

Point reference_point(const data::BlockRecord& block);
Point label_anchor(const data::BlockRecord& block);

// A stored point of a block, to be written.
struct PointField {
  double& x;
  double& y;
};
// The three points that fix where a block lies and move with it: the
// reference point, the label anchor and the third point of its kind.
std::array<PointField, 3> placement_points(data::BlockRecord& block);

}  // namespace qdx::section
