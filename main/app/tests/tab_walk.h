// Walking a window with the Tab key as a person does, to see the order in
// which its controls take the focus.
#pragma once

#include <QApplication>
#include <QTest>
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

// Shows `window`, puts the focus into `first` and presses Tab (Shift+Tab
// when `backward`) on the focused control as a person does, listing the
// controls the focus comes to, `first` included, each once for as long as
// it keeps the focus: a grid takes Tab from one cell to the next and passes
// it on after its last cell (its first, going back), and is listed once
// however many of its cells the walk goes through. The walk ends when the
// focus comes back to `first` from another control, or comes to a control
// that is not among `stops` (for a page of the main window: the first
// control off the page), or after `strokes` presses.
inline std::vector<std::string> tab_walk(ui::Form& window, ui::Control& first, const std::vector<TabStop>& stops,
                                         bool backward = false, int strokes = 1000) {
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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);
    ui::do_events();
  }
  return out;
}

}  // namespace qdx::app::testing
