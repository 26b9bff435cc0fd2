// The friction-angle dialog opened by "φの算定" of the ground-conditions
// screen: what it shows, what "終  了", "取 消" and the close box hand back,
// the layouts of the two unit-weight modes, the grids scrolling together,
// the plot and the refusal of a layer without a value. The values are the
// worked rows of friction_angle_test.cpp.
#include "main/conditions/frm_fai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/conditions/ground_conditions_screen.h"
#include "main/conditions/install.h"
#include "platform/ui/tests/inside_window.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::conditions {
namespace {

class FrmFaiTest : public app::testing::AppTest {
 protected:
  GroundConditionsScreen& screen() {
    if (screen_) return *screen_;
    std::filesystem::copy_file(std::string(QDX_SOURCE_DIR) + "/data/sj_keisu", folder.file("sj_keisu"));
    load([this](app::Form1& f) { screen_ = &install_ground(f); });
    data::GroundSection& a = data::design_data().ground.sections[0];
    a.ground_type = 1;
    a.friction_formula = 7;  // the overburden formula
    a.sand_friction_angle = 30;
    data::design_data().ground.ground_section_count = 1;
    form->opt_menu(1).click();
    form->tab_gm(1).set_tab(1);
    return *screen_;
  }
  data::NValueProfile& stored() { return data::design_data().ground.ground_edit_copy[0].n_value_profile; }
  // Presses "φの算定" and runs `act` while the dialog is shown.
  void open(const std::function<void(FrmFai&)>& act) {
    GroundConditionsScreen& s = screen();
    dialogs.on_modal = [&act](ui::Form& f) { act(dynamic_cast<FrmFai&>(f)); };
    ASSERT_TRUE(s.cmd_gm4(5).usable());
    s.cmd_gm4(5).click();
    ASSERT_EQ(dialogs.modal_forms.back(), "frmFai");
  }
  static void type_worked_rows(FrmFai& w) {
    const char* rows[4][3] = {{"0.00", "", ""}, {"-2.00", "10", "10.00"}, {"-5.00", "25", "10.00"}, {"-8.00", "30", "9.00"}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 3; ++c) w.AGrd_Fai->edit_cell(r + 1, c, rows[r][c]);
  }
  static std::vector<std::string> column(ui::GridBase& g, int c, int from, int to) {
    std::vector<std::string> out;
    for (int r = from; r <= to; ++r) out.push_back(g.text(r, c));
    return out;
  }
  GroundConditionsScreen* screen_ = nullptr;
};

TEST_F(FrmFaiTest, OpensWithTheStoredTableAndEndsIntoTheGroundBox) {
  screen();
  data::NValueProfile& p = stored();
  p.row_count = 3;
  p.row_level = {1.5, -2, -4.25};
  p.row_n_value = {0, 12, 20};
  p.row_thickness = {0, 3.5, 2.25};
  p.row_unit_weight = {10, 9, 8.5};
  p.row_overburden = {0, 31.5, 50.63};
  p.row_friction_angle = {0, 36.1, 37.9};
  p.weight_input_mode = 1;
  p.common_unit_weight = 9.5;
  p.profile_mean_friction_angle = 37.0;
  p.profile_mean_n = 16.0;
  p.adopted_friction_angle = 36.5;
  const data::NValueProfile given = p;
  open([this](FrmFai& w) {
    EXPECT_EQ(w.caption(), "内部摩擦角の設定");
    EXPECT_NEAR(w.width(), 11780, 15);
    EXPECT_TRUE(w.Option1(1).value());
    EXPECT_EQ(column(*w.AGrd_Fai, 0, 0, 3), (std::vector<std::string>{"標高", "1.50", "-2.00", "-4.25"}));
    EXPECT_EQ(column(*w.AGrd_Fai, 1, 0, 3), (std::vector<std::string>{"Ｎ値", "---", "12.0", "20.0"}));
    EXPECT_EQ(column(*w.AGrd_Fai, 2, 0, 3), (std::vector<std::string>{"単重", "---", "9.00", "8.50"}));
    EXPECT_EQ(column(*w.FGrd_FaiC, 0, 0, 3), (std::vector<std::string>{"層厚", "---", "3.50", "2.25"}));
    EXPECT_EQ(column(*w.FGrd_FaiC, 1, 0, 3), (std::vector<std::string>{"有効土被り圧", "---", "31.50", "50.63"}));
    EXPECT_EQ(column(*w.FGrd_FaiC, 2, 0, 4), (std::vector<std::string>{"φ", "---", "36.1", "37.9", ""}));
    EXPECT_EQ(w.Text1->text(), "9.50");
    EXPECT_EQ(w.Text2->text(), "36.5");
    EXPECT_EQ(w.Label2(0).caption(), "37.0");
    EXPECT_EQ(w.Label2(1).caption(), "16.0");
    w.Command2(0).click();
  });
  EXPECT_EQ(screen().txt_gm4(12).text(), "36.500");
  EXPECT_EQ(stored(), given);
}

TEST_F(FrmFaiTest, OpensOnTheFirstOptionAndTabReadsFromTheTopDownEachLineFromTheLeft) {
  open([](FrmFai& w) {
    ASSERT_TRUE(ui::testing::show_active(w));
    ui::do_events();
    EXPECT_TRUE(w.Option1(0).has_focus());
    std::vector<app::testing::TabStop> stops{
        {"一括設定", &w.Option1(0)}, {"各層で設定", &w.Option1(1)}, {"単位体積重量", w.Text1.get()},
        {"入力項目", w.AGrd_Fai.get()}, {"計算", w.Command1.get()},      {"計算結果", w.FGrd_FaiC.get()},
        {"φ採用値", w.Text2.get()},     {"終了", &w.Command2(0)},         {"取消", &w.Command2(1)}};
    // The unit weight stands on the line of "一括設定"; the result grid
    // beside the input grid; "計  算" begins the line along the foot.
    const std::vector<std::string> order{"一括設定", "単位体積重量", "各層で設定", "入力項目", "計算結果",
                                         "計算",     "φ採用値",      "終了",       "取消"};
    EXPECT_EQ(app::testing::tab_walk(w, w.Option1(0), stops), order);
    w.Option1(1).click();  // the wider layout keeps the order
    EXPECT_EQ(app::testing::tab_walk(w, w.Option1(0), stops), order);
    w.hide();
  });
}

// Tab and Shift+Tab pressed as a person does, cell by cell: from the unit
// weight mode through every cell of the three rows entered and of the row
// where a fourth goes (the weight column only while each layer has its
// own), on through the result grid (one stop) to "計  算", the adopted φ
// and the closing buttons, round to "一括設定"; Shift+Tab the same way
// back.
TEST_F(FrmFaiTest, TabAndShiftTabWalkThroughBothGrids) {
  data::NValueProfile& p = stored();
  screen();
  p.row_count = 3;
  p.row_level = {1.5, -2, -4.25};
  p.row_n_value = {0, 12, 20};
  p.row_thickness = {0, 3.5, 2.25};
  p.row_unit_weight = {10, 9, 8.5};
  for (int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    p.weight_input_mode = static_cast<int16_t>(mode);
    dialogs.modal_forms.clear();
    open([mode](FrmFai& w) {
      ASSERT_TRUE(ui::testing::show_active(w));
      ui::do_events();
      ASSERT_TRUE(w.Option1(0).has_focus());
      const std::vector<ui::testing::Stop> stops{
          {"一括設定", &w.Option1(0)},  {"各層で設定", &w.Option1(1)}, {"単位体積重量", w.Text1.get()},
          {"入力項目", w.AGrd_Fai.get()}, {"計算", w.Command1.get()},     {"計算結果", w.FGrd_FaiC.get()},
          {"φ採用値", w.Text2.get()},     {"終了", &w.Command2(0)},        {"取消", &w.Command2(1)}};
      std::vector<std::string> cells;
      for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < (mode == 1 ? 3 : 2); ++c)
          cells.push_back("入力項目 " + std::to_string(r) + "," + std::to_string(c));
      std::vector<std::string> forward{"単位体積重量", "各層で設定"};
      forward.insert(forward.end(), cells.begin(), cells.end());
      forward.insert(forward.end(), {"計算結果 1,0", "計算", "φ採用値", "終了", "取消", "一括設定"});
      EXPECT_EQ(ui::testing::focus_after_keys(stops, static_cast<int>(forward.size())), forward);
      std::vector<std::string> back{"取消", "終了", "φ採用値", "計算", "計算結果 1,0"};
      back.insert(back.end(), cells.rbegin(), cells.rend());
      back.insert(back.end(), {"各層で設定", "単位体積重量", "一括設定"});
      EXPECT_EQ(ui::testing::focus_after_keys(stops, static_cast<int>(back.size()), Qt::Key_Tab, Qt::ShiftModifier),
                back);
      w.hide();
    });
  }
}

