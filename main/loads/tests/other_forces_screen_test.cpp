// Screen 2 "他外力" on the main window: the grids built from the table,
// the study switches, the collect with its warning, typed rows.
#include "main/loads/other_forces_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "main/app/tests/app_fixture.h"
#include "main/datastore/design_data.h"
#include "main/loads/force_grid_layout.h"
#include "main/loads/install.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::loads {
namespace {

class OtherForcesScreenTest : public app::testing::AppTest {
 protected:
  // The main window with every case studied but those in `off`, the
  // switches as the design-conditions screen shows them.
  app::Form1& load_screen(std::initializer_list<int> off = {}) {
    load(install);
    for (int i = 0; i < kLoadCases; ++i) form->chk_gm1(i).set_value(1);
    for (int i : off) form->chk_gm1(i).set_value(0);
    return *form;
  }
  ui::XqvGrid& grid(int i) { return other_forces_screen()->Aflg_gm9(i); }
  static data::OtherForcesData& forces() { return data::design_data().forces; }
  static data::OtherForce force(const std::string& name, double v, double h) {
    data::OtherForce f;
    f.force_name = name;
    f.vertical_force = v;
    f.horizontal_force = h;
    return f;
  }
  static void put(int load_case, const data::OtherForce& f) {
    auto& t = forces().other_forces;
    t.entries[static_cast<size_t>(load_case)][static_cast<size_t>(t.entry_counts[static_cast<size_t>(load_case)]++)] = f;
  }
};

TEST_F(OtherForcesScreenTest, EnteringTheScreenBuildsEveryGridFromTheTable) {
  load_screen();
  data::DesignData& d = data::design_data();
  d.conditions.check_point_count = 2;
  d.conditions.point_label_style = 0;
  data::OtherForce crane = force("crane", 12.34567, -3);
  crane.action_x = 4.5;
  crane.moment_mode = 1;
  crane.vertical_moment = 7.25;
  crane.partial_factors = {1.0, 1.234, 1.1, 0.95, 1.2};
  crane.point_switches = {1, 0};
  put(3, force("first", 1, 0));
  put(3, crane);
  form->opt_menu_Click(2);

  for (int i = 0; i < kLoadCases; ++i) {
    EXPECT_EQ(grid(i).rows(), 21) << i;
    EXPECT_EQ(grid(i).cols(), 15) << i;
    EXPECT_EQ(grid(i).grid_name(), "GAIRYOKU") << i;
  }
  ui::XqvGrid& g = grid(3);
  EXPECT_EQ(g.text(0, 1), "外力名称 (20文字まで)");
  EXPECT_EQ(g.text(0, 4), " Ｘ座標    (m)");
  EXPECT_EQ(g.text(0, 6), "M計算\nSW");
  EXPECT_EQ(g.text(0, 7), "MV\n(kN・m/m)");
  EXPECT_EQ(g.text(0, 11), "平均値の\n偏り");
  EXPECT_EQ(g.text(0, 13), "a");
  EXPECT_EQ(g.text(0, 14), "b");
  EXPECT_EQ(g.text(1, 0), "1");
  EXPECT_EQ(g.text(2, 0), "2");
  EXPECT_EQ(g.text(2, 1), "crane");
  EXPECT_EQ(g.text(2, 2), "12.346");
  EXPECT_EQ(g.text(2, 3), "-3.000");
  EXPECT_EQ(g.text(2, 6), "入力値");
  EXPECT_EQ(g.text(2, 9), "1.23");
  EXPECT_EQ(g.text(2, 11), "0.950");
  EXPECT_EQ(g.text(2, 13), "1");
  EXPECT_EQ(g.text(3, 0), "");
  // MV and MH are locked where the moments are computed.
  EXPECT_FALSE(g.editable(1, 7));
  EXPECT_TRUE(g.editable(2, 7));
  // The help text of the current column goes to the status bar.
  g.select(1, 2);
  EXPECT_EQ(form->stv_gm.panel_text(1), "鉛直下向きに作用する場合(＋)で入力して下さい");
  g.select(1, 14);
  EXPECT_EQ(form->stv_gm.panel_text(1), "登録済の各検討点で、1:考慮する or 0:考慮しない を設定して下さい。");

  EXPECT_DOUBLE_EQ(form->fra_gm9(3).left(), 60);
  EXPECT_DOUBLE_EQ(form->fra_gm9(3).top(), 3075);
  EXPECT_DOUBLE_EQ(form->fra_gm9(2).top(), 60);
  EXPECT_DOUBLE_EQ(form->fra_gm9(3).width(), 11355);
  form->tab_gm(2).set_tab(1);
  screenshot(*form, "other_forces_screen");
  // Collected as shown: the values pass through the decimals of the cells.
  form->opt_menu_Click(0);
  const data::OtherForce& back = forces().other_forces.entries[3][1];
  EXPECT_EQ(forces().other_forces.entry_counts[3], 2);
  EXPECT_DOUBLE_EQ(back.vertical_force, 12.346);
  EXPECT_DOUBLE_EQ(back.partial_factors[1], 1.23);
  EXPECT_EQ(back.point_switches[0], 1);
}

// MV and MH of a force whose moments are computed look locked, grey on
// grey, and take neither a click nor the arrow keys; the force whose
// moments are typed in keeps them white and open to typing.
TEST_F(OtherForcesScreenTest, ComputedMomentsLookLockedAndTakeNoClickOrArrow) {
  load_screen();
  data::OtherForce typed = force("crane", 5, 1);
  typed.moment_mode = 1;
  put(3, force("first", 1, 0));
  put(3, typed);
  form->opt_menu_Click(2);
  form->tab_gm(2).set_tab(1);
  ASSERT_TRUE(ui::testing::show_active(*form));
  ui::XqvGrid& g = grid(3);
  ASSERT_EQ(g.text(1, kColMomentMode), kMomentComputed);
  const QColor grey = g.widget()->palette().color(QPalette::Disabled, QPalette::Base);
  for (int c : {kColMV, kColMH}) {
    EXPECT_EQ(ui::testing::cell_look(g, 1, c).back, grey) << c;
    EXPECT_EQ(ui::testing::cell_look(g, 2, c).back, QColor(Qt::white)) << c;
  }
  screenshot(*form, "other_forces_locked_moments");
  g.select(1, kColMomentMode);
  g.set_focus();
  ui::testing::click_cell(g, 1, kColMV);
  EXPECT_EQ(std::pair(g.row(), g.col()), std::pair(1, static_cast<int>(kColMomentMode)));
  ui::testing::press_key(Qt::Key_Right);
  EXPECT_EQ(std::pair(g.row(), g.col()), std::pair(1, kColMH + 1));
  ui::testing::click_cell(g, 2, kColMV);
  EXPECT_EQ(std::pair(g.row(), g.col()), std::pair(2, static_cast<int>(kColMV)));
  ui::testing::type_key('7');
  ui::testing::press_key(Qt::Key_Return);
  ui::do_events();  // the editor hands its text over after the key
  EXPECT_EQ(g.text(2, kColMV), "7");
}

// 鉛直力 clicked, then a computed MV: 77 typed after it replaces nothing,
// neither the vertical force that stays current nor the moment, and the
// status line says the moment is computed. The arrow key after it moves on
// from the current cell as usual and takes the keys.
TEST_F(OtherForcesScreenTest, KeysTypedAfterAClickOnAComputedMomentChangeNothingAndSayWhy) {
  load_screen();
  put(3, force("first", 100, 20));
  form->opt_menu_Click(2);
  form->tab_gm(2).set_tab(1);
  ASSERT_TRUE(ui::testing::show_active(*form));
  ui::XqvGrid& g = grid(3);
  ui::testing::click_cell(g, 1, 2);
  const std::string mv = g.text(1, kColMV);
  ui::testing::click_cell(g, 1, kColMV);
  ui::testing::type_key('7');
  ui::testing::type_key('7');
  ui::testing::press_key(Qt::Key_Return);
  ui::do_events();
  EXPECT_EQ(g.text(1, 2), "100.000");
  EXPECT_EQ(g.text(1, kColMV), mv);
  EXPECT_EQ(form->stv_gm.panel_text(1), "「計算値」のため、この欄は入力できません。");
  screenshot(*form, "other_forces_computed_moment_refused");
  ui::testing::press_key(Qt::Key_Right);
  EXPECT_EQ(std::pair(g.row(), g.col()), std::pair(1, 3));
  ui::testing::type_key('7');
  ui::testing::type_key('7');
  ui::testing::press_key(Qt::Key_Return);
  ui::do_events();
  form->opt_menu_Click(0);
  const data::OtherForce& back = forces().other_forces.entries[3][0];
  EXPECT_DOUBLE_EQ(back.vertical_force, 100);
  EXPECT_DOUBLE_EQ(back.horizontal_force, 77);
}

TEST_F(OtherForcesScreenTest, NumberedCheckPointsAndNoColumnsWithoutPoints) {
  load_screen();
  data::design_data().conditions.check_point_count = 3;
  data::design_data().conditions.point_label_style = 1;
  form->opt_menu_Click(2);
  EXPECT_EQ(grid(0).text(0, 13), "1");
  EXPECT_EQ(grid(0).text(0, 15), "3");
  data::design_data().conditions.check_point_count = 0;
  form->opt_menu_Click(2);
  EXPECT_EQ(grid(0).cols(), 13);
}

TEST_F(OtherForcesScreenTest, ACaseNotStudiedKeepsItsForcesAndCannotBeEdited) {
  load_screen({5});
  put(5, force("kept", 0, 8));
  form->opt_menu_Click(2);
  EXPECT_FALSE(form->fra_gm9(5).enabled());
  EXPECT_FALSE(grid(5).enabled());
  EXPECT_TRUE(grid(4).enabled());
  EXPECT_TRUE(form->fra_gm9(4).enabled());
  form->opt_menu_Click(0);
  ASSERT_EQ(forces().other_forces.entry_counts[5], 1);
  EXPECT_EQ(forces().other_forces.entries[5][0].force_name, "kept");
  EXPECT_DOUBLE_EQ(forces().other_forces.entries[5][0].horizontal_force, 8);
}

TEST_F(OtherForcesScreenTest, TypedRowsArePackedAndShowNumberedFromOne) {
  load_screen();
  form->opt_menu_Click(2);
  const std::string long_name = "岸壁クレーン荷重（走行時・最大輪荷重）A";
  ASSERT_TRUE(grid(0).edit_cell(5, 1, long_name));
  ASSERT_TRUE(grid(0).edit_cell(5, 2, "25"));
  ASSERT_TRUE(grid(0).edit_cell(2, 1, "name only"));
  EXPECT_FALSE(grid(0).edit_cell(3, 6, "other"));  // the moment switch offers its two texts only
  ASSERT_TRUE(grid(0).edit_cell(3, 6, "入力値"));
  ASSERT_TRUE(grid(0).edit_cell(3, 8, "2.5"));
  form->opt_menu_Click(0);
  ASSERT_EQ(forces().other_forces.entry_counts[0], 2);
  EXPECT_DOUBLE_EQ(forces().other_forces.entries[0][0].horizontal_moment, 2.5);
  EXPECT_EQ(forces().other_forces.entries[0][1].force_name, long_name);
  EXPECT_EQ(forces().other_forces.entries[0][1].moment_mode, 1);  // the untouched switch is empty
  form->opt_menu_Click(2);
  EXPECT_EQ(grid(0).text(2, 0), "2");
  EXPECT_EQ(grid(0).text(2, 1), long_name);
  EXPECT_EQ(grid(0).text(2, 2), "25.000");
  EXPECT_EQ(grid(0).text(2, 6), "入力値");
  EXPECT_EQ(grid(0).text(5, 1), "");
}

TEST_F(OtherForcesScreenTest, PointsAddedAfterTheLastBuildingAreOffWithOneWarning) {
  load_screen();
  data::DesignData& d = data::design_data();
  d.conditions.check_point_count = 2;
  data::OtherForce f = force("a", 1, 0);
  f.point_switches = {1, 1};
  put(0, f);
  put(7, f);
  form->opt_menu_Click(2);
  form->opt_menu_Click(4);  // check points are added there
  d.conditions.check_point_count = 3;
  dialogs.messages.clear();
  form->subGetGamen(-1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "確認");
  EXPECT_EQ(dialogs.messages[0].text,
            "検討点追加後、その他外力の設定が行われていません。\n"
            "その他外力の検討点考慮SWを確認して下さい。\n"
            "現時点では｢考慮しない｣となります。");
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::None);
  EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::OK);
  for (int c : {0, 7}) {
    const data::OtherForce& e = forces().other_forces.entries[static_cast<size_t>(c)][0];
    EXPECT_EQ(e.point_switches[0], 1) << c;
    EXPECT_EQ(e.point_switches[1], 1) << c;
    EXPECT_EQ(e.point_switches[2], 0) << c;
  }
}

}  // namespace
}  // namespace qdx::loads
