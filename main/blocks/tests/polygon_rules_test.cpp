// The polygon's vertex order and its preview fit, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "main/blocks/outline_preview.h"
#include "main/blocks/polygon_orientation.h"

namespace qdx::blocks {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(FunAtn2, AngleFromPlusXOrTheTooCloseValue) {
  struct Case {
    double x, y, angle;
    bool close;
  } cases[] = {
      {1, 0, 0, false},        {0, 1, kPi / 2, false},   {-1, 0, kPi, false},
      {0, -2, -kPi / 2, false}, {0.001, -0.001, -100, true}, {0.0011, 0, 0, false},
  };
  for (const Case& c : cases) {
    bool close = !c.close;
    EXPECT_NEAR(funAtn2(c.x, c.y, close), c.angle, 1e-12) << c.x << "," << c.y;
    EXPECT_EQ(close, c.close) << c.x << "," << c.y;
  }
}

struct OrderCase {
  const char* what;
  std::vector<Vertex> in;
  std::vector<Vertex> out;
  bool reversed;
  int warnings;
};

TEST(MakeClockwise, KeepsClockwiseAndTurnsTheRest) {
  const OrderCase cases[] = {
      {"square counter-clockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true, 0},
      {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false, 0},
      {"closed clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, false, 0},
      {"closed counter-clockwise",
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
       {{0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}},
       true,
       0},
      {"lowest not first", {{1, 1}, {1, 0}, {0, 0}, {0, 1}}, {{1, 1}, {1, 0}, {0, 0}, {0, 1}}, false, 0},
      {"two vertices", {{0, 0}, {2, 1}}, {{0, 0}, {2, 1}}, true, 0},
      {"one vertex", {{0, 0}}, {{0, 0}}, true, 2},
      {"crown of the example", {{0, 0}, {0, 4}, {18, 4}, {18, 0}}, {{0, 0}, {0, 4}, {18, 4}, {18, 0}}, false, 0},
  };
  for (const OrderCase& c : cases) {
    std::vector<Vertex> v = c.in;
    const OrientationResult r = make_clockwise(v);
    EXPECT_EQ(v, c.out) << c.what;
    EXPECT_EQ(r.reversed, c.reversed) << c.what;
    EXPECT_EQ(r.too_close_edges, c.warnings) << c.what;
  }
}

TEST(FitPreview, CentresTheExtentWithYUp) {
  // Unit square: 0.8 x 6480 = 5184 twips a metre, the square from 648 to 5832.
  const PreviewFit sq = fit_preview({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  EXPECT_DOUBLE_EQ(sq.scale, 5184);
  EXPECT_DOUBLE_EQ(sq.to_x(0), 648);
  EXPECT_DOUBLE_EQ(sq.to_y(0), 5832);
  EXPECT_DOUBLE_EQ(sq.to_x(1), 5832);
  EXPECT_DOUBLE_EQ(sq.to_y(1), 648);
  // 18 x 4: the width rules, 0.8 x 360 = 288; centre (9, 2) at 3240.
  const PreviewFit crown = fit_preview({{0, 0}, {0, 4}, {18, 4}, {18, 0}});
  EXPECT_DOUBLE_EQ(crown.scale, 288);
  EXPECT_DOUBLE_EQ(crown.to_x(0), 648);
  EXPECT_DOUBLE_EQ(crown.to_y(0), 3816);
  EXPECT_DOUBLE_EQ(crown.to_x(9), 3240);
  // A flat outline: its height of 0 counts as one metre.
  const PreviewFit flat = fit_preview({{0, 0}, {2, 0}});
  EXPECT_DOUBLE_EQ(flat.scale, 2592);
  EXPECT_DOUBLE_EQ(flat.to_y(0), 3240);
  // Very wide: never below one twip a metre.
  EXPECT_DOUBLE_EQ(fit_preview({{0, 0}, {100000, 1}}).scale, 1);
}

}  // namespace
}  // namespace qdx::blocks
