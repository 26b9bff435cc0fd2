#include "main/floating/caisson_body.h"

#include <cmath>

#include "main/floating/caisson_dimensions.h"
#include "main/floating/part_groups.h"

namespace qdx::floating {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kNoWidth = 0.0001;

// Report texts of rows 1 to 11 (6a after 6): 12 bytes without a top band,
// 14 with one.
struct RowTexts {
  const char* name1;
  const char* name2;
};
enum Row {
  kSlab, kSideWalls, kEndWalls, kPartitionsAlong, kPartitionsAcross, kVerticalHaunches, kPartitionHaunches,
  kFloorHaunchesAlong, kFloorHaunchesAcross, kCornerHaunches, kFooting, kFootingHaunch, kRows
};
constexpr RowTexts kNarrowTexts[kRows] = {
    {"底  版      ", "            "}, {"側  壁      ", "     縦断側 "}, {"側  壁      ", "     横断側 "},
    {"隔  壁      ", "     縦断側 "}, {"隔  壁      ", "     横断側 "}, {"垂直ハンチ  ", "            "},
    {"垂直ハンチ  ", "            "}, {"水平ハンチ  ", "     縦断側 "}, {"水平ハンチ  ", "     横断側 "},
    {"隅角部ハンチ", "            "}, {"フーチング  ", "            "}, {"フーチング  ", "     ハンチ "},
};
constexpr RowTexts kBandTexts[kRows] = {
    {"底版          ", "              "}, {"側壁  法平    ", "              "},
    {"側壁  法直    ", "              "}, {"隔壁  法平    ", "              "},
    {"隔壁  法直    ", "              "}, {"垂直ハンチ    ", "              "},
    {"垂直ハンチ    ", "      (隔壁部)"}, {"水平ハンチ    ", "       法平   "},
    {"水平ハンチ    ", "       法直   "}, {"隅角部ハンチ  ", "              "},
    {"フーチング    ", "              "}, {"フーチング    ", "       ハンチ "},
};

// The chambers across and the means the rows are placed at.
struct ChamberLayout {
  std::array<double, data::kCaissonRoomsMax> xa{}, xc{};
  double mean = 0;            // x̄, plain mean of the chamber centres
  double width_weighted = 0;  // xw
  double clear_weighted = 0;  // xr, weighted by the widths less two haunches
  double partition_mean = 0;  // x̄p
};

// Σ w·x / Σ w; a sum of weights within 0.0001 of 0 leaves nothing to weight
// (haunches or band projections fill the chambers), so the plain mean holds.
double weighted_mean(double sum_wx, double sum_w, double plain) {
  return std::fabs(sum_w) < kNoWidth ? plain : sum_wx / sum_w;
}

ChamberLayout chamber_layout(const CaissonDimensions& c, double xb) {
  ChamberLayout a;
  double x = xb + c.s, sum_c = 0, sum_w = 0, sum_wc = 0, sum_r = 0, sum_rc = 0, sum_p = 0;
  for (int k = 0; k < c.nx; ++k) {
    a.xa[k] = x;
    a.xc[k] = x + c.wx[k] / 2;
    sum_c += a.xc[k];
    sum_w += c.wx[k];
    sum_wc += c.wx[k] * a.xc[k];
    sum_r += c.wx[k] - 2 * c.h;
    sum_rc += (c.wx[k] - 2 * c.h) * a.xc[k];
    if (k < c.nx - 1) sum_p += x + c.wx[k] + c.p / 2;
    x += c.wx[k] + c.p;
  }
  a.mean = c.nx > 0 ? sum_c / c.nx : 0;
  a.width_weighted = weighted_mean(sum_wc, sum_w, a.mean);
  a.clear_weighted = weighted_mean(sum_rc, sum_r, a.mean);
  a.partition_mean = c.nx > 1 ? sum_p / (c.nx - 1) : 0;
  return a;
}

class BodyWriter {
 public:
  BodyWriter(const CaissonDimensions& c, SolidList& list) : c_(c), list_(list) {}

  void member(Row row, double w, double l, double h, int divisor, int multiplier, double x, double y) {
    const RowTexts& t = c_.top_band ? kBandTexts[row] : kNarrowTexts[row];
    append_part(list_, {t.name1, t.name2, w, l, h, x, y, part_count(multiplier), part_count(divisor), 0});
  }
  void band(const char* name1, const char* name2, double w, double l, double h, int divisor, int multiplier,
            double x, double y) {
    append_part(list_, {name1, name2, w, l, h, x, y, part_count(multiplier), part_count(divisor), 0});
  }

