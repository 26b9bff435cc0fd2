#include "main/sliding/suberi_calculation.h"

#include <cmath>

namespace qdx::sliding {

namespace {

bool sea_side(int pattern) { return pattern % 2 == 1; }
bool earthquake(int pattern) { return pattern == 2 || pattern == 3; }

void set_geometry(SuberiResult& r, const SuberiCase& c, const SuberiInput& in) {
  const MoundSide& side = sea_side(c.pattern) ? in.sea : in.harbour;
  r.b2 = in.widthOption == 0 ? c.B : c.b_prime;
  r.baseLevel = in.wallBaseLevel;
  r.moundTop = side.moundTop;
  r.moundBottom = side.moundBottom;
  r.slopeN = side.slopeN;
  r.b1 = side.shoulderWidth;
  r.armourB = side.armourB;
  r.armourH = side.armourH;
  r.h2 = r.moundTop - r.baseLevel;
  r.upperPart = r.h2 != 0 ? 1 : 0;
  r.h = r.baseLevel - r.moundBottom;
  r.L1 = r.h2 * r.slopeN + r.b1;
  r.L2 = r.L1 + r.b2 + r.armourB;
  r.L3 = r.h * r.slopeN + r.L2;
  r.area = (r.b1 + r.L1) * r.h2 * 0.5 + r.L2 * r.h * 0.5;
}

void set_forces(SuberiResult& r, const SuberiCase& c, const SuberiInput& in) {
  const double k = earthquake(c.pattern) ? in.seismicK : 0;
  r.W1 = r.area * in.gammaSub;
  r.H1 = r.area * in.gammaSat * k;
  r.W2 = r.armourB * r.armourH * in.armourGammaSub;
  r.H2 = r.armourB * r.armourH * in.armourGammaSat * k;
  r.V = c.V;
  r.H = c.H;
  r.sumW = r.V + r.W1 + r.W2;
  r.sumH = r.H + r.H1 + r.H2;
  const int situation = c.pattern / 2;
  r.Fa = situation >= 0 && situation < 3 ? in.requiredFactor[static_cast<size_t>(situation)] : 0;
  r.gammaR = r.Fa;
}

}  // namespace

SuberiResult suberi_case(const SuberiCase& c, const SuberiInput& in, const data::RoundingSettings& rounding) {
  SuberiResult r;
  set_geometry(r, c, in);
  set_forces(r, c, in);
  // Without a plane length the angle is undefined; without a driving force
  // F is: such a case gets no result rather than a division by zero.
  if (r.L3 == 0) return r;
  const double alpha = std::atan(r.h / r.L3);
  r.alphaDeg = data::funMarume(rounding, alpha * 180 / kPi, 0.001, 0);
  r.alphaRad = r.alphaDeg * kPi / 180;
  const double t = std::tan(in.phi * kPi / 180);
  const double cs = std::cos(r.alphaRad), sn = std::sin(r.alphaRad);
  const double resisting = (cs * r.sumW - sn * r.sumH) * t;
  const double driving = sn * r.sumW + cs * r.sumH;
  if (driving == 0) return r;
  r.F = data::funMarume(rounding, resisting / driving, 0.001, 1);
  r.R = data::funMarume(rounding, resisting, 0.001, 0);
  r.S = data::funMarume(rounding, driving * r.gammaR, 0.001, 0);
  r.ratio = std::fabs(r.S) >= 0.0001 ? data::funMarume(rounding, r.R / r.S, 0.001, 1) : 0;
  r.computed = true;
  return r;
}

std::vector<SuberiResult> subCalSuberi(const std::vector<SuberiCase>& cases, const SuberiInput& in,
                                       const data::RoundingSettings& rounding) {
  std::vector<SuberiResult> results;
  results.reserve(cases.size());
  for (const SuberiCase& c : cases) results.push_back(suberi_case(c, in, rounding));
  return results;
}

}  // namespace qdx::sliding
