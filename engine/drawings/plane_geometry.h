// Plane geometry of the block division, the buoyancy waterline and the
// section drawing. Points are (x, y) in section coordinates.
#pragma once

#include <vector>

namespace qdx::engine {

// Intersection of the segments P1P2 and P3P4. -1 when they are parallel
// (x, y untouched); else bit 0 set when the point lies outside P1P2 and
// bit 1 when it lies outside P3P4 (0: on both).
int cross_seg(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& x,
              double& y);
// Foot of P on the line P1P2 into x, y: -1 for a degenerate segment (nothing
// written), 1 when the foot lies outside the segment, else 0.
int project_point_on_segment(double x1, double y1, double x2, double y2, double px, double py, double& x, double& y);
double dot_segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
double cross_segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// Positive to the left of the directed line P1 -> P2.
double signed_distance_to_line(double x1, double y1, double x2, double y2, double px, double py);
// 1 at a, 3 at b (within 0.0001), 0 below a, 4 above b, else 2.
int classify_in_range(double a, double b, double v);
// 0 when the segment lies on an edge of the closed outline, else 1.
int is_inner_division_line(double x1, double y1, double x2, double y2, const double* px, const double* py, int n);
// The distinct values in order of first appearance and how often each
// occurs (exact equality). Returns their number.
int count_distinct(const double* values, int n, std::vector<double>& distinct, std::vector<int>& counts);

}  // namespace qdx::engine
