#include "main/floating/chamber_layers.h"

#include <string>

#include "main/floating/caisson_dimensions.h"

namespace qdx::floating {
namespace {

const char* const kVertical = "     垂直   ";
const char* const kAcross = "     水平横 ";
const char* const kAlong = "     水平縦 ";
const char* const kCorner = "     隅角部 ";
const char* const kHaunch = "      ハンチ";

bool half_mode(int16_t m) { return m == kSeaSideHalf || m == kHarbourSideHalf; }

// Sea-side inner face of the first chamber.
double first_chamber_face(const CaissonDimensions& c) { return footing_rows(c).xb + c.s; }

double sum_along(const CaissonDimensions& c, double less) {
  double sum = 0;
  for (int j = 0; j < c.ny; ++j) sum += c.wy[j] - less;
  return sum;
}

// The five parts of a filling in one chamber, in report order.
enum Piece { kPrism, kVerticalHaunch, kFloorAcross, kFloorAlong, kCornerHaunch, kPieces };

// Centre x of the ballast's pieces in the half it fills.
double ballast_half_x(const CaissonDimensions& c, int16_t m, Piece piece, double cut) {
  const double x0 = first_chamber_face(c), w = c.wx[0], h = c.h;
  const bool sea = m == kSeaSideHalf;
  switch (piece) {
    case kPrism: return sea ? x0 + w / 2 - (w / 2 - cut) / 2 : x0 + w * 3 / 4 - cut / 2;
    case kFloorAcross: return sea ? x0 + w / 2 - (w - 2 * h) / 4 : x0 + w / 2 + (w - 2 * h) / 4;
    case kCornerHaunch: return sea ? x0 + cut + (h - cut) * 5 / 8 : x0 + w - cut - (h - cut) * 5 / 8;
    default: return sea ? x0 + cut + (h - cut) / 3 : x0 + w - cut - (h - cut) / 3;
  }
}

// Centre x of a stabilizer's piece of width W in the half the ballast
// leaves: the harbour-side half when the ballast fills the sea-side one.
double stabilizer_half_x(const CaissonDimensions& c, int16_t m, Piece piece, double cut, double W) {
  const double x0 = first_chamber_face(c), w = c.wx[0];
  const bool harbour = m == kSeaSideHalf;
  switch (piece) {
    case kPrism: case kFloorAcross: return harbour ? x0 + w / 2 + W / 2 : x0 + w / 2 - W / 2;
    case kCornerHaunch: return harbour ? x0 + w - cut - W * 5 / 8 : x0 + cut + W * 5 / 8;
    default: return harbour ? x0 + w - cut - W / 3 : x0 + cut + W / 3;
  }
}

}  // namespace

void subSetBallastBuzai(const data::CaissonBlockData& caisson, SolidList& list, int e, double t, double unit_weight,
                        const ChamberCentres& centres, int16_t m) {
  list.Count = 0;
  const CaissonDimensions c = caisson_dimensions(caisson);
  if (e < 0 || e >= c.nx || t == 0) return;
  const bool half = half_mode(m);
  const double h = c.h, v = c.v, F = c.F, w = c.wx[e];
  const double cut = h > t ? h - t : 0;  // the floor haunch that rises above the ballast
  const double leg = h - cut, rise = v - cut;
  const int ny = c.ny;
  const SolidPart parts[kPieces] = {
      {"バラスト材  ", "", half ? (w - 2 * cut) * 0.5 : w - 2 * cut, sum_along(c, 2 * cut), t, 0, F + t * 0.5, 1, 1, 0},
      {kVertical, kHaunch, leg, leg, t, 0, F + t * 0.5, part_count(half ? ny * 2 : ny * 4), -2, 0},
      {kAcross, kHaunch, half ? w * 0.5 - h : w - 2 * h, rise, rise, 0, F + rise / 3, part_count(ny * 2), -2, 0},
      {kAlong, kHaunch, leg, sum_along(c, 2 * h), rise, 0, F + rise / 3, part_count(half ? 1 : 2), -2, 0},
      {kCorner, kHaunch, leg, leg, leg, 0, F + rise * 3 / 8, part_count(half ? ny * 2 : ny * 4), -3, 0},
  };
  for (int p = 0; p < kPieces; ++p) {
    SolidPart part = parts[p];
    part.CentreX = half ? ballast_half_x(c, m, static_cast<Piece>(p), cut) : centres.centre[e];
    append_part(list, part);
  }
  for (int i = 0; i < list.Count; ++i) list.UnitWeight[i] = unit_weight;
}

void subSetAnteizaiBuzai(const data::CaissonBlockData& caisson, SolidList& list, double t, double unit_weight,
                         const ChamberCentres& centres, int i, double d, int16_t m, double e, int16_t layer) {
  list.Count = 0;
  if (t == 0) return;
  const CaissonDimensions c = caisson_dimensions(caisson);
  const bool half = half_mode(m);
  const double h = c.h, v = c.v, F = c.F;
  const int ny = c.ny;
  for (int k = 0; k < c.nx; ++k) {
    // On the ballast only where it fills the whole chamber; stabilizer 2 on
    // stabilizer 1 everywhere.
    const bool on_ballast = k == i && m == kWholeChamber;
    double b = (on_ballast ? d : 0) + (layer != 0 ? e : 0);
    const double b0 = b;  // the underside, for the centres
    const double cut = t + b >= h ? 0 : h - b - t;
    if (b > h) b = 0;
    const double q = h - b - cut, q2 = v - b - cut;
    const double width = half ? (c.wx[k] - 2 * cut) * 0.5 : c.wx[k] - 2 * cut;
    const std::string name = std::string("安定材") + static_cast<char>('A' + k) + "室   ";
    const SolidPart parts[kPieces] = {
        {name, "", width, sum_along(c, 2 * cut), t, 0, F + b0 + t * 0.5, 1, 1, 0},
        {kVertical, kHaunch, q, q, t, 0, F + b0 + t * 0.5, part_count(half ? ny * 2 : ny * 4), -2, 0},
        {kAcross, kHaunch, half ? width - q : width - 2 * q, q2, q2, 0, F + b0 + q2 / 3, part_count(ny * 2), -2, 0},
        {kAlong, kHaunch, q2, sum_along(c, 2 * (h - b)), q2, 0, F + b0 + q2 / 3, part_count(half ? 1 : 2), -2, 0},
        {kCorner, kHaunch, q, q, q, 0, F + b0 + q * 3 / 8, part_count(half ? ny * 2 : ny * 4), -3, 0},
    };
    // A layer that starts at or above the haunch top meets only the
    // vertical haunches.
    const int pieces = b0 >= h ? 2 : kPieces;
    for (int p = 0; p < pieces; ++p) {
      SolidPart part = parts[p];
      part.CentreX = half ? stabilizer_half_x(c, m, static_cast<Piece>(p), cut, part.Width) : centres.centre[k];
      append_part(list, part);
    }
  }
  for (int n = 0; n < list.Count; ++n) list.UnitWeight[n] = unit_weight;
}

}  // namespace qdx::floating
