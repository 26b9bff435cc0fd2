// Terms shared by the Goda-type and the Tanimoto–Kojima formulas.
#pragma once

#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"

namespace qdx::engine {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSeaWaterWeight = 1.03 * 9.81;  // w0 of the harbour standard, kN/m³

// Both formulas divide by L and by h: a zero of either is a fault.
void require_wave_length_and_depth(const WaveSetup& setup);

// α1 = 0.6 + 0.5 (4πh/L / sinh(4πh/L))², to 0.001.
double goda_alpha1(double h, double length, const EngineRounding& r);

// α3 of a submerged upright part, 1 − (h'/h)(1 − 1 / cosh(2πh/L)), unrounded.
double submerged_alpha3(double h, double h2, double length);

// The impulsive breaking pressure coefficient αI1 of the mound shape, in its
// unrounded steps, so that the chart of the coefficient and the calculation
// use one formula: δ11 and δ22 turn the mound's BM/L and (h − d)/h about the
// peak at (0.12, 0.6); δ1 and δ2 stretch them by side; αI1 falls from 1 at
// the peak.
double impulse_delta11(double bm_ratio, double depth_ratio);
double impulse_delta22(double bm_ratio, double depth_ratio);
double impulse_delta1(double delta11);  // 15 δ11 above 0, else 20 δ11
double impulse_delta2(double delta22);  // 3.0 δ22 above 0, else 4.9 δ22
double impulse_alpha_i1(double delta1, double delta2);

}  // namespace qdx::engine
