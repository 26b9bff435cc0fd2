/*
 * Splits a caisson slot into weight pieces: one body piece built from the member table of
 * calc_caisson_members, then one piece per infill layer. Layers are stacked downward from the
 * caisson height, with a thickness for each room column. The top and bottom of each column's layer
 * are classified by caisson_fill_zone and combined by caisson_fill_case into a case number.
 * LayerBuilder::room turns that case into infill blocks and haunch deductions for every room of
 * the column. The entries are then copied into the layer's piece, grouped by member code.
 */
#include "engine/weights/caisson_split.h"

#include <cmath>
#include <new>
#include <vector>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/weights/caisson_members.h"
#include "engine/weights/split_storage.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

using text::sj;

namespace {

bool in(int c, int lo, int hi) { return c >= lo && c <= hi; }
bool one_of(int c, std::initializer_list<int> values) {
  for (int v : values)
    if (c == v) return true;
  return false;
}

// The levels of the fill zones, above the caisson bottom.
struct FillLevels {
  // zs is the slab top and zq the top of the bottom haunch. zbt lies band_depth below the caisson
  // top, zr a further band_height down and zh a further band_haunch down. For example, height 20,
  // band depth 1, band height 2 and band haunch 0.5 give 19, 17 and 16.5.
  double zs, zq, zbt, zr, zh;
  explicit FillLevels(const CaissonPart& c)
      : zs(c.slab_thickness),
        zq(c.slab_thickness + c.bottom_haunch),
        zbt(c.height - c.band_depth),
        zr(c.height - c.band_depth - c.band_height),
        zh(c.height - c.band_depth - c.band_height - c.band_haunch) {}
};

// Builds the infill entries of one layer.
struct LayerBuilder {
  const Run& run;
  const CaissonPart& c;
  const CaissonRooms& rooms;
  const double* xr;
  MemberList& list;
  int layer;
  FillLevels z;

  // Every entry takes the layer's saturated gamma and weight class, so deductions carry the gamma
  // of the block they cut.
  MemberEntry entry(const char* name_cp932, const char* sub_cp932, int code, int keisu, int kosu, double b, double l,
                    double h, double gz, double gx, double gy) const {
    MemberEntry e;
    e.name = name_cp932;
    e.sub_name = sub_cp932;
    e.buzai_sw = code;
    e.keisu = keisu;
    e.kosu = kosu;
    e.size_b = b, e.size_l = l, e.size_h = h;
    e.gz = gz, e.gx = gx, e.gy = gy;
    e.tanju = c.fill_gamma_sat[layer];
    e.weight_class = c.fill_class[layer];
    return e;
  }
  // A block of infill and the deduction of the four vertical haunches in it.
  void fill_with_haunches(double b, double l, double h, double gz, double gx, double gy, double leg_b, double leg_l) {
    // The second call uses divisor −2 with count 4 to deduct four triangular prisms: legs of 0.5
    // give 0.5·0.5·h/(−2)·4 = −0.5·h.
    add_member(list, entry(c.fill_name[layer].c_str(), "", 0, 1, 1, b, l, h, gz, gx, gy));
    const char* v = c.band == 0 ? sj("      垂直ハンチ") : sj("    垂直ハンチ");
    add_member(list, entry(v, "", 1, -2, 4, leg_b, leg_l, h, gz, gx, gy));
  }
  // Scales an inset by the share of the band haunch that lies in height s; a band haunch of 1e-12
  // or less gives 0 instead of dividing by it.
  double per_haunch(double s) const { return c.band_haunch > 1e-12 ? s / c.band_haunch : 0; }

