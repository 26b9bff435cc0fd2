// Whether every control a person can see lies inside its window and shows
// its whole text, read from the window's own geometry (the widgets' places
// and sizes) and from the lines the layer makes of each text, not from a
// picture: a control that runs past the window's edge, or that its frame
// cuts off, shows only in part (a grid without its scroll bar, a button
// without its edge), and a caption longer than its control loses its end.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/text_layout.h"

namespace qdx::ui::testing {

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

// How much of `text`, drawn by the layer in `area` with `flags`, falls
// outside what the control shows: "" when it shows whole, else as
// " text cut at the right by 12". A line stands in its line box and may
// reach half a line above and below the area (the layer clips there); a
// line is cut at the sides of the area.
inline std::string text_cut(const QString& text, const QFont& font, const QRect& area, int flags) {
  if (text.isEmpty() || area.width() <= 0) return {};
  const QStringList lines = text_lines(font, area.width(), flags, text);
  std::string s;
  int widest = 0;
  // Blanks at a line's end show nothing.
  for (QString line : lines) {
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    widest = std::max(widest, static_cast<int>(std::ceil(text_width(line, font))));
  }
  if (widest > area.width()) s += " text cut at the side by " + std::to_string(widest - area.width());
  const LineBox box = line_box(font);
  const double total = lines.size() * box.height;
  const double reach = std::ceil(box.height / 2);
  double room = area.height() + reach;  // a line box may reach below the area
  if (flags & (Qt::AlignVCenter | Qt::AlignBottom)) room += reach;
  if (total > room + 0.5)
    s += " text cut at the bottom by " + std::to_string(static_cast<int>(std::ceil(total - room)));
  return s;
}

// The text of a label or a button that the control cannot show whole.
inline std::string cut_text_of(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->text().isEmpty() || l->textFormat() == Qt::RichText || l->property(kElidedTextProperty).toBool()) return {};
    int flags = static_cast<int>(l->alignment());
    if (l->wordWrap()) flags |= Qt::TextWordWrap;
    const int indent = l->indent() > 0 ? l->indent() : 0;
    const QRect area = l->contentsRect().adjusted(l->margin() + indent, l->margin(), -l->margin(), -l->margin());
    return text_cut(l->text(), l->font(), area, flags | Qt::TextShowMnemonic);
  }
  auto* b = qobject_cast<QAbstractButton*>(w);
  if (!b || b->text().isEmpty() || !b->icon().isNull()) return {};
  QStyleOptionButton option;
  option.initFrom(b);
  option.text = b->text();
  QStyle::SubElement part;
  if (qobject_cast<QCheckBox*>(b))
    part = QStyle::SE_CheckBoxContents;
  else if (qobject_cast<QRadioButton*>(b))
    part = QStyle::SE_RadioButtonContents;
  else if (qobject_cast<QPushButton*>(b))
    part = QStyle::SE_PushButtonContents;
  else
    return {};
  const QRect area = b->style()->subElementRect(part, &option, b);
  return text_cut(b->text(), b->font(), area, Qt::AlignVCenter | Qt::TextShowMnemonic);
}

// The available area of a laptop's screen of 1366 x 768 pixels less a task
// bar 40 pixels high at its foot, and of a desktop's of 1920 x 1080 alike.
constexpr ScreenArea kLaptopArea{0, 0, 1366, 728, 1366, 768};
constexpr ScreenArea kDesktopArea{0, 0, 1920, 1040, 1920, 1080};

// Keeps the windows inside `area` while it lives.
class ScreenAreaScope {
 public:
  explicit ScreenAreaScope(const ScreenArea& area) { set_screen_area(area); }
  ~ScreenAreaScope() { set_screen_area({}); }
  ScreenAreaScope(const ScreenAreaScope&) = delete;
  ScreenAreaScope& operator=(const ScreenAreaScope&) = delete;
};

// Where `window` shows its layout, in window pixels: below its menu bar and
// beside the scroll bars it shows (a window that scrolls its layout).
inline QRect layout_view(Form& window) {
  QWidget* top = window.widget();
  QRect view(0, 0, top->width(), top->height());
  for (QObject* o : top->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || !w->isVisibleTo(top)) continue;
    if (qobject_cast<QMenuBar*>(w)) view.setTop(std::max(view.top(), w->geometry().bottom() + 1));
    if (auto* bar = qobject_cast<QScrollBar*>(w)) {
      if (bar->orientation() == Qt::Vertical)
        view.setRight(std::min(view.right(), bar->geometry().left() - 1));
      else
        view.setBottom(std::min(view.bottom(), bar->geometry().top() - 1));
    }
  }
  return view;
}

// The scroll bars `window` shows for its layout (nullptr for none).
inline QScrollBar* layout_scroll_bar(Form& window, Qt::Orientation orientation) {
  for (QObject* o : window.widget()->children())
    if (auto* bar = qobject_cast<QScrollBar*>(o))
      if (bar->orientation() == orientation && bar->isVisibleTo(window.widget())) return bar;
  return nullptr;
}

