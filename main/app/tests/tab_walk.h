// Walking a window with the Tab key as a person does, to see the order in
// which its controls take the focus.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace qdx::app::testing {

// A control the walk may meet, with the name the test lists it by.
struct TabStop {
  std::string label;
  ui::Control* control;
};

// The grid (a Qt item view) that holds the focus widget `w`, if any.
inline QAbstractItemView* grid_of(QWidget* w) {
  for (; w && !w->isWindow(); w = w->parentWidget())
    if (auto* g = qobject_cast<QAbstractItemView*>(w)) return g;
  return nullptr;
}

// The control Tab goes to after the grid `g` when it leaves the grid: the
// next in the window's order that takes the focus by Tab.
inline QWidget* after_grid(QAbstractItemView* g) {
  QWidget* window = g->window();
  for (QWidget* n = g->nextInFocusChain(); n != g; n = n->nextInFocusChain()) {
    if (g->isAncestorOf(n)) continue;
    if ((n->focusPolicy() & Qt::TabFocus) && n->isVisibleTo(window) && n->isEnabled()) return n;
  }
  return nullptr;
}

// Shows `window`, puts the focus into `first` and presses Tab, listing the
// controls the focus comes to, `first` included. The walk ends when the
// focus is back in `first` or in a control that is not among `stops` (for a
// page of the main window: the first control off the page). A grid keeps
// Tab among its cells, so the walk lists it and goes on with the control
// after it in the order.
inline std::vector<std::string> tab_walk(ui::Form& window, ui::Control& first, const std::vector<TabStop>& stops,
                                         int strokes = 400) {
  window.show();
  window.widget()->activateWindow();
  QApplication::setActiveWindow(window.widget());
  ui::do_events();
  first.set_focus();
  ui::do_events();
  auto stop_with_focus = [&]() -> const TabStop* {
    QWidget* w = QApplication::focusWidget();
    if (!w) return nullptr;
    for (const TabStop& s : stops)
      if (s.control->widget() == w || s.control->widget()->isAncestorOf(w)) return &s;
    return nullptr;
  };
  std::vector<std::string> out;
  for (int i = 0; i < strokes; ++i) {
    const TabStop* s = stop_with_focus();
    if (!s || (i > 0 && s->control == &first && out.back() != s->label)) break;
    if (out.empty() || out.back() != s->label) out.push_back(s->label);
    QAbstractItemView* grid = grid_of(QApplication::focusWidget());
    QWidget* next = grid ? after_grid(grid) : nullptr;
    if (next)
      next->setFocus(Qt::TabFocusReason);
    else
      ui::focus_next_control();
    ui::do_events();
  }
  return out;
}

}  // namespace qdx::app::testing
