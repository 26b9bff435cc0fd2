// The formula window Form2 through its toggle button: it opens beside the
// main window on tab 0 with its picture and text, as the active window,
// both buttons carry the same caption whichever way the window closes, and
// closing the main window unloads it.
#include "main/waves/formula_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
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

// However the window closes, by a press of either button, its close box or
// Escape, both buttons say "津波式説明表示" and the next press of either
// opens it again.
TEST_F(FormulaWindowTest, TheCaptionsFollowTheWindowWhicheverWayItCloses) {
  ui::CommandButton command3(form->page(6, 1), "津波式説明表示");  // as the trial screen has it
  formula_toggle()->add_button(command3);
  command3.on_click = [] { formula_toggle()->Command2_Click(); };
  struct Closing {
    const char* what;
    std::function<void()> close;
  };
  const Closing closings[] = {
      {"a press of 津波式説明非表示", [&] { command2().click(); }},
      {"the close box",
       [] {
         QCloseEvent box;
         QApplication::sendEvent(form2()->widget()->window(), &box);
       }},
      {"Escape", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
  };
  ASSERT_TRUE(ui::testing::show_active(*form));
  for (const Closing& c : closings) {
    for (ui::CommandButton* opener : {&command2(), &command3}) {
      opener->click();
      ASSERT_NE(form2(), nullptr) << c.what;
      ASSERT_TRUE(form2()->is_shown()) << c.what;
      QWidget* window = form2()->widget()->window();
      ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000)) << c.what;
      EXPECT_EQ(command2().caption(), "津波式説明非表示") << c.what;
      EXPECT_EQ(command3.caption(), "津波式説明非表示") << c.what;
      c.close();
      ui::do_events();
      EXPECT_TRUE(form2() == nullptr || !form2()->is_shown()) << c.what;
      EXPECT_FALSE(open_flag()) << c.what;
      EXPECT_EQ(command2().caption(), "津波式説明表示") << c.what;
      EXPECT_EQ(command3.caption(), "津波式説明表示") << c.what;
    }
  }
}

// A press opens the window as the active one, so that the keys typed next
// reach it and not the main window behind it; closed by Escape or its close
// box, it gives the keys back to the main window, to the button that opened
// it. Without a window manager nothing else makes a window active. The
// offscreen platform activates a window it shows in any case, and no other
// when the active one hides: here the opening checks the window system's
// answer, not the request; under X without a window manager (xvfb-run, the
// xcb platform) it fails without the request.
TEST_F(FormulaWindowTest, ThePressOpensTheWindowAsTheActiveOneAndItsClosingGivesTheKeysBack) {
  ASSERT_TRUE(ui::testing::show_active(*form));
  QWidget* main_window = form->widget()->window();
  struct Closing {
    const char* what;
    std::function<void(QWidget*)> close;
  };
  const Closing closings[] = {
      {"Escape", [](QWidget*) { ui::testing::press_key(Qt::Key_Escape); }},
      {"the close box",
       [](QWidget* window) {
         QCloseEvent box;
         QApplication::sendEvent(window, &box);
       }},
  };
  for (const Closing& c : closings) {
    command2().set_focus();
    ui::testing::press_key(Qt::Key_Space);
    ASSERT_NE(form2(), nullptr) << c.what;
    QWidget* window = form2()->widget()->window();
    // The window system answers in its own time.
    EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000)) << c.what;
    ASSERT_NE(QApplication::focusWidget(), nullptr) << c.what;
    EXPECT_EQ(QApplication::focusWidget()->window(), window) << c.what;
    const int tab = form2()->SSTab1.tab();
    ui::testing::press_key(Qt::Key_Right);  // on to the next tab
    EXPECT_EQ(form2()->SSTab1.tab(), tab + 1) << c.what;
    screenshot(*form2(), "form2_opened_active");
    c.close(window);
    EXPECT_TRUE(QTest::qWaitFor([main_window] { return QApplication::activeWindow() == main_window; }, 2000))
        << c.what;
    EXPECT_TRUE(command2().has_focus()) << c.what;
  }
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
  EXPECT_FALSE(open_flag());
  EXPECT_EQ(command2().caption(), "津波式説明表示");
}

TEST_F(FormulaWindowTest, ClosingTheMainWindowUnloadsIt) {
  command2().click();
  ASSERT_NE(form2(), nullptr);
  form->close();
  EXPECT_EQ(form2(), nullptr);
}

}  // namespace
}  // namespace qdx::waves
