#include "engine/weights/weight_sums.h"

#include <cmath>

#include "engine/weights/split_storage.h"

namespace qdx::engine {

namespace {

double factor(const Run& run, int row, int column) {
  return column < 0 ? 1.0 : run.design.partial_factor[row][column];
}

int point_count(const Run& run) { return std::min(std::max(run.design.check_point_count, 0), kCheckPoints); }

// The common part of both summations: the entries of the pieces that pass
// `selected`, and their sums.
template <typename Selected>
void sum_entries(const Run& run, const PieceList& list, KentotenWeightSet& sums, int column, int set,
                 Selected selected) {
  auto R = [&](double v) { return run.marume(v, 0.001, 0); };
  for (int i = 0; i < point_count(run); ++i) {
    KentotenWeight& r = sums[i];
    const CheckPoint& cp = run.check_points[i];
    r.sum_weight = r.sum_inertia = r.sum_moment_point = r.sum_moment_negative = 0;
    r.sum_inertia_moment_point = r.sum_inertia_moment_negative = 0;
    r.kh = run.design.seismic_coefficient[0];
    r.kh_factor = factor(run, 12, column);
    r.kh_design = R(r.kh * r.kh_factor);
    // The pieces of the entries first, so that the entry fields are sized
    // once per record.
    int chosen[kMaxPieces];
    int n = 0;
    for (int label = 0; label < kBlockSlots; ++label) {
      for (int k = 0; k < list.count; ++k) {
        const BlockPiece& p = list.piece[k];
        if (p.block < 0 || p.block >= kBlockSlots) continue;
        if (run.blocks.block_label_no[p.block] != label) continue;
        if (!selected(i, p.block)) continue;
        if (std::fabs(p.sum_weight) < 0.0001) continue;
        if (set == 1 && p.piece_kind > 0) continue;
        if (n >= kMaxPieces) stop_on_capacity("検討点の自重の項目数", kMaxPieces);
        chosen[n++] = k;
      }
    }
    // Every field of every entry is written below.
    resize_entries(r, n);
    for (int j = 0; j < n; ++j) {
      const BlockPiece& p = list.piece[chosen[j]];
      r.char_weight[j] = r.entry_weight_base[j] = p.weight_per_metre;
      r.entry_ratio[j] = 1.0;
      r.entry_flag[j] = 0;
      const int cls = std::min(std::max(p.weight_class, 0), 3);
      r.weight_factor[j] = factor(run, 8 + cls, column);
      r.design_weight[j] = R(r.weight_factor[j] * r.char_weight[j]);
      r.sum_weight += r.design_weight[j];
      r.arm_point[j] = cp.check_x - p.piece_gx;
      r.moment_point[j] = R(r.design_weight[j] * r.arm_point[j]);
      r.sum_moment_point += r.moment_point[j];
      r.arm_negative[j] = p.piece_gx - cp.negative_x;
      r.moment_negative[j] = R(r.design_weight[j] * r.arm_negative[j]);
      r.sum_moment_negative += r.moment_negative[j];
      r.inertia[j] = R(r.design_weight[j] * r.kh_design);
      r.sum_inertia += r.inertia[j];
      r.lever_point[j] = R(p.piece_gy - cp.check_level);
      r.inertia_moment_point[j] = R(r.inertia[j] * r.lever_point[j]);
      r.sum_inertia_moment_point += r.inertia_moment_point[j];
      r.lever_negative[j] = R(p.piece_gy - cp.negative_level);
      r.inertia_moment_negative[j] = R(r.inertia[j] * r.lever_negative[j]);
      r.sum_inertia_moment_negative += r.inertia_moment_negative[j];
      r.entry_name[j] = p.name;
      r.entry_letter[j] = std::string(1, static_cast<char>('A' + run.blocks.block_label_no[p.block]));
      r.entry_block[j] = p.block;
      r.entry_class[j] = p.weight_class;
      r.entry_kind[j] = p.piece_kind;
    }
  }
}

}  // namespace

int sum_weights_direct(const Run& run, const PieceList& list, KentotenWeightSet& sums, int column, int set) {
  sum_entries(run, list, sums, column, set,
              [&](int i, int block) { return run.check_points[i].related_block[block] != 0; });
  return 0;
}

int sum_weights_cumulative(const Run& run, const PieceList& list, KentotenWeightSet& sums,
                           const int table[kCheckPoints][kBlockSlots], int column, int set) {
  sum_entries(run, list, sums, column, set, [&](int i, int block) { return table[i][block] == i; });
  auto R = [&](double v) { return run.marume(v, 0.001, 0); };
  const int n = point_count(run);
  for (int i = 0; i < n; ++i) {
    KentotenWeight& r = sums[i];
    if (i > 0) {
      const KentotenWeight& prev = sums[i - 1];
      r.sum_weight += prev.sum_weight;
      r.sum_inertia += prev.sum_inertia;
      r.sum_moment_point += prev.sum_moment_point + prev.shift_moment_point;
      r.sum_moment_negative += prev.sum_moment_negative + prev.shift_moment_negative;
      r.sum_inertia_moment_point += prev.sum_inertia_moment_point + prev.shift_inertia_moment_point;
      r.sum_inertia_moment_negative += prev.sum_inertia_moment_negative + prev.shift_inertia_moment_negative;
    }
    if (i == n - 1) continue;
    const CheckPoint& here = run.check_points[i];
    const CheckPoint& below = run.check_points[i + 1];
    r.shift_x_point = below.check_x - here.check_x;
    r.shift_moment_point = R(r.sum_weight * r.shift_x_point);
    r.shift_x_negative = here.negative_x - below.negative_x;
    r.shift_moment_negative = R(r.sum_weight * r.shift_x_negative);
    r.shift_y_point = here.check_level - below.check_level;
    r.shift_inertia_moment_point = R(r.sum_inertia * r.shift_y_point);
    r.shift_y_negative = here.negative_level - below.negative_level;
    r.shift_inertia_moment_negative = R(r.sum_inertia * r.shift_y_negative);
  }
  return 0;
}

int sum_weights_by_kentoten(const Run& run, WeightResults& out) {
  const int slots = out.weight_level_independent == 1 ? 1 : kTideSlots;
  for (int s = 0; s < slots; ++s) {
    for (int c = 0; c < kFactorColumns; ++c) {
      for (int set = 0; set < kWeightSets; ++set) {
        KentotenWeightSet& sums = out.jijyu_sums(s, set, c);
        if (out.related_block_ok != 0)
          sum_weights_cumulative(run, out.jijyu_piece_lists[s], sums, out.related_block_table, c, set);
        else
          sum_weights_direct(run, out.jijyu_piece_lists[s], sums, c, set);
      }
    }
  }
  return 0;
}

int set_factor_one_flags(const Run& run, WeightResults& out) {
  auto one = [&](int row, int c) { return std::fabs(run.design.partial_factor[row][c] - 1) < 0.0001; };
  for (int s = 0; s < kTideSlots; ++s) {
    for (int c = 0; c < kFactorColumns; ++c) {
      // Pieces of the class "その他" are weighed with row 11: it counts as
      // much as the three unit-weight rows.
      out.weight_factor_one[s][c] = (one(8, c) && one(9, c) && one(10, c) && one(11, c)) ? 1 : 0;
      out.seismic_factor_one[s][c] = one(12, c) ? 1 : 0;
    }
  }
  return 0;
}

}  // namespace qdx::engine
