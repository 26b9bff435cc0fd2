/*
 * Checks a paged layout against its composed document and returns readable fault strings; an empty
 * list means no fault was found. placement_faults walks the pages from top to bottom, checking
 * each piece against the page body and against the piece above it, and counts the lines and
 * drawings placed for each block. It then checks the repeated header form on every page, and
 * checks that every block was placed whole unless the budgets cut the document short. chain_faults
 * checks that a leading block ends on the page where what it leads into begins. All positions are
 * in twips.
 */
#include "viewer/tests/layout_invariants.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "viewer/page_geometry.h"

namespace qdx::view::testing {

namespace {

// Half a twip of tolerance on comparisons between positions held as doubles.
constexpr double kSlack = 0.5;  // twips

// A box can reach past the last line: with 4 lines and a box at row 3 spanning 2 rows, the block
// has 5 rows.
int rows_of(const Block& b) {
  int rows = static_cast<int>(b.lines.size());
  if (b.box) rows = std::max(rows, b.box->row + b.box->rows);
  return rows;
}

// Only a plain grid block, with no drawing, table head or caption, can be blank, and only if every
// line holds nothing but spaces and tabs; a grid block with no lines counts as blank.
bool blank(const Block& b) {
  if (b.kind != BlockKind::Grid || b.has_drawing || b.table_head || b.caption) return false;
  for (const GridLine& l : b.lines)
    for (char c : l.text.plain())
      if (c != ' ' && c != '\t') return false;
  return true;
}

// Page numbers in messages count from 1.
std::string where(std::size_t page, const std::string& what) { return "page " + std::to_string(page + 1) + ": " + what; }

}  // namespace

std::vector<std::string> placement_faults(const ComposedDocument& doc, const std::vector<Page>& pages) {
  std::vector<std::string> faults;
  std::map<const Block*, int> lines_placed, drawings_placed;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // The first piece may start at the body top, or below the document's head on a page that has
    // one.
    double below = pages[p].head ? kBodyTop + head_height(doc) : kBodyTop;
    for (const PlacedBlock& piece : pages[p].blocks) {
      const Block& b = *piece.block;
      const std::string name = "block of line " + std::to_string(b.source_line);
      // A piece starting more than the slack above the bottom of the piece before it overlaps that
      // piece.
      if (piece.top < below - kSlack) faults.push_back(where(p, name + " stands over what is above it"));
      if (piece.height < 0 || piece.top + piece.height > kBodyBottom + kSlack)
        faults.push_back(where(p, name + " runs below the page's body"));
      // The bottom moves down piece by piece, so the pieces are expected in top-to-bottom order.
      below = piece.top + piece.height;
      if (b.kind == BlockKind::Grid) {
        int columns = 0;
        // The widest of the piece's own lines decides the width, with the range clipped to the
        // block's lines.
        for (int k = piece.first_line; k < piece.first_line + piece.line_count && k < static_cast<int>(b.lines.size()); ++k)
          columns = std::max(columns, b.lines[static_cast<std::size_t>(k)].text.width());
        if (columns * kGridColumnWidth * piece.grid_scale > kBodyWidth + kSlack)
          faults.push_back(where(p, name + " is wider than the page's body"));
        if (piece.line_count * kGridLineHeight * piece.grid_scale > piece.height + kSlack && piece.line_count > 0)
          faults.push_back(where(p, name + " has more lines than its height"));
      }
      // A grid block's drawing counts only on the piece marked drawing_here, and never when the
      // block has a box.
      const bool draws = (b.kind == BlockKind::Drawing) || (b.has_drawing && !b.box && piece.drawing_here);
      if (draws && !piece.target.isEmpty() &&
          (piece.target.left() < kBodyLeft - kSlack || piece.target.right() > kBodyRight + kSlack ||
           piece.target.top() < piece.top - kSlack || piece.target.bottom() > piece.top + piece.height + kSlack))
        faults.push_back(where(p, name + "'s drawing leaves its place"));
      // Repeated headers and the budgets' own marks are not counted toward any block's placement.
      if (piece.repeated_header || piece.own) continue;
      // Grid lines are summed across pages, so a block split over several pages adds up to its
      // rows.
      if (b.kind == BlockKind::Grid) lines_placed[&b] += piece.line_count;
      if (b.kind == BlockKind::Heading || b.kind == BlockKind::Chapter) lines_placed[&b] += piece.line_count;
      if (draws) ++drawings_placed[&b];
    }
  }
  // The header form in force where a page begins, that of the first piece
  // of the document on it, stands at its top: on every page but the first,
  // which has the document's head instead.
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const auto& placed = pages[p].blocks;
    // The first real piece, which is neither a repeated header nor a budget mark, decides which
    // header form is in force.
    const auto first = std::find_if(placed.begin(), placed.end(),
                                    [](const PlacedBlock& b) { return !b.repeated_header && !b.own; });
    // Starting at index 1, any repeated header not at the very top is a fault.
    for (std::size_t k = 1; k < placed.size(); ++k)
      if (placed[k].repeated_header) faults.push_back(where(p, "a header form stands below the page's top"));
    if (first == placed.end()) continue;  // only marks of the budgets: nothing to tell the header by
    const int header = first->block->header;
    // Pages with the document's head, and blocks with no header or an out-of-range index, have no
    // form in force.
    const bool in_force = !pages[p].head && header >= 0 && header < static_cast<int>(doc.headers.size());
    const Block* top = !placed.empty() && placed.front().repeated_header ? placed.front().block : nullptr;
    const std::string name = "block of line " + std::to_string(first->block->source_line);
    if (!in_force && top)
      faults.push_back(where(p, "a header form stands above " + name + ", which has none in force"));
    if (!in_force) continue;
    const Block& expected = doc.headers[static_cast<std::size_t>(header)];
    // The form is matched by address, so it must be the entry in doc.headers itself.
    if (top != &expected)
      faults.push_back(where(p, "the header form " + std::to_string(header) + " in force at " + name + " is " +
                                    (top ? "not the one at the top" : "missing")));
    else if (placed.front().line_count != static_cast<int>(expected.lines.size()) ||
             std::abs(placed.front().top - kBodyTop) > kSlack)
      faults.push_back(where(p, "the header form " + std::to_string(header) + " is not shown whole at the top"));
  }
  // A budget mark on the last page means the budgets ended the document early.
  const bool ended = !pages.empty() && std::any_of(pages.back().blocks.begin(), pages.back().blocks.end(),
                                                   [](const PlacedBlock& p) { return p.own != nullptr; });
  for (const Block& b : doc.blocks) {
    const std::string name = "block of line " + std::to_string(b.source_line);
    if (ended) break;  // the budgets ended the document: what follows is left out with a mark
    if (b.kind == BlockKind::Grid) {
      // Taking operator[] gives 0 for a block never placed, so an unplaced block shows as "0 of
      // its n lines".
      if (lines_placed[&b] != rows_of(b))
        faults.push_back(name + ": " + std::to_string(lines_placed[&b]) + " of its " + std::to_string(rows_of(b)) +
                         " lines placed");
      if (b.has_drawing && !b.box && drawings_placed[&b] != 1)
        faults.push_back(name + ": its drawing placed " + std::to_string(drawings_placed[&b]) + " times");
    } else if (b.kind == BlockKind::Drawing) {
      if (drawings_placed[&b] != 1) faults.push_back(name + ": placed " + std::to_string(drawings_placed[&b]) + " times");
    } else {
      // A heading or chapter block expects at least one line, even when heading_lines returns
      // none.
      const int lines = static_cast<int>(std::max<std::size_t>(1, heading_lines(b).size()));
      if (lines_placed[&b] != lines)
        faults.push_back(name + ": " + std::to_string(lines_placed[&b]) + " of its " + std::to_string(lines) +
                         " heading lines placed");
    }
  }
  return faults;
}

