// The column of cellular blocks over a check plane: the base block standing
// on the plane, the related cellular blocks stacked flush on it, and the
// stack levels of the fill that exerts the earth pressure.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The face of a cellular block towards the sea: its reference x, moved by
// the footing length when the footing lies on the sea side (kinds 1 to 4).
double front_face_x(const CaissonPart& c);
bool footing_on_sea_side(const CaissonPart& c);

// Stacks the cellular blocks related to the check point whose check plane
// of `side` carries one into point.nb and point.stack (top block first).
// False, and nothing stacked, when no cellular block stands on the plane.
// A related cellular block that stands flush on no block of the column ends
// the run with "中詰め土圧計算不可能".
bool stack_cellular_column(const Run& run, int point_index, int side, CellularPointResult& point);

// DL[0..nb] and the stack segments, from the fill layers of pull-out switch
// 1. A block of the column without such a layer ends the run.
void set_stack_levels(const Run& run, CellularPointResult& point);

}  // namespace qdx::engine
