// Windows kept inside the screen's available area: placed, opened and grown
// there, and a layout larger than the area scrolled, with the focus brought
// into view. The offscreen platform draws a frame of 2 pixels round every
// window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <QScrollBar>
#include <QWheelEvent>

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/tests/inside_window.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::ui {
namespace {

constexpr int kFrame = 2;  // the offscreen platform's frame, each side

QRect frame_of(const Form& f) { return f.widget()->frameGeometry(); }
int bar_extent(const Form& f) {
  return f.widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, f.widget());
}

// A window laid out `w` x `h` pixels, placed at (283, 76), with a box at the
// top left of its client area, a box in the middle and a button at its
// bottom right.
struct LaidOutWindow {
  LaidOutWindow(int w, int h, bool menu = false) : first(f), middle(f), last(f, "終  了") {
    if (menu) f.menu_bar().add("ファイル(&F)", "mnuFile").add("開く(&O)", "open");
    f.resize(to_twips(w), to_twips(h));
    f.move(to_twips(283), to_twips(76));
    first.move(300, 300, 1500, 300);
    middle.move(to_twips(w / 2), f.inner_height() / 2, 1500, 300);
    last.move(f.inner_width() - 1800, f.inner_height() - 720, 1380, 420);
  }
  Form f;
  TextBox first, middle;
  CommandButton last;
};

// Laid out larger than the area (1366 x 728 less the frame: 1362 x 724),
// the window shows what fits inside the area and scrolls the rest; in the
// other direction it grows by the scroll bar where it can, so that one bar
// does it. The code reads the size it gave; every control can be brought
// into view, and Tab, Shift+Tab and the code's focus bring it there.
TEST(FormOnTheScreen, ALayoutLargerThanTheAreaScrolls) {
  const testing::ScreenAreaScope laptop(testing::kLaptopArea);
  const struct Case {
    const char* what;
    int w, h;
    bool menu;
    bool across, down;
    QPoint at;  // the frame's top left
  } cases[] = {
      {"taller", 600, 800, false, false, true, {283, 0}},
      {"wider", 1600, 400, false, true, false, {0, 76}},
      {"both, with a menu bar", 1600, 800, true, true, true, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LaidOutWindow lw(c.w, c.h, c.menu);
    Form& f = lw.f;
    ASSERT_TRUE(testing::show_active(f));
    const int bar = bar_extent(f);
    EXPECT_EQ(testing::frame_outside_screen(f), "");
    EXPECT_EQ(frame_of(f).topLeft(), c.at);
    EXPECT_EQ(f.widget()->width(), c.across ? 1366 - 2 * kFrame : c.w + bar);
    EXPECT_EQ(f.widget()->height(), c.down ? 728 - 2 * kFrame : c.h + bar);
    EXPECT_EQ(testing::layout_scroll_bar(f, Qt::Horizontal) != nullptr, c.across);
    EXPECT_EQ(testing::layout_scroll_bar(f, Qt::Vertical) != nullptr, c.down);
    EXPECT_DOUBLE_EQ(f.width(), to_twips(c.w));
    EXPECT_DOUBLE_EQ(f.height(), to_twips(c.h));
    EXPECT_EQ(testing::layout_out_of_reach(f), std::vector<std::string>{});
    EXPECT_EQ(testing::controls_outside(f), std::vector<std::string>{});

    ASSERT_TRUE(lw.first.has_focus());
    EXPECT_TRUE(testing::in_view(f, lw.first.widget()));
    EXPECT_FALSE(testing::in_view(f, lw.last.widget()));
    testing::press_key(Qt::Key_Tab);
    testing::press_key(Qt::Key_Tab);
    ASSERT_TRUE(lw.last.has_focus());
    EXPECT_TRUE(testing::in_view(f, lw.last.widget()));
    if (c.menu) {
      EXPECT_EQ(f.widget()->findChild<QMenuBar*>()->y(), 0);  // it stays over the layout
    }
    testing::press_key(Qt::Key_Backtab, Qt::ShiftModifier);
    testing::press_key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(lw.first.has_focus());
    EXPECT_TRUE(testing::in_view(f, lw.first.widget()));
    lw.last.set_focus();
    do_events();
    EXPECT_TRUE(testing::in_view(f, lw.last.widget()));
    f.hide();
  }
}

// The wheel over the free area of a window that scrolls its layout scrolls
// it down.
TEST(FormOnTheScreen, TheWheelScrollsTheLayout) {
  const testing::ScreenAreaScope laptop(testing::kLaptopArea);
  LaidOutWindow lw(600, 1200);
  ASSERT_TRUE(testing::show_active(lw.f));
  QScrollBar* down = testing::layout_scroll_bar(lw.f, Qt::Vertical);
  ASSERT_NE(down, nullptr);
  ASSERT_EQ(down->value(), 0);
  const QPoint free_area(lw.f.widget()->width() / 2, 10);
  QWheelEvent wheel(free_area, lw.f.widget()->mapToGlobal(free_area), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(lw.f.widget(), &wheel);
  EXPECT_GT(down->value(), 0);
  lw.f.hide();
}

// A window that fits the area keeps the size and the place its code gave
// it, and shows its layout as it is: no scroll bar, the whole window below
// its menu bar.
TEST(FormOnTheScreen, AWindowThatFitsKeepsItsSizeAndPlace) {
  for (const bool menu : {false, true}) {
    SCOPED_TRACE(menu);
    const testing::ScreenAreaScope desktop(testing::kDesktopArea);
    LaidOutWindow lw(715, 760, menu);
    Form& f = lw.f;
    ASSERT_TRUE(testing::show_active(f));
    EXPECT_EQ(frame_of(f).topLeft(), QPoint(283, 76));
    EXPECT_EQ(f.widget()->size(), QSize(715, 760));
    EXPECT_EQ(testing::layout_scroll_bar(f, Qt::Horizontal), nullptr);
    EXPECT_EQ(testing::layout_scroll_bar(f, Qt::Vertical), nullptr);
    const int top = menu ? f.widget()->findChild<QMenuBar*>()->height() : 0;
    EXPECT_EQ(f.inner()->geometry(), QRect(0, top, 715, 760 - top));
    f.hide();
  }
}

// A window that grows past the area's edge moves back only as far as it
// must, and stays there when it narrows again; a window that grows past
// the foot scrolls, and shows its whole layout again, without scroll bars,
// once it fits. A place asked for beyond the edge is brought inside.
TEST(FormOnTheScreen, AWindowThatGrowsOrIsPlacedPastTheEdgeStaysInside) {
  const testing::ScreenAreaScope laptop(testing::kLaptopArea);
  LaidOutWindow lw(715, 500);
  Form& f = lw.f;
  ASSERT_TRUE(testing::show_active(f));
  EXPECT_EQ(frame_of(f).topLeft(), QPoint(283, 76));
  f.resize(to_twips(1174), to_twips(500));
  do_events();
  EXPECT_EQ(frame_of(f), QRect(1366 - 1174 - 2 * kFrame, 76, 1174 + 2 * kFrame, 500 + 2 * kFrame));
  EXPECT_EQ(testing::layout_scroll_bar(f, Qt::Horizontal), nullptr);
  f.resize(to_twips(715), to_twips(500));
  do_events();
  EXPECT_EQ(frame_of(f).topLeft(), QPoint(1366 - 1174 - 2 * kFrame, 76));

  f.resize(to_twips(715), to_twips(900));
  do_events();
  EXPECT_EQ(testing::frame_outside_screen(f), "");
  EXPECT_NE(testing::layout_scroll_bar(f, Qt::Vertical), nullptr);
  EXPECT_DOUBLE_EQ(f.inner_height(), to_twips(900));
  f.resize(to_twips(715), to_twips(500));
  do_events();
  EXPECT_EQ(testing::layout_scroll_bar(f, Qt::Vertical), nullptr);
  EXPECT_EQ(f.widget()->size(), QSize(715, 500));
  EXPECT_EQ(f.inner()->geometry(), QRect(0, 0, 715, 500));

  f.move(to_twips(1300), to_twips(700));
  do_events();
  EXPECT_EQ(frame_of(f).bottomRight(), QPoint(1365, 727));
  f.hide();
}

}  // namespace
}  // namespace qdx::ui
