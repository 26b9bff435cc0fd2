#include "viewer/page_layout.h"

#include <algorithm>
#include <cmath>

#include "viewer/drawing_painter.h"
#include "viewer/fonts.h"
#include "viewer/page_geometry.h"
#include "viewer/text_painter.h"

namespace qdx::view {

namespace {

constexpr double kDrawingGap = 120;          // above and below a drawing
constexpr double kMissingDrawingHeight = 1200;
constexpr double kMaxHeaderShare = 1.0 / 3;  // a taller header form is not repeated

double space_before(const Block& b) {
  if (b.kind == BlockKind::Chapter) return 200;
  static const double by_level[] = {260, 180, 120, 100};
  return by_level[std::clamp(b.level, 0, 3)];
}

double heading_height(const Block& b) {
  const double size = heading_font_size(b);
  const auto lines = flow_text(b.text, sized(viewer_fonts().proportional, size, true), kBodyWidth - heading_indent(b));
  return space_before(b) + static_cast<double>(std::max<std::size_t>(1, lines.size())) * size * 1.5;
}

int grid_columns(const Block& b) {
  int cols = 0;
  for (const GridLine& l : b.lines) cols = std::max(cols, l.text.width());
  if (b.box) cols = std::max(cols, b.box->column + b.box->columns);
  return cols;
}

double grid_scale(const Block& b) {
  const int cols = grid_columns(b);
  return cols > kGridColumns ? static_cast<double>(kGridColumns) / cols : 1.0;
}

int grid_rows(const Block& b) {
  int rows = static_cast<int>(b.lines.size());
  if (b.box) rows = std::max(rows, b.box->row + b.box->rows);
  return rows;
}

// A drawing at its own scale, made smaller to fit the body's width and
// `max_height`: the extent shown and the height it takes.
struct DrawingSize {
  QRectF extent;
  double scale = 0;
  double height = kMissingDrawingHeight;
};

DrawingSize size_drawing(const Block& b, double max_height) {
  DrawingSize s;
  if (!b.drawing.drawing) return s;
  s.extent = drawing_extent(*b.drawing.drawing, true);
  s.scale = std::min({kTwipsPerDrawingUnit, kBodyWidth / s.extent.width(),
                      std::max(100.0, max_height - 2 * kDrawingGap) / s.extent.height()});
  s.height = s.extent.height() * s.scale + 2 * kDrawingGap;
  return s;
}

class Paginator {
 public:
  explicit Paginator(const ComposedDocument& doc) : doc_(doc) {}

  std::vector<Page> run() {
    new_page(-1);
    pages_.back().head = true;
    y_ = kBodyTop + kHeadHeight;
    const auto& blocks = doc_.blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const Block& b = blocks[i];
      if (b.keep_group >= 0 && (i == 0 || blocks[i - 1].keep_group != b.keep_group)) keep_group(i);
      switch (b.kind) {
        case BlockKind::Chapter:
        case BlockKind::Heading: heading(b, i + 1 < blocks.size() ? &blocks[i + 1] : nullptr); break;
        case BlockKind::Drawing: drawing(b); break;
        case BlockKind::Grid: grid(b); break;
      }
    }
    for (Page& p : pages_) {
      p.document = &doc_;
      p.count = static_cast<int>(pages_.size());
    }
    return std::move(pages_);
  }

 private:
  double header_height(int header) const {
    if (header < 0 || header >= static_cast<int>(doc_.headers.size())) return 0;
    const Block& h = doc_.headers[static_cast<std::size_t>(header)];
    const double height = grid_rows(h) * kGridLineHeight * grid_scale(h);
    return height <= kBodyHeight * kMaxHeaderShare ? height : 0;
  }

  // A new page, with the header form in force at the top. Headings at the
  // foot of the page left behind go along, so that a heading always stands
  // above what it heads (unless nothing else stands on that page).
  void new_page(int header) {
    std::vector<PlacedBlock> carried;
    if (!pages_.empty()) {
      auto& old = pages_.back().blocks;
      std::size_t keep = old.size();
      while (keep > 0 && !old[keep - 1].repeated_header && old[keep - 1].block->kind != BlockKind::Grid &&
             old[keep - 1].block->kind != BlockKind::Drawing)
        --keep;
      bool other = false;
      for (std::size_t i = 0; i < keep; ++i) other = other || !old[i].repeated_header;
      if (other && keep < old.size()) {
        carried.assign(old.begin() + static_cast<long>(keep), old.end());
        old.resize(keep);
      }
    }
    pages_.emplace_back();
    pages_.back().number = static_cast<int>(pages_.size());
    y_ = kBodyTop;
    any_ = false;
    content_ = false;
    const double h = header_height(header);
    if (h > 0) {
      const Block& hb = doc_.headers[static_cast<std::size_t>(header)];
      PlacedBlock p;
      p.block = &hb;
      p.top = y_;
      p.height = h;
      p.line_count = static_cast<int>(hb.lines.size());
      p.grid_scale = grid_scale(hb);
      p.drawing_here = false;
      p.repeated_header = true;
      pages_.back().blocks.push_back(p);
      y_ += h;
    }
    for (PlacedBlock& c : carried) {
      c.top = y_;
      y_ += c.height;
      any_ = true;
      pages_.back().blocks.push_back(c);
    }
  }

  double room() const { return kBodyBottom - y_; }

  void place(PlacedBlock p) {
    p.top = y_;
    y_ += p.height;
    any_ = true;
    content_ = content_ || (p.block->kind != BlockKind::Heading && p.block->kind != BlockKind::Chapter);
    pages_.back().blocks.push_back(p);
  }

