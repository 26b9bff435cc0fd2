// The partial-factor unit-weight class of blocks and infill layers that
// files before 3000 lack, told from their unit weights.
#include <cmath>

#include "main/datastore/older_data.h"

namespace qdx::data {
namespace {

constexpr double kMatch = 0.0001;
constexpr int16_t kOtherClass = 3;
constexpr int16_t kPlainConcreteClass = 1;

struct ClassWeights {
  int16_t weight_class;
  double saturated, wet, submerged;
};
const ClassWeights kClasses[] = {
    {0, 24.0, 24.0, 13.9},  // reinforced concrete
    {1, 22.6, 22.6, 12.5},  // plain concrete
    {2, 20.0, 18.0, 10.0},  // sand
};

bool matches(double a, double b) { return std::abs(a - b) < kMatch; }

}  // namespace

int16_t funGetGmtp(double saturated, double wet, double submerged) {
  for (const ClassWeights& c : kClasses)
    if (matches(saturated, c.saturated) && matches(wet, c.wet) && matches(submerged, c.submerged))
      return c.weight_class;
  return kOtherClass;
}

void subConvBlkGmtp(DesignData& data) {
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    BlockRecord& b = data.blocks.block_table[slot];
    switch (b.type()) {
      case BlockType::Polygon:
      case BlockType::Rectangle: {
        const auto& w = b.polygon.specific_weights;
        b.polygon.weight_class = funGetGmtp(w[2], w[0], w[1]);
        break;
      }
      case BlockType::Caisson:
      case BlockType::Cellular: {
        CaissonBlockData& c = b.caisson;
        // A caisson has no saturated weight: its weight in air serves for both.
        c.weight_class = funGetGmtp(c.specific_weights[0], c.specific_weights[0], c.specific_weights[1]);
        for (int j = 0; j < c.layer_count && j < kInfillLayers; ++j)
          c.layer_weight_class[j] = funGetGmtp(c.layer_saturated[j], c.layer_wet[j], c.layer_submerged[j]);
        break;
      }
      case BlockType::Absorber:
        b.absorber.weight_class = kPlainConcreteClass;
        break;
      case BlockType::CatalogueAbsorber:
        b.catalogue_block.weight_class = kPlainConcreteClass;
        break;
      default:
        break;
    }
  }
}

}  // namespace qdx::data
