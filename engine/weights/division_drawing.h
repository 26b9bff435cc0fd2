// The drawings of the divided wall: one figure per water level, design tide
// or buoyancy rule, showing the section, the lines that cut each block into
// pieces, the numbers of the elements, the level labels and the dimension
// chains.
#pragma once

#include <cstdio>
#include <string>

#include "engine/drawings/drawing_extent.h"
#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// What draw_piece_lines adds to the division lines.
enum class PieceLineMode : int {
  DivisionOnly = 0,
  Waterline = 1,   // the list's sloping waterline (line type 2)
  DesignTide = 2,  // the list's cut level across the section (line type 3)
};

// The scale of one bundle's figures: the section fills at most 1800 units
// each way, the section's top-left corner at (1100, 450).
struct PieceFigureScale {
  bool drawable = false;  // false without blocks or for a section without width or height
  double s = 0, xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int H = 450;            // the drawing y of ymin
  int rows() const { return (H + 500) / 100; }
};
PieceFigureScale piece_figure_scale(const DrawingExtent& e);

// The division lines of every piece (line type 1, pen 2) and what `mode` adds.
void draw_piece_lines(const PieceList& list, std::FILE* f, int x0, int y0, double s, double xmin, double ymin,
                      double xmax, PieceLineMode mode);

// The number of each element of the pieces of polygon and rectangle blocks,
// centred on the element's centroid.
void draw_piece_numbers(const Run& run, const PieceList& list, std::FILE* f, int x0, int y0, double s, double xmin,
                        double ymin);

// The extra level of a figure's label column (the codes of draw_suii_labels).
struct FigureLevel {
  int kind = 0;
  double level = 0;
};

// One whole figure of a bundle: its name line, its row count, the labels,
// the section, the pieces and the dimension chains, and "$E". A scale that
// is not drawable gives the name line, the rows and "$E" alone.
void draw_piece_figure(Run& run, std::FILE* f, const std::string& name, const PieceFigureScale& sc,
                       const PieceList& list, PieceLineMode mode, FigureLevel level);

}  // namespace qdx::engine
