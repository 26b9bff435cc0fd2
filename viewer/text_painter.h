// Drawing marked-up CP932 text: on a grid of columns (forms, text pages and
// drawing texts, one column per CP932 byte, so that the writers' alignment
// holds whatever width the font gives a glyph), and as flowing proportional
// text (titles and headings), wrapped to a width.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <cstddef>
#include <vector>

#include "viewer/reader/markup.h"

namespace qdx::view {

// How far below the base line a subscript's base line stands, in ems.
constexpr double kSubscriptDrop = 0.18;

// Draws `text` with its first column at `x` and its base line at
// `baseline`; a column is `column` wide and the fixed font's em is `em`.
// Each character is shown as cp932_char shows it (fonts.h), from the fixed
// font or, when it lacks the character, from the face that has it.
// Characters whose glyph is as wide as their columns stand as a text of
// them would, each after the one before; any other is centred in its
// columns (made smaller when it would overflow them), so that columns never
// drift; a script character stands at the start of its columns. The glyphs
// go out in one call for each change between the fonts (a face at a size),
// or in one for each font when the line changes more often than a report's
// line does. The fonts are made once for a size and kept for the run, as
// many as a page may use and more. Within a document's page each glyph is
// a part of the item being drawn (next_part): where the page's share runs
// out in a text, the text ends there. The calls, glyphs, fonts and, for a
// window, what the glyphs cover on its screen are charged to the
// document's meter of work.
void draw_grid_text(QPainter& painter, const StyledText& text, double x, double baseline, double column, double em);
// At most this many fonts are kept for the run, the least lately used given
// up first: more than a page's share of the meter pays for (kMaxPageWork at
// work_weight(Work::Font) a font: 7,500), so that a page never makes a font
// twice in one painting. Some 7 KB each on a screen, with the glyphs it
// keeps drawn, 3 KB in a PDF.
constexpr std::size_t kKeptFonts = 8192;
// How many fonts draw_grid_text has made for a size so far, and how many
// it keeps now.
std::size_t grid_fonts_made();
std::size_t grid_fonts_kept();
// Gives up the fonts kept: paintings after it make them again.
void give_up_grid_fonts();

struct FlowFragment {
  QString text;
  QFont font;
  double x = 0;
  double rise = 0;  // base-line shift of a subscript (+) or superscript (-)
};
struct FlowLine {
  std::vector<FlowFragment> fragments;
  double width = 0;
};

// Proportional text in `font`, cut into lines no wider than `width` (a
// line holds at least one character).
std::vector<FlowLine> flow_text(const StyledText& text, const QFont& font, double width);
// How many texts flow_text has cut into lines so far: a text is flowed
// once, however many pages it spans and however often the layout asks
// for its height.
std::size_t flowed_texts();
void draw_flow_line(QPainter& painter, const FlowLine& line, double x, double baseline);

}  // namespace qdx::view
