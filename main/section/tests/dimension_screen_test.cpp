// Screen 5 "寸法線" on three rectangles side by side (vertices at x = 0, 4,
// 8, 12 and y = 0, 3): presses through pic_gm register and release points,
// the delete-all buttons ask first, the hints, and the marks drawn only on
// this screen.
#include "main/section/dimension_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "main/section/dimension_points.h"
#include "main/section/tests/check_point_fixture.h"

namespace qdx::section {
namespace {

class DimensionScreenTest : public testing::CheckPointTest {
 protected:
  data::ConditionsData& c() { return doc().conditions; }
  void show5() {
    subSetPicRange(*form);
    form->opt_menu(5).click();
  }
  void option(int k) {
    form->opt_SP(k).set_value(true);
    form->opt_SP(k).on_got_focus();
  }
  int n(int group) { return c().dimension_point_count[group]; }
  double px(int g, int i) { return c().dimension_point_x[g][i]; }
  double py(int g, int i) { return c().dimension_point_y[g][i]; }
  void put(int group, std::vector<std::pair<double, double>> points) {
    int i = 0;
    for (auto [x, y] : points) c().dimension_point_x[group][i] = x, c().dimension_point_y[group][i++] = y;
    c().dimension_point_count[group] = static_cast<int16_t>(i);
  }
};

TEST_F(DimensionScreenTest, ARegistrationTakesTheVertexWithinOneMetreOncePerGroup) {
  show5();
  EXPECT_EQ(form->sn_mode, 0);
  left(0.5, 2.4);  // no option chosen
  EXPECT_EQ(n(0), 0);
  option(0);
  EXPECT_EQ(hint(), "ブロック分割図の上部に表示する寸法線の変化点を登録してください。");
  left(2, 1.5);  // 2 m from every vertex
  EXPECT_EQ(n(0), 0);
  left(0.5, 2.4);
  ASSERT_EQ(n(0), 1);
  EXPECT_EQ(px(0, 0), 0);
  EXPECT_EQ(py(0, 0), 3);
  left(0.2, 3.1);  // the same vertex again
  EXPECT_EQ(n(0), 1);
  left(4.6, 0.3);
  EXPECT_EQ(n(0), 2);
  option(2);  // another group may hold the same vertex
  left(0.1, 2.9);
  EXPECT_EQ(n(2 / 2), 1);
  EXPECT_EQ(px(1, 0), 0);
  EXPECT_EQ(form->sn_mode, 0);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DimensionScreenTest, TheFiftyFirstPointIsRefused) {
  show5();
  std::vector<std::pair<double, double>> fifty;
  for (int i = 0; i < 50; ++i) fifty.push_back({100.0 + i, 0});
  fifty[49] = {4, 3};
  put(3, fifty);
  option(6);
  left(4, 3);  // held already: nothing said
  EXPECT_TRUE(dialogs.messages.empty());
  left(8, 3);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "寸法線用変化点数が最大値(50)に達しています。これ以上の登録はできません。");
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(n(3), 50);
}

TEST_F(DimensionScreenTest, ReleasingRemovesTheLaterAtEqualDistanceAndRenumbers) {
  show5();
  put(4, {{0, 3}, {1, 3}});
  option(9);
  EXPECT_EQ(hint(), "ブロック分割図に表示する標高位置を解除します。");
  left(0.5, 3);
  ASSERT_EQ(n(4), 1);
  EXPECT_EQ(px(4, 0), 0);
  put(1, {{0, 0}, {4, 0}, {8, 0}});
  option(3);
  left(6, 2);  // far from every point
  EXPECT_EQ(n(1), 3);
  left(0.3, 0.2);
  ASSERT_EQ(n(1), 2);
  EXPECT_EQ(px(1, 0), 4);
  EXPECT_EQ(px(1, 1), 8);
  EXPECT_EQ(px(1, 2), 0);
  EXPECT_EQ(dimension_label(0), " 1");
  EXPECT_EQ(dimension_label(1), " 2");
}

TEST_F(DimensionScreenTest, DeleteAllAsksFirstAndNothingOnAnEmptyGroup) {
  show5();
  option(4);
  EXPECT_EQ(hint(), "ブロック分割図の右側(内側)に表示する寸法線の変化点を登録してください。");
  form->cmd_SP(2).click();  // empty: no question, the hint stays
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_NE(hint(), "");
  put(2, {{0, 3}, {4, 3}});
  dialogs.answers.push_back(ui::Answer::No);
  form->cmd_SP(2).click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "削除確認");
  EXPECT_EQ(dialogs.messages[0].text, "全ての右側(内側)構成点を削除します。");
  EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(hint(), "");
  EXPECT_EQ(n(2), 2);
  dialogs.answers.push_back(ui::Answer::Yes);
  form->cmd_SP(2).click();
  EXPECT_EQ(n(2), 0);
  EXPECT_EQ(px(2, 1), 0);
  put(3, {{0, 3}});
  dialogs.answers.push_back(ui::Answer::Yes);
  form->cmd_SP(3).click();
  EXPECT_EQ(dialogs.messages.back().text, "全ての右側構成点を削除します。");
  EXPECT_EQ(n(3), 0);
}

TEST_F(DimensionScreenTest, MarksAreDrawnOnScreenFiveAlone) {
  put(0, {{4, 3}});
  put(1, {{0, 0}});
  put(2, {{12, 3}});
  put(3, {{12, 0}});
  put(4, {{6, 1.5}});  // inside a block, on black
  auto mark_at = [this](double x, double y, int colour) {
    const SectionView& v = section_view();
    const int X = static_cast<int>(std::trunc(v.picture_x(x)) / 15), Y = static_cast<int>(std::trunc(v.picture_y(y)) / 15);
    return form->pic_gm.pixel(X, Y) == ui::qb_color(colour);
  };
  show5();
  EXPECT_TRUE(mark_at(4, 3, 11));
  EXPECT_TRUE(mark_at(0, 0, 10));
  EXPECT_TRUE(mark_at(12, 3, 13));
  EXPECT_TRUE(mark_at(12, 0, 14));
  EXPECT_TRUE(mark_at(6, 1.5, 15));
  screenshot(*form, "screen5_dimension_points");
  form->opt_menu(3).click();
  EXPECT_FALSE(mark_at(4, 3, 11));
  form->opt_menu(5).click();
  EXPECT_TRUE(mark_at(4, 3, 11));
}

}  // namespace
}  // namespace qdx::section