  void room(int i, int j, double T, double U, int C);
  void whole_interior(double T, double U, int C);
};

// Adds the entries of room (i, j) for a layer from U up to T; each of blocks A to H applies to a
// fixed set of case numbers, so one call may add several of them.
void LayerBuilder::room(int i, int j, double T, double U, int C) {
  const double hv = c.haunch, hh = c.bottom_haunch, tb = c.slab_thickness;
  const double w = rooms.w[i], l = rooms.l[j], Xi = rooms.X[i], Yj = rooms.Y[j];
  const double xc = xr[i], yc = Yj + l / 2;
  const double dL = rooms.dL[i], dR = rooms.dR[i], dF = rooms.dF[j], dK = rooms.dK[j];
  const bool band = c.band != 0;

  // Case 17 lies wholly above zbt, so it runs from U; cases 18 to 26 start at zbt. When
  // band_lower_partitions is nonzero this part is left to whole_interior.
  if (in(C, 17, 26) && c.band_lower_partitions == 0) {  // A: above the band top
    const double h = C == 17 ? T - U : T - z.zbt;
    const double zl = C == 17 ? U : z.zbt;
    fill_with_haunches(w, l, h, zl + h / 2, xc, yc, hv, hv);
  }
  if (!one_of(C, {6, 7, 12, 17, 18, 19, 20, 21})) {  // B: below the band
    // Cases 8 to 11 and 22 to 26 stop at zr because block C adds the band part above it.
    const double h = (in(C, 8, 11) || in(C, 22, 26)) ? z.zr - U : T - U;
    const bool haunch_zone = C == 3 || C == 5;
    // Cases 3 and 5 have their top inside the bottom-haunch zone, so the block widens to w − 2·hv
    // + 2·(T − tb), e.g. 4 − 1 + 0.6 = 3.6 for w 4, hv 0.5 and T − tb 0.3, and the haunch legs
    // shrink to that height.
    const double b = haunch_zone ? w - 2 * hv + 2 * (T - tb) : w;
    const double ll = haunch_zone ? l - 2 * hv + 2 * (T - tb) : l;
    const double leg = C == 3 ? T - U : (C == 5 ? T - tb : hv);
    fill_with_haunches(b, ll, h, U + h / 2, xc, yc, leg, leg);
  }
  if (in(C, 6, 11) || in(C, 19, 26)) {  // C: inside the band
    double h = 0;
    if (C == 6) h = T - U;
    else if (C == 19 || C == 20) h = z.zbt - U;
    else if (in(C, 21, 26)) h = z.zbt - z.zr;
    else h = T - z.zr;
    const double zl = one_of(C, {6, 19, 20}) ? U : z.zr;
    const double b = w - dL - dR, ll = l - dF - dK;
    fill_with_haunches(b, ll, h, zl + h / 2, Xi + dL + b / 2, Yj + dF + ll / 2, hv, hv);
  }
  if (one_of(C, {7, 12, 21})) {  // D: bottom inside the band-haunch zone
    // The insets shrink in proportion to how far below zr the bottom lies: band haunch 0.5, zr − U
    // 0.25 and dL 0.4 give eL 0.2, which widens the block by that much on the left.
    const double s = z.zr - U;
    const double eL = per_haunch(s) * dL, eR = per_haunch(s) * dR, eF = per_haunch(s) * dF, eK = per_haunch(s) * dK;
    const double h = C == 12 ? T - U : z.zr - U;
    const double b = w - dL - dR + eL + eR, ll = l - dF - dK + eF + eK;
    fill_with_haunches(b, ll, h, U + h / 2, Xi + dL - eL + b / 2, Yj + dF - eF + ll / 2, hv, hv);
  }
  if (in(C, 7, 16) || in(C, 21, 26)) {  // E: the band haunch deducted
    const double zu = (in(C, 7, 11) || in(C, 21, 26)) ? z.zr : T;
    const double zd = one_of(C, {7, 12, 21}) ? U : z.zh;
    const double s = zu - zd;
    // r is how far the deduction's foot zd sits above zh; it is snapped to 0 under 0.0001, so a
    // bottom on zh starts at the haunch foot.
    double r = zd - z.zh;
    if (r < 0.0001) r = 0;
    // tX is each side's haunch run over the height s and oX the run below zd, both scaled from
    // that side's inset.
    const double tL = per_haunch(s) * dL, tR = per_haunch(s) * dR, tF = per_haunch(s) * dF, tK = per_haunch(s) * dK;
    const double oL = per_haunch(r) * dL, oR = per_haunch(r) * dR, oF = per_haunch(r) * dF, oK = per_haunch(r) * dK;
    // The straight deductions are triangular: their centroid lies 2·s/3 above the foot and a third
    // of the run from the wall, past the offset.
    const double gzE = z.zh + r + 2 * s / 3;
    const char* name = sj("    鉢巻ハンチ");
    const char* across = sj("     水平 法直");
    const char* along = sj("     水平 法平");
    const double bx = w - 2 * hv - tL - tR - oL - oR;
    const double ly = l - 2 * hv - tF - tK - oF - oK;
    const double gx_across = Xi + hv + oL + tL + bx / 2, gy_along = Yj + hv + oF + tF + ly / 2;
    add_member(list, entry(name, across, 9, -2, 1, bx, tF, s, gzE, gx_across, Yj + oF + tF / 3));
    add_member(list, entry(name, across, 9, -2, 1, bx, tK, s, gzE, gx_across, Yj + l - oK - tK / 3));
    add_member(list, entry(name, along, 10, -2, 1, tL, ly, s, gzE, Xi + oL + tL / 3, gy_along));
    add_member(list, entry(name, along, 10, -2, 1, tR, ly, s, gzE, Xi + w - oR - tR / 3, gy_along));
    const char* corner_a = sj("       隅角部A");
    const char* corner_b = sj("       隅角部B");
    const double gzB = z.zh + r + 5 * s / 8;
    struct Corner {
      double X, Y, dx, dy, ox, oy, sx, sy;
    };
    const Corner corners[4] = {{Xi, Yj, tL, tF, oL, oF, 1, 1},
                               {Xi + w, Yj, tR, tF, oR, oF, -1, 1},
                               {Xi + w, Yj + l, tR, tK, oR, oK, -1, -1},
                               {Xi, Yj + l, tL, tK, oL, oK, 1, -1}};
    for (const Corner& k : corners) {
      add_member(list, entry(name, corner_a, 11, -2, 1, kSqrt2 * hv, (k.dx + k.dy) / kSqrt2, s, gzE,
                             k.X + k.sx * (hv / 2 + k.ox + k.dx / 3), k.Y + k.sy * (hv / 2 + k.oy + k.dy / 3)));
      add_member(list, entry(name, corner_b, 12, -3, 1, k.dx, k.dy, s, gzB, k.X + k.sx * (k.ox + hv + 5 * k.dx / 8),
                             k.Y + k.sy * (k.oy + k.dy / 4)));
      add_member(list, entry(name, corner_b, 12, -3, 1, k.dx, k.dy, s, gzB, k.X + k.sx * (k.ox + k.dx / 4),
                             k.Y + k.sy * (k.oy + hv + 5 * k.dy / 8)));
    }
  }
  if (one_of(C, {2, 3, 4, 5, 10, 11, 15, 16, 25, 26})) {  // F: the bottom haunches deducted
    // The deduction height is the whole haunch hh when the bottom is on the slab top (cases 4, 11,
    // 16, 26), the layer height for cases 3 and 5 whose top is below zq, and otherwise U up to zq.
    double e = z.zq - U;
    if (one_of(C, {4, 11, 16, 26})) e = hh;
    else if (C == 3 || C == 5) e = T - U;
    const double gz = U + e / 3;
    add_member(list, entry(band ? sj("    水平ハンチ") : sj("    水平横ハンチ"), band ? sj("          法直") : "", 2, -2,
                           2, w - 2 * hv, e, e, gz, xc, yc));
    add_member(list, entry(band ? sj("    水平ハンチ") : sj("    水平縦ハンチ"), band ? sj("          法平") : "", 3, -2,
                           2, e, l - 2 * hv, e, gz, xc, yc));
  }
  if (one_of(C, {2, 5, 10, 15, 25})) {  // G: bottom-haunch corners cut by the layer bottom
    // A bottom inside the haunch zone cuts each corner haunch at height a, with q = a/√2.
    const double a = C == 5 ? T - U : z.zq - U;
    const double q = a / kSqrt2;
    add_member(list, entry(band ? sj(" 隅角部ハンチA") : sj("   隅角部ハンチA"), "", 5, -3, 8, a, q, q, U + 3 * a / 8, xc, yc));
    const double hb = C == 5 ? kSqrt2 * (T - tb) - 2 * q : kSqrt2 * hv - 2 * q;
    add_member(list, entry(band ? sj(" 隅角部ハンチB") : sj("   隅角部ハンチB"), "", 6, -2, 4, a, q, hb, U + a / 3, xc, yc));
  } else if (one_of(C, {3, 4, 11, 16, 26})) {  // H: whole corner haunches
    const double e = C == 3 ? T - U : hv;
    const double gz = U + (run.keson_switch != 0 ? 3 * e / 8 : e / 3);
    add_member(list, entry(band ? sj("  隅角部ハンチ") : sj("   隅角部ハンチ"), "", 4, -3, 4, e, e, e, gz, xc, yc));
  }
}

// Above the band top when the partitions stop at it: one block over the
// whole interior.
void LayerBuilder::whole_interior(double T, double U, int C) {
  // Uses the same heights as block A, but adds one block between the side and end walls, centred
  // on rooms.x0 + width/2 and length/2, with a single four-haunch deduction.
  const double h = C == 17 ? T - U : T - z.zbt;
  const double zl = C == 17 ? U : z.zbt;
  const double gz = zl + h / 2, gx = rooms.x0 + c.width / 2, gy = c.length / 2;
  add_member(list, entry(c.fill_name[layer].c_str(), "", 0, 1, 1, c.width - 2 * c.side_wall_thickness,
                         c.length - 2 * c.end_wall_thickness, h, gz, gx, gy));
  add_member(list, entry(sj("    垂直ハンチ"), "", 1, -2, 4, c.haunch, c.haunch, h, gz, gx, gy));
}

// A negative divisor gives a negative volume, e.g. 2·3·1/(−2)·4 = −12, so callers compare its
// magnitude.
double member_volume(double b, double l, double h, int keisu, int kosu) { return b * l * h / keisu * kosu; }

// The centroid is offset by the part's reference point, with gz going to the element's gy, and is
// passed through run.marume.
void set_element(const Run& run, BlockPiece& p, int e, const std::string& name, const std::string& sub, int keisu,
                 int kosu, double b, double l, double h, double gamma, double gx, double gz, const CaissonPart& c) {
  p.elem_name[e] = name;
  p.elem_sub_name[e] = sub;
  p.divisor[e] = keisu;
  p.base[e] = b;
  p.height[e] = h;
  p.extension[e] = l;
  p.multiplier[e] = kosu;
  p.gamma[e] = gamma;
  p.gx[e] = run.marume(c.ref_x + gx, 0.001, 0);
  p.gy[e] = run.marume(c.ref_y + gz, 0.001, 0);
}

}  // namespace