// Of the two grids only the one that has the focus shows its current cell
// in the colour of the focus; the other keeps it in grey (the input grid
// fills the cell, the result grid frames it).
TEST_F(FrmFaiTest, OnlyTheGridWithTheFocusShowsItsCurrentCellInTheFocusColour) {
  open([](FrmFai& w) {
    type_worked_rows(w);
    w.Command1->click();
    ASSERT_TRUE(ui::testing::show_active(w));
    const QColor focus = ui::testing::focus_color(*w.AGrd_Fai);
    const QColor grey(w.AGrd_Fai->widget()->palette().color(QPalette::Inactive, QPalette::Highlight).rgb());
    w.Text1->set_focus();
    ui::testing::press_key(Qt::Key_Tab);  // 各層で設定
    ui::testing::press_key(Qt::Key_Tab);  // the first cell of the input grid
    ui::do_events();
    ASSERT_EQ(std::pair(w.AGrd_Fai->row(), w.AGrd_Fai->col()), std::pair(1, 0));
    EXPECT_EQ(ui::testing::cell_look(*w.AGrd_Fai, 1, 0).back, focus);
    EXPECT_EQ(ui::testing::cell_look(*w.FGrd_FaiC, 1, 0).edge, grey);
    screenshot(w, "frm_fai_focus_in_input_grid");
    ui::testing::press_key(Qt::Key_Tab, Qt::ControlModifier);  // on to the result grid
    ui::do_events();
    ASSERT_TRUE(w.FGrd_FaiC->has_focus());
    EXPECT_EQ(ui::testing::cell_look(*w.AGrd_Fai, 1, 0).back, grey);
    EXPECT_EQ(ui::testing::cell_look(*w.FGrd_FaiC, 1, 0).edge, focus);
    EXPECT_EQ(ui::testing::edge_color(*w.FGrd_FaiC), focus);
    screenshot(w, "frm_fai_focus_in_result_grid");
    w.hide();
  });
}

