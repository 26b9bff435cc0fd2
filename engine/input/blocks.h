// The wall blocks of "QBTBLK.CAL": 20 slots, each with the sub-record of its
// type, the label numbers and the catalogue of vertical wave-absorbing block
// shapes. Names are CP932 bytes.
#pragma once

#include <string>

#include "shared/codes.h"

namespace qdx::engine {

// Matches the 118 values per axis that read_polygon always consumes.
constexpr int kPolygonVertices = 118;
// Matches the 148 floats per axis that read_caisson always consumes.
constexpr int kCaissonOutline = 148;
constexpr int kFillLayers = 8;
constexpr int kRooms = 8;
// The catalogue holds what the main program can write: 21 shapes, 51 layer
// rows, 100 points and 100 segments (points and segments from index 1).
constexpr int kAbsorberShapes = 21;
constexpr int kShapeLayers = 51;
// One more than the 100 points and segments allowed, because index 0 is left unused and counting
// starts at 1.
constexpr int kShapePoints = 101;

// Block types -1, 0, 1.
struct PolygonPart {
  // block_type is the copy read from the sub-record's own line; the second integer of the head
  // lands in kept_a.
  int block_type = 0, kept_a = 0, weight_class = 0;
  std::string name;  // at most 23 bytes
  double ref_x = 0, ref_y = 0, kept_real = 0;
  double gamma_wet = 0, gamma_sub = 0, gamma_sat = 0, gamma_kept[3] = {};
  double label_x = 0, label_y = 0, centroid_x = 0, centroid_y = 0;
  // point_count is checked against kPolygonVertices only for type 0.
  int point_count = 0, kept_count = 0;
  double vertex_x[kPolygonVertices] = {}, vertex_y[kPolygonVertices] = {};
  int kept_tail[3] = {};
  // Filled by the later sections of the file, and only for types 0 and 1.
  double weight_length = 0, metre_length = 0;
};

// One line of the file: flag, depth, height and one width per room.
struct SlitRow {
  int slit_flag = 0;
  double slit_depth = 0, slit_height = 0;
  double slit_width[kRooms] = {};
};

// Block types 2 (caisson) and 3 (cellular block).
struct CaissonPart {
  // The second head integer lands in footing_kind here.
  int block_type = 0, footing_kind = 0, weight_class = 0;
  std::string name;
  double ref_x = 0, ref_y = 0, kept_real = 0;
  double gamma_wet = 0, gamma_sub = 0, gamma_kept[4] = {};
  double label_x = 0, label_y = 0, centroid_x = 0, centroid_y = 0;
  int rooms_x = 0, rooms_y = 0;
  double height = 0, slab_thickness = 0, footing_height = 0, wall_height = 0;
  double width = 0, footing_length = 0, side_wall_thickness = 0, partition_thickness_x = 0;
  double length = 0, end_wall_thickness = 0, partition_thickness_y = 0, metre_length = 0;
  double haunch = 0, bottom_haunch = 0, footing_haunch = 0, kept_dimension = 0;
  double room_width[kRooms] = {}, room_length[kRooms] = {};
  int fill_layers = 0;
  std::string fill_name[kFillLayers];
  // Indexed [layer][room]. Column 0 comes from the record itself; rows for the first fill_layers
  // layers are replaced in full by a later section.
  double fill_thickness[kFillLayers][kRooms] = {};
  double fill_gamma_sat[kFillLayers] = {}, fill_gamma_wet[kFillLayers] = {}, fill_gamma_sub[kFillLayers] = {};
  int outline_count = 0;
  // Stored as float; blk_point_xy rounds each value when it widens it to double.
  float outline_x[kCaissonOutline] = {}, outline_y[kCaissonOutline] = {};
  int kept_points = 0;
  int fill_class[kFillLayers] = {};
  int fill_pullout[kFillLayers] = {};
  int fill_option = 0;
  int side_walls = 0;
  // Read only for type 3, one line per row.
  SlitRow slit_rows[4];
  // The band, lift and band_* fields that follow are read only for type 2.
  int band = 0;
  double band_height = 0, band_haunch = 0, band_side_widening = 0, band_partition_widening = 0;
  int lift_count = 0;
  double lift_height[8] = {};
  double band_depth = 0;
  int band_lower_partitions = 0;
};

// Block type 4.
struct AbsorberPart {
  int block_type = 0, kept_a = 0, weight_class = 0;
  std::string name;
  double ref_x = 0, bottom = 0, volume = 0;
  double gamma_wet = 0, gamma_sub = 0, gamma_kept[4] = {};
  double label_x = 0, label_y = 0, gx = 0, gy = 0;
  double weight = 0, size_b = 0, size_h = 0, size_l = 0;
  double corner_x[4] = {}, corner_y[4] = {};
  double kept_slope = 0;
};

// Block type 8.
struct LayeredAbsorberPart {
  int block_type = 0, kept_a = 0, weight_class = 0;
  std::string name;
  double ref_x = 0, bottom = 0, kept_real = 0;
  double gamma_wet = 0, gamma_sub = 0, gamma_kept[4] = {};
  double label_x = 0, label_y = 0, kept_centroid[2] = {};
  double weight = 0, size_b = 0, size_h = 0, size_l = 0;
  double corner_x[4] = {}, corner_y[4] = {};
  double kept_slope = 0;
  int shape_index = 0;
  int orientation = 0;  // 0 as defined, else mirrored
};

struct BlockRecord {
  // Only the sub-record that matches block_type is read; the default -1 marks an empty slot, which
  // is skipped when labels are checked and when the bottom level is computed.
  int block_type = -1;  // BlockType
  PolygonPart polygon;
  CaissonPart caisson;
  AbsorberPart absorber;
  LayeredAbsorberPart layered;
};

struct AbsorberShape {
  std::string name, kind;  // at most 63 bytes each
  double size_b = 0, size_l = 0, size_h = 0, gx = 0, gy = 0, volume = 0;
  // Read in a later section of the file, after the shape's own record.
  int x_table = 0;
  int layer_count = 0;
  double layer_level[kShapeLayers] = {}, layer_area[kShapeLayers] = {};
  double layer_volume[kShapeLayers] = {}, layer_gx[kShapeLayers] = {};
  int point_count = 0;
  double point_x[kShapePoints] = {}, point_y[kShapePoints] = {};
  int segment_count = 0;
  // Used from index 1 to segment_count, like the point arrays.
  int segment_from[kShapePoints] = {}, segment_to[kShapePoints] = {}, segment_kind[kShapePoints] = {};
};

struct BlockTable {
  int header[2] = {};
  BlockRecord block[kBlockSlots];
  // Checked against kBlockSlots only for slots whose type is 0 or more.
  int block_label_no[kBlockSlots] = {};
  int absorber_shape_count = 0;
  // Only the first absorber_shape_count entries are read.
  AbsorberShape shape[kAbsorberShapes];
};

}  // namespace qdx::engine
