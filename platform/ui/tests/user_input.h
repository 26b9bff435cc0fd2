// For GUI tests that drive a window with the mouse and keys as a person
// does (QTest's events, delivered as the window system's own): the window is
// shown and made the active one, so that a click gives the focus.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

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

}  // namespace qdx::ui::testing
