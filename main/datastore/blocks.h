// The wall blocks of a document: 20 slots (labels A to T), each either empty
// or one block of a BlockType, and the catalogue of vertical wave-absorbing
// block shapes that catalogue blocks refer to.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "main/datastore/table_sizes.h"

namespace qdx::data {

// Openings of one wall of a cellular block.
struct SlitGroup {
  int16_t has_openings = 0;
  double depth_from_crown = 0;
  double opening_height = 0;
  std::array<double, 9> opening_widths{};  // chambers 1..8 in elements 0..7

  bool operator==(const SlitGroup&) const = default;
};

// Caisson (2) and cellular block (3).
struct CaissonBlockData {
  int16_t footing_type = 1;  // 1..7, 5 none
  int16_t weight_class = 0;
  std::string name;
  double ref_x = 0, ref_y = 0;
  double reserved_real = 0;
  std::array<double, 7> specific_weights{24.0, 13.9, 0, 0, 0, 0, 0};
  double label_x = 0, label_y = 0;
  double centroid_x = 0, centroid_y = 0;
  int16_t rooms_across = 0;
  int16_t rooms_along = 0;
  std::array<double, 5> heights{};   // H, bottom slab, footing height, inner height
  std::array<double, 5> widths{};    // B, footing length, side wall, partition
  std::array<double, 5> lengths{};   // L, side wall, partition, per-metre length
  std::array<double, 5> haunches{};  // haunch width, haunch height, footing haunch
  std::array<double, 9> room_widths{};
  std::array<double, 9> room_lengths{};
  int16_t layer_count = 0;
  std::array<std::string, kInfillLayers> layer_names{};
  std::array<std::array<double, 9>, kInfillLayers> layer_thickness{};  // (layer, room across)
  std::array<double, kInfillLayers> layer_saturated{};
  std::array<double, kInfillLayers> layer_wet{};
  std::array<double, kInfillLayers> layer_submerged{};
  std::array<int16_t, kInfillLayers> layer_weight_class{};
  int16_t outline_count = 0;
  std::array<double, kCaissonPoints> outline_x{};
  std::array<double, kCaissonPoints> outline_y{};
  int16_t point_count = 0;
  std::array<int16_t, kInfillLayers> layer_pullout{};
  int16_t layer_thickness_mode = 0;
  int16_t side_walls = 0;
  std::array<SlitGroup, kSlitGroups> slits{};
  int16_t rim_band = 0;
  int16_t rim_partition_lowered = 0;
  double rim_height = 0;
  double rim_drop = 0;
  double rim_haunch_height = 0;
  double rim_side_wall = 0;
  double rim_partition = 0;
  int16_t lift_count = 0;
  std::array<double, 9> lift_heights{};

  bool operator==(const CaissonBlockData&) const = default;
};

// Polygon (0) and rectangle (1).
struct PolygonBlockData {
  std::string name;
  int16_t weight_class = -1;  // -1 not set
  double ref_x = 0, ref_y = 0;
  double reserved_real = 0;
  std::array<double, 7> specific_weights{};
  double label_x = 0, label_y = 0;
  double centroid_x = 0, centroid_y = 0;
  int16_t vertex_count = 0;
  int16_t reserved_count = 0;
  std::array<double, kPolygonVertices> vertex_x{};
  std::array<double, kPolygonVertices> vertex_y{};
  double weight_length = 1.0;
  double metre_length = 1.0;

  bool operator==(const PolygonBlockData&) const = default;
};

// Vertical wave-absorbing block by dimensions (4).
struct AbsorberBlockData {
  std::string name;
  int16_t weight_class = 1;
  double ref_x = 0, ref_y = 0;
  double volume = 0;
  std::array<double, 7> specific_weights{};
  double label_x = 0, label_y = 0;
  double centroid_x = 0, centroid_y = 0;
  double weight = 0;
  double width = 0;
  double height = 0;
  double length = 0;
  std::array<double, 5> corner_x{};
  std::array<double, 5> corner_y{};
  double face_slope = 0;

