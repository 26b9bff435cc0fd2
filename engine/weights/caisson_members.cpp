/*
 * Lays out a caisson's rooms and lists its concrete members between two levels as rows of a member
 * table. Each row holds a name, keisu, kosu, three extents and a centroid. caisson_rooms places
 * the rooms across and along the body. calc_caisson_members derives the room centres and the slab,
 * footing and rim-band flags from the two levels, then writes rows through TableWriter, which
 * picks the name style by the band flag. The rim-band corner pieces go through add_member and
 * average_member_centroids, which merge like pieces and average their centroids, before they
 * become rows.
 */
#include "engine/weights/caisson_members.h"

#include <algorithm>
#include <cmath>

#include "engine/weights/split_storage.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

using text::sj;

namespace {

struct MemberNames {
  const char* first_name;
  const char* second_name;
  const char* second_sub;
};

const char* kSpaces14 = "              ";

// First style without a rim band, second with one.
const MemberNames kSlab{"底  版          ", "底版          ", kSpaces14};
const MemberNames kSideWalls{"側  壁    縦断側", "側壁  法平    ", kSpaces14};
const MemberNames kEndWalls{"側  壁    横断側", "側壁  法直    ", kSpaces14};
const MemberNames kPartitionsAlong{"隔  壁    縦断側", "隔壁  法平    ", kSpaces14};
const MemberNames kPartitionsAcross{"隔  壁    横断側", "隔壁  法直    ", kSpaces14};
const MemberNames kVerticalHaunches{"垂直ハンチ      ", "垂直ハンチ    ", kSpaces14};
const MemberNames kBottomHaunchesAlong{"水平ハンチ縦断側", "水平ハンチ    ", "       法平   "};
const MemberNames kBottomHaunchesAcross{"水平ハンチ横断側", "水平ハンチ    ", "       法直   "};
const MemberNames kCornerHaunches{"隅角部ハンチ    ", "隅角部ハンチ  ", kSpaces14};
const MemberNames kFooting{"フーチング      ", "フーチング    ", kSpaces14};
const MemberNames kFootingHaunch{"フーチングハンチ", "フーチング    ", "       ハンチ "};

const char* kWidening = "鉢巻拡幅部    ";
const char* kBandHaunch = "鉢巻ハンチ    ";
const char* kBandSubs[4] = {"      側壁法平", "      側壁法直", "      隔壁法平", "      隔壁法直"};

struct TableWriter {
  CaissonMemberTable& t;
  int band;

