#include "tools/nami/nami_contours.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "engine/pressure/harbour_terms.h"

namespace qdx::nami {
namespace {

constexpr double kUMax = 80.0, kVMax = 100.0;
constexpr int kRays = 7200;
constexpr double kTolerance = 0.01;

struct Ray {
  double du, dv;  // unit direction in chart units
  double reach;   // distance from the peak to the frame
};

Ray ray(double angle) {
  Ray r{std::cos(angle), std::sin(angle), 0};
  double t = INFINITY;
  if (r.du > 1e-15) t = std::fmin(t, (kUMax - kPeakU) / r.du);
  if (r.du < -1e-15) t = std::fmin(t, -kPeakU / r.du);
  if (r.dv > 1e-15) t = std::fmin(t, (kVMax - kPeakV) / r.dv);
  if (r.dv < -1e-15) t = std::fmin(t, -kPeakV / r.dv);
  r.reach = t;
  return r;
}

double value_on(const Ray& r, double t) { return alpha_i1_at(kPeakU + t * r.du, kPeakV + t * r.dv); }

// The ray reaches the level inside the frame.
bool reaches(double angle, double level) {
  const Ray r = ray(angle);
  return value_on(r, r.reach) <= level;
}

ChartPoint crossing(double angle, double level) {
  const Ray r = ray(angle);
  double lo = 0, hi = r.reach;  // above the level at lo, at or below at hi
  for (int i = 0; i < 80; ++i) {
    const double mid = 0.5 * (lo + hi);
    (value_on(r, mid) > level ? lo : hi) = mid;
  }
  return {kPeakU + hi * r.du, kPeakV + hi * r.dv};
}

// The angle between a (reaching or not) and b (the other) where the level
// meets the frame.
double frame_angle(double a, double b, double level) {
  const bool at_a = reaches(a, level);
  for (int i = 0; i < 80; ++i) {
    const double mid = 0.5 * (a + b);
    (reaches(mid, level) == at_a ? a : b) = mid;
  }
  return 0.5 * (a + b);
}

double distance_to_segment(const ChartPoint& p, const ChartPoint& a, const ChartPoint& b) {
  const double du = b.u - a.u, dv = b.v - a.v;
  const double len2 = du * du + dv * dv;
  double t = len2 > 0 ? ((p.u - a.u) * du + (p.v - a.v) * dv) / len2 : 0;
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(p.u - (a.u + t * du), p.v - (a.v + t * dv));
}

void thin(const Contour& in, int first, int last, std::vector<bool>& keep) {
  if (last - first < 2) return;
  int worst = -1;
  double worst_d = kTolerance;
  for (int j = first + 1; j < last; ++j) {
    const double d = distance_to_segment(in[j], in[first], in[last]);
    if (d > worst_d) worst_d = d, worst = j;
  }
  if (worst < 0) return;
  keep[worst] = true;
  thin(in, first, worst, keep);
  thin(in, worst, last, keep);
}

Contour thinned(const Contour& dense) {
  std::vector<bool> keep(dense.size(), false);
  keep.front() = keep.back() = true;
  // A closed loop starts and ends at one point: split it at its far side so
  // that the first chord is not degenerate.
  const int half = static_cast<int>(dense.size()) / 2;
  keep[half] = true;
  thin(dense, 0, half, keep);
  thin(dense, half, static_cast<int>(dense.size()) - 1, keep);
  Contour out;
  for (std::size_t j = 0; j < dense.size(); ++j)
    if (keep[j]) out.push_back(dense[j]);
  return out;
}

double angle_of(int k) { return 2 * std::numbers::pi * k / kRays; }

void put_le(std::string& out, std::uint64_t x, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((x >> (8 * i)) & 0xff));
}

void put_real(std::string& out, double d) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &d, sizeof d);
  put_le(out, bits, 8);
}

}  // namespace

double alpha_i1_at(double u, double v) {
  using namespace qdx::engine;
  const double bm = u / 200, dr = v / 100;
  return impulse_alpha_i1(impulse_delta1(impulse_delta11(bm, dr)), impulse_delta2(impulse_delta22(bm, dr)));
}

bool trace_contour(double level, Contour& out, std::string& error) {
  out.clear();
  if (level >= 1.0) {
    out.push_back({kPeakU, kPeakV});
    return true;
  }
  std::vector<bool> hit(kRays);
  int hits = 0, starts = 0, start = -1;
  for (int k = 0; k < kRays; ++k) hits += (hit[k] = reaches(angle_of(k), level));
  for (int k = 0; k < kRays; ++k) {
    if (hit[k] && !hit[(k + kRays - 1) % kRays]) {
      ++starts;
      start = k;
    }
  }
  if (hits == 0) return true;
  Contour dense;
  if (hits == kRays) {
    for (int k = 0; k <= kRays; ++k) dense.push_back(crossing(angle_of(k), level));
  } else {
    if (starts != 1) {
      error = "the contour of level " + std::to_string(level) + " splits into " + std::to_string(starts) + " pieces";
      return false;
    }
    int end = start;
    while (hit[(end + 1) % kRays]) ++end;
    dense.push_back(crossing(frame_angle(angle_of(start), angle_of(start - 1), level), level));
    for (int k = start; k <= end; ++k) dense.push_back(crossing(angle_of(k), level));
    dense.push_back(crossing(frame_angle(angle_of(end), angle_of(end + 1), level), level));
  }
  out = thinned(dense);
  if (static_cast<int>(out.size()) > kMaxPoints) {
    error = "the contour of level " + std::to_string(level) + " needs " + std::to_string(out.size()) + " points";
    return false;
  }
  return true;
}

std::string nami_bytes(const std::vector<Contour>& contours) {
  std::string out;
  for (const Contour& c : contours) {
    put_le(out, static_cast<std::uint32_t>(c.size()), 4);
    for (const ChartPoint& p : c) {
      put_real(out, p.v);
      put_real(out, p.u);
    }
  }
  return out;
}

}  // namespace qdx::nami
