#include "engine/pressure/point_chain.h"

namespace qdx::engine {

void append_band(PressureDistribution& d, LevelPressure a, LevelPressure b, int kind) {
  const int k = kind == 0 ? kind_by_pressures(a.p, b.p) : kind;
  append_segment(d, {a.z, a.p, b.z, b.p, k});
}

void append_chain(PressureDistribution& d, const LevelPressure* points, int n, int kind) {
  for (int i = 0; i + 1 < n; ++i) append_band(d, points[i], points[i + 1], kind);
}

}  // namespace qdx::engine
