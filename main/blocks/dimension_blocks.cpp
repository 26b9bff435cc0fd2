/*
 * Derives a block's in-air and under-water unit weights from its weight, volume and box, and moves
 * a polygon block's reference point with its centroid and label anchors.
 */
#include "main/blocks/dimension_blocks.h"

#include <cmath>

namespace qdx::blocks {

namespace {
// std::round takes halves away from zero.
double to_thousandths(double v) { return std::round(v * 1000.0) / 1000.0; }
}  // namespace

DerivedUnitWeights derived_unit_weights(double weight, double volume, double width, double height, double length,
                                        double water_unit_weight) {
  const double body = width * height * length;
  // W 48, V 2, box 2·1·1, w 10: 48/2 = 24 and (48 − 20)/2 = 14.
  return {to_thousandths(weight / body), to_thousandths((weight - water_unit_weight * volume) / body)};
}

void move_reference(data::PolygonBlockData& p, double x, double y) {
  const double dx = x - p.ref_x, dy = y - p.ref_y;
  p.centroid_x += dx;
  p.label_x += dx;
  p.ref_x = x;
  p.centroid_y += dy;
  p.label_y += dy;
  p.ref_y = y;
}

}  // namespace qdx::blocks
