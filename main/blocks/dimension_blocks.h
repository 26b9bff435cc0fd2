// The rules of the blocks given by their dimensions: the unit weights of a
// wave-absorbing block derived from its weight and volume, and the move of
// a rectangle's reference point that its anchors follow.
#pragma once

#include "main/datastore/blocks.h"

namespace qdx::blocks {

struct DerivedUnitWeights {
  double in_air = 0;       // W / (B·H·L)
  double under_water = 0;  // (W - w·V) / (B·H·L)
};

// To 0.001, halves away from zero. B, H and L must be above 0.
DerivedUnitWeights derived_unit_weights(double weight, double volume, double width, double height, double length,
                                        double water_unit_weight);

// Moves the rectangle's reference point to (x, y); its label and auxiliary
// anchors move by the same amounts.
void move_reference(data::PolygonBlockData& p, double x, double y);

}  // namespace qdx::blocks
