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
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>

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

// Every control shown in `window` that does not lie wholly inside the
// window's client area, or inside the control that holds it, each as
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
  const QRect client(0, 0, top->width(), top->height());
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
