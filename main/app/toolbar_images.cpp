#include "main/app/toolbar_images.h"

#include <QImage>
#include <QPainter>

#include "platform/ui/qt_bridge.h"

namespace qdx::app {

ui::Picture glyph_picture(const std::string& glyph, ui::Color tile) {
  QImage img(20, 20, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(ui::to_qcolor(tile));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(1, 1, 18, 18), 3, 3);
  QFont f = ui::to_qfont({"ＭＳ Ｐゴシック", 9, true});
  f.setPixelSize(glyph.size() > 3 ? 9 : 13);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, ui::qs(glyph));
  p.end();
  return ui::from_qimage(img);
}

}  // namespace qdx::app
