/*
 * Writes the overview sheet of the design-conditions report as a stream of drawing records. It
 * draws a framed sheet whose header band holds the title and the tide table, growing leftwards
 * from the right edge, with the check-point table below. When the extent gives a usable scale, it
 * also draws the section with level labels, blocks, ground anchor and dimension lines.
 * overview_scale runs first because the anchor may widen the extent, and the same scale, origin
 * and minima then go to every section call so all parts line up. The tables are written whether or
 * not the section could be scaled, and "$E" always closes the bundle.
 */
#include "engine/drawings/overview_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/drawings/dimension_chains.h"
#include "engine/drawings/drawing_records.h"
#include "engine/drawings/level_labels.h"
#include "engine/drawings/section_drawing.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::sj_format;
using text::text_printf;

// The sheet position that the section's (xmin, ymin) maps to, and the x to the left of which the
// level labels go.
constexpr int kSectionX0 = 1300, kSectionY0 = 2600, kLabelX0 = 1050;
// The sheet area the section must fit: the scale is the smaller ratio, so the section fills one of
// these sides and stays within the other.
constexpr double kSpanWidth = 1650, kSpanHeight = 1800;
// Spans shorter than this leave the section unscaled rather than give a huge or infinite factor.
constexpr double kSmallestSpan = 0.0001;
// An anchor this close to horizontal never reaches the ground line.
constexpr double kFlatTangent = 1e-10;
constexpr double kPi = 3.14159265358979323846;

// The horizontal distance from the anchor head down to `level`, or false when
// the anchor is (nearly) horizontal and the distance has no finite value.
bool anchor_run(const AnchorSettings& a, double level, double& x) {
  // At 0 or 180 degrees the tangent is zero or a tiny rounding value, both under kFlatTangent, so
  // a horizontal anchor returns false.
  const double t = std::tan(a.angle * kPi / 180);
  if (!std::isfinite(t) || std::fabs(t) < kFlatTangent) return false;
  // Example: head (20, 0) at 30 degrees down to level −10 gives x = 20 + 10 / 0.5774 = 37.32.
  x = a.x + (a.y - level) / t;
  // Large coordinates over a small but accepted tangent can still overflow, so the result is
  // checked as well.
  return std::isfinite(x);
}


// Style 0 gives a lowercase letter by index (0 gives a, 1 gives b); any other style gives the
// run's prefix followed by the 1-based index.
std::string point_name(const Run& run, int i) {
  if (run.design.point_label_style == 0) return sj_format("%c", 'a' + i);
  return sj_format("%s%d", run.point_label_prefix.c_str(), i + 1);
}

// Whether a used slot studies a case of side 0 (check point) or 1 (negative
// check point).
bool used_slot_studies_side(const Run& run, int side) {
  // Only slots flagged exactly 1 count; the case switches hold two entries per situation, the even
  // one for the check-point side and the odd one for the negative side.
  for (int t = 0; t < kTideSlots; ++t) {
    if (run.design.tide_used[t] != 1) continue;
    for (int situation = 0; situation < kSituations; ++situation)
      if (is_studied(run.design.case_switch[t][2 * situation + side])) return true;
  }
  return false;
}

// Each side's point gets a circle of radius 12 only when it maps; the negative point's label takes
// a prime and sits to the left, 100 units further out in the prefix style.
void draw_point_marks(const Run& run, std::FILE* f, int i, bool first_side, bool negative, const SectionMap& map) {
  const CheckPoint& p = run.check_points[i];
  int X = 0, Y = 0;
  if (first_side && map.point(p.check_x, p.check_level, X, Y)) {
    put_circle(f, X, Y, 12, 2);
    put_text(f, X + 25, Y + 25, 50, 50, point_name(run, i));
  }
  if (negative && map.point(p.negative_x, p.negative_level, X, Y)) {
    put_circle(f, X, Y, 12, 2);
    if (run.design.point_label_style == 0) put_text(f, X - 75, Y + 25, 50, 50, point_name(run, i) + "'");
    else put_text(f, X - 175, Y + 25, 50, 50, point_name(run, i) + "'");
  }
}

// A box of four text rows hung from `top`, the bottom of the check-point table, spanning x 3450 to
// 4100 like that table.
void draw_anchor_data(const Run& run, std::FILE* f, int top) {
  const AnchorSettings& a = run.design.anchor;
  put_text(f, 3475, top + 115, 50, 50, sj("アンカー諸元"), TextForm::FlatSpaced);
  put_text(f, 3475, top + 175, 50, 50, sj_format("位置(%7.3f,%7.3f)", a.x, a.y), TextForm::FlatSpaced);
  put_text(f, 3475, top + 235, 50, 50, sj_format("傾角  %7.3f(度)", a.angle), TextForm::FlatSpaced);
  put_text(f, 3475, top + 295, 50, 50, sj_format("間隔  %7.3f(m)", a.spacing), TextForm::FlatSpaced);
  put_line(f, 3450, top + 60, 4100, top + 60, 0, 2);
  put_line(f, 3450, top + 120, 4100, top + 120, 0, 2);
  put_line(f, 3450, top, 3450, top + 300, 0, 2);
  put_line(f, 3450, top + 300, 4100, top + 300, 0, 2);
}

}  // namespace

