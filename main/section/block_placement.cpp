#include "main/section/block_placement.h"

#include <cmath>

#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"
#include "main/section/block_anchors.h"
#include "main/section/block_picking.h"

namespace qdx::section {

namespace {

constexpr double kZeroBelow = 0.0001;
constexpr double kVertexRadius = 9999.0;
constexpr int kCheckPointSlots = 15;

void zero_if_tiny(double& v) {
  if (std::fabs(v) < kZeroBelow) v = 0;
}

void recount_related_blocks(data::CheckPoint& point) {
  int n = 0;
  for (int slot = 0; slot < kBlockSlots; ++slot) n += point.related_blocks[slot] != 0;
  point.related_block_count = static_cast<int16_t>(n);
}

}  // namespace

int lowest_free_slot(const data::BlocksData& blocks) {
  for (int slot = 0; slot < kBlockSlots; ++slot)
    if (blocks.block_table[slot].block_type < 0) return slot;
  return -1;
}

bool holds_block(const data::BlocksData& blocks, int slot) {
  return slot >= 0 && slot < kBlockSlots && blocks.block_table[slot].block_type >= 0;
}

void shift_block(data::BlocksData& blocks, int slot, double dx, double dy) {
  if (!holds_block(blocks, slot)) return;
  for (PointField p : placement_points(blocks.block_table[slot])) {
    p.x += dx;
    p.y += dy;
    zero_if_tiny(p.x);
    zero_if_tiny(p.y);
  }
  data::subSetBlkPts(blocks, slot);
}

void move_current_block(data::BlocksData& blocks, SectionView& view, double x, double y) {
  if (!holds_block(blocks, view.current_block)) return;
  double dx = x, dy = y;
  funFindBlkPtAt(blocks, x, y, kSnapTwips / view.view_scale, dx, dy, -1);
  shift_block(blocks, view.current_block, dx - view.pending_x, dy - view.pending_y);
  view.pending_x = dx;
  view.pending_y = dy;
}

int copy_block(data::BlocksData& blocks, int from) {
  if (!holds_block(blocks, from)) return -1;
  const int slot = lowest_free_slot(blocks);
  if (slot < 0) return -1;
  // The letter is chosen before the copy occupies the slot, whose own label
  // entry may be a stale letter.
  const int16_t label = data::first_free_label(blocks);
  blocks.block_table[slot] = blocks.block_table[from];
  blocks.block_labels[slot] = label;
  ++blocks.block_count;
  data::subSetBlkPts(blocks, slot);
  data::subSetBlkLabelPos(blocks, slot);
  return slot;
}

void delete_block(data::DesignData& data, int slot) {
  data::BlocksData& blocks = data.blocks;
  if (!holds_block(blocks, slot)) return;
  const data::BlockRecord& b = blocks.block_table[slot];
  const bool catalogue = b.type() == BlockType::CatalogueAbsorber;
  const int shape = b.catalogue_block.shape_index;
  data::subInitBlk(blocks, slot);
  if (catalogue) data::subDelShbCatalog(blocks, shape);
  // The count is kept equal to the flags, as the saved file states it.
  for (int k = 0; k < kCheckPointSlots; ++k) {
    data.check_points[k].related_blocks[slot] = 0;
    recount_related_blocks(data.check_points[k]);
  }
  --blocks.block_count;
}

void place_label(data::BlocksData& blocks, int slot, double x, double y) {
  if (!holds_block(blocks, slot)) return;
  PointField label = placement_points(blocks.block_table[slot])[1];
  label.x = x;
  label.y = y;
}

bool pick_crown_level(data::DesignData& data, double x, double y) {
  double px = 0, py = 0;
  if (funFindBlkPtAt(data.blocks, x, y, kVertexRadius, px, py, -1) != 1) return false;
  data.conditions.wave_top_level = py;
  data::set_wave_top_from_wall(data.conditions, data.blocks);
  return true;
}

}  // namespace qdx::section
