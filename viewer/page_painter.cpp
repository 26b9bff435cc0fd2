#include "viewer/page_painter.h"

#include <QFontMetricsF>
#include <algorithm>
#include <map>

#include "platform/text/cp932.h"
#include "viewer/drawing_painter.h"
#include "viewer/fonts.h"
#include "viewer/page_geometry.h"
#include "viewer/text_painter.h"

namespace qdx::view {

namespace {

const QColor kMarkColour(0xC0, 0, 0);
const QColor kQuietColour(0x60, 0x60, 0x60);

// The running head shows one line of the title: as much as stands beside
// the stamp, cut with an ellipsis; a glyph is at least a few twips wide,
// so no more of the title than fits the body's width is looked at.
QString running_title(const ComposedDocument& doc, const QFont& font, double width) {
  const int most = static_cast<int>(kBodyWidth / 20);
  const QString title = display_text(text::cut_cp932(doc.title, most)).trimmed();
  return QFontMetricsF(font).elidedText(title, Qt::ElideRight, width);
}

void running_head(QPainter& p, const Page& page) {
  const ComposedDocument& doc = *page.document;
  p.setPen(kQuietColour);
  const QFont font = sized(viewer_fonts().proportional, 150);
  p.setFont(font);
  const QRectF line(kBodyLeft, kRunningHeadBaseline - 200, kBodyWidth, 260);
  const QString stamp = display_text(doc.stamp.name) + QStringLiteral("   ") + stamp_text(doc.stamp);
  const double room = kBodyWidth - QFontMetricsF(font).horizontalAdvance(stamp) - 300;
  p.drawText(line, Qt::AlignLeft | Qt::AlignBottom, running_title(doc, font, std::max(0.0, room)));
  p.drawText(line, Qt::AlignRight | Qt::AlignBottom, stamp);
  QPen rule(kQuietColour, 8);
  p.setPen(rule);
  p.drawLine(QPointF(kBodyLeft, kRunningHeadRule), QPointF(kBodyRight, kRunningHeadRule));
  p.setPen(kQuietColour);
  p.setFont(sized(viewer_fonts().proportional, 160));
  const QRectF foot(kBodyLeft, kPageNumberBaseline - 200, kBodyWidth, 260);
  p.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("- %1 / %2 -").arg(page.number).arg(page.count));
  p.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, QString::fromStdString(doc.file_name));
}

// The title, wrapped, and the stamp line at the head of a document's first
// page.
void document_head(QPainter& p, const ComposedDocument& doc) {
  p.setPen(Qt::black);
  const auto lines = title_lines(doc);
  double baseline = kBodyTop + 420;
  for (const FlowLine& l : lines) {
    draw_flow_line(p, l, kBodyLeft, baseline);
    baseline += kTitleLineHeight;
  }
  const double below = head_height(doc) - kHeadHeight;  // the title's lines after its first
  p.setFont(sized(viewer_fonts().proportional, 180));
  p.drawText(QPointF(kBodyLeft, kBodyTop + 820 + below),
             QStringLiteral("計算日時 %1　　データ %2").arg(stamp_text(doc.stamp), display_text(doc.stamp.name)));
  p.setPen(QPen(Qt::black, 14));
  p.drawLine(QPointF(kBodyLeft, kBodyTop + 960 + below), QPointF(kBodyRight, kBodyTop + 960 + below));
}

// A heading, or the piece of one that stands on this page, its lines at
// the foot of the space it takes.
void heading(QPainter& p, const PlacedBlock& placed) {
  const Block& b = *placed.block;
  const double size = heading_font_size(b);
  const double lh = heading_line_height(b);
  const std::vector<FlowLine> own = placed.heading ? std::vector<FlowLine>() : heading_lines(b);
  const std::vector<FlowLine>& lines = placed.heading ? *placed.heading : own;
  const int first = std::clamp(placed.first_line, 0, static_cast<int>(lines.size()));
  const int end = std::clamp(first + placed.line_count, first, static_cast<int>(lines.size()));
  double baseline = placed.top + placed.height - lh * (end - first) + size * 1.15;
  p.setPen(Qt::black);
  for (int k = first; k < end; ++k) {
    draw_flow_line(p, lines[static_cast<std::size_t>(k)], kBodyLeft + heading_indent(b), baseline);
    baseline += lh;
  }
  if (b.kind == BlockKind::Chapter && end == static_cast<int>(lines.size())) {
    p.setPen(QPen(Qt::black, 10));
    const double y = placed.top + placed.height - size * 0.15;
    p.drawLine(QPointF(kBodyLeft, y), QPointF(kBodyRight, y));
  }
}

