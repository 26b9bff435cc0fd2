#include "viewer/page_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/cp932.h"
#include "viewer/drawing_painter.h"
#include "viewer/fonts.h"
#include "viewer/page_geometry.h"

namespace qdx::view {

namespace {

constexpr double kDrawingGap = 120;          // above and below a drawing
constexpr double kMissingDrawingHeight = 1200;
// A drawing under headings alone is made smaller to fit beneath them, down
// to this share of its size.
constexpr double kLeastDrawingScale = 0.6;
// How far past a heading the paginator looks for the start of what follows
// it (headings, heads, captions and blank lines between).
constexpr std::size_t kLeadReach = 16;

double space_before(const Block& b) {
  if (b.kind == BlockKind::Chapter) return 200;
  static const double by_level[] = {260, 180, 120, 100};
  return by_level[std::clamp(b.level, 0, 3)];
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

// The lines a form's first piece on a page must hold: its lines above its
// first field and two more, or as many as it has.
int first_lines(const Block& b) { return std::min(std::max(1, grid_rows(b)), b.head_lines + 2); }

// Blank lines only (the generic row forms placed empty, for space): they
// neither end what comes before them nor start what follows.
bool is_blank(const Block& b) {
  if (b.kind != BlockKind::Grid || b.has_drawing || b.table_head || b.caption || b.lines.size() > 8) return false;
  for (const GridLine& l : b.lines)
    if (!trim_blanks(l.text.plain()).empty()) return false;
  return true;
}

// A grid that stands on the page of what follows it.
bool leads_grid(const Block& b) { return b.kind == BlockKind::Grid && (b.table_head || b.caption); }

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
                      std::max(20.0, max_height - 2 * kDrawingGap) / s.extent.height()});
  s.height = s.extent.height() * s.scale + 2 * kDrawingGap;
  return s;
}

// A drawing at the least scale it is made to fit under headings.
double least_drawing_height(const Block& b, double page_room) {
  const DrawingSize full = size_drawing(b, page_room);
  if (!b.drawing.drawing) return full.height;
  return full.extent.height() * full.scale * kLeastDrawingScale + 2 * kDrawingGap;
}

class Paginator {
 public:
  Paginator(const ComposedDocument& doc, std::vector<std::string>* warnings)
      : doc_(doc), blocks_(doc.blocks), warnings_(warnings), budget_(doc.budget ? *doc.budget : own_budget_) {
    blank_.reserve(blocks_.size());
    for (const Block& b : blocks_) blank_.push_back(is_blank(b));
    flowed_.resize(blocks_.size());
  }