TEST_F(FrmFaiTest, EveryControlLiesInsideTheDialogInBothModes) {
  open([](FrmFai& w) {
    for (int mode : {1, 0}) {
      w.Option1(mode).click();
      EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << mode;
    }
    w.hide();
  });
}

TEST_F(FrmFaiTest, ANeverUsedTableEndsWithZero) {
  screen().txt_gm4(12).set_text("31.000");
  open([](FrmFai& w) {
    EXPECT_NEAR(w.width(), 10980, 15);
    EXPECT_TRUE(w.Option1(0).value());
    EXPECT_EQ(w.AGrd_Fai->text(1, 0), "");
    EXPECT_EQ(w.FGrd_FaiC->text(1, 0), "---");
    EXPECT_EQ(w.Label2(0).caption(), "0.0");
    w.Command2(0).click();
  });
  EXPECT_EQ(screen().txt_gm4(12).text(), "0.000");
}

// "取 消", the close box and Escape, pressed in the adopted φ or in a cell
// of the input grid (where a first Escape ends the open edit), change
// nothing.
TEST_F(FrmFaiTest, CancelTheCloseBoxAndEscapeChangeNothing) {
  screen().txt_gm4(12).set_text("31.000");
  const data::NValueProfile before = stored();
  enum How { CancelButton, CloseBox, EscapeInBox, EscapeInGrid };
  for (How how : {CancelButton, CloseBox, EscapeInBox, EscapeInGrid}) {
    bool shown_after = true;
    open([how, &shown_after](FrmFai& w) {
      type_worked_rows(w);
      w.Option1(1).click();
      w.Command1->click();
      w.Text2->set_text("38");
      switch (how) {
        case CancelButton: w.Command2(1).click(); break;
        case CloseBox: EXPECT_TRUE(w.close()); break;
        case EscapeInBox:
          ASSERT_TRUE(ui::testing::show_active(w));
          w.Text2->set_focus();
          ui::testing::press_key(Qt::Key_Escape);
          break;
        case EscapeInGrid:
          ASSERT_TRUE(ui::testing::show_active(w));
          w.AGrd_Fai->select(2, 1);
          w.AGrd_Fai->set_focus();
          ui::testing::type_key('5');
          ui::testing::press_key(Qt::Key_Escape);
          EXPECT_TRUE(w.is_shown());
          EXPECT_EQ(w.AGrd_Fai->text(2, 1), "10.0");  // the edit came to nothing
          ui::testing::press_key(Qt::Key_Escape);
          break;
      }
      shown_after = w.is_shown();
      EXPECT_EQ(w.EndSw, 0);
    });
    EXPECT_FALSE(shown_after) << how;
    EXPECT_EQ(screen().txt_gm4(12).text(), "31.000") << how;
    EXPECT_EQ(stored(), before) << how;
  }
}

