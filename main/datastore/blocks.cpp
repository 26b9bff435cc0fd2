#include "main/datastore/blocks.h"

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

}  // namespace qdx::data
