#include "viewer/page_painter.h"

#include <QFontMetricsF>
#include <algorithm>
#include <map>

#include "platform/text/cp932.h"
#include "viewer/drawing_painter.h"
#include "viewer/fonts.h"
#include "viewer/page_geometry.h"
#include "viewer/reader/work_meter.h"
#include "viewer/screen_painting.h"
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
  const QString title = running_title(doc, font, std::max(0.0, room));
  p.drawText(line, Qt::AlignLeft | Qt::AlignBottom, title);
  p.drawText(line, Qt::AlignRight | Qt::AlignBottom, stamp);
  QPen rule(kQuietColour, 8);
  p.setPen(rule);
  p.drawLine(QPointF(kBodyLeft, kRunningHeadRule), QPointF(kBodyRight, kRunningHeadRule));
  p.setPen(kQuietColour);
  p.setFont(sized(viewer_fonts().proportional, 160));
  const QRectF foot(kBodyLeft, kPageNumberBaseline - 200, kBodyWidth, 260);
  const QString number = QStringLiteral("- %1 / %2 -").arg(page.number).arg(page.count);
  const QString file = QString::fromStdString(doc.file_name);
  p.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom, number);
  p.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, file);
  charge_work(Work::Call, 5);
  charge_work(Work::Glyph, static_cast<std::size_t>(title.size() + stamp.size() + number.size() + file.size()));
  charge_screen_text(p, title + stamp, 150);
  charge_screen_text(p, number + file, 160);
  charge_screen_stroke(kBodyWidth * screen_pixels(p), false, false);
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
  const QString stamp = QStringLiteral("計算日時 %1　　データ %2").arg(stamp_text(doc.stamp), display_text(doc.stamp.name));
  p.drawText(QPointF(kBodyLeft, kBodyTop + 820 + below), stamp);
  p.setPen(QPen(Qt::black, 14));
  p.drawLine(QPointF(kBodyLeft, kBodyTop + 960 + below), QPointF(kBodyRight, kBodyTop + 960 + below));
  charge_work(Work::Call, 2);
  charge_work(Work::Glyph, static_cast<std::size_t>(stamp.size()));
  charge_screen_text(p, stamp, 180);
  charge_screen_stroke(kBodyWidth * screen_pixels(p), false, false);
}

// Where the work of a document's page stops (work_meter.h): the mark that
// says why, from `top` down (within the body), over what stands there.
void stop_mark(QPainter& p, PagePainting& items, int line, double top) {
  std::vector<StyledText> lines = wrap_columns(plain_text(text::to_cp932(items.stop(line))), kGridColumns);
  const double height = static_cast<double>(lines.size()) * kGridLineHeight;
  top = std::max(kBodyTop, std::min(top, kBodyBottom - height));
  p.fillRect(QRectF(kBodyLeft - 40, top, kBodyWidth + 80, height), Qt::white);
  p.setPen(kMarkColour);
  for (std::size_t k = 0; k < lines.size(); ++k)
    draw_grid_text(p, lines[k], kBodyLeft, top + (static_cast<double>(k) + 0.74) * kGridLineHeight, kGridColumnWidth,
                   kGridFontSize);
}

// A heading, or the piece of one that stands on this page, its lines at
// the foot of the space it takes; false where the page stops.
bool heading(QPainter& p, const PlacedBlock& placed, PagePainting& items) {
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
    if (!items.next()) {
      stop_mark(p, items, b.source_line, baseline - size * 1.15);
      return false;
    }
    draw_flow_line(p, lines[static_cast<std::size_t>(k)], kBodyLeft + heading_indent(b), baseline);
    baseline += lh;
  }
  if (b.kind == BlockKind::Chapter && end == static_cast<int>(lines.size())) {
    p.setPen(QPen(Qt::black, 10));
    const double y = placed.top + placed.height - size * 0.15;
    p.drawLine(QPointF(kBodyLeft, y), QPointF(kBodyRight, y));
    charge_work(Work::Call, 1);
    charge_screen_stroke(kBodyWidth * screen_pixels(p), false, false);
  }
  return true;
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

// A drawing in `target`, or where it is not drawn a frame with why;
// false where the page stops.
bool drawing(QPainter& p, const Block& b, const QRectF& extent, const QRectF& target, const QRectF& frame,
             ResourceFinder* pictures, PagePainting& items) {
  if (b.drawing.drawing) {
    if (paint_drawing(p, *b.drawing.drawing, extent, target, pictures, &items)) return true;
    stop_mark(p, items, b.source_line, target.top());
    return false;
  }
  if (!items.next()) {
    stop_mark(p, items, b.source_line, frame.top());
    return false;
  }
  const QString note = QString::fromStdString(b.drawing_note);
  if (exposed(p, frame)) paint_placeholder(p, frame, note);
  charge_work(Work::Call, 2);
  charge_work(Work::Glyph, static_cast<std::size_t>(note.size()));
  charge_screen_stroke(2 * (frame.width() + frame.height()) * screen_pixels(p), false, false);
  charge_screen_text(p, note, placeholder_text_size(frame, note));
  return true;
}

