/*
 * Turns a polygon or rectangle block into one weight piece made of elements. split_polygon_block
 * reads the block outline and, when needed, clips it at a line with clip_outline_by_line. It
 * divides each kept part with blk_dv, and take_division appends the elements with their side's
 * unit weight and the inner division lines to the piece. point_stays decides which outline points
 * belong to a side; points on the line count for both sides, so both parts share the cut edge.
 */
#include "engine/weights/polygon_split.h"

#include <cmath>

#include "engine/drawings/plane_geometry.h"
#include "engine/input/block_reader.h"
#include "engine/weights/polygon_division.h"
#include "engine/weights/split_storage.h"
#include "shared/outline_crossing.h"

namespace qdx::engine {

namespace {

bool same_point(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) < 0.0001 && std::fabs(ay - by) < 0.0001;
}

// Beyond either end of the segment (x outside x1..x2, or within 0.0001 of an end), the line is
// taken as level at that end's y. Between the ends, the sign of signed_distance_to_line decides.
// Points on the level or on the line stay on both sides.
bool point_stays(double x, double y, double x1, double y1, double x2, double y2, bool above) {
  auto against = [&](double level) {
    if (std::fabs(y - level) < 0.0001) return true;
    return above ? y > level : y < level;
  };
  if (x < x1 || std::fabs(x - x1) < 0.0001) return against(y1);
  if (x > x2 || std::fabs(x - x2) < 0.0001) return against(y2);
  const double d = signed_distance_to_line(x1, y1, x2, y2, x, y);
  return above ? d > -1e-9 : d < 1e-9;
}

// Adds the elements and the inner lines of one division to the piece.
void take_division(const Run& run, BlockPiece& piece, const PolygonDivision& div, double gamma, double weight_length,
                   const std::vector<double>& px, const std::vector<double>& py, int mode, double y1, double y2) {
  for (int k = 0; k < div.el_count; ++k) {
    const int e = add_element(piece);
    // Sizes and centroids come from the division in metres. Divisor 2 marks a triangle and 1 a
    // rectangle, and the multiplier is always 1.
    piece.base[e] = run.marume(div.el_base[k], 0.001, 0);
    piece.height[e] = run.marume(div.el_height[k], 0.001, 0);
    piece.gx[e] = run.marume(div.el_gx[k], 0.001, 0);
    piece.gy[e] = run.marume(div.el_gy[k], 0.001, 0);
    piece.extension[e] = weight_length;
    piece.multiplier[e] = 1;
    piece.divisor[e] = div.el_vertices[k] == 4 ? 1 : 2;
    piece.gamma[e] = gamma;
  }
  // level_cut means the cutting line is horizontal.
  const bool level_cut = std::fabs(y1 - y2) < 0.0001;
  for (int k = 0; k < div.ln_count; ++k) {
    // Lines are tested against the whole block outline px, py, not against the clipped part that
    // was divided.
    if (!is_inner_division_line(div.ln_x1[k], div.ln_y1[k], div.ln_x2[k], div.ln_y2[k], px.data(), py.data(),
                                static_cast<int>(px.size())))
      continue;
    // In buoyancy mode the waterline itself is not an inner line.
    if (mode == 1 && level_cut && std::fabs(div.ln_y1[k] - y1) < 0.0001 && std::fabs(div.ln_y2[k] - y1) < 0.0001)
      continue;
    add_division_line(piece, div.ln_x1[k], div.ln_y1[k], div.ln_x2[k], div.ln_y2[k]);
  }
}

}  // namespace

void block_outline(const Run& run, int block, std::vector<double>& px, std::vector<double>& py) {
  int first = 0, end = 0;
  // first..end is a half-open range of outline point indices.
  blk_point_range(run, block, first, end);
  px.clear();
  py.clear();
  for (int k = first; k < end; ++k) {
    double x = 0, y = 0;
    blk_point_xy(run, block, k, x, y);
    px.push_back(x);
    py.push_back(y);
  }
}

