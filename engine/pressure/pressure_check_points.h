// What the pressure tables need of a check point: the level that owns the
// pressure segments (its front toe), the reference levels and x of the
// moments, and the toes that bound the uplift.
#pragma once

#include <algorithm>

#include "shared/codes.h"

namespace qdx::engine {

struct PressureCheckPoint {
  double check_x = 0, negative_x = 0;
  double check_level = 0, negative_level = 0;
  double front_toe_x = 0, front_toe_y = 0;
  double rear_toe_x = 0, rear_toe_y = 0;
};

struct PressureCheckPoints {
  int count = 0;  // active points, the last one is the wall base
  PressureCheckPoint point[kCheckPoints];

  int active() const { return std::clamp(count, 0, kCheckPoints); }
  // Reference level of the moments: side 0 the check point, 1 the
  // negative-pressure check point.
  double reference_level(int j, int side) const {
    return side == 0 ? point[j].check_level : point[j].negative_level;
  }
  double reference_x(int j, int side) const { return side == 0 ? point[j].check_x : point[j].negative_x; }
};

}  // namespace qdx::engine
