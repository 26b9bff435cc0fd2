// The cells of one case: values, required values and the judgements "OK"
// (blue), "OUT" (red) and "---" (black). Every cell written gets its colour,
// so a placeholder never keeps the red of an earlier "OUT".
#include "main/results/result_window.h"

#include <cmath>

#include "platform/text/number_text.h"

namespace qdx::results {
namespace {

using ui::Color;
using ui::DisplayGrid;

const Color kOkColour = ui::qb_color(9);
const Color kOutColour = ui::qb_color(12);
const Color kPlainColour = ui::qb_color(0);

struct Cell {
  std::string text;
  Color colour = kPlainColour;
};

// "0.000", "##0.000" (three decimals) and "0.00" (two); a stored -0 shows
// as 0.
std::string number(double v, int decimals) { return text::format_fixed(v == 0 ? 0.0 : v, decimals); }

Cell judgement(int flag) {
  if (flag == 0) return {"OK", kOkColour};
  if (flag == 1) return {"OUT", kOutColour};
  return {"---", kPlainColour};
}

Cell pullout_judgement(double value, double allowed) {
  if (std::fabs(value) < 0.0001) return {"---", kPlainColour};
  return value >= allowed ? Cell{"OK", kOkColour} : Cell{"OUT", kOutColour};
}

void put(DisplayGrid& g, int row, int col, const Cell& c) {
  g.set_text(row, col, c.text);
  g.set_cell_fore_color(row, col, c.colour);
}

// Value, required value and judgement of one check.
struct Group {
  Cell value, allowed, judge;
};

const Group kPlaceholders{{"----"}, {"----"}, {"---"}};

Group check(const std::string& value, double allowed, int flag) {
  return {{value}, {number(allowed, 2)}, judgement(flag)};
}

void put_group(DisplayGrid& g, int row, int col, const Group& group) {
  put(g, row, col, group.value);
  put(g, row, col + 1, group.allowed);
  put(g, row, col + 2, group.judge);
}

// The value of result set 0 carries the value before anchor tension when
// anchors act at the point: 1.234(1.105). The file has no such value for
// result set 1, which shows the value alone.
std::string with_anchor(double value, double before, bool anchored) {
  std::string s = number(value, 3);
  return anchored ? s + "(" + number(before, 3) + ")" : s;
}

std::string point_label(int style, int p) {
  if (style != 0) return "Sec." + std::to_string(p + 1);
  return std::string(1, static_cast<char>('a' + p));
}

const Cell kGroundValuePlaceholder{" ----- "};
const Cell kGroundJudgePlaceholder{" --- "};

void put_ground_group(DisplayGrid& g, int row, int col, const GroundGroup& gg, bool not_checked) {
  if (not_checked || (gg.qa < 0.00001 && gg.p1 < 0.00001)) {
    for (int k = 0; k < 4; ++k) put(g, row, col + k, kGroundValuePlaceholder);
    put(g, row, col + 4, kGroundJudgePlaceholder);
    return;
  }
  put(g, row, col, {number(gg.level, 3)});
  put(g, row, col + 1, {number(gg.p1, 3)});
  put(g, row, col + 2, {number(gg.p2, 3)});
  put(g, row, col + 3, {number(gg.qa, 3)});
  put(g, row, col + 4, gg.qa >= gg.p1 ? Cell{"OK", kOkColour} : Cell{"OUT", kOutColour});
}

}  // namespace

void ResultWindow::subGridSet(int page, int pattern) {
  const int b = case_index(page, pattern);
  if (b < 0) return;
  ++grid_fills_[static_cast<size_t>(page)];
  grd1(page).set_redraw(false);
  grd2(page).set_redraw(false);
  fill_points(page, b);
  fill_base(page, b);
  fill_ground(page, b);
  grd1(page).set_redraw(true);
  grd2(page).set_redraw(true);
  Lbl_Ank(page).set_visible(model_.cases[static_cast<size_t>(b)].anchor_flag == 1);
}

void ResultWindow::fill_points(int page, int b) {
  DisplayGrid& g = grd1(page);
  const int P = model_.partial_factor_flag;
  const bool backfill = Chk_Zan(page).value() == 1;
  const bool cellular = !backfill && Chk_Snk(page).value() == 1;
  const auto& points = model_.points[static_cast<size_t>(b)];
  for (int p = 0; p < model_.point_count; ++p) {
    const ResultPoint& pt = points[static_cast<size_t>(p)];
    const int row = p + 2 + P;
    put(g, row, 0, {point_label(data_.point_label_style, p)});
    put(g, row, 1, {number(pt.x, 3)});
    put(g, row, 2, {number(pt.y, 3)});
    for (int r = 0; r <= P; ++r) {
      const int c = (P == 1 && r == 0) ? 9 : 3;
      const bool anchored = r == 0 && pt.anchor_flag == 1;
      Group sliding = kPlaceholders, overturning = kPlaceholders;
      if (backfill) {
        if (pt.backfill_code != 0) sliding = check(number(pt.bf_fs[r], 3), pt.bf_fs_allow[r], pt.bf_fs_judge[r]);
        if (pt.backfill_code == 1)
          overturning = check(number(pt.bf_fo[r], 3), pt.bf_fo_allow[r], pt.bf_fo_judge[r]);
      } else if (cellular) {
        if (pt.cellular_flag != 0)
          overturning = {{number(pt.pullout[r], 3)},
                         {number(pt.pullout_allow[r], 2)},
                         pullout_judgement(pt.pullout[r], pt.pullout_allow[r])};
      } else {
        sliding = check(with_anchor(pt.fs[r], pt.fs_noanchor[0], anchored), pt.fs_allow[r], pt.fs_judge[r]);
        overturning = check(with_anchor(pt.fo[r], pt.fo_noanchor[0], anchored), pt.fo_allow[r], pt.fo_judge[r]);
      }
      put_group(g, row, c, sliding);
      put_group(g, row, c + 3, overturning);
    }
  }
}

void ResultWindow::fill_base(int page, int b) {
  DisplayGrid& g = Grd3(page);
  const ResultBase& base = model_.bases[static_cast<size_t>(b)];
  const bool unbounded = toe_pressure_unbounded(base);
  put(g, 2, 0, {number(base.base_level, 3)});
  put(g, 2, 1, {unbounded ? "∞" : number(base.p1, 3)});
  put(g, 2, 2, {number(base.p2, 3)});
  put(g, 2, 3, {number(base.width_b, 3)});
  const bool toe_checked = base.toe_allow > 0.0001;
  put(g, 2, 4, {toe_checked ? number(base.toe_allow, 3) : "----- "});
  Cell judge;
  if (!toe_checked)
    judge = {"---", kPlainColour};
  else if (unbounded)
    judge = {"OUT", kOutColour};
  else if (base.p1 <= 0.0001)
    judge = {"---", kOutColour};
  else if (base.p1 > base.toe_allow)
    judge = {"OUT", kOutColour};
  else
    judge = {"OK", kOkColour};
  put(g, 2, 5, judge);
}

void ResultWindow::fill_ground(int page, int b) {
  DisplayGrid& g = grd2(page);
  const auto& grounds = model_.grounds[static_cast<size_t>(b)];
  for (int s = 0; s < model_.section_count; ++s) {
    const ResultGround& gr = grounds[static_cast<size_t>(s)];
    const int row = s + 2;
    // A negative base reaction: the bearing was not checked at all.
    const bool not_checked = gr.tail == kBearingNotMade;
    put(g, row, 0, {std::string(1, static_cast<char>('A' + s))});
    put_ground_group(g, row, 1, gr.sand, not_checked);
    put_ground_group(g, row, 6, gr.clay, not_checked);
    put_ground_group(g, row, 11, gr.improved, not_checked);
  }
}

}  // namespace qdx::results
