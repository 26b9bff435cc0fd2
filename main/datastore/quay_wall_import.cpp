/*
 * Imports the block composition of a quay-wall design. The version is taken first from the
 * companion conditions file, because it decides which items the block file holds. The block file
 * is then read field by field into a copy of the block data: each slot's record by its type, then
 * labels, the shape catalogue and the later version-dependent sections. Blocks whose type has no
 * layout here are emptied and named in a notice. The copy replaces the document's blocks only
 * after the whole read has succeeded.
 */
#include "main/datastore/quay_wall_import.h"

#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "main/datastore/block_records.h"
#include "main/datastore/record_io.h"
#include "platform/fs/names.h"
#include "platform/text/fields.h"

namespace qdx::data {
namespace {

// This is the version given to a design whose companion is an ".RJK", which holds no version
// field.
constexpr int kNoCompanionVersion = 1000;
constexpr int kCompanionVersion = 2000;
// Each constant is the first version whose file carries the item it names; the readers compare
// against them with >=.
constexpr int kFullOutlines = 2130;
constexpr int kLabelsAndCatalogue = 2200;
constexpr int kLayerClasses = 3000;
constexpr int kPullout = 3007;
constexpr int kThicknessPerRoom = 3010;
constexpr int kLengths = 3012;
constexpr int kLayerGx = 3014;
constexpr int kSlits = 3020;

constexpr int kQuayUnitWeights = 6;
constexpr int kQuayDimensions = 4;
constexpr int kQuayRooms = 8;
constexpr int kQuayLayers = 8;
constexpr int kQuaySlitWidths = 8;
constexpr int kPlaceholderReals = 223;
// The quay-wall product's block of type 5, which this program does not have.
constexpr int16_t kQuayOnlyType = 5;
constexpr int kQuayOnlyOutlineValues = 148;

// Items of the quay-wall file, read field by field: where a record ends on
// a line does not matter.
class QuayReader {
 public:
  // Both members read from the same FieldReader, so plain and checked items share one position and
  // must be called in file order.
  explicit QuayReader(text::FieldReader& file) : file_(file), io_(file) {}

  int16_t integer() { return file_.int16(); }
  void integer(int16_t& v) { v = file_.int16(); }
  void real(double& v) { v = file_.real(); }
  template <typename T, size_t N>
  void items(std::array<T, N>& a, int n, int first = 0) {
    for (int i = first; i < first + n; ++i) {
      if constexpr (std::is_same_v<T, double>)
        real(a[i]);
      else
        integer(a[i]);
    }
  }
  void count(int16_t& v, int highest) { io_.count(v, highest); }
  void bounded(int16_t& v, int lowest, int highest) { io_.bounded(v, lowest, highest); }
  void name(std::string& s) { io_.text(s, TextForm::BlockName); }
  void untrimmed(std::string& s) { io_.text(s, TextForm::AsStored); }
  void skip_integers(int n) {
    for (int i = 0; i < n; ++i) file_.int16();
  }
  void skip_reals(int n) {
    for (int i = 0; i < n; ++i) file_.real();
  }
  void skip_lines(int n) {
    for (int i = 0; i < n; ++i) file_.line();
  }

