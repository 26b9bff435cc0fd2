// The allowable bearing capacity qa of the ground under the mound: sand by
// its bearing-capacity factors, clay by the practical formula with a
// cohesion that grows with depth, SCP-improved ground as the sand piles plus
// the clay between them. Each routine also keeps the acting pressures and
// the loaded width that qa is compared with.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

struct BearingFactors {
  double n_gamma = 0, n_q = 0;
};

// Meyerhof's factors of a friction angle in degrees, unrounded.
BearingFactors calc_meyerhof(double phi_degrees);

// Sand under the mound, loaded by the first spread or, when the composite
// reaction is used, by qG over L1 + L2.
int calc_shiji_sand(Run& run, int section, int slot, int situation, int side, int point, SandBearing& out,
                    const GroundLevels& levels, const LoadSpread& first, const MoundBottomReaction& mound);

// Clay (type 2 under the sand, type 3 under the mound), loaded by `spread`
// or by the composite reaction.
int calc_shiji_clay(Run& run, int section, int slot, int situation, int side, int point, ClayBearing& out,
                    const GroundLevels& levels, const LoadSpread& spread, const MoundBottomReaction& mound);

// SCP-improved ground (type 4 under the sand, type 5 under the mound).
int calc_shiji_scp(Run& run, int section, int slot, int situation, int side, int point, ScpBearing& out,
                   const LoadSpread& spread);

// The clay practical formula qa = (b c0 + a k B) of one standard: formula
// code and coefficients. Under the harbour standard a k B / c0 above 4.0, or
// a c0 that is not positive, ends the run.
struct ClayFormula {
  int formula = 0;
  double coef_kb = 0, coef_c = 0;
  double value = 0;  // b c0 + a k B
};
ClayFormula clay_practical_formula(const Run& run, int section, double k, double c0, double width);

}  // namespace qdx::engine
