#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolButton>
#include <QFontMetrics>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/fs/tests/temp_folder.h"

#include "platform/ui/application.h"
#include "platform/ui/control_array.h"
#include "platform/ui/folder_list.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/tab_container.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::ui {
namespace {

TEST(Twips, FifteenTwipsMakeOnePixel) {
  Form f;
  Label l(f, "x");
  l.move(1500, 300, 1215, 255);
  EXPECT_EQ(l.widget()->geometry(), QRect(100, 20, 81, 17));
  EXPECT_DOUBLE_EQ(l.left(), 1500);
  EXPECT_DOUBLE_EQ(l.width(), 1215);
  EXPECT_EQ(to_pixels(7), 0);
  EXPECT_EQ(to_pixels(8), 1);
}

// Enter and Return on a focused command button press it, as Space does, in
// a window with a default button as in one without. Enter in a box presses
// the window's default button, also after another button had the focus,
// and nothing where the window has none.
TEST(CommandButton, EnterPressesTheFocusedButton) {
  for (bool with_default : {true, false}) {
    Form owner;
    Form f(with_default ? &owner : nullptr);
    TextBox box(f);
    CommandButton run(f, "計算"), close(f, "終了");
    box.move(120, 120, 1200, 300);
    run.move(120, 600, 1200, 375);
    close.move(1500, 600, 1200, 375);
    std::vector<std::string> pressed;
    run.on_click = [&] { pressed.push_back("計算"); };
    close.on_click = [&] { pressed.push_back("終了"); };
    if (with_default) {
      f.set_fixed_dialog(true);
      f.set_default_button(close);
    }
    ASSERT_TRUE(testing::show_active(f));
    run.set_focus();
    testing::press_key(Qt::Key_Return);
    testing::press_key(Qt::Key_Enter, Qt::KeypadModifier);
    testing::press_key(Qt::Key_Space);
    box.set_focus();
    testing::press_key(Qt::Key_Return);
    close.set_focus();
    testing::press_key(Qt::Key_Return);
    run.set_focus();
    box.set_focus();
    testing::press_key(Qt::Key_Enter, Qt::KeypadModifier);
    const std::vector<std::string> expected =
        with_default ? std::vector<std::string>{"計算", "計算", "計算", "終了", "終了", "終了"}
                     : std::vector<std::string>{"計算", "計算", "計算", "終了"};
    EXPECT_EQ(pressed, expected) << (with_default ? "with a default button" : "without one");
  }
}

TEST(Label, ForeColorReadsBackTheColourSet) {
  Form f;
  Label l(f, "0.000");
  l.set_fore_color(qb_color(12));
  EXPECT_EQ(l.fore_color(), rgb(255, 0, 0));
  l.set_fore_color(qb_color(9));
  EXPECT_EQ(l.fore_color(), rgb(0, 0, 255));
}

TEST(TextBox, ChangeFiresWhenCodeSetsTheTextEvenUnchanged) {
  Form f;
  TextBox t(f);
  int changes = 0;
  t.on_change = [&] { ++changes; };
  t.set_text("1.50");
  t.set_text("1.50");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(t.text(), "1.50");
  TextBox m(f, true);
  int mchanges = 0;
  m.on_change = [&] { ++mchanges; };
  m.set_text("行1\n行2");
  EXPECT_EQ(mchanges, 1);
  EXPECT_EQ(m.text(), "行1\n行2");
}

// A click that brings the focus into a box keeps the whole text its
// GotFocus handler selected, so that the next key replaces it; a click into
// the box that has the focus, or into a box whose handler selects nothing,
// puts the caret where it lands.
TEST(TextBox, AClickThatBringsTheFocusKeepsTheSelectionOfTheFocusHandler) {
  struct Case {
    const char* what;
    bool selects_on_focus;
    bool focused_before;
    int click_at;  // caret position under the pointer
    bool trembles;  // the pointer moves while the button is down
    const char* typed;  // after the key "7"
  };
  const Case cases[] = {
      {"into the middle", true, false, 2, false, "7"},
      {"at the end", true, false, 4, false, "7"},
      {"moving while pressed", true, false, 2, true, "7"},
      {"into the box with the focus", true, true, 2, false, "457.0"},
      {"at the end of the box with the focus", true, true, 4, false, "45.07"},
      {"into a box that selects nothing", false, false, 2, false, "457.0"},
  };
  for (const Case& c : cases) {
    Form f;
    f.resize(4000, 2000);
    TextBox other(f), box(f);
    other.move(120, 120, 1500, 330);
    box.move(120, 600, 1500, 330);
    if (c.selects_on_focus) box.on_got_focus = [&box] { box.select_all(); };
    box.set_text("45.0");
    ASSERT_TRUE(testing::show_active(f)) << c.what;
    (c.focused_before ? box : other).set_focus();
    const QPoint at = testing::caret_point(box, c.click_at);
    QTest::mousePress(box.widget(), Qt::LeftButton, Qt::NoModifier, at);
    if (c.trembles) QTest::mouseMove(box.widget(), at + QPoint(12, 1));
    QTest::mouseRelease(box.widget(), Qt::LeftButton, Qt::NoModifier, c.trembles ? at + QPoint(12, 1) : at);
    ASSERT_TRUE(box.has_focus()) << c.what;
    testing::type_key('7');
    EXPECT_EQ(box.text(), c.typed) << c.what;
  }
}

// The first click into the box a window opened on is the click that
// chooses it, as one that brings the focus: it keeps the whole text the
// GotFocus handler selected, and the next key replaces it. A key before
// that click, or the focus gone to another box and back, leaves the click
// its caret, as does every click after it.
TEST(TextBox, TheFirstClickIntoTheBoxAWindowOpenedOnKeepsTheSelectionOfTheFocusHandler) {
  struct Case {
    const char* what;
    std::vector<Qt::Key> keys_first;  // with Shift for Backtab
    const char* typed;  // after the click and the key "7"
    const char* then;   // after a click before the first character and "8"
  };
  const Case cases[] = {
      {"a click", {}, "7", "87"},
      {"a click after a key", {Qt::Key_Home}, "457.0", "8457.0"},
      {"a click after Tab and back", {Qt::Key_Tab, Qt::Key_Backtab}, "457.0", "8457.0"},
  };
  for (const Case& c : cases) {
    Form f;
    f.resize(4000, 2000);
    TextBox box(f), other(f);
    box.move(120, 120, 1500, 330);
    other.move(120, 600, 1500, 330);
    box.on_got_focus = [&box] { box.select_all(); };
    box.set_text("45.0");
    ASSERT_TRUE(testing::show_active(f)) << c.what;
    ASSERT_TRUE(box.has_focus()) << c.what;
    for (Qt::Key k : c.keys_first) testing::press_key(k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_TRUE(box.has_focus()) << c.what;
    testing::click_at(box, 2);
    testing::type_key('7');
    EXPECT_EQ(box.text(), c.typed) << c.what;
    testing::click_at(box, 0);
    testing::type_key('8');
    EXPECT_EQ(box.text(), c.then) << c.what;
  }
}

// A button that has the focus shows it by a dotted frame in the colour of
// the focus inside its edge, however the focus came: a default button,
// whose edge is marked whether it has the focus or not, looks different
// with it.
TEST(CommandButton, AButtonWithTheFocusShowsItInsideItsEdgeDefaultOrNot) {
  Form owner;
  Form f(&owner);
  f.set_fixed_dialog(true);
  f.resize(4000, 2000);
  TextBox box(f);
  CommandButton ok(f, "終了"), other(f, "取消");
  box.move(120, 120, 1200, 300);
  ok.move(120, 600, 900, 400);
  other.move(1200, 600, 900, 400);
  f.set_default_button(ok);
  ASSERT_TRUE(testing::show_active(f));
  using testing::focus_marks;
  box.set_focus();
  do_events();
  EXPECT_EQ(focus_marks(ok), 0);
  EXPECT_EQ(focus_marks(other), 0);
  const QImage without = ok.widget()->grab().toImage();
  ok.set_focus();
  do_events();
  EXPECT_GT(focus_marks(ok), 20);
  EXPECT_NE(ok.widget()->grab().toImage(), without);
  QTest::mouseClick(other.widget(), Qt::LeftButton);  // a click gives it the focus
  do_events();
  ASSERT_TRUE(other.has_focus());
  EXPECT_GT(focus_marks(other), 20);
  EXPECT_EQ(focus_marks(ok), 0);
  EXPECT_EQ(ok.widget()->grab().toImage(), without);
  testing::screenshot(f, "buttons_focus");
}

// A window shows the focus of the control it opens on before any key, as
// it shows it after one, whatever kind of control that is, while its
// default button's edge is marked: an option box, a check box and a combo
// box wear the focus colour with the focus and none without it.
TEST(Form, TheControlAWindowOpensOnShowsTheFocusBeforeAnyKey) {
  struct Kind {
    const char* what;
    std::function<std::unique_ptr<Control>(Form&)> make;
  };
  const Kind kinds[] = {
      {"option box", [](Form& f) { return std::make_unique<OptionButton>(f, "小数点以下を1桁に設定"); }},
      {"check box", [](Form& f) { return std::make_unique<CheckBox>(f, "自動停止"); }},
      {"combo box",
       [](Form& f) {
         auto box = std::make_unique<ComboBox>(f);
         box->add_item("受けない");
         box->add_item("受ける");
         box->set_list_index(0);
         return box;
       }},
  };
  for (const Kind& k : kinds) {
    Form owner;
    Form f(&owner);
    f.set_fixed_dialog(true);
    f.resize(4000, 1500);
    std::unique_ptr<Control> first = k.make(f);
    CommandButton ok(f, "終了");
    first->move(120, 120, 2400, 300);
    ok.move(2700, 600, 900, 400);
    f.set_default_button(ok);
    ASSERT_TRUE(testing::show_active(f)) << k.what;
    ASSERT_TRUE(first->has_focus()) << k.what;
    do_events();
    const int with_focus = testing::focus_tinted(first->widget());
    testing::screenshot(f, std::string("opening ") + k.what);
    ok.set_focus();
    do_events();
    EXPECT_GT(with_focus, 20) << k.what;
    EXPECT_EQ(testing::focus_tinted(first->widget()), 0) << k.what;
  }
}

// Moves the pointer over `w` at pixel (x, y) as the window system reports it.
void move_pointer(QWidget* w, int x, int y) {
  QMouseEvent move(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                   Qt::ShiftModifier);
  QApplication::sendEvent(w, &move);
}

TEST(Control, MouseMoveReachesTheControlUnderThePointerOnly) {
  Form f;
  Frame frame(f, "枠");
  frame.move(0, 0, 3000, 1500);
  CheckBox box(frame, "中");
  box.move(1500, 600, 1200, 300);  // pixels 100..180 x 40..60
  std::vector<std::string> seen;
  frame.on_mouse_move = [&](int button, int shift, double x, double y) {
    seen.push_back("frame " + std::to_string(button) + " " + std::to_string(shift) + " " +
                   std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
  };
  box.on_mouse_move = [&](int, int, double x, double y) {
    seen.push_back("box " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
  };
  move_pointer(frame.widget(), 10, 30);
  move_pointer(box.widget(), 2, 3);
  // The same move passed on to the frame, over its child, is not the frame's.
  move_pointer(frame.widget(), 102, 43);
  EXPECT_EQ(seen, (std::vector<std::string>{"frame 0 1 150,450", "box 30,45"}));
  EXPECT_TRUE(box.widget()->hasMouseTracking());
}

TEST(CheckBox, ClickFiresOnEveryChangeOfValueOnly) {
  Form f;
  CheckBox c(f, "潮位A");
  std::vector<int> seen;
  c.on_click = [&] { seen.push_back(c.value()); };
  c.set_value(1);
  c.set_value(1);
  c.set_value(0);
  c.set_value(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 2}));
}

TEST(OptionButton, ExclusiveInsideItsContainerOnly) {
  Form f;
  Frame a(f), b(f);
  OptionButton a0(a, "a0"), a1(a, "a1"), b0(b, "b0");
  a0.set_value(true);
  b0.set_value(true);
  a1.set_value(true);
  EXPECT_FALSE(a0.value());
  EXPECT_TRUE(a1.value());
  EXPECT_TRUE(b0.value());  // another container keeps its choice
}

TEST(OptionButton, ClickFiresWhenCodeSelectsEvenIfSelectedAlready) {
  Form f;
  ControlArray<OptionButton> opt("opt_menu");
  std::vector<int> clicks;
  opt.on(&OptionButton::on_click, [&](int i) { clicks.push_back(i); });
  for (int i = 0; i < 3; ++i) opt.add(i, f, "", true);
  opt(2).set_value(true);
  opt(2).set_value(true);
  opt(0).set_value(true);
  EXPECT_EQ(clicks, (std::vector<int>{2, 2, 0}));
  EXPECT_FALSE(opt(2).value());
  // The person's click takes the same path.
  opt(1).click();
  EXPECT_EQ(clicks.back(), 1);
  EXPECT_TRUE(opt(1).value());
  EXPECT_FALSE(opt(0).value());
  opt(1).click();
  EXPECT_TRUE(opt(1).value());  // a click never clears an option button
}

TEST(ControlArray, HandlersGetTheIndexAndReachElementsAddedLater) {
  Form f;
  ControlArray<TextBox> txt("txt_gm1");
  txt.add(3, f);
  std::vector<int> seen;
  txt.on(&TextBox::on_change, [&](int i) { seen.push_back(i); });
  txt.add(7, f);
  txt(7).set_text("a");
  txt(3).set_text("b");
  EXPECT_EQ(seen, (std::vector<int>{7, 3}));
  EXPECT_EQ(txt(7).name, "txt_gm1");
  EXPECT_EQ(txt(7).index, 7);
  EXPECT_EQ(txt.ubound(), 7);
  EXPECT_THROW(txt(4), std::out_of_range);
  ControlArray<TextBox> keys;
  keys.add(0, f);
  int last = 0;
  keys.on(&TextBox::on_key_press, [&](int i, int& key) {
    last = key;
    key = 0;
  });
  int k = 'A';
  keys(0).on_key_press(k);
  EXPECT_EQ(last, 'A');
  EXPECT_EQ(k, 0);
}

TEST(ComboBox, ListIndexFiresClickAndTextSelectsAnEntry) {
  Form f;
  ComboBox c(f);
  int clicks = 0;
  c.on_click = [&] { ++clicks; };
  c.add_item("入力位置を使用");
  c.add_item("計算値");
  EXPECT_EQ(c.list_index(), -1);
  c.set_list_index(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(c.text(), "計算値");
  c.set_text("入力位置を使用");
  EXPECT_EQ(c.list_index(), 0);
  EXPECT_EQ(clicks, 2);
  c.set_list_index(5);
  EXPECT_EQ(c.list_index(), -1);
}

TEST(ListBox, ListIndexFiresClick) {
  Form f;
  ListBox l(f);
  int clicks = 0;
  l.on_click = [&] { ++clicks; };
  l.add_item("A");
  l.add_item("B");
  EXPECT_EQ(clicks, 0);
  l.set_list_index(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(l.list(l.list_index()), "B");
}

// A list and a text area, locked or not, show that they have the focus in
// their frame, in the colour of the focus, and only while they have it. Tab
// goes on from a text area as from a box, typing no tab into it.
TEST(Focus, ListsAndTextAreasShowItInTheirFrame) {
  Form f;
  f.resize(6000, 4500);
  TextBox box(f);
  box.move(120, 120, 1500, 300);
  TextBox area(f, true), locked(f, true);
  area.move(120, 600, 2400, 900);
  locked.move(2700, 600, 2400, 900);
  locked.set_locked(true);
  locked.set_text("最大値\n最小値");
  ListBox list(f);
  list.move(120, 1680, 2400, 1200);
  list.add_item("A");
  ASSERT_TRUE(testing::show_active(f));
  box.set_focus();
  const std::vector<const Control*> marked{&area, &locked, &list};
  for (const Control* focused : marked) {
    testing::press_key(Qt::Key_Tab);
    do_events();
    ASSERT_TRUE(focused->has_focus());
    for (const Control* c : marked)
      EXPECT_EQ(testing::edge_color(*c) == testing::focus_color(*c), c == focused)
          << (c - marked[0]) << " with " << (focused - marked[0]);
  }
  testing::press_key(Qt::Key_Tab);  // back to the box
  do_events();
  for (const Control* c : marked) EXPECT_NE(testing::edge_color(*c), testing::focus_color(*c));
  EXPECT_EQ(area.text(), "");
}

TEST(ScrollBar, ChangeFiresOnlyWhenTheValueChanges) {
  Form f;
  ScrollBar s(f, ScrollBar::Vertical);
  s.set_range(-32768, 32767);
  int changes = 0;
  s.on_change = [&] { ++changes; };
  s.set_value(0);
  s.set_value(120);
  s.set_value(120);
  s.set_value(99999);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(s.value(), 32767);
}

// A box that has the focus when its frame is deleted before it (a window
// closing) runs no LostFocus handler: the handler would reach a box whose
// widget, and perhaps a screen, is half gone.
TEST(Control, AControlDeletedWithItsContainerRunsNoFocusEvent) {
  Form f;
  auto frame = std::make_unique<Frame>(f);
  TextBox box(*frame);
  int lost = 0;
  box.on_lost_focus = [&] {
    ++lost;
    box.set_text("0.000");
  };
  ASSERT_TRUE(testing::show_active(f));
  box.set_focus();
  ASSERT_TRUE(box.has_focus());
  frame.reset();
  EXPECT_EQ(lost, 0);
}

TEST(Control, VisibleAndEnabledAreTheControlsOwnFlags) {
  Form f;
  Frame fr(f);
  TextBox t(fr);
  fr.set_visible(false);
  fr.set_enabled(false);
  EXPECT_TRUE(t.visible());
  EXPECT_TRUE(t.enabled());
  EXPECT_FALSE(t.usable());
  fr.set_enabled(true);
  EXPECT_TRUE(t.usable());
  t.set_tool_tip("ヒント");
  EXPECT_EQ(t.tool_tip(), "ヒント");
}

TEST(TabContainer, ClickGivesThePreviousSubTab) {
  Form f;
  TabContainer tab(f, 3);
  tab.move(0, 0, 6000, 4000);
  std::vector<int> previous;
  tab.on_click = [&](int p) { previous.push_back(p); };
  Label on1(tab.page(1), "p1");
  tab.set_tab(2);
  tab.set_tab(2);
  tab.set_tab(1);
  EXPECT_EQ(previous, (std::vector<int>{0, 2}));
  EXPECT_EQ(tab.tab(), 1);
  EXPECT_TRUE(tab.page(1).visible());
  EXPECT_FALSE(tab.page(2).visible());
}

TEST(TabContainer, DisablingOrHidingTheOpenSubTabDoesNotSwitch) {
  Form f;
  TabContainer tab(f, 3);
  int clicks = 0;
  tab.on_click = [&](int) { ++clicks; };
  tab.set_tab_enabled(0, false);
  tab.set_tab_visible(0, false);
  EXPECT_EQ(tab.tab(), 0);
  EXPECT_EQ(clicks, 0);
  tab.set_tab(2);
  EXPECT_EQ(clicks, 1);
  tab.set_tab_caption(2, "波圧時\n潮位A");
  EXPECT_EQ(tab.tab_caption(2), "波圧時\n潮位A");
  EXPECT_FALSE(tab.tab_enabled(0));
  EXPECT_FALSE(tab.tab_visible(0));
}

// The open tab of a tab row that has the focus shows it by a dotted frame
// in the colour of the focus, also when the window opened on the row (the
// base style marks it only after a key); without the focus it shows none.
TEST(TabContainer, TheOpenTabShowsTheFocusOfItsRow) {
  Form f;
  f.resize(6000, 4000);
  TabContainer tab(f, 3);
  tab.move(120, 120, 5000, 2000);
  for (int i = 0; i < 3; ++i) tab.set_tab_caption(i, "谷本式");
  TextBox box(f);
  box.move(120, 2400, 1500, 330);
  ASSERT_TRUE(testing::show_active(f));
  auto* bar = tab.widget()->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->hasFocus());  // the window opens on the row
  auto marks = [bar] {
    const QImage image = bar->grab(bar->tabRect(bar->currentIndex())).toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == testing::focus_color(bar)) ++n;
    return n;
  };
  EXPECT_GT(marks(), 20);
  box.set_focus();
  do_events();
  EXPECT_EQ(marks(), 0);
}

// Seven long captions in a narrow row: each tab takes a seventh of the row,
// the captions break into lines that fit it, and none lies beyond the row.
TEST(TabContainer, TabsPerRowShareTheRowAndWrapTheirCaptions) {
  Form f;
  f.move(0, 0, 9000, 6000);
  TabContainer tab(f, 7);
  tab.move(0, 0, 6885, 4000);
  const double one_line = tab.tab_height();
  const std::string caption = "消波ブロック被覆上部斜面堤";
  for (int i = 0; i < 7; ++i) tab.set_tab_caption(i, i == 6 ? caption : "堤");
  tab.set_tabs_per_row(7);
  f.show();
  QApplication::processEvents();
  auto* bar = tab.widget()->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  const int width = tab.widget()->width();
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(bar->tabRect(i).width(), width / 7, 1) << i;
    EXPECT_LE(bar->tabRect(i).right(), width) << i;
  }
  EXPECT_EQ(tab.tab_caption(6), caption);  // as set, without the breaks
  const QString shown = bar->tabText(6);
  EXPECT_GT(shown.count(QLatin1Char('\n')), 0);
  QString joined = shown;
  EXPECT_EQ(joined.remove(QLatin1Char('\n')).toStdString(), caption);
  const QFontMetrics fm(bar->font());
  for (const QString& line : shown.split(QLatin1Char('\n'))) EXPECT_LE(fm.horizontalAdvance(line), width / 7);
  // Room for every line in the line boxes the text is drawn in.
  EXPECT_GE(bar->tabRect(6).height(), (shown.count(QLatin1Char('\n')) + 1) * line_box(bar->font()).height);
  EXPECT_GT(tab.tab_height(), one_line);  // the row grew for the lines
  EXPECT_EQ(bar->tabText(0), "堤");  // a caption that fits keeps one line
}

// A row of captions wider than the strip shows its scroll arrows; Tab and
// Shift+Tab go between the row and the page's controls and never stop on
// an arrow, on every tab strip.
TEST(TabContainer, TheScrollArrowsTakeNoFocus) {
  Form f;
  f.move(0, 0, 4500, 3000);
  CommandButton before(f, "前");
  before.move(60, 60, 900, 300);
  TabContainer tab(f, 8);
  tab.move(60, 420, 3000, 2000);
  for (int i = 0; i < 8; ++i) tab.set_tab_caption(i, "長い見出しの事例 " + std::to_string(i));
  CommandButton on_page(tab.page(0), "頁");
  on_page.move(120, 600, 900, 300);
  set_tab_order({&before, &tab, &on_page});
  ASSERT_TRUE(testing::show_active(f));
  auto* row = tab.widget()->findChild<QTabBar*>();
  ASSERT_NE(row, nullptr);
  bool arrows = false;
  for (auto* b : row->findChildren<QToolButton*>()) arrows = arrows || b->isVisible();
  ASSERT_TRUE(arrows);
  const std::vector<testing::Stop> stops{{"前", &before}, {"頁", &on_page}, {"行", &tab}};
  before.set_focus();
  EXPECT_EQ(testing::focus_after_keys(stops, 3), (std::vector<std::string>{"行", "頁", "前"}));
  EXPECT_EQ(testing::focus_after_keys(stops, 3, Qt::Key_Tab, Qt::ShiftModifier),
            (std::vector<std::string>{"頁", "行", "前"}));
}

// A frame that takes the room of its page: the upper one grows by all of
// the room's width and half its height, the lower one moves down by the
// other half; a box in the lower frame grows by that frame's room and a
// button stays where it was laid out. The code's places stay as it gave
// them; a room below 0 is none.
TEST(Follow, ControlsTakeTheirSharesOfTheRoom) {
  Form f;
  f.resize(12000, 9000);
  Frame page(f);
  page.move(0, 0, 9000, 6000);
  Frame upper(page), lower(page);
  upper.move(60, 60, 3000, 1500);
  lower.move(60, 1620, 3000, 1500);
  TextBox box(lower, true);
  box.move(120, 240, 2700, 1200);
  CommandButton button(lower, "");
  button.move(120, 60, 900, 150);
  upper.follow_room({0, 0, 1, 0.5});
  lower.follow_room({0, 0.5, 1, 0.5});
  box.follow_room({0, 0, 1, 1});
  auto px = [](const Control& c) { return c.widget()->geometry(); };
  struct Case {
    double room_w, room_h;
    QRect upper, lower, box;
  };
  const Case cases[] = {
      {0, 0, {4, 4, 200, 100}, {4, 108, 200, 100}, {8, 16, 180, 80}},
      {1500, 600, {4, 4, 300, 120}, {4, 128, 300, 120}, {8, 16, 280, 100}},
      {-300, -300, {4, 4, 200, 100}, {4, 108, 200, 100}, {8, 16, 180, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room_w);
    page.set_room(c.room_w, c.room_h);
    EXPECT_EQ(px(upper), c.upper);
    EXPECT_EQ(px(lower), c.lower);
    EXPECT_EQ(px(box), c.box);
    EXPECT_EQ(px(button), QRect(8, 4, 60, 10));
    EXPECT_DOUBLE_EQ(lower.top(), 1620);
    EXPECT_DOUBLE_EQ(box.width(), 2700);
  }
  // The code places a follower anew: it shows there, grown by the room.
  page.set_room(1500, 600);
  box.move(120, 240, 1500, 600);
  EXPECT_EQ(px(box), QRect(8, 16, 200, 60));
  EXPECT_DOUBLE_EQ(box.height(), 600);
  // In another container it follows that one's room.
  Frame other(f);
  other.move(0, 0, 9000, 6000);
  box.set_container(other);
  EXPECT_EQ(px(box), QRect(8, 16, 100, 40));
}

TEST(FolderList, ShowsThePathFromTheRootDownAndBrowsesItsFolders) {
  qdx::testing::TempFolder dir;
  std::filesystem::create_directories(dir.file("形状/B"));
  std::filesystem::create_directories(dir.file("A"));
  dir.write("x.CSV", "");
  Form f;
  FolderList list(f);
  std::vector<std::string> changes;
  list.on_change = [&] { changes.push_back(list.path()); };
  ASSERT_TRUE(list.set_path(dir.path()));
  // "/", then every folder of the path, then "A" and "形状".
  std::vector<std::string> path_entries{"/"};
  for (const auto& part : std::filesystem::path(dir.path()).relative_path()) path_entries.push_back(part.string());
  const int open = static_cast<int>(path_entries.size()) - 1;
  ASSERT_EQ(list.list_count(), open + 3);
  for (int i = 0; i <= open; ++i) EXPECT_EQ(list.list(i), path_entries[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(list.current_index(), open);
  EXPECT_EQ(list.list(open + 1), "A");
  EXPECT_EQ(list.list(open + 2), "形状");
  list.open_entry(open + 2);
  EXPECT_EQ(list.path(), dir.file("形状"));
  EXPECT_EQ(list.current_index(), open + 1);
  EXPECT_EQ(list.list(open + 2), "B");
  list.open_entry(open);  // the folder above, from its entry in the path
  EXPECT_EQ(list.path(), dir.path());
  list.open_entry(0);
  EXPECT_EQ(list.path(), "/");
  EXPECT_EQ(list.current_index(), 0);
  ASSERT_TRUE(list.set_path(dir.path()));
  EXPECT_FALSE(list.set_path(dir.file("gone")));
  EXPECT_EQ(list.path(), dir.path());
  EXPECT_EQ(changes.size(), 5u);
}

TEST(Clipboard, TextRoundTrip) {
  set_clipboard_text("波高\t5.2");
  EXPECT_EQ(clipboard_text(), "波高\t5.2");
}

}  // namespace
}  // namespace qdx::ui
