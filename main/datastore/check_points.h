// Check points: the levels of the wall at which the engine sums forces and
// checks sliding, overturning and bearing. Slots 0..check_point_count-1 are
// in use and kept packed by the check-point screen.
#pragma once

#include <array>
#include <cstdint>

#include "main/datastore/table_sizes.h"

namespace qdx::data {

// A coordinate that has not been set.
constexpr double kUnsetCoordinate = 9999.0;

struct CheckPoint {
  int16_t point_number = -1;  // -1: slot not in use
  int16_t point_spare = 0;
  int16_t related_block_count = 0;
  std::array<int16_t, kRelatedBlockFlags> related_blocks{};  // one flag per block slot 0..19
  std::array<double, 3> point_x{kUnsetCoordinate, kUnsetCoordinate, 0};  // check point, negative-pressure point
  std::array<double, 3> point_y{kUnsetCoordinate, kUnsetCoordinate, 0};
  std::array<double, 2> front_toe{kUnsetCoordinate, kUnsetCoordinate};  // x, y
  std::array<double, 2> rear_toe{kUnsetCoordinate, kUnsetCoordinate};
  double friction_coefficient = 0.6;
  int16_t backfill_kind = 1;  // 1 none, 2 fishing port, 3..5 harbour a, b, c
  std::array<double, 7> backfill_values{0, 0, 0, 18.0, 10.0, 0, 15.0};
  double mound_width = 0;
  double mound_thickness = 0;
  int16_t backfill_material = 0;  // kind 5: 0 rubble, 1 concrete blocks
  double apparent_seismic_coefficient = 0;

  bool operator==(const CheckPoint&) const = default;
};

using CheckPointTable = std::array<CheckPoint, kCheckPoints>;

}  // namespace qdx::data