  std::vector<Page> run() {
    if (!start_page(-1, 0)) return {};
    pages_.back().head = true;
    y_ = kBodyTop + head_height(doc_);
    for (std::size_t i = 0; i < blocks_.size() && !stopped_; ++i) {
      current_ = i;
      const Block& b = blocks_[i];
      if (b.keep_group >= 0 && (i == 0 || blocks_[i - 1].keep_group != b.keep_group) && !keep_group(i)) break;
      switch (b.kind) {
        case BlockKind::Chapter:
        case BlockKind::Heading: heading(i); break;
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
  void warn(int line, const std::string& message) {
    if (!warnings_) return;
    std::string text = doc_.file_name;
    if (line > 0) {
      text += ' ';
      text += std::to_string(line);
      text += " 行目";
    }
    text += ": ";
    text += message;
    warnings_->push_back(std::move(text));
  }

  // A heading's lines, flowed once for every measure the layout takes of
  // it and for every page it is painted on (headings are blocks of the
  // document's own).
  const std::shared_ptr<const std::vector<FlowLine>>& flowed(const Block& b) const {
    auto& lines = flowed_[static_cast<std::size_t>(&b - blocks_.data())];
    if (!lines) lines = std::make_shared<const std::vector<FlowLine>>(heading_lines(b));
    return lines;
  }
  int heading_line_count(const Block& b) const {
    return static_cast<int>(std::max<std::size_t>(1, flowed(b)->size()));
  }
  double heading_height(const Block& b) const {
    return space_before(b) + heading_line_count(b) * heading_line_height(b);
  }

  const Block* header_block(int header) const {
    if (header < 0 || header >= static_cast<int>(doc_.headers.size())) return nullptr;
    return &doc_.headers[static_cast<std::size_t>(header)];
  }
  double header_height(int header) const {
    const Block* h = header_block(header);
    return h ? grid_rows(*h) * kGridLineHeight * grid_scale(*h) : 0;
  }

  // Whether a placed block (of the document, not a repeated header or a
  // mark of the layout) is blank lines only.
  bool blank(const PlacedBlock& p) const {
    return !p.own && !p.repeated_header && blank_[static_cast<std::size_t>(p.block - blocks_.data())];
  }

  // A placed piece that stands on the page of what follows it: a piece of
  // a heading, or a caption or a table's head placed whole.
  static bool leads(const PlacedBlock& p) {
    if (p.repeated_header || p.own) return false;
    const Block& b = *p.block;
    if (b.kind == BlockKind::Heading || b.kind == BlockKind::Chapter) return true;
    return leads_grid(b) && p.first_line == 0 && p.line_count == grid_rows(b);
  }

  // Where the chain at the foot of the page begins: the leading pieces there
  // with the blank lines between and after them (the end when there are
  // none).
  std::size_t chain_start() const {
    const auto& placed = pages_.back().blocks;
    std::size_t start = placed.size();
    for (std::size_t k = placed.size(); k > 0; --k) {
      const PlacedBlock& p = placed[k - 1];
      if (leads(p)) {
        start = k - 1;
        continue;
      }
      if (!blank(p)) break;
    }
    return start;
  }
  bool chain_at_foot() const { return chain_start() < pages_.back().blocks.size(); }

  // The part of the chain at the foot that goes on to the next page with
  // `need` (twips of what follows it): all of it when that fits on the next
  // page (under the header form in force at its first piece), else as much
  // of its end as fits (from a leading piece), else none; never all that
  // stands on the page.
  std::size_t carried_from(double need) const {
    const auto& placed = pages_.back().blocks;
    std::size_t first = 0;  // the first piece other than the header
    while (first < placed.size() && placed[first].repeated_header) ++first;
    for (std::size_t k = std::max(chain_start(), first + 1); k < placed.size(); ++k) {
      if (!leads(placed[k])) continue;
      const double room = kBodyHeight - header_height(placed[k].block->header);
      if (y_ - placed[k].top + need <= room + 0.01) return k;
    }
    return placed.size();
  }

  // Whether the page holds nothing but its header: a new page would give no
  // more room.
  bool fresh(int header) const {
    return !any_ && !pages_.back().head && room() >= kBodyHeight - header_height(header) - 0.01;
  }

  // A new page for what does not fit on this one: with `carry`, the chain at
  // the foot of this page goes along as far as it fits with `need`. False
  // when the budgets end the document here.
  bool break_page(int header, double need, bool carry = true) {
    if (pages_.empty() || fresh(header)) return true;
    return start_page(header, carry ? carried_from(need) : pages_.back().blocks.size());
  }

  // A new page for what is placed next, under `header`, or for what is
  // carried over from the page before from its piece `from` on: that begins
  // the page as if placed there, under the header form in force where it
  // stands. A "$H" line after it (as the one that names a table's head as
  // the header right after it) takes effect on the pages that follow, so
  // that head stands once. The page and its header form's lines count
  // against the budgets: false when they end the document here.
  bool start_page(int header, std::size_t from) {
    if (!budget_.pages.take(1)) {
      stop("頁が全体の上限 " + std::to_string(budget_.pages.limit()) + " 頁に達したため");
      return false;
    }
    std::vector<PlacedBlock> carried;
    if (!pages_.empty()) {
      const auto& old = pages_.back().blocks;
      carried.assign(old.begin() + static_cast<long>(from), old.end());
    }
    if (!carried.empty()) header = carried.front().block->header;
    const Block* repeated = header_block(header);
    if (repeated && !budget_.lines.take(line_cost(*repeated))) {
      const bool wide = line_cost(*repeated) > static_cast<std::size_t>(grid_rows(*repeated));
      stop("行が全体の上限 " + std::to_string(budget_.lines.limit()) + " 行" + (wide ? wide_lines_counted() : std::string()) +
           "を超えるため（頁ごとに繰り返す様式）");
      return false;
    }
    if (!pages_.empty()) pages_.back().blocks.resize(from);
    pages_.emplace_back();
    pages_.back().number = static_cast<int>(pages_.size());
    y_ = kBodyTop;
    any_ = false;
    content_ = false;
    if (repeated) {
      PlacedBlock p;
      p.block = repeated;
      p.top = y_;
      p.height = header_height(header);
      p.line_count = static_cast<int>(repeated->lines.size());
      p.grid_scale = grid_scale(*repeated);
      p.drawing_here = false;
      p.repeated_header = true;
      pages_.back().blocks.push_back(p);
      y_ += p.height;
    }
    for (PlacedBlock& c : carried) {
      c.top = y_;
      y_ += c.height;
      any_ = true;
      content_ = content_ || c.block->kind == BlockKind::Grid;
      pages_.back().blocks.push_back(c);
    }
    return true;
  }

  // The budgets end the document: a mark at the foot of the last page says
  // what is left out from where (pieces at the foot make room for it), and
  // a warning says the same. A document begun past them has no pages.
  void stop(const std::string& why) {
    stopped_ = true;
    int line = current_ < blocks_.size() ? blocks_[current_].source_line : 0;
    if (pages_.empty()) {
      warn(0, why + "、この帳票は示しません");
      return;
    }
    const std::string text = why + "、ここから先は示しません";
    // Room for the mark: the pieces at the foot give way to it.
    constexpr int kMarkLines = 3;
    auto& placed = pages_.back().blocks;
    while (room() < kMarkLines * kGridLineHeight && !placed.empty() && !placed.back().repeated_header) {
      if (!placed.back().own && placed.back().block->source_line > 0) line = placed.back().block->source_line;
      y_ = placed.back().top;
      placed.pop_back();
    }
    warn(line, text);
    const std::string worded = "［" + (line > 0 ? std::to_string(line) + " 行目: " : std::string()) + text + "］";
    auto mark = std::make_shared<Block>();
    for (StyledText& piece : wrap_columns(plain_text(text::to_cp932(worded)), kGridColumns))
      mark->lines.push_back(GridLine{std::move(piece), LineStyle::Mark});
    PlacedBlock p;
    p.block = mark.get();
    p.own = mark;
    p.line_count = std::min(static_cast<int>(mark->lines.size()), static_cast<int>(room() / kGridLineHeight));
    p.height = p.line_count * kGridLineHeight;
    place(p);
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
  bool keep_group(std::size_t first) {
    const int group = blocks_[first].keep_group;
    const int header = blocks_[first].header;
    double total = 0;
    for (std::size_t i = first; i < blocks_.size() && blocks_[i].keep_group == group; ++i) total += height_of(blocks_[i]);
    if (total > room() && any_ && total <= page_room(header)) return break_page(header, total);
    return true;
  }

  // What must stand on the same page as the end of a heading before block
  // `i`: the headings, captions, heads and blank lines that follow, and the
  // start of the first block after them (two lines of a grid, a drawing or
  // a form with a figure whole). A chapter starts a page of its own.
  double lead_from(std::size_t i) const {
    double total = 0;
    for (std::size_t n = 0; i < blocks_.size() && n < kLeadReach; ++i, ++n) {
      const Block& b = blocks_[i];
      if (b.kind == BlockKind::Chapter) return total;
      if (b.kind == BlockKind::Heading || leads_grid(b) || blank_[i]) {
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
    if (b.kind == BlockKind::Chapter && any_ && !break_page(b.header, 0, false)) return;
    const double lh = heading_line_height(b);
    const int lines = heading_line_count(b);
    const double h = space_before(b) + lines * lh;
    if (h > page_room(b.header)) return split_heading(b, lines, lh, std::min(lead_from(i + 1), kBodyHeight / 2));
    if (h > room() && !break_page(b.header, h)) return;
    PlacedBlock p;
    p.block = &b;
    p.line_count = lines;
    p.height = h;
    p.heading = flowed(b);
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
      if (fit <= 0 && !fresh(b.header)) {
        if (!break_page(b.header, space + lh, line == 0)) return;  // its own lines stay where they are
        continue;
      }
      fit = std::clamp(fit, 1, rest);
      PlacedBlock p;
      p.block = &b;
      p.first_line = line;
      p.line_count = fit;
      p.height = space + fit * lh;
      p.heading = flowed(b);
      place(p);
      line += fit;
      if (line < lines && !break_page(b.header, lh, false)) return;
    }
  }

  // The size of a drawing about to be placed, after a page break when it
  // does not fit: a drawing under headings alone is made smaller to fit
  // beneath them, down to a little over half its size.
  bool fit_drawing(const Block& b, DrawingSize& size) {
    const DrawingSize full = size_drawing(b, page_room(b.header));
    size = full;
    if (full.height <= room()) return true;
    if (!content_) {
      const DrawingSize here = size_drawing(b, room());
      if (here.height <= room() + 0.01 && (fresh(b.header) || here.scale >= kLeastDrawingScale * full.scale)) {
        size = here;
        return true;
      }
    }
    if (!break_page(b.header, least_drawing_height(b, page_room(b.header)))) return false;
    size = size_drawing(b, room());
    return true;
  }

  void drawing(const Block& b) {
    DrawingSize s;
    if (!fit_drawing(b, s)) return;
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
    // A form with a figure box, a caption and a table's head stay whole
    // when they fit on a page.
    if ((b.box || leads_grid(b)) && rows * lh <= page_room(b.header) + 0.01) {
      if (rows * lh > room() + 0.01 && !break_page(b.header, rows * lh)) return;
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
      // The first piece holds the form's lines above its first field and
      // two more, and so does one that a heading, caption or head leads
      // into.
      if (line == 0 && (b.head_lines > 0 || chain_at_foot())) {
        const int least = first_lines(b);
        if (fit < least && fit < rows && !fresh(b.header)) {
          if (!break_page(b.header, least * lh)) return;
          continue;
        }
      }
      if (fit <= 0 && !fresh(b.header)) {
        if (!break_page(b.header, lh, line == 0)) return;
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
      if (line < rows && !break_page(b.header, lh, false)) return;
    }
    if (b.has_drawing && !b.box) {
      DrawingSize s;
      if (!fit_drawing(b, s)) return;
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
  std::vector<std::string>* warnings_;
  RunBudget own_budget_;
  RunBudget& budget_;
  std::vector<bool> blank_;
  mutable std::vector<std::shared_ptr<const std::vector<FlowLine>>> flowed_;  // by block
  std::vector<Page> pages_;
  std::size_t current_ = 0;  // the block being placed
  double y_ = kBodyTop;
  bool any_ = false;      // something stands on the page besides its header
  bool content_ = false;  // something besides headings: a block that does not fit goes on
                          // to the next page only then, else it is made to fit here
  bool stopped_ = false;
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

std::vector<Page> paginate(const ComposedDocument& document, std::vector<std::string>* warnings) {
  return Paginator(document, warnings).run();
}

std::vector<OutlineEntry> outline(const std::vector<Page>& pages) {
  std::vector<OutlineEntry> out;
  for (std::size_t i = 0; i < pages.size(); ++i)
    for (const PlacedBlock& p : pages[i].blocks) {
      const Block& b = *p.block;
      if (p.repeated_header || (b.kind != BlockKind::Heading && b.kind != BlockKind::Chapter)) continue;
      if (p.first_line > 0) continue;  // a heading's later pieces
      const QString text = display_text(b.text.bytes());
      out.push_back(OutlineEntry{b.kind == BlockKind::Chapter ? -1 : b.level, text.trimmed(), static_cast<int>(i)});
    }
  return out;
}

}  // namespace qdx::view
