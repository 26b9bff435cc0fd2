// For GUI tests that drive a window with the mouse and keys as a person
// does (QTest's events, delivered as the window system's own): the window is
// shown and made the active one, so that a click gives the focus.
#pragma once

#include <QApplication>
#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPalette>
#include <QLineEdit>
#include <QTableView>
#include <QPoint>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"

namespace qdx::ui::testing {

// Shows the window and makes it the active one; false when the platform
// would not activate it.
inline bool show_active(Form& form) {
  form.show();
  QWidget* window = form.widget()->window();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// The point of a single-line box where a click puts the caret before the
// character at `position` (0 = before the first).
// The middle of the pixels that the box maps to that caret position.
inline QPoint caret_point(TextBox& box, int position) {
  auto* line = static_cast<QLineEdit*>(box.widget());
  const int y = line->height() / 2;
  int first = -1, last = -1;
  for (int x = 0; x < line->width(); ++x) {
    if (line->cursorPositionAt(QPoint(x, y)) != position) continue;
    if (first < 0) first = x;
    last = x;
  }
  return QPoint((first + last) / 2, y);
}

// A left click into the box before the character at `position`.
inline void click_at(TextBox& box, int position) {
  QTest::mouseClick(box.widget(), Qt::LeftButton, Qt::NoModifier, caret_point(box, position));
}

// One key typed into the focused control (none typed when nothing has the
// focus).
inline void type_key(char key) {
  if (QWidget* focused = QApplication::focusWidget()) QTest::keyClick(focused, key);
}

// A key with modifiers pressed on the focused control.
inline void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (QWidget* focused = QApplication::focusWidget()) QTest::keyClick(focused, key, modifiers);
}

// The control of `form` that has the focus: the one whose widget is the
// focus widget or holds it (a grid's cell editor); nullptr for none of them.
inline const Control* focused_control(std::initializer_list<const Control*> controls) {
  QWidget* focused = QApplication::focusWidget();
  for (const Control* c : controls)
    if (focused && (focused == c->widget() || c->widget()->isAncestorOf(focused))) return c;
  return nullptr;
}

// A control a walk with the keys may meet, by the name a test lists it by.
struct Stop {
  std::string label;
  const Control* control;
};

// Where the focus is among `stops`: the label of the stop that holds it,
// followed by the current cell for a grid ("表 1,3"); "?" elsewhere.
inline std::string focus_label(const std::vector<Stop>& stops) {
  QWidget* focused = QApplication::focusWidget();
  for (const Stop& s : stops) {
    if (!focused || (focused != s.control->widget() && !s.control->widget()->isAncestorOf(focused))) continue;
    if (auto* grid = dynamic_cast<const GridBase*>(s.control))
      return s.label + " " + std::to_string(grid->row()) + "," + std::to_string(grid->col());
    return s.label;
  }
  return "?";
}

// Presses `key` `strokes` times and lists where the focus is after each.
inline std::vector<std::string> focus_after_keys(const std::vector<Stop>& stops, int strokes,
                                                 Qt::Key key = Qt::Key_Tab,
                                                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  std::vector<std::string> out;
  for (int i = 0; i < strokes; ++i) {
    press_key(key, modifiers);
    out.push_back(focus_label(stops));
  }
  return out;
}

// The cell a person sees at `point` of a grid (pixels from its top left):
// {-1, -1} where no cell is.
inline std::pair<int, int> cell_seen_at(const GridBase& grid, QPoint point) {
  QWidget* under = grid.widget()->childAt(point);
  auto* view = under ? qobject_cast<QTableView*>(under->parentWidget()) : nullptr;
  if (!view) return {-1, -1};
  const QModelIndex at = view->indexAt(under->mapFrom(grid.widget(), point));
  return at.isValid() ? std::pair{at.row(), at.column()} : std::pair{-1, -1};
}

// A point of a shown grid (pixels from its top left) where a person sees
// the cell (row, col), a fixed one as well; {-1, -1} where it is not seen.
inline QPoint point_of_cell(const GridBase& grid, int row, int col) {
  const QWidget* w = grid.widget();
  for (int y = 1; y < w->height(); y += 2)
    for (int x = 1; x < w->width(); x += 2)
      if (cell_seen_at(grid, QPoint(x, y)) == std::pair{row, col}) return {x + 2, y + 2};
  return {-1, -1};
}

// A left click on a cell of a shown grid where a person sees it, a fixed
// one as well (the frozen heads are views of their own). As under a person's
// hand, the window paints what the press changed before the button is
// released.
inline void click_cell(const GridBase& grid, int row, int col) {
  const QPoint at = point_of_cell(grid, row, col);
  QWidget* under = grid.widget()->childAt(at);
  if (!under) return;
  const QPoint point = under->mapFrom(grid.widget(), at);
  QTest::mousePress(under, Qt::LeftButton, Qt::NoModifier, point);
  QApplication::processEvents();
  QTest::mouseRelease(under, Qt::LeftButton, Qt::NoModifier, point);
}

// The warnings and other messages Qt prints while it lives, instead of
// printing them.
class QtMessages {
 public:
  QtMessages() : before_(qInstallMessageHandler(&QtMessages::take)) { current() = this; }
  ~QtMessages() {
    qInstallMessageHandler(before_);
    current() = nullptr;
  }
  QtMessages(const QtMessages&) = delete;
  QtMessages& operator=(const QtMessages&) = delete;
  std::vector<std::string> seen;

