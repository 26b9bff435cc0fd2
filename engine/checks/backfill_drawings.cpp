/*
 * Writes the backfill figures as text drawing records, one drawing for each studied case and check
 * point whose method is the provisional backfill or the trial wedges. uragome_layout first finds
 * one scale shared by every figure, from the widest of d1, d2 and d3 and from the level span
 * between the lowest section or mound bottom and the section top. write_uragome_pza then writes,
 * for each such point, a name line, a size line, the figure and an end marker. draw_uragome builds
 * a Figure that maps levels and widths to drawing units and calls the part drawers in a fixed
 * order. Every part labels itself through draw_uragome_dim_x and draw_uragome_dim_y.
 */
#include "engine/checks/backfill_drawings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/checks/backfill_report.h"
#include "engine/checks/backfill_stage.h"
#include "engine/checks/case_scope.h"
#include "engine/drawings/drawing_extent.h"
#include "engine/drawings/drawing_records.h"
#include "engine/drawings/level_labels.h"
#include "engine/run/messages.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj_format;
using text::text_printf;

// Heights and tangents at or below this count as zero, so no mound, failure line or angle arc is
// drawn for them.
constexpr double kSmall = 1e-5;
// Drawing units left above the highest level: y0 is the span in units plus this.
constexpr int kTopMargin = 200;
constexpr int kPen = 3;
// Label width and height; the centring arithmetic assumes 25 units per byte, half of this.
constexpr int kTextSize = 50;

// Counts bytes, not characters, so multibyte text such as θ takes more width in the centring
// arithmetic.
int byte_length(const std::string& s) { return static_cast<int>(s.size()); }

// "K x y w h  0   2" or, upright, "K x y w h  90  2", then the text.
void put_label(std::FILE* f, int x, int y, const std::string& text, bool upright = false) {
  text_printf(f, upright ? "K %4d %4d %4d %4d  90  2\n" : "K %4d %4d %4d %4d  0   2\n", x, y, kTextSize, kTextSize);
  text_printf(f, "%s\n", text.c_str());
}

// A dimension row's span: a plain line when short, else a two-headed arrow.
void put_span(std::FILE* f, int x1, int y1, int x2, int y2, int length) {
  // The length is in drawing units, measured by the caller along the row's own axis.
  if (length <= 150)
    put_line(f, x1, y1, x2, y2, 0, kPen);
  else
    put_dimension_arrow(f, x1, y1, x2, y2, 50, 30, 2);
}

}  // namespace

// Ticks 30 units long cross each end. The label is centred on the row: with x1 = 0, x2 = 400 and a
// 10-byte text, x = (400 − 250) / 2 = 75. A nonzero below puts it 60 units down the sheet,
// otherwise 10 up.
void draw_uragome_dim_x(int x1, int y1, int x2, int y2, const std::string& text, std::FILE* f, int below) {
  put_line(f, x1, y1 - 15, x1, y1 + 15, 0, kPen);
  put_line(f, x2, y2 - 15, x2, y2 + 15, 0, kPen);
  put_span(f, x1, y1, x2, y2, std::abs(x2 - x1));
  put_label(f, x1 + ((x2 - x1) - byte_length(text) * 25) / 2, below ? y1 + 60 : y1 - 10, text);
}

// The label is turned upright, set 10 units left of the row and moved up from y1 by half the room
// left beside the text: y1 = 600, y2 = 200 and 8 bytes give 600 − (400 − 200) / 2 = 500.
void draw_uragome_dim_y(int x1, int y1, int x2, int y2, const std::string& text, std::FILE* f) {
  put_line(f, x1 - 15, y1, x1 + 15, y1, 0, kPen);
  put_line(f, x2 - 15, y2, x2 + 15, y2, 0, kPen);
  put_span(f, x1, y1, x2, y2, std::abs(y1 - y2));
  put_label(f, x1 - 10, y1 - (std::abs(y1 - y2) - byte_length(text) * 25) / 2, text, true);
}