  void row(const char* name_utf8, const char* sub_utf8, int keisu, int kosu, double b, double l, double h, double gz,
           double gx, double gy) {
    // Reaching kMemberRows calls stop_on_capacity before the row index would pass the table.
    if (t.count >= kMemberRows) stop_on_capacity("ケーソンの部材数", kMemberRows);
    const int k = t.count++;
    t.name[k] = sj(name_utf8);
    // A null sub name is stored as an empty string.
    t.sub_name[k] = sub_utf8 ? sj(sub_utf8) : "";
    t.keisu[k] = keisu;
    t.kosu[k] = kosu;
    t.size_b[k] = b;
    t.size_l[k] = l;
    t.size_h[k] = h;
    t.gz[k] = gz;
    t.gx[k] = gx;
    t.gy[k] = gy;
  }
  // Band 0 uses first_name with no sub name; any other band value uses second_name and second_sub.
  void row(const MemberNames& n, int keisu, int kosu, double b, double l, double h, double gz, double gx, double gy) {
    if (band == 0)
      row(n.first_name, nullptr, keisu, kosu, b, l, h, gz, gx, gy);
    else
      row(n.second_name, n.second_sub, keisu, kosu, b, l, h, gz, gx, gy);
  }
};

// Returns sum(w*v)/sum(w), or fallback when the weights sum to almost zero. For example, centres 2
// and 6 with widths 1 and 3 give (2+18)/4 = 5.
double weighted_mean(const double* value, const double* weight, int n, double fallback) {
  double sw = 0, swv = 0;
  for (int i = 0; i < n; ++i) sw += weight[i], swv += weight[i] * value[i];
  return std::fabs(sw) < 1e-12 ? fallback : swv / sw;
}

// The rim-band corner pieces of every room, merged like members.
void add_band_corner_pieces(const CaissonPart& c, const CaissonRooms& r, TableWriter& out) {
  const double hh = c.bottom_haunch, bh = c.band_height, bhh = c.band_haunch;
  // zr is the bottom of the band (H - band_depth - band_height), and zw is the middle of the
  // band's height.
  const double zr = c.height - c.band_depth - bh;
  const double zw = c.height - c.band_depth - bh / 2;
  MemberList list;
  // The sign pairs flip the offsets per corner, so each offset points from the corner into the
  // room.
  const double sx[4] = {1, -1, -1, 1}, sy[4] = {1, 1, -1, -1};
  for (int i = 0; i < r.nx; ++i) {
    for (int j = 0; j < r.ny; ++j) {
      for (int corner = 0; corner < 4; ++corner) {
        const double X = (corner == 1 || corner == 2) ? r.X[i] + r.w[i] : r.X[i];
        const double Y = (corner >= 2) ? r.Y[j] + r.l[j] : r.Y[j];
        const double dx = (corner == 1 || corner == 2) ? r.dR[i] : r.dL[i];
        const double dy = (corner >= 2) ? r.dK[j] : r.dF[j];
        struct Piece {
          const char* name;
          const char* sub;
          int code, keisu;
          double b, l, h, gz, u, v;
        };
        // Each corner gives three widening pieces and three band-haunch pieces. The two B pieces
        // of a group share code, extents and gz, so add_member merges them, and like corners of
        // other rooms, into one entry whose kosu counts them.
        const Piece pieces[6] = {
            {kWidening, "       隅角部A", 7, 1, kSqrt2 * hh, (dx + dy) / kSqrt2, bh, zw, hh / 2 + dx / 2, hh / 2 + dy / 2},
            {kWidening, "       隅角部B", 8, 2, dx, dy, bh, zw, hh + 2 * dx / 3, dy / 3},
            {kWidening, "       隅角部B", 8, 2, dx, dy, bh, zw, dx / 3, hh + 2 * dy / 3},
            {kBandHaunch, "       隅角部A", 11, 2, kSqrt2 * hh, (dx + dy) / kSqrt2, bhh, zr - bhh / 3, hh / 2 + dx / 3,
             hh / 2 + dy / 3},
            {kBandHaunch, "       隅角部B", 12, 3, dx, dy, bhh, zr - 3 * bhh / 8, hh + 5 * dx / 8, dy / 4},
            {kBandHaunch, "       隅角部B", 12, 3, dx, dy, bhh, zr - 3 * bhh / 8, dx / 4, hh + 5 * dy / 8},
        };
        for (const Piece& p : pieces) {
          MemberEntry e;
          e.name = sj(p.name);
          e.sub_name = sj(p.sub);
          e.buzai_sw = p.code;
          e.keisu = p.keisu;
          e.kosu = 1;
          e.size_b = p.b, e.size_l = p.l, e.size_h = p.h, e.gz = p.gz;
          e.gx = X + sx[corner] * p.u;
          e.gy = Y + sy[corner] * p.v;
          add_member(list, e);
        }
      }
    }
  }
  average_member_centroids(list);
  // Rows go out in code order from 0 to 12, so the widening corners come before the band-haunch
  // corners. Entries whose volume b*l*h/keisu*kosu is below 0.0001 are skipped.
  for (int code = 0; code <= 12; ++code) {
    for (int k = 0; k < list.count; ++k) {
      const MemberEntry& e = list.entry[k];
      if (e.buzai_sw != code) continue;
      if (std::fabs(e.size_b * e.size_l * e.size_h / e.keisu * e.kosu) < 0.0001) continue;
      if (out.t.count >= kMemberRows) stop_on_capacity("ケーソンの部材数", kMemberRows);
      const int row = out.t.count++;
      out.t.name[row] = e.name;
      out.t.sub_name[row] = e.sub_name;
      out.t.keisu[row] = e.keisu;
      out.t.kosu[row] = e.kosu;
      out.t.size_b[row] = e.size_b, out.t.size_l[row] = e.size_l, out.t.size_h[row] = e.size_h;
      out.t.gz[row] = e.gz, out.t.gx[row] = e.gx, out.t.gy[row] = e.gy;
    }
  }
}

}  // namespace

