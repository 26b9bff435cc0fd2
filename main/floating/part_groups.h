// The gathering of equal band corner pieces of a caisson body: pieces of
// the same key and the same dimensions and height become one part whose
// multiplier counts them and whose centre x is their mean.
#pragma once

#include <array>
#include <cstdint>

#include "main/floating/solid_list.h"

namespace qdx::floating {

constexpr int kPartGroups = 101;

struct PartGroup {
  SolidPart part;       // the piece that opened the group; Multiplier grows
  double sum_x = 0;     // sum of the CentreX of the pieces held
  int16_t parts = 0;    // number of pieces held
};

struct PartGroupList {
  int16_t count = 0;
  std::array<PartGroup, kPartGroups> groups{};
};

// Gathers the piece into the first equal group or opens a new one. A piece
// lower than 0.0001 is dropped; a full list refuses a new group (false).
bool subAddBuzai(PartGroupList& groups, const SolidPart& part);

// Appends the groups to the list, keys in ascending order, each at the mean
// x of its pieces; groups without volume (0.0001 or less) are left out.
void append_groups(SolidList& list, PartGroupList& groups);

}  // namespace qdx::floating
