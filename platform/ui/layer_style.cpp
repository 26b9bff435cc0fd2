#include "platform/ui/layer_style.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

#include "platform/ui/text_layout.h"

namespace qdx::ui {

namespace {

// Whether the focus is on `w` or on a control inside it (a grid's cell
// editor).
bool focus_within(const QWidget* w) {
  const QWidget* focused = QApplication::focusWidget();
  return w && focused && (focused == w || w->isAncestorOf(focused));
}

class LayerStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // Labels, buttons, check and option boxes, frame titles, tabs and combo
  // boxes draw their texts here.
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override {
    if (text.isEmpty()) return;
    const QPen pen = painter->pen();
    if (role != QPalette::NoRole) painter->setPen(QPen(palette.brush(role), pen.widthF()));
    draw_text_in_line_boxes(*painter, rect, flags, text);
    painter->setPen(pen);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_ShapedFrame) {
      QProxyStyle::drawControl(element, option, painter, widget);
      mark_focused_area(option, painter, widget);
      return;
    }
    // A command button that has the focus shows it by a dotted frame inside
    // its edge, however the focus came (the base style marks it only after
    // a key), so that a default button, whose edge is marked already, looks
    // different with the focus and without it.
    if (element == CE_PushButton) {
      QProxyStyle::drawControl(element, option, painter, widget);
      if (option->state & State_HasFocus)
        dotted_frame(option, painter, subElementRect(SE_PushButtonFocusRect, option, widget));
      return;
    }
    // The open tab of a tab row that has the focus shows it the same way,
    // also when the window opened on the row.
    if (element == CE_TabBarTabLabel) {
      QProxyStyle::drawControl(element, option, painter, widget);
      if ((option->state & State_Selected) && qobject_cast<const QTabBar*>(widget) && widget->hasFocus())
        dotted_frame(option, painter, option->rect.adjusted(4, 4, -4, -3));
      return;
    }
    const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (element != CE_ItemViewItem || !cell) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    // The current cell of a grid without the focus is drawn in the
    // inactive colours, so that only the grid that has the focus shows
    // the highlight.
    QStyleOptionViewItem shown(*cell);
    if (qobject_cast<const QAbstractItemView*>(widget) && !focus_within(widget)) shown.state &= ~State_Active;
    draw_cell(shown, painter, widget);
  }

  // The current cell of a grid or list that has the focus wears a clear
  // frame, not the faint one that shows only after a key; a display grid
  // without the focus keeps its current cell's frame in grey.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // Drawn with the button or the tab.
    const bool marked_by_drawing = qobject_cast<const QPushButton*>(widget) || qobject_cast<const QTabBar*>(widget);
    if (element == PE_FrameFocusRect && marked_by_drawing) return;
    if (element != PE_FrameFocusRect || !qobject_cast<const QAbstractItemView*>(widget)) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    // A grid's frozen parts (its fixed rows and columns) are views of their
    // own inside it: the grid's focus is theirs.
    const QWidget* holder = widget->parentWidget();
    const QWidget* grid = qobject_cast<const QAbstractItemView*>(holder) ? holder : widget;
    const QPalette::ColorGroup group = focus_within(grid) ? QPalette::Active : QPalette::Inactive;
    painter->save();
    painter->setPen(QPen(option->palette.color(group, QPalette::Highlight), kCurrentCellLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    painter->restore();
  }

 private:
  static constexpr int kCurrentCellLine = 2;

  static void dotted_frame(const QStyleOption* option, QPainter* painter, const QRect& rect) {
    painter->save();
    QPen pen(option->palette.color(QPalette::Active, QPalette::Highlight), 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }

  // Grid cells: Qt's background, selection and focus, then the text in its
  // line boxes, wrapped at blanks and beside full-width characters. A line too wide for its
  // cell ends in "…" rather than being cut, so that no digit disappears
  // unseen.
  void draw_cell(const QStyleOptionViewItem& cell, QPainter* painter, const QWidget* widget) const {
    if (cell.text.isEmpty()) {
      QProxyStyle::drawControl(CE_ItemViewItem, &cell, painter, widget);
      return;
    }
    QStyleOptionViewItem bare(cell);
    bare.text.clear();
    QProxyStyle::drawControl(CE_ItemViewItem, &bare, painter, widget);
    const QRect area =
        subElementRect(SE_ItemViewItemText, &cell, widget).adjusted(kCellTextMargin, 0, -kCellTextMargin, 0);
    QPalette::ColorGroup group = (cell.state & State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & State_Active)) group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(cell.rect, Qt::IntersectClip);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, (cell.state & State_Selected) ? QPalette::HighlightedText
                                                                          : QPalette::Text));
    const int wrap = (cell.features & QStyleOptionViewItem::WrapText) ? Qt::TextWordWrap : 0;
    draw_text_in_line_boxes(*painter, area, static_cast<int>(cell.displayAlignment) | wrap, cell.text,
                            cell.textElideMode);
    painter->restore();
  }

  // A list, a grid, a text area or a scrolling text that has the focus
  // shows it in its frame, drawn in the highlight colour as a focused box
  // draws its own.
  static void mark_focused_area(const QStyleOption* option, QPainter* painter, const QWidget* widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
    if (!area || !focus_within(area) || area->frameWidth() <= 0) return;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::Highlight), 1));
    painter->setBrush(Qt::NoBrush);
    for (int inset = 0; inset < area->frameWidth(); ++inset)
      painter->drawRect(QRect(option->rect).adjusted(inset, inset, -1 - inset, -1 - inset));
    painter->restore();
  }
};

// The frames and current cells that show the focus follow it, also in the
// frozen parts of a grid (views of their own inside it, which no update of
// the grid paints again).
void redraw_focus_marks(QWidget* w) {
  for (; w; w = w->parentWidget()) {
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    if (!area) continue;
    area->update();
    area->viewport()->update();
    if (!qobject_cast<QAbstractItemView*>(area)) continue;
    for (QAbstractItemView* part : area->findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly))
      part->viewport()->update();
  }
}

}  // namespace

void install_layer_style() {
  auto* app = qobject_cast<QApplication*>(QApplication::instance());
  if (!app || dynamic_cast<LayerStyle*>(QApplication::style())) return;
  // The base is the style Qt chose for the platform, as before.
  QApplication::setStyle(new LayerStyle(QStyleFactory::create(QApplication::style()->name())));
  // The current cell of a grid without the focus, and a selection in a
  // window in the background, show in grey, not in the highlight colour of
  // the focus.
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Midlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Active, QPalette::Text));
  QApplication::setPalette(palette);
  QObject::connect(app, &QApplication::focusChanged, app, [](QWidget* old, QWidget* now) {
    // The base style marks the focus of an option box, a check box or a
    // combo box only in a window where a key has moved the focus: a window
    // that opened on one showed no focus at all, while its default button's
    // edge was marked. A window shows its focus marks as after a key,
    // however the focus came.
    if (now) now->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    redraw_focus_marks(old);
    redraw_focus_marks(now);
  });
}

}  // namespace qdx::ui
