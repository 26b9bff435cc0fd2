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
// many as a page may use and more, within a bound of what they hold on a
// screen. Within a document's page each glyph is a part of the item being
// drawn (next_part): where the page's share runs out in a text, the text
// ends there. The calls, glyphs, fonts and, for a window, what the glyphs
// cover on its screen are charged to the document's meter of work.
void draw_grid_text(QPainter& painter, const StyledText& text, double x, double baseline, double column, double em);
// At most this many fonts are kept for the run, the least lately used given
// up first: more than a page's share of the meter pays for (kMaxPageWork at
// work_weight(Work::Font) a font: 7,500), so that a page never makes a font
// twice in one painting. Some 3 KB each.
constexpr std::size_t kKeptFonts = 8192;
// A screen keeps each glyph it draws in a font, for each transformation
// (zoom, turn, stretch, shear) of the font it is drawn in, when it keeps
// glyphs of that size so (screen_keeps, screen_painting.h), for as long as
// the font lives (Qt's caches of glyphs belong to the font): a page of 1,500 kanji
// some 49 pixels high keeps 3.5 MB. So the fonts kept also hold at most
// this much of a screen's glyphs, as grid_fonts_screen_bytes() estimates
// it, the least lately used given up first; the fonts of the painting
// under way (one of a page, or of the part of it the window exposes) are
// kept in any case, which the page's share of the meter bounds. A font
// given up is made again when a page asks for it, which costs that page no
// more than its first painting paid.
constexpr std::size_t kKeptScreenBytes = std::size_t{64} << 20;
// How many fonts draw_grid_text has made for a size so far, and how many
// it keeps now.
std::size_t grid_fonts_made();
std::size_t grid_fonts_kept();
// What the fonts kept hold of a screen's glyphs now, in bytes: for each
// transformation a font is drawn in on a screen some 3.5 KB, and for each
// glyph drawn in it there 100 bytes and a byte for each pixel of its box,
// stretched or turned as drawn (as measured of Qt 6.4's raster engine and
// FreeType fonts, within a tenth).
std::size_t grid_fonts_screen_bytes();
// Gives up the fonts kept: paintings after it make them again.
void give_up_grid_fonts();
// The bound of what the fonts kept hold of a screen's glyphs:
// kKeptScreenBytes, or less for a test that reaches it with few pages.
void bound_grid_fonts_screen_bytes(std::size_t bytes = kKeptScreenBytes);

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
