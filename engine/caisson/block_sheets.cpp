/*
 * Writes the block section sheets file. Each block of type 2 or 3 gets a header, a frame, the
 * lines of its section, side and plan views, its dimension chains and a closing "$E" record.
 * set_blksnp_layout picks one scale that fits section beside side and section above plan, and it
 * places the three views. SheetLines maps every traced view line through placed() and the same
 * scale. BlockSheet points at the part and views that write_sheet keeps alive only while that
 * sheet is drawn.
 */
#include "engine/caisson/block_sheets.h"

#include <cmath>

#include "engine/caisson/block_view_lines.h"
#include "engine/drawings/drawing_records.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

constexpr int kReportEntry = 1;  // the design-conditions report
// The smallest sum of two spans the layout divides by.
constexpr double kSmallestSpan = 0.0001;

bool drawn_on_sheet(const BlockRecord& b) { return b.block_type == 2 || b.block_type == 3; }

// A 100–4000 by 100–6000 border with a rule at y 300, and the block name written above that rule.
void put_frame(std::FILE* f, const std::string& name_cp932) {
  put_line(f, 100, 100, 4000, 100, 0, 3);
  put_line(f, 4000, 100, 4000, 6000, 0, 3);
  put_line(f, 4000, 6000, 100, 6000, 0, 3);
  put_line(f, 100, 6000, 100, 100, 0, 3);
  put_line(f, 100, 300, 4000, 300, 0, 3);
  put_text(f, 300, 250, 100, 100, text::sj_format(" 〈 %s 〉", name_cp932.c_str()));
}

// A view on the sheet: its lower left corner and its extents.
struct PlacedView {
  int X = 0, Y = 0;
  const ViewBox* box = nullptr;
};

PlacedView placed(const BlockSheet& sheet, View view) {
  const SheetLayout& l = sheet.layout;
  const ViewExtents& e = sheet.views->extents;
  // View::Plan leaves the switch and falls to the final return, so every view gets a corner.
  switch (view) {
    case View::Section: return {l.x1, l.y1, &e.section};
    case View::Side: return {l.x2, l.y2, &e.side};
    case View::Plan: break;
  }
  return {l.x3, l.y3, &e.plan};
}

// The view's lines as "L" records, mapped into sheet units.
class SheetLines : public ViewLineSink {
 public:
  SheetLines(const BlockSheet& sheet, std::FILE* f) : sheet_(sheet), k_(sheet.chains(f)), f_(f) {}
  void comment(const char* part_utf8) override { text_printf(f_, "#%s\n", sj(part_utf8)); }
  void line(View view, double x1, double y1, double x2, double y2, int line_type) override {
    const PlacedView v = placed(sheet_, view);
    const double s = sheet_.layout.s;
    // x is shifted by the view's xmin and scaled. With xmin -2, x 3 and s 100 it lands 500 right
    // of the view's corner. Y is subtracted because sheet y grows downward.
    auto X = [&](double x) { return k_.unit(v.X + std::trunc((x - v.box->xmin) * s)); };
    auto Y = [&](double y) { return k_.unit(v.Y - std::trunc((y - v.box->ymin) * s)); };
    put_line(f_, X(x1), Y(y1), X(x2), Y(y2), line_type, 2);
  }

 private:
  const BlockSheet& sheet_;
  ChainSheet k_;
  std::FILE* f_;
};

// Right edge and top of a placed view.
int right_of(const ChainSheet& k, const PlacedView& v) { return k.unit(v.X + std::trunc(v.box->width * k.s)); }
int top_of(const ChainSheet& k, const PlacedView& v) { return k.unit(v.Y - std::trunc(v.box->height * k.s)); }

void put_title(const ChainSheet& k, const PlacedView& v, int above_base, const char* title_utf8) {
  // The title starts 200 left of the view's centre line.
  const int half = k.unit(std::trunc(v.box->width * k.s)) / 2;
  put_text(k.f, k.unit(static_cast<double>(v.X) + half - 200), k.unit(static_cast<double>(v.Y) + above_base), 80,
           80, sj(title_utf8));
}

