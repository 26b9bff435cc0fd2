#include "platform/ui/layer_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/ui/text_layout.h"

namespace qdx::ui {

namespace {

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

  // Grid cells: Qt's background, selection and focus, then the text in its
  // line boxes, wrapped at blanks and beside full-width characters. A line too wide for its
  // cell ends in "…" rather than being cut, so that no digit disappears
  // unseen.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (element != CE_ItemViewItem || !cell || cell->text.isEmpty()) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    QStyleOptionViewItem bare(*cell);
    bare.text.clear();
    QProxyStyle::drawControl(element, &bare, painter, widget);
    const QRect area =
        subElementRect(SE_ItemViewItemText, cell, widget).adjusted(kCellTextMargin, 0, -kCellTextMargin, 0);
    QPalette::ColorGroup group = (cell->state & State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell->state & State_Active)) group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(cell->rect, Qt::IntersectClip);
    painter->setFont(cell->font);
    painter->setPen(cell->palette.color(group, (cell->state & State_Selected) ? QPalette::HighlightedText
                                                                            : QPalette::Text));
    const int wrap = (cell->features & QStyleOptionViewItem::WrapText) ? Qt::TextWordWrap : 0;
    draw_text_in_line_boxes(*painter, area, static_cast<int>(cell->displayAlignment) | wrap, cell->text,
                            cell->textElideMode);
    painter->restore();
  }
};

}  // namespace

void install_layer_style() {
  if (!QApplication::instance() || dynamic_cast<LayerStyle*>(QApplication::style())) return;
  // The base is the style Qt chose for the platform, as before.
  QApplication::setStyle(new LayerStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace qdx::ui
