// What the pressure-kernel tests share: the rounding rules and the check of
// a distribution segment by segment.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"
#include "engine/report/tests/rounding_rules.h"

namespace qdx::engine {

// One expected segment: its top and bottom with their pressures, and its kind.
struct Band {
  double z_top, p_top, z_bottom, p_bottom;
  int kind;
};

inline void expect_bands(const PressureDistribution& d, const std::vector<Band>& bands, double tolerance) {
  ASSERT_EQ(d.count, static_cast<int>(bands.size()));
  for (int k = 0; k < d.count; ++k) {
    const Band& b = bands[k];
    EXPECT_NEAR(d.z_top[k], b.z_top, tolerance) << "segment " << k;
    EXPECT_NEAR(d.p_top[k], b.p_top, tolerance) << "segment " << k;
    EXPECT_NEAR(d.z_bottom[k], b.z_bottom, tolerance) << "segment " << k;
    EXPECT_NEAR(d.p_bottom[k], b.p_bottom, tolerance) << "segment " << k;
    EXPECT_EQ(d.kind[k], b.kind) << "segment " << k;
  }
}

}  // namespace qdx::engine