 private:
  text::FieldReader& file_;
  RecordReader io_;
};

// Name, reference point and a real, unit weights, label anchor and centre
// of gravity: the head that every kind of block shares.
template <typename Part>
void head(QuayReader& in, Part& p, double& third_real) {
  in.name(p.name);
  in.real(p.ref_x);
  in.real(p.ref_y);
  // The third real goes to a member that depends on the kind: reserved_real for caissons and
  // polygons, volume for absorbers.
  in.real(third_real);
  in.items(p.specific_weights, kQuayUnitWeights);
  in.real(p.label_x);
  in.real(p.label_y);
  in.real(p.centroid_x);
  in.real(p.centroid_y);
}

void caisson(QuayReader& in, CaissonBlockData& c, int version) {
  in.integer(c.footing_type);
  in.skip_integers(1);
  head(in, c, c.reserved_real);
  in.count(c.rooms_across, kCaissonRoomsMax);
  in.count(c.rooms_along, kCaissonRoomsMax);
  for (auto* a : {&c.heights, &c.widths, &c.lengths, &c.haunches}) in.items(*a, kQuayDimensions);
  in.items(c.room_widths, kQuayRooms);
  in.items(c.room_lengths, kQuayRooms);
  in.count(c.layer_count, kInfillLayers);
  // Eight names and eight of each layer value are always read, whatever layer_count holds.
  for (int j = 0; j < kQuayLayers; ++j) in.name(c.layer_names[j]);
  for (int j = 0; j < kQuayLayers; ++j) in.real(c.layer_thickness[j][0]);
  in.items(c.layer_saturated, kQuayLayers);
  in.items(c.layer_wet, kQuayLayers);
  in.items(c.layer_submerged, kQuayLayers);
  // Files before 2130 hold the shorter outline, so a version 2100 file reads
  // kOlderCaissonOutlineValues x values and as many y values.
  const int outline = version >= kFullOutlines ? kCaissonOutlineValues : kOlderCaissonOutlineValues;
  in.count(c.outline_count, kCaissonOutlineValues);
  in.items(c.outline_x, outline);
  in.items(c.outline_y, outline);
  in.count(c.point_count, kCaissonOutlineValues);
}

template <typename Part>
void absorber_head(QuayReader& in, Part& a) {
  in.skip_integers(2);
  head(in, a, a.volume);
  in.real(a.weight);
  in.real(a.width);
  in.real(a.height);
  in.real(a.length);
  in.items(a.corner_x, 4);
  in.items(a.corner_y, 4);
  in.real(a.face_slope);
}

void polygon(QuayReader& in, PolygonBlockData& p) {
  in.skip_integers(2);
  head(in, p, p.reserved_real);
  in.count(p.vertex_count, kPolygonVertexLimit);
  in.integer(p.reserved_count);
  // The whole vertex arrays are read, not only vertex_count entries.
  in.items(p.vertex_x, kPolygonVertexLimit);
  in.items(p.vertex_y, kPolygonVertexLimit);
  in.skip_integers(3);
}

void quay_only_block(QuayReader& in) {
  // Consumes a type-5 record without keeping any of it, so that the next slot's type is read at
  // the right place; these counts must match that record's layout exactly.
  in.skip_integers(2);
  in.skip_lines(1);
  in.skip_reals(3 + 6 + 4);
  in.skip_integers(2);
  in.skip_reals(16 + 16);
  in.skip_integers(1);
  in.skip_lines(kQuayLayers);
  in.skip_reals(32);
  in.skip_integers(1);
  in.skip_reals(kQuayOnlyOutlineValues);
  in.skip_integers(1);
}

void block(QuayReader& in, BlockRecord& b, int version) {
  // Any type not named here, including -1 and any unknown number, is read with the polygon layout.
  switch (b.block_type) {
    case static_cast<int>(BlockType::Caisson):
    case static_cast<int>(BlockType::Cellular):
      caisson(in, b.caisson, version);
      return;
    // An absorber ends with the placeholder reals and five integers; a catalogue absorber carries
    // its shape index and orientation, then three integers.
    case static_cast<int>(BlockType::Absorber):
      absorber_head(in, b.absorber);
      in.skip_reals(kPlaceholderReals);
      in.skip_integers(5);
      return;
    case static_cast<int>(BlockType::CatalogueAbsorber):
      absorber_head(in, b.catalogue_block);
      in.bounded(b.catalogue_block.shape_index, -1, kCatalogueSlots - 1);
      in.integer(b.catalogue_block.orientation);
      in.skip_reals(kPlaceholderReals);
      in.skip_integers(3);
      return;
    case kQuayOnlyType:
      quay_only_block(in);
      return;
    default:
      polygon(in, b.polygon);
      return;
  }
}

// Type 5, types 6 and 7, and any type above 8 or below -1 are not in this list, so they are
// emptied after the read.
bool has_layout_here(int16_t type) {
  switch (type) {
    case -1: case 0: case 1: case 2: case 3: case 4: case 8: return true;
    default: return false;
  }
}

void shape(QuayReader& in, AbsorberShape& s) {
  in.untrimmed(s.shape_name);
  in.untrimmed(s.shape_kind);
  for (double* v : {&s.width, &s.height, &s.length, &s.shape_volume, &s.centroid_gx, &s.centroid_gy, &s.shape_spare})
    in.real(*v);
  in.count(s.shape_layer_count, kShapeLayers);
  for (int k = 0; k < s.shape_layer_count; ++k) {
    in.real(s.layer_height[k]);
    in.real(s.layer_volume[k]);
    in.real(s.layer_total_volume[k]);
  }
  // Points and segments are numbered from 1, so their counts stop one below the array size, and
  // every index up to the count stays inside the array. Segment ends are checked as point numbers,
  // not against shape_point_count.
  in.count(s.shape_point_count, kShapePoints - 1);
  for (int k = 1; k <= s.shape_point_count; ++k) {
    in.real(s.shape_point_x[k]);
    in.real(s.shape_point_y[k]);
  }
  in.count(s.segment_count, kShapeSegments - 1);
  for (int k = 1; k <= s.segment_count; ++k) {
    in.count(s.segment_start[k], kShapePoints - 1);
    in.count(s.segment_end[k], kShapePoints - 1);
  }
}

void later_items(QuayReader& in, BlocksData& t, int version) {
  std::span<BlockRecord> slots = std::span(t.block_table).first(kBlockSlots);
  if (version >= kLayerClasses)
    for (BlockRecord& b : slots) {
      if (b.is_caisson_or_cellular()) in.items(b.caisson.layer_weight_class, kQuayLayers);
      else in.skip_integers(kQuayLayers);
    }
  if (version >= kPullout)
    for (BlockRecord& b : slots) {
      if (b.type() == BlockType::Cellular) in.items(b.caisson.layer_pullout, kQuayLayers);
      else in.skip_integers(kQuayLayers);
    }
  for (BlockRecord& b : slots) {
    if (!b.is_caisson_or_cellular()) continue;
    CaissonBlockData& c = b.caisson;
    if (version >= kThicknessPerRoom) {
      // Per-room thicknesses exist from 3010 on. Before that, room 0's thickness is copied across:
      // with three rooms across, rooms 1 and 2 take room 0's value.
      for (int j = 0; j < c.layer_count; ++j) in.items(c.layer_thickness[j], kQuayRooms);
      in.integer(c.layer_thickness_mode);
    } else {
      for (int j = 0; j < c.layer_count; ++j)
        for (int k = 1; k < c.rooms_across; ++k) c.layer_thickness[j][k] = c.layer_thickness[j][0];
      c.layer_thickness_mode = 0;
    }
  }
  for (BlockRecord& b : slots) {
    if (b.type() != BlockType::Polygon && b.type() != BlockType::Rectangle) continue;
    if (version >= kLengths) {
      in.real(b.polygon.weight_length);
      in.real(b.polygon.metre_length);
    } else {
      b.polygon.weight_length = 1.0;
      b.polygon.metre_length = 1.0;
    }
  }
  if (version >= kLayerGx)
    for (int s = 0; s < t.catalogue_count; ++s) {
      AbsorberShape& shape = t.catalogue_shapes[s];
      in.integer(shape.gx_mode);
      // The number of gx values follows each shape's layer count, which was read earlier with the
      // catalogue.
      in.items(shape.layer_gx, shape.shape_layer_count);
    }
  if (version >= kSlits)
    for (BlockRecord& b : slots) {
      if (b.type() != BlockType::Cellular) continue;
      in.integer(b.caisson.side_walls);
      for (SlitGroup& g : b.caisson.slits) {
        in.integer(g.has_openings);
        in.real(g.depth_from_crown);
        in.real(g.opening_height);
        in.items(g.opening_widths, kQuaySlitWidths);
      }
    }
}

// The blocks this program has no kind for: their slots are emptied, so
// that no document, exchange file or calculation ever meets them.
std::vector<int> empty_foreign_blocks(BlocksData& t, std::vector<int16_t>& types) {
  // `types` receives each emptied slot's type before the slot is reset, in the same order as the
  // returned slot numbers.
  std::vector<int> emptied;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    if (has_layout_here(t.block_table[slot].block_type)) continue;
    types.push_back(t.block_table[slot].block_type);
    subInitBlk(t, slot);
    emptied.push_back(slot);
  }
  return emptied;
}

void read_block_items(text::FieldReader& file, BlocksData& t, int version, std::vector<int>& emptied,
                      std::vector<int16_t>& types) {
  QuayReader in(file);
  in.skip_integers(1);
  in.integer(t.stored_block_count);
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    BlockRecord& b = t.block_table[slot];
    in.integer(b.block_type);
    block(in, b, version);
  }
  emptied = empty_foreign_blocks(t, types);
  // The count is taken after emptying, over the slots whose type is not negative.
  t.block_count = 0;
  for (int slot = 0; slot < kBlockSlots; ++slot)
    if (t.block_table[slot].block_type >= 0) ++t.block_count;

