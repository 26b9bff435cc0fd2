// Painting one page on any paint device (the window's page view, a PDF
// writer, a printer). The painter's coordinates must be twips of the page.
#pragma once

#include <QPainter>
#include <set>
#include <string>
#include <vector>

#include "viewer/page_layout.h"

namespace qdx::view {

void paint_page(QPainter& painter, const Page& page);

// The picture files (by path) that painting the pages draws more than
// once: a PDF or a print, which paints each page once, keeps those alone.
std::set<std::string> pictures_drawn_again(const std::vector<const Page*>& pages);

// How many characters painting the page shows as 〓 for want of a glyph
// (fonts.h: cp932_char), in its title, headings, lines and drawings' texts;
// `first_line` becomes the line of the document's file where the first of
// them stands, when it is 0 and the page shows any.
std::size_t missing_characters(const Page& page, int& first_line);

// The stamp line as the page shows it: "26/12/14 11:50:57".
QString stamp_text(const Stamp& stamp);

}  // namespace qdx::view