// A level within 0.0001 of zbt, zr, zh, zq or zs gives 11, 7, 9, 2 or 4. Otherwise the span above
// zbt, zr, zh, zq or zs gives 10, 6, 8, 1 or 3, and anything below zs gives 5. The band levels
// count only when c.band is nonzero; e.g. zs 1.0 and zq 1.5 give 3 for z 1.2 and 2 for z 1.5.
int caisson_fill_zone(const CaissonPart& c, double z) {
  const FillLevels L(c);
  const bool band = c.band != 0;
  auto at = [z](double v) { return std::fabs(z - v) < 0.0001; };
  if (band && at(L.zbt)) return 11;
  if (band && at(L.zr)) return 7;
  if (band && at(L.zh)) return 9;
  if (at(L.zq)) return 2;
  if (at(L.zs)) return 4;
  if (band && z > L.zbt) return 10;
  if (band && z > L.zr) return 6;
  if (band && z > L.zh) return 8;
  if (z > L.zq) return 1;
  if (z > L.zs) return 3;
  return 5;
}

// kRow and kColumn map a zone to a table row and column, with index 0 unused. Top zone 1 over
// bottom zone 3 gives kCase[3][8] = 2, top zone 10 over bottom zone 1 gives 23, and zones outside
// 1 to 11 give 0.
int caisson_fill_case(int t, int u) {
  // Columns: the zone of the bottom in the order 10, 11, 6, 7, 8, 9, 1, 2, 3, 4, 5.
  static const int kColumn[12] = {-1, 6, 7, 8, 9, 10, 2, 3, 4, 5, 0, 1};
  static const int kCase[7][11] = {
      {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 0},  // top in zone 10
      {0, 0, 6, 6, 7, 8, 9, 9, 10, 11, 0},         // 11, 6
      {0, 0, 0, 0, 12, 13, 14, 14, 15, 16, 0},     // 7, 8
      {0, 0, 0, 0, 0, 0, 1, 1, 2, 4, 0},           // 9, 1
      {0, 0, 0, 0, 0, 0, 0, 0, 2, 4, 0},           // 2
      {0, 0, 0, 0, 0, 0, 0, 0, 5, 3, 0},           // 3
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},           // 4, 5
  };
  static const int kRow[12] = {-1, 3, 4, 5, 6, 6, 1, 2, 2, 3, 0, 1};
  if (t < 1 || t > 11 || u < 1 || u > 11) return 0;
  return kCase[kRow[t]][kColumn[u]];
}

