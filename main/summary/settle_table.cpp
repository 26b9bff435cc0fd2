// The table of the results summary window: its rulings, labels and the
// display of the shown record, with the rows and the right column hidden
// where the record has none.
#include "main/summary/settle_window.h"

#include "main/summary/settle_layout.h"
#include "main/summary/summary_table_file.h"

namespace qdx::summary {

// Both tests are false when either value is NaN, so such a pair shows "<".
std::string funSign(double a, double b) {
  if (a > b) return ">";
  if (a == b) return "=";
  return "<";
}

// Creates every label and box of the table on `table`: the eight heading labels, the slide and
// overturn point rows, the bearing rows with their captions TxtC(2r) and TxtC(2r+1), the eccentric
// caption TxtC(6) with its F/Fa line, then the slip rows. The right column repeats the left one
// kRightShift further right, so the left "F =" at 2580 has its twin at 5160.
void FrmSettle::build_table() {
  const struct {
    int index;
    const char* text;
    double left, top, width;
  } groups[] = {{0, "滑  動", 240, 900, 660},      {1, "転  倒", 240, 1800, 660},
                {2, "支持力", 240, 3510, 660},      {3, "直線すべり", 240, 4800, 1020},
                {4, "円形すべり", 240, 5340, 1020}, {5, "種      別", 180, 300, 2340},
                {6, "", 2580, 300, 2460},           {7, "", 5160, 300, 2460}};
  // Labels 0 to 4 are left-aligned row-group captions; 5 to 7 are centred headings, and 6 and 7
  // start empty for fill_headings to fill with pattern names.
  for (const auto& g : groups)
    settle::place(Lbl.add(g.index, table, g.text), g.left, g.top, g.width,
                  g.index >= 5 ? ui::Align::Center : ui::Align::Left);
  // Only kPointRows rows of point labels exist per group; subKentoDisp refills them as the scroll
  // bars move.
  build_points(0);
  build_points(1);
  for (int r = 0; r < kRows; ++r) {
    TxtC.add(2 * r, table).move(960, 2400 + 660 * r, 1500, 270);
    TxtC.add(2 * r + 1, table).move(960, 2700 + 660 * r, 1500, 270);
    build_bearing_row(r, 0);
    build_bearing_row(r, 1);
  }
  TxtC.add(6, table).move(960, 4380, 1500, 270);
  for (int column = 0; column < kColumns; ++column) {
    const double dx = column * settle::kRightShift;
    ui::ControlArray<ui::Label>& l = column == 0 ? LblL : LblR;
    // LblL and LblR share one index space per column: 6r to 6r+5 for bearing row r, 18 and 19 for
    // this eccentric line, 20+2r and 21+2r for slip row r. subVisibleSet, bearing_column and
    // subHensinDisp show and hide labels by these numbers.
    settle::place(l.add(18, table, "F ="), 2580 + dx, 4410, 360, ui::Align::Left);
    // Index 3 of the bearing value, sign and allowable arrays is the eccentric line; bearing rows
    // take r, r+4 and r+7, which leaves 3 free only while kRows is at most 3.
    settle::place((column == 0 ? LblLSL : LblRSL).add(3, table), 2940 + dx, 4410, 690, ui::Align::Right);
    settle::place((column == 0 ? LblLSSign : LblRSSign).add(3, table), 3720 + dx, 4410, 150, ui::Align::Center);
    settle::place(l.add(19, table, "Fa ="), 3900 + dx, 4410, 420, ui::Align::Left);
    settle::place((column == 0 ? LblLSR : LblRSR).add(3, table), 4320 + dx, 4410, 690, ui::Align::Left);
  }
  for (int r = 0; r < kRows; ++r) build_slip_row(r);
  // Captions below index 7 (bearing rows and TxtC(6)) take 14 characters and slip-row captions
  // take 10; each selects all its text on focus, so typing replaces it.
  for (int i = 0; i < 10; ++i) {
    TxtC(i).set_max_length(i < 7 ? 14 : 10);
    TxtC(i).on_got_focus = [this, i] { TxtC(i).select_all(); };
  }
}

// Point rows stand 300 apart from 570 (group 0) or 1470 (group 1); for example group 1, row 2 sits
// at 1470 + 600 = 2070.
void FrmSettle::build_points(int group) {
  ui::ControlArray<ui::Label>& caption = group == 0 ? LblKK : LblKT;
  // First index is the column; second picks the value, sign and required arrays in that order.
  ui::ControlArray<ui::Label>* values[2][3] = {
      {group == 0 ? &LblLKL : &LblLTL, group == 0 ? &LblLKSign : &LblLTSign, group == 0 ? &LblLKR : &LblLTR},
      {group == 0 ? &LblRKL : &LblRTL, group == 0 ? &LblRKSign : &LblRTSign, group == 0 ? &LblRKR : &LblRTR}};
  for (int a = 0; a < settle::kPointRows; ++a) {
    const double top = (group == 0 ? 570 : 1470) + 300 * a;
    settle::place(caption.add(a, table), 960, top, 1500, ui::Align::Center);
    for (int column = 0; column < kColumns; ++column) {
      const double dx = column * settle::kRightShift;
      settle::place(values[column][0]->add(a, table), 2580 + dx, top, 1080, ui::Align::Right);
      settle::place(values[column][1]->add(a, table), 3780 + dx, top, 150, ui::Align::Center);
      settle::place(values[column][2]->add(a, table), 3960 + dx, top, 1080, ui::Align::Left);
    }
  }
}

// Row r takes two lines, the upper at 2460 + 660r and the lower 300 below (r = 1: 3120 and 3420).
// The upper line stacks two 210-high value labels, r above and r+4 below, then the unit with a
// raised small "2" and the width label r+7; the lower line holds sign, "qa = ", allowable value
// and unit.
void FrmSettle::build_bearing_row(int r, int column) {
  const double dx = column * settle::kRightShift, upper = 2460 + 660 * r, lower = 2760 + 660 * r;
  ui::ControlArray<ui::Label>& l = column == 0 ? LblL : LblR;
  ui::ControlArray<ui::Label>& value = column == 0 ? LblLSL : LblRSL;
  const ui::Font superscript{"ＭＳ Ｐゴシック", 7.5};
  settle::place(l.add(6 * r, table, "P ="), 2580 + dx, upper, 360, ui::Align::Left);
  // bearing_column moves this label onto the line and hides r+4 and r+7 when the row has a single
  // value.
  settle::place(value.add(r, table), settle::kValueLeft + dx, upper - 60, settle::kValueWidth, ui::Align::Right, 210);
  settle::place(value.add(r + 4, table), settle::kValueLeft + dx, upper + 120, settle::kValueWidth, ui::Align::Right,
                210);
  settle::place(l.add(6 * r + 1, table, "kN/m"), 3660 + dx, upper, 420, ui::Align::Left);
  settle::place(l.add(6 * r + 2, table, "2"), 4080 + dx, upper - 45, 120, ui::Align::Left, 180).set_font(superscript);
  settle::place(value.add(r + 7, table), 4200 + dx, upper, 870, ui::Align::Left);
  settle::place((column == 0 ? LblLSSign : LblRSSign).add(r, table), 2880 + dx, lower, 150, ui::Align::Center);
  settle::place(l.add(6 * r + 3, table, "qa = "), 3060 + dx, lower, 420, ui::Align::Left);
  settle::place((column == 0 ? LblLSR : LblRSR).add(r, table), 3420 + dx, lower, 870, ui::Align::Right);
  settle::place(l.add(6 * r + 4, table, "kN/m"), 4320 + dx, lower, 420, ui::Align::Left);
  settle::place(l.add(6 * r + 5, table, "2"), 4740 + dx, lower - 45, 120, ui::Align::Left, 180).set_font(superscript);
}

// Slip row r sits at 4725 + 360r (r = 2: 5445), its labels 30 lower; per column an Fmin box at
// 3120 and an Fa box at 4380.
void FrmSettle::build_slip_row(int r) {
  const double top = 4725 + 360 * r, label_top = top + 30;
  TxtC.add(7 + r, table).move(r == 0 ? 1320 : 1335, top, 1116, 270);
  for (int column = 0; column < kColumns; ++column) {
    const double dx = column * settle::kRightShift;
    ui::ControlArray<ui::Label>& l = column == 0 ? LblL : LblR;
    settle::place(l.add(20 + 2 * r, table, "Fmin = "), 2580 + dx, label_top, 540, ui::Align::Left);
    settle::place((column == 0 ? LblLLSign : LblRLSign).add(r, table), 3840 + dx, label_top, 150, ui::Align::Center);
    settle::place(l.add(21 + 2 * r, table, "Fa = "), 4020 + dx, label_top, 360, ui::Align::Left);
    for (bool required : {false, true}) {
      ui::ControlArray<ui::NumberBox>& boxes =
          column == 0 ? (required ? TxtLLR : TxtLLL) : (required ? TxtRLR : TxtRLL);
      ui::NumberBox& box = boxes.add(r, table);
      box.move((required ? 4380 : 3120) + dx, top, 660, 270);
      box.set_alignment(ui::Align::Right);
      box.on_got_focus = [&box] { box.select_all(); };
      // Column and row are captured by value, so each box checks its own pair and updates the sign
      // between them.
      box.on_lost_focus = [this, column, r] { value_LostFocus(column, r); };
    }
  }
}

// The second column line, 5100, is 2520 + kRightShift, the shift the right column's labels use.
// Drawing ends on Solid so later lines start solid.
void FrmSettle::draw_rulings() {
  table.cls();
  table.set_line_style(ui::PictureBox::LineStyle::Solid);
  table.box(180, 240, 7680, 5760, ui::kBlack, false);
  for (double x : {2520, 5100}) table.line(x, 240, x, 5760, ui::kBlack);
  table.line(900, 540, 900, 4680, ui::kBlack);
  table.line(1260, 4680, 1260, 5760, ui::kBlack);
  for (double y : {540, 1440, 2340, 4680, 5040}) table.line(180, y, 7680, y, ui::kBlack);
  table.set_line_style(ui::PictureBox::LineStyle::Dot);
  for (double y : {840, 1140, 1740, 2040, 3000, 3660, 4320}) table.line(900, y, 7680, y, ui::kBlack);
  table.line(1260, 5400, 7680, 5400, ui::kBlack);
  table.set_line_style(ui::PictureBox::LineStyle::Solid);
}

// Sets visibility only, never captions. It runs before subShijiDisp and subHensinDisp, which may
// hide some of these labels again (right bearing rows of an empty column, labels 18 and 19), so
// their hiding wins.
void FrmSettle::subVisibleSet() {
  const SummaryPage& pg = shown();
  const bool eccentric = pg.EccentricMask > 0;
  TxtC(6).set_visible(eccentric);
  for (int i : {18, 19}) {
    LblL(i).set_visible(eccentric);
    LblR(i).set_visible(eccentric);
  }
  for (int r = 0; r < kRows; ++r) {
    const bool used = r < pg.BearingRowCount;
    TxtC(2 * r).set_visible(used);
    TxtC(2 * r + 1).set_visible(used);
    for (int i = 6 * r; i <= 6 * r + 5; ++i) {
      LblL(i).set_visible(used);
      LblR(i).set_visible(used);
    }
  }
  const bool right = !pg.column_empty(1);
  for (int r = 0; r < kRows; ++r) {
    TxtRLL(r).set_visible(right);
    TxtRLR(r).set_visible(right);
    LblRLSign(r).set_visible(right);
  }
  for (int i = 20; i <= 25; ++i) LblR(i).set_visible(right);
}

// A point past PointCount or kCheckPoints blanks its row: PointCount 5 with first 2 shows points
// 2, 3 and 4; PointCount 2 with first 0 blanks the third row.
void FrmSettle::subKentoDisp(int first) {
  for (int k = 0; k < settle::kPointRows; ++k) {
    const int point = first + k;
    if (point < sm_.PointCount && point < kCheckPoints)
      subKentoRowDisp(point, first);
    else
      subKentoRowClear(point, first);
  }
}

void FrmSettle::subKentoRowDisp(int point, int first) {
  const SummaryPage& pg = shown();
  const int a = point - first;
  const size_t p = table_index(point);
  const double level = pg.PointY[p];
  // A nonzero PointNaming numbers points from 1 after the prefix; otherwise a letter from 'a' is
  // used. Point 1 at level -2.5 without naming gives "b点(-2.500m)"; level 0 gives "+0.000".
  const std::string name = sm_.PointNaming != 0 ? sm_.PointPrefix + std::to_string(point + 1) + "("
                                                : std::string(1, static_cast<char>('a' + point)) + "点(";
  LblKK(a).set_caption(name + funPlusSign(level) + settle::f3(level) + "m)");
  LblKT(a).set_caption(LblKK(a).caption());
  const bool right = !pg.column_empty(1);
  // A false `shown_column` blanks all three labels, so an empty right column shows nothing.
  auto fill = [&](ui::Label& value, ui::Label& sign, ui::Label& required, double f, double fa, bool shown_column) {
    value.set_caption(shown_column ? settle::f3(f) : "");
    required.set_caption(shown_column ? settle::f3(fa) : "");
    sign.set_caption(shown_column ? funSign(f, fa) : "");
  };
  fill(LblLKL(a), LblLKSign(a), LblLKR(a), pg.SlideValue[0][p], pg.SlideRequired[0][p], true);
  fill(LblRKL(a), LblRKSign(a), LblRKR(a), pg.SlideValue[1][p], pg.SlideRequired[1][p], right);
  fill(LblLTL(a), LblLTSign(a), LblLTR(a), pg.OverturnValue[0][p], pg.OverturnRequired[0][p], true);
  fill(LblRTL(a), LblRTSign(a), LblRTR(a), pg.OverturnValue[1][p], pg.OverturnRequired[1][p], right);
}

void FrmSettle::subKentoRowClear(int point, int first) {
  const int a = point - first;
  for (ui::ControlArray<ui::Label>* l : {&LblKK, &LblLKL, &LblLKR, &LblLKSign, &LblRKL, &LblRKR, &LblRKSign, &LblKT,
                                         &LblLTL, &LblLTR, &LblLTSign, &LblRTL, &LblRTR, &LblRTSign})
    (*l)(a).set_caption("");
}

// An empty right column is blanked and its row labels hidden before returning. Otherwise each used
// row shows P1 (or "∞" with sign ">" when the toe pressure is unbounded), P2, the width and the
// allowable value.
void FrmSettle::bearing_column(int column) {
  const SummaryPage& pg = shown();
  const size_t c = table_index(column);
  ui::ControlArray<ui::Label>& l = column == 0 ? LblL : LblR;
  ui::ControlArray<ui::Label>& value = column == 0 ? LblLSL : LblRSL;
  ui::ControlArray<ui::Label>& allowable = column == 0 ? LblLSR : LblRSR;
  ui::ControlArray<ui::Label>& sign = column == 0 ? LblLSSign : LblRSSign;
  const double dx = column * settle::kRightShift;
  if (column == 1 && pg.column_empty(1)) {
    for (int r = 0; r < kRows; ++r) {
      for (ui::Label* x : {&value(r), &value(r + 4), &value(r + 7), &allowable(r), &sign(r)}) x->set_caption("");
      for (int i = 6 * r; i <= 6 * r + 5; ++i) l(i).set_visible(false);
    }
    return;
  }
  // Index 6 is the first label of row 1 (6 × 1); its text follows the reaction kind.
  l(6).set_caption(pg.ReactionKind[c] == 1 ? "qg=" : "p =");
  for (int r = 0; r < pg.BearingRowCount && r < kRows; ++r) {
    const size_t row = table_index(r);
    const double upper = 2460 + 660 * r;
    // Only rows after the first can be unchecked or single-valued; row 0 always shows both stacked
    // values.
    const bool not_checked = r > 0 && pg.ReactionKind[c] == kBearingNotMade;
    const bool single = r > 0 && (pg.ReactionKind[c] == 1 || not_checked);
    // A single value moves onto the line itself; two values keep the stacked place from
    // build_bearing_row.
    value(r).move(settle::kValueLeft + dx, single ? upper : upper - 60, settle::kValueWidth, 210);
    const bool unbounded = toe_pressure_unbounded(pg, column, r);
    value(r).set_caption(not_checked ? kNotChecked : unbounded ? "∞" : settle::f3(pg.BearingP1[c][row]));
    value(r + 4).set_visible(!single);
    value(r + 7).set_visible(!single);
    value(r + 4).set_caption(settle::f3(pg.BearingP2[c][row]));
    value(r + 7).set_caption("b=" + settle::f3(pg.BearingWidth[c][row]));
    // Row 0 shows its allowable toe pressure only when there is one; a
    // ground row that was not checked shows no values at all.
    const bool qa_line = not_checked ? false : r > 0 || pg.BearingAllowable[c][0] >= kGiven;
    for (ui::Label* x : {&allowable(r), &sign(r), &l(6 * r + 3), &l(6 * r + 4), &l(6 * r + 5)}) x->set_visible(qa_line);
    if (not_checked) {
      for (int i : {6 * r, 6 * r + 1, 6 * r + 2}) l(i).set_visible(false);
      allowable(r).set_caption("");
      sign(r).set_caption("");
      continue;
    }
    allowable(r).set_caption(settle::f3(pg.BearingAllowable[c][row]));
    sign(r).set_caption(unbounded ? ">" : funSign(pg.BearingP1[c][row], pg.BearingAllowable[c][row]));
  }
  // Rows the page does not use keep no captions from a page shown before.
  for (int r = pg.BearingRowCount; r < kRows; ++r)
    for (ui::Label* x : {&value(r), &value(r + 4), &value(r + 7), &allowable(r), &sign(r)}) x->set_caption("");
}

void FrmSettle::subShijiDisp() {
  bearing_column(0);
  bearing_column(1);
}

// Fills the eccentric line, index 3 of the bearing arrays. A mask below 1 blanks both columns;
// otherwise a column whose F is below kGiven, or the empty right one, is blanked and its labels 18
// and 19 hidden.
void FrmSettle::subHensinDisp() {
  const SummaryPage& pg = shown();
  auto clear = [](ui::Label& f, ui::Label& fa, ui::Label& sign) {
    f.set_caption("");
    fa.set_caption("");
    sign.set_caption("");
  };
  if (pg.EccentricMask < 1) {
    clear(LblLSL(3), LblLSR(3), LblLSSign(3));
    clear(LblRSL(3), LblRSR(3), LblRSSign(3));
    return;
  }
  for (int column = 0; column < kColumns; ++column) {
    const size_t c = table_index(column);
    ui::ControlArray<ui::Label>& l = column == 0 ? LblL : LblR;
    ui::Label& f = (column == 0 ? LblLSL : LblRSL)(3);
    ui::Label& fa = (column == 0 ? LblLSR : LblRSR)(3);
    ui::Label& sign = (column == 0 ? LblLSSign : LblRSSign)(3);
    const bool shown_column = (column == 0 || !pg.column_empty(1)) && pg.EccentricF[c] >= kGiven;
    if (!shown_column) {
      clear(f, fa, sign);
      l(18).set_visible(false);
      l(19).set_visible(false);
      continue;
    }
    f.set_caption(settle::f3(pg.EccentricF[c]));
    fa.set_caption(settle::f3(pg.EccentricFa[c]));
    sign.set_caption(funSign(pg.EccentricF[c], pg.EccentricFa[c]));
  }
}

}  // namespace qdx::summary
