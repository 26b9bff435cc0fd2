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

// The stamp line as the page shows it: "26/12/14 11:50:57".
QString stamp_text(const Stamp& stamp);

}  // namespace qdx::view
