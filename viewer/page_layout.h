// Cutting a composed document into A4 pages: the document's head on its
// first page, chapters on a new page, "$R" groups on one page when they fit
// on one, forms and headings taller than a page split only between lines,
// drawings whole (made smaller to fit a page when they are taller), and at
// the top of every later page the "$H" header form in force where that
// page begins (at its first piece, also one a chain carries there): a "$H"
// line takes effect from the page after its own. Keeping with what follows
// is a chain: headings, captions and a table's head form stand on the page
// of the start of what follows them (blank lines between do not count),
// down to the first row; the chain gives way, its first links staying
// behind, where it would not fit on a page with that start. Nothing stands
// outside its page's body.
//
// Pages and the header forms painted on each count against the run's
// budgets: where they run out the document ends with a mark saying what is
// left out from there, a document begun past them has no pages, and the
// warnings name both.
#pragma once

#include <QRectF>
#include <memory>
#include <string>
#include <vector>

#include "viewer/reader/composed_document.h"
#include "viewer/text_painter.h"

namespace qdx::view {

struct PlacedBlock {
  const Block* block = nullptr;
  double top = 0;  // twips
  double height = 0;
  // Grids and headings: the lines shown here; grids: the scale of the font
  // (below 1 when the form is wider than the page), and whether the
  // drawing below the lines is shown here.
  int first_line = 0;
  int line_count = 0;
  double grid_scale = 1;
  bool drawing_here = true;
  // Drawings: the extent shown (drawing units) and where (page twips).
  QRectF extent;
  QRectF target;
  bool repeated_header = false;
  // Headings: the lines of the whole heading, flowed once for all its
  // pieces.
  std::shared_ptr<const std::vector<FlowLine>> heading;
  // A mark the layout makes (`block` points into it).
  std::shared_ptr<const Block> own;
};

struct Page {
  const ComposedDocument* document = nullptr;
  int number = 1;      // within its document
  int count = 1;       // pages of its document
  bool head = false;   // the document's title and stamp stand on it
  std::vector<PlacedBlock> blocks;
};

// The entries of a document's outline: its headings and chapters with the
// page (within the document, from 0) they stand on.
struct OutlineEntry {
  int level = 0;  // chapters -1, headings 0 to 3
  QString text;
  int page = 0;
};

// The pages of a document, within the budget of its run (document.budget);
// what the layout leaves out is named in `warnings` when given.
std::vector<Page> paginate(const ComposedDocument& document, std::vector<std::string>* warnings = nullptr);
std::vector<OutlineEntry> outline(const std::vector<Page>& pages);

// Heights and metrics shared with the painter.
double heading_font_size(const Block& block);
double heading_indent(const Block& block);
double heading_line_height(const Block& block);
// The lines of a heading's text, wrapped to the body's width.
std::vector<FlowLine> heading_lines(const Block& block);
// The document's title on its first page, wrapped to the body's width, and
// the height of the head it stands in with the stamp line.
QFont title_font();
std::vector<FlowLine> title_lines(const ComposedDocument& document);
double head_height(const ComposedDocument& document);
constexpr double kHeadHeight = 1240;  // the head with a title of one line
constexpr double kTitleLineHeight = 540;

}  // namespace qdx::view
