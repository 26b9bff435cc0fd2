/*
 * Plane-geometry helpers on raw coordinates. Segment crossing and projection return status codes
 * with their points in out-parameters. The cross product feeds the signed distance, and signed
 * distance and projection combine in is_inner_division_line to test whether a segment lies along
 * an outline edge. Each tolerance is an absolute constant fixed in its function.
 */
#include "engine/drawings/plane_geometry.h"

#include <cmath>

namespace qdx::engine {

int cross_seg(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& x,
              double& y) {
  const double c = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
  // Parallel or degenerate segments: the cross product of the two directions is nearly zero.
  if (std::fabs(c) < 1e-10) return -1;
  // t runs along P1P2 and u along P3P4, each 0 at the first point and 1 at the second.
  const double t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / c;
  const double u = ((x1 - x3) * (y2 - y1) - (y1 - y3) * (x2 - x1)) / -c;
  // The point from the shorter parameter loses the least precision.
  if (std::fabs(u) >= std::fabs(t)) {
    x = (1 - t) * x1 + t * x2;
    y = (1 - t) * y1 + t * y2;
  } else {
    x = (1 - u) * x3 + u * x4;
    y = (1 - u) * y3 + u * y4;
  }
  int result = 0;
  if (t < 0 || t > 1) result |= 1;
  if (u < 0 || u > 1) result |= 2;
  return result;
}

int project_point_on_segment(double x1, double y1, double x2, double y2, double px, double py, double& x, double& y) {
  const double len2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  if (len2 < 1e-10) return -1;
  const double g = ((x2 - x1) * (px - x1) + (y2 - y1) * (py - y1)) / len2;
  x = (1 - g) * x1 + g * x2;
  y = (1 - g) * y1 + g * y2;
  return (g < 0 || g > 1) ? 1 : 0;
}

double dot_segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  return (x2 - x1) * (x4 - x3) + (y2 - y1) * (y4 - y3);
}

double cross_segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

double signed_distance_to_line(double x1, double y1, double x2, double y2, double px, double py) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  // A zero-length line gives the unsigned distance to P1 instead.
  if (len < 1e-10) return std::hypot(px - x1, py - y1);
  return cross_segments(x1, y1, x2, y2, x1, y1, px, py) / len;
}

int classify_in_range(double a, double b, double v) {
  // The endpoints are tested before the order, a before b, so when a and b lie within 0.0001 of
  // each other a value near both returns 1.
  if (std::fabs(v - a) < 0.0001) return 1;
  if (std::fabs(v - b) < 0.0001) return 3;
  if (v < a) return 0;
  if (b < v) return 4;
  return 2;
}

int is_inner_division_line(double x1, double y1, double x2, double y2, const double* px, const double* py, int n) {
  for (int i = 0; i < n; ++i) {
    const int k = (i + 1) % n;
    const double ex1 = px[i], ey1 = py[i], ex2 = px[k], ey2 = py[k];
    // Only edges parallel to the segment count; the product is of unnormalised vectors, so this
    // test scales with both lengths.
    if (std::fabs(cross_segments(x1, y1, x2, y2, ex1, ey1, ex2, ey2)) >= 1e-7) continue;
    const bool touches = std::fabs(signed_distance_to_line(ex1, ey1, ex2, ey2, x1, y1)) < 0.0001 ||
                         std::fabs(signed_distance_to_line(ex1, ey1, ex2, ey2, x2, y2)) < 0.0001;
    if (!touches) continue;
    double fx = 0, fy = 0;
    // Parallel with an end on the edge's line, and both feet inside the edge: the segment lies
    // along that edge.
    if (project_point_on_segment(ex1, ey1, ex2, ey2, x1, y1, fx, fy) == 0 &&
        project_point_on_segment(ex1, ey1, ex2, ey2, x2, y2, fx, fy) == 0)
      return 0;
  }
  // An outline with no points also gives 1.
  return 1;
}

int count_distinct(const double* values, int n, std::vector<double>& distinct, std::vector<int>& counts) {
  distinct.clear();
  counts.clear();
  for (int i = 0; i < n; ++i) {
    bool found = false;
    for (size_t k = 0; k < distinct.size(); ++k) {
      // Exact comparison: 0.1 + 0.2 and 0.3 count as two values, and a NaN never matches itself,
      // so each NaN gets its own entry.
      if (distinct[k] == values[i]) {
        ++counts[k];
        found = true;
        break;
      }
    }
    if (!found) {
      distinct.push_back(values[i]);
      counts.push_back(1);
    }
  }
  return static_cast<int>(distinct.size());
}

}  // namespace qdx::engine
