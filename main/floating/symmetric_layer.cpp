#include "main/floating/symmetric_layer.h"

#include <cmath>

#include "main/floating/caisson_dimensions.h"
#include "main/floating/filling_cells.h"
#include "main/floating/length_tolerance.h"

namespace qdx::floating {
namespace {

const char* const kBlank14 = "              ";

// Where a level stands against the haunch zone of the chamber floor.
enum Level { kAboveHaunch = 1, kHaunchTop = 2, kInHaunch = 3, kFloor = 4, kBelowFloor = 5 };

Level level_position(double z, double F, double h) {
  if (std::fabs(z - (F + h)) < kSame) return kHaunchTop;
  if (std::fabs(z - F) < kSame) return kFloor;
  if (z > F + h) return kAboveHaunch;
  if (z > F) return kInHaunch;
  return kBelowFloor;
}

// 1 at or above the haunch top; 2 from inside the haunch zone up to or
// above its top; 3 from the floor to inside the zone; 4 from the floor to or
// above its top; 5 wholly inside, above the floor; 0 any other.
int layer_case(Level top, Level underside) {
  if (top == kAboveHaunch && (underside == kAboveHaunch || underside == kHaunchTop)) return 1;
  if ((top == kAboveHaunch || top == kHaunchTop) && underside == kInHaunch) return 2;
  if (top == kInHaunch && underside == kFloor) return 3;
  if ((top == kAboveHaunch || top == kHaunchTop) && underside == kFloor) return 4;
  if (top == kInHaunch && underside == kInHaunch) return 5;
  return 0;
}

// Mean centre of the chambers across whose width lies within 0.0001 of W.
double mean_centre(const CaissonDimensions& c, const ChamberCentres& centres, double W) {
  double sum = 0;
  int n = 0;
  for (int k = 0; k < c.nx; ++k) {
    if (std::fabs(c.wx[k] - W) >= kSame) continue;
    sum += centres.centre[k];
    ++n;
  }
  return n > 0 ? sum / n : centres.mean;
}

struct Layer {
  const CaissonDimensions& c;
  const ChamberCentres& centres;
  double t, T, Bt;  // thickness, top and underside above the caisson base
  int case_no;  // 0 to 5, by where its top and underside stand
};

void add_prisms(const Layer& l, const FillingCells& cells, const std::string& text, SolidList& list) {
  const bool narrowed = l.case_no == 3 || l.case_no == 5;
  const double shrink = narrowed ? -2 * l.c.h + 2 * (l.T - l.c.F) : 0;
  for (int i = 0; i < cells.count; ++i) {
    const FillingCell& cell = cells.cell[i];
    append_part(list, {text, kBlank14, cell.across + shrink, cell.along + shrink, l.t,
                       mean_centre(l.c, l.centres, cell.across), l.Bt + l.t * 0.5, cell.multiplicity, 1, 0});
  }
}

void add_vertical_haunch(const Layer& l, SolidList& list) {
  if (!(l.c.h > kSame)) return;
  const double w = l.case_no == 3 ? l.t : l.case_no == 5 ? l.T - l.c.F : l.c.h;
  append_part(list, {"    垂直ハンチ", kBlank14, w, w, l.t, l.centres.mean, l.Bt + l.t / 2,
                     part_count(l.c.nx * l.c.ny * 4), -2, 0});
}

// Leg of a floor haunch section inside the layer, by the layer's case.
double floor_leg(const Layer& l, double full) {
  switch (l.case_no) {
    case 4: return full;
    case 3: case 5: return l.t;
    default: return l.c.F + l.c.h - l.Bt;  // case 2
  }
}

void add_floor_haunches(const Layer& l, const DistinctValues& across, const DistinctValues& along, SolidList& list) {
  const CaissonDimensions& c = l.c;
  const char* across1 = c.top_band ? "    水平ハンチ" : "  水平横ハンチ";
  const char* across2 = c.top_band ? "          法直" : kBlank14;
  const char* along1 = c.top_band ? "    水平ハンチ" : "  水平縦ハンチ";
  const char* along2 = c.top_band ? "          法平" : kBlank14;
  const double a = floor_leg(l, c.v);
  for (int i = 0; i < across.count; ++i)
    append_part(list, {across1, across2, across.value[i] - 2 * c.h, a, a, mean_centre(c, l.centres, across.value[i]),
                       l.Bt + a / 3, part_count(across.multiplicity[i] * c.ny * 2), -2, 0});
  const double b = floor_leg(l, c.h);
  for (int i = 0; i < along.count; ++i)
    append_part(list, {along1, along2, b, along.value[i] - 2 * c.h, b, l.centres.mean, l.Bt + b / 3,
                       part_count(along.multiplicity[i] * c.nx * 2), -2, 0});
}

void add_corner_haunches(const Layer& l, SolidList& list) {
  const CaissonDimensions& c = l.c;
  const int chambers = c.nx * c.ny;
  if (l.case_no == 3 || l.case_no == 4) {
    const double a = l.case_no == 3 ? l.t : c.h;
    append_part(
        list, {"  隅角部ハンチ", kBlank14, a, a, a, l.centres.mean, l.Bt + a * 3 / 8, part_count(chambers * 4), -3, 0});
    return;
  }
  // Where two floor haunches meet inside a layer that starts above the
  // floor, the corner is cut into two pieces.
  const double a = l.case_no == 2 ? c.F + c.h - l.Bt : l.t;
  const double s = l.case_no == 2 ? c.h : l.T - c.F;
  const double r2 = std::sqrt(2.0), la = a / r2;
  append_part(
      list, {" 隅角部ハンチA", kBlank14, a, la, la, l.centres.mean, l.Bt + a * 3 / 8, part_count(chambers * 8), -3, 0});
  append_part(list, {" 隅角部ハンチB", kBlank14, a, la, r2 * s - 2 * la, l.centres.mean, l.Bt + a / 3,
                     part_count(chambers * 4), -2, 0});
}

}  // namespace

void subAnteizai(const data::CaissonBlockData& caisson, const ChamberCentres& centres, SolidList& list, double t,
                 const std::string& text, double unit_weight, double b) {
  list.Count = 0;
  if (t < kSame) return;
  const CaissonDimensions c = caisson_dimensions(caisson);
  const DistinctValues across = subUniqVal(c.wx.data(), c.nx);
  const DistinctValues along = subUniqVal(c.wy.data(), c.ny);
  const FillingCells cells = subCellGrid(across, along);
  const double T = b + c.F + t, Bt = T - t;
  const Layer l{c, centres, t, T, Bt, layer_case(level_position(T, c.F, c.h), level_position(Bt, c.F, c.h))};
  add_prisms(l, cells, text, list);
  add_vertical_haunch(l, list);
  if (l.case_no >= 2 && l.case_no <= 5) {
    add_floor_haunches(l, across, along, list);
    add_corner_haunches(l, list);
  }
  for (int i = 0; i < list.Count; ++i) list.UnitWeight[i] = unit_weight;
}

bool symmetric_layer_fits(const data::CaissonBlockData& caisson) {
  const CaissonDimensions c = caisson_dimensions(caisson);
  const int nux = subUniqVal(c.wx.data(), c.nx).count;
  const int nuy = subUniqVal(c.wy.data(), c.ny).count;
  // Prisms, the vertical haunch, the floor haunches each way, two corner parts.
  return nux * nuy + 1 + nux + nuy + 2 <= kSolidParts;
}

}  // namespace qdx::floating