OverviewScale overview_scale(const Run& run, const DrawingExtent& e, bool anchor_chosen) {
  OverviewScale sc;
  sc.xmin = e.xmin, sc.xmax = e.xmax, sc.ymin = e.ymin, sc.ymax = e.ymax;
  double xa = 0;
  // The run to ymin decides how far right the section must reach; the run to ymin − 1, the foot
  // draw_ground_anchor uses, decides whether the anchor can be drawn. Only a drawable anchor
  // widens xmax, to its run plus one.
  if (anchor_chosen && anchor_run(run.design.anchor, sc.ymin, xa)) {
    double foot = 0;
    sc.anchor_drawable = anchor_run(run.design.anchor, sc.ymin - 1, foot);
    if (sc.anchor_drawable && xa + 1 > sc.xmax) sc.xmax = xa + 1;
  }
  const double dx = sc.xmax - sc.xmin, dy = sc.ymax - sc.ymin;
  // Non-finite or tiny spans leave drawable false and s at 0, and the caller then skips the
  // section.
  sc.drawable = std::isfinite(dx) && std::isfinite(dy) && dx >= kSmallestSpan && dy >= kSmallestSpan;
  // Example: spans 20 by 15 give min(82.5, 120) = 82.5, so the width fills its 1650 units.
  if (sc.drawable) sc.s = std::min(kSpanWidth / dx, kSpanHeight / dy);
  return sc;
}

// Outer border 100..4100 by 100..2990 in pen 3, with a rule at y 400 closing the header band.
void draw_kento_frame(std::FILE* f) {
  put_line(f, 100, 100, 4100, 100, 0, 3);
  put_line(f, 4100, 100, 4100, 2990, 0, 3);
  put_line(f, 4100, 2990, 100, 2990, 0, 3);
  put_line(f, 100, 2990, 100, 100, 0, 3);
  put_line(f, 100, 400, 4100, 400, 0, 3);
  put_text(f, 200, 300, 100, 100, sj("《 検 討 条 件 図 》"));
}

void draw_kento_tide_table(const Run& run, std::FILE* f, const DesignConditionsResults& results) {
  const DesignConditions& dc = run.design;
  int x = 4100;
  // Walks the slots backwards: each column is placed 300 units further left, so the columns read
  // in slot order from left to right. Only slots flagged 1 take a column.
  for (int t = kTideSlots - 1; t >= 0; --t) {
    if (dc.tide_used[t] != 1) continue;
    x -= 300;
    put_line(f, x, 100, x, 400, 0, 2);
    const int tx = x + 25;
    put_text(f, tx, 155, 50, 50, dc.tide_name[t]);
    put_text(f, tx, 215, 50, 50, sj_format("%+9.3f", dc.tide_level[t]));
    put_text(f, tx, 275, 50, 50, sj_format(" %8.3f", results.design_height[t]));
    put_text(f, tx, 335, 50, 50, sj_format(" %8.3f", results.design_length[t]));
    put_text(f, tx, 395, 50, 50, sj_format(" %8.3f", dc.wave[t].incidence_angle));
  }
  // The row-head column is 350 wide, left of the last column: with one slot, x is 3800 and the
  // heads start at 3450.
  const int xl = x - 350;
  put_line(f, xl, 100, xl, 400, 0, 2);
  const char* heads[] = {"  検討潮位", "潮  位   (m)", "設計波高 (m)", "波  長   (m)", "入射角  (度)"};
  for (int r = 0; r < 5; ++r) put_text(f, x - 325, 155 + 60 * r, 50, 50, sj(heads[r]));
  // Rules between the five rows, from the right edge to the head column.
  for (int y : {160, 220, 280, 340}) put_line(f, 4100, y, xl, y, 0, 2);
}

