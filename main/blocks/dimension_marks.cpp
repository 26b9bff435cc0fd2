#include "main/blocks/dimension_marks.h"

namespace qdx::blocks {

namespace {

enum class Way { Left, Right, Up, Down };

constexpr double kHead = 90;
constexpr double kShortHead = 75;
constexpr double kShaft = 180;

class Marks {
 public:
  void line(double x1, double y1, double x2, double y2) { out.push_back({x1, y1, x2, y2}); }

  // Two strokes from the tip, `len` back along the shaft and 45 to each side.
  void head(double x, double y, Way way, double len = kHead) {
    switch (way) {
      case Way::Left:
        line(x + len, y - 45, x, y);
        line(x, y, x + len, y + 45);
        break;
      case Way::Right:
        line(x - len, y - 45, x, y);
        line(x, y, x - len, y + 45);
        break;
      case Way::Up:
        line(x - 45, y + len, x, y);
        line(x, y, x + 45, y + len);
        break;
      case Way::Down:
        line(x - 45, y - len, x, y);
        line(x, y, x + 45, y - len);
        break;
    }
  }

  // A horizontal or vertical line between two tips, each head pointing away
  // from the other tip.
  void dimension(double x1, double y1, double x2, double y2, double len = kHead) {
    line(x1, y1, x2, y2);
    if (y1 == y2) {
      head(x1, y1, x1 < x2 ? Way::Left : Way::Right, len);
      head(x2, y2, x1 < x2 ? Way::Right : Way::Left, len);
    } else {
      head(x1, y1, y1 < y2 ? Way::Up : Way::Down, len);
      head(x2, y2, y1 < y2 ? Way::Down : Way::Up, len);
    }
  }

  // A shaft of 180 from the tail to the tip (x, y), the head pointing `way`.
  void pointer(double x, double y, Way way) {
    switch (way) {
      case Way::Left: line(x + kShaft, y, x, y); break;
      case Way::Right: line(x - kShaft, y, x, y); break;
      case Way::Up: line(x, y + kShaft, x, y); break;
      case Way::Down: line(x, y - kShaft, x, y); break;
    }
    head(x, y, way);
  }