// The footing's share of a chain across: the pairs of chain 1 at either end
// (outer part, haunch part), and the whole projection on either side.
struct Footing {
  double left_pair[2] = {}, right_pair[2] = {};
  double left = 0, right = 0;
};

// Kinds 1 and 2 have footings on both sides, 3 and 4 on the left and 6 and 7 on the right. Kind 5
// and any other kind get none. For example, kind 3 with length 2 and haunch 0.5 gives a left pair
// of 1.5 and 0.5, no right pair, left 2 and right 0.
Footing footing_of(const CaissonPart& c) {
  const double fl = c.footing_length, fh = c.footing_haunch;
  Footing f;
  auto pairs = [&](double a, double b, double d, double e) {
    f.left_pair[0] = a, f.left_pair[1] = b, f.right_pair[0] = d, f.right_pair[1] = e;
  };
  const int kind = drawn_footing_kind(c);
  switch (kind) {
    case 1: pairs(fl - fh, fh, fh, fl - fh); break;
    case 2: pairs(fl, 0, 0, fl); break;
    case 3: pairs(fl - fh, fh, 0, 0); break;
    case 4: pairs(fl, 0, 0, 0); break;
    case 6: pairs(0, 0, fh, fl - fh); break;
    case 7: pairs(0, 0, 0, fl); break;
    default: break;
  }
  f.left = kind <= 4 ? fl : 0;
  f.right = kind == 1 || kind == 2 || kind == 6 || kind == 7 ? fl : 0;
  return f;
}

// Only cellular blocks leave out a side wall.
double wall_left(const CaissonPart& c) { return c.side_walls == 2 ? 0.0 : c.side_wall_thickness; }
double wall_right(const CaissonPart& c) { return c.side_walls == 1 ? 0.0 : c.side_wall_thickness; }

// Walls and rooms one after another: under a rim band the walls grow and
// the rooms shrink by the band's thickness on each of their sides.
std::vector<double> rooms_and_walls(const CaissonPart& c, double first_wall, double last_wall, const double* room,
                                    int n, double partition) {
  // Under a band each end wall widens by the side widening. A partition widens twice, once for
  // each room it bounds.
  const bool band = c.band == 1;
  const double side = band ? c.band_side_widening : 0, between = band ? 2 * c.band_partition_widening : 0;
  std::vector<double> v{first_wall + side};
  for (int i = 0; i < n; ++i) {
    if (i > 0) v.push_back(partition + between);
    v.push_back(band ? room[i] - rim_before(c, i) - rim_after(c, i, n) : room[i]);
  }
  v.push_back(last_wall + side);
  return v;
}

// Walls and rooms with the haunches of each room apart.
std::vector<double> haunched_rooms(const CaissonPart& c, double first_wall, double last_wall, const double* room,
                                   int n, double partition) {
  const double hw = c.haunch;
  std::vector<double> v{first_wall};
  for (int i = 0; i < n; ++i) {
    if (i > 0) v.push_back(partition);
    // A room of 4.0 with haunch 0.3 becomes 0.3, 3.4, 0.3.
    v.insert(v.end(), {hw, room[i] - 2 * hw, hw});
  }
  v.push_back(last_wall);
  return v;
}

