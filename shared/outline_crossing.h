// Whether a block outline crosses itself. The engine weighs a polygon block
// by cutting its outline into strips, which is sound only for an outline
// that goes round its area once: where two of its edges cross, the parts on
// either side of the crossing are counted with opposite signs. The main
// program refuses such a block before a run, the engine when it weighs it;
// both ask this one routine.
#pragma once

#include <vector>

namespace qdx {

// True when the closed outline through the points (x[k], y[k]) (the last
// joined to the first; metres) crosses itself: two of its edges cross each
// other, or it runs through one of its own points from one side of the
// outline there to the other. An outline that only touches itself (a
// vertex on another edge or on another vertex, with both parts on one
// side), repeated points, points on a straight edge and edges that run
// along each other do not count: the division handles them.
bool outline_crosses_itself(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace qdx
