// Fit, zoom, scroll and pointer text of the section view, with the numbers
// worked out by hand for a 6795 x 6375 twip drawing area.
#include "main/section/section_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/datastore/conditions.h"
#include "main/datastore/design_data.h"

namespace qdx::section {
namespace {

SectionView fitted(data::WallExtents wall, int margin = 1770) {
  SectionView v;
  fit_view(v, wall, margin);
  return v;
}

TEST(SectionView, RectangleTwentyByTenFillsTheAreaRightOfTheLabelStrip) {
  // Widened x -3.45 .. 23 (26.45 m), y -1.725 .. 11.5 (13.225 m); the width
  // limits: (6795 - 1770) / 26.45.
  SectionView v = fitted({0, 20, 0, 10});
  EXPECT_NEAR(v.view_scale, 5025 / 26.45, 1e-9);
  EXPECT_NEAR(v.view_scale, 189.981, 0.001);
  EXPECT_NEAR(v.view_x_min, -12.767, 0.001);
  EXPECT_NEAR(v.view_x_max, 23.000, 0.001);
  EXPECT_NEAR(v.view_y_min, -11.890, 0.001);
  EXPECT_NEAR(v.view_y_max, 21.665, 0.001);
  // One scale for both axes over the whole area.
  EXPECT_NEAR((v.view_x_max - v.view_x_min) * v.view_scale, 6795, 1e-6);
  EXPECT_NEAR((v.view_y_max - v.view_y_min) * v.view_scale, 6375, 1e-6);
}

TEST(SectionView, ScaleOfSmallAndEmptySections) {
  struct Case {
    const char* what;
    data::WallExtents wall;
    double scale;
  } cases[] = {
      // 0 .. 10 both ways, widened to -1.725 .. 11.5: 5025 / 13.225.
      {"no block", {0, 10, 0, 10}, 5025 / 13.225},
      // 4 x 5 m gains 1 m on every side: min(5025 / 6, 6375 / 7).
      {"4 x 5 m section", {0, 4, -2, 3}, 837.5},
      // Exactly 10 m takes the percentage rule: 13.225 m, not 12 m.
      {"10 m wide", {0, 10, 0, 2}, 5025 / 13.225},
      // Wider than 5025 twips at 1 twip per metre: held at 1.
      {"huge section", {0, 9000, 0, 10}, 1},
  };
  for (const Case& c : cases) EXPECT_NEAR(fitted(c.wall).view_scale, c.scale, 1e-9) << c.what;
}

TEST(SectionView, SubSetPicRangeOfAnEmptyDocument) {
  auto d = std::make_unique<data::DesignData>();
  SectionView v;
  subSetPicRange(v, *d);
  EXPECT_NEAR(v.view_scale, 379.962, 0.001);
}

TEST(SectionView, LabelMarginFollowsTheLongestUsedName) {
  auto c = std::make_unique<data::ConditionsData>();
  c->tide_used = {1, 2, 2, 2, 2, 2, 2, 2};
  c->tide_name = {"H.W.L.", "", "", ""};
  EXPECT_EQ(label_margin(*c), 1770);
  c->tide_name[2] = "ABCDEFGHIJKLMNO";  // 15 bytes, but not used
  EXPECT_EQ(label_margin(*c), 1770);
  c->tide_used[2] = 1;
  EXPECT_EQ(label_margin(*c), 2400);
  c->tide_name[2] = "朔望平均満潮位";  // 7 characters, 14 bytes
  EXPECT_EQ(label_margin(*c), 1050 + 90 * 14);
}

TEST(SectionView, ZoomStopsAtItsLimits) {
  SectionView v = fitted({0, 20, 0, 10});
  for (int i = 0; i < 100; ++i) zoom_at(v, 1, 100, 100);
  EXPECT_EQ(v.view_scale, 10000);
  for (int i = 0; i < 200; ++i) zoom_at(v, 2, 100, 100);
  EXPECT_EQ(v.view_scale, 0.00001);
  EXPECT_NEAR((v.view_x_max - v.view_x_min) * v.view_scale, 6795, 1e-6);
}

TEST(SectionView, ZoomMakesThePressedPointTheCentre) {
  SectionView v = fitted({0, 20, 0, 10});
  const double cx = v.section_x(6795 / 2.0), cy = v.section_y(6375 / 2.0);
  zoom_at(v, 1, 6795 / 2.0, 6375 / 2.0);
  EXPECT_NEAR(v.view_scale, 1.25 * 5025 / 26.45, 1e-9);
  EXPECT_NEAR(v.section_x(6795 / 2.0), cx, 1e-9);
  EXPECT_NEAR(v.section_y(6375 / 2.0), cy, 1e-9);
  // A press at the left edge brings the left-edge point to the centre.
  const double left = v.view_x_min;
  zoom_at(v, 2, 0, 6375 / 2.0);
  EXPECT_NEAR(v.section_x(6795 / 2.0), left, 1e-9);
}

TEST(SectionView, EachScrollChangeMovesTwoHundredTwips) {
  SectionView v = fitted({0, 20, 0, 10});
  const double x0 = v.view_x_min, y0 = v.view_y_min, d = 200 / v.view_scale;
  scroll_horizontal(v, 500);
  EXPECT_NEAR(v.view_x_min, x0 + d, 1e-12);
  EXPECT_NEAR(v.view_x_max - v.view_x_min, 6795 / v.view_scale, 1e-9);
  scroll_horizontal(v, 0);
  EXPECT_NEAR(v.view_x_min, x0, 1e-12);
  scroll_vertical(v, 1);  // down the bar: the section moves up
  EXPECT_NEAR(v.view_y_min, y0 - d, 1e-12);
  EXPECT_EQ(v.vscroll_last, 1);
  // Before the first fit nothing moves.
  SectionView unfitted;
  scroll_horizontal(unfitted, 7);
  EXPECT_EQ(unfitted.view_x_min, 0);
  EXPECT_EQ(unfitted.hscroll_last, 0);
}

TEST(SectionView, PointerText) {
  EXPECT_EQ(pointer_text(12.5, -3.2), "X:  12.50 Y:  -3.20");
  EXPECT_EQ(pointer_text(1000, 0), "X: 999.99 Y:   0.00");
  EXPECT_EQ(pointer_text(-1000, -1000), "X:-999.99 Y:-999.99");
}

}  // namespace
}  // namespace qdx::section
