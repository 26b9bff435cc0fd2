// The settlement shift: moves the whole modelled section by (dx, dy) — the
// blocks, check points, dimension-line points, slope points, the points of
// action of the other forces, the anchor, and the structure-related levels
// whose mode says they were typed in. Water levels stay. No Qt here.
#pragma once

namespace qdx::data {
struct DesignData;
}

namespace qdx::section {

// A settlement s and a horizontal shift h give (dx, dy) = (h, -s). Outlines
// are recomputed from the moved reference points and a crown that follows
// the wall follows it. A point whose x or y is unset (9999) stays unset.
void shift_section(data::DesignData& data, double dx, double dy);

}  // namespace qdx::section
