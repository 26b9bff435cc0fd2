// The two worked cases of the straight-line sliding check, as inputs and
// their hand-worked results (worked_cases.py beside this file).
#pragma once

#include "main/sliding/suberi_data.h"

namespace qdx::sliding::testing {

// Wave case: wall base -5, mound top -5, bottom -8, shoulder 2, slope 1.5,
// no armour, B 10, V 1000, H 300, phi 40, gamma' 10, Fa 1.2.
inline SuberiResult wave_result() {
  SuberiResult r;
  r.upperPart = 0;
  r.b1 = 2, r.b2 = 10, r.L1 = 2, r.L2 = 12, r.L3 = 16.5, r.h = 3, r.h2 = 0;
  r.baseLevel = -5, r.moundTop = -5, r.moundBottom = -8, r.slopeN = 1.5;
  r.alphaDeg = 10.305, r.alphaRad = 10.305 * 3.14159265358979 / 180;
  r.area = 18, r.V = 1000, r.W1 = 180, r.H = 300, r.sumW = 1180, r.sumH = 300;
  r.F = 1.835, r.Fa = 1.2, r.gammaR = 1.2, r.R = 929.135, r.S = 607.499, r.ratio = 1.529;
  r.computed = true;
  return r;
}

// Earthquake case: mound top -4 (h2 1), armour 2 × 1 (22.6, 12.5), gamma 20,
// k 0.1, pattern 2, factor 1.0.
inline SuberiResult earthquake_result() {
  SuberiResult r = wave_result();
  r.upperPart = 1;
  r.h2 = 1, r.moundTop = -4, r.L1 = 3.5, r.L2 = 15.5, r.L3 = 20;
  r.armourB = 2, r.armourH = 1;
  r.alphaDeg = 8.531, r.alphaRad = 8.531 * 3.14159265358979 / 180;
  r.area = 26, r.W1 = 260, r.H1 = 52, r.W2 = 25, r.H2 = 4.52, r.sumW = 1285, r.sumH = 356.52;
  r.F = 1.881, r.Fa = 1.0, r.gammaR = 1.0, r.R = 1021.935, r.S = 543.198, r.ratio = 1.881;
  return r;
}

inline SuberiCase worked_case(int slot, int pattern) {
  SuberiCase c;
  c.slot = static_cast<int16_t>(slot);
  c.pattern = static_cast<int16_t>(pattern);
  c.V = 1000, c.H = 300, c.B = 10, c.b_prime = 7;
  return c;
}

inline SuberiInput worked_input() {
  SuberiInput in;
  in.phi = 40, in.gammaSat = 20, in.gammaSub = 10, in.seismicK = 0.1;
  in.armourGammaSat = 22.6, in.armourGammaSub = 12.5;
  in.requiredFactor = {1.2, 1.0, 1.0};
  return in;
}

}  // namespace qdx::sliding::testing
