// The curves of the chart file "NAMI": contours of the impulsive breaking
// pressure coefficient αI1 (the calculation's own formula, unrounded) over
// u = 200·BM/L (0 to 80) and v = 100·(h − d)/h (0 to 100), for the levels
// 0.0, 0.1, …, 1.0.
//
// How they are made: αI1 is 1 at its peak (u 24, v 60) and falls along every
// ray from the peak (δ11 and δ22 grow linearly along a ray, and αI1 falls
// with both until it has passed 0), so each level meets a ray at most once.
// Rays are cast from the peak every 0.05°; on a ray that reaches the level
// inside the frame, the crossing is found by bisection. The rays that do
// form one arc, whose two ends are found on the frame by bisection on the
// angle; a level met by every ray is a closed loop. The dense arc is then
// thinned (Douglas–Peucker) to 0.01 chart units. Level 1.0 is the peak alone.
#pragma once

#include <string>
#include <vector>

namespace qdx::nami {

constexpr int kLevels = 11;
constexpr int kMaxPoints = 1000;
constexpr double kPeakU = 24.0, kPeakV = 60.0;

struct ChartPoint {
  double u = 0, v = 0;
};
using Contour = std::vector<ChartPoint>;

// αI1 at a chart point.
double alpha_i1_at(double u, double v);

// The contour of `level` inside the frame; false with `error` set when it
// does not form one piece of at most kMaxPoints points.
bool trace_contour(double level, Contour& out, std::string& error);

// The file's bytes: per contour a little-endian 32-bit count, then v and u
// of every point as little-endian 64-bit reals.
std::string nami_bytes(const std::vector<Contour>& contours);

}  // namespace qdx::nami
