#include "shared/outline_crossing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qdx {
namespace {

struct Shape {
  std::string name;
  std::vector<double> x, y;
  bool crosses;
};

// Clockwise outlines (y upwards) unless named otherwise. Those that only
// touch themselves are the shapes the strip division weighs correctly; the
// crossing ones it weighs with parts of opposite signs (the bow-tie as
// +36 - 72 + 36 = 0 m2).
const Shape kShapes[] = {
    {"rectangle", {0, 0, 18, 18}, {0, 4, 4, 0}, false},
    {"rectangle turned the other way", {0, 18, 18, 0}, {0, 0, 4, 4}, false},
    {"triangle", {0, 0, 4}, {0, 3, 0}, false},
    {"L", {0, 0, 4, 4, 10, 10}, {0, 10, 10, 4, 4, 0}, false},
    {"U", {0, 0, 3, 3, 7, 7, 10, 10}, {0, 10, 10, 3, 3, 10, 10, 0}, false},
    {"repeated vertex", {0, 0, 0, 18, 18}, {0, 4, 4, 4, 0}, false},
    {"first point repeated at the end", {0, 0, 18, 18, 0}, {0, 4, 4, 0, 0}, false},
    {"points on a straight edge", {0, 0, 0, 9, 18, 18}, {0, 2, 4, 4, 4, 0}, false},
    {"vertex touching an edge", {0, 0, 10, 10, 6, 5, 4}, {0, 10, 10, 0, 0, 10, 0}, false},
    {"notch along the top edge", {0, 0, 10, 10, 5, 5, 4, 4}, {0, 10, 10, 0, 0, 10, 10, 0}, false},
    {"two lobes touching at a vertex", {0, 0, 9, 18, 18, 9}, {0, 4, 2, 4, 0, 2}, false},
    {"spike out and back", {0, 0, 5, 5, 5, 10, 10}, {0, 10, 10, 15, 10, 10, 0}, false},
    {"bow-tie", {0, 0, 18, 18}, {0, 4, 0, 4}, true},
    {"bow-tie away from the origin", {100.123, 100.123, 118.123, 118.123}, {-7.456, -3.456, -7.456, -3.456}, true},
    {"bow-tie with a vertex at the crossing", {0, 0, 9, 18, 18, 9}, {0, 4, 2, 0, 4, 2}, true},
    {"star", {0, 5, 10, 0, 10}, {0, 10, 0, 6, 6}, true},
    {"loop inside", {0, 0, 10, 10, 2, 2, 8, 8}, {0, 10, 10, 0, 0, 8, 8, 2}, true},
    // Out through the top edge at a vertex lying on it and back in the same way.
    {"through an edge at its own vertices", {0, 0, 10, 10, 6, 5, 5, 4, 4, 4},
     {0, 10, 10, 0, 0, 10, 15, 15, 10, 0}, true},
};

TEST(OutlineCrossing, CrossingOutlinesAndOutlinesThatOnlyTouch) {
  for (const Shape& s : kShapes) EXPECT_EQ(outline_crosses_itself(s.x, s.y), s.crosses) << s.name;
}

TEST(OutlineCrossing, TooFewPointsCannotCross) {
  EXPECT_FALSE(outline_crosses_itself({}, {}));
  EXPECT_FALSE(outline_crosses_itself({0, 0, 18, 18}, {0, 4}));  // two points: the y list is shorter
  EXPECT_FALSE(outline_crosses_itself({0, 0, 0, 0}, {1, 1, 1, 1}));
}

}  // namespace
}  // namespace qdx
