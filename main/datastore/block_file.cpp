#include "main/datastore/block_file.h"

#include "main/datastore/block_outline.h"
#include "main/datastore/older_data.h"

namespace qdx::data {
namespace {

constexpr int kLastVersionWithoutSubmergedCatalogue = 3032;
constexpr int kFirstVersionWithWeightClasses = 3000;
constexpr int kFirstVersionWithStoredCaissonOutline = 3028;

}  // namespace

void prepare_blocks_for_writing(DesignData&) {}

void write_block_file(text::FieldWriter& w, const DesignData& data) { write_block_sections(w, data); }

void read_block_file(text::FieldReader& r, DesignData& data, int version) { read_block_sections(r, data, version); }

void block_file_fixups(DesignData& data, int version) {
  BlocksData& blocks = data.blocks;
  if (version <= kLastVersionWithoutSubmergedCatalogue) {
    for (int slot = 0; slot < kBlockSlots; ++slot) {
      BlockRecord& b = blocks.block_table[slot];
      if (b.type() != BlockType::CatalogueAbsorber) continue;
      auto& w = b.catalogue_block.specific_weights;
      w[1] = w[0] - data.conditions.water_unit_weight;
    }
  }
  if (version < kFirstVersionWithWeightClasses) subConvBlkGmtp(data);
  if (version < kFirstVersionWithStoredCaissonOutline) {
    for (int slot = 0; slot < kBlockSlots; ++slot)
      if (blocks.block_table[slot].type() == BlockType::Caisson) subSetBlkPts(blocks, slot);
  }
}

void write_block_sections(text::FieldWriter&, const DesignData&) {}

void read_block_sections(text::FieldReader&, DesignData&, int) {}

}  // namespace qdx::data
