// Runs built by hand for the self-weight tests: blocks, check points and
// water levels set field by field.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/run/tests/run_fixture.h"
#include "engine/weights/weight_tables.h"
#include "platform/text/c_text.h"

namespace qdx::engine::testing {

struct Pt {
  double x, y;
};

// Rule B rounding, partial factors 1.0, one check point, every slot at 0.
inline void basic_conditions(Run& run) {
  run.rounding.rounding_rule = 1;
  run.design.check_point_count = 1;
  for (int s = 0; s < kTideSlots; ++s) run.design.tide_used[s] = 1;
  for (auto& row : run.design.partial_factor)
    for (double& f : row) f = 1.0;
  run.design.water_unit_weight = 10.1;
}

inline void relate(Run& run, int block, int point = 0) { run.check_points[point].related_block[block] = 1; }

// A polygon block (type 0) with its vertices relative to the reference point.
inline PolygonPart& polygon_block(Run& run, int slot, const std::vector<Pt>& pts, double gamma_wet, double gamma_sat,
                                  double ref_x = 0, double ref_y = 0) {
  BlockRecord& b = run.blocks.block[slot];
  b.block_type = 0;
  PolygonPart& p = b.polygon;
  p.block_type = 0;
  p.name = text::sj("ブロック");
  p.ref_x = ref_x, p.ref_y = ref_y;
  p.gamma_wet = gamma_wet, p.gamma_sat = gamma_sat, p.gamma_sub = gamma_sat - 10.1;
  p.point_count = static_cast<int>(pts.size());
  for (size_t k = 0; k < pts.size(); ++k) p.vertex_x[k] = pts[k].x, p.vertex_y[k] = pts[k].y;
  p.weight_length = 1.0, p.metre_length = 1.0;
  run.blocks.block_label_no[slot] = slot;
  return p;
}

// The caisson of the worked example: one room 4 x 5, B 5, L 6, H 10, slab
// 1, walls 0.5, haunches 0.3, no footing, no rim band, at the origin.
inline CaissonPart& example_caisson(Run& run, int slot) {
  BlockRecord& b = run.blocks.block[slot];
  b.block_type = 2;
  CaissonPart& c = b.caisson;
  c.block_type = 2;
  c.name = text::sj("ケーソン");
  c.footing_kind = 5;
  c.rooms_x = c.rooms_y = 1;
  c.width = 5, c.length = 6, c.height = 10, c.slab_thickness = 1;
  c.side_wall_thickness = c.end_wall_thickness = 0.5;
  c.haunch = c.bottom_haunch = 0.3;
  c.room_width[0] = 4, c.room_length[0] = 5;
  c.gamma_wet = 24.0;
  run.blocks.block_label_no[slot] = slot;
  return c;
}

// Sums over the elements of the pieces of one block in a list.
struct PieceTotals {
  double volume = 0, weight = 0, volume_gx = 0, volume_gy = 0;
};
inline PieceTotals totals(const PieceList& list, int block) {
  PieceTotals t;
  for (int k = 0; k < list.count; ++k) {
    const BlockPiece& p = list.piece[k];
    if (p.block != block) continue;
    for (int e = 0; e < p.element_count; ++e) {
      t.volume += p.volume[e];
      t.weight += p.weight[e];
      t.volume_gx += p.volume[e] * p.gx[e];
      t.volume_gy += p.volume[e] * p.gy[e];
    }
  }
  return t;
}

inline bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace qdx::engine::testing
