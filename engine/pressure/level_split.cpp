#include "engine/pressure/level_split.h"

#include <cmath>

#include "engine/pressure/pressure_fault.h"
#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {
namespace {

double pressure_at(const PressureDistribution& d, int k, double z) {
  // A segment without height carries no force: its top pressure, never 0/0.
  if (d.z_bottom[k] == d.z_top[k]) return d.p_top[k];
  return d.p_top[k] + (d.p_bottom[k] - d.p_top[k]) / (d.z_bottom[k] - d.z_top[k]) * (z - d.z_top[k]);
}

void shift_down_from(PressureDistribution& d, int k) {
  for (int m = d.count; m > k; --m) {
    d.kind[m] = d.kind[m - 1];
    d.owner[m] = d.owner[m - 1];
    d.p_top[m] = d.p_top[m - 1];
    d.p_bottom[m] = d.p_bottom[m - 1];
    d.z_top[m] = d.z_top[m - 1];
    d.z_bottom[m] = d.z_bottom[m - 1];
    d.p_top_orig[m] = d.p_top_orig[m - 1];
    d.p_bottom_orig[m] = d.p_bottom_orig[m - 1];
  }
  ++d.count;
}

}  // namespace

void truncate_at_level(PressureDistribution& d, double z, const EngineRounding& r) {
  for (int k = 0; k < d.count; ++k) {
    if (!(d.z_top[k] > z && d.z_bottom[k] <= z)) continue;
    d.p_bottom[k] = round_pressure(r, pressure_at(d, k, z));
    d.p_bottom_orig[k] = d.p_bottom[k];
    d.z_bottom[k] = z;
    d.count = k + 1;
    return;
  }
}

bool split_at_level(PressureDistribution& d, double y, bool round_now, const EngineRounding& r) {
  for (int k = 0; k < d.count; ++k) {
    const bool clear_of_ends =
        std::fabs(d.z_top[k] - y) >= kLevelTolerance && std::fabs(d.z_bottom[k] - y) >= kLevelTolerance;
    if (!clear_of_ends || !(d.z_bottom[k] < y && y < d.z_top[k])) continue;
    if (d.count >= kSegmentCapacity) throw PressureFault(PressureFaultKind::TooManySegments);
    double p = pressure_at(d, k, y);
    if (round_now) p = round_pressure(r, p);
    shift_down_from(d, k);
    // The copy below k keeps the lower end; both halves meet at y.
    d.z_top[k + 1] = y;
    d.p_top[k + 1] = p;
    d.p_top_orig[k + 1] = p;
    d.z_bottom[k] = y;
    d.p_bottom[k] = p;
    d.p_bottom_orig[k] = p;
    return true;
  }
  return false;
}

void insert_check_levels(PressureDistribution& d, const PressureCheckPoints& points, const EngineRounding& r) {
  for (int j = 0; j < points.active(); ++j) split_at_level(d, points.point[j].front_toe_y, false, r);
  for (int k = 0; k < d.count; ++k) {
    d.p_top[k] = round_pressure(r, d.p_top[k]);
    d.p_bottom[k] = round_pressure(r, d.p_bottom[k]);
  }
}

}  // namespace qdx::engine