  bool operator==(const AbsorberBlockData&) const = default;
};

// Vertical wave-absorbing block from the shape catalogue (8).
struct CatalogueBlockData {
  std::string name;
  int16_t weight_class = 1;
  double ref_x = 0, ref_y = 0;
  double volume = 0;
  std::array<double, 7> specific_weights{22.6, 12.5, 0, 0, 0, 0, 0};
  double label_x = 0, label_y = 0;
  double centroid_x = 0, centroid_y = 0;
  double weight = 0;
  double width = 0;
  double height = 0;
  double length = 0;
  std::array<double, 5> corner_x{};
  std::array<double, 5> corner_y{};
  double face_slope = 0;
  int16_t shape_index = -1;  // slot in the catalogue, -1 none
  int16_t orientation = 0;   // 0 left-facing, 1 right-facing (mirrored)

  bool operator==(const CatalogueBlockData&) const = default;
};

// All four parts are kept side by side: the editors write only the part of
// the block's type, so a type change never loses what the others held.
struct BlockRecord {
  int16_t block_type = -1;
  CaissonBlockData caisson;
  PolygonBlockData polygon;
  AbsorberBlockData absorber;
  CatalogueBlockData catalogue_block;

  BlockType type() const { return static_cast<BlockType>(block_type); }
  bool is_caisson_or_cellular() const { return type() == BlockType::Caisson || type() == BlockType::Cellular; }
  bool is_polygon_or_rectangle() const { return type() == BlockType::Polygon || type() == BlockType::Rectangle; }
  bool operator==(const BlockRecord&) const = default;
};

// One vertical wave-absorbing block shape as read from its shape file.
struct AbsorberShape {
  std::string shape_name;
  std::string shape_kind;
  double width = 0;   // B
  double length = 0;  // L
  double height = 0;  // H
  double centroid_gx = 0;
  double centroid_gy = 0;
  double shape_volume = 0;
  double shape_spare = 0;
  int16_t gx_mode = 0;  // 0 one Gx for all layers, 1 per layer
  int16_t shape_layer_count = 0;  // at most 51
  std::array<double, kShapeLayers> layer_height{};
  std::array<double, kShapeLayers> layer_volume{};
  std::array<double, kShapeLayers> layer_total_volume{};
  std::array<double, kShapeLayers> layer_gx{};
  int16_t shape_point_count = 0;  // at most 100, points 1 onward
  std::array<double, kShapePoints> shape_point_x{};
  std::array<double, kShapePoints> shape_point_y{};
  int16_t segment_count = 0;  // at most 100, segments 1 onward
  std::array<int16_t, kShapeSegments> segment_start{};
  std::array<int16_t, kShapeSegments> segment_end{};
  std::array<int16_t, kShapeSegments> segment_dashed{};

  bool operator==(const AbsorberShape&) const = default;
};

struct BlocksData {
  std::array<BlockRecord, kBlockTableSlots> block_table{};
  std::array<int16_t, kBlockTableSlots> block_labels{};  // 0..19 stand for "A".."T"
  int16_t stored_block_count = 0;  // second line of the block file, carried unchanged
  int16_t block_count = 0;         // registered blocks
  // The AbsorberCatalogue.
  int16_t catalogue_count = 0;
  std::array<AbsorberShape, kCatalogueSlots> catalogue_shapes{};
  // The shape being edited by the shape-catalogue editor; never stored.
  AbsorberShape shape_edit_record;
};

// The label letters a block can carry: 0 "A" .. 19 "T", one per used slot.
constexpr int kBlockLabels = 20;

// The letter to offer a new block: the lowest label index 0..19 that no
// occupied slot 0..19 carries, -1 when all twenty are taken. (The number of
// registered blocks is no such letter once a block has been deleted.)
int16_t first_free_label(const BlocksData& blocks);

// Resets one slot (0..20) to an empty block; labels and counts stay.
void subInitBlk(BlocksData& blocks, int slot);

// Empties a shape: texts empty, every value and count 0.
void subClearShbShape(AbsorberShape& shape);

// Removes shape `index` from the catalogue unless a catalogue block in slots
// 0..19 still uses it: the later shapes move down by one and the blocks that
// refer to them follow. An index outside the catalogue changes nothing.
void subDelShbCatalog(BlocksData& blocks, int index);

}  // namespace qdx::data