int calc_caisson_pieces(const Run& run, int block, PieceList& list, double /*level*/, int /*mode*/) {
  const CaissonPart& c = run.blocks.block[block].caisson;
  const double metre = std::fabs(c.metre_length) < 0.0001 ? c.length : c.metre_length;
  if (std::fabs(metre) < 0.0001) stop_on_zero_divisor(c.name, "延長 L");
  const CaissonRooms rooms = caisson_rooms(c);
  const int nf = std::min(std::max(c.fill_layers, 0), kFillLayers);

  CaissonMemberTable table;
  double xr_mean = 0, xr_w = 0, xr_red = 0, xp_mean = 0, xr[kRooms] = {};
  calc_caisson_members(run, block, table, c.height, 0, xr_mean, xr_w, xr_red, xp_mean, xr);

  std::vector<MemberList> layers;
  try {
    layers.resize(nf);
  } catch (const std::bad_alloc&) {
    show_message("ケーソン", "メモリー(nkbhl)が確保できません");
    end_calc(-1);
  }
  // top is each room column's running level, so layers stack downward from the caisson height with
  // their own thickness per column.
  double top[kRooms];
  for (double& t : top) t = c.height;
  for (int k = 0; k < nf; ++k) {
    LayerBuilder builder{run, c, rooms, xr, layers[k], k, FillLevels(c)};
    double T[kRooms] = {}, U[kRooms] = {};
    int C[kRooms] = {};
    for (int i = 0; i < rooms.nx; ++i) {
      T[i] = top[i];
      U[i] = T[i] - c.fill_thickness[k][i];
      top[i] = U[i];
      C[i] = caisson_fill_case(caisson_fill_zone(c, T[i]), caisson_fill_zone(c, U[i]));
    }
    // A case belongs to column i and holds for every row j; case 0 adds nothing there.
    for (int i = 0; i < rooms.nx; ++i)
      for (int j = 0; j < rooms.ny; ++j)
        if (C[i] != 0) builder.room(i, j, T[i], U[i], C[i]);
    // Pairs with the band_lower_partitions test of block A and takes column 0's case for the whole
    // interior.
    if (c.band == 1 && c.band_lower_partitions == 1 && C[0] >= 17 && C[0] <= 26) builder.whole_interior(T[0], U[0], C[0]);
    average_member_centroids(layers[k]);
  }

  BlockPiece& body = append_piece(list);
  body.block = block;
  body.weight_class = c.weight_class;
  body.name = c.name;
  body.fill_flag = 0;
  body.calc_mode = 1;
  body.metre_length = metre;
  // Rows with count 0 or a volume under 0.0001 in magnitude are dropped; every remaining row takes
  // the caisson's gamma_wet.
  for (int r = 0; r < table.count; ++r) {
    if (table.kosu[r] == 0) continue;
    if (std::fabs(member_volume(table.size_b[r], table.size_l[r], table.size_h[r], table.keisu[r], table.kosu[r])) < 0.0001)
      continue;
    const int e = add_element(body);
    set_element(run, body, e, table.name[r], table.sub_name[r], table.keisu[r], table.kosu[r], table.size_b[r],
                table.size_l[r], table.size_h[r], c.gamma_wet, table.gx[r], table.gz[r], c);
  }

  for (int k = 0; k < nf; ++k) {
    BlockPiece& p = append_piece(list);
    p.block = block;
    p.weight_class = c.fill_class[k];
    p.name = c.fill_name[k];
    p.fill_flag = 1;
    p.calc_mode = 1;
    p.metre_length = metre;
    // Copying in code order 0 to 12 groups the entries of one code together; only the first of
    // each group is named unless the caisson has a band.
    for (int code = 0; code <= 12; ++code) {
      bool first = true;
      for (int n = 0; n < layers[k].count; ++n) {
        const MemberEntry& m = layers[k].entry[n];
        if (m.buzai_sw != code) continue;
        if (std::fabs(member_volume(m.size_b, m.size_l, m.size_h, m.keisu, m.kosu)) < 0.0001) continue;
        const int e = add_element(p);
        const bool named = first || c.band != 0;
        set_element(run, p, e, named ? m.name : "", named ? m.sub_name : "", m.keisu, m.kosu, m.size_b, m.size_l,
                    m.size_h, m.tanju, m.gx, m.gz, c);
        p.member_code[e] = m.buzai_sw;
        first = false;
      }
    }
  }
  return 0;
}

}  // namespace qdx::engine