namespace {

// Levels and widths of one figure in drawing units.
struct Figure {
  std::FILE* f;
  int x0, y0;
  double scale, y_low;
  // The sign that every X offset and every fixed sideways offset is multiplied by.
  int d;  // +1, or -1 mirrored
  // Higher levels go up the sheet, so they give smaller y. For example, y0 = 700, scale = 100,
  // y_low = −5 and level 0 give 700 − 500 = 200.
  int Y(double level) const { return y0 - static_cast<int>((level - y_low) * scale); }
  // Widths run away from the wall face on the side set by d; the scaled width is truncated toward
  // zero.
  int X(double width) const { return x0 + d * static_cast<int>(width * scale); }
  // Extra x offset of 50 units for mirrored figures, used by the vertical rows and by the angle
  // label.
  int xs() const { return d == -1 ? 50 : 0; }
};

// The face's foot runs 300 units and its top 200 units toward the wall side, which is against d,
// joined by the vertical face.
void draw_wall_face(const Figure& g, double wall_top, double wall_bottom) {
  const int yb = g.Y(wall_bottom), yt = g.Y(wall_top);
  put_line(g.f, g.x0, yb, g.x0 - 300 * g.d, yb, 0, kPen);
  put_line(g.f, g.x0, yb, g.x0, yt, 0, kPen);
  put_line(g.f, g.x0, yt, g.x0 - 200 * g.d, yt, 0, kPen);
}

// The backfill section runs from the heel at level y out to d1, slopes up to d2 at y + h1, and
// returns to the face. The d1 row sits 40 units below the heel and the d2 row 50 units above the
// top.
void draw_outline(const Figure& g, double y, const BackfillResult& b) {
  const int heel = g.Y(y), top = g.Y(y + b.h1);
  put_line(g.f, g.x0, heel, g.X(b.d1), heel, 0, kPen);
  put_line(g.f, g.X(b.d1), heel, g.X(b.d2), top, 0, kPen);
  put_line(g.f, g.X(b.d2), top, g.x0, top, 0, kPen);
  draw_uragome_dim_x(g.x0, heel + 40, g.X(b.d1), heel + 40, sj_format("d1 = %1.3f", b.d1), g.f, 1);
  draw_uragome_dim_x(g.x0, top - 50, g.X(b.d2), top - 50, sj_format("d2 = %1.3f", b.d2), g.f, 0);
  // The h1 row stands 40 units from the face for the wedges and 160 units for the provisional
  // backfill.
  const int x = g.x0 + g.xs() - (b.method == kMethodWedges ? 40 : 160) * g.d;
  draw_uragome_dim_y(x, heel, x, top, sj_format("h1 = %1.3f", b.h1), g.f);
}

// The mound hangs h2 below the heel: a foot from 300 units behind the face out to d3, then a slope
// up to d1 at the heel. When d3 and d4 agree within 0.0001, one label carries both.
void draw_mound(const Figure& g, double y, const BackfillResult& b) {
  if (b.h2 <= kSmall) return;
  const int bottom = g.Y(y - b.h2);
  put_line(g.f, g.x0 - 300 * g.d, bottom, g.X(b.d3), bottom, 0, kPen);
  put_line(g.f, g.X(b.d3), bottom, g.X(b.d1), g.Y(y), 0, kPen);
  const std::string d3 = std::fabs(b.d3 - b.d4) < 0.0001 ? sj_format("d3=d4 = %1.3f", b.d3) : sj_format("d3 = %1.3f", b.d3);
  draw_uragome_dim_x(g.x0, bottom + 40, g.X(b.d3), bottom + 40, d3, g.f, 1);
  const int x = g.x0 + g.xs() - 40 * g.d;
  draw_uragome_dim_y(x, bottom, x, g.Y(y), sj_format("h2 = %1.3f", b.h2), g.f);
}

// Drawn with line type 1. With wedge_flag 1 the plane rises from the heel to the full height h1 at
// h1 / tan: h1 = 3 and tan = 0.5 reach 6. Otherwise the plane ends at d4, at level y + d4·tan, and
// a level line returns to the face.
void draw_failure_line(const Figure& g, double y, const BackfillResult& b) {
  const double tan = b.tan_angle;
  if (std::fabs(tan) <= kSmall) return;
  const bool wedges = b.method == kMethodWedges;
  const int heel = g.Y(y), top = g.Y(y + b.h1);
  if (b.wedge_flag == 1) {
    const double reach = b.h1 / tan;
    put_line(g.f, g.x0, heel, g.X(reach), top, 1, kPen);
    const std::string text = wedges ? sj_format("%1.3f(d4=%1.3f)", reach, b.d4) : sj_format("%1.3f(d3=%1.3f)", reach, b.d4);
    draw_uragome_dim_x(g.x0, top - 125, g.X(reach), top - 125, text, g.f, 0);
    return;
  }
  const int yh = g.Y(y + b.d4 * tan);
  put_line(g.f, g.x0, heel, g.X(b.d4), yh, 1, kPen);
  put_line(g.f, g.X(b.d4), yh, g.x0, yh, 1, kPen);
  // When d3 and d4 agree within 0.0001, no row is drawn for the plane's width.
  if (std::fabs(b.d3 - b.d4) <= 0.0001) return;
  const std::string text = sj_format(wedges ? "d4 = %1.3f" : "d3 = %1.3f", b.d4);
  // If the plane's top lies within 100 units below the outline top, the row drops 100 units below
  // it so the two rows do not crowd. Otherwise it sits 50 units above.
  if (yh - top < 100)
    draw_uragome_dim_x(g.x0, yh + 100, g.X(b.d4), yh + 100, text, g.f, 1);
  else
    draw_uragome_dim_x(g.x0, yh - 50, g.X(b.d4), yh - 50, text, g.f, 0);
}

// The arc of radius 100 about the heel from the horizontal to the failure
// plane, written counter-clockwise, with its angle.
void draw_angle(const Figure& g, double y, const BackfillResult& b) {
  if (std::fabs(b.tan_angle) <= kSmall) return;
  const double theta = std::atan(b.tan_angle);
  const int heel = g.Y(y);
  // The arc's two ends lie 100 units from the heel: one along the horizontal on the d side, the
  // other on the plane.
  const int hx = g.x0 + 100 * g.d, hy = heel;
  const int ax = g.x0 + g.d * static_cast<int>(100 * std::cos(theta));
  const int ay = heel - static_cast<int>(100 * std::sin(theta));
  // The record's end order is swapped so the arc keeps running counter-clockwise whichever way the
  // figure faces and the plane tilts.
  const bool from_horizontal = (theta >= 0 && g.d == 1) || (theta < 0 && g.d == -1);
  if (from_horizontal)
    text_printf(g.f, "P %4d %4d %4d %4d %4d %4d 2\n", hx, hy, g.x0, heel, ax, ay);
  else
    text_printf(g.f, "P %4d %4d %4d %4d %4d %4d 2\n", ax, ay, g.x0, heel, hx, hy);
  // The angle in degrees: a tangent of 1 prints 45.000.
  const std::string text = sj_format("θ=%7.3fﾟ", theta * 180 / std::numbers::pi);
  // Unmirrored, the label starts 25 units past the arc's horizontal end. Mirrored, xs()/2 is 25,
  // so a 10-byte text starts at hx − 275.
  put_label(g.f, 25 + hx - g.xs() / 2 * (byte_length(text) + 2), (hy + ay) / 2 + 20, text);
}

// The earth pressure of the provisional backfill: its arrow, value and arm.
void draw_pressure(const Figure& g, double y, int side, const BackfillResult& b) {
  // The arrow points from 150 units out and 50 units higher to the face at the arm ya above the
  // heel.
  const int yp = g.Y(y + b.ya);
  put_dimension_arrow(g.f, g.x0 + 150 * g.d, yp - 50, g.x0, yp, 50, 30, 1);
  std::string text;
  // With wedge_flag 1 only p_dash is shown; otherwise pa follows it in parentheses. Side 1 takes
  // the Pa labels and any other side the Pp labels.
  if (b.wedge_flag == 1)
    text = sj_format(side == 1 ? "Pa = %1.3f" : "Pp = %1.3f", b.p_dash);
  else
    text = sj_format(side == 1 ? "Pa'= %1.3f(%1.3f)" : "Pp'= %1.3f(%1.3f)", b.p_dash, b.pa);
  // The text sits 160 units right of the face, or, mirrored, ends 160 units left of it at 25 units
  // per byte.
  const int x = g.d == 1 ? g.x0 + 160 : g.x0 - 160 - byte_length(text) * 25;
  put_text(g.f, x, yp - 25, kTextSize, kTextSize, text, TextForm::FlatSpaced);
  const int xa = g.x0 + g.xs() - 40 * g.d;
  draw_uragome_dim_y(xa, g.Y(y), xa, yp, sj_format("y = %1.3f", b.ya), g.f);
}

// The extent of the backfill sections: the widest of d1, d2, d3 and the
// lowest mound bottom.
struct BackfillExtent {
  // Any real width or mound bottom replaces these starting values. If no point is visited, dmax
  // stays negative and fails the layout's width test, and mound_low does not lower y_low.
  double dmax = -999.0, mound_low = 999.0;
};

// Uses one filter: studied cases with backfill_flag 1, and points whose method is provisional or
// wedges. The extent, the any test and the writing loop all use it, so the scale fits exactly the
// figures that are drawn.
template <typename Visit>
void each_drawn_point(const Run& run, const CheckResults& checks, Visit visit) {
  for (int lc = 0; lc < kLoadCases; ++lc) {
    if (!case_studied(run, lc) || checks.cases[lc].backfill_flag != 1) continue;
    for (int p = 0; p < point_count(run); ++p) {
      const BackfillResult& b = checks.cases[lc].backfill[p];
      if (b.method == kMethodProvisional || b.method == kMethodWedges) visit(lc, p, b);
    }
  }
}

BackfillExtent calc_uragome_extent(const Run& run, const CheckResults& checks) {
  BackfillExtent e;
  each_drawn_point(run, checks, [&](int, int p, const BackfillResult& b) {
    e.dmax = std::max({e.dmax, b.d1, b.d2, b.d3});
    // The mound bottom is the check level minus h2.
    if (b.h2 > kSmall) e.mound_low = std::min(e.mound_low, run.check_points[p].check_level - b.h2);
  });
  return e;
}

}  // namespace

