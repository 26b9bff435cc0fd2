#include "viewer/page_layout.h"

#include <algorithm>
#include <cmath>

#include "viewer/drawing_painter.h"
#include "viewer/fonts.h"
#include "viewer/page_geometry.h"

namespace qdx::view {

namespace {

constexpr double kDrawingGap = 120;          // above and below a drawing
constexpr double kMissingDrawingHeight = 1200;
constexpr double kMaxHeaderShare = 1.0 / 3;  // a taller header form is not repeated
// How far past a heading or table head the paginator looks for the start
// of what follows (headings, heads and blank lines between).
constexpr std::size_t kLeadReach = 16;

double space_before(const Block& b) {
  if (b.kind == BlockKind::Chapter) return 200;
  static const double by_level[] = {260, 180, 120, 100};
  return by_level[std::clamp(b.level, 0, 3)];
}

int heading_line_count(const Block& b) { return static_cast<int>(std::max<std::size_t>(1, heading_lines(b).size())); }

double heading_height(const Block& b) { return space_before(b) + heading_line_count(b) * heading_line_height(b); }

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

// The lines a form's first piece on a page must hold: its lines above its
// first field and two more, or as many as it has.
int first_lines(const Block& b) { return std::min(std::max(1, grid_rows(b)), b.head_lines + 2); }

// Blank lines only (the generic row forms placed empty, for space): they
// neither end what comes before them nor start what follows.
bool is_blank(const Block& b) {
  if (b.kind != BlockKind::Grid || b.has_drawing || b.table_head || b.lines.size() > 8) return false;
  for (const GridLine& l : b.lines)
    if (!trim_blanks(l.text.plain()).empty()) return false;
  return true;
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
  explicit Paginator(const ComposedDocument& doc) : doc_(doc), blocks_(doc.blocks) {
    blank_.reserve(blocks_.size());
    for (const Block& b : blocks_) blank_.push_back(is_blank(b));
  }

  std::vector<Page> run() {
    new_page(-1);
    pages_.back().head = true;
    y_ = kBodyTop + head_height(doc_);
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
      const Block& b = blocks_[i];
      if (b.keep_group >= 0 && (i == 0 || blocks_[i - 1].keep_group != b.keep_group)) keep_group(i);
      switch (b.kind) {
        case BlockKind::Chapter:
        case BlockKind::Heading: heading(i); break;
        case BlockKind::Drawing: drawing(b); break;
        case BlockKind::Grid:
          if (b.table_head) table_head(i);
          grid(b);
          break;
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

  // Whether a placed block (of the document, not a repeated header) is
  // blank lines only.
  bool blank(const Block* b) const { return blank_[static_cast<std::size_t>(b - blocks_.data())]; }

  // A placed piece that must stand on the page of what follows it: a piece
  // of a heading, or a table's head placed whole.
  static bool leads(const PlacedBlock& p) {
    const Block& b = *p.block;
    if (b.kind == BlockKind::Heading || b.kind == BlockKind::Chapter) return true;
    return b.table_head && p.first_line == 0 && p.line_count == grid_rows(b);
  }

  // The leading pieces at the foot of the page (with the blank lines after
  // them), taken off it to go on to the next page, unless nothing else
  // stands on it.
  std::vector<PlacedBlock> trailing_leads() {
    if (pages_.empty()) return {};
    auto& old = pages_.back().blocks;
    std::size_t start = old.size();
    for (std::size_t k = old.size(); k > 0; --k) {
      const PlacedBlock& p = old[k - 1];
      if (p.repeated_header) break;
      if (leads(p)) {
        start = k - 1;
        continue;
      }
      if (!blank(p.block)) break;
    }
    bool other = false;
    for (std::size_t i = 0; i < start; ++i) other = other || !old[i].repeated_header;
    if (!other || start == old.size()) return {};
    std::vector<PlacedBlock> carried(old.begin() + static_cast<long>(start), old.end());
    old.resize(start);
    return carried;
  }

  // A new page, with the header form in force at the top, then (with
  // `carry`) what leads into the block that did not fit on the page before.
  // A table's head carried along stands at the top itself.
  void new_page(int header, bool carry = true) {
    std::vector<PlacedBlock> carried;
    if (carry) carried = trailing_leads();
    pages_.emplace_back();
    pages_.back().number = static_cast<int>(pages_.size());
    y_ = kBodyTop;
    any_ = false;
    content_ = false;
    bool head_carried = false;
    for (const PlacedBlock& c : carried) head_carried = head_carried || c.block->table_head;
    const double h = head_carried ? 0 : header_height(header);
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
      content_ = content_ || c.block->kind == BlockKind::Grid;
      pages_.back().blocks.push_back(c);
    }
  }

  double room() const { return kBodyBottom - y_; }
  double page_room(int header) const { return kBodyHeight - header_height(header); }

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
    const int group = blocks_[first].keep_group;
    double total = 0;
    for (std::size_t i = first; i < blocks_.size() && blocks_[i].keep_group == group; ++i) total += height_of(blocks_[i]);
    if (total > room() && any_ && total <= page_room(blocks_[first].header)) new_page(blocks_[first].header);
  }

  // What must stand on the same page as the heading or head before block
  // `i`: the headings, heads and blank lines that follow, and the start of
  // the first block after them (two lines of a grid, a drawing or a form
  // with a figure whole). A chapter starts a page of its own.
  double lead_from(std::size_t i) const {
    double total = 0;
    for (std::size_t n = 0; i < blocks_.size() && n < kLeadReach; ++i, ++n) {
      const Block& b = blocks_[i];
      if (b.kind == BlockKind::Chapter) return total;
      if (b.kind == BlockKind::Heading || b.table_head || blank_[i]) {
        total += height_of(b);
        continue;
      }
      if (b.kind == BlockKind::Drawing || b.box) return total + height_of(b);
      return total + first_lines(b) * kGridLineHeight * grid_scale(b);
    }
    return total;
  }

  void heading(std::size_t i) {
    const Block& b = blocks_[i];
    if (b.kind == BlockKind::Chapter && any_) new_page(b.header);
    const double lead = std::min(lead_from(i + 1), kBodyHeight / 2);
    const double lh = heading_line_height(b);
    const int lines = heading_line_count(b);
    const double h = space_before(b) + lines * lh;
    if (h > page_room(b.header)) return split_heading(b, lines, lh, lead);
    if (any_ && h + lead > room()) new_page(b.header);
    PlacedBlock p;
    p.block = &b;
    p.line_count = lines;
    p.height = h;
    place(p);
  }

  // A heading taller than a page goes on from page to page like text; its
  // last lines stand on the page of the start of what follows it.
  void split_heading(const Block& b, int lines, double lh, double lead) {
    int line = 0;
    while (line < lines) {
      const double space = line == 0 ? space_before(b) : 0;
      const int rest = lines - line;
      int fit = static_cast<int>(std::floor((room() - space + 0.01) / lh));
      if (fit >= rest && space + rest * lh + lead > room()) fit = rest - 1;
      if (fit <= 0 && any_) {
        new_page(b.header, line == 0);  // its own lines stay where they are
        continue;
      }
      fit = std::clamp(fit, 1, rest);
      PlacedBlock p;
      p.block = &b;
      p.first_line = line;
      p.line_count = fit;
      p.height = space + fit * lh;
      place(p);
      line += fit;
      if (line < lines) new_page(b.header, false);
    }
  }

  // A table's head goes to the next page when the first row under it would
  // not stand on this one.
  void table_head(std::size_t i) {
    const Block& b = blocks_[i];
    const double need = height_of(b) + std::min(lead_from(i + 1), kBodyHeight / 2);
    if (any_ && need > room() && need <= page_room(b.header)) new_page(b.header);
  }

  // The size of a drawing about to be placed, after a page break when it
  // does not fit: a drawing under headings alone is made smaller to fit
  // beneath them, down to a little over half its size.
  DrawingSize fit_drawing(const Block& b) {
    const DrawingSize full = size_drawing(b, page_room(b.header));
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
    if (b.box && rows * lh <= page_room(b.header)) {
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
      // A form's lines above its first field do not end a page by themselves.
      if (line == 0 && b.head_lines > 0 && fit < rows && fit < first_lines(b)) fit = 0;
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
  const std::vector<Block>& blocks_;
  std::vector<bool> blank_;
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

double heading_line_height(const Block& block) { return heading_font_size(block) * 1.5; }

std::vector<FlowLine> heading_lines(const Block& block) {
  return flow_text(block.text, sized(viewer_fonts().proportional, heading_font_size(block), true),
                   kBodyWidth - heading_indent(block));
}

QFont title_font() { return sized(viewer_fonts().proportional, 360, true); }

std::vector<FlowLine> title_lines(const ComposedDocument& document) {
  return flow_text(plain_text(document.title), title_font(), kBodyWidth);
}

double head_height(const ComposedDocument& document) {
  const std::size_t lines = std::max<std::size_t>(1, title_lines(document).size());
  return kHeadHeight + static_cast<double>(lines - 1) * kTitleLineHeight;
}

std::vector<Page> paginate(const ComposedDocument& document) { return Paginator(document).run(); }

std::vector<OutlineEntry> outline(const std::vector<Page>& pages) {
  std::vector<OutlineEntry> out;
  for (std::size_t i = 0; i < pages.size(); ++i)
    for (const PlacedBlock& p : pages[i].blocks) {
      const Block& b = *p.block;
      if (p.repeated_header || (b.kind != BlockKind::Heading && b.kind != BlockKind::Chapter)) continue;
      if (p.first_line > 0) continue;  // a heading's later pieces
      QString text;
      for (const Run& r : b.text.runs) text += display_text(r.text);
      out.push_back(OutlineEntry{b.kind == BlockKind::Chapter ? -1 : b.level, text.trimmed(), static_cast<int>(i)});
    }
  return out;
}

}  // namespace qdx::view
