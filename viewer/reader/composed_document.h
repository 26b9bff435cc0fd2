// A report document turned into the blocks the pages are made of: headings,
// chapters, text grids (filled forms, the check list's text forms, the plain
// table of a form without template, marks of damage) and drawings, within
// the budgets of the run (document_budget.h). Every field value, every
// damaged line, every missing form or drawing and whatever a budget leaves
// out has a visible place here; the warnings say the same for the error
// stream. The drawings are those the document's lines name, and no others.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewer/reader/document_budget.h"
#include "viewer/reader/markup.h"
#include "viewer/reader/report_document.h"
#include "viewer/reader/report_folder.h"

namespace qdx::view {

enum class BlockKind { Heading, Chapter, Grid, Drawing };

enum class LineStyle : unsigned char {
  Text,  // as the form or writer has it
  Mark,  // a note of the viewer: missing form, damage
};

struct GridLine {
  StyledText text;
  LineStyle style = LineStyle::Text;
};

struct Block {
  BlockKind kind = BlockKind::Grid;
  int level = 0;     // heading level or chapter kind
  StyledText text;   // heading or chapter text
  std::vector<GridLine> lines;
  int frame_from = -1;  // the plain table of field numbers and values: its first line
  // A form's lines above its first field (its own column heads or title):
  // they stand on the page of the lines below them.
  int head_lines = 0;
  // The drawing of a drawing line, or the figure of a form.
  bool has_drawing = false;
  std::string drawing_name;  // CP932
  DrawingLookup drawing;     // drawing.drawing is nullptr when it is not drawn
  std::string drawing_note;  // why it is not drawn (UTF-8)
  std::optional<FigureBox> box;  // where on the grid; none: below the lines
  int keep_group = -1;  // blocks of one "$R" group share a number
  // A table's head form: it stands on the page of the first row under it.
  bool table_head = false;
  // A caption: a blank-line form carrying one line of title text above a
  // form or drawing; it stands on the page of what it names.
  bool caption = false;
  int header = -1;      // the header form repeated on pages that begin here
  int source_line = 0;
};

struct ComposedDocument {
  std::string file_name;
  std::string title;  // CP932
  Stamp stamp;
  std::vector<Block> blocks;
  std::vector<Block> headers;          // "$H" forms, by number
  std::vector<std::string> warnings;   // UTF-8, each naming the file
  std::shared_ptr<ResourceFinder> resources;  // for the pictures of drawings
  std::shared_ptr<RunBudget> budget;          // the run's, shared by its documents
  std::shared_ptr<DocumentWork> work;         // what painting it costs (work_meter.h)
};

// Lines wider than this many columns are wrapped (at a scale of one half
// they still fill the page's width).
constexpr int kMaxGridColumns = 224;
// A line wider than half the widest is drawn at half its size or less and
// holds as many characters as two: it counts as two against the budget of
// placed lines (kMaxPlacedLines), which so bounds the characters drawn as
// well as the lines, as drawing them is what costs. The reports' few lines
// that wide (a table of 180 columns) spend a few hundred lines more of it.
constexpr std::size_t kWideLineColumns = kMaxGridColumns / 2;
// What a grid counts for against the budget of placed lines: its lines,
// each wider than kWideLineColumns counting as two, and those its figure
// box reaches below them.
std::size_t line_cost(const Block& b);
// Said with the budget of lines where a wide line counted as two (UTF-8).
std::string wide_lines_counted();

// A header form of more lines than this (a third of a page's lines) would
// crowd every page it stands on: it is shown once where its "$H" line
// stands, marked, and not repeated.
constexpr std::size_t kMaxHeaderRows = 18;

// `budget` is the run's; without one the document is a run of its own.
ComposedDocument compose_document(const std::string& file_name, const ReportDocument& doc,
                                  std::shared_ptr<ResourceFinder> resources,
                                  std::shared_ptr<RunBudget> budget = nullptr);

}  // namespace qdx::view
