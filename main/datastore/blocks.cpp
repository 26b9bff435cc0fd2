#include "main/datastore/blocks.h"

namespace qdx::data {

void subInitBlk(BlocksData& blocks, int slot) {
  if (slot < 0 || slot >= kBlockTableSlots) return;
  blocks.block_table[slot] = BlockRecord{};
}

void subClearShbShape(AbsorberShape& shape) { shape = AbsorberShape{}; }

}  // namespace qdx::data
