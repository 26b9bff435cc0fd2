// From distributions to the resultant force and moment above every check
// point: each segment belongs to the first check point whose front toe lies
// at or below its lower end; the resultants accumulate downwards.
#pragma once

#include "engine/pressure/pressure_check_points.h"
#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"

namespace qdx::engine {

// Fills owner of every segment of both faces (-1 below the last point).
void assign_check_points(PressureDistribution& front, PressureDistribution& back, const PressureCheckPoints& points);

// Fills point[0..count-1] from the owned segments of the front and then the
// back face. side 0 takes moments about the check level, side 1 about the
// negative-pressure check level. A full piece list is a fault.
void integrate_pressure(int side, const PressureDistribution& front, const PressureDistribution& back,
                        const PressureCheckPoints& points, PointResultants& point,
                        const EngineRounding& r);

}  // namespace qdx::engine
