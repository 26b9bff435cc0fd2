// Segment intersection and perpendicular offsets for the section drawings
// and the studies. Section coordinates: x to the harbour side, y up.
#pragma once

#include <cstdint>

namespace qdx::data {

// (x2 − x1)·(y4 − y3) − (y2 − y1)·(x4 − x3).
double funCross2D(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// (x2 − x1)·(x4 − x3) + (y2 − y1)·(y4 − y3): the dot product of P2 − P1 and
// P4 − P3.
double funNaiseki(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// The foot F of the perpendicular from P onto the line through P1P2.
// -1 when P1 and P2 coincide (fx, fy unchanged); 1 when the foot lies
// outside the segment, else 0.
int16_t funSuisenAshi(double x1, double y1, double x2, double y2, double px, double py, double& fx, double& fy);

// Intersection of the lines through P1P2 and P3P4. Returns -1 for parallel
// lines (x, y unchanged), else the sum of 1 when the point lies outside
// segment P1P2 and 2 when outside P3P4 (0: on both, end points included).
int16_t funCrossPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& x, double& y);

// The point at distance d from R, perpendicular to the line from P to R
// (on the left of P→R for a positive d). -1 when P and R coincide.
int16_t funOffsetPoint(double px, double py, double rx, double ry, double d, double& x, double& y);

}  // namespace qdx::data
