#include "engine/weights/split_weight.h"

#include <cmath>

namespace qdx::engine {

int calc_piece_weight(const Run& run, BlockPiece& p) {
  auto R = [&](double v) { return run.marume(v, 0.001, 0); };
  p.sum_volume = p.sum_weight = p.sum_moment_x = p.sum_moment_y = 0;
  for (int i = 0; i < p.element_count; ++i) {
    if (p.calc_mode == 2) {
      p.weight[i] = R(p.volume[i] / p.metre_length * p.gamma[i]);
    } else {
      p.volume[i] = p.base[i] * p.height[i] * p.extension[i] * p.multiplier[i] * 1.0 / p.divisor[i];
      if (p.calc_mode == 1) p.volume[i] = R(p.volume[i]);
      p.weight[i] = R(p.volume[i] * p.gamma[i]);
    }
    p.moment_x[i] = R(p.weight[i] * p.gx[i]);
    p.moment_y[i] = R(p.weight[i] * p.gy[i]);
    p.sum_volume += p.volume[i];
    p.sum_weight += p.weight[i];
    p.sum_moment_x += p.moment_x[i];
    p.sum_moment_y += p.moment_y[i];
  }
  if (std::fabs(p.sum_weight) < 0.0001) {
    p.piece_gx = p.piece_gy = 0;
  } else if (p.element_count > 1) {
    p.piece_gx = R(p.sum_moment_x / p.sum_weight);
    p.piece_gy = R(p.sum_moment_y / p.sum_weight);
  } else {
    p.piece_gx = p.gx[0];
    p.piece_gy = p.gy[0];
  }
  p.weight_per_metre = p.calc_mode == 2 ? p.sum_weight : R(p.sum_weight / p.metre_length);
  return 0;
}

}  // namespace qdx::engine
