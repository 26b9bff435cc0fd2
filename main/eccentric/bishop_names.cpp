/*
 * Builds the names the Bishop screen shows for one load: the four water-level names as given, with
 * a default for slot 3 when it is empty, and the six labels of one method's set.
 */
#include "main/eccentric/bishop_names.h"

namespace qdx::eccentric {

namespace {

constexpr const char* kPartialLabels[6] = {"変動波浪-波の山",   "変動波浪-波の谷", "変動L1地震-港外側",
                                           "変動L1地震-港内側", "偶発津波-押し波", "偶発津波-引き波"};
constexpr const char* kSafetyLabels[6] = {"波圧時-波の山", "波圧時-波の谷", "地震時-港外側",
                                          "地震時-港内側", "津波時-押し波", "津波時-引き波"};

}  // namespace

BishopNames bishop_names(const std::array<std::string, 4>& tide_names, bool partial_factor_method) {
  BishopNames n;
  n.tide = tide_names;
  if (n.tide[3].empty()) n.tide[3] = "任意潮位";
  // Index p is the case's Pattern: p / 2 is the situation (waves, earthquake, tsunami) and p % 2
  // the side, so labels come in pairs.
  for (size_t p = 0; p < 6; ++p) n.case_label[p] = partial_factor_method ? kPartialLabels[p] : kSafetyLabels[p];
  return n;
}

}  // namespace qdx::eccentric
