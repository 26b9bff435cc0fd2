#include "main/datastore/block_sections.h"

#include "main/datastore/block_records.h"

namespace qdx::data {
namespace {

constexpr int kFirstVersionWithFullOutlines = 2130;
constexpr int kStoredLifts = 8;
constexpr int kStoredSlitWidths = 8;

// A count that a loop below runs to, read and checked in an earlier
// section: it must still fit its table here.
void require_within(const RecordIo& io, int v, int highest) {
  if (v >= 0 && v <= highest) return;
  std::string what = "count " + std::to_string(v) + " beyond " + std::to_string(highest);
  if (io.reading()) throw text::ReadFailure(what);
  throw TableOverflow(what);
}

std::span<BlockRecord> slots(DesignData& d) { return std::span(d.blocks.block_table).first(kBlockSlots); }

// Section 1.
void block_count_lines(RecordIo& io, DesignData& d, int) {
  int16_t scratch = 0;
  io.line(scratch);
  io.line(d.blocks.stored_block_count);
  if (io.reading()) d.blocks.block_count = 0;
}

// Section 2.
void record_lines(RecordIo& io, DesignData& d, int version) {
  const int outline = version >= kFirstVersionWithFullOutlines ? kCaissonOutlineValues : kOlderCaissonOutlineValues;
  for (BlockRecord& b : slots(d)) {
    io.line(b.block_type);
    if (io.reading() && b.block_type >= 0) ++d.blocks.block_count;
    // Every layout opens with its own copy of the type (the engine reads it
    // into the block's sub-record); the slot's line above decides the layout.
    int16_t layout_type = b.block_type;
    io.line(layout_type);
    block_record_lines(io, b, outline);
  }
}

// Section 3.
void label_lines(RecordIo& io, DesignData& d, int) {
  for (int slot = 0; slot < kBlockSlots; ++slot) io.bounded(d.blocks.block_labels[slot], 0, kBlockSlots - 1);
  io.end_line();
}
void labels_in_slot_order(DesignData& d) {
  int16_t next = 0;
  for (int slot = 0; slot < kBlockSlots; ++slot)
    if (d.blocks.block_table[slot].block_type >= 0) d.blocks.block_labels[slot] = next++;
}

// Section 4.
void shape_lines(RecordIo& io, AbsorberShape& s) {
  io.text(s.shape_name, TextForm::AsStored);
  io.text(s.shape_kind, TextForm::AsStored);
  io.real(s.width);
  io.real(s.height);
  io.real(s.length);
  io.real(s.shape_volume);
  io.real(s.centroid_gx);
  io.real(s.centroid_gy);
  io.end_line();
  io.count(s.shape_layer_count, kShapeLayers);
  io.end_line();
  for (int k = 0; k < s.shape_layer_count; ++k) {
    io.real(s.layer_height[k]);
    io.real(s.layer_volume[k]);
    io.real(s.layer_total_volume[k]);
    io.end_line();
  }
  io.count(s.shape_point_count, kShapePoints - 1);
  io.end_line();
  for (int k = 1; k <= s.shape_point_count; ++k) {
    io.real(s.shape_point_x[k]);
    io.real(s.shape_point_y[k]);
    io.end_line();
  }
  io.count(s.segment_count, kShapeSegments - 1);
  io.end_line();
  for (int k = 1; k <= s.segment_count; ++k) {
    io.count(s.segment_start[k], kShapePoints - 1);
    io.count(s.segment_end[k], kShapePoints - 1);
    io.end_line();
  }
}
void catalogue_lines(RecordIo& io, DesignData& d, int) {
  io.count(d.blocks.catalogue_count, kCatalogueSlots);
  io.end_line();
  for (int s = 0; s < d.blocks.catalogue_count; ++s) shape_lines(io, d.blocks.catalogue_shapes[s]);
}

// Sections 5 and 6: a line per slot, zeros for the slots without the values.
void layer_value_line(RecordIo& io, std::array<int16_t, kInfillLayers>& values, bool carried) {
  std::array<int16_t, kInfillLayers> scratch{};
  io.line(carried ? values : scratch, kStoredLayerValues);
}
void weight_class_lines(RecordIo& io, DesignData& d, int) {
  for (BlockRecord& b : slots(d)) layer_value_line(io, b.caisson.layer_weight_class, b.is_caisson_or_cellular());
}
void pullout_lines(RecordIo& io, DesignData& d, int) {
  for (BlockRecord& b : slots(d)) layer_value_line(io, b.caisson.layer_pullout, b.type() == BlockType::Cellular);
}

// Section 7.
void thickness_lines(RecordIo& io, DesignData& d, int) {
  for (BlockRecord& b : slots(d)) {
    if (!b.is_caisson_or_cellular()) continue;
    CaissonBlockData& c = b.caisson;
    require_within(io, c.layer_count, kInfillLayers);
    for (int j = 0; j < c.layer_count; ++j) io.line(c.layer_thickness[j], kStoredRooms);
    io.line(c.layer_thickness_mode);
  }
}
// Older files hold one thickness per layer, that of room 0.
void thickness_of_room_zero(DesignData& d) {
  for (BlockRecord& b : slots(d)) {
    if (!b.is_caisson_or_cellular()) continue;
    CaissonBlockData& c = b.caisson;
    for (int j = 0; j < c.layer_count && j < kInfillLayers; ++j)
      for (int k = 1; k < c.rooms_across && k < kCaissonRoomsMax; ++k)
        c.layer_thickness[j][k] = c.layer_thickness[j][0];
    c.layer_thickness_mode = 0;
  }
}

// Section 8.
void length_lines(RecordIo& io, DesignData& d, int) {
  for (BlockRecord& b : slots(d)) {
    if (!b.is_polygon_or_rectangle()) continue;
    io.real(b.polygon.weight_length);
    io.real(b.polygon.metre_length);
    io.end_line();
  }
}
void unit_lengths(DesignData& d) {
  for (BlockRecord& b : slots(d)) {
    if (!b.is_polygon_or_rectangle()) continue;
    b.polygon.weight_length = 1.0;
    b.polygon.metre_length = 1.0;
  }
}

// Section 9.
void layer_gx_lines(RecordIo& io, DesignData& d, int) {
  require_within(io, d.blocks.catalogue_count, kCatalogueSlots);
  for (int s = 0; s < d.blocks.catalogue_count; ++s) {
    AbsorberShape& shape = d.blocks.catalogue_shapes[s];
    io.line(shape.gx_mode);
    require_within(io, shape.shape_layer_count, kShapeLayers);
    for (int k = 0; k < shape.shape_layer_count; ++k) io.line(shape.layer_gx[k]);
  }
}

// Section 10.
void slit_lines(RecordIo& io, DesignData& d, int) {
  for (BlockRecord& b : slots(d)) {
    if (b.type() != BlockType::Cellular) continue;
    io.line(b.caisson.side_walls);
    for (SlitGroup& g : b.caisson.slits) {
      io.integer(g.has_openings);
      io.real(g.depth_from_crown);
      io.real(g.opening_height);
      io.line(g.opening_widths, kStoredSlitWidths);
    }
  }
}

// Sections 11 to 13.
void rim_and_lift_lines(RecordIo& io, DesignData& d, int) {
  for (BlockRecord& b : slots(d)) {
    if (b.type() != BlockType::Caisson) continue;
    CaissonBlockData& c = b.caisson;
    io.integer(c.rim_band);
    io.real(c.rim_height);
    io.real(c.rim_haunch_height);
    io.real(c.rim_side_wall);
    io.real(c.rim_partition);
    io.end_line();
    io.count(c.lift_count, kStoredLifts);
    io.line(c.lift_heights, kStoredLifts);
  }
}
void rim_drop_lines(RecordIo& io, DesignData& d, int) {
  for (BlockRecord& b : slots(d))
    if (b.type() == BlockType::Caisson) io.line(b.caisson.rim_drop);
}
void lowered_partition_lines(RecordIo& io, DesignData& d, int) {
  for (BlockRecord& b : slots(d))
    if (b.type() == BlockType::Caisson) io.line(b.caisson.rim_partition_lowered);
}

// Section 14.
void segment_style_lines(RecordIo& io, DesignData& d, int) {
  require_within(io, d.blocks.catalogue_count, kCatalogueSlots);
  for (int s = 0; s < d.blocks.catalogue_count; ++s) {
    AbsorberShape& shape = d.blocks.catalogue_shapes[s];
    require_within(io, shape.segment_count, kShapeSegments - 1);
    for (int k = 1; k <= shape.segment_count; ++k) io.line(shape.segment_dashed[k]);
  }
}

const BlockSection kSections[] = {
    {0, block_count_lines},
    {0, record_lines},
    {2200, label_lines, labels_in_slot_order},
    {2200, catalogue_lines, nullptr, true},
    {3000, weight_class_lines},
    {3007, pullout_lines},
    {3009, thickness_lines, thickness_of_room_zero},
    {3011, length_lines, unit_lengths},
    {3013, layer_gx_lines, nullptr, true},
    {3015, slit_lines},
    {3027, rim_and_lift_lines},
    {3028, rim_drop_lines},
    {3029, lowered_partition_lines},
    {4003, segment_style_lines, nullptr, true},
};

}  // namespace

std::span<const BlockSection> block_sections() { return kSections; }

}  // namespace qdx::data