  // The height a block takes when placed whole.
  double height_of(const Block& b) const {
    switch (b.kind) {
      case BlockKind::Chapter:
      case BlockKind::Heading: return heading_height(b);
      case BlockKind::Drawing: return size_drawing(b, kBodyHeight).height;
      case BlockKind::Grid: {
        double h = grid_rows(b) * kGridLineHeight * grid_scale(b);
        if (b.has_drawing && !b.box) h += size_drawing(b, kBodyHeight).height;
        return h;
      }
    }
    return 0;
  }

  // A "$R" group starts on a new page when it fits on one but not in what
  // is left of this one.
  void keep_group(std::size_t first) {
    const auto& blocks = doc_.blocks;
    const int group = blocks[first].keep_group;
    double total = 0;
    for (std::size_t i = first; i < blocks.size() && blocks[i].keep_group == group; ++i) total += height_of(blocks[i]);
    if (total > room() && any_ && total <= kBodyHeight - header_height(blocks[first].header))
      new_page(blocks[first].header);
  }

  // What must stand on the same page as a heading: the start of the block
  // after it.
  double lead_of(const Block* next) const {
    if (!next) return 0;
    switch (next->kind) {
      case BlockKind::Chapter: return 0;
      case BlockKind::Heading: return heading_height(*next);
      case BlockKind::Drawing: return height_of(*next);
      case BlockKind::Grid:
        if (next->box) return height_of(*next);
        return std::min(2, std::max(1, grid_rows(*next))) * kGridLineHeight * grid_scale(*next);
    }
    return 0;
  }

  void heading(const Block& b, const Block* next) {
    if (b.kind == BlockKind::Chapter && any_) new_page(b.header);
    const double h = heading_height(b);
    if (any_ && h + std::min(lead_of(next), kBodyHeight / 2) > room()) new_page(b.header);
    PlacedBlock p;
    p.block = &b;
    p.height = h;
    place(p);
  }

  // The size of a drawing about to be placed, after a page break when it
  // does not fit: a drawing under headings alone is made smaller to fit
  // beneath them, down to a little over half its size.
  DrawingSize fit_drawing(const Block& b) {
    const DrawingSize full = size_drawing(b, kBodyHeight - header_height(b.header));
    if (full.height <= room()) return full;
    if (!content_) {
      const DrawingSize here = size_drawing(b, room());
      if (!any_ || here.scale >= 0.6 * full.scale) return here;
    }
    new_page(b.header);
    return size_drawing(b, room());
  }

  void drawing(const Block& b) {
    const DrawingSize s = fit_drawing(b);
    PlacedBlock p;
    p.block = &b;
    p.height = s.height;
    p.extent = s.extent;
    p.target = QRectF(kBodyLeft, y_ + kDrawingGap, s.extent.width() * s.scale, s.extent.height() * s.scale);
    place(p);
  }

  void grid(const Block& b) {
    const double scale = grid_scale(b);
    const double lh = kGridLineHeight * scale;
    const int rows = grid_rows(b);
    // A form with a figure box stays whole when it fits on a page.
    if (b.box && rows * lh <= kBodyHeight - header_height(b.header)) {
      if (rows * lh > room() && any_) new_page(b.header);
      PlacedBlock p;
      p.block = &b;
      p.line_count = rows;
      p.grid_scale = scale;
      p.height = rows * lh;
      place(p);
      return;
    }
    int line = 0;
    while (line < rows) {
      int fit = static_cast<int>(std::floor((room() + 0.01) / lh));
      if (fit <= 0 && any_) {
        new_page(b.header);
        continue;
      }
      fit = std::max(fit, 1);
      const int n = std::min(fit, rows - line);
      PlacedBlock p;
      p.block = &b;
      p.first_line = line;
      p.line_count = n;
      p.grid_scale = scale;
      p.height = n * lh;
      p.drawing_here = false;
      place(p);
      line += n;
      if (line < rows) new_page(b.header);
    }
    if (b.has_drawing && !b.box) {
      const DrawingSize s = fit_drawing(b);
      PlacedBlock p;
      p.block = &b;
      p.first_line = rows;
      p.line_count = 0;
      p.grid_scale = scale;
      p.height = s.height;
      p.extent = s.extent;
      p.target = QRectF(kBodyLeft, y_ + kDrawingGap, s.extent.width() * s.scale, s.extent.height() * s.scale);
      p.drawing_here = true;
      place(p);
    }
  }

  const ComposedDocument& doc_;
  std::vector<Page> pages_;
  double y_ = kBodyTop;
  bool any_ = false;      // something stands on the page besides its header
  bool content_ = false;  // something besides headings: a block that does not fit goes on
                          // to the next page only then, else it is made to fit here
};

}  // namespace

double heading_font_size(const Block& block) {
  if (block.kind == BlockKind::Chapter) return 320;
  static const double by_level[] = {280, 240, 210, 200};
  return by_level[std::clamp(block.level, 0, 3)];
}

double heading_indent(const Block& block) {
  return block.kind == BlockKind::Chapter ? 0 : std::clamp(block.level, 0, 3) * 200.0;
}

std::vector<Page> paginate(const ComposedDocument& document) { return Paginator(document).run(); }

std::vector<OutlineEntry> outline(const std::vector<Page>& pages) {
  std::vector<OutlineEntry> out;
  for (std::size_t i = 0; i < pages.size(); ++i)
    for (const PlacedBlock& p : pages[i].blocks) {
      const Block& b = *p.block;
      if (p.repeated_header || (b.kind != BlockKind::Heading && b.kind != BlockKind::Chapter)) continue;
      QString text;
      for (const Run& r : b.text.runs) text += display_text(r.text);
      out.push_back(OutlineEntry{b.kind == BlockKind::Chapter ? -1 : b.level, text.trimmed(), static_cast<int>(i)});
    }
  return out;
}

}  // namespace qdx::view
