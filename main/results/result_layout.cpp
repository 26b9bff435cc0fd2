// The layout of a page: the three grids with their headers, widths,
// alignments and merged cells, the title labels, the check boxes and the
// case buttons. It depends only on the method of the run: the partial-
// factor method shows both result sets side by side in a wide grd1.
#include "main/results/result_window.h"

#include <vector>

#include "main/app/tab_order.h"

namespace qdx::results {
namespace {

using ui::Align;

struct Column {
  double width;
  Align align;  // of the data cells
  const char* header[3];
};

constexpr Align kRight = Align::Right;
constexpr Align kCenter = Align::Center;

// grd1 under the partial-factor method: result set 1 in columns 3 to 8,
// result set 0 for reference in columns 9 to 14. The value columns of result
// set 0 carry the value before anchor tension too ("1.500(1.105)"), so they
// are as wide as those of the safety-factor layout: a narrower column would
// cut the number in parentheses.
constexpr Column kPartialFactorColumns[] = {
    {600, kCenter, {" ", " ", "No"}},
    {780, kRight, {" ", "検討点", "Ｘ座標"}},
    {780, kRight, {" ", "検討点", "Ｙ座標"}},
    {780, kRight, {"部分係数法", "滑  動", "計算値"}},
    {600, kRight, {"部分係数法", "滑  動", "許容"}},
    {600, kCenter, {"部分係数法", "滑  動", "判定"}},
    {780, kRight, {"部分係数法", "転  倒", "計算値"}},
    {600, kRight, {"部分係数法", "転  倒", "許容"}},
    {600, kCenter, {"部分係数法", "転  倒", "判定"}},
    {1260, kRight, {"安全率法(参考)", "滑  動", "計算値"}},
    {600, kRight, {"安全率法(参考)", "滑  動", "許容"}},
    {600, kCenter, {"安全率法(参考)", "滑  動", "判定"}},
    {1260, kRight, {"安全率法(参考)", "転  倒", "計算値"}},
    {600, kRight, {"安全率法(参考)", "転  倒", "許容"}},
    {600, kCenter, {"安全率法(参考)", "転  倒", "判定"}},
};

constexpr Column kSafetyFactorColumns[] = {
    {550, kCenter, {"", "No"}},
    {900, kRight, {"検討点", "Ｘ座標"}},
    {900, kRight, {"検討点", "Ｙ座標"}},
    {1260, kRight, {"滑  動", "計算値"}},
    {900, kRight, {"滑  動", "安全率"}},
    {650, kCenter, {"滑  動", "判定"}},
    {1260, kRight, {"転  倒", "計算値"}},
    {900, kRight, {"転  倒", "安全率"}},
    {650, kCenter, {"転  倒", "判定"}},
};

constexpr Column kBaseColumns[] = {
    {780, kRight, {"壁体底面反力", "Level"}},   {900, kRight, {"壁体底面反力", "反力P1"}},
    {900, kRight, {"壁体底面反力", "反力P2"}},  {780, kRight, {"壁体底面反力", "幅b"}},
    {1050, kRight, {"壁体底面反力", "許容端趾圧"}}, {540, kCenter, {"壁体底面反力", "判定"}},
};

// One kind of ground in grd2: five columns under the group's caption.
constexpr Column kGroundGroup[] = {
    {720, kRight, {"", "Level"}}, {840, kRight, {"", "反力P1"}}, {840, kRight, {"", "反力P2"}},
    {840, kRight, {"", "許容qa"}}, {540, kCenter, {"", "判定"}},
};
constexpr const char* kGroundCaptions[] = {"砂質土地盤", "粘性土地盤", "改良地盤"};

// Case buttons (left, top) by pattern.
struct Place {
  double left, top;
};
constexpr Place kPartialFactorButtons[kLoadPatterns] = {{7860, 2640}, {7860, 3120},  {8940, 2640},
                                                        {8940, 3120}, {10020, 2640}, {10020, 3120}};
constexpr Place kSafetyFactorButtons[kLoadPatterns] = {{9000, 720},  {10080, 720},  {9000, 1260},
                                                       {10080, 1260}, {9000, 1800}, {10080, 1800}};

// The partial-factor grd1 with its two wider columns: as wide as grd2.
constexpr double kWidePointGridWidth = 11760;

// The grids' rows are a little lower than the controls' default, so that the
// bearing grid shows its five sections without a scroll bar.
constexpr double kRowHeight = 240;

void shape(ui::DisplayGrid& g, int rows, int fixed_rows, int cols, int fixed_cols) {
  g.set_rows(rows);
  g.set_cols(cols);
  g.set_fixed_rows(fixed_rows);
  g.set_fixed_cols(fixed_cols);
  g.set_default_row_height(kRowHeight);
}

// Widths, data alignment, centred headers and the header texts.
void put_columns(ui::DisplayGrid& g, const Column* columns, int count, int header_rows, int first_col = 0) {
  for (int k = 0; k < count; ++k) {
    const Column& c = columns[k];
    const int col = first_col + k;
    g.set_col_width(col, c.width);
    g.set_col_alignment(col, c.align);
    g.set_fixed_alignment(col, col < g.fixed_cols() ? c.align : Align::Center);
    for (int r = 0; r < header_rows; ++r) g.set_text(r, col, c.header[r]);
  }
}

void lay_out_points(ui::DisplayGrid& g, bool partial_factor) {
  g.move(300, 480, partial_factor ? kWidePointGridWidth : 8330, 1920);
  if (partial_factor) {
    shape(g, 18, 3, 15, 1);
    put_columns(g, kPartialFactorColumns, 15, 3);
    g.set_merge_row(0, true);
    g.set_merge_row(1, true);
    g.set_merge_col(0, true);
    for (int col = 3; col <= 8; ++col) g.set_cell_bold(0, col, true);
    return;
  }
  shape(g, 17, 2, 9, 1);
  put_columns(g, kSafetyFactorColumns, 9, 2);
  g.set_merge_row(0, true);
}

void lay_out_base(ui::DisplayGrid& g) {
  g.move(300, 2640, 5070, 810);
  shape(g, 3, 2, 6, 0);
  put_columns(g, kBaseColumns, 6, 2);
  g.set_merge_row(0, true);
}

void lay_out_ground(ui::DisplayGrid& g) {
  g.move(300, 3720, 11760, 1710);
  shape(g, 7, 2, 16, 1);
  g.set_col_width(0, 300);
  for (int group = 0; group < 3; ++group) {
    const int first = 1 + 5 * group;
    put_columns(g, kGroundGroup, 5, 2, first);
    for (int k = 0; k < 5; ++k) g.set_text(0, first + k, kGroundCaptions[group]);
  }
  g.set_merge_row(0, true);
}

}  // namespace

void ResultWindow::subGamenHaiti(int p) {
  const bool partial_factor = model_.partial_factor_flag != 0;
  grd1(p).set_redraw(false);
  grd2(p).set_redraw(false);
  grd1(p).clear();
  lay_out_points(grd1(p), partial_factor);
  lay_out_base(Grd3(p));
  lay_out_ground(grd2(p));
  grd1(p).set_redraw(true);
  grd2(p).set_redraw(true);
  Grd3(p).set_redraw(true);

  // The anchor note is wider than the space the case buttons leave beside
  // Grd3 in the partial-factor layout, so there it goes below Grd3.
  if (partial_factor)
    Lbl_Ank(p).move(300, 3465, 6300, 240);
  else
    Lbl_Ank(p).move(5700, 3420, 6300, 240);
  lblT(p).move(360, 5580, 3270, 240);
  lblTT(p).move(3780, 5580, 7800, 240);
  Chk_Zan(p).move(5700, 2700, 2100, 255);
  Chk_Snk(p).move(5700, 3000, 2100, 255);
  const Place* places = partial_factor ? kPartialFactorButtons : kSafetyFactorButtons;
  for (int j = 0; j < kLoadPatterns; ++j) case_button(p, j).move(places[j].left, places[j].top);
  set_page_order(p, partial_factor);
}

// Tab reads a page as it stands, after the tab row: the check-point grid,
// then beside it (safety-factor layout) or beside the wall-bottom grid
// (partial-factor layout) the case buttons pair by pair, wave, earthquake,
// tsunami; the wall-bottom grid with the two boxes at its right; the
// bearing grid; 終  了 last. The pages' controls were built after 終  了,
// which would otherwise come between the tab row and the page.
void ResultWindow::set_page_order(int p, bool partial_factor) {
  std::vector<ui::Control*> buttons;
  for (int j = 0; j < kLoadPatterns; ++j) buttons.push_back(&case_button(p, j));
  std::vector<ui::Control*> order{&grd1(p)};
  if (!partial_factor) order.insert(order.end(), buttons.begin(), buttons.end());
  order.insert(order.end(), {&Grd3(p), &Chk_Zan(p), &Chk_Snk(p)});
  if (partial_factor) order.insert(order.end(), buttons.begin(), buttons.end());
  order.insert(order.end(), {&grd2(p), &cmdClose});
  app::set_tab_chain(order);
}

}  // namespace qdx::results
