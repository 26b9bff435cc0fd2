#include "main/blocks/polygon_orientation.h"

#include <algorithm>
#include <cmath>

namespace qdx::blocks {

namespace {

constexpr double kNear = 0.001;

bool apart(const Vertex& a, const Vertex& b) {
  return std::fabs(a.x - b.x) > kNear || std::fabs(a.y - b.y) > kNear;
}

// The nearest vertex from `p` in direction `step` (+1 or -1, wrapping) that
// lies apart from it; the plain neighbour when none does.
size_t neighbour(const std::vector<Vertex>& v, size_t p, int step) {
  const size_t n = v.size();
  auto next = [n, step](size_t i) { return step > 0 ? (i + 1) % n : (i + n - 1) % n; };
  for (size_t i = next(p); i != p; i = next(i))
    if (apart(v[i], v[p])) return i;
  return next(p);
}

}  // namespace

double funAtn2(double x, double y, bool& too_close) {
  too_close = std::fabs(x) <= kNear && std::fabs(y) <= kNear;
  if (too_close) return kTooClose;
  return std::atan2(y, x);
}

OrientationResult make_clockwise(std::vector<Vertex>& points) {
  OrientationResult r;
  if (points.empty()) return r;
  size_t p = 0;
  double lowest = 999999.9;
  for (size_t k = 0; k < points.size(); ++k)
    if (points[k].y < lowest) {
      lowest = points[k].y;
      p = k;
    }
  const Vertex& P = points[p];
  const Vertex& Q = points[neighbour(points, p, +1)];
  const Vertex& R = points[neighbour(points, p, -1)];
  // (dy, dx) in: the bearing clockwise from +y.
  bool close = false;
  const double a_next = funAtn2(Q.y - P.y, Q.x - P.x, close);
  r.too_close_edges += close ? 1 : 0;
  const double a_prev = funAtn2(R.y - P.y, R.x - P.x, close);
  r.too_close_edges += close ? 1 : 0;
  if (a_next < a_prev) return r;
  r.reversed = true;
  std::reverse(points.begin() + 1, points.end());
  return r;
}

}  // namespace qdx::blocks
