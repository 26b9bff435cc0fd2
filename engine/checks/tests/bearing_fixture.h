// Helpers of the bearing-capacity tests: the caisson fixture's base at
// -10.0 m with one ground section, and base reactions built by hand. The
// expected values come from bearing_hand_check.py.
#pragma once

#include <cmath>

#include "engine/checks/check_tables.h"
#include "engine/checks/tests/check_fixture.h"

namespace qdx::engine::testing {

constexpr double kDegree = 3.141592653589793 / 180;

// The reaction under the 20 m base: p1, p2 over the width b, the lever arm
// b' and the mean q', the eccentricity as used and the angle θ of the
// resultant (both spread angles 30° ± θ).
inline BaseReaction reaction(double p1 = 100, double p2 = 100, double lever = 10, double q = 100, double e = 0,
                             double theta_deg = 0, int state = kUniform) {
  BaseReaction r;
  r.p1 = p1, r.p2 = p2, r.b = 20, r.base_width = 20;
  r.lever_b = lever, r.q_dash = q, r.e_used = e;
  r.theta1_deg = r.theta2_deg = theta_deg;
  r.theta1 = r.theta2 = theta_deg * kDegree;
  r.spread_front = (30 + theta_deg) * kDegree;
  r.spread_back = (30 - theta_deg) * kDegree;
  r.state_before = state;
  return r;
}

struct BearingCase : CaissonCase {
  BearingCase() {
    GroundSection& g = section();
    g.gamma_a = 18, g.gamma_a_sub = 10;
    g.gamma_b = 19, g.gamma_b_sub = 9;
    g.gamma_c = 17, g.gamma_c_sub = 9;
    g.ds1 = 2, g.ds2 = 1, g.dn1 = 3, g.dn2 = 1;
    g.shape_beta = 0.5;
  }
  GroundSection& section(int i = 0) { return run->design.ground[i]; }
  void tide(double level) { run->design.tide_level[0] = level; }
};

}  // namespace qdx::engine::testing
