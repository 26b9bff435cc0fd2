#include "main/datastore/block_records.h"

namespace qdx::data {
namespace {

constexpr int kStoredUnitWeights = 6;
constexpr int kStoredDimensions = 4;
constexpr int kStoredLayers = kStoredLayerNames;
constexpr int kStoredVertices = kPolygonVertexLimit;  // elements 0..117
constexpr int kStoredPointsMax = kCaissonPoints - 1;  // the file carries 148 per list
constexpr int kPlaceholders = 223;

void placeholder(RecordIo& io) {
  int16_t scratch = 0;
  io.integer(scratch);
}

// Name, reference point, a real, unit weights, label anchor and centre of
// gravity: the head that every layout shares from its line 4.
template <typename Part>
void head_lines(RecordIo& io, Part& p, double& third_real) {
  io.text(p.name, TextForm::BlockName);
  io.line(p.ref_x);
  io.line(p.ref_y);
  io.line(third_real);
  io.line(p.specific_weights, kStoredUnitWeights);
  io.real(p.label_x);
  io.real(p.label_y);
  io.end_line();
  io.real(p.centroid_x);
  io.real(p.centroid_y);
  io.end_line();
}

void caisson_lines(RecordIo& io, CaissonBlockData& c, int outline_values) {
  io.line(c.footing_type);
  io.line(c.weight_class);
  head_lines(io, c, c.reserved_real);
  io.count(c.rooms_across, kCaissonRoomsMax);
  io.end_line();
  io.count(c.rooms_along, kCaissonRoomsMax);
  io.end_line();
  io.line(c.heights, kStoredDimensions);
  io.line(c.widths, kStoredDimensions);
  io.line(c.lengths, kStoredDimensions);
  io.line(c.haunches, kStoredDimensions);
  io.line(c.room_widths, kStoredRooms);
  io.line(c.room_lengths, kStoredRooms);
  io.count(c.layer_count, kInfillLayers);
  io.end_line();
  for (int j = 0; j < kStoredLayers; ++j) io.text(c.layer_names[j], TextForm::LayerName);
  for (int j = 0; j < kStoredLayers; ++j) io.real(c.layer_thickness[j][0]);
  io.end_line();
  io.line(c.layer_saturated, kStoredLayers);
  io.line(c.layer_wet, kStoredLayers);
  io.line(c.layer_submerged, kStoredLayers);
  io.count(c.outline_count, kStoredPointsMax);
  io.end_line();
  lines_of_ten(io, c.outline_x, outline_values);
  lines_of_ten(io, c.outline_y, outline_values);
  io.count(c.point_count, kStoredPointsMax);
  io.end_line();
}

void polygon_lines(RecordIo& io, PolygonBlockData& p) {
  placeholder(io);
  io.end_line();
  io.line(p.weight_class);
  head_lines(io, p, p.reserved_real);
  io.count(p.vertex_count, kPolygonVertexLimit);
  io.end_line();
  io.line(p.reserved_count);
  lines_of_ten(io, p.vertex_x, kStoredVertices);
  lines_of_ten(io, p.vertex_y, kStoredVertices);
  placeholder_lines(io, 3, 3);
}

// Lines 2 to 17 of the absorber and catalogue layouts.
template <typename Part>
void absorber_lines(RecordIo& io, Part& a) {
  placeholder(io);
  io.end_line();
  io.line(a.weight_class);
  head_lines(io, a, a.volume);
  io.line(a.weight);
  io.line(a.width);
  io.line(a.height);
  io.line(a.length);
  io.line(a.corner_x, 4);
  io.line(a.corner_y, 4);
  io.line(a.face_slope);
}

}  // namespace

void placeholder_lines(RecordIo& io, int n, int per_line) {
  for (int i = 0; i < n; ++i) {
    placeholder(io);
    if (i % per_line == per_line - 1 || i == n - 1) io.end_line();
  }
}

void block_record_lines(RecordIo& io, BlockRecord& b, int outline_values) {
  switch (b.type()) {
    case BlockType::Caisson:
    case BlockType::Cellular:
      caisson_lines(io, b.caisson, outline_values);
      return;
    case BlockType::Absorber:
      absorber_lines(io, b.absorber);
      placeholder_lines(io, kPlaceholders, 10);
      placeholder_lines(io, 5, 5);
      return;
    case BlockType::CatalogueAbsorber:
      absorber_lines(io, b.catalogue_block);
      io.bounded(b.catalogue_block.shape_index, -1, kCatalogueSlots - 1);
      io.end_line();
      io.line(b.catalogue_block.orientation);
      placeholder_lines(io, kPlaceholders, 10);
      placeholder_lines(io, 3, 3);
      return;
    default:
      // Empty slots and any type without a layout of its own.
      polygon_lines(io, b.polygon);
      return;
  }
}

}  // namespace qdx::data