void section_chains(const BlockSheet& sheet, const ChainSheet& k) {
  const CaissonPart& c = *sheet.c;
  const PlacedView v = placed(sheet, View::Section);
  const Footing foot = footing_of(c);
  const int X1 = v.X, Y1 = v.Y, T = top_of(k, v), R = right_of(k, v);
  put_title(k, v, dim_offset(5) + 100, "断  面  図");

  text_printf(k.f, "#断面図-下側寸法\n");
  // Zero footing entries draw no tick or label, but they still count toward the chain's total
  // length.
  std::vector<double> below{foot.left_pair[0], foot.left_pair[1]};
  const std::vector<double> rooms =
      haunched_rooms(c, wall_left(c), wall_right(c), c.room_width, c.rooms_x, c.partition_thickness_x);
  below.insert(below.end(), rooms.begin(), rooms.end());
  below.insert(below.end(), {foot.right_pair[0], foot.right_pair[1]});
  put_chain_x(k, X1, Y1 + dim_offset(2), Y1 + dim_offset(1.8), Y1 + dim_offset(2.2), below, -1);

  text_printf(k.f, "#断面図-上側－下 寸法\n");
  // Footing kinds up to 4 have a left footing, so the walls-and-rooms chain starts past it.
  const int body_left = drawn_footing_kind(c) <= 4 ? k.unit(X1 + std::trunc(c.footing_length * k.s)) : X1;
  put_chain_x(k, body_left, T - dim_offset(2), T - dim_offset(1.8), T - dim_offset(2.2),
              rooms_and_walls(c, wall_left(c), wall_right(c), c.room_width, c.rooms_x, c.partition_thickness_x), -1);

  text_printf(k.f, "#断面図-上側－上 寸法\n");
  put_chain_x(k, X1, T - dim_offset(4.2), T - dim_offset(4), T - dim_offset(4.4), {foot.left, c.width, foot.right},
              1);

  text_printf(k.f, "#断面図-右側－左 寸法\n");
  put_chain_y(k, Y1, R + dim_offset(2.4), R + dim_offset(2.2), R + dim_offset(2.2) + dim_offset(0.4),
              {c.footing_height, c.footing_haunch, c.height - c.footing_height - c.footing_haunch}, -1);
}

void side_chains(const BlockSheet& sheet, const ChainSheet& k) {
  const CaissonPart& c = *sheet.c;
  const PlacedView v = placed(sheet, View::Side);
  const int X2 = v.X, Y2 = v.Y, T = top_of(k, v), R = right_of(k, v);
  put_title(k, v, dim_offset(5) + 100, "側  面  図");
  const double end = c.end_wall_thickness;
  put_chain_x(k, X2, Y2 + dim_offset(2), Y2 + dim_offset(1.8), Y2 + dim_offset(2.2),
              haunched_rooms(c, end, end, c.room_length, c.rooms_y, c.partition_thickness_y), -1);
  put_chain_x(k, X2, T - dim_offset(2), T - dim_offset(1.8), T - dim_offset(2.2),
              rooms_and_walls(c, end, end, c.room_length, c.rooms_y, c.partition_thickness_y), -1);
  put_chain_x(k, X2, T - dim_offset(4.2), T - dim_offset(4), T - dim_offset(4.4), {c.length}, 1);

  const double ts = c.slab_thickness, hh = c.bottom_haunch, H = c.height;
  std::vector<double> up{ts, hh, H - ts - hh};
  // Under a band, the part above the bottom haunch is split into the body and the band's haunch,
  // height and depth.
  if (c.band == 1)
    up = {ts, hh, H - ts - hh - c.band_haunch - c.band_height - c.band_depth, c.band_haunch, c.band_height,
          c.band_depth};
  put_chain_y(k, Y2, R + dim_offset(2.4), R + dim_offset(2.2), R + dim_offset(2.2) + dim_offset(0.4), up, -1);
  // Type 2 blocks get a second, outer vertical chain of the whole height.
  if (c.block_type == 2)
    put_chain_y(k, Y2, R + dim_offset(4.6), R + dim_offset(4.4), R + dim_offset(4.4) + dim_offset(0.4), {H}, -1);
}

void plan_chains(const BlockSheet& sheet, const ChainSheet& k) {
  const CaissonPart& c = *sheet.c;
  const PlacedView v = placed(sheet, View::Plan);
  const Footing foot = footing_of(c);
  const int X3 = v.X, Y3 = v.Y, R = right_of(k, v);
  put_title(k, v, dim_offset(6) + 100, "平  面  図");
  put_chain_x(k, X3, Y3 + dim_offset(2), Y3 + dim_offset(1.8), Y3 + dim_offset(2.2), {foot.left, c.width, foot.right},
              1);
  // Kind 5 has no overall-width chain under the plan.
  if (drawn_footing_kind(c) != 5)
    put_chain_x(k, X3, Y3 + dim_offset(4.2), Y3 + dim_offset(4), Y3 + dim_offset(4.4),
                {c.width + foot.left + foot.right}, -1);
  put_chain_y(k, Y3, R + dim_offset(2.4), R + dim_offset(2.2), R + dim_offset(2.2) + dim_offset(0.4), {c.length}, 1);
}

