/*
 * Writes the SNAKA bundle: one drawing for each load case flagged cellular and each computed check
 * point. A drawing holds the stacked blocks' section, the check point, the earth-pressure diagram
 * and the level labels. write_drawing sizes a SectionMap from the stacked outlines, widened to the
 * water level, so the section spans at most 1300 units each way. The draw helpers then map section
 * coordinates through that map and leave out any element it cannot map. Each drawing ends with the
 * report end line.
 */
#include "engine/cellular/cellular_drawings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/cellular/cellular_column.h"
#include "engine/cellular/cellular_report.h"
#include "engine/cellular/cellular_text.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::sj_format;
using text::text_printf;

constexpr int kSolid = 0, kThinPen = 1, kThickPen = 2;
constexpr int kRoomPoints = 4;
constexpr int kArrowLength = 30, kArrowWidth = 20;
// Drawing units of the sheet: the section starts at x0 = 1000 and spans at
// most 1300 units each way; the pressure diagram stands 400 right of it.
constexpr int kOriginX = 1000;
constexpr double kSpan = 1300.0;

// The byte length of CP932 text serves as its width estimate: 25 units per byte at size 50, or 20
// at size 40, which the callers halve to 10 for centring.
int bytes_of(const std::string& cp932) { return static_cast<int>(cp932.size()); }

// A line between two section points, left out when either cannot be drawn.
void section_line(std::FILE* f, const SectionMap& m, double x1, double y1, double x2, double y2, int pen = kThinPen) {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  if (!m.point(x1, y1, X1, Y1) || !m.point(x2, y2, X2, Y2)) return;
  put_line(f, X1, Y1, X2, Y2, kSolid, pen);
}

int outline_points(const CaissonPart& c) { return std::clamp(c.outline_count, 0, kCaissonOutline); }

// The rooms whose four wall points follow the outline in the point list.
int drawn_rooms(const CaissonPart& c) {
  const int rooms = std::clamp(c.rooms_x, 0, kRooms);
  // Rooms are drawn only when the outline plus four points per room fit in the point list. For
  // example, 20 outline points and 3 rooms need 32 points, otherwise no room is drawn.
  return outline_points(c) + kRoomPoints * rooms <= kCaissonOutline ? rooms : 0;
}

// The 45° line of a room from (x, y) on its right inner face down to its
// left inner face at the depth of the room width, cut at the bottom of the
// drawing, with its arc and its "45°".
void draw_45(std::FILE* f, const SectionMap& m, double x, double y, double width) {
  double depth = width;
  // The depth is shortened so that the line stops at the drawing's lowest level.
  if (y - depth < m.ymin) depth = y - m.ymin;
  section_line(f, m, x, y, x - depth, y - depth);
  int X = 0, Y = 0;
  if (!m.point(x, y, X, Y)) return;
  // At 225° both the cosine and the sine are about −0.707, so the arc's third point is X − 42, Y +
  // 42 after truncation.
  const double angle = 225.0 * std::numbers::pi / 180.0;
  put_arc(f, X - 60, Y, X, Y, X + static_cast<int>(std::trunc(60 * std::cos(angle))),
          Y - static_cast<int>(std::trunc(60 * std::sin(angle))), kThinPen);
  put_text(f, X - 120, Y + 60, 40, 40, sj_format("45°"));
}

void draw_room_fill(std::FILE* f, const SectionMap& m, const CaissonPart& c, double left, double right) {
  const int layers = std::clamp(c.fill_layers, 0, kFillLayers);
  double top = c.ref_y;
  // Index layers − 1 lies on the block's base, so top rises layer by layer. A divider is drawn
  // above each layer except index 0, and a 45° line is drawn at the top of each switch-1 layer.
  for (int j = layers - 1; j >= 0; --j) {
    top += c.fill_thickness[j][0];
    if (j > 0) section_line(f, m, left, top, right, top);
    if (c.fill_pullout[j] == 1) draw_45(f, m, right, top, right - left);
  }
  // A 45° line is also drawn at the block's base whenever that base lies above the drawing's
  // bottom.
  if (c.ref_y - m.ymin > kCheckZero) draw_45(f, m, right, c.ref_y, right - left);
}

