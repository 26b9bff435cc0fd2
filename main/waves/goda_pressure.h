// The Goda panel of the wave-length calculator: the coefficients α1, α2,
// α3, the action height η* and the pressure intensities p1, p2, p3 and pu
// of an upright wall from typed-in wave and depth values, each rounded by
// the document's rule as it is used in the next step.
#pragma once

#include <optional>

#include "main/datastore/rounding.h"

namespace qdx::waves {

struct GodaInput {
  double HD = 0, L = 0, h = 0, h_prime = 0, hb = 0, d = 0;
  double lambda1 = 0, lambda2 = 0, lambda3 = 0;
  double beta = 0;  // degrees
  double w0 = 10.1;  // kN/m³
  int alpha_digits = 3;     // α1..α3 and η*
  int pressure_digits = 2;  // p1..p3 and pu
};

struct GodaResult {
  double alpha1 = 0, alpha2 = 0, alpha3 = 0, eta_star = 0;
  double p1 = 0, p2 = 0, p3 = 0, pu = 0;
};

// The rounding digits of a box: its number to the nearest whole number,
// halves to the even one, kept within 0 to 10.
int rounding_digits(double typed);

// Nothing when HD, L, h, hb or d is below 0.0001 in size ("入力値エラー").
std::optional<GodaResult> goda_pressure(const GodaInput& in, const data::RoundingSettings& rounding);

}  // namespace qdx::waves
