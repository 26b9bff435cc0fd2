// Rows of the check-point, intensity and wall-block exchange files.
#include "examples/tests/contract_tables.h"

namespace qdx::examples::testing {
namespace {

using V = std::vector<double>;
using T = std::vector<std::string>;
using data::DesignData;
using engine::Run;

// Appends the first n elements of a, each cast to double, so that int, short and float fields join
// one vector of doubles. a only needs operator[], and n must not exceed its length, which is why
// callers pass the tables' fixed widths, such as 20 related blocks or 7 backfill values.
template <typename A>
void add(V& v, const A& a, int n) {
  for (int i = 0; i < n; ++i) v.push_back(static_cast<double>(a[i]));
}

// Flattens a data-store check point into the same 44 positions that point_read fills from the
// engine record: 3 leading values, 20 related blocks, 4 coordinates, 2 front-toe and 2 rear-toe
// values, friction, backfill kind, 7 backfill values and 4 trailing values. Position, not name,
// pairs the two sides, so a field added to one function needs its partner at the same place in the
// other.
V point_written(const data::CheckPoint& p) {
  // point_number, point_spare and related_block_count take the three slots that point_read fills
  // from p.kept.
  V v{double(p.point_number), double(p.point_spare), double(p.related_block_count)};
  add(v, p.related_blocks, 20);
  // point_x[0], point_x[1], point_y[0] and point_y[1] line up with check_x, negative_x,
  // check_level and negative_level on the engine side.
  add(v, p.point_x, 2);
  add(v, p.point_y, 2);
  add(v, p.front_toe, 2);
  add(v, p.rear_toe, 2);
  v.push_back(p.friction_coefficient);
  v.push_back(p.backfill_kind);
  add(v, p.backfill_values, 7);
  for (double x : {p.mound_width, p.mound_thickness, double(p.backfill_material), p.apparent_seismic_coefficient})
    v.push_back(x);
  return v;
}
// Reads the engine's check point in the same 44-position order. Here the four coordinates come
// from single fields, while the written side takes them from two-element arrays.
V point_read(const engine::CheckPoint& p) {
  V v;
  add(v, p.kept, 3);
  add(v, p.related_block, 20);
  for (double x : {p.check_x, p.negative_x, p.check_level, p.negative_level}) v.push_back(x);
  add(v, p.front_toe, 2);
  add(v, p.rear_toe, 2);
  v.push_back(p.friction);
  v.push_back(p.backfill_kind);
  add(v, p.backfill_values, 7);
  for (double x : {p.mound_width, p.mound_thickness, double(p.backfill_material), p.apparent_seismic_k})
    v.push_back(x);
  return v;
}

// Flattens one pressure-intensity case. For each of the two faces it writes the band count and
// four values per band, then four values per uplift entry, then the buoyancy mode and the two line
// levels. For example, band counts 3 and 2 give 1 + 12 + 1 + 8 = 22 values before the uplift part.
V intensity_written(const data::PressureIntensity& c) {
  V v;
  for (int face = 0; face < 2; ++face) {
    // The count itself is compared, so a differing band count shows up even when the bands that
    // are present agree.
    v.push_back(c.band_count[face]);
    // Only the engine side caps this loop, at kIntensitySegments; band counts must stay within
    // that cap for the two vectors to keep the same length.
    for (int k = 0; k < c.band_count[face]; ++k)
      for (double x : {c.band_level[face][k][0], c.band_level[face][k][1], c.band_intensity[face][k][0],
                       c.band_intensity[face][k][1]})
        v.push_back(x);
  }
  // Each uplift entry is a 2 by 2 array taken row by row, matching the four items that
  // intensity_read takes from each engine uplift entry.
  for (const auto& u : c.point_uplift)
    for (double x : {u[0][0], u[0][1], u[1][0], u[1][1]}) v.push_back(x);
  // buoyancy_mode and the two line levels pair with buoyancy_switch and the two kept values of the
  // engine case.
  for (double x : {double(c.buoyancy_mode), c.line_level[0], c.line_level[1]}) v.push_back(x);
  return v;
}
V intensity_read(const engine::IntensityCase& c) {
  V v;
  for (int face = 0; face < 2; ++face) {
    v.push_back(c.point_count[face]);
    // point_count takes the place of band_count. Each segment gives its upper level, then lower
    // level, then upper intensity, then lower intensity.
    for (int k = 0; k < c.point_count[face] && k < engine::kIntensitySegments; ++k) {
      const engine::IntensitySegment& s = c.segment[face][k];
      for (double x : {s.upper_level, s.lower_level, s.upper_intensity, s.lower_intensity}) v.push_back(x);
    }
  }
  for (const auto& u : c.uplift) add(v, u, 4);
  for (double x : {double(c.buoyancy_switch), c.kept[0], c.kept[1]}) v.push_back(x);
  return v;
}

// Types 2 and 3 are the ones whose records are read through the caisson member, both in the block
// rows and in the outline rows.
bool is_caisson(int type) { return type == 2 || type == 3; }

// Flattens the record in one block slot, headed by its type and label. The type picks which member
// of the record is read, and an unknown or negative type yields only those two values. Type 5
// shares the polygon layout but leaves out the closing weight_length and metre_length pair.
V block_written(const DesignData& d, int slot) {
  const data::BlockRecord& b = d.blocks.block_table[slot];
  V v{double(b.block_type), double(d.blocks.block_labels[slot])};
  switch (b.block_type) {
    case 0: case 1: case 5: {
      const auto& p = b.polygon;
      for (double x : {double(p.weight_class), p.ref_x, p.ref_y, p.reserved_real}) v.push_back(x);
      // These six specific weights face gamma_wet, gamma_sub, gamma_sat and three kept values on
      // the engine side.
      add(v, p.specific_weights, 6);
      for (double x : {p.label_x, p.label_y, p.centroid_x, p.centroid_y, double(p.vertex_count),
                       double(p.reserved_count)})
        v.push_back(x);
      add(v, p.vertex_x, engine::kPolygonVertices);
      add(v, p.vertex_y, engine::kPolygonVertices);
      if (b.block_type != 5) v.insert(v.end(), {p.weight_length, p.metre_length});
      break;
    }
    case 2: case 3: {
      const auto& c = b.caisson;
      for (double x : {double(c.footing_type), double(c.weight_class), c.ref_x, c.ref_y, c.reserved_real}) v.push_back(x);
      add(v, c.specific_weights, 6);
      for (double x : {c.label_x, c.label_y, c.centroid_x, c.centroid_y, double(c.rooms_across),
                       double(c.rooms_along)})
        v.push_back(x);
      // The four arrays of four give 16 values. They pair, group by group, with the engine's
      // sixteen named dimensions from height through kept_dimension: heights, then widths, lengths
      // and haunches.
      add(v, c.heights, 4);
      add(v, c.widths, 4);
      add(v, c.lengths, 4);
      add(v, c.haunches, 4);
      add(v, c.room_widths, 8);
      add(v, c.room_lengths, 8);
      v.push_back(c.layer_count);
      // Eight thicknesses are written per fill layer for layer_count layers. The engine side stops
      // at kFillLayers, so layer_count must stay within that cap for the rows to agree.
      for (int k = 0; k < c.layer_count; ++k) add(v, c.layer_thickness[k], 8);
      add(v, c.layer_saturated, 8);
      add(v, c.layer_wet, 8);
      add(v, c.layer_submerged, 8);
      v.push_back(c.outline_count);
      v.push_back(c.point_count);
      add(v, c.layer_weight_class, 8);
      v.push_back(c.layer_thickness_mode);
      // Type 3 continues with the pull-out values, the side walls and the slit rows; type 2
      // continues with the rim band and its lifts.
      if (b.block_type == 3) {
        add(v, c.layer_pullout, 8);
        v.push_back(c.side_walls);
        // Each slit row adds 11 values: the opening flag, the depth, the opening height and eight
        // opening widths.
        for (const auto& s : c.slits) {
          v.insert(v.end(), {double(s.has_openings), s.depth_from_crown, s.opening_height});
          add(v, s.opening_widths, 8);
        }
      } else {
        v.insert(v.end(), {double(c.rim_band), c.rim_height, c.rim_haunch_height, c.rim_side_wall, c.rim_partition,
                           double(c.lift_count)});
        add(v, c.lift_heights, 8);
        v.insert(v.end(), {c.rim_drop, double(c.rim_partition_lowered)});
      }
      break;
    }
    case 4: {
      const auto& a = b.absorber;
      // ref_y and the six specific weights pair with the engine's bottom, gamma_wet, gamma_sub and
      // four kept values, giving 27 values in all for this type.
      for (double x : {double(a.weight_class), a.ref_x, a.ref_y, a.volume}) v.push_back(x);
      add(v, a.specific_weights, 6);
      for (double x : {a.label_x, a.label_y, a.centroid_x, a.centroid_y, a.weight, a.width, a.height, a.length})
        v.push_back(x);
      add(v, a.corner_x, 4);
      add(v, a.corner_y, 4);
      v.push_back(a.face_slope);
      break;
    }
    case 8: {
      // Same layout as type 4, plus shape_index and orientation. The volume and the centroid pair
      // with kept_real and kept_centroid on the engine side.
      const auto& a = b.catalogue_block;
      for (double x : {double(a.weight_class), a.ref_x, a.ref_y, a.volume}) v.push_back(x);
      add(v, a.specific_weights, 6);
      for (double x : {a.label_x, a.label_y, a.centroid_x, a.centroid_y, a.weight, a.width, a.height, a.length})
        v.push_back(x);
      add(v, a.corner_x, 4);
      add(v, a.corner_y, 4);
      v.insert(v.end(), {a.face_slope, double(a.shape_index), double(a.orientation)});
      break;
    }
    default:
      break;
  }
  return v;
}

// Counterpart of block_written for the engine record in the same slot. The scalar fields are
// listed in one initializer whose order must follow the grouped arrays of the written side.
V block_read(const Run& r, int slot) {
  const engine::BlockRecord& b = r.blocks.block[slot];
  V v{double(b.block_type), double(r.blocks.block_label_no[slot])};
  switch (b.block_type) {
    case 0: case 1: case 5: {
      const auto& p = b.polygon;
      for (double x : {double(p.weight_class), p.ref_x, p.ref_y, p.kept_real, p.gamma_wet, p.gamma_sub, p.gamma_sat,
                       p.gamma_kept[0], p.gamma_kept[1], p.gamma_kept[2], p.label_x, p.label_y, p.centroid_x,
                       p.centroid_y, double(p.point_count), double(p.kept_count)})
        v.push_back(x);
      add(v, p.vertex_x, engine::kPolygonVertices);
      add(v, p.vertex_y, engine::kPolygonVertices);
      if (b.block_type != 5) v.insert(v.end(), {p.weight_length, p.metre_length});
      break;
    }
    case 2: case 3: {
      const auto& c = b.caisson;
      for (double x : {double(c.footing_kind), double(c.weight_class), c.ref_x, c.ref_y, c.kept_real, c.gamma_wet,
                       c.gamma_sub, c.gamma_kept[0], c.gamma_kept[1], c.gamma_kept[2], c.gamma_kept[3], c.label_x,
                       c.label_y, c.centroid_x, c.centroid_y, double(c.rooms_x), double(c.rooms_y), c.height,
                       c.slab_thickness, c.footing_height, c.wall_height, c.width, c.footing_length,
                       c.side_wall_thickness, c.partition_thickness_x, c.length, c.end_wall_thickness,
                       c.partition_thickness_y, c.metre_length, c.haunch, c.bottom_haunch, c.footing_haunch,
                       c.kept_dimension})
        v.push_back(x);
      add(v, c.room_width, 8);
      add(v, c.room_length, 8);
      v.push_back(c.fill_layers);
      // The cap at kFillLayers keeps a large fill_layers from reading past the thickness array.
      for (int k = 0; k < c.fill_layers && k < engine::kFillLayers; ++k) add(v, c.fill_thickness[k], 8);
      add(v, c.fill_gamma_sat, 8);
      add(v, c.fill_gamma_wet, 8);
      add(v, c.fill_gamma_sub, 8);
      v.push_back(c.outline_count);
      v.push_back(c.kept_points);
      add(v, c.fill_class, 8);
      v.push_back(c.fill_option);
      if (b.block_type == 3) {
        add(v, c.fill_pullout, 8);
        v.push_back(c.side_walls);
        for (const auto& s : c.slit_rows) {
          v.insert(v.end(), {double(s.slit_flag), s.slit_depth, s.slit_height});
          add(v, s.slit_width, 8);
        }
      } else {
        v.insert(v.end(), {double(c.band), c.band_height, c.band_haunch, c.band_side_widening,
                           c.band_partition_widening, double(c.lift_count)});
        add(v, c.lift_height, 8);
        v.insert(v.end(), {c.band_depth, double(c.band_lower_partitions)});
      }
      break;
    }
    case 4: {
      const auto& a = b.absorber;
      for (double x : {double(a.weight_class), a.ref_x, a.bottom, a.volume, a.gamma_wet, a.gamma_sub, a.gamma_kept[0],
                       a.gamma_kept[1], a.gamma_kept[2], a.gamma_kept[3], a.label_x, a.label_y, a.gx, a.gy, a.weight,
                       a.size_b, a.size_h, a.size_l})
        v.push_back(x);
      add(v, a.corner_x, 4);
      add(v, a.corner_y, 4);
      v.push_back(a.kept_slope);
      break;
    }
    case 8: {
      const auto& a = b.layered;
      for (double x : {double(a.weight_class), a.ref_x, a.bottom, a.kept_real, a.gamma_wet, a.gamma_sub,
                       a.gamma_kept[0], a.gamma_kept[1], a.gamma_kept[2], a.gamma_kept[3], a.label_x, a.label_y,
                       a.kept_centroid[0], a.kept_centroid[1], a.weight, a.size_b, a.size_h, a.size_l})
        v.push_back(x);
      add(v, a.corner_x, 4);
      add(v, a.corner_y, 4);
      v.insert(v.end(), {a.kept_slope, double(a.shape_index), double(a.orientation)});
      break;
    }
    default:
      break;
  }
  return v;
}

// Flattens a catalogue shape: eight header values, four values per layer, then the counted points
// and segments. Layers are indexed from 0, but points and segments from 1 through the count
// inclusive, so element 0 of those arrays is never compared. For example, three points add x[1],
// y[1] through x[3], y[3].
V shape_written(const data::AbsorberShape& s) {
  V v{s.width, s.height, s.length, s.shape_volume, s.centroid_gx, s.centroid_gy, double(s.gx_mode),
      double(s.shape_layer_count)};
  for (int k = 0; k < s.shape_layer_count; ++k)
    v.insert(v.end(), {s.layer_height[k], s.layer_volume[k], s.layer_total_volume[k], s.layer_gx[k]});
  v.push_back(s.shape_point_count);
  for (int k = 1; k <= s.shape_point_count; ++k) v.insert(v.end(), {s.shape_point_x[k], s.shape_point_y[k]});
  v.push_back(s.segment_count);
  for (int k = 1; k <= s.segment_count; ++k) v.insert(v.end(), {double(s.segment_start[k]), double(s.segment_end[k])});
  return v;
}
V shape_read(const engine::AbsorberShape& s) {
  V v{s.size_b, s.size_h, s.size_l, s.volume, s.gx, s.gy, double(s.x_table), double(s.layer_count)};
  for (int k = 0; k < s.layer_count && k < engine::kShapeLayers; ++k)
    v.insert(v.end(), {s.layer_level[k], s.layer_area[k], s.layer_volume[k], s.layer_gx[k]});
  v.push_back(s.point_count);
  // With k starting at 1 and the strict bound k < kShapePoints, at most kShapePoints - 1 points
  // and segments get through on the engine side.
  for (int k = 1; k <= s.point_count && k < engine::kShapePoints; ++k) v.insert(v.end(), {s.point_x[k], s.point_y[k]});
  v.push_back(s.segment_count);
  for (int k = 1; k <= s.segment_count && k < engine::kShapePoints; ++k)
    v.insert(v.end(), {double(s.segment_from[k]), double(s.segment_to[k])});
  return v;
}

}  // namespace

// One row per check-point index. Each lambda captures i by value, so every row keeps its own index
// after the loop ends.
std::vector<NumberRow> check_point_rows() {
  std::vector<NumberRow> rows;
  for (int i = 0; i < kCheckPoints; ++i)
    rows.push_back({"check point " + std::to_string(i),
                    [i](const DesignData& d) { return point_written(d.check_points[i]); },
                    [i](const Run& r) { return point_read(r.check_points[i]); }});
  return rows;
}

std::vector<NumberRow> intensity_rows() {
  std::vector<NumberRow> rows;
  // Two rows per case, wave then tsunami, so row 2c is wave case c and row 2c + 1 is tsunami case
  // c.
  for (int c = 0; c < engine::kIntensityCases; ++c) {
    rows.push_back({"wave intensity case " + std::to_string(c),
                    [c](const DesignData& d) { return intensity_written(d.intensity.wave_intensity_table[c]); },
                    [c](const Run& r) { return intensity_read(r.wave_intensity.cases[c]); }});
    rows.push_back({"tsunami intensity case " + std::to_string(c),
                    [c](const DesignData& d) { return intensity_written(d.intensity.tsunami_intensity_table[c]); },
                    [c](const Run& r) { return intensity_read(r.tsunami_intensity.cases[c]); }});
  }
  return rows;
}

// Builds kBlockSlots record rows, then kBlockSlots outline rows, then the shape-count row and
// kAbsorberShapes shape rows, in that order.
std::vector<NumberRow> block_rows() {
  std::vector<NumberRow> rows;
  for (int slot = 0; slot < kBlockSlots; ++slot)
    rows.push_back({"block slot " + std::to_string(slot),
                    [slot](const DesignData& d) { return block_written(d, slot); },
                    [slot](const Run& r) { return block_read(r, slot); }});
  // The engine keeps caisson outlines as floats.
  for (int slot = 0; slot < kBlockSlots; ++slot)
    rows.push_back({"block slot " + std::to_string(slot) + " outline (float)",
                    [slot](const DesignData& d) {
                      const auto& b = d.blocks.block_table[slot];
                      V v;
                      // Slots that are not caissons yield an empty vector on both sides, so those
                      // rows carry no values.
                      if (!is_caisson(b.block_type)) return v;
                      add(v, b.caisson.outline_x, engine::kCaissonOutline);
                      add(v, b.caisson.outline_y, engine::kCaissonOutline);
                      return v;
                    },
                    [slot](const Run& r) {
                      const auto& b = r.blocks.block[slot];
                      V v;
                      if (!is_caisson(b.block_type)) return v;
                      add(v, b.caisson.outline_x, engine::kCaissonOutline);
                      add(v, b.caisson.outline_y, engine::kCaissonOutline);
                      return v;
                    }});
  // The catalogue count gets its own row because each shape row below uses its own side's count to
  // decide whether to emit anything.
  rows.push_back({"shape count", [](const DesignData& d) { return V{double(d.blocks.catalogue_count)}; },
                  [](const Run& r) { return V{double(r.blocks.absorber_shape_count)}; }});
  for (int s = 0; s < engine::kAbsorberShapes; ++s)
    rows.push_back({"shape " + std::to_string(s),
                    [s](const DesignData& d) {
                      // Shapes at or past the count give an empty vector.
                      return s < d.blocks.catalogue_count ? shape_written(d.blocks.catalogue_shapes[s]) : V{};
                    },
                    [s](const Run& r) {
                      return s < r.blocks.absorber_shape_count ? shape_read(r.blocks.shape[s]) : V{};
                    }});
  return rows;
}

// Three text rows: one name per block slot, the fill-layer names of every caisson block, and a
// name and a kind for each catalogue shape.
std::vector<TextRow> block_texts() {
  return {TextRow{"block names", 23,
                  [](const DesignData& d) {
                    T t;
                    for (int slot = 0; slot < kBlockSlots; ++slot) {
                      const auto& b = d.blocks.block_table[slot];
                      switch (b.block_type) {
                        case 2: case 3: t.push_back(b.caisson.name); break;
                        case 4: t.push_back(b.absorber.name); break;
                        case 8: t.push_back(b.catalogue_block.name); break;
                        // The default branch covers types 0, 1 and 5 and any other non-negative
                        // type, all read through the polygon member. Negative types give an empty
                        // string, so each slot still holds one position.
                        default: t.push_back(b.block_type < 0 ? "" : b.polygon.name);
                      }
                    }
                    return t;
                  },
                  [](const Run& r) {
                    T t;
                    // The engine side walks every element of r.blocks.block, while the written
                    // side walks kBlockSlots slots. The names line up slot by slot only while that
                    // array holds kBlockSlots records.
                    for (const auto& b : r.blocks.block) {
                      switch (b.block_type) {
                        case 2: case 3: t.push_back(b.caisson.name); break;
                        case 4: t.push_back(b.absorber.name); break;
                        case 8: t.push_back(b.layered.name); break;
                        default: t.push_back(b.block_type < 0 ? "" : b.polygon.name);
                      }
                    }
                    return t;
                  }},
          TextRow{"infill layer names", 23,
                  [](const DesignData& d) {
                    T t;
                    // Each caisson block adds kFillLayers names in slot order, whatever its
                    // layer_count.
                    for (const auto& b : d.blocks.block_table)
                      if (b.block_type == 2 || b.block_type == 3)
                        for (int k = 0; k < engine::kFillLayers; ++k) t.push_back(b.caisson.layer_names[k]);
                    return t;
                  },
                  [](const Run& r) {
                    T t;
                    for (const auto& b : r.blocks.block)
                      if (b.block_type == 2 || b.block_type == 3)
                        for (const auto& n : b.caisson.fill_name) t.push_back(n);
                    return t;
                  }},
          TextRow{"shape names and kinds", 63,
                  [](const DesignData& d) {
                    T t;
                    // Name and kind alternate, two strings per shape, up to the catalogue count.
                    for (int s = 0; s < d.blocks.catalogue_count; ++s)
                      t.insert(t.end(), {d.blocks.catalogue_shapes[s].shape_name, d.blocks.catalogue_shapes[s].shape_kind});
                    return t;
                  },
                  [](const Run& r) {
                    T t;
                    for (int s = 0; s < r.blocks.absorber_shape_count && s < engine::kAbsorberShapes; ++s)
                      t.insert(t.end(), {r.blocks.shape[s].name, r.blocks.shape[s].kind});
                    return t;
                  }}};
}

}  // namespace qdx::examples::testing
