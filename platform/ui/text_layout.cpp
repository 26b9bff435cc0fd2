#include "platform/ui/text_layout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qdx::ui {

namespace {

// The ascent of the 9-point UI fonts the layouts assume, as a share of their size.
constexpr double kAscentShare = 0.859;

// The text as shown: its line breaks as "\n" (item views hand them over as
// line separators), and "&" mnemonics taken out; `underline` := the index of
// the character a shown mnemonic underlines, else -1.
QString shown_text(QString text, int flags, int& underline) {
  underline = -1;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  if (!(flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic))) return text;
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != QLatin1Char('&') || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    ++i;
    if (text[i] != QLatin1Char('&') && underline < 0 && (flags & Qt::TextShowMnemonic))
      underline = static_cast<int>(out.size());
    out += text[i];
  }
  return out;
}

// A full-width character: ideographs, kana, full-width forms and Japanese
// punctuation, which a line may break before or after.
bool wide(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x2E80 && u <= 0xD7FF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) ||
         (u >= 0xFF01 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
}
// Characters a line does not begin with, and characters it does not end with.
bool no_line_start(QChar c) { return QStringLiteral("、。，．・：；？！）」』】〕ー").contains(c); }
bool no_line_end(QChar c) { return QStringLiteral("（「『【〔").contains(c); }

struct Span {
  qsizetype start = 0;
  qsizetype length = 0;
};

// The stretch (percent) at which the font's half-width characters take the
// width the layouts assume: a digit half as wide as the font's size. The Noto
// faces' proportional letters and digits are about a tenth wider; a line
// of the screens' units and numbers ("kN/m", "1172.800") fits its control
// only at their width. 100 for a face whose digits are no wider.
int half_width_stretch(const QFont& font, const QPaintDevice* device) {
  const double digit = QFontMetricsF(font, device).horizontalAdvance(QLatin1Char('0'));
  const double half = line_box(font, device).height / 2;
  if (digit <= half + 0.01) return 100;
  return std::clamp(static_cast<int>(std::floor(100 * half / digit)), 50, 100);
}

// One line laid out as the layer draws it: half-width runs at the stretch
// above, the mnemonic character underlined.
class OneLine {
 public:
  OneLine(const QString& text, const QFont& font, const QPaintDevice* device, int underline = -1)
      : layout_(text, font, device) {
    QList<QTextLayout::FormatRange> formats;
    const int stretch = half_width_stretch(font, device);
    for (qsizetype i = 0; stretch < 100 && i < text.size();) {
      qsizetype j = i;
      while (j < text.size() && !wide(text[j])) ++j;
      if (j > i) {
        QTextLayout::FormatRange run;
        run.start = static_cast<int>(i);
        run.length = static_cast<int>(j - i);
        run.format.setFontStretch(stretch);
        formats << run;
      }
      i = j + 1;
    }
    if (underline >= 0 && underline < text.size()) {
      QTextLayout::FormatRange mark;
      mark.start = underline;
      mark.length = 1;
      mark.format.setFontUnderline(true);
      for (const QTextLayout::FormatRange& r : formats)
        if (underline >= r.start && underline < r.start + r.length) mark.format.setFontStretch(stretch);
      formats << mark;
    }
    layout_.setFormats(formats);
    layout_.beginLayout();
    line_ = layout_.createLine();
    layout_.endLayout();
  }
  double width() const { return line_.isValid() ? line_.naturalTextWidth() : 0; }
  // Draws the line with its left end at x and its baseline at `baseline`.
  void draw(QPainter& painter, double x, double baseline) const {
    if (line_.isValid()) line_.draw(&painter, QPointF(x, baseline - line_.ascent()));
  }

 private:
  QTextLayout layout_;
  QTextLine line_;
};