TEST_F(FrmFaiTest, CalculatesInBothModesAndMovesTheControls) {
  open([this](FrmFai& w) {
    type_worked_rows(w);
    w.Option1(1).click();
    EXPECT_NEAR(w.width(), 11780, 15);
    EXPECT_NEAR(w.AGrd_Fai->width(), 2750, 15);
    EXPECT_NEAR(w.Frame3->left(), 3020, 15);
    EXPECT_NEAR(w.Frame2->left(), 6080, 15);
    EXPECT_NEAR(w.Frame4->left(), 3860, 15);
    EXPECT_NEAR(w.Command2(0).left(), 8660, 15);
    EXPECT_NEAR(w.Command2(1).left(), 10100, 15);
    w.Command1->click();
    EXPECT_EQ(column(*w.FGrd_FaiC, 0, 2, 4), (std::vector<std::string>{"2.00", "3.00", "3.00"}));
    EXPECT_EQ(column(*w.FGrd_FaiC, 1, 2, 4), (std::vector<std::string>{"20.00", "50.00", "77.00"}));
    EXPECT_EQ(column(*w.FGrd_FaiC, 2, 2, 4), (std::vector<std::string>{"35.7", "39.6", "39.5"}));
    EXPECT_EQ(w.Label2(0).caption(), "38.3");
    EXPECT_EQ(w.Label2(1).caption(), "21.7");
    // The first row's N and weight were never used.
    EXPECT_EQ(w.AGrd_Fai->text(1, 1), "---");
    EXPECT_EQ(w.AGrd_Fai->text(1, 2), "---");
    EXPECT_EQ(w.AGrd_Fai->text(2, 1), "10.0");
    screenshot(w, "frm_fai_mode1");

    w.Option1(0).click();
    EXPECT_NEAR(w.width(), 10980, 15);
    EXPECT_NEAR(w.AGrd_Fai->width(), 1950, 15);
    EXPECT_NEAR(w.Frame3->left(), 2220, 15);
    EXPECT_NEAR(w.Frame2->left(), 5280, 15);
    EXPECT_NEAR(w.Frame4->left(), 3060, 15);
    EXPECT_NEAR(w.Command2(0).left(), 7860, 15);
    EXPECT_NEAR(w.Command2(1).left(), 9300, 15);
    w.Text1->set_text("10.00");
    w.Command1->click();
    EXPECT_EQ(w.FGrd_FaiC->text(4, 1), "80.00");
    EXPECT_EQ(w.FGrd_FaiC->text(4, 2), "39.3");
    EXPECT_EQ(w.Label2(0).caption(), "38.2");
    w.Text2->set_text("38.5");
    screenshot(w, "frm_fai_mode0");
    w.Command2(0).click();
  });
  EXPECT_EQ(stored().weight_input_mode, 0);
  EXPECT_EQ(stored().row_count, 4);
  EXPECT_NEAR(stored().row_friction_angle[3], 39.3, 1e-9);
  EXPECT_EQ(screen().txt_gm4(12).text(), "38.500");
}

TEST_F(FrmFaiTest, AnOptionShowsTheWorkingTableAgainAndTheBoxesReformat) {
  open([](FrmFai& w) {
    type_worked_rows(w);
    w.Command1->click();  // mode 0: one weight 10.00
    w.AGrd_Fai->edit_cell(2, 0, "-3.00");  // typed after the calculation
    w.AGrd_Fai->edit_cell(6, 0, "-12.00");  // below the table's rows
    w.Text2->set_text("38.26");
    w.Option1(1).click();
    EXPECT_EQ(w.AGrd_Fai->text(2, 0), "-2.00");
    EXPECT_EQ(w.AGrd_Fai->text(6, 0), "-12.00");
    EXPECT_EQ(w.AGrd_Fai->text(4, 2), "10.00");  // the table's weight, not the typed 9.00
    EXPECT_EQ(w.Text2->text(), "38.3");
    EXPECT_NEAR(w.work.adopted_friction_angle, 38.3, 1e-9);
    w.Text1->set_text("9.5");
    w.Text1->on_lost_focus();
    EXPECT_EQ(w.Text1->text(), "9.50");
    w.Text2->set_text("37");
    w.Text2->on_lost_focus();
    EXPECT_EQ(w.Text2->text(), "37.0");
    w.Text2->set_text("abc");
    w.Text2->on_lost_focus();
    EXPECT_EQ(w.Text2->text(), "abc");
    EXPECT_EQ(w.work.adopted_friction_angle, 0);
    w.Command2(1).click();
  });
}