void draw_uragome(std::FILE* f, int x0, int y0, double scale, double y_low, double wall_top, double wall_bottom,
                  double level, int side, const BackfillResult& b, int direction) {
  const Figure g{f, x0, y0, scale, y_low, direction};
  draw_wall_face(g, wall_top, wall_bottom);
  draw_outline(g, level, b);
  draw_mound(g, level, b);
  draw_failure_line(g, level, b);
  draw_angle(g, level, b);
  if (b.method == kMethodProvisional) draw_pressure(g, level, side, b);
}

UragomeLayout uragome_layout(const Run& run, const CheckResults& checks) {
  const DrawingExtent x = calc_draw_extent(run);
  const BackfillExtent e = calc_uragome_extent(run, checks);
  UragomeLayout l;
  // The figure's bottom is the lower of the section's lowest level and the lowest mound bottom.
  l.y_low = std::min(x.ymin, e.mound_low);
  const double span = x.ymax - l.y_low;
  // Without a width or a height there is nothing to scale by: the figures
  // are left out.
  if (!(e.dmax > 0.0001) || !(span > 0.0001) || !std::isfinite(e.dmax) || !std::isfinite(span)) {
    l.drawable = false;
    l.y0 = kTopMargin;
    // Even without figures, the size line keeps a height: (200 + 300) / 100 = 5 rows.
    l.rows = (l.y0 + 300) / 100;
    return l;
  }
  // The scale fits 2500 units across and 1500 units up, whichever is tighter. With dmax = 10 and
  // span = 20 the scales are 250 and 75, so 75 is used, y0 = 1700, rows = 20 and width = 800.
  const double horizontal = 2500 / e.dmax, vertical = 1500 / span;
  l.scale = horizontal < vertical ? horizontal : vertical;
  l.y0 = static_cast<int>(span * l.scale) + kTopMargin;
  l.rows = (l.y0 + 300) / 100;
  // The width rises to the next hundred even when exact: 750 gives 800 and 800 gives 900.
  l.width = (static_cast<int>(e.dmax * l.scale) / 100 + 1) * 100;
  l.wall_top = x.block_ymax, l.wall_bottom = x.block_ymin;
  return l;
}

