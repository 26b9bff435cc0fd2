/*
 * Reads the block conditions file QBTBLK.CAL into run.blocks and answers questions about each
 * block's outline. For each block slot, read_blk_cal reads a type number and hands the following
 * lines to the matching sub-record reader. After the slots come the label numbers, the absorber
 * shape catalogue, and the appended sections in read_later_sections, which walk the slots again
 * and pick blocks by type. All reads share one LineReader, so the call order must follow the
 * writer's line order exactly. blk_point_range and blk_point_xy then give a block's outline points
 * in section coordinates, and calc_hekitai_bottom scans them for the lowest level.
 */
#include "engine/input/block_reader.h"

#include "engine/input/line_reader.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run_files.h"

namespace qdx::engine {
namespace {

// The upper-case name appears in messages and checks; read_blk_cal opens the file under its
// lower-case name.
constexpr const char* kBlockFile = "QBTBLK.CAL";
// Byte limit passed to in.text for every block name and fill-layer name.
constexpr int kNameBytes = 23;

// A list of values written ten a line, the last line holding the rest.
void reals_by_ten(LineReader& in, double* v, int n) {
  // Each pass reads one line of at most ten values; for n = 118 that is twelve lines, eleven of
  // ten values and a last of eight (i = 110, min(10, 8)).
  for (int i = 0; i < n; i += 10) in.reals(v + i, std::min(10, n - i));
}
// Same line layout for float arrays; for n = 148 there are fifteen lines, the last holding eight
// values.
void floats_by_ten(LineReader& in, float* v, int n) {
  for (int i = 0; i < n; i += 10) in.floats(v + i, std::min(10, n - i));
}

// The lines that no calculation reads: 223 placeholders, 22 lines of ten and one of three.
void skip_placeholders(LineReader& in) { in.skip(23); }

// The first lines of every sub-record: type, one integer whose destination differs by caller,
// weight class and name. The type read here is the file's own copy that follows the line
// read_blk_cal switched on.
template <typename Part>
void read_head(LineReader& in, Part& p, int& second) {
  in.int1(p.block_type);
  in.int1(second);
  in.int1(p.weight_class);
  in.text(p.name, kNameBytes);
}

// Layout shared by types -1, 0 and 1.
void read_polygon(LineReader& in, PolygonPart& p) {
  read_head(in, p, p.kept_a);
  in.real1(p.ref_x);
  in.real1(p.ref_y);
  in.real1(p.kept_real);
  // The six unit weights share one line but land in separate fields, so they are gathered into an
  // array for one reals call and scattered back in the same order.
  double g[6] = {p.gamma_wet, p.gamma_sub, p.gamma_sat, p.gamma_kept[0], p.gamma_kept[1], p.gamma_kept[2]};
  in.reals(g, 6);
  p.gamma_wet = g[0], p.gamma_sub = g[1], p.gamma_sat = g[2];
  for (int k = 0; k < 3; ++k) p.gamma_kept[k] = g[3 + k];
  // Label point and centroid are each a comma-separated pair on its own line.
  in.scan("%lf,%lf", &p.label_x, &p.label_y);
  in.scan("%lf,%lf", &p.centroid_x, &p.centroid_y);
  in.int1(p.point_count);
  in.int1(p.kept_count);
  // All 118 x values and then all 118 y values are read whatever point_count says; only
  // check_block compares the count with the table size, and only for type 0.
  reals_by_ten(in, p.vertex_x, kPolygonVertices);
  reals_by_ten(in, p.vertex_y, kPolygonVertices);
  in.ints(p.kept_tail, 3);
}

// Layout shared by types 2 and 3.
void read_caisson(LineReader& in, CaissonPart& c) {
  read_head(in, c, c.footing_kind);
  in.real1(c.ref_x);
  in.real1(c.ref_y);
  in.real1(c.kept_real);
  // Same gather-and-scatter as the polygon weights, with two named weights and four kept ones.
  double g[6] = {c.gamma_wet, c.gamma_sub, c.gamma_kept[0], c.gamma_kept[1], c.gamma_kept[2], c.gamma_kept[3]};
  in.reals(g, 6);
  c.gamma_wet = g[0], c.gamma_sub = g[1];
  for (int k = 0; k < 4; ++k) c.gamma_kept[k] = g[2 + k];
  in.scan("%lf,%lf", &c.label_x, &c.label_y);
  in.scan("%lf,%lf", &c.centroid_x, &c.centroid_y);
  in.int1(c.rooms_x);
  in.int1(c.rooms_y);
  // Four lines of four dimensions each, in the writer's fixed order.
  in.scan("%lf,%lf,%lf,%lf", &c.height, &c.slab_thickness, &c.footing_height, &c.wall_height);
  in.scan("%lf,%lf,%lf,%lf", &c.width, &c.footing_length, &c.side_wall_thickness, &c.partition_thickness_x);
  in.scan("%lf,%lf,%lf,%lf", &c.length, &c.end_wall_thickness, &c.partition_thickness_y, &c.metre_length);
  in.scan("%lf,%lf,%lf,%lf", &c.haunch, &c.bottom_haunch, &c.footing_haunch, &c.kept_dimension);
  // Full kRooms rows, whatever rooms_x and rooms_y say.
  in.reals(c.room_width, kRooms);
  in.reals(c.room_length, kRooms);
  in.int1(c.fill_layers);
  // Every one of the kFillLayers name lines is read, not only fill_layers of them.
  for (auto& name : c.fill_name) in.text(name, kNameBytes);
  // This line carries only column 0 of each thickness row. For the first fill_layers layers,
  // read_later_sections later reads the full per-room rows over it.
  double t[kFillLayers];
  for (int k = 0; k < kFillLayers; ++k) t[k] = c.fill_thickness[k][0];
  in.reals(t, kFillLayers);
  for (int k = 0; k < kFillLayers; ++k) c.fill_thickness[k][0] = t[k];
  in.reals(c.fill_gamma_sat, kFillLayers);
  in.reals(c.fill_gamma_wet, kFillLayers);
  in.reals(c.fill_gamma_sub, kFillLayers);
  in.int1(c.outline_count);
  // Each axis has 148 floats on fifteen lines, whatever outline_count says.
  floats_by_ten(in, c.outline_x, kCaissonOutline);
  floats_by_ten(in, c.outline_y, kCaissonOutline);
  in.int1(c.kept_points);
}

// Types 4 and 8 share this layout; only the destinations of the third real and the centroid pair
// differ, so the caller passes them in.
template <typename Part>
void read_absorber_common(LineReader& in, Part& a, double& third, double* centroid) {
  read_head(in, a, a.kept_a);
  in.real1(a.ref_x);
  in.real1(a.bottom);
  in.real1(third);
  double g[6] = {a.gamma_wet, a.gamma_sub, a.gamma_kept[0], a.gamma_kept[1], a.gamma_kept[2], a.gamma_kept[3]};
  in.reals(g, 6);
  a.gamma_wet = g[0], a.gamma_sub = g[1];
  for (int k = 0; k < 4; ++k) a.gamma_kept[k] = g[2 + k];
  in.scan("%lf,%lf", &a.label_x, &a.label_y);
  in.reals(centroid, 2);
  in.real1(a.weight);
  in.real1(a.size_b);
  in.real1(a.size_h);
  in.real1(a.size_l);
  in.reals(a.corner_x, 4);
  in.reals(a.corner_y, 4);
  in.real1(a.kept_slope);
}

void read_absorber(LineReader& in, AbsorberPart& a) {
  // gx and gy are separate fields, so they go through a two-element array and are copied back
  // after the read.
  double centroid[2] = {a.gx, a.gy};
  read_absorber_common(in, a, a.volume, centroid);
  a.gx = centroid[0], a.gy = centroid[1];
  // The 23 placeholder lines, then one more line.
  skip_placeholders(in);
  in.skip();  // five placeholders
}

void read_layered(LineReader& in, LayeredAbsorberPart& a) {
  // For this type the third real and the centroid go to kept fields; shape_index is checked
  // against the catalogue only once read_blk_cal has read it.
  read_absorber_common(in, a, a.kept_real, a.kept_centroid);
  in.int1(a.shape_index);
  in.int1(a.orientation);
  skip_placeholders(in);
  in.skip();  // three placeholders
}

// Only types 0, 2 and 3 have their counts compared with table sizes; every other type passes
// unchecked.
void check_block(const BlockRecord& b) {
  switch (b.block_type) {
    case 0:
      check_count(b.polygon.point_count, kPolygonVertices, kBlockFile, "ブロックの頂点数");
      break;
    case 2:
    case 3:
      check_count(b.caisson.outline_count, kCaissonOutline, kBlockFile, "ケーソンの外形点数");
      check_count(b.caisson.fill_layers, kFillLayers, kBlockFile, "中詰め層数");
      check_count(b.caisson.rooms_x, kRooms, kBlockFile, "室数");
      check_count(b.caisson.rooms_y, kRooms, kBlockFile, "室数");
      break;
    default:
      break;
  }
}

// Layers are stored from index 0, while points and segments are stored from index 1.
void read_shape(LineReader& in, AbsorberShape& s) {
  in.text(s.name, 63);
  in.text(s.kind, 63);
  in.scan("%lf,%lf,%lf,%lf,%lf,%lf", &s.size_b, &s.size_h, &s.size_l, &s.volume, &s.gx, &s.gy);
  in.int1(s.layer_count);
  // The layer count is checked before the loop so that the layer rows stay within the kShapeLayers
  // arrays.
  check_count(s.layer_count, kShapeLayers, kBlockFile, "形状の層数");
  for (int k = 0; k < s.layer_count; ++k)
    in.scan("%lf,%lf,%lf", &s.layer_level[k], &s.layer_area[k], &s.layer_volume[k]);
  in.int1(s.point_count);
  // The limit is kShapePoints - 1 because points start at index 1; a count of 100 fills indices
  // 1..100 of the 101-entry arrays.
  check_count(s.point_count, kShapePoints - 1, kBlockFile, "形状の点数");
  for (int k = 1; k <= s.point_count; ++k) in.scan("%lf,%lf", &s.point_x[k], &s.point_y[k]);
  in.int1(s.segment_count);
  check_count(s.segment_count, kShapePoints - 1, kBlockFile, "形状の線分数");
  for (int k = 1; k <= s.segment_count; ++k) in.scan("%d,%d", &s.segment_from[k], &s.segment_to[k]);
}

bool is_caisson_or_cellular(int type) { return type == 2 || type == 3; }

void read_later_sections(LineReader& in, BlockTable& t) {
  for (BlockRecord& b : t.block) {
    // Every slot has a fill-class line. For other types it goes into a discarded local so the
    // later sections stay in step.
    int v[kFillLayers] = {};
    if (is_caisson_or_cellular(b.block_type)) in.ints(b.caisson.fill_class, kFillLayers);
    else in.ints(v, kFillLayers);
  }
  for (BlockRecord& b : t.block) {
    int v[kFillLayers] = {};
    // Only type 3 keeps its pull-out line; every other slot's line is read and dropped.
    if (b.block_type == 3) in.ints(b.caisson.fill_pullout, kFillLayers);
    else in.ints(v, kFillLayers);
  }
  for (BlockRecord& b : t.block) {
    if (!is_caisson_or_cellular(b.block_type)) continue;
    // Only fill_layers rows are read, each with kRooms values, and they overwrite the column 0
    // read in read_caisson. The option line follows.
    for (int k = 0; k < b.caisson.fill_layers; ++k) in.reals(b.caisson.fill_thickness[k], kRooms);
    in.int1(b.caisson.fill_option);
  }
  for (BlockRecord& b : t.block)
    if (b.block_type == 0 || b.block_type == 1) in.scan("%lf,%lf", &b.polygon.weight_length, &b.polygon.metre_length);
  // One x-table line per shape, then one line per layer, counted by the layer_count read in
  // read_shape.
  for (int s = 0; s < t.absorber_shape_count; ++s) {
    AbsorberShape& shape = t.shape[s];
    in.int1(shape.x_table);
    for (int k = 0; k < shape.layer_count; ++k) in.real1(shape.layer_gx[k]);
  }
  for (BlockRecord& b : t.block) {
    if (b.block_type != 3) continue;
    in.int1(b.caisson.side_walls);
    // Four slit lines per type-3 block: flag, depth, height and eight widths.
    for (SlitRow& r : b.caisson.slit_rows) {
      double* w = r.slit_width;
      in.scan("%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", &r.slit_flag, &r.slit_depth, &r.slit_height, &w[0], &w[1],
              &w[2], &w[3], &w[4], &w[5], &w[6], &w[7]);
    }
  }
  for (BlockRecord& b : t.block) {
    if (b.block_type != 2) continue;
    CaissonPart& c = b.caisson;
    // Each type-2 block has two lines: the band line, then the lift count with eight heights.
    in.scan("%d,%lf,%lf,%lf,%lf", &c.band, &c.band_height, &c.band_haunch, &c.band_side_widening,
            &c.band_partition_widening);
    double* h = c.lift_height;
    in.scan("%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", &c.lift_count, &h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6],
            &h[7]);
  }
  // Band depth and band lower partitions are separate sections, each one line per type-2 block.
  for (BlockRecord& b : t.block)
    if (b.block_type == 2) in.real1(b.caisson.band_depth);
  for (BlockRecord& b : t.block)
    if (b.block_type == 2) in.int1(b.caisson.band_lower_partitions);
  for (int s = 0; s < t.absorber_shape_count; ++s) {
    AbsorberShape& shape = t.shape[s];
    // One line per segment, from index 1, matching the storage in read_shape.
    for (int k = 1; k <= shape.segment_count; ++k) in.int1(shape.segment_kind[k]);
  }
}

}  // namespace