// The chain of the block's widths at one third of its height.
void draw_block_dimensions(std::FILE* f, const SectionMap& m, const CaissonPart& c) {
  std::vector<double> x = {c.ref_x};
  if (footing_on_sea_side(c)) x.push_back(c.ref_x + c.footing_length);
  double run = x.back() + c.side_wall_thickness;
  x.push_back(run);
  const int rooms = std::clamp(c.rooms_x, 0, kRooms);
  for (int r = 0; r < rooms; ++r) {
    if (r > 0) x.push_back(run += c.partition_thickness_x);
    x.push_back(run += c.room_width[r]);
  }
  x.push_back(run += c.side_wall_thickness);
  const int k = c.footing_kind;
  // Kinds 1, 2, 6 and 7 add a footing on the land side after the far side wall, just as kinds 1 to
  // 4 add one on the sea side.
  if (k == 1 || k == 2 || k == 6 || k == 7) x.push_back(run + c.footing_length);
  int Y = 0;
  if (!m.y(c.ref_y + c.height / 3.0, Y)) return;
  for (size_t i = 1; i < x.size(); ++i) {
    int X1 = 0, X2 = 0;
    if (!m.x(x[i - 1], X1) || !m.x(x[i], X2)) continue;
    // Segments of at least 75 units get dimension arrows, and shorter ones get a plain line.
    if (X2 - X1 >= 75) put_dimension_arrow(f, X1, Y, X2, Y, kArrowLength, kArrowWidth, kThickPen);
    else put_line(f, X1, Y, X2, Y, kSolid, kThinPen);
    const std::string t = sj_format("%1.3f", x[i] - x[i - 1]);
    put_text(f, (X1 + X2) / 2 - 10 * bytes_of(t), Y - 4, 40, 40, t);
  }
}

std::string point_name(const Run& run, int point) {
  // Style 0 uses letters, for example point 2 gives "c点". Any other style uses the prefix and the
  // point number counted from 1.
  if (run.design.point_label_style == 0) return sj_format("%c点", 'a' + point);
  return sj_format("%s%d", run.point_label_prefix.c_str(), point + 1);
}

// A label column spread downwards: each label at least 70 below the last.
class LabelSpread {
 public:
  int place(int Y) {
    // For example, labels asked at 100 and then 130 are placed at 100 and 170.
    if (any_ && Y < last_ + 70) Y = last_ + 70;
    any_ = true;
    last_ = Y;
    return Y;
  }

 private:
  bool any_ = false;
  int last_ = 0;
};

// The pressure diagram's dimension column: ticks, the sub-layer arrows and
// their thicknesses turned upright, moved right when they would overlap.
void draw_thickness_column(std::FILE* f, int column, const std::vector<int>& Y, const CellularPointResult& r) {
  for (int y : Y) put_line(f, column + 30, y, column - 20, y, kSolid, kThinPen);
  bool previous_left = false;
  int previous_top = 0;
  for (size_t j = 1; j < Y.size(); ++j) {
    // A gap of more than 60 units takes a dimension arrow, and shorter gaps take a plain line.
    if (Y[j] - Y[j - 1] > 60) put_dimension_arrow(f, column, Y[j - 1], column, Y[j], kArrowLength, kArrowWidth, kThickPen);
    else put_line(f, column, Y[j - 1], column, Y[j], kSolid, kThinPen);
    const std::string t = sj_format("%1.3f", r.level[j].thickness);
    const int length = 25 * bytes_of(t);
    const int bottom = (Y[j - 1] + Y[j]) / 2 + length / 2;
    // A text is moved only when the previous one stayed at the left and the two spans would
    // overlap. A moved text resets previous_left, so the next text may stay at the left again.
    const bool overlaps = previous_left && bottom - length < previous_top;
    put_text(f, overlaps ? column + 60 : column - 10, bottom, 50, 50, t, TextForm::Upright);
    previous_left = !overlaps;
    previous_top = bottom;
  }
}

}  // namespace

// For example, load case 3 and point 1 give "SNAKA031.PZK".
std::string snaka_drawing_name(int load_case, int point) { return sj_format("SNAKA%02d%1d.PZK", load_case, point); }

void calc_snaka_extent(const CaissonPart& block, SnakaExtent& e) {
  for (int k = 0; k < outline_points(block); ++k) {
    e.xmin = std::min(e.xmin, static_cast<double>(block.outline_x[k]));
    e.xmax = std::max(e.xmax, static_cast<double>(block.outline_x[k]));
    e.ymin = std::min(e.ymin, static_cast<double>(block.outline_y[k]));
    e.ymax = std::max(e.ymax, static_cast<double>(block.outline_y[k]));
  }
}