int write_uragome_pza(const Run& run, const CheckResults& checks) {
  bool any = false;
  // When nothing is visited the layout is not computed, so no message is shown and the bundle file
  // is still opened but left empty.
  each_drawn_point(run, checks, [&](int, int, const BackfillResult&) { any = true; });
  // Blocks and the wave-height rule have no figure: their bundle is empty.
  const UragomeLayout l = any ? uragome_layout(run, checks) : UragomeLayout{};
  if (!l.drawable)
    show_message("裏込め図", "裏込め図の寸法が0のため作図できません。\nデータを確認して下さい。");
  text::CFile out = open_output(run, run.report_numbers.file_name(kUragomeReportEntry, "URAGOME.PZA"));
  std::FILE* f = out.get();
  // A nonzero switch mirrors the figure: the marks go at width + 800 and the heel at width + 300
  // with direction −1. Otherwise the labels go at 1000 and the heel at 1400.
  const bool mirrored = run.uragomez_switch != 0;
  each_drawn_point(run, checks, [&](int lc, int p, const BackfillResult& b) {
    const CaseKey k = case_key(lc);
    // Uses the same name pattern as the report's drawing line, so each report block finds its
    // figure.
    text_printf(f, "ZAN%02d%d.PZK\n", lc, p);
    text_printf(f, "46  %d\n", l.rows);
    // Without a scale each drawing holds its name, its size and its end marker alone.
    if (!l.drawable) {
      text_printf(f, "$E\n");
      return;
    }
    const double level = run.check_points[p].check_level;
    if (!mirrored) {
      draw_suii_labels(run, f, 1000, l.y0, l.scale, l.y_low, p, 0, 0, 0);
      draw_uragome(f, 1400, l.y0, l.scale, l.y_low, l.wall_top, l.wall_bottom, level, k.side, b, 1);
    } else {
      draw_kento_marks(run, f, l.width + 800, l.y0, l.scale, l.y_low, p, 0, k.slot);
      draw_uragome(f, l.width + 300, l.y0, l.scale, l.y_low, l.wall_top, l.wall_bottom, level, k.side, b, -1);
    }
    text_printf(f, "$E\n");
  });
  // Returns 0 whether or not any figure was drawn.
  return 0;
}

}  // namespace qdx::engine
