// The weights and centres of the six components of the floating body and
// the centre of gravity of the whole, y from the underside of the mat when
// there is one.
#pragma once

#include <array>
#include <string>

#include "main/datastore/rounding.h"
#include "main/floating/solid_list.h"

namespace qdx::floating {

constexpr int kComponents = 6;  // body, ballast, stabilizer 1, stabilizer 2, mat, arbitrary load

struct FloatingTotals {
  std::array<std::string, kComponents> Name{};
  std::array<double, kComponents> Weight{}, CentreX{}, CentreY{}, MomentWx{}, MomentWy{};
  double TotalWeight = 0, TotalMomentWy = 0, TotalMomentWx = 0;
  double GravityX = 0, GravityY = 0;
};

// The lists must have been summed (the load list is set, never summed).
void subSumZentai(const data::RoundingSettings& rounding, const SolidList& body, const SolidList& ballast,
                  const SolidList& stabilizer1, FloatingTotals& totals, const SolidList& mat,
                  const SolidList& stabilizer2, const SolidList& load);

}  // namespace qdx::floating
