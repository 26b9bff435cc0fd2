// The outline vertices of the wall blocks as the input checks and the Open
// command read them: the vertex range of a block by its type, one vertex,
// and the wall's lowest and highest point. The section view installs its
// own versions through ScreenServices; these are used until then.
#pragma once

#include "main/datastore/blocks.h"

namespace qdx::app {

struct VertexRange {
  int first = 0;
  int end = 0;  // one past the last vertex
};

// Without any set vertex the levels are those of the section view's empty
// picture: base 0, crest 10.
struct WallExtents {
  double base_level = 0;    // lowest block point
  double crest_level = 10;  // highest block point
  bool any = false;         // false: no present block has a set vertex
};

VertexRange subGetBlkPtRange(const data::BlocksData& blocks, int slot);
// One vertex; 9999 for both coordinates when it is not set or out of range.
void subGetBlkPt(const data::BlocksData& blocks, int slot, int vertex, double& x, double& y);
WallExtents wall_extents(const data::BlocksData& blocks);

}  // namespace qdx::app
