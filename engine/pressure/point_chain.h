// Building a distribution from a chain of (level, pressure) points, the way
// the formulas describe their diagrams.
#pragma once

#include "engine/pressure/pressure_table.h"

namespace qdx::engine {

struct LevelPressure {
  double z = 0, p = 0;
};

// Appends one segment per pair of neighbouring points. kind 0 chooses by the
// pressures (kind_by_pressures); otherwise every segment gets that kind.
void append_chain(PressureDistribution& d, const LevelPressure* points, int n, int kind);

// Appends the segment from a to b.
void append_band(PressureDistribution& d, LevelPressure a, LevelPressure b, int kind);

}  // namespace qdx::engine
