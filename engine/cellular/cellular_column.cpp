/*
 * Finds the column of cellular blocks over a check plane and derives its fill levels.
 * stack_cellular_column takes a related cellular block whose reference y lies on the plane as the
 * base. It then builds the column upward, each time adding the candidate whose reference x meets
 * the current top block's front face and whose reference y meets that block's top.
 * set_stack_levels must run after it, since it reads point.nb and point.stack. From each block's
 * lowest fill layer with pull-out switch 1 it fills dl and the segments. A block that cannot be
 * placed, or that lacks such a layer, shows a warning and ends the run.
 */
#include "engine/cellular/cellular_column.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/cellular/cellular_text.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

constexpr int kCellularBlock = 3;
// The passes of the stacking before it gives up.
constexpr int kStackPasses = 1000;
constexpr int kFillSwitch = 1;

const CaissonPart& part(const Run& run, int slot) { return run.blocks.block[slot].caisson; }

double top_of(const CaissonPart& c) { return c.ref_y + c.height; }

[[noreturn]] void refuse(const std::string& text_utf8) {
  show_message("Warning", text_utf8);
  end_calc(-1);
}

// The lowest layer of pull-out switch 1 and the thickness of the layers below it.
struct FillLayer {
  int layer = -1;
  double below = 0;
};

// Layers are scanned from index fill_layers − 1 down to 0, so the highest index with switch 1 is
// found, and below sums the thicknesses of the higher-index layers skipped on the way.
FillLayer lowest_fill_layer(const CaissonPart& c) {
  FillLayer f;
  for (int j = std::clamp(c.fill_layers, 0, kFillLayers) - 1; j >= 0; --j) {
    if (c.fill_pullout[j] == kFillSwitch) {
      f.layer = j;
      return f;
    }
    f.below += c.fill_thickness[j][0];
  }
  return f;
}

}  // namespace

bool footing_on_sea_side(const CaissonPart& c) { return c.footing_kind >= 1 && c.footing_kind <= 4; }

double front_face_x(const CaissonPart& c) { return footing_on_sea_side(c) ? c.ref_x + c.footing_length : c.ref_x; }

bool stack_cellular_column(const Run& run, int point_index, int side, CellularPointResult& point) {
  const CheckPoint& cp = run.check_points[point_index];
  const double plane = reference_y(run, point_index, side);
  int base = -1;
  std::vector<int> candidates;
  for (int b = 0; b < kBlockSlots; ++b) {
    if (cp.related_block[b] != 1 || run.blocks.block[b].block_type != kCellularBlock) continue;
    // When several blocks lie on the plane, the last slot becomes the base and each earlier one
    // becomes a candidate.
    if (nearly_equal(part(run, b).ref_y, plane)) {
      if (base >= 0) candidates.push_back(base);
      base = b;
    } else {
      candidates.push_back(b);
    }
  }
  if (base < 0) return false;
  // Blocks on the plane that lost to a later slot keep their slot order
  // among the candidates.
  std::sort(candidates.begin(), candidates.end());

  std::vector<int> column = {base};
  std::vector<bool> placed(candidates.size(), false);
  size_t placed_count = 0;
  // Each pass places at most one block. A pass that places none repeats the same search, so a
  // candidate that never fits keeps looping until pass 1000, which ends the run.
  for (int pass = 0; placed_count < candidates.size(); ++pass) {
    if (pass >= kStackPasses) refuse("中詰め土圧計算不可能");
    // column.front() is always the current top, because placed blocks are inserted at the front.
    // The stack therefore lists the top block first.
    const CaissonPart& last = part(run, column.front());
    for (size_t k = 0; k < candidates.size(); ++k) {
      const CaissonPart& c = part(run, candidates[k]);
      if (placed[k] || !nearly_equal(c.ref_x, front_face_x(last)) || !nearly_equal(c.ref_y, top_of(last))) continue;
      column.insert(column.begin(), candidates[k]);
      placed[k] = true;
      ++placed_count;
      break;
    }
  }
  point.nb = static_cast<int>(column.size());
  for (int k = 0; k < point.nb; ++k) point.stack[k] = column[k];
  return true;
}

void set_stack_levels(const Run& run, CellularPointResult& point) {
  point.nl = point.nb + 1;
  for (int k = 0; k < point.nb; ++k) {
    const int slot = point.stack[k];
    const CaissonPart& c = part(run, slot);
    const FillLayer fill = lowest_fill_layer(c);
    if (fill.layer < 0)
      refuse(std::string("ブロック") + block_letter(run, slot) +
             " に抜け出し区分1の中詰め層がないため、中詰め土圧を計算できません。");
    // The bottom of the switch-1 layer. For example, ref_y 5.0 with 1.0 of layers below gives dl[k
    // + 1] = 6.0.
    point.dl[k + 1] = c.ref_y + fill.below;
    // Only the top block sets dl[0]: in the example, a layer thickness of 2.0 gives dl[0] = 8.0.
    if (k == 0) point.dl[0] = point.dl[1] + c.fill_thickness[fill.layer][0];
    CellularSegment& s = point.segment[k + 1];
    s.width = c.room_width[0];
    // For k > 0 this uses dl[k] set by the block above, so the order top-down is required. Segment
    // 0 is never written here.
    s.height = point.dl[k] - point.dl[k + 1];
    s.gamma_wet = c.fill_gamma_wet[fill.layer];
    s.gamma_sub = c.fill_gamma_sub[fill.layer];
  }
}

}  // namespace qdx::engine
