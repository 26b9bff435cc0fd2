/*
 * Draws the wall section as line and text records. draw_hekitai walks the block slots, skips empty
 * ones and those no check point in use relates to, and sends each block by type to a drawer
 * working through a SectionPen. The pen maps section coordinates to sheet units with one
 * SectionMap and drops any segment with an end that does not map. Caisson and cellular blocks keep
 * their room points after the outline in one list, so the counts are clamped and checked before
 * indexing. Every drawn block, known type or not, then gets its letter.
 */
#include "engine/drawings/section_drawing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/drawings/drawing_records.h"
#include "engine/drawings/plane_geometry.h"

namespace qdx::engine {
namespace {

// Line types for put_line, and the pen every section line uses.
constexpr int kSolid = 0, kBroken = 1, kOutlinePen = 1;
// Points stored per room after the outline: 14 for a caisson room, joined by 13 lines, and 4 for a
// cellular room.
constexpr int kCaissonRoomPoints = 14, kCellularRoomPoints = 4;

struct Pt {
  double x, y;
};

class SectionPen {
 public:
  SectionPen(std::FILE* f, const SectionMap& map) : f_(f), map_(map) {}

  // A segment with an end the map rejects is left out whole, not clipped.
  void line(Pt a, Pt b, int type = kSolid) const {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!map_.point(a.x, a.y, x1, y1) || !map_.point(b.x, b.y, x2, y2)) return;
    put_line(f_, x1, y1, x2, y2, type, kOutlinePen);
  }
  // Joins each point to the next and the last back to the first; an empty list draws nothing and a
  // single point a zero-length line.
  void closed(const std::vector<Pt>& p) const {
    for (size_t k = 1; k < p.size(); ++k) line(p[k - 1], p[k]);
    if (!p.empty()) line(p.back(), p.front());
  }
  std::FILE* file() const { return f_; }
  const SectionMap& map() const { return map_; }

