// Terms shared by the Goda-type and the Tanimoto–Kojima formulas.
#pragma once

#include "engine/pressure/pressure_table.h"
#include "engine/run/rounding.h"

namespace qdx::engine {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSeaWaterWeight = 1.03 * 9.81;  // w0 of the harbour standard, kN/m³

// Both formulas divide by L and by h: a zero of either is a fault.
void require_wave_length_and_depth(const WaveSetup& setup);

// α1 = 0.6 + 0.5 (4πh/L / sinh(4πh/L))², to 0.001.
double goda_alpha1(double h, double length, const EngineRounding& r);

// α3 of a submerged upright part, 1 − (h'/h)(1 − 1 / cosh(2πh/L)), unrounded.
double submerged_alpha3(double h, double h2, double length);

}  // namespace qdx::engine