bool grid(QPainter& p, const PlacedBlock& placed, ResourceFinder* pictures, PagePainting& items) {
  const Block& b = *placed.block;
  const double lh = kGridLineHeight * placed.grid_scale;
  const double column = kGridColumnWidth * placed.grid_scale;
  const double em = kGridFontSize * placed.grid_scale;
  const int end = placed.first_line + placed.line_count;
  for (int k = placed.first_line; k < end && k < static_cast<int>(b.lines.size()); ++k) {
    const double top = placed.top + (k - placed.first_line) * lh;
    if (!items.next()) {
      stop_mark(p, items, b.source_line, top);
      return false;
    }
    const GridLine& line = b.lines[static_cast<std::size_t>(k)];
    p.setPen(line.style == LineStyle::Mark ? kMarkColour : QColor(Qt::black));
    draw_grid_text(p, line.text, kBodyLeft, top + 0.74 * lh, column, em);
    if (items.stopped()) {
      // Its share ran out in the line's glyphs.
      stop_mark(p, items, b.source_line, top + lh);
      return false;
    }
  }
  // The plain table of a form without template, framed.
  if (b.frame_from >= 0) {
    const int from = std::max(b.frame_from, placed.first_line);
    const int to = std::min(end, static_cast<int>(b.lines.size()));
    if (from < to) {
      const double top = placed.top + (from - placed.first_line) * lh;
      if (!items.next()) {
        stop_mark(p, items, b.source_line, top);
        return false;
      }
      int width = 0;
      for (int k = from; k < to; ++k) width = std::max(width, b.lines[static_cast<std::size_t>(k)].text.width());
      QPen frame(kQuietColour, 6);
      p.setPen(frame);
      p.setBrush(Qt::NoBrush);
      const QRectF box(kBodyLeft - 40, top + 0.08 * lh, (width + 1) * column + 80, (to - from) * lh - 0.1 * lh);
      p.drawRect(box);
      charge_work(Work::Call, 1);
      charge_screen_stroke(2 * (box.width() + box.height()) * screen_pixels(p), false, false);
    }
  }
  if (!drawing_on_page(placed)) return true;
  if (b.box) {
    const FigureBox& box = *b.box;
    const int rows = std::min(box.rows, end - box.row);
    const QRectF target(kBodyLeft + box.column * column, placed.top + (box.row - placed.first_line) * lh,
                        box.columns * column, rows * lh);
    const QRectF extent = b.drawing.drawing ? drawing_extent(*b.drawing.drawing, false) : QRectF();
    return drawing(p, b, extent, target, target, pictures, items);
  }
  return drawing(p, b, placed.extent, placed.target, QRectF(kBodyLeft, placed.top + 120, kBodyWidth, placed.height - 240),
                 pictures, items);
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

std::size_t missing_characters(const Page& page, int& first_line) {
  std::size_t total = 0;
  auto add = [&](std::size_t n, int line) {
    if (n > 0 && first_line == 0) first_line = line;
    total += n;
  };
  if (page.head) add(missing_characters(page.document->title), 1);
  for (const PlacedBlock& placed : page.blocks) {
    const Block& b = *placed.block;
    if ((b.kind == BlockKind::Heading || b.kind == BlockKind::Chapter) && placed.first_line == 0)
      add(missing_characters(b.text.bytes()), b.source_line);
    if (b.kind == BlockKind::Grid) {
      const int end = std::min(placed.first_line + placed.line_count, static_cast<int>(b.lines.size()));
      for (int k = placed.first_line; k < end; ++k)
        add(missing_characters(b.lines[static_cast<std::size_t>(k)].text.bytes()), b.source_line);
    }
    // A drawing's markup is plain characters, which have glyphs.
    if (const Drawing* drawing = painted_drawing(placed))
      for (const DrawingRecord& r : drawing->records)
        if (r.kind == RecordKind::Text) add(missing_characters(r.text), b.source_line);
  }
  return total;
}

QString stamp_text(const Stamp& s) {
  const auto& v = s.values;
  return QString::asprintf("%02d/%02d/%02d %02d:%02d:%02d", v[0], v[1], v[2], v[3], v[4], v[5]);
}

void paint_page(QPainter& painter, const Page& page) {
  // The running head stands on every page, where the page's work stops as
  // well, to say which page it is.
  PagePainting items(page.document->work.get(), page.number);
  const ScreenPage screen(painter);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  running_head(painter, page);
  bool going = true;
  if (page.head) {
    going = items.next();
    if (going) document_head(painter, *page.document);
    else stop_mark(painter, items, 1, kBodyTop);
  }
  ResourceFinder* pictures = page.document->resources.get();
  for (std::size_t k = 0; going && k < page.blocks.size(); ++k) {
    const PlacedBlock& placed = page.blocks[k];
    const Block& b = *placed.block;
    switch (b.kind) {
      case BlockKind::Chapter:
      case BlockKind::Heading: going = heading(painter, placed, items); break;
      case BlockKind::Grid: going = grid(painter, placed, pictures, items); break;
      case BlockKind::Drawing:
        going = drawing(painter, b, placed.extent, placed.target,
                        QRectF(kBodyLeft, placed.top + 120, kBodyWidth, placed.height - 240), pictures, items);
        break;
    }
  }
  painter.restore();
}

}  // namespace qdx::view