// The lines of one paragraph (no line break inside) in `width` pixels, where
// the screens' texts were written to break: at blanks and beside full-width characters, never
// inside a run of half-width letters and digits such as "(kN/m)" or
// "1172.800" (a run wider than the line stands alone on its line, unless
// `anywhere`: then it goes on on the next line from where the line is full,
// or from after its last "/" in the line's second half, as a path reads).
void wrap_paragraph(const QString& text, qsizetype from, qsizetype to, const QFont& font, const QPaintDevice* device,
                    double width, bool anywhere, std::vector<Span>& out) {
  const QChar blank(QLatin1Char(' '));
  // A new line may start at i after a blank, or beside a full-width
  // character, unless the characters around i forbid it.
  auto may_break_before = [&](qsizetype i) {
    const QChar prev = text[i - 1], next = text[i];
    if (next == blank || no_line_start(next) || no_line_end(prev)) return false;
    return prev == blank || wide(prev) || wide(next);
  };
  // [start, end) less its trailing blanks.
  auto line = [&](qsizetype start, qsizetype end) {
    while (end > start && text[end - 1] == blank) --end;
    return Span{start, end - start};
  };
  auto fits = [&](qsizetype start, qsizetype end) {
    const Span s = line(start, end);
    return OneLine(text.mid(s.start, s.length), font, device).width() <= width;
  };
  auto after_blanks = [&](qsizetype i) {
    while (i < to && text[i] == blank) ++i;
    return i;
  };
  // Where a piece [start, end) too wide for the line is cut: after the
  // most characters that fit (at least one, a surrogate pair whole).
  auto full_line = [&](qsizetype start, qsizetype end) {
    qsizetype cut = start + 1, low = start + 2, high = end - 1;
    while (low <= high) {
      const qsizetype middle = low + (high - low) / 2;
      if (fits(start, middle)) {
        cut = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    if (text[cut - 1].isHighSurrogate() && cut < end) ++cut;
    for (qsizetype k = cut; k > start + (cut - start) / 2; --k)
      if (text[k - 1] == QLatin1Char('/')) return k;
    return cut;
  };
  bool emitted = false;
  qsizetype start = from;
  qsizetype candidate = -1;  // the last place the line could end so far
  for (qsizetype i = start + 1; i <= to; ++i) {
    if (i < to && !may_break_before(i)) continue;
    if (fits(start, i)) {
      candidate = i;
      continue;
    }
    // Up to i is too wide: end at the last place that fitted, or, when
    // nothing did, here (the piece stands alone) or where the line is full.
    const qsizetype end = candidate > start ? candidate : anywhere ? full_line(start, i) : i;
    if (end == to) break;
    out.push_back(line(start, end));
    emitted = true;
    start = after_blanks(end);
    candidate = -1;
    i = start;
  }
  if (start < to || !emitted) out.push_back(line(start, to));
}

std::vector<Span> lines_of(const QString& text, const QFont& font, const QPaintDevice* device, int width,
                           int flags) {
  std::vector<Span> out;
  qsizetype from = 0;
  for (;;) {
    const qsizetype nl = text.indexOf(QLatin1Char('\n'), from);
    const qsizetype to = nl < 0 ? text.size() : nl;
    if (flags & Qt::TextWordWrap)
      wrap_paragraph(text, from, to, font, device, width, flags & Qt::TextWrapAnywhere, out);
    else
      out.push_back({from, to - from});
    if (nl < 0) break;
    from = nl + 1;
  }
  return out;
}

// The piece shortened at its end with "…" until it fits `width`.
QString elided(const QString& piece, const QFont& font, const QPaintDevice* device, int width) {
  const QString mark(QChar(0x2026));
  for (qsizetype n = piece.size() - 1; n > 0; --n) {
    QString shorter = piece.left(n) + mark;
    if (OneLine(shorter, font, device).width() <= width) return shorter;
  }
  return mark;
}

}  // namespace

double text_width(const QString& text, const QFont& font, const QPaintDevice* device) {
  return OneLine(text, font, device).width();
}

void draw_text_line(QPainter& painter, const QString& text, double x, double baseline) {
  OneLine(text, painter.font(), painter.device()).draw(painter, x, baseline);
}

LineBox line_box(const QFont& font, const QPaintDevice* device) {
  const double dpi = device ? device->logicalDpiY() : 96.0;
  const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72.0;
  return {size, std::round(size * kAscentShare)};
}

QStringList text_lines(const QFont& font, int width, int flags, const QString& text, const QPaintDevice* device) {
  int underline = 0;
  const QString shown = shown_text(text, flags, underline);
  QStringList out;
  for (const Span& s : lines_of(shown, font, device, width, flags)) out << shown.mid(s.start, s.length);
  return out;
}

void draw_text_in_line_boxes(QPainter& painter, const QRect& rect, int flags, const QString& text,
                             Qt::TextElideMode elide) {
  if (text.isEmpty()) return;
  int underline = -1;
  const QString shown = shown_text(text, flags, underline);
  const std::vector<Span> lines = lines_of(shown, painter.font(), painter.device(), rect.width(), flags);
  const LineBox box = line_box(painter.font(), painter.device());
  const double total = static_cast<double>(lines.size()) * box.height;
  double top = rect.top();
  if (flags & Qt::AlignBottom)
    top = rect.top() + rect.height() - total;
  else if (flags & Qt::AlignVCenter)
    top = rect.top() + (rect.height() - total) / 2;
  painter.save();
  if (!(flags & Qt::TextDontClip)) {
    const int reach = static_cast<int>(std::ceil(box.height / 2));
    painter.setClipRect(QRect(rect.left(), rect.top() - reach, rect.width(), rect.height() + 2 * reach),
                        Qt::IntersectClip);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const Span& span = lines[i];
    QString piece = shown.mid(span.start, span.length);
    int mark = underline >= span.start && underline < span.start + span.length ? static_cast<int>(underline - span.start) : -1;
    if (elide != Qt::ElideNone && OneLine(piece, painter.font(), painter.device()).width() > rect.width()) {
      piece = elided(piece, painter.font(), painter.device(), rect.width());
      mark = -1;
    }
    const OneLine line(piece, painter.font(), painter.device(), mark);
    const double width = line.width();
    double x = rect.left();
    if (flags & Qt::AlignRight)
      x = rect.left() + rect.width() - width;
    else if (flags & Qt::AlignHCenter)
      x = rect.left() + (rect.width() - width) / 2;
    line.draw(painter, std::round(x), std::round(top + static_cast<double>(i) * box.height + box.ascent));
  }
  painter.restore();
}

}  // namespace qdx::ui
