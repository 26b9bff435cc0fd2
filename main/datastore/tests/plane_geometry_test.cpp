#include "main/datastore/plane_geometry.h"

#include <gtest/gtest.h>

namespace qdx::data {
namespace {

TEST(PlaneGeometry, CrossPointTellsWhichSegmentsHoldThePoint) {
  double x = 99, y = 99;
  EXPECT_EQ(funCrossPoint(0, 0, 2, 0, 1, -1, 1, 1, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 0);
  EXPECT_EQ(funCrossPoint(0, 0, 1, 0, 2, -1, 2, 1, x, y), 1);
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 0);
  EXPECT_EQ(funCrossPoint(0, 0, 2, 0, 1, 1, 1, 3, x, y), 2);
  EXPECT_EQ(funCrossPoint(0, 0, 1, 0, 3, 1, 3, 3, x, y), 3);
  // An end point counts as on the segment.
  EXPECT_EQ(funCrossPoint(0, 0, 2, 0, 2, 0, 2, 5, x, y), 0);
  x = y = 7;
  EXPECT_EQ(funCrossPoint(0, 0, 1, 0, 0, 1, 1, 1, x, y), -1);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 7);
}

TEST(PlaneGeometry, OffsetPointIsPerpendicularAtR) {
  double x = 0, y = 0;
  EXPECT_EQ(funOffsetPoint(0, 0, 1, 0, 2, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 2);
  EXPECT_EQ(funOffsetPoint(0, 0, 1, 0, -2, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, -2);
  EXPECT_EQ(funOffsetPoint(3, 4, 3, 4, 1, x, y), -1);
  EXPECT_DOUBLE_EQ(funCross2D(0, 0, 1, 0, 0, 0, 0, 1), 1);
}

TEST(PlaneGeometry, FootOfThePerpendicular) {
  double x = 7, y = 7;
  // Segment (0,0)-(4,0): the foot of (1,3) is (1,0), inside.
  EXPECT_EQ(funSuisenAshi(0, 0, 4, 0, 1, 3, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 0);
  // Segment (0,0)-(2,2): the foot of (4,0) is (2,2), its end point, inside.
  EXPECT_EQ(funSuisenAshi(0, 0, 2, 2, 4, 0, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 2);
  // Beyond the end: the foot on the line, flagged outside.
  EXPECT_EQ(funSuisenAshi(0, 0, 4, 0, 6, 1, x, y), 1);
  EXPECT_DOUBLE_EQ(x, 6);
  x = y = 7;
  EXPECT_EQ(funSuisenAshi(1, 1, 1, 1, 6, 1, x, y), -1);
  EXPECT_EQ(x, 7);
  EXPECT_DOUBLE_EQ(funNaiseki(0, 0, 1, 2, 5, 5, 8, 9), 1 * 3 + 2 * 4);
}

}  // namespace
}  // namespace qdx::data
