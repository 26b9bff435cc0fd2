#include "engine/weights/weight_tables.h"

namespace qdx::engine {

void clear_piece_list(PieceList& list) {
  list.count = 0;
  list.piece.clear();
  list.level_factor = 1.0;
  list.base_level = list.cut_level = 0;
  list.waterline_x1 = list.waterline_y1 = list.waterline_x2 = list.waterline_y2 = 0;
}

void clear_kentoten_weight_set(KentotenWeightSet& set) {
  static const KentotenWeight cleared;
  for (KentotenWeight& r : set) r = cleared;
}

void clear_kentoten_weights(WeightResults& out) {
  for (int s = 0; s < kTideSlots; ++s) {
    for (int set = 0; set < kWeightSets; ++set)
      for (int c = 0; c < kFactorColumns; ++c) clear_kentoten_weight_set(out.jijyu_sums(s, set, c));
    for (int c = 0; c < kFactorColumns; ++c) {
      out.weight_factor_one[s][c] = 0;
      out.seismic_factor_one[s][c] = 0;
    }
  }
}

void clear_weight_results(WeightResults& out) {
  for (PieceList& list : out.jijyu_piece_lists) clear_piece_list(list);
  clear_kentoten_weights(out);
}

}  // namespace qdx::engine