// Whether all of `w` (a control of `window`) is in view, where a person
// sees it without scrolling; a control larger than the view shows its start.
inline bool in_view(Form& window, QWidget* w) {
  const QRect view = layout_view(window);
  const QRect r(w->mapTo(window.widget(), QPoint(0, 0)), w->size());
  auto seen = [](int start, int length, int view_start, int view_length) {
    if (start < view_start) return false;
    return length > view_length ? start < view_start + view_length : start + length <= view_start + view_length;
  };
  return seen(r.left(), r.width(), view.left(), view.width()) && seen(r.top(), r.height(), view.top(), view.height());
}

// How far the frame of `window` (shown) runs past the screen's available
// area: "" when it lies inside, else as " past the bottom edge by 12".
inline std::string frame_outside_screen(Form& window) {
  window.show();
  do_events();
  const ScreenArea a = screen_area();
  return overhang(window.widget()->frameGeometry(), QRect(a.left, a.top, a.width, a.height));
}

// What of the layout of `window` a person cannot bring into view with its
// scroll bars, as "the layout's bottom edge out of reach by 12": scrolled to
// the start, the layout's top left shows at the view's; scrolled to the end,
// its bottom right at the view's. A window that shows its whole layout
// shows it from the view's top left to inside the view's bottom right.
inline std::vector<std::string> layout_out_of_reach(Form& window) {
  window.show();
  do_events();
  QWidget* top = window.widget();
  QWidget* layout = window.inner();
  QScrollBar* across = layout_scroll_bar(window, Qt::Horizontal);
  QScrollBar* down = layout_scroll_bar(window, Qt::Vertical);
  const QRect view = layout_view(window);
  auto placed = [&] { return QRect(layout->mapTo(top, QPoint(0, 0)), layout->size()); };
  std::vector<std::string> out;
  auto report = [&out](const char* edge, int by) {
    if (by != 0) out.push_back(std::string("the layout's ") + edge + " edge out of reach by " + std::to_string(by));
  };
  const int at_x = across ? across->value() : 0, at_y = down ? down->value() : 0;
  if (across) across->setValue(across->minimum());
  if (down) down->setValue(down->minimum());
  do_events();
  report("left", placed().left() - view.left());
  report("top", placed().top() - view.top());
  if (across) across->setValue(across->maximum());
  if (down) down->setValue(down->maximum());
  do_events();
  const QRect end = placed();
  report("right", across ? end.right() - view.right() : std::max(0, end.right() - view.right()));
  report("bottom", down ? end.bottom() - view.bottom() : std::max(0, end.bottom() - view.bottom()));
  if (across) across->setValue(at_x);
  if (down) down->setValue(at_y);
  do_events();
  return out;
}

// Every control shown in `window` that does not lie wholly inside the
// window's client area (or the layout the window scrolls through), or
// inside the control that holds it, each as
// "<control> past the <edge> edge by <pixels> of <what holds it>", and every
// label or button whose caption it cannot show whole, as "<control> text
// cut at the side by <pixels>" (a label that ends a text too long for it
// in "…", a panel of the status bar, shows it shortened, not cut). Inside a grid, a list, a multi-line box, a
// combo box or a tab row the toolkit places the parts (cells, scroll bars,
// arrows) itself, within the control. The window is shown first: the
// toolkit sizes the parts of a container (the pages of a tab strip) only
// when it is shown. A window may keep a part out of sight until a person
// enlarges it (`shown_when_enlarged`): while such a part lies wholly beyond
// the window's edge, it and what it holds are passed over.
inline std::vector<std::string> controls_outside(Form& window,
                                                 std::initializer_list<const Control*> shown_when_enlarged = {}) {
  window.show();
  do_events();
  QWidget* top = window.widget();
  // A window that scrolls its layout holds its controls beyond its edges.
  const QRect layout(window.inner()->mapTo(top, QPoint(0, 0)), window.inner()->size());
  const QRect client = QRect(0, 0, top->width(), top->height()).united(layout);
  auto out_of_sight = [&](QWidget* w, const QRect& r) {
    if (client.intersects(r)) return false;
    for (const Control* c : shown_when_enlarged)
      if (c->widget() == w) return true;
    return false;
  };
  std::vector<std::string> out;
  auto walk = [&](auto&& self, QWidget* holder) -> void {
    const QRect held(holder->mapTo(top, QPoint(0, 0)), holder->size());
    for (QObject* o : holder->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || w->isWindow() || !w->isVisibleTo(top) || w->width() <= 0 || w->height() <= 0) continue;
      const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
      if (out_of_sight(w, r)) continue;
      if (!client.contains(r))
        out.push_back(describe_control(w, r) + overhang(r, client) + " of the window");
      else if (holder != top && !held.contains(r))
        out.push_back(describe_control(w, r) + overhang(r, held) + " of " + describe_control(holder, held));
      if (const std::string cut = cut_text_of(w); !cut.empty()) out.push_back(describe_control(w, r) + cut);
      if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
          qobject_cast<QTabBar*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QMenuBar*>(w))
        continue;
      self(self, w);
    }
  };
  walk(walk, top);
  return out;
}

}  // namespace qdx::ui::testing