// Only the shape catalogue is reset; the block slots and labels keep their values.
int clear_blk_tables(Run& run) {
  for (AbsorberShape& s : run.blocks.shape) s = AbsorberShape{};
  return 0;
}

int read_blk_cal(Run& run) {
  text::CFile f = open_input(run, "qbtblk.cal", missing_conditions_file_message(kBlockFile));
  LineReader in(f.get(), kBlockFile);
  BlockTable& t = run.blocks;
  in.int1(t.header[0]);
  in.int1(t.header[1]);
  // Every slot is read in order; the writer emits a record even for empty slots.
  for (BlockRecord& b : t.block) {
    in.int1(b.block_type);
    switch (b.block_type) {
      // Type -1 marks an empty slot elsewhere (negative types are skipped), yet its lines still
      // follow the polygon layout and must be consumed.
      case -1: case 0: case 1: read_polygon(in, b.polygon); break;
      case 2: case 3: read_caisson(in, b.caisson); break;
      case 4: read_absorber(in, b.absorber); break;
      case 8: read_layered(in, b.layered); break;
      default: {
        // Another type would leave every later line out of step.
        show_message("error", "条件設定ファイル (QBTBLK.CAL) のブロック種別 (" + std::to_string(b.block_type) +
                                  ") が正しくありません。\n計算を中止します。");
        end_calc(-1);
      }
    }
    // Counts are checked per slot, right after its record is read.
    check_block(b);
  }
  // One line of label numbers for all slots; only slots with a type of 0 or more have theirs
  // checked against kBlockSlots.
  in.ints(t.block_label_no, kBlockSlots);
  for (int i = 0; i < kBlockSlots; ++i)
    if (t.block[i].block_type >= 0) check_index(t.block_label_no[i], kBlockSlots, kBlockFile, "ブロック番号");
  in.int1(t.absorber_shape_count);
  // The count is checked before the catalogue is read, so the loop stays within the
  // kAbsorberShapes entries of t.shape.
  check_count(t.absorber_shape_count, kAbsorberShapes, kBlockFile, "形状の数");
  for (int s = 0; s < t.absorber_shape_count; ++s) read_shape(in, t.shape[s]);
  // A type-8 block must name a shape that was actually read.
  for (const BlockRecord& b : t.block)
    if (b.block_type == 8) check_index(b.layered.shape_index, t.absorber_shape_count, kBlockFile, "形状番号");
  // Must come last, because the later sections rely on absorber_shape_count and on each shape's
  // layer and segment counts.
  read_later_sections(in, t);
  return 0;
}