CaissonRooms caisson_rooms(const CaissonPart& c) {
  // A room count below 1 in either direction stops the run; counts above kRooms are cut to kRooms.
  if (c.rooms_x < 1 || c.rooms_y < 1) stop_on_zero_divisor(c.name, "室数");
  CaissonRooms r;
  r.nx = std::min(c.rooms_x, kRooms);
  r.ny = std::min(c.rooms_y, kRooms);
  // Footing kinds 1 to 4 put a footing of footing_length before the body, so the body starts at
  // that length; other kinds start at 0.
  r.x0 = (c.footing_kind >= 1 && c.footing_kind <= 4) ? c.footing_length : 0;
  double x = r.x0 + c.side_wall_thickness;
  for (int i = 0; i < r.nx; ++i) {
    r.w[i] = c.room_width[i];
    r.X[i] = x;
    // Each room starts after the side wall and the earlier rooms with their partitions. For
    // example, ts 0.4, widths 3 and 3, partition 0.3 and x0 0 give X values 0.4 and 3.7.
    x += r.w[i] + c.partition_thickness_x;
  }
  double y = c.end_wall_thickness;
  for (int j = 0; j < r.ny; ++j) {
    r.l[j] = c.room_length[j];
    r.Y[j] = y;
    y += r.l[j] + c.partition_thickness_y;
  }
  // A face at an outer wall widens by ds, a face at a partition by dp.
  const double ds = c.band_side_widening, dp = c.band_partition_widening;
  for (int i = 0; i < r.nx; ++i) {
    // Only the outermost faces take the side-wall widening ds; faces at partitions take dp. With
    // one room, both faces take ds.
    r.dL[i] = i == 0 ? ds : dp;
    r.dR[i] = i == r.nx - 1 ? ds : dp;
  }
  for (int j = 0; j < r.ny; ++j) {
    r.dF[j] = j == 0 ? ds : dp;
    r.dK[j] = j == r.ny - 1 ? ds : dp;
  }
  return r;
}