 private:
  const CaissonDimensions& c_;
  SolidList& list_;
};

void write_members(const CaissonDimensions& c, const ChamberLayout& a, const FootingRows& ft, BodyWriter& out) {
  const double F = c.F, Hw = c.H - c.F, Hp = c.lowered_partitions ? Hw - c.bd : Hw;
  const double xm = ft.xb + c.B / 2;
  const double Bc = c.B - 2 * c.s - (c.nx - 1) * c.p;
  const double Lc = c.L - 2 * c.e - (c.ny - 1) * c.q;
  const int cells = 4 * c.nx * c.ny;
  out.member(kSlab, c.B, c.L, F, 1, 1, xm, F / 2);
  out.member(kSideWalls, c.s, c.L, Hw, 1, 2, xm, F + Hw / 2);
  out.member(kEndWalls, c.B - 2 * c.s, c.e, Hw, 1, 2, xm, F + Hw / 2);
  out.member(kPartitionsAlong, c.p, c.L - 2 * c.e, Hp, 1, c.nx - 1, a.partition_mean, F + Hp / 2);
  out.member(kPartitionsAcross, Bc, c.q, Hp, 1, c.ny - 1, a.width_weighted, F + Hp / 2);
  // With lowered partitions only the four haunches in the outer corners keep
  // the full wall height; the others stop at the top of the band.
  out.member(kVerticalHaunches, c.h, c.h, Hw, 2, c.lowered_partitions ? 4 : cells, a.mean, F + Hw / 2);
  if (c.lowered_partitions)
    out.member(kPartitionHaunches, c.h, c.h, Hw - c.bd, 2, cells - 4, a.mean, F + (Hw - c.bd) / 2);
  out.member(kFloorHaunchesAlong, c.v, Lc - 2 * c.ny * c.v, c.v, 2, 2 * c.nx, a.mean, F + c.v / 3);
  out.member(kFloorHaunchesAcross, Bc - 2 * c.nx * c.v, c.v, c.v, 2, 2 * c.ny, a.clear_weighted, F + c.v / 3);
  out.member(kCornerHaunches, c.h, c.h, c.h, 3, cells, a.mean, F + 3 * c.v / 8);
  out.member(kFooting, c.f, c.L, c.tf, 1, ft.multiplier, ft.footing_x, c.tf / 2);
  out.member(kFootingHaunch, ft.haunch_width, c.L, c.hf, 2, ft.multiplier, ft.haunch_x, c.tf + c.hf / 3);
}

// Band projections at the sea-side and harbour-side faces of chamber k (or
// at the near and far faces of chamber j along).
double first_face(const CaissonDimensions& c, int k) { return k == 0 ? c.bs : c.bp; }
double last_face(const CaissonDimensions& c, int k, int n) { return k == n - 1 ? c.bs : c.bp; }

void write_band(const CaissonDimensions& c, const ChamberLayout& a, double xm, BodyWriter& out) {
  double sum_span = 0, sum_span_x = 0;
  for (int k = 0; k < c.nx; ++k) {
    const double alpha = first_face(c, k), beta = last_face(c, k, c.nx);
    const double span = c.wx[k] - 2 * c.v - alpha - beta;
    sum_span += span;
    sum_span_x += span * (a.xa[k] + c.v + alpha + span / 2);
  }
  const double xb_band = weighted_mean(sum_span_x, sum_span, a.mean);
  const double Bc = c.B - 2 * c.s - (c.nx - 1) * c.p;
  const double Lc = c.L - 2 * c.e - (c.ny - 1) * c.q;
  const double Bb = Bc - 2 * c.nx * c.v - 2 * c.bs - 2 * (c.nx - 1) * c.bp;
  const double Lb = Lc - 2 * c.ny * c.v - 2 * c.bs - 2 * (c.ny - 1) * c.bp;
  const double yb = c.H - c.bd - c.bh / 2, yk = c.H - c.bd - c.bh - c.bk / 3;
  const char* widened = "鉢巻拡幅部    ";
  const char* haunch = "鉢巻ハンチ    ";
  out.band(widened, "      側壁法平", c.bs, Lb, c.bh, 1, 2, xm, yb);
  out.band(widened, "      側壁法直", Bb, c.bs, c.bh, 1, 2, xb_band, yb);
  out.band(widened, "      隔壁法平", c.bp, Lb, c.bh, 1, 2 * c.nx - 2, a.partition_mean, yb);
  out.band(widened, "      隔壁法直", Bb, c.bp, c.bh, 1, 2 * c.ny - 2, xb_band, yb);
  out.band(haunch, "      側壁法平", c.bs, Lb, c.bk, 2, 2, xm, yk);
  out.band(haunch, "      側壁法直", Bb, c.bs, c.bk, 2, 2, xb_band, yk);
  out.band(haunch, "      隔壁法平", c.bp, Lb, c.bk, 2, 2 * c.nx - 2, a.partition_mean, yk);
  out.band(haunch, "      隔壁法直", Bb, c.bp, c.bk, 2, 2 * c.ny - 2, xb_band, yk);
}

// The six pieces of one chamber corner, drawn for corner 0 (sea-side face,
// start of the chamber along) and turned by theta about the corner.
void gather_corner(const CaissonDimensions& c, double pa, double pb, double cx, double theta,
                   PartGroupList& groups) {
  const double r2 = std::sqrt(2.0), v = c.v;
  const double yb = c.H - c.bd - c.bh / 2, yk = c.H - c.bd - c.bh - c.bk / 3;
  const double yc = c.H - c.bd - c.bh - 3 * c.bk / 8;
  struct Piece {
    int16_t key;
    const char* name1;
    const char* name2;
    double w, l, h;
    int16_t divisor;
    double y, d1, d2;
  };
  const Piece pieces[] = {
      {7, "鉢巻拡幅部    ", "       隅角部A", r2 * v, (pa + pb) / r2, c.bh, 1, yb, (v + pa) / 2, (v + pa) / 2},
      {8, "鉢巻拡幅部    ", "       隅角部B", pa, pb, c.bh, 2, yb, 2 * pa / 3 + v, pa / 3},
      {8, "鉢巻拡幅部    ", "       隅角部B", pa, pb, c.bh, 2, yb, pa / 3, 2 * pa / 3 + v},
      {11, "鉢巻ハンチ    ", "       隅角部A", r2 * v, (pa + pb) / r2, c.bk, 2, yk, v / 2 + pa / 3,
       v / 2 + pa / 3},
      {12, "鉢巻ハンチ    ", "       隅角部B", pa, pb, c.bk, 3, yc, 5 * pa / 8 + v, pa / 4},
      {12, "鉢巻ハンチ    ", "       隅角部B", pa, pb, c.bk, 3, yc, pa / 4, 5 * pa / 8 + v},
  };
  for (const Piece& p : pieces) {
    const double x = cx + p.d1 * std::cos(theta) - p.d2 * std::sin(theta);
    subAddBuzai(groups, {p.name1, p.name2, p.w, p.l, p.h, x, p.y, 1, p.divisor, p.key});
  }
}

void write_band_corners(const CaissonDimensions& c, const ChamberLayout& a, SolidList& list) {
  PartGroupList groups;
  for (int k = 0; k < c.nx; ++k) {
    const double alpha = first_face(c, k), beta = last_face(c, k, c.nx);
    const double near = a.xa[k], far = a.xa[k] + c.wx[k];
    for (int j = 0; j < c.ny; ++j) {
      const double gamma = first_face(c, j), delta = last_face(c, j, c.ny);
      gather_corner(c, alpha, gamma, near, 0, groups);
      gather_corner(c, beta, gamma, far, kPi / 2, groups);
      gather_corner(c, beta, delta, far, kPi, groups);
      gather_corner(c, alpha, delta, near, 3 * kPi / 2, groups);
    }
  }
  append_groups(list, groups);
}

}  // namespace

ChamberCentres subSetKesonBuzai(const data::CaissonBlockData& caisson, SolidList& list) {
  const CaissonDimensions c = caisson_dimensions(caisson);
  const FootingRows ft = footing_rows(c);
  const ChamberLayout a = chamber_layout(c, ft.xb);
  list.Count = 0;
  BodyWriter out(c, list);
  write_members(c, a, ft, out);
  if (c.top_band) {
    write_band(c, a, ft.xb + c.B / 2, out);
    write_band_corners(c, a, list);
  }
  for (int i = 0; i < list.Count; ++i) list.UnitWeight[i] = c.gamma;
  ChamberCentres centres;
  centres.mean = a.mean;
  for (int k = 0; k < c.nx; ++k) centres.centre[k] = a.xc[k];
  return centres;
}

}  // namespace qdx::floating