  if (version < kLabelsAndCatalogue) {
    // Files before 2200 carry no labels or catalogue, so used slots are numbered in slot order:
    // with slots 0 and 3 in use, they get labels 0 and 1. Other labels and the catalogue keep what
    // the copy held.
    int16_t next = 0;
    for (int slot = 0; slot < kBlockSlots; ++slot)
      if (t.block_table[slot].block_type >= 0) t.block_labels[slot] = next++;
  } else {
    for (int slot = 0; slot < kBlockSlots; ++slot) in.bounded(t.block_labels[slot], 0, kBlockSlots - 1);
    in.count(t.catalogue_count, kCatalogueSlots);
    for (int s = 0; s < t.catalogue_count; ++s) shape(in, t.catalogue_shapes[s]);
  }
  later_items(in, t, version);
}

// The version from the conditions file beside the block file; false when
// that file cannot be opened or read.
bool companion_version(const std::string& path, int& version) {
  if (path.size() < 4) return false;
  // A last character of '2' marks the current pair, ".rb2" with ".RJ2"; any other name looks for
  // an ".RJK". The last four characters are replaced, so "/d/wall.rb2" gives "/d/wall.RJ2".
  const bool current = path.back() == '2';
  std::string companion = path.substr(0, path.size() - 4) + (current ? ".RJ2" : ".RJK");
  const size_t slash = companion.find_last_of('/');
  // When that name is not a file, it is looked up again through fs::resolve with its folder and
  // file name; a slash at the start stands for the root folder.
  if (slash != std::string::npos && !fs::is_file(companion))
    companion = fs::resolve(slash == 0 ? "/" : companion.substr(0, slash), companion.substr(slash + 1));
  text::FieldReader file;
  if (!fs::is_file(companion) || !file.open(companion)) return false;
  version = kNoCompanionVersion;
  // An ".RJK" only has to open; an ".RJ2" must start with a readable integer.
  if (!current) return true;
  try {
    version = file.int16();
  } catch (const text::ReadFailure&) {
    return false;
  }
  return true;
}