void calc_caisson_members(const Run& run, int block, CaissonMemberTable& table, double zt, double zb, double& xr_mean,
                          double& xr_w, double& xr_red, double& xp_mean, double xr[kRooms]) {
  const CaissonPart& c = run.blocks.block[block].caisson;
  const CaissonRooms r = caisson_rooms(c);
  const int nx = r.nx, ny = r.ny, kind = c.footing_kind;
  const double H = c.height, tb = c.slab_thickness, hf = c.footing_height, B = c.width, lf = c.footing_length;
  const double ts = c.side_wall_thickness, tpx = c.partition_thickness_x, L = c.length, te = c.end_wall_thickness;
  const double tpy = c.partition_thickness_y, hv = c.haunch, hh = c.bottom_haunch, hfh = c.footing_haunch;
  const double bd = c.band_depth, bh = c.band_height, bhh = c.band_haunch;
  const double ds = c.band_side_widening, dp = c.band_partition_widening;
  const double x0 = r.x0;

  // Room slots past nx get centre 0.
  for (int i = 0; i < kRooms; ++i) xr[i] = i < nx ? r.X[i] + r.w[i] / 2 : 0;
  xr_mean = 0;
  for (int i = 0; i < nx; ++i) xr_mean += xr[i];
  // nx is at least 1 here, because caisson_rooms stops the run otherwise.
  xr_mean /= nx;
  xr_w = weighted_mean(xr, r.w, nx, xr_mean);
  double reduced[kRooms] = {};
  // The reduced widths leave out the vertical haunch on both sides of each room.
  for (int i = 0; i < nx; ++i) reduced[i] = r.w[i] - 2 * hv;
  xr_red = weighted_mean(xr, reduced, nx, xr_mean);
  xp_mean = 0;
  for (int i = 0; i + 1 < nx; ++i) xp_mean += r.X[i] + r.w[i] + tpx / 2;
  // With a single room there is no partition, and xp_mean stays 0.
  if (nx >= 2) xp_mean /= (nx - 1);

  const double hz = zt - zb;
  const double zr = H - bd - bh;
  // S is set when the top reaches above the slab plus haunch and the bottom is at or below the
  // slab top. The walls then start at the slab top instead of at zb.
  const int S = (zt > tb + hv && (std::fabs(tb - zb) < 0.0001 || tb > zb)) ? 1 : 0;
  const double hw = S ? hz - tb : hz;
  const double zw = S ? zb + tb : zb;
  // F requires the footing-haunch top to lie strictly between the levels; kind 5 never gets
  // footing rows.
  const int F = (kind != 5 && zt > hf + hfh && hf + hfh > zb) ? 1 : 0;
  // R is 1 when the range spans the band bottom zr and the band haunch below it, 2 when the range
  // starts above zr, and 0 otherwise.
  const int R = (zt > zr && zr - bhh > zb) ? 1 : (zb > zr ? 2 : 0);
  // With P, the partitions and their vertical haunches are made band_depth shorter than the walls.
  const int P = (c.band == 1 && c.band_lower_partitions == 1 && R == 1) ? 1 : 0;

  // count is reset, so rows from an earlier call are overwritten.
  table.count = 0;
  TableWriter out{table, c.band};
  const double gy = L / 2;
  if (S) out.row(kSlab, 1, 1, B, L, tb, tb / 2, x0 + B / 2, gy);
  out.row(kSideWalls, 1, 2, ts, L, hw, zw + hw / 2, x0 + B / 2, gy);
  out.row(kEndWalls, 1, 2, B - 2 * ts, te, hw, zw + hw / 2, x0 + B / 2, gy);
  const double hp = hw - (P ? bd : 0);
  // For a single room, the partition counts nx-1 and ny-1 are 0, but those rows are still written.
  out.row(kPartitionsAlong, 1, nx - 1, tpx, L - 2 * te, hp, zw + hp / 2, xp_mean, gy);
  out.row(kPartitionsAcross, 1, ny - 1, B - 2 * ts - (nx - 1) * tpx, tpy, hp, zw + hp / 2, xr_w, gy);
  // With P, only 4 vertical haunches keep the full height hw; the other 4*nx*ny-4 get the next row
  // with height hp.
  out.row(kVerticalHaunches, 2, P ? 4 : 4 * nx * ny, hv, hv, hw, zw + hw / 2, xr_mean, gy);
  if (P) out.row("垂直ハンチ    ", "      (隔壁部)", 2, 4 * nx * ny - 4, hv, hv, hp, zw + hp / 2, xr_mean, gy);
  if (S) {
    // The lengths subtract two haunch widths per room, so only the straight parts between room
    // corners are counted here; the corner haunch row follows.
    out.row(kBottomHaunchesAlong, 2, 2 * nx, hh, L - 2 * te - (ny - 1) * tpy - 2 * ny * hh, hh, tb + hh / 3, xr_mean, gy);
    out.row(kBottomHaunchesAcross, 2, 2 * ny, B - 2 * ts - (nx - 1) * tpx - 2 * nx * hh, hh, hh, tb + hh / 3, xr_red, gy);
    // The corner haunch's extents use hv and its centroid height hh.
    const double gz = tb + (run.keson_switch != 0 ? 3 * hh / 8 : hh / 3);
    out.row(kCornerHaunches, 3, 4 * nx * ny, hv, hv, hv, gz, xr_mean, gy);
  }
  if (F) {
    double gx = 0, hgx = 0, hb = 0;
    int kosu = 1;
    // Kinds 1 and 2 give two footings (kosu 2) with their centroids at the body centre. Kinds 3
    // and 4 give one footing before the body, and kinds 6 and 7 one footing past the body width.
    switch (kind) {
      case 1: case 2: gx = hgx = x0 + B / 2, kosu = 2; break;
      case 3: case 4: gx = lf / 2; break;
      case 6: case 7: gx = B + lf / 2; break;
      default: break;
    }
    switch (kind) {
      // Kinds 1, 3 and 6 use hfh as the haunch base; kinds 2, 4 and 7 use the whole footing
      // length.
      case 1: case 3: case 6: hb = hfh; break;
      case 2: case 4: case 7: hb = lf; break;
      default: break;
    }
    // The haunch centroid sits a third of its base from the body face. For example, kind 7 with B
    // 10 and lf 1.5 gives 10.5.
    switch (kind) {
      case 3: hgx = lf - hfh / 3; break;
      case 4: hgx = 2 * lf / 3; break;
      case 6: hgx = B + hfh / 3; break;
      case 7: hgx = B + lf / 3; break;
      default: break;
    }
    out.row(kFooting, 1, kosu, lf, L, hf, hf / 2, gx, gy);
    out.row(kFootingHaunch, 2, kosu, hb, L, hfh, hf + hfh / 3, hgx, gy);
  }
  // Without a band, or with a range that misses it, the list ends here.
  if (c.band != 1 || R == 0) return;

  // Rim band: the rooms narrowed by the bottom haunches and the widenings.
  const double Ly = L - 2 * te - (ny - 1) * tpy - 2 * ny * hh - 2 * ds - 2 * (ny - 1) * dp;
  const double Bx = B - 2 * ts - (nx - 1) * tpx - 2 * nx * hh - 2 * ds - 2 * (nx - 1) * dp;
  double wb[kRooms] = {}, xb[kRooms] = {}, lb[kRooms] = {}, yb[kRooms] = {};
  for (int i = 0; i < nx; ++i) {
    wb[i] = r.w[i] - 2 * hh - r.dL[i] - r.dR[i];
    xb[i] = r.X[i] + hh + r.dL[i] + wb[i] / 2;
  }
  for (int j = 0; j < ny; ++j) {
    lb[j] = r.l[j] - 2 * hh - r.dF[j] - r.dK[j];
    yb[j] = r.Y[j] + hh + r.dF[j] + lb[j] / 2;
  }
  const double xb_w = weighted_mean(xb, wb, nx, x0 + B / 2);
  const double yb_w = weighted_mean(yb, lb, ny, L / 2);
  double yp_mean = 0;
  for (int j = 0; j + 1 < ny; ++j) yp_mean += r.Y[j] + r.l[j] + tpy / 2;
  if (ny >= 2) yp_mean /= (ny - 1);

  // The widening rows give kosu 2 for each outer-wall pair and two per partition, in the order of
  // kBandSubs.
  const int kosu[4] = {2, 2, 2 * nx - 2, 2 * ny - 2};
  const double sb[4] = {ds, Bx, dp, Bx}, sl[4] = {Ly, ds, Ly, dp};
  const double gxs[4] = {x0 + B / 2, xb_w, xp_mean, xb_w}, gys[4] = {yb_w, L / 2, yb_w, yp_mean};
  // With R 1 the widening reaches down to zr, and with R 2 it starts at zb; its top is always zt -
  // band_depth.
  const double zbase = R == 1 ? zr : zb;
  const double h13 = zt - bd - zbase;
  for (int k = 0; k < 4; ++k) out.row(kWidening, kBandSubs[k], 1, kosu[k], sb[k], sl[k], h13, zbase + h13 / 2, gxs[k], gys[k]);
  // Band haunches and corner pieces are added only when the range includes the haunch below zr.
  if (R != 1) return;
  for (int k = 0; k < 4; ++k) out.row(kBandHaunch, kBandSubs[k], 2, kosu[k], sb[k], sl[k], bhh, zr - bhh / 3, gxs[k], gys[k]);
  add_band_corner_pieces(c, r, out);
}