// leads tells, by block index, which blocks must stay on the same page as what follows them.
std::vector<std::string> chain_faults(const ComposedDocument& doc, const std::vector<Page>& pages, const LeadTest& leads) {
  std::vector<std::string> faults;
  // The first and last page of each block.
  std::vector<int> first(doc.blocks.size(), -1), last(doc.blocks.size(), -1);
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (const PlacedBlock& piece : pages[p].blocks) {
      if (piece.repeated_header || piece.own) continue;
      // The index comes from pointer arithmetic, so every placed block must point into doc.blocks.
      const auto i = static_cast<std::size_t>(piece.block - doc.blocks.data());
      if (first[i] < 0) first[i] = static_cast<int>(p);
      last[i] = static_cast<int>(p);
    }
  for (std::size_t i = 0; i < doc.blocks.size(); ++i) {
    // Only leading blocks that were placed somewhere are checked.
    if (!leads(i) || last[i] < 0) continue;
    std::size_t j = i + 1;
    while (j < doc.blocks.size() && (leads(j) || blank(doc.blocks[j]))) ++j;
    // No check is made when nothing follows, when a chapter follows, or when the follower was
    // never placed.
    if (j >= doc.blocks.size() || doc.blocks[j].kind == BlockKind::Chapter || first[j] < 0) continue;
    // The follower must begin on the page where the lead ends; the fault is reported on the lead's
    // last page.
    if (first[j] != last[i])
      faults.push_back(where(static_cast<std::size_t>(last[i]), "what leads from line " +
                                                                   std::to_string(doc.blocks[i].source_line) +
                                                                   " into line " + std::to_string(doc.blocks[j].source_line) +
                                                                   " ends here, and that begins on page " +
                                                                   std::to_string(first[j] + 1)));
  }
  return faults;
}

// Each fault is indented two spaces and ends with a newline; an empty list gives an empty string.
std::string listed(const std::vector<std::string>& faults) {
  std::string out;
  for (const std::string& f : faults) out += "  " + f + "\n";
  return out;
}

}  // namespace qdx::view::testing
