/*
 * Computes a footing's count, haunch legs and local x centroids from its kind and dimensions.
 * Kinds 1, 3 and 6 take a level haunch and kinds 2, 4 and 7 a sloped one, and any other kind
 * leaves every field at zero.
 */
#include "engine/weights/footing_shape.h"

#include <cmath>

#include "engine/weights/split_storage.h"

namespace qdx::engine {

FootingShape footing_shape(int kind, double B, double lf, double hfh, double e, const std::string& block_name_cp932) {
  FootingShape f;
  const bool level = kind == 1 || kind == 3 || kind == 6;
  const bool sloped = kind == 2 || kind == 4 || kind == 7;
  if (sloped && std::fabs(hfh) < 1e-9) stop_on_zero_divisor(block_name_cp932, "フーチングハンチの高さ");
  if (kind == 1 || kind == 2) f.m = 2;
  else if (level || sloped) f.m = 1;
  if (level) f.a = hfh, f.c = e;
  // For a sloped haunch c scales lf by e/hfh: lf 0.6, e 0.2 and hfh 0.4 give c = 0.3.
  if (sloped) f.a = lf, f.c = lf * e / hfh;
  switch (kind) {
    case 1: case 2:
      f.gx_footing = f.gx_triangle = f.gx_rectangle = lf + B / 2;
      break;
    case 3:
      f.gx_footing = lf / 2;
      f.gx_triangle = lf - e - (hfh - e) / 3;
      f.gx_rectangle = lf - e / 2;
      break;
    case 4:
      f.gx_footing = lf / 2;
      f.gx_triangle = 2 * (lf - f.c) / 3;
      f.gx_rectangle = lf - f.c / 2;
      break;
    case 6:
      f.gx_footing = B + lf / 2;
      f.gx_triangle = B + e + (hfh - e) / 3;
      f.gx_rectangle = B + e / 2;
      break;
    case 7:
      f.gx_footing = B + lf / 2;
      f.gx_triangle = B + f.c + (lf - f.c) / 3;
      f.gx_rectangle = B + f.c / 2;
      break;
    default:
      break;
  }
  return f;
}

}  // namespace qdx::engine