// Type 1 always uses vertex entries 10 to 13. Types 4 and 8 use their four corners. Any other type
// leaves first and end as the caller set them.
int blk_point_range(const Run& run, int block, int& first, int& end) {
  const BlockRecord& b = run.blocks.block[block];
  switch (b.block_type) {
    case 0: first = 0, end = b.polygon.point_count; break;
    case 1: first = 10, end = 14; break;
    case 2: case 3: first = 0, end = b.caisson.outline_count; break;
    case 4: case 8: first = 0, end = 4; break;
    default: break;
  }
  return 0;
}

// Type 0 vertices are offsets from the reference point (ref_x, ref_y), while type 1 vertices are
// used as stored.
int blk_point_xy(const Run& run, int block, int k, double& x, double& y) {
  const BlockRecord& b = run.blocks.block[block];
  switch (b.block_type) {
    case 0:
      x = b.polygon.vertex_x[k] + b.polygon.ref_x;
      y = b.polygon.vertex_y[k] + b.polygon.ref_y;
      break;
    case 1:
      x = b.polygon.vertex_x[k];
      y = b.polygon.vertex_y[k];
      break;
    case 4:
      x = b.absorber.corner_x[k];
      y = b.absorber.corner_y[k];
      break;
    case 8:
      x = b.layered.corner_x[k];
      y = b.layered.corner_y[k];
      break;
    default:
      // Covers types 2 and 3 and any other type. The float outline is widened to double and passed
      // to run.marume with step 0.001.
      x = run.marume(static_cast<double>(b.caisson.outline_x[k]), 0.001, 0);
      y = run.marume(static_cast<double>(b.caisson.outline_y[k]), 0.001, 0);
      break;
  }
  return 0;
}

int calc_hekitai_bottom(Run& run) {
  // The start value survives only if no block yields a point.
  run.wall_bottom_level = 999.999;
  for (int i = 0; i < kBlockSlots; ++i) {
    if (run.blocks.block[i].block_type < 0) continue;
    // Zero-initialised so that a type blk_point_range leaves alone yields no points.
    int first = 0, end = 0;
    blk_point_range(run, i, first, end);
    for (int k = first; k < end; ++k) {
      double x = 0, y = 0;
      blk_point_xy(run, i, k, x, y);
      if (y < run.wall_bottom_level) run.wall_bottom_level = y;
    }
  }
  return 0;
}

}  // namespace qdx::engine