 private:
  std::FILE* f_;
  SectionMap map_;
};

bool related_to_a_point(const Run& run, int slot) {
  // A block is drawn only when some check point in use marks it as related.
  const int n = std::clamp(run.design.check_point_count, 0, kCheckPoints);
  for (int i = 0; i < n; ++i)
    if (run.check_points[i].related_block[slot] == 1) return true;
  return false;
}

Pt outline_point(const CaissonPart& c, int k) { return {c.outline_x[k], c.outline_y[k]}; }

std::vector<Pt> outline(const CaissonPart& c) {
  std::vector<Pt> p;
  const int n = std::clamp(c.outline_count, 0, kCaissonOutline);
  for (int k = 0; k < n; ++k) p.push_back(outline_point(c, k));
  return p;
}

// The rooms follow the outline in the point list; a list too short for them
// (a damaged file) gives no rooms, and the block is drawn by its outline.
int room_count(const CaissonPart& c, int points_per_room) {
  const int rooms = std::clamp(c.rooms_x, 0, kRooms);
  const int n = std::clamp(c.outline_count, 0, kCaissonOutline);
  // Example: 10 outline points and 3 caisson rooms need 10 + 42 = 52 entries, or no rooms are
  // drawn.
  return n + points_per_room * rooms <= kCaissonOutline ? rooms : 0;
}

void draw_polygon(const SectionPen& pen, const Run& run, const PolygonPart& p) {
  std::vector<Pt> pts;
  const int n = std::clamp(p.point_count, 0, kPolygonVertices);
  for (int k = 0; k < n; ++k)
    pts.push_back({run.marume(p.vertex_x[k] + p.ref_x, 0.001, 0), run.marume(p.vertex_y[k] + p.ref_y, 0.001, 0)});
  pen.closed(pts);
}

void draw_rectangle(const SectionPen& pen, const PolygonPart& p) {
  std::vector<Pt> pts;
  // The rectangle's four corners are stored at vertex indices 10 to 13.
  for (int k = 10; k < 14; ++k) pts.push_back({p.vertex_x[k], p.vertex_y[k]});
  pen.closed(pts);
}

// Both room-joint flags of a caisson set (the rim band with the partitions
// lowered): the rooms are open to each other at the top.
bool rooms_joined(const CaissonPart& c) { return c.band == 1 && c.band_lower_partitions == 1; }

// The crossing of the horizontal line at `level` with the first of the room's
// lines m (point m−1 to m) that it meets.
bool first_crossing(const CaissonPart& c, int first, std::initializer_list<int> lines, Pt from, Pt to, Pt& at) {
  // Room line m runs from room point m−1 to m. A result of 1 still counts, since it only means the
  // crossing lies beyond the horizontal span; 2 and 3 lie off the room line.
  for (int m : lines) {
    const Pt a = outline_point(c, first + m - 1), b = outline_point(c, first + m);
    double x = 0, y = 0;
    const int r = cross_seg(from.x, from.y, to.x, to.y, a.x, a.y, b.x, b.y, x, y);
    if (r == 0 || r == 1) {
      at = {x, y};
      return true;
    }
  }
  return false;
}

void draw_caisson_fill(const SectionPen& pen, const CaissonPart& c, int room, int first) {
  // Levels step down from the block top by each layer's thickness in this room. With L layers,
  // only the L − 1 boundaries between them are drawn.
  double level = c.ref_y + c.height;
  const int layers = std::clamp(c.fill_layers, 0, kFillLayers);
  for (int j = 0; j + 1 < layers; ++j) {
    level -= c.fill_thickness[j][room];
    const Pt from{c.ref_x, level}, to{c.ref_x + c.width + 2 * c.footing_length, level};
    Pt left{}, right{};
    // The boundary joins the first crossing on each of the two line lists, and is left out when
    // either list has none.
    if (first_crossing(c, first, {1, 3, 4, 5, 6}, from, to, left) &&
        first_crossing(c, first, {8, 9, 10, 11, 13}, from, to, right))
      pen.line(left, right);
  }
}

void draw_caisson(const SectionPen& pen, const CaissonPart& c) {
  pen.closed(outline(c));
  const int n = std::clamp(c.outline_count, 0, kCaissonOutline);
  const int rooms = room_count(c, kCaissonRoomPoints);
  const bool joined = rooms_joined(c);
  for (int k = 0; k < rooms; ++k) {
    const int first = n + kCaissonRoomPoints * k;
    for (int m = 1; m < kCaissonRoomPoints; ++m) {
      if (joined && m == 13 && k < rooms - 1) continue;
      if (joined && m == 1 && k > 0) continue;
      pen.line(outline_point(c, first + m - 1), outline_point(c, first + m));
    }
    if (joined && k < rooms - 1)
      pen.line(outline_point(c, first + 12), outline_point(c, first + kCaissonRoomPoints + 1));
  }
  // The fill lines come after all room lines.
  for (int k = 0; k < rooms; ++k) draw_caisson_fill(pen, c, k, n + kCaissonRoomPoints * k);
}

// The openings of the partitions across, seen face on in the section.
void draw_cellular_openings(const SectionPen& pen, const CaissonPart& c, int n, int rooms) {
  // Only the fourth slit row describes these openings, and only when its flag is 1.
  const SlitRow& row = c.slit_rows[3];
  if (row.slit_flag != 1) return;
  for (int k = 0; k < rooms; ++k) {
    const double w = row.slit_width[k];
    if (w <= 0.0001) continue;
    const Pt corner = outline_point(c, n + kCellularRoomPoints * k);
    // The opening is centred in the room and hangs slit_depth below the room's first point: room
    // width 4 and opening 1 put it 1.5 in from that point.
    const double left = corner.x + (c.room_width[k] - w) * 0.5, right = left + w;
    const double top = corner.y - row.slit_depth, bottom = top - row.slit_height;
    pen.line({left, top}, {right, top}, kBroken);
    pen.line({right, top}, {right, bottom}, kBroken);
    pen.line({right, bottom}, {left, bottom}, kBroken);
    pen.line({left, bottom}, {left, top}, kBroken);
  }
}

// The openings of the two side walls, seen edge on: two broken lines across
// the wall at the top and the bottom of the opening. The harbour-side wall
// stands the body width less one wall thickness from the sea-side wall.
void draw_cellular_slots(const SectionPen& pen, const CaissonPart& c) {
  // Set 0 uses slit row 1 at the wall shifted by the body width less one wall thickness; set 1
  // uses slit row 0 at the unshifted wall.
  const SlitRow* sets[2] = {&c.slit_rows[1], &c.slit_rows[0]};
  const double slot_width = c.side_wall_thickness, offset = c.width;
  for (int set = 0; set < 2; ++set) {
    const SlitRow& row = *sets[set];
    if (row.slit_flag != 1) continue;
    double x = c.ref_x;
    // Footing kinds below 5 start the wall one footing length in from the reference x.
    if (c.footing_kind < 5) x += c.footing_length;
    if (set == 0) x += offset - slot_width;
    const double upper = c.ref_y + c.height - row.slit_depth, lower = upper - row.slit_height;
    pen.line({x, upper}, {x + slot_width, upper}, kBroken);
    pen.line({x, lower}, {x + slot_width, lower}, kBroken);
  }
}

void draw_cellular(const SectionPen& pen, const CaissonPart& c) {
  pen.closed(outline(c));
  const int n = std::clamp(c.outline_count, 0, kCaissonOutline);
  const int rooms = room_count(c, kCellularRoomPoints);
  for (int k = 0; k < rooms; ++k) {
    const int first = n + kCellularRoomPoints * k;
    // Each cellular room draws two lines, from point 0 to 1 and from point 2 to 3.
    pen.line(outline_point(c, first), outline_point(c, first + 1));
    pen.line(outline_point(c, first + 2), outline_point(c, first + 3));
  }
  draw_cellular_openings(pen, c, n, rooms);
  draw_cellular_slots(pen, c);
  const int layers = std::clamp(c.fill_layers, 0, kFillLayers);
  for (int k = 0; k < rooms; ++k) {
    const int first = n + kCellularRoomPoints * k;
    double level = c.ref_y + c.height;
    for (int j = 0; j + 1 < layers; ++j) {
      level -= c.fill_thickness[j][k];
      // Fill boundaries span the room from its point 0 to its point 2 in x, stepping down from the
      // top as in caissons.
      pen.line({outline_point(c, first).x, level}, {outline_point(c, first + 2).x, level});
    }
  }
}

void draw_corners(const SectionPen& pen, const double* x, const double* y) {
  pen.closed({{x[0], y[0]}, {x[1], y[1]}, {x[2], y[2]}, {x[3], y[3]}});
}

void draw_catalogue_block(const SectionPen& pen, const Run& run, const LayeredAbsorberPart& a) {
  const int count = std::clamp(run.blocks.absorber_shape_count, 0, kAbsorberShapes);
  if (a.shape_index < 0 || a.shape_index >= count) return;
  const AbsorberShape& shape = run.blocks.shape[a.shape_index];
  auto placed = [&](int k) {
    // A non-zero orientation mirrors the shape across its width size_b before it is placed at
    // ref_x and on `bottom`.
    const double px = a.orientation != 0 ? shape.size_b - shape.point_x[k] : shape.point_x[k];
    return Pt{px + a.ref_x, shape.point_y[k] + a.bottom};
  };
  auto valid = [](int k) { return k >= 0 && k < kShapePoints; };
  // Segments are numbered from 1, so at most kShapePoints − 1 fit. A segment with an endpoint
  // outside the point table is skipped; kind 0 draws solid and any other kind broken.
  const int segments = std::clamp(shape.segment_count, 0, kShapePoints - 1);
  for (int d = 1; d <= segments; ++d) {
    const int from = shape.segment_from[d], to = shape.segment_to[d];
    if (!valid(from) || !valid(to)) continue;
    pen.line(placed(from), placed(to), shape.segment_kind[d] == 0 ? kSolid : kBroken);
  }
}

Pt label_anchor(const BlockRecord& b) {
  switch (b.block_type) {
    case 2: case 3: return {b.caisson.label_x, b.caisson.label_y};
    case 4: return {b.absorber.label_x, b.absorber.label_y};
    case 8: return {b.layered.label_x, b.layered.label_y};
    default: return {b.polygon.label_x, b.polygon.label_y};
  }
}

void draw_letter(const SectionPen& pen, const BlockRecord& b, int label_no) {
  // Label numbers wrap into A..Z, negatives included: 27 gives B and −1 gives Z.
  const std::string text(1, static_cast<char>('A' + ((label_no % 26) + 26) % 26));
  const Pt at = label_anchor(b);
  int X = 0, Y = 0;
  if (!pen.map().point(at.x, at.y, X, Y)) return;
  // Shifted left by a quarter of the 40-unit height per character, 10 units for one letter, and
  // set 20 units below the anchor.
  put_text(pen.file(), X - static_cast<int>(text.size()) * 40 / 4, Y + 20, 40, 40, text);
}

}  // namespace

int draw_hekitai(const Run& run, std::FILE* f, int x0, int y0, double s, double xmin, double ymin) {
  const SectionPen pen(f, SectionMap{x0, y0, s, xmin, ymin});
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const BlockRecord& b = run.blocks.block[slot];
    // Negative types mark empty slots.
    if (b.block_type < 0 || !related_to_a_point(run, slot)) continue;
    switch (b.block_type) {
      case 0: draw_polygon(pen, run, b.polygon); break;
      case 1: draw_rectangle(pen, b.polygon); break;
      case 2: draw_caisson(pen, b.caisson); break;
      case 3: draw_cellular(pen, b.caisson); break;
      case 4: draw_corners(pen, b.absorber.corner_x, b.absorber.corner_y); break;
      case 8: draw_catalogue_block(pen, run, b.layered); break;
      default: break;
    }
    // Unknown types draw no shape but still get a letter.
    draw_letter(pen, b, run.blocks.block_label_no[slot]);
  }
  return 0;
}

}  // namespace qdx::engine
