/*
 * Turns one wave-absorbing block into a single-element piece appended to a PieceList: mode 0 gives
 * the whole block's weight, mode 1 its buoyancy below a level. Type 4 is a box B × H × L; type 8
 * takes its volume and centroid from its shape's layer table.
 */
#include "engine/weights/absorber_split.h"

#include <cmath>

#include "engine/weights/split_storage.h"

namespace qdx::engine {

// Ties within 0.0001 go to the end the level touches: with bottom 2 and top 5, level 5 gives 0,
// level 2 gives 2 and level 3 gives 1.
int absorber_position(double bottom, double top, double level) {
  if (std::fabs(top - level) < 0.0001 || level > top) return 0;
  if (std::fabs(bottom - level) < 0.0001 || level < bottom) return 2;
  return 1;
}

int calc_type4_block_piece(Run& run, int block, PieceList& list, double level, int mode) {
  AbsorberPart& a = run.blocks.block[block].absorber;
  const double d = a.size_b * a.size_h * a.size_l;
  if (std::fabs(d) < 1e-12) stop_on_zero_divisor(a.name, "寸法 B × H × L");
  // Both unit weights are rounded to 0.001 and written back to the block record, so later readers
  // of gamma_wet and gamma_sub get these derived values.
  a.gamma_wet = run.marume(a.weight / d, 0.001, 0);
  a.gamma_sub = run.marume((a.weight - run.design.water_unit_weight * a.volume) / d, 0.001, 0);

  int position = mode == 0 ? 2 : absorber_position(a.bottom, a.bottom + a.size_h, level);
  // A block wholly above the level gets position 3: its piece is still appended, but with no
  // element, so it adds nothing.
  if (mode == 1 && position == 2) position = 3;

  BlockPiece& p = append_piece(list);
  p.block = block;
  p.weight_class = a.weight_class;
  p.name = a.name;
  p.calc_mode = 0;
  p.length_flag = 0;
  p.metre_length = 1.0;
  if (position == 3) return 0;
  const int e = add_element(p);
  p.base[e] = a.size_b;
  p.height[e] = position == 1 ? level - a.bottom : a.size_h;
  // In buoyancy mode the element weighs gamma_wet - gamma_sub per unit volume.
  p.gamma[e] = position == 2 ? a.gamma_wet : a.gamma_wet - a.gamma_sub;
  p.extension[e] = 1.0;
  p.multiplier[e] = 1;
  p.divisor[e] = 1;
  p.gx[e] = a.gx;
  p.gy[e] = a.gy;
  return 0;
}

namespace {

// Volume and relative centroid below the immersed height h, from the
// shape's layer table. Above its last row the table is continued to the
// shape's full height and volume.
void layer_volume(const Run& run, const AbsorberShape& s, double h, double& v, double& xr) {
  auto R2 = [&](double x) { return run.marume2(x, 0.001, 0); };
  const int rows = std::min(std::max(s.layer_count, 0), kShapeLayers);
  double h0 = 0, v0 = 0, x0 = rows > 0 ? s.layer_gx[0] : s.gx;
  // One step past the last row there is a virtual row at the shape's full height and volume, and h
  // is interpolated linearly from the row before, starting at 0. With a row at level 1 and volume
  // 2, full height 3 and volume 6, h = 2 gives v = 2 + 4 × 1 / 2 = 4.
  for (int k = 0; k <= rows; ++k) {
    const bool last = k == rows;
    const double hk = last ? s.size_h : s.layer_level[k];
    const double vk = last ? s.volume : s.layer_volume[k];
    const double xk = last ? s.gx : s.layer_gx[k];
    if (std::fabs(h - hk) < 0.0001) {
      v = R2(vk);
      xr = s.x_table != 0 ? xk : s.gx;
      return;
    }
    if (h < hk || last) {
      const double span = hk - h0;
      if (std::fabs(span) < 1e-12) {
        v = R2(vk);
        xr = s.x_table != 0 ? xk : s.gx;
        return;
      }
      v = R2(v0 + (vk - v0) * (h - h0) / span);
      xr = s.x_table != 0 ? R2(x0 + (h - h0) * (xk - x0) / span) : s.gx;
      return;
    }
    h0 = hk, v0 = vk, x0 = xk;
  }
}

}  // namespace

int calc_type8_block_piece(const Run& run, int block, PieceList& list, double level, int mode) {
  const LayeredAbsorberPart& a = run.blocks.block[block].layered;
  const AbsorberShape& s = run.blocks.shape[a.shape_index];
  if (std::fabs(a.size_l) < 0.0001) stop_on_zero_divisor(a.name, "延長 L");
  const int position = absorber_position(a.bottom, a.bottom + s.size_h, level);
  double v = s.volume, xr = s.gx, gamma = a.gamma_wet;
  if (mode == 1) {
    gamma = a.gamma_wet - a.gamma_sub;
    // Nothing is immersed above the level; a submerged block keeps its full volume and centroid,
    // and a cut one takes the layer values.
    if (position == 2) v = 0;
    if (position == 1) layer_volume(run, s, level - a.bottom, v, xr);
  }
  // A turned block mirrors the centroid across the shape's width.
  if (a.orientation != 0) xr = s.size_b - xr;

  BlockPiece& p = append_piece(list);
  p.block = block;
  p.weight_class = a.weight_class;
  p.name = a.name;
  p.calc_mode = 2;
  p.metre_length = a.size_l;
  const int e = add_element(p);
  p.volume[e] = v;
  p.gamma[e] = gamma;
  p.gx[e] = xr + a.ref_x;
  p.gy[e] = a.bottom + s.gy;
  p.extension[e] = s.size_l;
  p.multiplier[e] = 1;
  p.divisor[e] = 1;
  return 0;
}

}  // namespace qdx::engine
