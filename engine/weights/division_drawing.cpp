/*
 * Writes the figure records of a piece list. piece_figure_scale fits the section extent into 1800
 * drawing units each way. draw_piece_figure then writes the name and row count, the level labels,
 * the section, the piece lines, the element numbers and the dimension chains, and closes with
 * "$E". The helpers here map model coordinates through a SectionMap and skip any point that fails
 * to map.
 */
#include "engine/weights/division_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/drawings/dimension_chains.h"
#include "engine/drawings/drawing_records.h"
#include "engine/drawings/level_labels.h"
#include "engine/drawings/section_drawing.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

constexpr int kSectionX0 = 1100, kLabelX = 900;
constexpr double kSpan = 1800;
constexpr int kTopMargin = 450;
// An extent thinner than this in either direction is not drawn.
constexpr double kSmallestSpan = 0.0001;
constexpr int kNumberSize = 40;

void put_mapped_line(std::FILE* f, const SectionMap& map, double x1, double y1, double x2, double y2, int type) {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  // The line is drawn only when map.point succeeds for both ends.
  if (map.point(x1, y1, X1, Y1) && map.point(x2, y2, X2, Y2)) put_line(f, X1, Y1, X2, Y2, type, 2);
}

void draw_design_tide_line(const PieceList& list, std::FILE* f, const SectionMap& map, double xmax) {
  int Yc = 0, width = 0;
  // Draws a horizontal line at the list's cut level that runs 50 units past the section width on
  // each side; nothing is drawn if either value fails to convert.
  if (!map.y(list.cut_level, Yc) || !to_drawing_int(std::trunc(map.s * (xmax - map.xmin)), width)) return;
  put_line(f, map.x0 - 50, Yc, map.x0 + width + 50, Yc, 3, 2);
}

}  // namespace

PieceFigureScale piece_figure_scale(const DrawingExtent& e) {
  PieceFigureScale sc;
  sc.xmin = e.xmin, sc.xmax = e.xmax, sc.ymin = e.ymin, sc.ymax = e.ymax;
  const double dx = e.xmax - e.xmin, dy = e.ymax - e.ymin;
  if (!std::isfinite(dx) || !std::isfinite(dy) || dx < kSmallestSpan || dy < kSmallestSpan) return sc;
  sc.drawable = true;
  // The smaller ratio fits both directions; e.g. dx 30 and dy 20 give s 60 and H 1200 + 450 =
  // 1650, which rows() turns into 21.
  sc.s = std::min(kSpan / dx, kSpan / dy);
  // s·dy is at most 1800, so the height is a small whole number.
  sc.H = static_cast<int>(std::trunc(dy * sc.s)) + kTopMargin;
  return sc;
}

void draw_piece_lines(const PieceList& list, std::FILE* f, int x0, int y0, double s, double xmin, double ymin,
                      double xmax, PieceLineMode mode) {
  const SectionMap map{x0, y0, s, xmin, ymin};
  for (int k = 0; k < list.count; ++k) {
    const BlockPiece& p = list.piece[k];
    for (int l = 0; l < p.line_count; ++l)
      put_mapped_line(f, map, p.line_x1[l], p.line_y1[l], p.line_x2[l], p.line_y2[l], 1);
  }
  if (mode == PieceLineMode::Waterline)
    put_mapped_line(f, map, list.waterline_x1, list.waterline_y1, list.waterline_x2, list.waterline_y2, 2);
  if (mode == PieceLineMode::DesignTide) draw_design_tide_line(list, f, map, xmax);
}

void draw_piece_numbers(const Run& run, const PieceList& list, std::FILE* f, int x0, int y0, double s, double xmin,
                        double ymin) {
  const SectionMap map{x0, y0, s, xmin, ymin};
  for (int k = 0; k < list.count; ++k) {
    const BlockPiece& p = list.piece[k];
    // Only pieces of valid slots whose block is a polygon or rectangle are numbered, counting
    // elements from 1 within each piece.
    if (p.block < 0 || p.block >= kBlockSlots) continue;
    const int type = run.blocks.block[p.block].block_type;
    if (type != static_cast<int>(BlockType::Polygon) && type != static_cast<int>(BlockType::Rectangle)) continue;
    for (int e = 0; e < p.element_count; ++e) {
      const std::string number = text::sj_format("%d", e + 1);
      int X = 0, Y = 0;
      if (!map.point(p.gx[e], p.gy[e], X, Y)) continue;
      // Shifts the number left by a quarter of the text size per character (20 units for "12") and
      // offsets Y by 20.
      X -= static_cast<int>(number.size()) * kNumberSize / 4;
      put_text(f, X, Y + 20, kNumberSize, kNumberSize, number);
    }
  }
}

void draw_piece_figure(Run& run, std::FILE* f, const std::string& name, const PieceFigureScale& sc,
                       const PieceList& list, PieceLineMode mode, FigureLevel level) {
  text_printf(f, "%s\n", name.c_str());
  text_printf(f, "46  %d\n", sc.rows());
  if (sc.drawable) {
    const int H = sc.H;
    draw_suii_labels(run, f, kLabelX, H, sc.s, sc.ymin, -1, level.kind, level.level, 0);
    draw_hekitai(run, f, kSectionX0, H, sc.s, sc.xmin, sc.ymin);
    draw_piece_lines(list, f, kSectionX0, H, sc.s, sc.xmin, sc.ymin, sc.xmax, mode);
    draw_piece_numbers(run, list, f, kSectionX0, H, sc.s, sc.xmin, sc.ymin);
    for (int g : {0, 1}) draw_dim_lines_x(run, f, g, kSectionX0, H, sc.s, sc.xmin, sc.ymin, sc.ymax);
    for (int g : {2, 3}) draw_dim_lines_y(run, f, g, kSectionX0, H, sc.s, sc.xmin, sc.ymin, sc.xmax);
  }
  text_printf(f, "$E\n");
}

}  // namespace qdx::engine