void draw_kento_points(const Run& run, std::FILE* f, const DesignConditionsResults& results, bool mapped, int x0,
                       int y0, double s, double xmin, double ymin) {
  // Rows are 60 high from y 400. The check-point row and the negative row appear only when some
  // used slot studies that side, and the same flags decide which marks go on the section.
  const bool first_side = used_slot_studies_side(run, 0), negative = used_slot_studies_side(run, 1);
  const SectionMap map{x0, y0, s, xmin, ymin};
  int top = 400;
  for (int i = 0; i < check_points_in_use(run); ++i) {
    const CheckPoint& p = run.check_points[i];
    const std::string rows[5] = {
        run.design.point_label_style == 0 ? sj_format("%c点", 'a' + i) : point_name(run, i),
        sj_format("検討点 (%+7.3f,%+7.3f)", p.check_x, p.check_level),
        sj_format("前趾点 (%+7.3f,%+7.3f)", p.front_toe[0], p.front_toe[1]),
        sj_format("後趾点 (%+7.3f,%+7.3f)", p.rear_toe[0], p.rear_toe[1]),
        sj_format("負圧時 (%+7.3f,%+7.3f)", p.negative_x, p.negative_level),
    };
    for (int r = 0; r < 5; ++r) {
      if ((r == 1 && !first_side) || (r == 4 && !negative)) continue;
      put_line(f, 4100, top + 60, 3450, top + 60, 0, 2);
      put_text(f, 3475, top + 55, 50, 50, rows[r]);
      top += 60;
    }
    if (mapped) draw_point_marks(run, f, i, first_side, negative, map);
  }
  // The left rule ends at the last row: one point studied on the first side only gives four rows
  // and stops at 640.
  put_line(f, 3450, 400, 3450, top, 0, 2);
  // The anchor box follows directly below the point table whenever an anchor is chosen, even one
  // too flat to draw.
  if (results.anchor_chosen >= 0) draw_anchor_data(run, f, top);
}

void draw_ground_anchor(const Run& run, std::FILE* f, const std::string& anchor_name, int x0, int y0, double s,
                        double xmin, double ymin) {
  const AnchorSettings& a = run.design.anchor;
  const SectionMap map{x0, y0, s, xmin, ymin};
  // The foot lies one unit below the extent, the level overview_scale checked, so a drawn line
  // reaches past the section's bottom.
  const double yf = ymin - 1;
  double xf = 0;
  int hx = 0, hy = 0, fx = 0, fy = 0, angle = 0;
  if (!anchor_run(a, yf, xf) || !map.point(a.x, a.y, hx, hy) || !map.point(xf, yf, fx, fy)) return;
  // Texts turn by 360 minus the whole degrees: 30 degrees gives 330. A turn that to_drawing_int
  // rejects leaves the anchor undrawn.
  if (!to_drawing_int(360 - std::trunc(a.angle), angle)) return;
  put_line(f, hx, hy, fx, fy, 0, 4);
  put_circle(f, hx, hy, 12, 2);
  // The title sits just off the line's midpoint. The name is pushed 65 units at φ = 360 − angle −
  // 90 degrees, with the y offset subtracted because higher levels have smaller sheet y.
  const int mx = (hx + fx) / 2, my = (hy + fy) / 2;
  put_turned_text(f, mx + 3, my - 3, 60, 60, angle, sj("グラウンドアンカー"));
  const double phi = (360 - a.angle - 90) * kPi / 180;
  put_turned_text(f, mx + static_cast<int>(std::trunc(std::cos(phi) * 65)),
                  my - static_cast<int>(std::trunc(std::sin(phi) * 65)), 60, 60, angle, "[" + anchor_name + "]");
}

void write_skjkn_pza(Run& run, const DesignConditionsResults& results) {
  text::CFile out = open_output(run, run.report_numbers.file_name(1, "SKJKN.PZA"));
  std::FILE* f = out.get();
  const bool anchor = results.anchor_chosen >= 0;
  const OverviewScale sc = overview_scale(run, calc_draw_extent(run), anchor);
  text_printf(f, "KENTO.PZK\n");
  text_printf(f, "46  30\n");
  draw_kento_frame(f);
  if (sc.drawable) {
    // Point −2 asks for no check-point levels and extra 0 for no extra level.
    draw_suii_labels(run, f, kLabelX0, kSectionY0, sc.s, sc.ymin, -2, 0, 0, 0);
    draw_hekitai(run, f, kSectionX0, kSectionY0, sc.s, sc.xmin, sc.ymin);
    if (anchor && sc.anchor_drawable)
      draw_ground_anchor(run, f, results.anchor_name, kSectionX0, kSectionY0, sc.s, sc.xmin, sc.ymin);
    // Groups 0 and 1 go to draw_dim_lines_x with ymax, and groups 2 and 3 to draw_dim_lines_y with
    // the possibly widened xmax.
    for (int g : {0, 1}) draw_dim_lines_x(run, f, g, kSectionX0, kSectionY0, sc.s, sc.xmin, sc.ymin, sc.ymax);
    for (int g : {2, 3}) draw_dim_lines_y(run, f, g, kSectionX0, kSectionY0, sc.s, sc.xmin, sc.ymin, sc.xmax);
  }
  draw_kento_tide_table(run, f, results);
  // The point table is always written, but its section marks only when the scale exists.
  draw_kento_points(run, f, results, sc.drawable, kSectionX0, kSectionY0, sc.s, sc.xmin, sc.ymin);
  text_printf(f, "$E\n");
}

}  // namespace qdx::engine
