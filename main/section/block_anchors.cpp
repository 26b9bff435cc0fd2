#include "main/section/block_anchors.h"

namespace qdx::section {

Point reference_point(const data::BlockRecord& b) {
  switch (b.type()) {
    case BlockType::Polygon:
    case BlockType::Rectangle: return {b.polygon.ref_x, b.polygon.ref_y};
    case BlockType::Absorber: return {b.absorber.ref_x, b.absorber.ref_y};
    case BlockType::CatalogueAbsorber: return {b.catalogue_block.ref_x, b.catalogue_block.ref_y};
    default: return {b.caisson.ref_x, b.caisson.ref_y};
  }
}

Point label_anchor(const data::BlockRecord& b) {
  switch (b.type()) {
    case BlockType::Polygon:
    case BlockType::Rectangle: return {b.polygon.label_x, b.polygon.label_y};
    case BlockType::Absorber: return {b.absorber.label_x, b.absorber.label_y};
    case BlockType::CatalogueAbsorber: return {b.catalogue_block.label_x, b.catalogue_block.label_y};
    default: return {b.caisson.label_x, b.caisson.label_y};
  }
}

std::array<PointField, 3> placement_points(data::BlockRecord& b) {
  auto of = [](auto& part) {
    return std::array<PointField, 3>{PointField{part.ref_x, part.ref_y}, PointField{part.label_x, part.label_y},
                                     PointField{part.centroid_x, part.centroid_y}};
  };
  switch (b.type()) {
    case BlockType::Polygon:
    case BlockType::Rectangle: return of(b.polygon);
    case BlockType::Absorber: return of(b.absorber);
    case BlockType::CatalogueAbsorber: return of(b.catalogue_block);
    default: return of(b.caisson);
  }
}

}  // namespace qdx::section