void draw_snaka_block(std::FILE* f, const CaissonPart& c, char letter, const SectionMap& m) {
  const int n = outline_points(c);
  for (int k = 0; k < n; ++k) {
    // The modulo joins the last outline point back to the first.
    const int next = (k + 1) % n;
    section_line(f, m, c.outline_x[k], c.outline_y[k], c.outline_x[next], c.outline_y[next]);
  }
  for (int r = 0; r < drawn_rooms(c); ++r) {
    // The room points start right after the outline, and points 0–1 and 2–3 of each room form its
    // two wall lines.
    const int first = n + kRoomPoints * r;
    section_line(f, m, c.outline_x[first], c.outline_y[first], c.outline_x[first + 1], c.outline_y[first + 1]);
    section_line(f, m, c.outline_x[first + 2], c.outline_y[first + 2], c.outline_x[first + 3], c.outline_y[first + 3]);
  }
  int X = 0, Y = 0;
  if (m.point(c.label_x, c.label_y, X, Y)) put_text(f, X - 10, Y + 20, 40, 40, std::string(1, letter));
  double x = front_face_x(c);
  const int rooms = std::clamp(c.rooms_x, 0, kRooms);
  for (int r = 0; r < rooms; ++r) {
    // The first room starts after the side wall and each later room after a partition, all
    // measured from the front face.
    const double left = x + (r == 0 ? c.side_wall_thickness : c.partition_thickness_x);
    x = left + c.room_width[r];
    draw_room_fill(f, m, c, left, x);
  }
  draw_block_dimensions(f, m, c);
}

void draw_snaka_kento(std::FILE* f, const Run& run, const SectionMap& m, int point, int side) {
  int X = 0, Y = 0;
  if (!m.point(reference_x(run, point, side), reference_y(run, point, side), X, Y)) return;
  put_circle(f, X, Y, 12, kThickPen);
  const std::string name = point_name(run, point);
  // On side 0 the name stands right of the circle. Otherwise it ends 25 units left of it.
  const int x = side == 0 ? X + 25 : X - 25 - 25 * bytes_of(name);
  put_text(f, x, Y + 25, 50, 50, name);
}

void draw_snaka_doatsu(std::FILE* f, const SectionMap& m, int axis, const CellularPointResult& r) {
  const int n = r.level_count;
  std::vector<int> Y(n), X(n);
  double largest = 0;
  for (int j = 0; j < n; ++j) largest = std::max(largest, r.level[j].p);
  // With no pressure at all the curve lies on the axis.
  const double scale = largest > 0 ? 400.0 / largest : 0.0;
  for (int j = 0; j < n; ++j) {
    // If any level cannot be mapped, the whole diagram is left out.
    if (!m.y(r.level[j].level, Y[j])) return;
    if (!to_drawing_int(axis + std::trunc(r.level[j].p * scale), X[j])) return;
  }
  if (n == 0) return;
  // The curve is closed by the top edge, a horizontal line at each level, and the axis line back
  // to the top.
  put_line(f, axis, Y[0], X[0], Y[0], kSolid, kThinPen);
  for (int j = 1; j < n; ++j) {
    put_line(f, X[j - 1], Y[j - 1], X[j], Y[j], kSolid, kThinPen);
    put_line(f, X[j], Y[j], axis, Y[j], kSolid, kThinPen);
  }
  put_line(f, axis, Y[n - 1], axis, Y[0], kSolid, kThinPen);
  LabelSpread labels;
  for (int j = 0; j < n; ++j) {
    const int label = labels.place(Y[j]);
    // An unmoved label gets a straight leader to axis + 680. A moved one gets a leader with a bend
    // between axis + 455 and axis + 480.
    if (label == Y[j]) {
      put_line(f, X[j] + 30, Y[j], axis + 680, Y[j], kSolid, kThickPen);
    } else {
      put_line(f, X[j] + 30, Y[j], axis + 455, Y[j], kSolid, kThickPen);
      put_line(f, axis + 455, Y[j], axis + 480, label, kSolid, kThickPen);
      put_line(f, axis + 480, label, axis + 680, label, kSolid, kThickPen);
    }
    put_text(f, axis + 492, label - 5, 50, 50, sj_format("%7.3f", r.level[j].p));
  }
  // The thickness column stands 80 units left of the axis and reuses the mapped level positions.
  draw_thickness_column(f, axis - 80, Y, r);
}

