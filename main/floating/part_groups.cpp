#include "main/floating/part_groups.h"

#include <cmath>

#include "main/floating/length_tolerance.h"

namespace qdx::floating {
namespace {

constexpr int kHighestKey = 12;

bool same_piece(const SolidPart& a, const SolidPart& b) {
  return a.Key == b.Key && std::fabs(a.Width - b.Width) < kSame && std::fabs(a.Length - b.Length) < kSame &&
         std::fabs(a.Height - b.Height) < kSame && std::fabs(a.CentreY - b.CentreY) < kSame;
}

double volume(const SolidPart& p) { return p.Width * p.Length * p.Height / p.Divisor * p.Multiplier; }

}  // namespace

bool subAddBuzai(PartGroupList& list, const SolidPart& part) {
  if (part.Height < kSame) return true;
  for (int i = 0; i < list.count; ++i) {
    PartGroup& g = list.groups[i];
    if (!same_piece(g.part, part)) continue;
    g.part.Multiplier = static_cast<int16_t>(g.part.Multiplier + part.Multiplier);
    g.sum_x += part.CentreX;
    ++g.parts;
    return true;
  }
  if (list.count >= kPartGroups) return false;
  list.groups[list.count] = PartGroup{part, part.CentreX, 1};
  ++list.count;
  return true;
}

void append_groups(SolidList& list, PartGroupList& groups) {
  for (int i = 0; i < groups.count; ++i) {
    PartGroup& g = groups.groups[i];
    g.part.CentreX = g.sum_x / g.parts;
  }
  for (int key = 0; key <= kHighestKey; ++key) {
    for (int i = 0; i < groups.count; ++i) {
      const SolidPart& p = groups.groups[i].part;
      if (p.Key != key || !(std::fabs(volume(p)) > kSame)) continue;
      append_part(list, p);
    }
  }
}

}  // namespace qdx::floating
