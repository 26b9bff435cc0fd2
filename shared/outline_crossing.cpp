#include "shared/outline_crossing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qdx {
namespace {

// Outline points are given to 0.001 m: what lies nearer than this to a
// point or an edge touches it.
constexpr double kTouch = 1e-6;
// Two directions out of a point closer than this run along each other.
constexpr double kSameDirection = 1e-7;
constexpr double kTurn = 2 * std::numbers::pi;

struct Point {
  double x, y;
};

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Distance of c from the line through a and b (a and b apart), positive to
// the left of a -> b.
double side(Point a, Point b, Point c) {
  return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / distance(a, b);
}

int side_sign(Point a, Point b, Point c) {
  const double s = side(a, b, c);
  return s > kTouch ? 1 : (s < -kTouch ? -1 : 0);
}

// The outline without the points that repeat the point before them (the last
// point compared with the first as well).
std::vector<Point> distinct_points(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<Point> p;
  const size_t n = std::min(x.size(), y.size());
  for (size_t k = 0; k < n; ++k) {
    const Point q{x[k], y[k]};
    if (!p.empty() && distance(p.back(), q) <= kTouch) continue;
    p.push_back(q);
  }
  while (p.size() > 1 && distance(p.back(), p.front()) <= kTouch) p.pop_back();
  return p;
}

// Edges ab and cd cross where each has its ends clearly on both sides of
// the other; an end on (or next to) the other edge is a contact, judged by
// the passes below.
bool edges_cross(Point a, Point b, Point c, Point d) {
  return side_sign(a, b, c) * side_sign(a, b, d) < 0 && side_sign(c, d, a) * side_sign(c, d, b) < 0;
}

// One pass of the outline through a point: the directions in which it
// leaves the point backwards and forwards.
struct Pass {
  double back, ahead;
};

double direction(Point from, Point to) { return std::atan2(to.y - from.y, to.x - from.x); }

double wrapped(double angle) {
  const double a = std::fmod(angle, kTurn);
  return a < 0 ? a + kTurn : a;
}

// Every pass of the outline through x: at its points there, and along the
// edges that run through x between their ends.
std::vector<Pass> passes_through(const std::vector<Point>& p, Point x) {
  std::vector<Pass> passes;
  const size_t n = p.size();
  for (size_t m = 0; m < n; ++m) {
    const Point v = p[m], w = p[(m + 1) % n];
    if (distance(v, x) <= kTouch) {
      passes.push_back({direction(x, p[(m + n - 1) % n]), direction(x, w)});
      continue;
    }
    if (distance(w, x) <= kTouch || std::fabs(side(v, w, x)) > kTouch) continue;
    const double along = (x.x - v.x) * (w.x - v.x) + (x.y - v.y) * (w.y - v.y);
    if (along <= 0 || along >= distance(v, w) * distance(v, w)) continue;
    passes.push_back({direction(x, v), direction(x, w)});
  }
  return passes;
}

// Which of the two sides of the pass a direction out of its point lies on:
// 1 turning counter-clockwise from `back` to `ahead`, -1 on the other side,
// 0 along either direction of the pass.
int side_of_pass(const Pass& pass, double angle) {
  const double span = wrapped(pass.ahead - pass.back), at = wrapped(angle - pass.back);
  if (at < kSameDirection || at > kTurn - kSameDirection || std::fabs(at - span) < kSameDirection) return 0;
  return at < span ? 1 : -1;
}

// Two passes through one point cross when the second comes from one side
// of the first and goes on to its other side.
bool passes_cross(const Pass& a, const Pass& b) { return side_of_pass(a, b.back) * side_of_pass(a, b.ahead) < 0; }

}  // namespace

bool outline_crosses_itself(const std::vector<double>& x, const std::vector<double>& y) {
  const std::vector<Point> p = distinct_points(x, y);
  const size_t n = p.size();
  if (n < 4) return false;  // a triangle cannot cross itself
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours across the closing point
      if (edges_cross(p[i], p[i + 1], p[j], p[(j + 1) % n])) return true;
    }
  for (const Point& at : p) {
    const std::vector<Pass> passes = passes_through(p, at);
    for (size_t a = 0; a < passes.size(); ++a)
      for (size_t b = a + 1; b < passes.size(); ++b)
        if (passes_cross(passes[a], passes[b])) return true;
  }
  return false;
}

}  // namespace qdx
