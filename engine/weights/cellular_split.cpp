/*
 * Builds the weight or buoyancy pieces of a cellular block. calc_cellular_members fills an 11-row
 * frame table for level z and the centres of the room columns. calc_cellular_pieces calls it, then
 * splits each infill layer of every room column at the water level into an above-water and a
 * below-water member list. It appends one frame piece, followed by one piece per nonempty list. In
 * mode 0 the frame is whole and infill takes its wet gamma above water and its saturated gamma
 * below; other modes keep only what lies below z.
 */
#include "engine/weights/cellular_split.h"

#include <cmath>
#include <new>
#include <vector>

#include "engine/drawings/plane_geometry.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/weights/caisson_members.h"
#include "engine/weights/footing_shape.h"
#include "engine/weights/split_storage.h"
#include "platform/text/c_text.h"
#include "platform/text/cp932.h"

namespace qdx::engine {

using text::sj;

namespace {

// keisu becomes the element's divisor and kosu its multiplier.
struct FrameRow {
  const char* name;
  int keisu, kosu;
  double b, l, h, gx, gz;
};

double slit_sum(const SlitRow& s, int n) {
  double sum = 0;
  for (int k = 0; k < n; ++k) sum += s.slit_width[k];
  return sum;
}

}  // namespace

int calc_cellular_members(const Run& run, int block, double z, int mode, CaissonMemberTable& table,
                          double room_x[kRooms]) {
  const CaissonPart& c = run.blocks.block[block].caisson;
  if (c.rooms_x < 1 || c.rooms_y < 1) stop_on_zero_divisor(c.name, "室数");
  const int nx = std::min(c.rooms_x, kRooms), ny = std::min(c.rooms_y, kRooms), sw = c.side_walls;
  const double z0 = c.ref_y, H = c.height, hf = c.footing_height, hfh = c.footing_haunch;
  const double B = c.width, lf = c.footing_length, ts = c.side_wall_thickness, tpx = c.partition_thickness_x;
  const double L = c.length, te = c.end_wall_thickness, tpy = c.partition_thickness_y, hv = c.haunch;
  const double zt = z0 + H, zh = z0 + hf + hfh, zf = z0 + hf;
  // The footing shifts every x by lf only for footing kinds 1 to 4. sw 0 keeps both side walls, 1
  // only the one at lfd and 2 only the one at lfd + B, which sets Bi and the wall and opening
  // rows.
  const double lfd = (c.footing_kind >= 1 && c.footing_kind <= 4) ? lf : 0;
  const double Bi = sw == 0 ? B - 2 * ts : B - ts;

  // State 4, the whole height, always applies in mode 0. Otherwise z above the top gives 0, above
  // the footing haunch 1, inside the haunch 2, inside the footing 3, and at or below the bottom 4.
  int state = 4;
  if (mode != 0) {
    if (z > zt) state = 0;
    else if (z > zh) state = 1;
    else if (z > zf) state = 2;
    else if (z > z0) state = 3;
  }
  // Walls are cut at z in states 1 to 3 and the footing in state 3; e is the part of the footing
  // haunch above z, nonzero only in state 2.
  const double hw = (state >= 1 && state <= 3) ? z - z0 : H;
  const double hft = state == 3 ? z - z0 : hf;
  const double e = state == 2 ? zh - z : 0;
  // Rows n to 7 get count 0: state 2 keeps both footing-haunch rows, state 3 drops rows 6 and 7,
  // and the other states drop row 7.
  const int n = state == 2 ? 8 : (state == 3 ? 6 : 7);

  double x = lfd + (sw != 2 ? ts : 0);
  double xm = 0, xw_num = 0, w_sum = 0;
  for (int i = 0; i < kRooms; ++i) room_x[i] = 0;
  // Room centres run from the inner face of the first wall, with a partition after each room; e.g.
  // lfd 0, ts 0.4, widths 3 and 3 and tpx 0.2 give 1.9 and 5.1, with mean xm 3.5.
  for (int i = 0; i < nx; ++i) {
    room_x[i] = x + c.room_width[i] / 2;
    x += c.room_width[i] + tpx;
    xm += room_x[i];
    xw_num += c.room_width[i] * room_x[i];
    w_sum += c.room_width[i];
  }
  xm /= nx;
  // Width-weighted centre of the rooms, falling back to the plain mean when the widths sum to
  // zero.
  const double xw = std::fabs(w_sum) < 1e-12 ? xm : xw_num / w_sum;
  double xp = 0;
  // xp is the mean centre of the nx − 1 partitions, each found from the running right edge of the
  // room to its left; the example above gives edge 3.4 and xp 3.5.
  if (nx >= 2) {
    double edge = lfd + (sw == 2 ? c.room_width[0] : ts + c.room_width[0]);
    for (int i = 0; i + 1 < nx; ++i) {
      if (i >= 1) edge += tpx + c.room_width[i];
      xp += edge + tpx / 2;
    }
    xp /= (nx - 1);
  }

  const FootingShape f = footing_shape(c.footing_kind, B, lf, hfh, e, c.name);
  // The part of an opening below the level (all of it in weight mode).
  auto opening = [&](const SlitRow& s) {
    if (mode == 0) return s.slit_height;
    // Counts the opening height below z only: zt 20, slit_depth 1 and slit_height 2 put the
    // opening from 17 to 19, so z 18 gives 1, clamped to 0 through slit_height.
    double hs = z - (zt - s.slit_depth - s.slit_height);
    if (hs > s.slit_height) hs = s.slit_height;
    return hs < 0.00001 ? 0.0 : hs;
  };
  auto opening_gz = [&](const SlitRow& s) { return (H - s.slit_depth - s.slit_height) + opening(s) / 2; };
  const SlitRow& harbour = c.slit_rows[1];
  const SlitRow& sea = c.slit_rows[0];
  const SlitRow& across = c.slit_rows[3];
  double across_width = 0, across_moment = 0;
  // The openings across the partitions are centred on the room centres weighted by each room's
  // opening width, or 0 when there are none.
  for (int i = 0; i < nx; ++i) across_width += across.slit_width[i], across_moment += room_x[i] * across.slit_width[i];
  const double across_gx = std::fabs(across_width) < 1e-12 ? 0 : across_moment / across_width;
  const bool split = state == 2;

  const double side_gx = sw == 0 ? lfd + B / 2 : (sw == 1 ? lfd + ts / 2 : lfd + B - ts / 2);
  // Opening rows have count 1 only when the slit flag is 1 and that wall exists; partition
  // openings repeat ny − 1 times.
  const FrameRow rows[11] = {
      {"側 壁   縦断側  ", 1, sw == 0 ? 2 : 1, ts, L, hw, side_gx, hw / 2},
      {"側 壁   横断側  ", 1, 2, Bi, te, hw, lfd + (sw != 2 ? ts : 0) + Bi / 2, hw / 2},
      {"隔 壁   縦断側  ", 1, nx - 1, tpx, L - 2 * te, hw, xp, hw / 2},
      {"隔 壁   横断側  ", 1, ny - 1, Bi - (nx - 1) * tpx, tpy, hw, xw, hw / 2},
      {"垂直ハンチ      ", 2, hv < 0.0001 ? 0 : 4 * nx * ny, hv, hv, hw, xm, hw / 2},
      {"フーチング      ", 1, f.m, lf, L, hft, f.gx_footing, hft / 2},
      {split ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     " : "フーチングハンチ", 2, f.m, f.a - f.c, L, hfh - e, f.gx_triangle, hft + (hfh - e) / 3},
      {split ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     " : "フーチングハンチ", 1, f.m, f.c, L, hfh - e, f.gx_rectangle, hft + (hfh - e) / 2},
      {" 側壁港内側 控除", -1, (sw != 1 && harbour.slit_flag == 1) ? 1 : 0, ts, slit_sum(harbour, ny), opening(harbour),
       lfd + B - ts / 2, opening_gz(harbour)},
      {" 側壁港外側 控除", -1, (sw != 2 && sea.slit_flag == 1) ? 1 : 0, ts, slit_sum(sea, ny), opening(sea), lfd + ts / 2,
       opening_gz(sea)},
      {" 隔壁横断側 控除", -1, across.slit_flag == 1 ? ny - 1 : 0, across_width, tpy, opening(across), across_gx,
       opening_gz(across)},
  };
  const double tanju = mode == 0 ? c.gamma_wet : c.gamma_wet - c.gamma_sub;
  table.count = 11;
  for (int r = 0; r < 11; ++r) {
    const FrameRow& row = rows[r];
    table.name[r] = sj(row.name);
    table.sub_name[r].clear();
    table.keisu[r] = row.keisu;
    table.kosu[r] = (r >= n && r <= 7) ? 0 : row.kosu;
    table.size_b[r] = row.b;
    table.size_l[r] = row.l;
    table.size_h[r] = row.h;
    table.gx[r] = row.gx;
    table.gz[r] = row.gz;
    table.gy[r] = 0;
    table.tanju[r] = tanju;
  }
  return 0;
}

int calc_cellular_pieces(const Run& run, int block, PieceList& list, double z, int mode) {
  const CaissonPart& c = run.blocks.block[block].caisson;
  const double z0 = c.ref_y;
  if (mode != 0 && (std::fabs(z - z0) < 0.0001 || z < z0)) return -1;
  const double metre = std::fabs(c.metre_length) >= 0.0001 ? c.metre_length : c.length;
  if (std::fabs(metre) < 0.0001) stop_on_zero_divisor(c.name, "延長 L");

  CaissonMemberTable table;
  double room_x[kRooms] = {};
  calc_cellular_members(run, block, z, mode, table, room_x);

  const int nf = std::min(std::max(c.fill_layers, 0), kFillLayers);
  const int nx = std::min(c.rooms_x, kRooms), ny = std::min(c.rooms_y, kRooms);
  std::vector<MemberList> lists;
  try {
    // Each layer k gets two lists: 2k for the part above the water level and 2k + 1 for the part
    // below.
    lists.resize(2 * nf);
  } catch (const std::bad_alloc&) {
    show_message("セルラー", "メモリー(nkbhl)が確保できません");
    end_calc(-1);
  }
  std::vector<double> groups;
  std::vector<int> group_rooms;
  // Fill entries are built per group: groups[g] gives the length and group_rooms[g] the room count
  // used as the multiplier.
  const int ng = count_distinct(c.room_length, ny, groups, group_rooms);
  const double dz = z - z0;
  double top[kRooms];
  for (double& t : top) t = c.height;

  for (int k = 0; k < nf; ++k) {
    const bool same_gamma = std::fabs(c.fill_gamma_sat[k] - c.fill_gamma_wet[k]) < 0.0001;
    const double gamma[2] = {mode == 0 ? c.fill_gamma_wet[k] : 0,
                             mode == 0 ? c.fill_gamma_sat[k] : c.fill_gamma_sat[k] - c.fill_gamma_sub[k]};
    double h[kRooms][2] = {}, base[kRooms][2] = {};
    for (int i = 0; i < nx; ++i) {
      const double P = top[i], U = P - c.fill_thickness[k][i];
      top[i] = U;
      int state = 2;
      // State 0 puts the whole layer below water (dz at or above its top) and state 2 the whole
      // layer above it; state 1 cuts it at dz into an upper part 0 and a lower part 1.
      if (std::fabs(P - dz) < 0.0001) state = 0;
      else if (std::fabs(U - dz) < 0.0001) state = 2;
      else if (dz > P) state = 0;
      else if (dz > U) state = 1;
      // In mode 0 a layer whose wet and saturated gammas agree within 0.0001 stays whole, since
      // both parts would weigh the same.
      if (state == 1 && mode == 0 && same_gamma) state = 2;
      if (state == 0) h[i][1] = P - U, base[i][1] = U;
      if (state == 2) h[i][0] = P - U, base[i][0] = U;
      if (state == 1) h[i][0] = P - dz, base[i][0] = dz, h[i][1] = dz - U, base[i][1] = U;
      if (mode != 0) h[i][0] = 0;
    }
    for (int g = 0; g < ng; ++g) {
      for (int i = 0; i < nx; ++i) {
        for (int deduction = 0; deduction < 2; ++deduction) {
          for (int p = 0; p < 2; ++p) {
            // Each part adds a fill block counted once per room of the group, and with code 3 a
            // deduction of four haunch triangles per room; parts under 0.0001 thick are skipped.
            if (h[i][p] < 0.0001) continue;
            MemberEntry e;
            e.name = deduction ? sj("      垂直ハンチ") : c.fill_name[k];
            e.keisu = deduction ? -2 : 1;
            e.kosu = deduction ? 4 * group_rooms[g] : group_rooms[g];
            e.size_b = deduction ? c.haunch : c.room_width[i];
            e.size_l = deduction ? c.haunch : groups[g];
            e.size_h = h[i][p];
            e.gz = base[i][p] + h[i][p] / 2;
            e.gx = room_x[i];
            e.tanju = gamma[p];
            e.buzai_sw = deduction ? 3 : 0;
            e.weight_class = c.fill_class[k];
            add_member(lists[2 * k + p], e);
          }
        }
      }
    }
  }
  for (MemberList& l : lists) average_member_centroids(l);

  auto to_element = [&](BlockPiece& p, int keisu, int kosu, double b, double l, double hh, double gamma, double gx,
                        double gz) {
    const int e = add_element(p);
    p.divisor[e] = keisu;
    p.multiplier[e] = kosu;
    p.base[e] = b;
    p.height[e] = hh;
    p.extension[e] = l;
    p.gamma[e] = gamma;
    p.gx[e] = run.marume(c.ref_x + gx, 0.001, 0);
    p.gy[e] = run.marume(z0 + gz, 0.001, 0);
    return e;
  };

  BlockPiece& frame = append_piece(list);
  frame.block = block;
  frame.name = c.name;
  frame.weight_class = c.weight_class;
  frame.calc_mode = 1;
  frame.metre_length = metre;
  for (int r = 0; r < table.count; ++r) {
    if (table.kosu[r] == 0) continue;
    const int e = to_element(frame, table.keisu[r], table.kosu[r], table.size_b[r], table.size_l[r], table.size_h[r],
                             table.tanju[r], table.gx[r], table.gz[r]);
    frame.elem_name[e] = table.name[r];
  }

  for (int s = 0; s < 2 * nf; ++s) {
    if (lists[s].count == 0) continue;
    const int k = s / 2, part = s % 2;
    BlockPiece& p = append_piece(list);
    // A layer cut by the water level names its two parts.
    const char* suffix = nullptr;
    // When both parts of a layer exist, a suffix marks them on the piece name and on its first
    // element's name, cut by text::cut_cp932 to 23.
    if (part == 0 && lists[s + 1].count > 0) suffix = sj("-水上");
    if (part == 1 && lists[s - 1].count > 0) suffix = sj("-水中");
    auto with_suffix = [suffix](const std::string& n) { return suffix ? text::cut_cp932(n + suffix, 23) : n; };
    p.name = with_suffix(c.fill_name[k]);
    p.block = block;
    p.weight_class = c.fill_class[k];
    p.calc_mode = 1;
    p.metre_length = metre;
    p.fill_flag = 1;
    p.piece_kind = c.fill_pullout[k];
    bool first_of_piece = true;
    // Elements go out in code order 0 to 6, and only the first entry of each code is named.
    for (int code = 0; code <= 6; ++code) {
      bool first = true;
      for (int n = 0; n < lists[s].count; ++n) {
        const MemberEntry& m = lists[s].entry[n];
        if (m.buzai_sw != code) continue;
        const int e = to_element(p, m.keisu, m.kosu, m.size_b, m.size_l, m.size_h, m.tanju, m.gx, m.gz);
        p.member_code[e] = m.buzai_sw;
        if (first) p.elem_name[e] = first_of_piece ? with_suffix(m.name) : m.name;
        first = false;
        first_of_piece = false;
      }
    }
  }
  return 0;
}

}  // namespace qdx::engine
