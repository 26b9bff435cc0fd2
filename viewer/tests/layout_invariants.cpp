#include "viewer/tests/layout_invariants.h"

#include <algorithm>
#include <map>

#include "viewer/page_geometry.h"

namespace qdx::view::testing {

namespace {

constexpr double kSlack = 0.5;  // twips

int rows_of(const Block& b) {
  int rows = static_cast<int>(b.lines.size());
  if (b.box) rows = std::max(rows, b.box->row + b.box->rows);
  return rows;
}

bool blank(const Block& b) {
  if (b.kind != BlockKind::Grid || b.has_drawing || b.table_head || b.caption) return false;
  for (const GridLine& l : b.lines)
    for (char c : l.text.plain())
      if (c != ' ' && c != '\t') return false;
  return true;
}

std::string where(std::size_t page, const std::string& what) { return "page " + std::to_string(page + 1) + ": " + what; }

}  // namespace

std::vector<std::string> placement_faults(const ComposedDocument& doc, const std::vector<Page>& pages) {
  std::vector<std::string> faults;
  std::map<const Block*, int> lines_placed, drawings_placed;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    double below = pages[p].head ? kBodyTop + head_height(doc) : kBodyTop;
    for (const PlacedBlock& piece : pages[p].blocks) {
      const Block& b = *piece.block;
      const std::string name = "block of line " + std::to_string(b.source_line);
      if (piece.top < below - kSlack) faults.push_back(where(p, name + " stands over what is above it"));
      if (piece.height < 0 || piece.top + piece.height > kBodyBottom + kSlack)
        faults.push_back(where(p, name + " runs below the page's body"));
      below = piece.top + piece.height;
      if (b.kind == BlockKind::Grid) {
        int columns = 0;
        for (int k = piece.first_line; k < piece.first_line + piece.line_count && k < static_cast<int>(b.lines.size()); ++k)
          columns = std::max(columns, b.lines[static_cast<std::size_t>(k)].text.width());
        if (columns * kGridColumnWidth * piece.grid_scale > kBodyWidth + kSlack)
          faults.push_back(where(p, name + " is wider than the page's body"));
        if (piece.line_count * kGridLineHeight * piece.grid_scale > piece.height + kSlack && piece.line_count > 0)
          faults.push_back(where(p, name + " has more lines than its height"));
      }
      const bool draws = (b.kind == BlockKind::Drawing) || (b.has_drawing && !b.box && piece.drawing_here);
      if (draws && !piece.target.isEmpty() &&
          (piece.target.left() < kBodyLeft - kSlack || piece.target.right() > kBodyRight + kSlack ||
           piece.target.top() < piece.top - kSlack || piece.target.bottom() > piece.top + piece.height + kSlack))
        faults.push_back(where(p, name + "'s drawing leaves its place"));
      if (piece.repeated_header || piece.own) continue;
      if (b.kind == BlockKind::Grid) lines_placed[&b] += piece.line_count;
      if (b.kind == BlockKind::Heading || b.kind == BlockKind::Chapter) lines_placed[&b] += piece.line_count;
      if (draws) ++drawings_placed[&b];
    }
  }
  const bool ended = !pages.empty() && std::any_of(pages.back().blocks.begin(), pages.back().blocks.end(),
                                                   [](const PlacedBlock& p) { return p.own != nullptr; });
  for (const Block& b : doc.blocks) {
    const std::string name = "block of line " + std::to_string(b.source_line);
    if (ended) break;  // the budgets ended the document: what follows is left out with a mark
    if (b.kind == BlockKind::Grid) {
      if (lines_placed[&b] != rows_of(b))
        faults.push_back(name + ": " + std::to_string(lines_placed[&b]) + " of its " + std::to_string(rows_of(b)) +
                         " lines placed");
      if (b.has_drawing && !b.box && drawings_placed[&b] != 1)
        faults.push_back(name + ": its drawing placed " + std::to_string(drawings_placed[&b]) + " times");
    } else if (b.kind == BlockKind::Drawing) {
      if (drawings_placed[&b] != 1) faults.push_back(name + ": placed " + std::to_string(drawings_placed[&b]) + " times");
    } else {
      const int lines = static_cast<int>(std::max<std::size_t>(1, heading_lines(b).size()));
      if (lines_placed[&b] != lines)
        faults.push_back(name + ": " + std::to_string(lines_placed[&b]) + " of its " + std::to_string(lines) +
                         " heading lines placed");
    }
  }
  return faults;
}

std::vector<std::string> chain_faults(const std::vector<Page>& pages) {
  std::vector<std::string> faults;
  for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
    const auto& placed = pages[p].blocks;
    auto last = placed.rbegin();
    while (last != placed.rend() && !last->own && !last->repeated_header && blank(*last->block)) ++last;
    if (last == placed.rend() || last->repeated_header || last->own) continue;
    const Block& b = *last->block;
    if (b.kind == BlockKind::Heading || b.kind == BlockKind::Chapter)
      faults.push_back(where(p, "ends with the heading of line " + std::to_string(b.source_line)));
    else if (b.caption)
      faults.push_back(where(p, "ends with the caption of line " + std::to_string(b.source_line)));
    else if (b.table_head && last->first_line == 0 && last->line_count == rows_of(b))
      faults.push_back(where(p, "ends with the table head of line " + std::to_string(b.source_line)));
    else if (b.kind == BlockKind::Grid && last->first_line == 0 && last->line_count <= b.head_lines)
      faults.push_back(where(p, "ends with the lines above the first field of line " + std::to_string(b.source_line)));
  }
  return faults;
}

std::string listed(const std::vector<std::string>& faults) {
  std::string out;
  for (const std::string& f : faults) out += "  " + f + "\n";
  return out;
}

}  // namespace qdx::view::testing
