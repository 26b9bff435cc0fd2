#include "main/blocks/caisson_schematic.h"

#include <cmath>

namespace qdx::blocks {

namespace {

// To a whole twip, a half going to the even neighbour.
int whole_twip(double v) { return static_cast<int>(std::nearbyint(v)); }

// The footings of the list: sea side, land side.
constexpr FootingShape kFootings[7][2] = {
    {FootingShape::Horizontal, FootingShape::Horizontal},    // 1.両側・水平
    {FootingShape::Trapezoidal, FootingShape::Trapezoidal},  // 2.両側・台形
    {FootingShape::Horizontal, FootingShape::None},          // 3.片側・水平(海側)
    {FootingShape::Trapezoidal, FootingShape::None},         // 4.片側・台形(海側)
    {FootingShape::None, FootingShape::None},                // 5.なし
    {FootingShape::None, FootingShape::Horizontal},          // 6.片側・水平(陸側)
    {FootingShape::None, FootingShape::Trapezoidal},         // 7.片側・台形(陸側)
};

FootingShape footing_side(int footing, int side) {
  if (footing < 0 || footing > 6) return FootingShape::None;
  return kFootings[footing][side];
}

class Lines {
 public:
  void solid(double x1, double y1, double x2, double y2) { out.push_back({x1, y1, x2, y2}); }
  void dotted(double x1, double y1, double x2, double y2) { out.push_back({x1, y1, x2, y2, Pen::White, true}); }
  void black(double x1, double y1, double x2, double y2) { out.push_back({x1, y1, x2, y2, Pen::Black}); }
  void box(const ViewFrame& v) { out.push_back({double(v.x1), double(v.y1), double(v.x2), double(v.y2), Pen::White, false, true}); }
  std::vector<SchematicLine> out;
};

void caisson_rooms(Lines& d, const ViewFrame& v, int rooms) {
  const double L = v.x1, T = v.y1, B = v.y2, P = v.pitch;
  for (int k = 0; k < rooms; ++k) {
    const double h = L + k * P + 120;
    d.solid(h, T, h, B - 180);
    d.solid(h, B - 180, h + 60, B - 120);
    d.solid(h + 60, B - 120, h + P - 120, B - 120);
    d.solid(h + P - 120, B - 120, h + P - 60, B - 180);
    d.solid(h + P - 60, B - 180, h + P - 60, T);
    d.dotted(L + k * P + 180, T, L + k * P + 180, B - 120);
    d.dotted(L + (k + 1) * P, T, L + (k + 1) * P, B - 120);
    d.dotted(h, B - 180, h + P - 60, B - 180);
  }
}

void cellular_rooms(Lines& d, const ViewFrame& v, int rooms) {
  const double L = v.x1, T = v.y1, B = v.y2, P = v.pitch;
  for (int k = 0; k < rooms; ++k) {
    d.solid(L + k * P + 120, T, L + k * P + 120, B);
    d.solid(L + (k + 1) * P + 60, T, L + (k + 1) * P + 60, B);
    d.dotted(L + k * P + 180, T, L + k * P + 180, B);
    d.dotted(L + (k + 1) * P, T, L + (k + 1) * P, B);
  }
}

// A footing at the wall face `wall`, reaching out in direction `out` (-1 to
// the sea side, +1 to the land side); then the outline's edge over the joint
// is painted out in black.
void footing(Lines& d, FootingShape shape, double wall, int out, double B) {
  auto x = [&](double offset) { return wall + out * offset; };
  if (shape == FootingShape::Horizontal) {
    d.solid(x(0), B - 300, x(60), B - 240);
    d.solid(x(60), B - 240, x(360), B - 240);
    d.solid(x(360), B - 240, x(360), B);
    d.solid(x(360), B, x(0), B);
    d.black(x(0), B - 285, x(0), B - 15);
  } else if (shape == FootingShape::Trapezoidal) {
    d.solid(x(0), B - 240, x(360), B - 150);
    d.solid(x(360), B - 150, x(360), B);
    d.solid(x(360), B, x(0), B);
    d.black(x(0), B - 225, x(0), B - 15);
  }
}

}  // namespace

int room_pitch(int rooms) {
  if (rooms <= 1) return 1260;
  if (rooms == 2) return 960;
  return 840 - 60 * (rooms - 3);
}

ViewFrame view_frame(int rooms, int top) {
  ViewFrame v;
  v.pitch = room_pitch(rooms);
  v.x1 = whole_twip((5100.0 - rooms * v.pitch) / 2 + 480);
  v.x2 = whole_twip(double(rooms) * v.pitch + v.x1 + 180);
  v.y1 = top;
  v.y2 = top + 2040;
  return v;
}

ViewFrame transverse_frame(const SchematicLayout& s) { return view_frame(s.rooms_across, 220); }

ViewFrame longitudinal_frame(const SchematicLayout& s) {
  return view_frame(s.rooms_along, whole_twip(s.inner_height / 2 + 220));
}

FootingShape sea_side_footing(int footing) { return footing_side(footing, 0); }
FootingShape land_side_footing(int footing) { return footing_side(footing, 1); }

SchematicLine separator_line(const SchematicLayout& s) {
  return {0, s.inner_height / 2, s.inner_width, s.inner_height / 2};
}

std::vector<SchematicLine> schematic_lines(const SchematicLayout& s) {
  Lines d;
  const ViewFrame across = transverse_frame(s), along = longitudinal_frame(s);
  auto rooms = s.cellular ? cellular_rooms : caisson_rooms;
  d.box(across);
  rooms(d, across, s.rooms_across);
  footing(d, sea_side_footing(s.footing), across.x1, -1, across.y2);
  footing(d, land_side_footing(s.footing), across.x2, +1, across.y2);
  d.box(along);
  rooms(d, along, s.rooms_along);
  return d.out;
}

std::vector<SchematicCaption> schematic_captions(const SchematicLayout& s) {
  std::vector<SchematicCaption> out;
  const char* const across[] = {"横", "断", "方", "向"};
  const char* const along[] = {"縦", "断", "方", "向"};
  const double tops[] = {double(transverse_frame(s).y1), double(longitudinal_frame(s).y1)};
  for (int view = 0; view < 2; ++view)
    for (int i = 0; i < 4; ++i) out.push_back({120, tops[view] + 550 + 240 * i, view == 0 ? across[i] : along[i]});
  return out;
}

}  // namespace qdx::blocks
