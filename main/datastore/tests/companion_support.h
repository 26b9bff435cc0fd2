// Documents whose wall-block, intensity and time-history files carry a
// value of their own in every stored item, for the round trips of those
// files and for the full-document fixture.
#pragma once

#include <string>

#include "main/datastore/design_data.h"

namespace qdx::data::testing {

// Distinct values: reals 0.5, 1.5, 2.5, ... (exact with three decimals, so
// they survive the formatted sections), integers from 3 on.
class ValueSource {
 public:
  double real() { return 0.5 + n_++; }
  int16_t integer() { return static_cast<int16_t>(3 + n_++ % 20000); }
  std::string name(const char* stem) { return stem + std::to_string(n_++); }
  template <typename T, size_t N>
  void fill(std::array<T, N>& a, int n, int first = 0) {
    for (int i = first; i < first + n; ++i) a[i] = static_cast<T>(real());
  }

 private:
  int n_ = 0;
};

// Items of the head that every block part carries.
template <typename Part>
void fill_head(Part& p, ValueSource& v) {
  p.name = v.name("壁体");
  p.weight_class = static_cast<int16_t>(v.integer() % 4);
  p.ref_x = v.real();
  p.ref_y = -v.real();
  v.fill(p.specific_weights, 6);
  p.label_x = v.real();
  p.label_y = v.real();
  p.centroid_x = v.real();
  p.centroid_y = v.real();
}

inline void fill_polygon(BlockRecord& b, int16_t type, ValueSource& v) {
  b.block_type = type;
  PolygonBlockData& p = b.polygon;
  fill_head(p, v);
  p.reserved_real = v.real();
  p.vertex_count = 7;
  p.reserved_count = v.integer();
  v.fill(p.vertex_x, kPolygonVertexLimit);
  v.fill(p.vertex_y, kPolygonVertexLimit);
  // Only polygons and rectangles carry their lengths.
  if (type == 0 || type == 1) {
    p.weight_length = v.real();
    p.metre_length = v.real();
  }
}

inline void fill_caisson(BlockRecord& b, int16_t type, int16_t layers, ValueSource& v) {
  b.block_type = type;
  CaissonBlockData& c = b.caisson;
  fill_head(c, v);
  c.footing_type = static_cast<int16_t>(type == 2 ? 3 : 5);
  c.reserved_real = v.real();
  c.rooms_across = 4;
  c.rooms_along = 2;
  for (auto* a : {&c.heights, &c.widths, &c.lengths, &c.haunches}) v.fill(*a, 4);
  v.fill(c.room_widths, 8);
  v.fill(c.room_lengths, 8);
  c.layer_count = layers;
  for (int j = 0; j < 8; ++j) {
    c.layer_names[j] = j < layers ? v.name("中詰") : "";
    c.layer_thickness[j][0] = v.real();
    if (j < layers) v.fill(c.layer_thickness[j], 7, 1);
  }
  v.fill(c.layer_saturated, 8);
  v.fill(c.layer_wet, 8);
  v.fill(c.layer_submerged, 8);
  for (int j = 0; j < 8; ++j) c.layer_weight_class[j] = static_cast<int16_t>(j % 4);
  c.outline_count = 12;
  v.fill(c.outline_x, 148);
  v.fill(c.outline_y, 148);
  c.point_count = 60;
  c.layer_thickness_mode = 1;
  if (type == 3) {
    for (int j = 0; j < 8; ++j) c.layer_pullout[j] = static_cast<int16_t>(j % 4);
    c.side_walls = 1;
    for (SlitGroup& g : c.slits) {
      g.has_openings = 1;
      g.depth_from_crown = v.real();
      g.opening_height = v.real();
      v.fill(g.opening_widths, 8);
    }
  } else {
    c.rim_band = 1;
    c.rim_partition_lowered = 1;
    c.rim_height = v.real();
    c.rim_drop = v.real();
    c.rim_haunch_height = v.real();
    c.rim_side_wall = v.real();
    c.rim_partition = v.real();
    c.lift_count = 3;
    v.fill(c.lift_heights, 8);
  }
}

template <typename Part>
void fill_absorber_part(Part& a, ValueSource& v) {
  fill_head(a, v);
  a.volume = v.real();
  a.weight = v.real();
  a.width = v.real();
  a.height = v.real();
  a.length = v.real();
  v.fill(a.corner_x, 4);
  v.fill(a.corner_y, 4);
  a.face_slope = v.real();
}

inline void fill_shape(AbsorberShape& s, int16_t layers, int16_t points, int16_t segments, ValueSource& v) {
  s.shape_name = v.name("消波ブロック, 型");
  s.shape_kind = v.name("種別");
  s.width = v.real();
  s.length = v.real();
  s.height = v.real();
  s.centroid_gx = v.real();
  s.centroid_gy = v.real();
  s.shape_volume = v.real();
  s.gx_mode = 1;
  s.shape_layer_count = layers;
  for (auto* a : {&s.layer_height, &s.layer_volume, &s.layer_total_volume, &s.layer_gx}) v.fill(*a, layers);
  s.shape_point_count = points;
  v.fill(s.shape_point_x, points, 1);
  v.fill(s.shape_point_y, points, 1);
  s.segment_count = segments;
  for (int k = 1; k <= segments; ++k) {
    s.segment_start[k] = static_cast<int16_t>(k);
    s.segment_end[k] = static_cast<int16_t>(k % points + 1);
    s.segment_dashed[k] = static_cast<int16_t>(k % 2);
  }
}

// Slots 0 to 7: polygon, rectangle, caisson, cellular block, absorber by
// dimensions, catalogue block, a type 5 (kept in the polygon layout) and a
// second catalogue block facing right; the others empty. Two shapes.
inline void fill_every_block_type(DesignData& d) {
  ValueSource v;
  BlocksData& b = d.blocks;
  fill_polygon(b.block_table[0], 0, v);
  fill_polygon(b.block_table[1], 1, v);
  fill_caisson(b.block_table[2], 2, 3, v);
  fill_caisson(b.block_table[3], 3, 5, v);
  b.block_table[4].block_type = 4;
  fill_absorber_part(b.block_table[4].absorber, v);
  for (int slot : {5, 7}) {
    BlockRecord& r = b.block_table[slot];
    r.block_type = 8;
    fill_absorber_part(r.catalogue_block, v);
    r.catalogue_block.shape_index = static_cast<int16_t>(slot == 5 ? 0 : 1);
    r.catalogue_block.orientation = static_cast<int16_t>(slot == 5 ? 0 : 1);
  }
  fill_polygon(b.block_table[6], 5, v);
  for (int slot = 0; slot < 8; ++slot) b.block_labels[slot] = static_cast<int16_t>(7 - slot);
  b.block_labels[12] = 9;  // a deleted block's label stays
  b.stored_block_count = 8;
  b.block_count = 8;
  b.catalogue_count = 2;
  fill_shape(b.catalogue_shapes[0], 4, 6, 7, v);
  fill_shape(b.catalogue_shapes[1], 2, 4, 4, v);
  b.catalogue_shapes[1].gx_mode = 0;
}

// Every case of both tables: rows on both faces (a face without rows in
// one case), every uplift, buoyancy modes and line levels.
inline void fill_intensities(DesignData& d) {
  ValueSource v;
  for (auto* table : {&d.intensity.wave_intensity_table, &d.intensity.tsunami_intensity_table}) {
    for (int c = 0; c < 8; ++c) {
      PressureIntensity& p = (*table)[c];
      p.band_count = {static_cast<int16_t>(c == 3 ? 0 : 1 + c % 9), static_cast<int16_t>(8 - c)};
      for (int face = 0; face < 2; ++face)
        for (int row = 0; row < p.band_count[face]; ++row)
          for (int end = 0; end < 2; ++end) {
            p.band_level[face][row][end] = v.real();
            p.band_intensity[face][row][end] = -v.real();
          }
      for (auto& point : p.point_uplift)
        for (auto& kind : point)
          for (double& side : kind) side = v.real();
      p.buoyancy_mode = static_cast<int16_t>(c % 4);
      p.line_level = {v.real(), -v.real()};
    }
  }
}

// Three samples that are neither equidistant nor increasing.
inline void fill_time_history(DesignData& d) {
  TimeHistory& h = d.time_history;
  h.history_title = "wave, \"east\" gauge.csv";
  h.sample_count = 3;
  h.sample_time = {0, 2.5, 1.25, 0};
  h.front_level = {1.5, 3.25, -0.75, 0};
  h.back_level = {0.5, 1, 2.125, 0};
  subTuWtlStat(h);
}

}  // namespace qdx::data::testing
