// The dimension-line points without a window: the nearest point, adding,
// removing and clearing, and where the numbers stand beside their marks.
#include "main/section/dimension_points.h"

#include <gtest/gtest.h>

namespace qdx::section {
namespace {

void put(data::ConditionsData& c, int group, std::initializer_list<std::pair<double, double>> points) {
  int i = 0;
  for (auto [x, y] : points) {
    c.dimension_point_x[group][i] = x;
    c.dimension_point_y[group][i] = y;
    ++i;
  }
  c.dimension_point_count[group] = static_cast<int16_t>(i);
}

TEST(DimensionPoints, TheNearestWithinTheRadiusAndTheLaterAtEqualDistance) {
  data::ConditionsData c;
  put(c, 1, {{0, 0}, {1, 0}, {5, 5}});
  EXPECT_EQ(funFindDimPtAt(c, 0.5, 0, 1.0, 1), 1);   // 0.5 from both: the later
  EXPECT_EQ(funFindDimPtAt(c, 0.4, 0, 1.0, 1), 0);
  EXPECT_EQ(funFindDimPtAt(c, 4.3, 4.3, 1.0, 1), 2);   // 0.7·√2 = 0.99 away
  EXPECT_EQ(funFindDimPtAt(c, 4.2, 4.2, 1.0, 1), -1);  // 1.13 away
  EXPECT_EQ(funFindDimPtAt(c, 0, 0, 1.0, 0), -1);      // another group
}

TEST(DimensionPoints, AVertexOnceAGroupAndFiftyAtMost) {
  data::ConditionsData c;
  EXPECT_EQ(add_dimension_point(c, 2, 4, 3), DimensionAdd::Added);
  EXPECT_EQ(add_dimension_point(c, 2, 4.0005, 3), DimensionAdd::AlreadyHeld);
  EXPECT_EQ(add_dimension_point(c, 3, 4, 3), DimensionAdd::Added);  // another group may hold it
  for (int i = 1; i < 50; ++i) ASSERT_EQ(add_dimension_point(c, 2, 10.0 + i, 0), DimensionAdd::Added) << i;
  EXPECT_EQ(c.dimension_point_count[2], 50);
  EXPECT_EQ(add_dimension_point(c, 2, 4, 3), DimensionAdd::AlreadyHeld);  // held: silently ignored
  EXPECT_EQ(add_dimension_point(c, 2, 100, 0), DimensionAdd::Full);
  EXPECT_EQ(c.dimension_point_count[2], 50);
}

TEST(DimensionPoints, RemovingMovesTheLaterDownAndClearingZeroesTheGroup) {
  data::ConditionsData c;
  put(c, 0, {{1, 2}, {3, 4}, {5, 6}});
  remove_dimension_point(c, 0, 0);
  EXPECT_EQ(c.dimension_point_count[0], 2);
  EXPECT_EQ(c.dimension_point_x[0][0], 3);
  EXPECT_EQ(c.dimension_point_y[0][1], 6);
  EXPECT_EQ(c.dimension_point_x[0][2], 0);
  EXPECT_EQ(c.dimension_point_y[0][2], 0);
  put(c, 4, {{7, 8}});
  clear_dimension_group(c, 4);
  EXPECT_EQ(c.dimension_point_count[4], 0);
  EXPECT_EQ(c.dimension_point_x[4][0], 0);
  EXPECT_EQ(c.dimension_point_count[0], 2);
}

TEST(DimensionPoints, NumbersStandByTheirGroup) {
  struct Case {
    int group, j;
    double left, top;
  };
  // Mark at (1000, 2000); a number up to 9 is taken 190 twips wide, from 10 on 290.
  for (const Case& k : {Case{0, 0, 905, 1775}, Case{1, 0, 905, 2075}, Case{2, 0, 790, 1925}, Case{3, 0, 1075, 1925},
                        Case{4, 0, 790, 1790}, Case{2, 9, 690, 1925}, Case{0, 8, 905, 1775}, Case{3, 11, 1075, 1925}}) {
    const LabelCorner at = dimension_label_corner(k.group, 1000, 2000, k.j);
    EXPECT_EQ(at.left, k.left) << k.group << " " << k.j;
    EXPECT_EQ(at.top, k.top) << k.group << " " << k.j;
  }
  EXPECT_LT(dimension_label_corner(2, 1000, 2000, 0).left + 190, 1000);  // group 2 left of its mark
  EXPECT_GT(dimension_label_corner(3, 1000, 2000, 0).left, 1000);        // group 3 right of it
  EXPECT_EQ(dimension_label(0), " 1");
  EXPECT_EQ(dimension_label(11), " 12");
}

}  // namespace
}  // namespace qdx::section
