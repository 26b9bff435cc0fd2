/*
 * Builds one buoyancy piece for a caisson cut at level z. The level picks one of five states, and
 * the state fixes the heights of the body, footing and footing haunch below z. Each candidate
 * member with a non-zero multiplier becomes one element of the piece, weighted with gamma_wet -
 * gamma_sub and with its centroid rounded to 0.001.
 */
#include "engine/weights/caisson_buoyancy_split.h"

#include <cmath>

#include "engine/weights/footing_shape.h"
#include "engine/weights/split_storage.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

int calc_caisson_buoyancy_pieces(const Run& run, int block, PieceList& list, double z) {
  const CaissonPart& c = run.blocks.block[block].caisson;
  const double z0 = c.ref_y, H = c.height, hf = c.footing_height, hfh = c.footing_haunch;
  const double zt = z0 + H, zh = z0 + hf + hfh, zf = z0 + hf;
  // The states, from the top: 0 is above the top (whole height), 1 is down to the haunch top, 2 is
  // inside the haunch, 3 is inside the footing, and 4 is at or below the bottom. For example,
  // ref_y 0, hf 1 and hfh 0.5 put zh at 1.5, so z 1.2 gives state 2 with e = 0.3 cut off the
  // haunch.
  int state = 4;
  if (z > zt) state = 0;
  else if (z > zh) state = 1;
  else if (z > zf) state = 2;
  else if (z > z0) state = 3;
  if (state == 4) return -1;

  const double hb = state == 0 ? H : z - z0;
  const double hfz = state == 3 ? z - z0 : hf;
  const double e = state == 2 ? zh - z : 0;
  const int kind = c.footing_kind;
  const FootingShape f = footing_shape(kind, c.width, c.footing_length, hfh, e, c.name);
  const bool split = state == 2;
  struct Candidate {
    const char* name;
    int divisor, multiplier;
    double base, height, gx, gy;
  };
  const Candidate candidates[4] = {
      {"ケーソン  ", 1, 1, c.width, hb, (kind >= 1 && kind <= 4) ? c.width / 2 + c.footing_length : c.width / 2, hb / 2},
      {"フーチング", 1, f.m, c.footing_length, hfz, f.gx_footing, hfz / 2},
      {split ? "フーチングハンチA" : "フーチングハンチ", 2, f.m, f.a - f.c, hfh - e, f.gx_triangle, hfz + (hfh - e) / 3},
      {split ? "フーチングハンチB" : "フーチングハンチ", 1, f.m, f.c, hfh - e, f.gx_rectangle, hfz + (hfh - e) / 2},
  };
  // State 2 uses all four candidates, with the haunch split into A and B. State 3 uses only the
  // body and the footing. States 0 and 1 use the first three.
  const int used = state == 2 ? 4 : (state == 3 ? 2 : 3);
  const bool per_metre_given = std::fabs(c.metre_length) >= 0.0001;

  BlockPiece& p = append_piece(list);
  p.block = block;
  p.name = c.name;
  p.calc_mode = 3;
  p.metre_length = per_metre_given ? c.metre_length : 1.0;
  p.length_flag = per_metre_given ? 1 : 0;
  for (int k = 0; k < used; ++k) {
    const Candidate& cand = candidates[k];
    // A footing shape whose multiplier is 0 adds no element for that candidate.
    if (cand.multiplier == 0) continue;
    const int el = add_element(p);
    p.elem_name[el] = text::sj(cand.name);
    p.divisor[el] = cand.divisor;
    p.multiplier[el] = cand.multiplier;
    p.base[el] = cand.base;
    p.height[el] = cand.height;
    // Extension and metre_length both fall back to 1.0 when no per-metre length is given.
    p.extension[el] = per_metre_given ? c.length : 1.0;
    p.gamma[el] = c.gamma_wet - c.gamma_sub;
    p.gx[el] = run.marume(c.ref_x + cand.gx, 0.001, 0);
    p.gy[el] = run.marume(z0 + cand.gy, 0.001, 0);
  }
  return 0;
}

}  // namespace qdx::engine