 private:
  static QtMessages*& current() {
    static QtMessages* c = nullptr;
    return c;
  }
  static void take(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (current()) current()->seen.push_back(text.toStdString());
  }
  QtMessageHandler before_;
};

// How the pixels of a shown widget are read: drawn anew for the reading
// (QWidget::grab), or as the screen shows them now, as they were last
// painted, so that a part the widget failed to paint again shows stale.
enum class Pixels { Drawn, OnScreen };

// The pixels of `area` of a shown widget (its own coordinates).
inline QImage widget_pixels(QWidget* w, const QRect& area, Pixels how = Pixels::Drawn) {
  if (how == Pixels::Drawn) return w->grab(area).toImage();
  QWidget* window = w->window();
  const QPoint at = w->mapTo(window, area.topLeft());
  return window->screen()->grabWindow(window->winId(), at.x(), at.y(), area.width(), area.height()).toImage();
}

// What a cell of a shown grid looks like, read from its pixels:
// its background (near its top right corner, away from the text and from a
// focus frame), the colour of its top edge (where the frame of a current
// cell runs) and the darkest grey of its ink (0 black, 255 white).
struct CellLook {
  QColor back, edge;
  int darkest = 255;
};
inline CellLook cell_look(const GridBase& grid, int row, int col, Pixels how = Pixels::Drawn) {
  // The grid shows its fixed cells in frozen views of their own.
  auto* view = static_cast<QTableView*>(grid.widget());
  for (QTableView* part : view->findChildren<QTableView*>())
    if (view->isRowHidden(row) || view->isColumnHidden(col))
      if (!part->isHidden() && !part->isRowHidden(row) && !part->isColumnHidden(col)) view = part;
  const QRect r = view->visualRect(view->model()->index(row, col));
  const QImage image = widget_pixels(view->viewport(), r, how);
  CellLook look{image.pixelColor(image.width() - 5, 4), image.pixelColor(image.width() / 2, 1)};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) look.darkest = std::min(look.darkest, qGray(image.pixel(x, y)));
  return look;
}

// The colour of a shown control's outer edge, at the middle of its left
// side: where a list, a grid or a text area draws its frame.
inline QColor edge_color(QWidget* w) {
  const QImage image = w->grab().toImage();
  return image.pixelColor(0, image.height() / 2);
}
inline QColor edge_color(const Control& c) { return edge_color(c.widget()); }

// The highlight colour of the focus (the active one).
inline QColor focus_color(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Highlight); }
inline QColor focus_color(const Control& c) { return focus_color(c.widget()); }

// The pixels of the focus colour inside a shown button, its outer edge
// (where a default button is marked) aside: the dots of the frame a button
// that has the focus wears, none on a button without it.
inline int focus_marks(const CommandButton& b) {
  const QImage image = b.widget()->grab().toImage();
  const QColor focus = focus_color(b);
  int n = 0;
  for (int y = 2; y < image.height() - 2; ++y)
    for (int x = 2; x < image.width() - 2; ++x)
      if (image.pixelColor(x, y) == focus) ++n;
  return n;
}

// The pixels of a shown control tinted with the colour of the focus, in its
// hue and clearly coloured, as the base style draws the focus of an option
// box, a check box or a combo box (an outline and a frame of the focus
// colour, some of it blended into the face): none on a control drawn in
// greys alone.
inline int focus_tinted(QWidget* w) {
  const QImage image = w->grab().toImage();
  const QColor focus = focus_color(w);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int hue = std::abs(c.hsvHue() - focus.hsvHue());
      if (c.hsvSaturation() >= 40 && std::min(hue, 360 - hue) <= 15) ++n;
    }
  return n;
}

// Where the text of a shown label ends, read from its pixels inside its
// frame: the last column that holds ink (darker than mid-grey) and the
// height of the ink in the last `span` columns up to it. A text that ends
// in "…" ends in a dot a few pixels high; a text cut at the label's edge
// ends in the cut character, as high as the text, at the edge itself.
struct InkEnd {
  int right = -1;  // -1: no ink
  int height = 0;
  int room = 0;  // the last column inside the frame
};
inline InkEnd ink_end(QWidget* w, int span = 3) {
  const QImage image = w->grab().toImage();
  QRect inside = w->rect();
  if (auto* frame = qobject_cast<QFrame*>(w)) inside = frame->contentsRect();
  InkEnd end;
  end.room = inside.right();
  auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
  for (int x = inside.right(); x >= inside.left() && end.right < 0; --x)
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      if (ink(x, y)) end.right = x;
  if (end.right < 0) return end;
  int top = inside.bottom(), bottom = inside.top();
  for (int x = std::max(inside.left(), end.right - span + 1); x <= end.right; ++x)
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      if (ink(x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  end.height = bottom - top + 1;
  return end;
}

// Writes <name>.png of the window into $QDX_SCREENSHOT_DIR when that is set.
inline void screenshot(const Form& form, const std::string& name) {
  const char* dir = std::getenv("QDX_SCREENSHOT_DIR");
  if (!dir || !*dir) return;
  std::filesystem::create_directories(dir);
  form.save_image(std::string(dir) + "/" + name + ".png");
}

}  // namespace qdx::ui::testing
