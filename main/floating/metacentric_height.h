// The second moment of the waterplane and the metacentric height that the
// stability of the floating caisson is judged by.
#pragma once

#include <optional>

#include "main/datastore/rounding.h"
#include "main/floating/floating_totals.h"
#include "main/floating/solid_list.h"

namespace qdx::floating {

// (longer side) × (shorter side)³ / 12, rounded: the smaller principal
// second moment of the rectangle a × b.
double funCalNijiMoment(const data::RoundingSettings& rounding, double a, double b);

// GM = I / V − (Gy − Cy), from the summed displaced list (V, Cy) and the
// totals (Gy); not rounded. No value when the displaced volume is 0 (a
// width, length or water unit weight of 0): the metacentric radius has no
// meaning then.
std::optional<double> metacentric_height(double I, const SolidList& displaced, const FloatingTotals& totals);

// The required metacentric height 0.05 × d, not rounded.
double required_metacentric_height(double d);

// Stable when GM exceeds the required height strictly.
bool floats_stable(double gm, double required);

}  // namespace qdx::floating
