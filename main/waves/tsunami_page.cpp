/*
 * Builds and runs the tsunami page, sub-tab 1 of screen 6. The page has a push and a pull input
 * grid, each with a three-column result grid to its right and four case boxes to its left.
 * subSetTsunamiGrid fills the grids, boxes and wall labels from the conditions, and after that
 * each cell edit recomputes that side's results from the grid texts. subGetTsunami writes the
 * texts, case switches and used tide flags back into the conditions. The row texts, the level
 * arithmetic and the parsing come from tsunami_cells.
 */
#include "main/waves/tsunami_page.h"

#include <vector>

#include "main/app/form1.h"
#include "main/app/tab_order.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"
#include "main/datastore/fixed_width_text.h"
#include "main/waves/basic_wave_cells.h"
#include "main/waves/open_conditions.h"
#include "main/waves/tsunami_cells.h"
#include "main/waves/wave_grid_layout.h"
#include "platform/ui/dialogs.h"

namespace qdx::waves {

namespace {

// These heights are shared by the input grids, the result grids and the case boxes, so that box k
// lines up with data row k % 4 + 1.
constexpr double kHeaderRow = 630;
constexpr double kDataRow = 255;
// The case boxes stand at the left end of the rows, the grids beside them.
constexpr double kBoxLeft = 30, kCaseBoxWidth = 240;
constexpr double kGridLeft = kBoxLeft + kCaseBoxWidth;
constexpr double kPushTop = 720, kPullTop = 3000;
constexpr double kGridHeight = 1770;
// Three result columns of 900 each, as set_up_result_grid sets them, plus the same 60 of margin
// that grid_width adds.
constexpr double kResultWidth = 3 * 900 + 60;

// Each entry gives a title, a width, a drop-down list (only column 2 has one) and a status hint.
// The column order is the one tsunami_row_cells fills and collect_tsunami_row reads.
const GridColumn kPushColumns[kTsunamiCols] = {
    {"潮位名称", 1080, false, nullptr, nullptr},
    {"潮位(m)", 900, false, nullptr, nullptr},
    {"津波式", 1920, false, kTsunamiPushList, nullptr},
    {"津波高\r\n(振幅)αI", 960, false, nullptr, "入射津波の静水面上の高さ（振幅） を入力して下さい"},
    {"ηf(η)", 960, false, nullptr, "前面水位の上昇高さ"},
    {"ηr(ηB)", 960, false, nullptr,
     "(静水圧差式、水工研提案式)前面水位の上昇高さ  (谷本式)下降高さ(-1.000等 上昇する場合(+値)は考慮しません)"},
    {"補正係数\r\nαf(αI)", 870, false, nullptr, "前面水圧の補正係数   静水圧差式 1.05   水工研提案式 1.10    静水圧差式(非越流時) 1.0"},
    {"補正係数\r\nαr(αIB)", 870, false, nullptr, "背面水圧の補正係数   静水圧差式 0.90   水工研提案式 0.90    静水圧差式(非越流時) 1.0"},
};

// The widths match the push columns, so one grid_width serves both grids. The amplitude column has
// no hint, and the α hints swap the front and back values.
const GridColumn kPullColumns[kTsunamiCols] = {
    {"潮位名称", 1080, false, nullptr, nullptr},
    {"潮位(m)", 900, false, nullptr, nullptr},
    {"津波式", 1920, false, kTsunamiPullList, nullptr},
    {"津波高\r\n(振幅)αI", 960, false, nullptr, nullptr},
    {"ηf(η)", 960, false, nullptr, "前面水位の上昇高さ"},
    {"ηr(ηB)", 960, false, nullptr, "前面水位の上昇高さ"},
    {"補正係数\r\nαf(αI)", 870, false, nullptr, "前面水圧の補正係数   静水圧差式 0.90   水工研提案式 0.90    静水圧差式(非越流時) 1.0"},
    {"補正係数\r\nαr(αIB)", 870, false, nullptr, "背面水圧の補正係数   静水圧差式 1.05   水工研提案式 1.10    静水圧差式(非越流時) 1.0"},
};

// Each entry names a column, the formula column 2 and a formula text. The amplitude column goes
// with the three non-Tanimoto formulas, and columns 4, 6 and 7 go with the two Tanimoto ones,
// matching which of columns 3 and 4 tsunami_levels reads. Column 5 has no entry, because the back
// level always uses it.
const GridLock kPushLocks[] = {
    {3, 2, "静水圧差式"}, {3, 2, "水工研提案式"}, {3, 2, "静水圧差式(非越流時)"},
    {4, 2, "谷本式"},     {4, 2, "修正谷本式"},   {6, 2, "谷本式"},
    {6, 2, "修正谷本式"}, {7, 2, "谷本式"},       {7, 2, "修正谷本式"},
};
// Column 3 goes with all three formulas the pull list offers; its text is the fixed "0.000" and is
// never collected.
const GridLock kPullLocks[] = {{3, 2, "静水圧差式"}, {3, 2, "水工研提案式"}, {3, 2, "静水圧差式(非越流時)"}};

const char* const kResultHeaders[3] = {"作用高\r\nη* (m)", "前面水位\r\n(m)", "背面水位\r\n(m)"};

TsunamiDirection direction(bool push) { return push ? TsunamiDirection::Push : TsunamiDirection::Pull; }

// The columns sum to 8520, plus 60 gives 8580, so the result grids start at 270 + 8580 = 8850.
double grid_width() {
  double sum = 0;
  for (const GridColumn& c : kPushColumns) sum += c.width;
  return sum + 60;
}

}  // namespace

TsunamiPage::TsunamiPage(app::Form1& form)
    : AGrid_Tsunami(form.page(6, 1)),
      AGrid_TsunamiB(form.page(6, 1)),
      FlxGridWtl(form.page(6, 1)),
      FlxGridWtlB(form.page(6, 1)),
      Command2(form.page(6, 1), "津波式説明表示"),
      form_(form) {
  ui::Frame& page = form.page(6, 1);
  AGrid_Tsunami.name = "AGrid_Tsunami";
  AGrid_TsunamiB.name = "AGrid_TsunamiB";
  FlxGridWtl.name = "FlxGridWtl";
  FlxGridWtlB.name = "FlxGridWtlB";
  Command2.name = "Command2";
  const double result_left = kGridLeft + grid_width();
  AGrid_Tsunami.move(kGridLeft, kPushTop, grid_width(), kGridHeight);
  AGrid_TsunamiB.move(kGridLeft, kPullTop, grid_width(), kGridHeight);
  FlxGridWtl.move(result_left, kPushTop, kResultWidth, kGridHeight);
  FlxGridWtlB.move(result_left, kPullTop, kResultWidth, kGridHeight);
  // Boxes 0 to 3 sit beside the push rows and 4 to 7 beside the pull rows; for example, box 5 gets
  // top 3000 + 630 + 255 = 3885, beside pull row 2 (slot 1).
  for (int k = 0; k < 8; ++k) {
    const double top = (k < 4 ? kPushTop : kPullTop) + kHeaderRow + (k % 4) * kDataRow;
    Chk_gm2.add(k, page).move(kBoxLeft, top, kCaseBoxWidth, kDataRow);
  }
  lbl_gm2_T.add(0, page, "【押し波時】").move(kGridLeft, kPushTop - 300, 2400, 240);
  lbl_gm2_T.add(1, page, "【引き波時】").move(kGridLeft, kPullTop - 300, 2400, 240);
  // Labels 2 and 3 get their wall crest and base captions in subSetTsunamiGrid.
  lbl_gm2_T.add(2, page).move(result_left, kPushTop - 560, kResultWidth, 240);
  lbl_gm2_T.add(3, page).move(result_left, kPushTop - 300, kResultWidth, 240);
  // The button ends 240 left of the result grids, at 6210.
  Command2.move(result_left - 2640, kPushTop - 480, 2400, 390);
  // Tab reads the page from the top down: the button above the tables, then
  // for the push and the pull wave the case boxes, the input grid and the
  // results beside it.
  std::vector<ui::Control*> order{&Command2};
  for (int side = 0; side < 2; ++side) {
    for (int k = 4 * side; k < 4 * side + 4; ++k) order.push_back(&Chk_gm2(k));
    order.push_back(side == 0 ? &AGrid_Tsunami : &AGrid_TsunamiB);
    order.push_back(side == 0 ? &FlxGridWtl : &FlxGridWtlB);
  }
  app::set_tab_chain(order);

  // Each edit recomputes only its own side's result grid.
  AGrid_Tsunami.on_cell_changed = [this] { subTsunamiPushEdited(); };
  AGrid_TsunamiB.on_cell_changed = [this] { subTsunamiPullEdited(); };
  FlxGridWtl.on_click = [this] { FlxGridWtl_Click(); };
  FlxGridWtlB.on_click = [this] { FlxGridWtlB_Click(); };
}

void TsunamiPage::status(const std::string& text) { form_.stv_gm.set_panel_text(1, text); }

void TsunamiPage::set_up_input_grid(ui::XqvGrid& grid, bool push) {
  app::Form1* f = &form_;
  const WaveGridFrame frame{push ? kPushColumns : kPullColumns,
                            kTsunamiCols,
                            push ? std::span<const GridLock>(kPushLocks) : std::span<const GridLock>(kPullLocks),
                            kTsunamiRows,
                            2,
                            kDataRow,
                            false,
                            false,
                            push ? "TSUNAMI" : "TSUNAMIB",
                            0,
                            -1,
                            -1};
  // Column hints go to status panel 1, the same panel that status writes.
  set_up_wave_grid(grid, frame, [f](const std::string& tip) { f->stv_gm.set_panel_text(1, tip); });
  grid.set_row_height(0, kHeaderRow);
  // Two decimals, as tsunami_row_cells formats the α columns.
  for (int col : {6, 7}) grid.set_col_format(col, "0.00");
  const data::ConditionsData& c = conditions();
  for (int slot = 0; slot < kTsunamiRows; ++slot) {
    grid.set_row_text(slot + 1, row_text(tsunami_row_cells(c, direction(push), slot)));
    // The name on its own: the row text has its control characters blanked.
    grid.set_text(slot + 1, 0, c.tide_name[static_cast<size_t>(slot)]);
  }
  grid.set_redraw(true);
  grid.set_visible(true);
}

void TsunamiPage::set_up_result_grid(ui::DisplayGrid& grid) {
  // Redraw stays off while the rows, columns and headers change, and is turned back on at the end.
  grid.set_redraw(false);
  grid.set_rows(kTsunamiRows + 1);
  grid.set_cols(3);
  grid.set_fixed_rows(1);
  grid.set_fixed_cols(0);
  grid.set_default_row_height(kDataRow);
  grid.set_row_height(0, kHeaderRow);
  for (int col = 0; col < 3; ++col) {
    grid.set_col_width(col, 900);
    grid.set_text(0, col, kResultHeaders[col]);
    grid.set_fixed_alignment(col, ui::Align::Center);
  }
  grid.set_redraw(true);
}

void TsunamiPage::subSetTsunamiGrid() {
  // Each input grid is filled before its results are computed, because fill_results reads the
  // input texts.
  set_up_input_grid(AGrid_Tsunami, true);
  set_up_result_grid(FlxGridWtl);
  subTsunamiPushEdited();
  set_up_input_grid(AGrid_TsunamiB, false);
  set_up_result_grid(FlxGridWtlB);
  subTsunamiPullEdited();
  for (int t = 0; t < kTsunamiRows; ++t) {
    // Only switch value 1 checks a box; 2 or any other value leaves it unchecked.
    Chk_gm2(t).set_value(tsunami_switch(conditions(), TsunamiDirection::Push, t) == 1 ? 1 : 0);
    Chk_gm2(t + 4).set_value(tsunami_switch(conditions(), TsunamiDirection::Pull, t) == 1 ? 1 : 0);
  }
  const data::WallExtents w = data::wall_extents(data::design_data().blocks);
  lbl_gm2_T(2).set_caption("壁体天端高 " + data::funStrNum(w.wall_crest, 7, 3, 1, 0) + "m");
  lbl_gm2_T(3).set_caption("壁体底面高 " + data::funStrNum(w.wall_base, 7, 3, 1, 0) + "m");
}

void TsunamiPage::fill_results(ui::XqvGrid& input, ui::DisplayGrid& result, bool push) {
  // Front and back levels below the wall base get qb_color(12). For example, with base -10.000,
  // SWL 1.8 and η -12.0, the front 1.8 - 12.0 = -10.2 is coloured.
  const double base = data::wall_extents(data::design_data().blocks).wall_base;
  for (int r = 1; r <= kTsunamiRows; ++r) {
    const TsunamiLevels l = tsunami_levels(direction(push), [&input, r](int col) { return input.text(r, col); });
    result.set_text(r, 0, l.eta_star);
    result.set_text(r, 1, level_text(l.front));
    result.set_text(r, 2, level_text(l.back));
    result.set_cell_fore_color(r, 1, l.front < base ? ui::qb_color(12) : ui::kBlack);
    result.set_cell_fore_color(r, 2, l.back < base ? ui::qb_color(12) : ui::kBlack);
  }
}

void TsunamiPage::subTsunamiPushEdited() { fill_results(AGrid_Tsunami, FlxGridWtl, true); }
void TsunamiPage::subTsunamiPullEdited() { fill_results(AGrid_TsunamiB, FlxGridWtlB, false); }

void TsunamiPage::FlxGridWtl_Click() {
  switch (FlxGridWtl.col()) {
    case 0: status("作用高  η* = 3.0･ai"); break;
    case 1: status("前面水位    谷本式 SWL + 2.0･ai     静水圧差式,水工研提案式 SWL + η"); break;
    default: status("背面水位    SWL + ηB"); break;
  }
}

void TsunamiPage::FlxGridWtlB_Click() {
  switch (FlxGridWtlB.col()) {
    // η* is always "----" on the pull side, so a click on column 0 clears the panel.
    case 0: status(""); break;
    case 1: status("前面水位    SWL + η"); break;
    default: status("背面水位    SWL + ηB"); break;
  }
}

void TsunamiPage::subGetTsunami() {
  data::ConditionsData& c = conditions();
  // A formula text no list offers becomes code 4 without a word; the grids
  // keep their texts until the next show.
  for (bool push : {true, false}) {
    ui::XqvGrid& g = push ? AGrid_Tsunami : AGrid_TsunamiB;
    // end_edit commits a cell still open in the editor before the texts are read.
    g.end_edit();
    for (int slot = 0; slot < kTsunamiRows; ++slot)
      collect_tsunami_row(c, direction(push), slot, [&g, slot](int col) { return g.text(slot + 1, col); });
  }
  // A checked box stores 1 (studied) and an unchecked one 2.
  for (int t = 0; t < kTsunamiRows; ++t) {
    tsunami_switch(c, TsunamiDirection::Push, t) = Chk_gm2(t).value() == 1 ? 1 : 2;
    tsunami_switch(c, TsunamiDirection::Pull, t) = Chk_gm2(t + 4).value() == 1 ? 1 : 2;
  }
  // This runs after the switches are written, because the used flags are derived from them.
  mark_used_tide_levels(c);
}

}  // namespace qdx::waves
