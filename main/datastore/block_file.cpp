#include "main/datastore/block_file.h"

#include "main/datastore/block_outline.h"
#include "main/datastore/block_records.h"
#include "main/datastore/block_sections.h"
#include "main/datastore/older_data.h"
#include "main/datastore/record_io.h"

namespace qdx::data {
namespace {

constexpr int kLastVersionWithoutSubmergedCatalogue = 3032;
constexpr int kFirstVersionWithWeightClasses = 3000;
constexpr int kFirstVersionWithStoredCaissonOutline = 3028;

}  // namespace

void prepare_blocks_for_writing(DesignData& data) {
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    BlockRecord& b = data.blocks.block_table[slot];
    switch (b.type()) {
      case BlockType::Caisson:
      case BlockType::Cellular:
        trim_in_place(b.caisson.name);
        for (int j = 0; j < kStoredLayerNames; ++j) trim_in_place(b.caisson.layer_names[j]);
        break;
      case BlockType::Absorber:
        trim_in_place(b.absorber.name);
        break;
      case BlockType::CatalogueAbsorber:
        trim_in_place(b.catalogue_block.name);
        break;
      default:
        trim_in_place(b.polygon.name);
        break;
    }
  }
}

void write_blocks_as(text::FieldWriter& w, const DesignData& data, int version) {
  RecordWriter plain(w);
  ThreeDecimalsWriter formatted(w);
  // The writer only reads the items it is given: the section functions take
  // the data by reference because the reader fills the same items.
  auto& d = const_cast<DesignData&>(data);
  for (const BlockSection& s : block_sections())
    if (version >= s.gate) s.lines(s.three_decimals ? static_cast<RecordIo&>(formatted) : plain, d, version);
}

void write_block_file(text::FieldWriter& w, const DesignData& data) { write_blocks_as(w, data, kCurrentFormatVersion); }

void read_block_file(text::FieldReader& r, DesignData& data, int version) {
  RecordReader io(r);
  for (const BlockSection& s : block_sections()) {
    if (version >= s.gate)
      s.lines(io, data, version);
    else if (s.missing)
      s.missing(data);
  }
}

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

}  // namespace qdx::data