TEST_F(FrmFaiTest, ThePlotAndTheAdoptedLine) {
  open([](FrmFai& w) {
    type_worked_rows(w);
    w.Option1(1).click();
    w.Command1->click();
    ui::PictureBox& in = *w.Picture1;
    // Scale φ 30 … 45 across, elevation 5 … −15 down.
    EXPECT_NEAR(in.scale_left(), 30, 1e-9);
    EXPECT_NEAR(in.scale_left() + in.scale_width(), 45, 1e-9);
    EXPECT_NEAR(in.scale_top(), 5, 1e-9);
    EXPECT_NEAR(in.scale_top() + in.scale_height(), -15, 1e-9);
    // Grid lines: elevation 0, −5, −10 (light grey), φ 35 and 40 (grey).
    for (double z : {0.0, -5.0, -10.0}) EXPECT_EQ(in.point(32, z), ui::rgb(220, 220, 220)) << z;
    EXPECT_EQ(in.point(32, 2.5), ui::kWhite);
    EXPECT_EQ(in.point(35, 3), ui::rgb(191, 191, 191));
    EXPECT_EQ(in.point(40, -13), ui::rgb(191, 191, 191));
    // The dots of the layers, light blue.
    EXPECT_EQ(in.point(39.6, -5), ui::qb_color(9));
    // The adopted φ 0 lies outside; typing moves the line.
    EXPECT_NE(in.point(37.5, -12), ui::qb_color(13));
    w.Text2->set_text("37.5");
    EXPECT_EQ(in.point(37.5, -12), ui::qb_color(13));
    EXPECT_EQ(w.work.adopted_friction_angle, 37.5);
    w.Text2->set_text("42");
    EXPECT_NE(in.point(37.5, -12), ui::qb_color(13));
    EXPECT_EQ(in.point(42, -12), ui::qb_color(13));
    // One layer: nothing is drawn.
    w.AGrd_Fai->edit_cell(3, 0, "");
    w.AGrd_Fai->edit_cell(3, 1, "");
    w.AGrd_Fai->edit_cell(3, 2, "");
    w.AGrd_Fai->edit_cell(4, 0, "");
    w.AGrd_Fai->edit_cell(4, 1, "");
    w.AGrd_Fai->edit_cell(4, 2, "");
    w.Command1->click();
    EXPECT_EQ(w.FGrd_FaiC->text(2, 2), "35.7");
    for (int y = 0; y < in.pixel_height(); y += 7)
      for (int x = 0; x < in.pixel_width(); x += 7) ASSERT_EQ(in.pixel(x, y), ui::kWhite) << x << "," << y;
  });
}

TEST_F(FrmFaiTest, ALayerWithoutAValueIsRefused) {
  open([this](FrmFai& w) {
    type_worked_rows(w);
    w.Option1(1).click();
    w.Command1->click();
    // Elevations rising downwards: σv' of layer 2 becomes 20 − 10·10 = −80.
    w.AGrd_Fai->edit_cell(3, 0, "8.00");
    w.Command1->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "第2層のφが計算できません。入力値を確認して下さい。");
    EXPECT_EQ(w.FGrd_FaiC->text(3, 2), "39.6");
    EXPECT_EQ(w.AGrd_Fai->text(3, 0), "8.00");
    EXPECT_NEAR(w.work.row_friction_angle[2], 39.6, 1e-9);
    EXPECT_EQ(w.Label2(0).caption(), "38.3");
    w.Command2(0).click();
  });
  EXPECT_NEAR(stored().row_level[2], -5, 1e-9);
}

TEST_F(FrmFaiTest, FiftyRowsFillBothGridsThatScrollTogether) {
  open([](FrmFai& w) {
    w.show();
    for (int r = 1; r <= 50; ++r) {
      w.AGrd_Fai->edit_cell(r, 0, std::to_string(1 - r));
      w.AGrd_Fai->edit_cell(r, 1, "10");
    }
    w.Command1->click();
    EXPECT_EQ(w.AGrd_Fai->text(50, 0), "-49.00");
    EXPECT_EQ(w.FGrd_FaiC->text(50, 1), "490.00");
    EXPECT_EQ(w.FGrd_FaiC->text(50, 2), "29.3");
    w.AGrd_Fai->set_top_row(30);
    EXPECT_EQ(w.FGrd_FaiC->top_row(), w.AGrd_Fai->top_row());
    EXPECT_GT(w.FGrd_FaiC->top_row(), 0);
    w.FGrd_FaiC->set_top_row(10);
    EXPECT_EQ(w.AGrd_Fai->top_row(), 10);
    w.hide();
    w.Command2(1).click();
  });
}

}  // namespace
}  // namespace qdx::conditions