void add_member(MemberList& list, MemberEntry entry) {
  // An entry with height below 0.0001 is dropped and is not counted.
  if (entry.size_h < 0.0001) return;
  for (int k = 0; k < list.count; ++k) {
    MemberEntry& e = list.entry[k];
    // A merge needs the same code, with b, l, h and gz each within 0.0001. gx and gy may differ:
    // they are summed and divided later by n_merged.
    if (e.buzai_sw != entry.buzai_sw) continue;
    if (std::fabs(e.size_b - entry.size_b) >= 0.0001 || std::fabs(e.size_l - entry.size_l) >= 0.0001 ||
        std::fabs(e.size_h - entry.size_h) >= 0.0001 || std::fabs(e.gz - entry.gz) >= 0.0001)
      continue;
    e.kosu += entry.kosu;
    e.sum_gx += entry.gx;
    e.sum_gy += entry.gy;
    e.n_merged += 1;
    return;
  }
  if (list.count >= kMemberEntries) stop_on_capacity("中詰め部材の種類数", kMemberEntries);
  entry.sum_gx = entry.gx;
  entry.sum_gy = entry.gy;
  entry.n_merged = 1;
  // resize trims entry to count before push_back, so the vector and count stay in step.
  list.entry.resize(list.count);
  list.entry.push_back(entry);
  ++list.count;
}

void average_member_centroids(MemberList& list) {
  for (int k = 0; k < list.count; ++k) {
    MemberEntry& e = list.entry[k];
    // Every entry added through add_member has n_merged of at least 1, so the division is defined.
    e.gx = e.sum_gx / e.n_merged;
    e.gy = e.sum_gy / e.n_merged;
  }
}

}  // namespace qdx::engine