  std::vector<Segment> out;
};

void overall(Marks& d, const ViewFrame& v) {
  const double L = v.x1, R = v.x2, B = v.y2;
  d.line(L, B + 60, L, B + 240);
  d.line(R, B + 60, R, B + 240);
  d.dimension(L + 15, B + 150, R - 15, B + 150);
}

void side_walls(Marks& d, const ViewFrame& v) {
  const double L = v.x1, R = v.x2, y = v.y1 + 900;
  d.pointer(L - 15, y, Way::Right);
  d.pointer(L + 135, y, Way::Left);
  d.pointer(R - 135, y, Way::Right);
  d.pointer(R + 15, y, Way::Left);
}

void partitions(Marks& d, const ViewFrame& v, int rooms) {
  const double L = v.x1, P = v.pitch, y = v.y1 + 900;
  for (int i = 1; i < rooms; ++i) {
    d.pointer(L + i * P + 45, y, Way::Right);
    d.pointer(L + i * P + 135, y, Way::Left);
  }
}

// Height beside the view: extension lines from s to e beyond R (the top one
// from 60) and the dimension line at m.
void height(Marks& d, const ViewFrame& v, double s, double m, double e) {
  const double R = v.x2, T = v.y1, B = v.y2;
  d.line(R + 60, T, R + e, T);
  d.line(R + s, B, R + e, B);
  d.dimension(R + m, T + 15, R + m, B - 15);
}

// Two pointers at x meeting a horizontal part from above (tip y1) and below
// (tip y2).
void vertical_pair(Marks& d, double x, double above, double below) {
  d.pointer(x, above, Way::Down);
  d.pointer(x, below, Way::Up);
}

void slab(Marks& d, const ViewFrame& v) {
  const double x = v.x1 + 120 + v.pitch / 2.0, B = v.y2;
  vertical_pair(d, x, B - 135, B + 15);
}

void haunch(Marks& d, const ViewFrame& v, bool cellular) {
  const double L = v.x1, y = v.y1 + 900;
  d.pointer(L + 105, y, Way::Right);
  d.pointer(L + 195, y, Way::Left);
  if (cellular) return;
  const double x = L + 120 + v.pitch / 2.0, B = v.y2;
  vertical_pair(d, x, B - 195, B - 105);
}

// The footing the marks of boxes 9 to 11 stand at: the sea-side one when
// there is one, else the land-side one. `at(a)` is the place `a` beyond the
// wall face on its side.
struct MarkedFooting {
  FootingShape shape = FootingShape::None;
  double wall = 0;
  int out = -1;  // -1 towards the sea (left), +1 towards the land
  double at(double a) const { return wall + out * a; }
  Way outward() const { return out < 0 ? Way::Left : Way::Right; }
  Way inward() const { return out < 0 ? Way::Right : Way::Left; }
};

MarkedFooting marked_footing(const MarkLayout& m) {
  MarkedFooting f;
  f.shape = sea_side_footing(m.footing);
  f.wall = m.oudan.x1;
  if (f.shape != FootingShape::None) return f;
  f.shape = land_side_footing(m.footing);
  f.wall = m.oudan.x2;
  f.out = 1;
  return f;
}

void footing_height(Marks& d, const MarkedFooting& f, double B) {
  if (f.shape == FootingShape::None) return;
  const bool level = f.shape == FootingShape::Horizontal;
  const double top = level ? B - 240 : B - 150;
  d.line(f.at(420), top, f.at(600), top);
  d.line(f.at(420), B, f.at(600), B);
  if (level) {
    d.dimension(f.at(510), B - 225, f.at(510), B - 15, kShortHead);
    return;
  }
  vertical_pair(d, f.at(510), B - 165, B + 15);
}

void footing_length(Marks& d, const MarkedFooting& f, double B) {
  if (f.shape == FootingShape::None) return;
  d.line(f.at(360), B + 60, f.at(360), B + 240);
  d.line(f.at(0), B + 60, f.at(0), B + 240);
  d.line(f.at(345), B + 150, f.at(15), B + 150);
  d.head(f.at(345), B + 150, f.outward());
  d.head(f.at(15), B + 150, f.inward());
}

void footing_haunch(Marks& d, const MarkedFooting& f, double B) {
  if (f.shape == FootingShape::None) return;
  const bool level = f.shape == FootingShape::Horizontal;
  const double h1 = level ? 300 : 240, h2 = level ? 240 : 150;
  d.line(f.at(60), B - h1, f.at(600), B - h1);
  d.line(f.at(420), B - h2, f.at(600), B - h2);
  vertical_pair(d, f.at(510), B - h1 - 15, B - h2 + 15);
}

void room(Marks& d, const ViewFrame& v, int k) {
  const double L = v.x1, P = v.pitch, y = v.y1 + 900;
  d.dimension(L + k * P + 135, y, L + (k + 1) * P + 45, y);
}

}  // namespace

std::vector<Segment> dimension_marks(int ks2_no, const MarkLayout& m) {
  Marks d;
  const ViewFrame& across = m.oudan;
  const ViewFrame& along = m.judan;
  switch (ks2_no) {
    case 0: overall(d, across); break;
    case 1: side_walls(d, across); break;
    case 2: partitions(d, across, m.rooms_across_index + 1); break;
    case 3: overall(d, along); break;
    case 4: side_walls(d, along); break;
    case 5: partitions(d, along, m.rooms_along_index + 1); break;
    case 6:
      if (land_side_footing(m.footing) != FootingShape::None)
        height(d, across, 420, 510, 600);
      else
        height(d, across, 60, 150, 240);
      height(d, along, 60, 150, 240);
      break;
    case 7:
      slab(d, across);
      slab(d, along);
      break;
    case 8:
      haunch(d, across, m.cellular);
      haunch(d, along, m.cellular);
      break;
    case 9: footing_height(d, marked_footing(m), across.y2); break;
    case 10: footing_length(d, marked_footing(m), across.y2); break;
    case 11: footing_haunch(d, marked_footing(m), across.y2); break;
    default:
      if (ks2_no >= m.oudan_first && ks2_no <= m.oudan_first + 7)
        room(d, across, ks2_no - m.oudan_first);
      else if (ks2_no >= m.judan_first && ks2_no <= m.judan_first + 7)
        room(d, along, ks2_no - m.judan_first);
      break;
  }
  return d.out;
}

}  // namespace qdx::blocks
