// Cutting and splitting a pressure distribution at a level.
#pragma once

#include "engine/pressure/pressure_check_points.h"
#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"

namespace qdx::engine {

// Ends the distribution at level z: the first segment reaching from above z
// down to or below it gets z as its lower end (pressure interpolated and
// rounded) and every later segment is dropped. No segment reaching z: no
// change.
void truncate_at_level(PressureDistribution& d, double z, const EngineRounding& r);

// Splits the first segment that strictly contains y (both ends at least
// 0.0001 away) into two at y; the lower part keeps kind and owner. The
// interpolated pressure is rounded when round_now is set. Returns whether a
// segment was split. A full distribution is a fault.
bool split_at_level(PressureDistribution& d, double y, bool round_now, const EngineRounding& r);

// Splits at the front-toe level of every active check point, in order, then
// rounds every pressure.
void insert_check_levels(PressureDistribution& d, const PressureCheckPoints& points, const EngineRounding& r);

}  // namespace qdx::engine
