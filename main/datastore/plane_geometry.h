// Segment intersection and perpendicular offsets for the section drawings
// and the studies. Section coordinates: x to the harbour side, y up.
#pragma once

#include <cstdint>

namespace qdx::data {

// (x2 − x1)·(y4 − y3) − (y2 − y1)·(x4 − x3).
double funCross2D(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// Intersection of the lines through P1P2 and P3P4. Returns -1 for parallel
// lines (x, y unchanged), else the sum of 1 when the point lies outside
// segment P1P2 and 2 when outside P3P4 (0: on both, end points included).
int16_t funCrossPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& x, double& y);

// The point at distance d from R, perpendicular to the line from P to R
// (on the left of P→R for a positive d). -1 when P and R coincide.
int16_t funOffsetPoint(double px, double py, double rx, double ry, double d, double& x, double& y);

}  // namespace qdx::data