void write_sheet(std::FILE* f, int slot, const CaissonPart& c) {
  text_printf(f, "BLKSNP%02d.PZK\n", slot);
  text_printf(f, "46  65\n");
  put_frame(f, c.name);
  const BlockViews views = block_views_of(slot, c);
  BlockSheet sheet;
  sheet.slot = slot;
  sheet.c = &c;
  sheet.views = &views;
  // The layout must be set before drawing, since both the view lines and the chains read its
  // corners and scale.
  sheet.layout = set_blksnp_layout(slot, views.extents);
  draw_blksnp_views(sheet, f);
  draw_blksnp_dims(sheet, f);
  text_printf(f, "$E\n");
}

}  // namespace

ChainSheet BlockSheet::chains(std::FILE* f) const {
  ChainSheet k;
  k.f = f;
  k.s = layout.s;
  k.slot = slot;
  return k;
}

SheetLayout set_blksnp_layout(int slot, const ViewExtents& e) {
  // The negated comparisons also refuse NaN spans, and isfinite refuses infinite ones.
  const double across = e.section.width + e.side.width, down = e.section.height + e.plan.height;
  if (!(across > kSmallestSpan) || !(down > kSmallestSpan) || !std::isfinite(across) || !std::isfinite(down))
    refuse_block_drawing(slot);
  const double sx = 3000 / across, sy = 4200 / down;
  SheetLayout l;
  // The smaller scale makes both directions fit. Across 20 and down 30 give 150 and 140, so the
  // scale is 140.
  l.s = sx < sy ? sx : sy;
  ChainSheet k;
  k.s = l.s;
  k.slot = slot;
  const int Ho = k.unit(e.section.height * l.s), Wo = k.unit(e.section.width * l.s);
  const int Hp = k.unit(e.plan.height * l.s);
  const int u = static_cast<int>(kDimUnit);
  l.x1 = 200;
  // With a unit of 50 the section's base sits 900 below its scaled height, leaving room for the
  // chains above it.
  l.y1 = Ho + 6 * u + 600;
  l.x2 = 200 + Wo + 6 * u + 100;
  l.y2 = l.y1;
  l.x3 = 200;
  // The plan goes below the section's base with room for its chains, and the side view shares the
  // section's base line.
  l.y3 = l.y1 + 6 * u + Hp + 300;
  return l;
}

void draw_blksnp_views(const BlockSheet& sheet, std::FILE* f) {
  SheetLines lines(sheet, f);
  trace_block_views(*sheet.c, *sheet.views, lines);
}

void draw_blksnp_dims(const BlockSheet& sheet, std::FILE* f) {
  const ChainSheet k = sheet.chains(f);
  section_chains(sheet, k);
  side_chains(sheet, k);
  plan_chains(sheet, k);
}

std::vector<std::string> write_blksnp_pza(Run& run) {
  std::vector<std::string> names;
  bool any = false;
  // No output file is opened when no block is drawn on a sheet.
  for (const BlockRecord& b : run.blocks.block) any = any || drawn_on_sheet(b);
  if (!any) return names;
  text::CFile out = open_output(run, run.report_numbers.file_name(kReportEntry, "SKJKNS.PZA"));
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const BlockRecord& b = run.blocks.block[slot];
    if (!drawn_on_sheet(b)) continue;
    write_sheet(out.get(), slot, drawn_block(b));
    // Names follow slot order, matching the headers written into the file.
    names.push_back(text::sj_format("BLKSNP%02d.PZK", slot));
  }
  return names;
}

}  // namespace qdx::engine
