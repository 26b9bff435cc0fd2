// The formula window Form2 through its toggle button: it opens beside the
// main window on tab 0 with its picture and text, both buttons carry the
// same caption, its close box leaves the flag set, and closing the main
// window unloads it.
#include "main/waves/formula_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <set>
#include <string>

#include "main/app/program_state.h"
#include "main/app/tests/app_fixture.h"
#include "main/waves/formula_texts.h"
#include "main/waves/formula_toggle.h"
#include "main/waves/install.h"
#include "main/waves/wave_screen.h"
#include "platform/ui/tests/inside_window.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::waves {
namespace {

class FormulaWindowTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    load(install);
    form->move(300, 600);
    form->opt_menu(6).click();
    form->tab_gm(6).set_tab(1);
  }
  ui::CommandButton& command2() { return wave_screen()->tsunami->Command2; }
  static FormulaWindow* form2() { return formula_toggle()->form2(); }
  static bool open_flag() { return app::program_state().form2_open; }
  // The text box gives its line breaks back as LF.
  static std::string shown_text(int tab) {
    std::string out;
    for (char c : formula_text(tab))
      if (c != '\r') out += c;
    return out;
  }
  // Distinct colours in the picture: a blank picture has one.
  static size_t colours(const ui::PictureBox& p) {
    std::set<ui::Color> seen;
    for (int y = 0; y < p.pixel_height(); y += 3)
      for (int x = 0; x < p.pixel_width(); x += 3) seen.insert(p.pixel(x, y));
    return seen.size();
  }
};

TEST_F(FormulaWindowTest, APressOpensTheWindowBesideTheMainWindowOnTabZero) {
  command2().click();
  ASSERT_NE(form2(), nullptr);
  FormulaWindow& w = *form2();
  EXPECT_TRUE(open_flag());
  EXPECT_TRUE(w.is_shown());
  EXPECT_EQ(w.caption(), "津波式");
  EXPECT_EQ(command2().caption(), "津波式説明非表示");
  // The window system may shift a shown window by a pixel or two.
  EXPECT_NEAR(w.top(), form->top(), 45);
  if (form->left() + form->width() + w.width() <= ui::Form::screen_width())
    EXPECT_NEAR(w.left(), form->left() + form->width(), 45);
  else
    EXPECT_LE(w.left() + w.width(), ui::Form::screen_width() + 45);
  EXPECT_EQ(w.SSTab1.tab(), 0);
  EXPECT_EQ(w.SSTab1.tab_caption(4), "静水圧差式(非越流)");
  EXPECT_EQ(w.Text1.text(), shown_text(0));
  EXPECT_EQ(w.Text1.text().rfind("η* = 3.0･ai\n p1 = 2.2･ρo･g･ai\n pu = p1\n\n背面", 0), 0u);
  EXPECT_EQ(w.Image1.pixel_width(), 337);
  EXPECT_EQ(w.Image1.pixel_height(), 225);
  EXPECT_GT(colours(w.Image1), 4u);
  QApplication::processEvents();  // the text box lays its lines out
  screenshot(w, "form2_tab0");
  EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "form2_tab0";
  for (int k = 1; k < kFormulaTabs; ++k) {
    w.Text1.set_text("typed");
    w.SSTab1.set_tab(k);
    EXPECT_EQ(w.Text1.text(), shown_text(k)) << k;
    EXPECT_GT(colours(w.Image1), 4u) << k;
    screenshot(w, "form2_tab" + std::to_string(k));
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "form2_tab" + std::to_string(k);
  }
  command2().click();
  EXPECT_EQ(form2(), nullptr);
  EXPECT_FALSE(open_flag());
  EXPECT_EQ(command2().caption(), "津波式説明表示");
}

TEST_F(FormulaWindowTest, EveryOpeningStartsOnTabZeroAndAnotherButtonFollows) {
  // The trial screen's button, as that screen registers it.
  ui::CommandButton command3(form->page(6, 1), "津波式説明表示");
  formula_toggle()->add_button(command3);
  command3.on_click = [] { formula_toggle()->Command2_Click(); };
  command2().click();
  form2()->SSTab1.set_tab(3);
  command3.click();  // the trial screen's button closes it
  EXPECT_EQ(command2().caption(), "津波式説明表示");
  EXPECT_EQ(command3.caption(), "津波式説明表示");
  command3.click();
  ASSERT_NE(form2(), nullptr);
  EXPECT_EQ(form2()->SSTab1.tab(), 0);
  EXPECT_EQ(form2()->Text1.text(), shown_text(0));
  EXPECT_EQ(command2().caption(), "津波式説明非表示");
  EXPECT_EQ(command3.caption(), "津波式説明非表示");
  command2().click();
}

TEST_F(FormulaWindowTest, TheCloseBoxLeavesTheFlagSoTheNextPressOnlyResetsIt) {
  command2().click();
  ASSERT_TRUE(form2()->close());
  EXPECT_FALSE(form2()->is_shown());
  EXPECT_TRUE(open_flag());
  EXPECT_EQ(command2().caption(), "津波式説明非表示");
  command2().click();
  EXPECT_FALSE(open_flag());
  EXPECT_EQ(form2(), nullptr);
  EXPECT_EQ(command2().caption(), "津波式説明表示");
  command2().click();
  ASSERT_NE(form2(), nullptr);
  EXPECT_TRUE(form2()->is_shown());
}

// The explanation is there to be read: Tab never stops on it, a click into
// it gives it no focus and a key typed at it changes nothing. Escape closes
// the window as its close box does.
TEST_F(FormulaWindowTest, TheExplanationTakesNoTypingAndEscapeClosesTheWindow) {
  command2().click();
  ASSERT_NE(form2(), nullptr);
  FormulaWindow& w = *form2();
  ASSERT_TRUE(ui::testing::show_active(w));
  const std::string text = w.Text1.text();
  // The window opens on its row of tabs, which shows the focus.
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  const QImage row = focused->grab().toImage();
  int marks = 0;
  for (int y = 0; y < row.height(); ++y)
    for (int x = 0; x < row.width(); ++x) marks += row.pixelColor(x, y) == ui::testing::focus_color(focused);
  EXPECT_GT(marks, 20);
  for (int k = 0; k < 4; ++k) {
    ui::testing::press_key(Qt::Key_Tab);
    EXPECT_FALSE(w.Text1.has_focus()) << k;
  }
  QWidget* page = static_cast<QPlainTextEdit*>(w.Text1.widget())->viewport();
  QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
  EXPECT_FALSE(w.Text1.has_focus());
  QTest::keyClicks(w.Text1.widget(), "typed");
  QTest::keyClick(w.Text1.widget(), Qt::Key_Delete);
  EXPECT_EQ(w.Text1.text(), text);
  screenshot(w, "form2_focus");
  ui::testing::press_key(Qt::Key_Escape);
  EXPECT_FALSE(w.is_shown());
  EXPECT_TRUE(open_flag());  // as after the close box
  EXPECT_EQ(command2().caption(), "津波式説明非表示");
}

TEST_F(FormulaWindowTest, ClosingTheMainWindowUnloadsIt) {
  command2().click();
  ASSERT_NE(form2(), nullptr);
  form->close();
  EXPECT_EQ(form2(), nullptr);
}

}  // namespace
}  // namespace qdx::waves