// Whether a placed block's drawing stands on its page: a drawing block's
// wherever it stands, a figure box's on the page of the box's first row, a
// grid's own drawing where the layout showed it.
bool drawing_on_page(const PlacedBlock& placed) {
  const Block& b = *placed.block;
  if (b.kind == BlockKind::Drawing) return true;
  if (b.kind != BlockKind::Grid || !b.has_drawing) return false;
  if (b.box) return b.box->row >= placed.first_line && b.box->row < placed.first_line + placed.line_count;
  return placed.drawing_here;
}

void grid(QPainter& p, const PlacedBlock& placed, ResourceFinder* pictures) {
  const Block& b = *placed.block;
  const double lh = kGridLineHeight * placed.grid_scale;
  const double column = kGridColumnWidth * placed.grid_scale;
  const double em = kGridFontSize * placed.grid_scale;
  const int end = placed.first_line + placed.line_count;
  for (int k = placed.first_line; k < end && k < static_cast<int>(b.lines.size()); ++k) {
    const GridLine& line = b.lines[static_cast<std::size_t>(k)];
    p.setPen(line.style == LineStyle::Mark ? kMarkColour : QColor(Qt::black));
    draw_grid_text(p, line.text, kBodyLeft, placed.top + (k - placed.first_line + 0.74) * lh, column, em);
  }
  // The plain table of a form without template, framed.
  if (b.frame_from >= 0) {
    const int from = std::max(b.frame_from, placed.first_line);
    const int to = std::min(end, static_cast<int>(b.lines.size()));
    if (from < to) {
      int width = 0;
      for (int k = from; k < to; ++k) width = std::max(width, b.lines[static_cast<std::size_t>(k)].text.width());
      QPen frame(kQuietColour, 6);
      p.setPen(frame);
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(kBodyLeft - 40, placed.top + (from - placed.first_line) * lh + 0.08 * lh,
                        (width + 1) * column + 80, (to - from) * lh - 0.1 * lh));
    }
  }
  if (!drawing_on_page(placed)) return;
  if (b.box) {
    const FigureBox& box = *b.box;
    const int rows = std::min(box.rows, end - box.row);
    const QRectF target(kBodyLeft + box.column * column, placed.top + (box.row - placed.first_line) * lh,
                        box.columns * column, rows * lh);
    if (!b.drawing.drawing) {
      paint_placeholder(p, target, QString::fromStdString(b.drawing_note));
      return;
    }
    paint_drawing(p, *b.drawing.drawing, drawing_extent(*b.drawing.drawing, false), target, pictures);
    return;
  }
  if (b.drawing.drawing) {
    paint_drawing(p, *b.drawing.drawing, placed.extent, placed.target, pictures);
  } else {
    paint_placeholder(p, QRectF(kBodyLeft, placed.top + 120, kBodyWidth, placed.height - 240),
                      QString::fromStdString(b.drawing_note));
  }
}

// The drawing a placed block paints on its page (none where it stands
// elsewhere, or could not be read).
const Drawing* painted_drawing(const PlacedBlock& placed) {
  return drawing_on_page(placed) ? placed.block->drawing.drawing : nullptr;
}

}  // namespace

std::set<std::string> pictures_drawn_again(const std::vector<const Page*>& pages) {
  std::map<std::string, int> drawn;
  std::set<std::string> again;
  for (const Page* page : pages) {
    ResourceFinder* pictures = page->document->resources.get();
    if (!pictures) continue;
    for (const PlacedBlock& placed : page->blocks) {
      const Drawing* drawing = painted_drawing(placed);
      if (!drawing) continue;
      for (const DrawingRecord& r : drawing->records) {
        if (r.kind != RecordKind::Bitmap) continue;
        const std::string path = pictures->picture(r.text);
        if (!path.empty() && ++drawn[path] == 2) again.insert(path);
      }
    }
  }
  return again;
}

QString stamp_text(const Stamp& s) {
  const auto& v = s.values;
  return QString::asprintf("%02d/%02d/%02d %02d:%02d:%02d", v[0], v[1], v[2], v[3], v[4], v[5]);
}

void paint_page(QPainter& painter, const Page& page) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  running_head(painter, page);
  if (page.head) document_head(painter, *page.document);
  ResourceFinder* pictures = page.document->resources.get();
  for (const PlacedBlock& placed : page.blocks) {
    const Block& b = *placed.block;
    switch (b.kind) {
      case BlockKind::Chapter:
      case BlockKind::Heading: heading(painter, placed); break;
      case BlockKind::Grid: grid(painter, placed, pictures); break;
      case BlockKind::Drawing:
        if (b.drawing.drawing) {
          paint_drawing(painter, *b.drawing.drawing, placed.extent, placed.target, pictures);
        } else {
          paint_placeholder(painter, QRectF(kBodyLeft, placed.top + 120, kBodyWidth, placed.height - 240),
                            QString::fromStdString(b.drawing_note));
        }
        break;
    }
  }
  painter.restore();
}

}  // namespace qdx::view
