// A soil or rubble layer divided by the tide level: the part above the
// water takes the wet unit weight, the part below it the submerged one.
#pragma once

namespace qdx::engine {

constexpr int kSubmerged = 0;
constexpr int kCutByTide = 1;
constexpr int kDry = 2;

struct TideSplit {
  double dry = 0, wet = 0;
  int split = kSubmerged;
};

// A tide level exactly at the top of the layer leaves a dry part of 0, one
// exactly at its bottom a submerged part of 0.
inline TideSplit split_by_tide(double top, double bottom, double tide) {
  if (tide > top) return {0, top - bottom, kSubmerged};
  if (tide >= bottom) return {top - tide, tide - bottom, kCutByTide};
  return {top - bottom, 0, kDry};
}

}  // namespace qdx::engine
