// The vertex order of a polygon block: its outline is kept clockwise, and a
// list typed the other way round is turned around on registration.
#pragma once

#include <vector>

namespace qdx::blocks {

struct Vertex {
  double x = 0;
  double y = 0;
  bool operator==(const Vertex&) const = default;
};

// funAtn2: the angle of (x, y) from the +x axis in (-pi, pi]; -100 with
// `too_close` set when both |x| and |y| are 0.001 or less.
constexpr double kTooClose = -100;
double funAtn2(double x, double y, bool& too_close);

struct OrientationResult {
  int too_close_edges = 0;  // funAtn2 warnings to show, in order (0..2)
  bool reversed = false;    // the list counted as counter-clockwise
};

// Compares the clockwise bearings of the edges out of the lowest vertex (the
// first among equals) to its neighbours; when the next one is not smaller
// the list counts as counter-clockwise and is reversed with vertex 1 kept
// first. Neighbours closer than 0.001 in both x and y are passed over, so
// that a closed outline whose last vertex repeats the first is judged by its
// true edges; only when every vertex coincides do the plain neighbours
// count. The list must not be empty.
OrientationResult make_clockwise(std::vector<Vertex>& points);

}  // namespace qdx::blocks