std::string slot_list(const std::vector<int>& slots, const std::vector<int16_t>& types) {
  std::string s;
  for (size_t i = 0; i < slots.size(); ++i)
    s += "\n   " + std::to_string(slots[i] + 1) + "番目のブロック（種別 " + std::to_string(types[i]) + "）";
  return s;
}

}  // namespace

bool subImportQuayBlk(DesignData& data, const std::string& path, MessageSink& messages) {
  int version = kCompanionVersion;
  // The companion must be found before the block file is even opened.
  if (!companion_version(path, version)) return false;
  text::FieldReader file;
  if (!fs::is_file(path) || !file.open(path)) return false;
  // The copy starts from the document's blocks, so items that an older version lacks keep their
  // current values; only ReadFailure is caught.
  auto blocks = std::make_unique<BlocksData>(data.blocks);
  std::vector<int> emptied;
  std::vector<int16_t> types;
  try {
    read_block_items(file, *blocks, version, emptied, types);
  } catch (const text::ReadFailure&) {
    return false;
  }
  data.blocks = std::move(*blocks);
  // The notice is shown after the blocks are committed, and only when at least one slot was
  // emptied.
  if (!emptied.empty())
    messages.show(MessageIcon::Information, kApplicationTitle,
                  "このプログラムにない種別のブロックは読み込まず、空きとしました。" + slot_list(emptied, types));
  return true;
}

}  // namespace qdx::data
