#include "engine/weights/self_weight.h"

#include <cmath>

#include "engine/weights/absorber_split.h"
#include "engine/weights/caisson_split.h"
#include "engine/weights/cellular_split.h"
#include "engine/weights/split_weight.h"
#include "engine/weights/polygon_split.h"
#include "engine/weights/weight_sums.h"

namespace qdx::engine {

bool block_is_related(const Run& run, int b) {
  if (run.blocks.block[b].block_type < 0) return false;
  const int n = std::min(std::max(run.design.check_point_count, 0), kCheckPoints);
  for (int i = 0; i < n; ++i)
    if (run.check_points[i].related_block[b] == 1) return true;
  return false;
}

int split_blocks_by_type(Run& run, WeightResults& out, int slot) {
  PieceList& list = out.jijyu_piece_lists[slot];
  const double level = run.design.tide_level[slot];
  for (int label = 0; label < kBlockSlots; ++label) {
    for (int b = 0; b < kBlockSlots; ++b) {
      if (run.blocks.block_label_no[b] != label || !block_is_related(run, b)) continue;
      switch (run.blocks.block[b].block_type) {
        case 0: case 1: split_polygon_block(run, b, list, -1000.0, level, 1000.0, level, 0); break;
        case 2: calc_caisson_pieces(run, b, list, level, 0); break;
        case 3: calc_cellular_pieces(run, b, list, level, 0); break;
        case 4: calc_type4_block_piece(run, b, list, level, 0); break;
        case 8: calc_type8_block_piece(run, b, list, level, 0); break;
        default: break;
      }
    }
  }
  return 0;
}

int calc_jijyu(Run& run, WeightResults& out) {
  clear_weight_results(out);

  // Only a block whose unit weight changes at the water level needs a list
  // per level.
  out.weight_level_independent = 1;
  for (int b = 0; b < kBlockSlots; ++b) {
    if (!block_is_related(run, b)) continue;
    const BlockRecord& r = run.blocks.block[b];
    const bool polygon = r.block_type == 0 || r.block_type == 1;
    if ((polygon && std::fabs(r.polygon.gamma_wet - r.polygon.gamma_sat) > 0.0001) || r.block_type == 3)
      out.weight_level_independent = 0;
  }

  // An outline that crosses itself is refused before anything is weighed.
  for (int b = 0; b < kBlockSlots; ++b) {
    const int type = run.blocks.block[b].block_type;
    if ((type == 0 || type == 1) && block_is_related(run, b)) refuse_crossed_outline(run, b);
  }

  out.related_block_ok = check_related_blocks(run, out);

  for (int s = 0; s < kTideSlots; ++s) {
    if (out.weight_level_independent == 1 && s > 0) break;
    PieceList& list = out.jijyu_piece_lists[s];
    list.count = 0;
    if (out.weight_level_independent == 0 && run.design.tide_used[s] == 2) continue;
    split_blocks_by_type(run, out, s);
    for (int p = 0; p < list.count; ++p) calc_piece_weight(run, list.piece[p]);
  }

  sum_weights_by_kentoten(run, out);
  set_factor_one_flags(run, out);
  return 0;
}

}  // namespace qdx::engine
