#include "main/datastore/blocks.h"

#include <algorithm>

namespace qdx::data {

void subInitBlk(BlocksData& blocks, int slot) {
  if (slot < 0 || slot >= kBlockTableSlots) return;
  blocks.block_table[slot] = BlockRecord{};
}

int16_t first_free_label(const BlocksData& blocks) {
  std::array<bool, kBlockLabels> taken{};
  for (int slot = 0; slot < kBlockLabels; ++slot) {
    if (blocks.block_table[slot].block_type < 0) continue;  // a free slot's label is stale
    int16_t label = blocks.block_labels[slot];
    if (label >= 0 && label < kBlockLabels) taken[label] = true;
  }
  for (int16_t label = 0; label < kBlockLabels; ++label)
    if (!taken[label]) return label;
  return -1;
}

void subClearShbShape(AbsorberShape& shape) { shape = AbsorberShape{}; }

namespace {

bool shape_in_use(const BlocksData& blocks, int index) {
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const BlockRecord& b = blocks.block_table[slot];
    if (b.type() == BlockType::CatalogueAbsorber && b.catalogue_block.shape_index == index) return true;
  }
  return false;
}

}  // namespace

void subDelShbCatalog(BlocksData& blocks, int index) {
  const int count = std::min<int>(blocks.catalogue_count, kCatalogueSlots);
  if (index < 0 || index >= count || shape_in_use(blocks, index)) return;
  for (int k = index; k + 1 < count; ++k) blocks.catalogue_shapes[k] = blocks.catalogue_shapes[k + 1];
  subClearShbShape(blocks.catalogue_shapes[count - 1]);
  blocks.catalogue_count = static_cast<int16_t>(count - 1);
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    BlockRecord& b = blocks.block_table[slot];
    if (b.type() == BlockType::CatalogueAbsorber && b.catalogue_block.shape_index > index) --b.catalogue_block.shape_index;
  }
}

}  // namespace qdx::data
