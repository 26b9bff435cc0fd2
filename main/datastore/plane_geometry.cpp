/*
 * Plane helpers built on cross and dot products of two difference vectors; the last three return a
 * status code and write their point through references.
 */
#include "main/datastore/plane_geometry.h"

#include <cmath>

namespace qdx::data {

double funCross2D(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

double funNaiseki(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  return (x2 - x1) * (x4 - x3) + (y2 - y1) * (y4 - y3);
}

int16_t funSuisenAshi(double x1, double y1, double x2, double y2, double px, double py, double& fx, double& fy) {
  double q = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
  if (std::fabs(q) < 1e-10) return -1;
  // s is the foot's position along P1P2, with 0 at P1 and 1 at P2. For P1 (0,0), P2 (2,0) and P
  // (3,1): q = 4, the dot product is 6, s = 1.5, the foot is (3,0) and 1 is returned.
  double s = funNaiseki(x1, y1, x2, y2, x1, y1, px, py) / q;
  fx = (1 - s) * x1 + s * x2;
  fy = (1 - s) * y1 + s * y2;
  return (s > 1 || s < 0) ? 1 : 0;
}

int16_t funCrossPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& x, double& y) {
  double d = funCross2D(x1, y1, x2, y2, x3, y3, x4, y4);
  if (std::fabs(d) < 1e-10) return -1;
  // t and u are the crossing's positions along P1P2 and P3P4; u's denominator equals −d.
  double t = funCross2D(x1, y1, x3, y3, x3, y3, x4, y4) / d;
  double u = funCross2D(x3, y3, x1, y1, x1, y1, x2, y2) / funCross2D(x3, y3, x4, y4, x1, y1, x2, y2);
  // The point is taken from the segment whose parameter is smaller in
  // magnitude, where it is computed most accurately.
  if (std::fabs(u) < std::fabs(t)) {
    x = (1 - u) * x3 + u * x4;
    y = (1 - u) * y3 + u * y4;
  } else {
    x = (1 - t) * x1 + t * x2;
    y = (1 - t) * y1 + t * y2;
  }
  int16_t r = 0;
  if (t < 0 || t > 1) r += 1;
  if (u < 0 || u > 1) r += 2;
  return r;
}

int16_t funOffsetPoint(double px, double py, double rx, double ry, double d, double& x, double& y) {
  double l = std::sqrt((px - rx) * (px - rx) + (py - ry) * (py - ry));
  if (l < 1e-10) return -1;
  double s = d / l;
  // The result is R plus d/l times (py − ry, rx − px), which is P − R turned a quarter turn. For P
  // (0,0), R (2,0) and d = 1, this gives (2,1).
  x = (1 - s) * rx + s * (rx - ry + py);
  y = (1 - s) * ry + s * (ry - px + rx);
  return 0;
}

}  // namespace qdx::data
