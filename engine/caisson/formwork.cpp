#include "engine/caisson/formwork.h"

#include <cmath>

#include "engine/run/run_files.h"

namespace qdx::engine {
namespace {

FormworkItem item(const char* name, int kind, double a, double b, int n, double c = 0) {
  FormworkItem i;
  i.name = name;
  i.kind = kind;
  i.a = a, i.b = b, i.c = c;
  i.n = n;
  return i;
}

bool two_sided(int f) { return f == 1 || f == 2; }
// Footings with a horizontal top carry a haunch along the wall.
bool horizontal(int f) { return f == 1 || f == 3 || f == 6; }

double footing_top(const CaissonPart& c) { return c.footing_height + c.footing_haunch; }

// The outer side walls along the block: a footing shortens the face it
// stands against to ho.
void add_side_walls(FormworkList& out, const CaissonPart& c, int fk, double hk, double ho) {
  const double L = c.length;
  if (two_sided(fk)) {
    out.push_back(item("側壁  縦断側", 1, L, ho, 2));
  } else if (fk == 3 || fk == 4) {
    out.push_back(item("側壁  縦断側(港外側)", 1, L, ho, 1));
    out.push_back(item("側壁  縦断側(港内側)", 1, L, hk, 1));
  } else if (fk == 6 || fk == 7) {
    out.push_back(item("側壁  縦断側(港外側)", 1, L, hk, 1));
    out.push_back(item("側壁  縦断側(港内側)", 1, L, ho, 1));
  } else {
    out.push_back(item("側壁  縦断側", 1, L, hk, 2));
  }
}

// The walls and vertical haunches of the rooms, over the height hi.
void add_rooms(FormworkList& out, const CaissonPart& c, double hk, double hi) {
  const int nB = c.rooms_x, nL = c.rooms_y;
  out.push_back(item("側壁  横断側", 1, c.width, hk, 2));
  out.push_back(item("内側  縦断側", 1, clear_length(c), hi, 2 * nB));
  out.push_back(item("内側  横断側", 1, clear_width(c), hi, 2 * nL));
  out.push_back(item("垂直ハンチ", 2, c.haunch, hi, 4 * nB * nL));
}

void add_footing(FormworkList& out, const CaissonPart& c, int f) {
  const double L = c.length, bF = c.footing_length, hF = c.footing_height, hFh = c.footing_haunch;
  out.push_back(item("フーチング縦断側", 1, L, hF, two_sided(f) ? 2 : 1));
  out.push_back(item("フーチング横断側", 1, bF, hF, two_sided(f) ? 4 : 2));
  if (horizontal(f)) out.push_back(item("フーチングハンチ縦断側", 2, hFh, L, f == 1 ? 2 : 1));
  out.push_back(item("フーチングハンチ横断側", 4, horizontal(f) ? hFh : bF, hFh, two_sided(f) ? 4 : 2));
}

// Above a rim band with lowered partitions only the outer walls rise.
void add_above_band(FormworkList& out, const CaissonPart& c) {
  const double dc = c.band_depth;
  out.push_back(item("内側  縦断側 (鉢巻上)", 1, clear_length(c), dc, 2));
  out.push_back(item("内側  横断側 (鉢巻上)", 1, clear_width(c), dc, 2));
  out.push_back(item("垂直ハンチ   (鉢巻上)", 2, c.haunch, dc, 4));
}

void add_slab_haunch(FormworkList& out, const CaissonPart& c) {
  const int nB = c.rooms_x, nL = c.rooms_y;
  const double h = c.haunch;
  out.push_back(item("水平ハンチ縦断側", 2, h, clear_length(c), 2 * nB));
  out.push_back(item("水平ハンチ横断側", 2, h, clear_width(c), 2 * nL));
  out.push_back(item("隅角部ハンチ", 3, h, h, 4 * nB * nL));
}

double band_clear_length(const CaissonPart& c) {
  return clear_length(c) - 2 * c.band_side_widening - 2 * (c.rooms_y - 1) * c.band_partition_widening;
}
double band_clear_width(const CaissonPart& c) {
  return clear_width(c) - 2 * c.band_side_widening - 2 * (c.rooms_x - 1) * c.band_partition_widening;
}

void add_band_faces(FormworkList& out, const CaissonPart& c, double hr) {
  const int nB = c.rooms_x, nL = c.rooms_y;
  out.push_back(item("鉢巻部 内側 法平", 1, band_clear_length(c), hr, 2 * nB));
  out.push_back(item("鉢巻部 内側 法直", 1, band_clear_width(c), hr, 2 * nL));
  out.push_back(item("鉢巻部 垂直ハンチ", 2, c.haunch, hr, 4 * nB * nL));
}

// A sloped face a·√(b² + c²); without a widening it is a flat face a·b.
FormworkItem sloped(const char* name, double a, double b, double c, int n) {
  if (std::fabs(c) < kQuantityTolerance) return item(name, 1, a, b, n);
  return item(name, 5, a, b, n, c);
}

void add_band_haunches(FormworkList& out, const CaissonPart& c) {
  const int nB = c.rooms_x, nL = c.rooms_y;
  const double Lr = band_clear_length(c), Br = band_clear_width(c), hbh = c.band_haunch;
  const double wS = c.band_side_widening, wP = c.band_partition_widening;
  out.push_back(sloped("鉢巻部 水平ハンチ 法平", Lr, hbh, wS, 2));
  out.push_back(sloped("鉢巻部 水平ハンチ 法平", Lr, hbh, wP, 2 * nB - 2));
  out.push_back(sloped("鉢巻部 水平ハンチ 法直", Br, hbh, wS, 2));
  out.push_back(sloped("鉢巻部 水平ハンチ 法直", Br, hbh, wP, 2 * nL - 2));
}

// The band widths of a room's two walls in one direction: the side walls
// carry wS, the partitions wP.
void room_widths(int index, int rooms, double wS, double wP, double& w1, double& w2) {
  w1 = (index == 0) ? wS : wP;
  w2 = (index == rooms - 1) ? wS : wP;
}

// The corner haunches of the rim band, room by room, merged by size.
FormworkList band_corners(const CaissonPart& c) {
  FormworkList corners;
  const double wS = c.band_side_widening, wP = c.band_partition_widening, hbh = c.band_haunch;
  for (int i = 0; i < c.rooms_x; ++i) {
    double x1, x2;
    room_widths(i, c.rooms_x, wS, wP, x1, x2);
    for (int j = 0; j < c.rooms_y; ++j) {
      double y1, y2;
      room_widths(j, c.rooms_y, wS, wP, y1, y2);
      const double t[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
      for (const auto& q : t) {
        const double t1 = q[0], t2 = q[1];
        const bool flat = t1 + t2 < kQuantityTolerance;
        merge_katawaku_item(corners, item("鉢巻部 隅角部ハンチA", flat ? 2 : 6, c.bottom_haunch, hbh, 1, flat ? 0 : t1 + t2));
        merge_katawaku_item(corners, item("鉢巻部 隅角部ハンチB", t2 < kQuantityTolerance ? 4 : 7, t1, hbh, 1,
                                          t2 < kQuantityTolerance ? 0 : t2));
        merge_katawaku_item(corners, item("鉢巻部 隅角部ハンチB", t1 < kQuantityTolerance ? 4 : 7, t2, hbh, 1,
                                          t1 < kQuantityTolerance ? 0 : t1));
      }
    }
  }
  return corners;
}

}  // namespace

double clear_length(const CaissonPart& c) {
  return c.length - 2 * c.end_wall_thickness - (c.rooms_y - 1) * c.partition_thickness_y -
         2 * c.rooms_y * c.haunch;
}
double clear_width(const CaissonPart& c) {
  return c.width - 2 * c.side_wall_thickness - (c.rooms_x - 1) * c.partition_thickness_x -
         2 * c.rooms_x * c.haunch;
}

std::vector<CaissonLift> caisson_lifts(const CaissonPart& c) {
  if (c.lift_count > kLiftHeights) check_count(c.lift_count, kLiftHeights, "QBTBLK.CAL", "施工ピッチの数");
  if (c.lift_count < 2) return {{0, c.height}};
  std::vector<CaissonLift> lifts;
  double z = 0;
  for (int k = 0; k < c.lift_count; ++k) {
    lifts.push_back({z, z + c.lift_height[k]});
    z += c.lift_height[k];
  }
  return lifts;
}

LiftStates lift_states(const CaissonPart& c, const CaissonLift& lift) {
  const double z0 = lift.z0, z1 = lift.z1;
  const double zF = footing_top(c), zS = c.slab_thickness + c.haunch;
  const double zb = c.height - c.band_depth - c.band_height;
  LiftStates s;
  s.fk = (z0 < zF && zF < z1) ? c.footing_kind : 5;
  s.s = (z1 > zS && z0 < c.slab_thickness) ? 1 : 0;
  if (z1 > zb && z0 < zb - c.band_haunch) s.r = 1;
  else if (z0 > zb) s.r = 2;
  s.hk = lift.height();
  s.ho = s.hk - zF;
  s.hi = s.hk;
  if (s.s == 1) s.hi -= zS;
  if (s.r == 1) s.hi -= c.band_height + c.band_haunch;
  if (s.r == 1 && c.band_lower_partitions == 1) s.hi -= c.band_depth;
  if (s.r == 1) s.hr = z1 - zb;
  if (s.r == 2) s.hr = s.hk;
  return s;
}

double formwork_area(const FormworkItem& i) {
  const double n = i.n;
  switch (i.kind) {
    case 1: return i.a * i.b * n;
    case 2: return std::sqrt(2.0) * i.a * i.b * n;
    case 3: return std::sqrt(3.0) / 2 * i.a * i.b * n;
    case 4: return 0.5 * i.a * i.b * n;
    case 5: return i.a * std::sqrt(i.b * i.b + i.c * i.c) * n;
    case 6: {
      const double c = i.c / std::sqrt(2.0);
      return std::sqrt(2.0) * i.a * std::sqrt(i.b * i.b + c * c) * n;
    }
    case 7: return 0.5 * i.a * std::sqrt(i.b * i.b + i.c * i.c) * n;
    default: return 0;
  }
}

void merge_katawaku_item(FormworkList& list, const FormworkItem& entry) {
  for (FormworkItem& e : list) {
    if (e.kind != entry.kind) continue;
    if (std::fabs(e.a - entry.a) >= kQuantityTolerance || std::fabs(e.b - entry.b) >= kQuantityTolerance ||
        std::fabs(e.c - entry.c) >= kQuantityTolerance)
      continue;
    e.n += entry.n;
    return;
  }
  list.push_back(entry);
}

FormworkList caisson_lift_items(const CaissonPart& c, const CaissonLift& lift) {
  const LiftStates s = lift_states(c, lift);
  FormworkList out;
  add_side_walls(out, c, s.fk, s.hk, s.ho);
  add_rooms(out, c, s.hk, s.hi);
  if (s.r == 1 && c.band_lower_partitions == 1) add_above_band(out, c);
  if (s.s == 1) add_slab_haunch(out, c);
  if (s.fk != 5) add_footing(out, c, s.fk);
  if (c.band == 1 && s.r >= 1) add_band_faces(out, c, s.hr);
  if (c.band == 1 && s.r == 1) {
    add_band_haunches(out, c);
    for (const FormworkItem& corner : band_corners(c)) out.push_back(corner);
  }
  return out;
}

FormworkList cellular_items(const CaissonPart& c) {
  const double H = c.height;
  FormworkList out;
  add_side_walls(out, c, c.footing_kind, H, H - footing_top(c));
  add_rooms(out, c, H, H);
  if (c.footing_kind != 5) add_footing(out, c, c.footing_kind);
  return out;
}

FormworkItem bottom_formwork(const CaissonPart& c) {
  const int f = c.footing_kind;
  double a = c.width;
  if (two_sided(f)) a += 2 * c.footing_length;
  else if (f == 3 || f == 4 || f == 6 || f == 7) a += c.footing_length;
  FormworkItem bottom = item("底面積", 1, a, c.length, 1);
  bottom.area = a * c.length;
  return bottom;
}

double round_formwork_areas(const Run& run, FormworkList& items) {
  double total = 0;
  for (FormworkItem& i : items) {
    i.area = run.marume(formwork_area(i), 0.001, 0);
    if (i.area > 0) total += i.area;
  }
  return total;
}

int trim_blanks(std::string& text) {
  const size_t before = text.size();
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return static_cast<int>(before);
  }
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  return static_cast<int>(before - text.size());
}

}  // namespace qdx::engine