void draw_snaka_levels(std::FILE* f, const SectionMap& m, double ymax, const CellularPointResult& r) {
  struct Label {
    double level;
    bool water;
  };
  // The water level goes in first, and add skips any level within tolerance of one already listed.
  // A pressure level equal to the water level therefore keeps the W.L. label.
  std::vector<Label> levels = {{r.water_level, true}};
  auto add = [&](double level) {
    for (const Label& l : levels)
      if (std::fabs(l.level - level) < kCheckTolerance) return;
    levels.push_back({level, false});
  };
  for (int j = 0; j < r.level_count; ++j) add(r.level[j].level);
  add(ymax);
  add(m.ymin);
  // The sort is descending, and stability keeps the insertion order among equal levels.
  std::stable_sort(levels.begin(), levels.end(), [](const Label& a, const Label& b) { return a.level > b.level; });
  LabelSpread spread;
  for (const Label& l : levels) {
    int Y = 0;
    if (!m.y(l.level, Y)) continue;
    const int label = spread.place(Y);
    const std::string t = sj_format(" %s%+7.3f ", l.water ? "  W.L.  " : "", l.level);
    // The text is right-aligned to end at x 750, at 25 units per byte.
    const int start = 750 - 25 * bytes_of(t);
    put_text(f, start, label - 5, 50, 50, t);
    // The water line stops 120 units short, which leaves room for the water mark placed at end +
    // 85.
    const int end = l.water ? start - 120 : start;
    if (label == Y) {
      put_line(f, 800, Y, end, Y, kSolid, kThickPen);
    } else {
      put_line(f, 800, Y, 775, Y, kSolid, kThickPen);
      put_line(f, 775, Y, 750, label, kSolid, kThickPen);
      put_line(f, 750, label, end, label, kSolid, kThickPen);
    }
    if (l.water) draw_suii_mark(f, end + 85, label, 0.0);
  }
}

namespace {

void write_drawing(std::FILE* f, const Run& run, int c, int p, const CellularPointResult& r) {
  SnakaExtent e;
  for (int b = 0; b < r.nb; ++b) calc_snaka_extent(run.blocks.block[r.stack[b]].caisson, e);
  e.ymin = std::min(e.ymin, r.water_level);
  e.ymax = std::max(e.ymax, r.water_level);
  const double dx = e.xmax - e.xmin, dy = e.ymax - e.ymin;
  // A drawing with no width or no height shows an error and ends the run.
  if (dx <= kCheckZero || dy <= kCheckZero) {
    show_message("error", "中詰め抜け出しの図 " + snaka_drawing_name(c, p) + " (ケース " + std::to_string(c) +
                              "、検討点 " + std::to_string(p + 1) + ") の範囲が 0 のため描けません。\n計算を中止します。");
    end_calc(-1);
  }
  // For example, dx 13 and dy 6.5 give min(100, 200) = 100 units per section unit.
  const double scale = std::min(kSpan / dx, kSpan / dy);
  SectionMap m;
  m.x0 = kOriginX;
  m.s = scale;
  m.xmin = e.xmin;
  m.ymin = e.ymin;
  // y0 is the section height in drawing units plus 200. If it cannot be represented, the drawing
  // is skipped before anything is written.
  if (!to_drawing_int(std::trunc(dy * scale) + 200, m.y0)) return;
  // The axis lies 400 units right of the section's right edge, which is x0 + dx × scale.
  const int axis = static_cast<int>(std::trunc(dx * scale)) + 1400;
  text_printf(f, "%s\n", snaka_drawing_name(c, p).c_str());
  // The integer division rounds down, so y0 = 850 gives 11.
  text_printf(f, "46  %d\n", (m.y0 + 300) / 100);
  for (int b = 0; b < r.nb; ++b) {
    const int slot = r.stack[b];
    draw_snaka_block(f, run.blocks.block[slot].caisson, block_letter(run, slot), m);
  }
  draw_snaka_kento(f, run, m, p, case_key(c).side);
  draw_snaka_doatsu(f, m, axis, r);
  draw_snaka_levels(f, m, e.ymax, r);
  report::put_report_line(f, report::end_line());
}

}  // namespace

// The bundle is opened once and holds only cases with flag 1 and points with computed 1. The
// function returns 0 when it finishes.
int write_snaka_pza(const Run& run, const CheckResults& checks) {
  text::CFile bundle = open_output(run, run.report_numbers.file_name(kSnakaReportEntry, "SNAKA.PZA"));
  for (int c = 0; c < kLoadCases; ++c) {
    if (checks.cellular[c].flag != 1) continue;
    for (int p = 0; p < point_count(run); ++p) {
      const CellularPointResult& r = checks.cellular[c].point[p];
      if (r.computed == 1) write_drawing(bundle.get(), run, c, p, r);
    }
  }
  return 0;
}

}  // namespace qdx::engine
