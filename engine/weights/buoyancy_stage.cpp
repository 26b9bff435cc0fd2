#include "engine/weights/buoyancy_stage.h"

#include <cmath>
#include <string>

#include "engine/weights/absorber_split.h"
#include "engine/weights/buoyancy_rules.h"
#include "engine/weights/buoyancy_waterline.h"
#include "engine/weights/caisson_buoyancy_split.h"
#include "engine/weights/cellular_split.h"
#include "engine/weights/split_weight.h"
#include "engine/weights/polygon_split.h"
#include "engine/weights/self_weight.h"
#include "engine/weights/weight_sums.h"
#include "engine/weights/situation_indices.h"

namespace qdx::engine {

namespace {

constexpr double kFar = 1000.0;       // a horizontal cut reaches past every block
constexpr double kAboveCrest = 100.0;  // the whole-section level above the crest
constexpr int kBuoyancyMode = 1;

bool below_or_at(double level, double bottom) { return std::fabs(level - bottom) < 0.0001 || level < bottom; }

void weigh(const Run& run, PieceList& list) {
  for (int p = 0; p < list.count; ++p) calc_piece_weight(run, list.piece[p]);
}

// A list cut horizontally at `base` × `factor`, with its level values.
void cut_at_factored_level(Run& run, PieceList& list, double factor, double base) {
  const double d = run.marume(base * factor, 0.001, 0);
  list.level_factor = factor;
  list.base_level = base;
  list.cut_level = d;
  split_blocks_for_buoyancy(run, d, list, -kFar, d, kFar, d);
  weigh(run, list);
}

// A list cut below a sloped line; blocks that cannot follow a line are cut
// horizontally at `level`.
void cut_below_line(Run& run, PieceList& list, double level, double x1, double y1, double x2, double y2) {
  list.waterline_x1 = x1;
  list.waterline_y1 = y1;
  list.waterline_x2 = x2;
  list.waterline_y2 = y2;
  split_blocks_for_buoyancy(run, level, list, x1, y1, x2, y2);
  weigh(run, list);
}

void design_tide_lists(Run& run, BuoyancyResults& out) {
  const DesignConditions& d = run.design;
  for (int t = 0; t < kTideSlots; ++t) {
    if (below_or_at(d.tide_level[t], run.wall_bottom_level)) {
      out.buoyancy_computed[t] = 0;
      continue;
    }
    out.buoyancy_computed[t] = 1;
    for (int c = 0; c < kFactorColumns; ++c) {
      PieceList& list = out.buoyancy_list[c][t];
      clear_piece_list(list);
      if (d.tide_used[t] == kTideNotUsed) continue;
      cut_at_factored_level(run, list, d.partial_factor[4 + t][c], d.tide_level[t]);
    }
  }
}

void whole_section_list(Run& run, BuoyancyResults& out) {
  PieceList& list = out.whole_section_list;
  const double d = run.marume(run.wave_crest_level + kAboveCrest, 0.001, 0);
  list.level_factor = 1.0;
  list.base_level = list.cut_level = 0;
  split_blocks_for_buoyancy(run, d, list, -kFar, d, kFar, d);
  weigh(run, list);
}

// The waterline of a rock-founded wall from the front level to the tide
// level at the back face.
void rock_founded_list(Run& run, PieceList& list, int slot, double front_level, const std::string& case_name) {
  clear_piece_list(list);
  const double tide = run.design.tide_level[slot];
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  find_wall_faces_at_level(run, front_level, tide, true, "岩着時の浮力の水面線", case_name, x1, y1, x2, y2);
  cut_below_line(run, list, tide, x1, y1, x2, y2);
}

void rock_founded_lists(Run& run, const PressureResults& pressure, BuoyancyResults& out) {
  for (int t = 0; t < kTideSlots; ++t) {
    clear_piece_list(out.rock_wave_list[t]);
    if (out.buoyancy_rule[t][kWave][0] != kBuoyancyRockWave) continue;
    rock_founded_list(run, out.rock_wave_list[t], t, pressure.wave_action_top[t],
                      buoyancy_case_name(run, t, kWave, 0));
  }
  for (int t = 0; t < kTideSlots; ++t) {
    clear_piece_list(out.rock_tsunami_list[t]);
    const int side = out.buoyancy_rule[t][kTsunami][0] == kBuoyancyRockTsunami   ? 0
                     : out.buoyancy_rule[t][kTsunami][1] == kBuoyancyRockTsunami ? 1
                                                                                 : -1;
    if (side < 0) continue;
    rock_founded_list(run, out.rock_tsunami_list[t], t, pressure.tsunami_top_level[t],
                      buoyancy_case_name(run, t, kTsunami, side));
  }
}

// The tsunami lists of the raised level, per value column: the column's
// water-level factor on the tide plus the wave's rise at the front (push)
// or the back (pull).
void raised_level_lists(Run& run, BuoyancyResults& out) {
  const DesignConditions& d = run.design;
  for (int side = 0; side < kBuoyancySides; ++side) {
    const int rule = side == 0 ? kBuoyancyRaisedPush : kBuoyancyRaisedPull;
    for (int t = 0; t < kTideSlots; ++t) {
      if (out.buoyancy_rule[t][kTsunami][side] != rule) continue;
      const TsunamiCase& wave = d.tsunami.slot[t][side];
      const double base = d.tide_level[t] + (side == 0 ? wave.tsunami_eta_f : wave.tsunami_eta_r);
      for (int k = 0; k < kBuoyancyValueColumns; ++k) {
        PieceList& list = side == 0 ? out.tsunami_push_list[k][t] : out.tsunami_pull_list[k][t];
        clear_piece_list(list);
        if (d.tide_used[t] == kTideNotUsed) continue;
        cut_at_factored_level(run, list, d.partial_factor[4 + t][buoyancy_factor_column(kTsunami, k)], base);
      }
    }
  }
}

// The line of the tsunami input: the user gives its level at the front face
// and at the back face. A level line cuts every block there; a sloped one is
// followed by the polygon and rectangle blocks and cuts the other kinds at
// its back level, as the rock-founded waterline does with the tide.
void input_line_lists(Run& run, BuoyancyResults& out) {
  for (int t = 0; t < kTideSlots; ++t) {
    for (int side = 0; side < kBuoyancySides; ++side) {
      PieceList& list = out.line_list[t][side];
      clear_piece_list(list);
      if (out.buoyancy_rule[t][kTsunami][side] != kBuoyancyInputLine) continue;
      const IntensityCase& input = run.tsunami_intensity.cases[2 * t + side];
      // The reader keeps the line's front and back levels in the two reals
      // beside the switch.
      const double front = input.kept[0], back = input.kept[1];
      if (std::fabs(front - back) < 0.0001) {
        cut_at_factored_level(run, list, 1.0, back);
        continue;
      }
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      find_wall_faces_at_level(run, front, back, false, "浮力の任意ライン", buoyancy_case_name(run, t, kTsunami, side),
                               x1, y1, x2, y2);
      cut_below_line(run, list, back, x1, y1, x2, y2);
      // The report heads the line by its back level, where the blocks that
      // cannot follow a slope are cut.
      list.base_level = list.cut_level = back;
    }
  }
}

}  // namespace

int split_blocks_for_buoyancy(Run& run, double level, PieceList& list, double x1, double y1, double x2, double y2) {
  for (int label = 0; label < kBlockSlots; ++label) {
    for (int b = 0; b < kBlockSlots; ++b) {
      if (run.blocks.block_label_no[b] != label || !block_is_related(run, b)) continue;
      switch (run.blocks.block[b].block_type) {
        case 0: case 1: split_polygon_block(run, b, list, x1, y1, x2, y2, kBuoyancyMode); break;
        case 2: calc_caisson_buoyancy_pieces(run, b, list, level); break;
        case 3: calc_cellular_pieces(run, b, list, level, kBuoyancyMode); break;
        case 4: calc_type4_block_piece(run, b, list, level, kBuoyancyMode); break;
        case 8: calc_type8_block_piece(run, b, list, level, kBuoyancyMode); break;
        default: break;
      }
    }
  }
  return 0;
}

int sum_buoyancy_by_kentoten(const Run& run, const WeightResults& weights, BuoyancyResults& out) {
  auto sum = [&](const PieceList& list, KentotenWeightSet& sums, int set) {
    if (weights.related_block_ok != 0)
      sum_weights_cumulative(run, list, sums, weights.related_block_table, -1, set);
    else
      sum_weights_direct(run, list, sums, -1, set);
  };
  for (int t = 0; t < kTideSlots; ++t) {
    for (int c = 0; c < kFactorColumns; ++c) {
      sum(out.buoyancy_list[c][t], out.buoyancy_sum(t, c), 0);
      sum(out.buoyancy_list[c][t], out.buoyancy_sum_deducted(t, c), 1);
    }
  }
  if (run.activity.fishing_rock_founded == 1) {
    for (int t = 0; t < kTideSlots; ++t) {
      sum(out.rock_wave_list[t], out.rock_wave_sum(t), 0);
      sum(out.rock_wave_list[t], out.rock_wave_sum_deducted(t), 1);
      sum(out.rock_tsunami_list[t], out.rock_tsunami_sum(t), 0);
    }
  }
  sum(out.whole_section_list, out.whole_section_sum(), 0);
  sum(out.whole_section_list, out.whole_section_sum_deducted(), 1);
  for (int set = 0; set < kWeightSets; ++set) {
    for (int t = 0; t < kTideSlots; ++t) {
      for (int k = 0; k < kBuoyancyValueColumns; ++k) {
        sum(out.tsunami_push_list[k][t], set == 0 ? out.tsunami_push_sum(t, k) : out.tsunami_push_sum_deducted(t, k),
            set);
        sum(out.tsunami_pull_list[k][t], set == 0 ? out.tsunami_pull_sum(t, k) : out.tsunami_pull_sum_deducted(t, k),
            set);
      }
    }
  }
  for (int t = 0; t < kTideSlots; ++t) {
    for (int side = 0; side < kBuoyancySides; ++side) {
      sum(out.line_list[t][side], out.line_sum(t, side), 0);
      sum(out.line_list[t][side], out.line_sum_deducted(t, side), 1);
    }
  }
  return 0;
}

int set_tide_factored(BuoyancyResults& out) {
  for (int t = 0; t < kTideSlots; ++t) {
    for (int c = 0; c < kFactorColumns; ++c) {
      const PieceList& list = out.buoyancy_list[c][t];
      out.tide_factored[t][c] = std::fabs(list.cut_level - list.base_level) >= 0.0001 ? 1 : 0;
    }
  }
  return 0;
}

int calc_furyoku(Run& run, const PressureResults& pressure, const WeightResults& weights, BuoyancyResults& out) {
  clear_buoyancy_results(out);
  decide_buoyancy_rules(run, pressure, out);
  design_tide_lists(run, out);
  whole_section_list(run, out);
  rock_founded_lists(run, pressure, out);
  raised_level_lists(run, out);
  input_line_lists(run, out);
  sum_buoyancy_by_kentoten(run, weights, out);
  set_tide_factored(out);
  return 0;
}

}  // namespace qdx::engine
