// Whether every control a person can see lies inside its window, read from
// the window's own geometry (the widgets' places and sizes), not from a
// picture: a control that runs past the window's edge, or that its frame
// cuts off, shows only in part (a grid without its scroll bar, a button
// without its edge).
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPoint>
#include <QRect>
#include <QTabBar>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace qdx::conditions::testing {

// A control by its kind, its text where it has one and its place in
// window pixels, so that a failure names what a person would look for.
inline std::string describe_control(QWidget* w, const QRect& r) {
  std::string s = w->metaObject()->className();
  QString text;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
  if (!text.isEmpty()) s += " \"" + text.left(20).toStdString() + "\"";
  return s + " (" + std::to_string(r.left()) + "," + std::to_string(r.top()) + ")-(" +
         std::to_string(r.right() + 1) + "," + std::to_string(r.bottom() + 1) + ")";
}

// What sticks out of `area` (pixels), as " past the right edge by 12" etc.
inline std::string overhang(const QRect& r, const QRect& area) {
  std::string s;
  auto add = [&s](const char* edge, int by) {
    if (by > 0) s += std::string(" past the ") + edge + " edge by " + std::to_string(by);
  };
  add("left", area.left() - r.left());
  add("top", area.top() - r.top());
  add("right", r.right() - area.right());
  add("bottom", r.bottom() - area.bottom());
  return s;
}

// Every control shown in `window` that does not lie wholly inside the
// window's client area, or inside the control that holds it, each as
// "<control> past the <edge> edge by <pixels> of <what holds it>". Inside a
// grid, a list, a multi-line box, a combo box or a tab row the toolkit
// places the parts (cells, scroll bars, arrows) itself, within the control.
// The window is shown first: the toolkit sizes the parts of a container
// (the pages of a tab strip) only when it is shown.
inline std::vector<std::string> controls_outside(ui::Form& window) {
  window.show();
  ui::do_events();
  QWidget* top = window.widget();
  const QRect client(0, 0, top->width(), top->height());
  std::vector<std::string> out;
  auto walk = [&](auto&& self, QWidget* holder) -> void {
    const QRect held(holder->mapTo(top, QPoint(0, 0)), holder->size());
    for (QObject* o : holder->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || w->isWindow() || !w->isVisibleTo(top) || w->width() <= 0 || w->height() <= 0) continue;
      const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
      if (!client.contains(r))
        out.push_back(describe_control(w, r) + overhang(r, client) + " of the window");
      else if (holder != top && !held.contains(r))
        out.push_back(describe_control(w, r) + overhang(r, held) + " of " + describe_control(holder, held));
      if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
          qobject_cast<QTabBar*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QMenuBar*>(w))
        continue;
      self(self, w);
    }
  };
  walk(walk, top);
  return out;
}

}  // namespace qdx::conditions::testing