int clip_outline_by_line(const std::vector<double>& px, const std::vector<double>& py, double x1, double y1, double x2,
                         double y2, int& count, std::vector<double>& out_x, std::vector<double>& out_y,
                         int keep_above) {
  out_x.clear();
  out_y.clear();
  const int n = static_cast<int>(px.size());
  for (int i = 0; i < n; ++i) {
    const int q = (i + 1) % n;
    // Each vertex on the kept side is copied. Then the edge to the next vertex, wrapping to the
    // first, may add a crossing point.
    if (point_stays(px[i], py[i], x1, y1, x2, y2, keep_above == 1)) {
      out_x.push_back(px[i]);
      out_y.push_back(py[i]);
    }
    double x = 0, y = 0;
    const int r = cross_seg(x1, y1, x2, y2, px[i], py[i], px[q], py[q], x, y);
    // Only cross_seg results 0 and 1 add a point. For result 1, the crossing must also lie within
    // 0.001 of an end of the cutting line.
    if (r != 0 && r != 1) continue;
    if (r == 1 && std::hypot(x - x1, y - y1) >= 0.001 && std::hypot(x - x2, y - y2) >= 0.001) continue;
    // A crossing at a vertex is skipped, because point_stays has already judged that vertex.
    if (same_point(x, y, px[i], py[i]) || same_point(x, y, px[q], py[q])) continue;
    out_x.push_back(x);
    out_y.push_back(y);
  }
  count = static_cast<int>(out_x.size());
  return 0;
}

int clip_block_by_line(const Run& run, int block, double x1, double y1, double x2, double y2, int& count,
                       std::vector<double>& out_x, std::vector<double>& out_y, int keep_above) {
  std::vector<double> px, py;
  block_outline(run, block, px, py);
  return clip_outline_by_line(px, py, x1, y1, x2, y2, count, out_x, out_y, keep_above);
}

void refuse_crossed_outline(const Run& run, int block) {
  std::vector<double> px, py;
  block_outline(run, block, px, py);
  if (outline_crosses_itself(px, py)) stop_block_division();
}

int split_polygon_block(const Run& run, int block, PieceList& list, double x1, double y1, double x2, double y2,
                        int mode) {
  const PolygonPart& part = run.blocks.block[block].polygon;
  // A zero m換算用延長 stops the run before any piece is appended.
  if (std::fabs(part.metre_length) < 0.0001) stop_on_zero_divisor(part.name, "m換算用延長");
  std::vector<double> px, py;
  block_outline(run, block, px, py);

  BlockPiece& piece = append_piece(list);
  piece.block = block;
  piece.weight_class = part.weight_class;
  piece.name = part.name;
  piece.calc_mode = 0;
  piece.metre_length = part.metre_length;
  // length_flag is 1 when either the metre length or the weight length differs from 1.
  piece.length_flag =
      (std::fabs(part.metre_length - 1) >= 0.0001 || std::fabs(part.weight_length - 1) >= 0.0001) ? 1 : 0;

  const int direction = run.design.division_direction;
  PolygonDivision div;
  // The same division is reused for each side, and blk_dv clears it first. A side that clips to
  // nothing adds no elements.
  auto divide_side = [&](int keep_above, double gamma) {
    int count = 0;
    std::vector<double> cx, cy;
    clip_outline_by_line(px, py, x1, y1, x2, y2, count, cx, cy, keep_above);
    if (count < 1) return;
    blk_dv(cx, cy, count, div, direction);
    take_division(run, piece, div, gamma, part.weight_length, px, py, mode, y1, y2);
  };

  if (mode == 1) {
    // Buoyancy uses only the part below the line, weighed with gamma_sat − gamma_sub.
    divide_side(0, part.gamma_sat - part.gamma_sub);
  } else if (std::fabs(part.gamma_wet - part.gamma_sat) >= 0.0001) {
    divide_side(1, part.gamma_wet);
    divide_side(0, part.gamma_sat);
  } else {
    // Equal unit weights: the whole outline is divided without a cut, using gamma_wet.
    blk_dv(px, py, static_cast<int>(px.size()), div, direction);
    take_division(run, piece, div, part.gamma_wet, part.weight_length, px, py, mode, y1, y2);
  }
  return 0;
}

}  // namespace qdx::engine
