// Inserting and deleting a check-point slot. The records move, and with them
// every list held elsewhere per check point (the other forces' switches, the
// anchor switches and the typed uplift), so that each value stays with its
// point.
#pragma once

namespace qdx::data {

struct DesignData;

// Slot c and the ones after it move up one; the new slot c holds a copy of
// the point that now stands in c + 1 and 0 in every per-point list. The last
// slot is lost; check_point_count is not changed.
void insert_check_point_slot(DesignData& data, int c);
// Slot c is dropped: the later slots move down one, the last slot is cleared
// as an unused point (its other fields keep the moved values) and the
// per-point lists get 0 at the end. check_point_count is not changed.
void delete_check_point_slot(DesignData& data, int c);

}  // namespace qdx::data
