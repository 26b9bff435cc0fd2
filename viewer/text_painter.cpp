#include "viewer/text_painter.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>

#include "platform/text/cp932.h"
#include "viewer/fonts.h"

namespace qdx::view {

namespace {

constexpr double kScriptSize = 0.7;
constexpr double kSuperRise = -0.38;

double rise_of(Script s) { return s == Script::Super ? kSuperRise : s == Script::Sub ? kSubscriptDrop : 0; }

}  // namespace

QChar cp932_char(std::string_view bytes) {
  static QHash<quint16, QChar> cache;
  quint16 key = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() > 1) key = static_cast<quint16>(key << 8 | static_cast<unsigned char>(bytes[1]));
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  QChar c = u'?';
  if (!(bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) < 0x20)) {
    QString s = QString::fromStdString(text::from_cp932(bytes));
    if (s.size() == 1) c = s[0];
    else if (!s.isEmpty()) c = QChar(0xFFFD);
  }
  cache.insert(key, c);
  return c;
}

void draw_grid_text(QPainter& painter, const StyledText& text, double x, double baseline, double column, double em) {
  const QFont base = sized(viewer_fonts().fixed, em);
  const QFont small = sized(viewer_fonts().fixed, em * kScriptSize);
  QString run;
  int run_column = 0;
  auto flush = [&]() {
    if (run.isEmpty()) return;
    painter.setFont(base);
    painter.drawText(QPointF(x + run_column * column, baseline), run);
    run.clear();
  };
  int col = 0;
  for (const Run& r : text.runs) {
    std::size_t i = 0;
    while (i < r.text.size()) {
      const std::size_t n = cp932_char_length(r.text, i);
      const QChar c = cp932_char(std::string_view(r.text).substr(i, n));
      const double cells = static_cast<double>(n) * column;
      const double advance = fixed_advance(c) * em;
      if (r.script == Script::Normal && std::fabs(advance - cells) < 0.02 * em) {
        if (run.isEmpty()) run_column = col;
        run += c;
      } else if (c != u' ') {
        flush();
        const double size = r.script == Script::Normal ? em : em * kScriptSize;
        const double width = fixed_advance(c) * size;
        const double left = x + col * column;
        const double y = baseline + rise_of(r.script) * em;
        painter.setFont(r.script == Script::Normal ? base : small);
        if (width > cells && width > 0) {
          painter.save();
          painter.translate(left, y);
          painter.scale(cells / width, 1);
          painter.drawText(QPointF(0, 0), QString(c));
          painter.restore();
        } else {
          // A script character stands at the start of its columns, against
          // the character it belongs to; others are centred.
          const double offset = r.script == Script::Normal ? (cells - width) / 2 : 0;
          painter.drawText(QPointF(left + offset, y), QString(c));
        }
      }
      col += static_cast<int>(n);
      i += n;
    }
  }
  flush();
}

std::vector<FlowLine> flow_text(const StyledText& text, const QFont& font, double width) {
  QFont small(font);
  small.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * kScriptSize + 0.5)));
  const QFontMetricsF base_metrics(font), small_metrics(small);
  std::vector<FlowLine> lines(1);
  for (const Run& r : text.runs) {
    const bool script = r.script != Script::Normal;
    const QFontMetricsF& m = script ? small_metrics : base_metrics;
    const QString s = display_text(r.text);
    FlowFragment frag;
    frag.font = script ? small : font;
    frag.rise = rise_of(r.script) * font.pixelSize();
    frag.x = lines.back().width;
    for (QChar c : s) {
      const double a = m.horizontalAdvance(c);
      if (lines.back().width + a > width && lines.back().width > 0) {
        if (!frag.text.isEmpty()) lines.back().fragments.push_back(frag);
        lines.emplace_back();
        frag.text.clear();
        frag.x = 0;
      }
      frag.text += c;
      lines.back().width += a;
    }
    if (!frag.text.isEmpty()) lines.back().fragments.push_back(frag);
  }
  return lines;
}

void draw_flow_line(QPainter& painter, const FlowLine& line, double x, double baseline) {
  for (const FlowFragment& f : line.fragments) {
    painter.setFont(f.font);
    painter.drawText(QPointF(x + f.x, baseline + f.rise), f.text);
  }
}

}  // namespace qdx::view
