// The change points of the dimension lines of the block division drawing:
// five groups (0 top, 1 bottom, 2 right inner, 3 right outer, 4 elevation
// marks) of up to 50 block vertices each, in the order of registration.
// No Qt here.
#pragma once

#include <string>

#include "main/datastore/conditions.h"

namespace qdx::section {

constexpr int kDimensionGroupCount = data::kDimensionGroups;
constexpr int kDimensionPointLimit = data::kDimensionPoints;

// Index of the group's point nearest (x, y) within r metres, or -1; at equal
// distance the later point wins.
int funFindDimPtAt(const data::ConditionsData& c, double x, double y, double r, int group);

enum class DimensionAdd { Added, AlreadyHeld, Full };
// Appends the vertex (x, y) to the group unless the group holds it already
// (within 0.001 m) or is full.
DimensionAdd add_dimension_point(data::ConditionsData& c, int group, double x, double y);
// Removes point k of the group; the later ones move down, the freed place
// becomes (0, 0).
void remove_dimension_point(data::ConditionsData& c, int group, int k);
// Empties the group and zeroes all its places.
void clear_dimension_group(data::ConditionsData& c, int group);
// The group's count, held to 0..50.
int dimension_point_count(const data::ConditionsData& c, int group);

// The 16-colour index of the group's marks and legend.
int dimension_group_color(int group);

// The label of point j (0-based): its number with a blank for the sign.
std::string dimension_label(int j);
// Top-left corner (twips) of that label beside the mark at (px, py).
struct LabelCorner {
  double left = 0;
  double top = 0;
};
LabelCorner dimension_label_corner(int group, double px, double py, int j);

// The status-bar hint of option 0..9 and the delete-all question of a group.
const char* dimension_option_hint(int option);
const char* dimension_clear_question(int group);

}  // namespace qdx::section
