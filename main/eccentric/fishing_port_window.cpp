/*
 * Builds and runs the chart method's table window. The constructor lays out the headings, a row of
 * labels with φ and N boxes for each table row, and the buttons. Form_Load reads the cases, loads
 * the charts once per MdlHensin, computes all cases and fills the table. Leaving a φ or N box
 * recomputes that row and records it as the selected row. The graph check button uses that row to
 * open the one-chart or two-chart window, and the report button writes the case file and then the
 * report.
 */
#include "main/eccentric/fishing_port_window.h"

#include <cmath>
#include <functional>
#include <vector>

#include "main/app/program_state.h"
#include "main/app/tab_order.h"
#include "main/eccentric/chart_check_windows.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"

namespace qdx::eccentric {
namespace {

// The hint line at lblT(7) shows one of these two texts, switched as a φ or N box gets focus.
constexpr const char* kPhiHint = "Ｎ値を求めるφを入力してください(通常の値より 5ﾟ大きい値)";
constexpr const char* kNHint = "支持力係数Ｎを入力して下さい";

// Rows are 240 apart, so row 3 starts at 450 + 720 = 1170. The rulings use the same pitch, 30
// higher.
double case_row_top(int r) { return 450 + 240.0 * r; }

// A typed number as the box's format shows it.
double as_shown(double v, int decimals) {
  // Stores the value the box will show, so recomputation and the later focus comparison use
  // exactly that value. Text that cannot be parsed becomes 0.
  return text::parse_real(text::format_fixed(v, decimals)).value_or(0);
}

// Creates label r of array a on the table at that row's height. It is transparent so the rulings
// behind it show through.
ui::Label& cell(ui::ControlArray<ui::Label>& a, int r, ui::Container& parent, double left, double width,
                ui::Align align) {
  ui::Label& l = a.add(r, parent);
  l.move(left, case_row_top(r), width, 210);
  l.set_alignment(align);
  l.set_transparent(true);
  return l;
}

}  // namespace

FishingPortWindow::FishingPortWindow(ui::Form& owner, std::string program_folder, MdlHensin& shared,
                                     FishingPortNames names, data::RoundingSettings rounding, double gamma)
    : ui::Form(&owner), table(*this), cmdG(table, "グラフチェック"), cmnMakePDT(table, "帳票作成"),
      cmdClose(table, "終了"), program_folder_(std::move(program_folder)), shared_(shared),
      names_(std::move(names)), rounding_(rounding), gamma_(gamma) {
  name = "frmFishingPort";
  set_caption("偏心傾斜荷重の検討 - 漁港基準1999年版");
  set_fixed_dialog(true);
  // The table picture covers the whole window, and every control is placed on it.
  resize(7770, 7365);
  table.move(0, 0, 7770, 7365);
  table.set_back_color(ui::kButtonFace);
  build_table();
  cmdG.move(4680, 6300, 1620, 360);
  cmdG.on_click = [this] { cmdG_Click(); };
  cmnMakePDT.move(5700, 6840, 945, 405);
  cmnMakePDT.on_click = [this] { cmnMakePDT_Click(); };
  cmdClose.move(6780, 6840, 885, 405);
  // cmdClose only hides the window. As the cancel button it gets the same handling.
  cmdClose.on_click = [this] { hide(); };
  set_cancel_button(cmdClose);
  // This must run last, because it takes the addresses of the boxes build_table created.
  set_reading_order();
}

// Tab reads the table row by row, φ then N, then the buttons under it from
// the left; the window opens on the first φ box, not on グラフチェック.
void FishingPortWindow::set_reading_order() {
  std::vector<ui::Control*> order;
  for (int r = 0; r < kTableRows; ++r) {
    order.push_back(&txtFai(r));
    order.push_back(&txtN(r));
  }
  order.insert(order.end(), {&cmdG, &cmnMakePDT, &cmdClose});
  app::set_tab_chain(order);
}

void FishingPortWindow::build_table() {
  struct Header {
    int index;
    const char* text;
    double left, width;
  };
  // lblT indices 0 and 2–6 are column headings. Index 7 is the hint line and 8 is the note beside
  // the graph button.
  const Header headers[] = {{0, "検討パターン", 240, 3060}, {2, "tanθ", 3480, 735}, {3, "|ε|", 4440, 735},
                            {4, "φ", 5400, 495},           {5, "Ｎ", 6060, 675},   {6, "Ｆ", 6840, 675}};
  for (const Header& h : headers) {
    ui::Label& l = lblT.add(h.index, table, h.text);
    l.move(h.left, 180, h.width, 210);
    l.set_alignment(ui::Align::Center);
    l.set_transparent(true);
  }
  ui::Label& focus_note = lblT.add(8, table, "フォーカスのある行のグラフチェック");
  focus_note.move(180, 6360, 4140, 240);
  focus_note.set_transparent(true);
  ui::Label& hint = lblT.add(7, table, kPhiHint);
  hint.move(180, 6840, 5460, 240);  // wide enough for the whole hint in this font
  hint.set_transparent(true);
  // Every one of the kTableRows rows gets its controls. Form_Load later hides the boxes of rows
  // that have no case.
  for (int r = 0; r < kTableRows; ++r) {
    cell(LblT1, r, table, 180, 825, ui::Align::Center);
    cell(lblT2, r, table, 1080, 1080, ui::Align::Center);
    cell(lblT3, r, table, 2220, 1080, ui::Align::Center);
    cell(lblT5, r, table, 3480, 735, ui::Align::Right);
    cell(lblT6, r, table, 4440, 735, ui::Align::Right);
    cell(lblF, r, table, 6840, 675, ui::Align::Right);
    ui::TextBox& phi = txtFai.add(r, table);
    phi.move(5310, case_row_top(r), 675, 210);
    phi.set_border(false);
    phi.set_alignment(ui::Align::Center);
    // r is captured by value, so each box's handlers know their own row.
    phi.on_got_focus = [this, r] { txtFai_GotFocus(r); };
    phi.on_lost_focus = [this, r] { txtFai_LostFocus(r); };
    ui::TextBox& n = txtN.add(r, table);
    n.move(6030, case_row_top(r), 735, 210);
    n.set_border(false);
    n.set_alignment(ui::Align::Center);
    n.on_got_focus = [this, r] { txtN_GotFocus(r); };
    n.on_lost_focus = [this, r] { txtN_LostFocus(r); };
  }
}

bool FishingPortWindow::Form_Load() {
  auto refuse = [this](const std::string& message) {
    ui::msg_box(message, ui::Buttons::OK, ui::Icon::Critical, app::kApplicationTitle);
    hide();
    return false;
  };
  // A failed read refuses the window before the table is filled.
  if (std::string m = subReadHskGyoko(program_folder_, cases_, shared_.results); !m.empty()) return refuse(m);
  for (int r = 0; r < kTableRows; ++r) {
    txtFai(r).set_visible(r < cases_.CaseCount());
    txtN(r).set_visible(r < cases_.CaseCount());
  }
  // The charts are kept in MdlHensin, so a later opening skips reading the CSV file again.
  if (!shared_.ChartsLoaded) {
    if (std::string m = subReadFaiCSV(program_folder_, shared_.charts); !m.empty()) return refuse(m);
    shared_.ChartsLoaded = true;
  }
  if (std::string m = funCalHensinAll(cases_, shared_.results, inputs()); !m.empty()) {
    // The case's fault is told; the program and its document go on.
    ui::msg_box(m, ui::Buttons::OK, ui::Icon::None, app::kApplicationTitle);
    hide();
    return false;
  }
  // Only a fully computed set of cases reaches the table.
  subHyoDispGyoko();
  return true;
}

void FishingPortWindow::draw_rulings() {
  // cls wipes the rulings of an earlier display before they are redrawn.
  table.cls();
  table.set_line_style(ui::PictureBox::LineStyle::Solid);
  table.line(120, 120, 7620, 120, ui::kBlack);
  table.line(7620, 120, 7620, 6180, ui::kBlack);
  table.line(7620, 6180, 120, 6180, ui::kBlack);
  table.line(120, 6180, 120, 120, ui::kBlack);
  table.line(120, 420, 7620, 420, ui::kBlack);
  // These column rules cross the heading. The rules at 1020 and 2160 start below it, because
  // 検討パターン spans the first three columns.
  for (double x : {3360, 4320, 5280, 6000, 6780}) table.line(x, 120, x, 6180, ui::kBlack);
  for (double x : {1020, 2160}) table.line(x, 420, x, 6180, ui::kBlack);
}

void FishingPortWindow::subHyoDispGyoko() {
  draw_rulings();
  const int n = std::min<int>(cases_.CaseCount(), kTableRows);
  for (int r = 0; r < n; ++r) {
    const FishingPortCase& c = cases_.cases[r];
    const FishingPortResult& row = shared_.results[r];
    // Patterns come in pairs: Pattern / 2 is the situation and Pattern % 2 the direction. For
    // example, pattern 5 is situation 2, direction 1.
    const int situation = c.Pattern / 2;
    const FishingPortCase* before = r > 0 ? &cases_.cases[r - 1] : nullptr;
    // A name column is left blank when it repeats the row above. Each narrower grouping counts as
    // a repeat only within the same tide.
    const bool same_tide = before && before->TideSlot == c.TideSlot;
    const bool same_situation = same_tide && before->Pattern / 2 == situation;
    const bool same_pattern = same_tide && before->Pattern == c.Pattern;
    LblT1(r).set_caption(same_tide ? "" : names_.tide_name[c.TideSlot]);
    lblT2(r).set_caption(same_situation ? "" : names_.case_name[situation]);
    lblT3(r).set_caption(same_pattern ? "" : names_.direction[situation][c.Pattern % 2]);
    lblT5(r).set_caption(text::format_fixed(row.TanTheta, 3));
    lblT6(r).set_caption(text::format_fixed(row.AbsEps, 3));
    txtFai(r).set_text(text::format_fixed(row.Phi, 1));
    txtN(r).set_text(text::format_fixed(row.N, 2));
    lblF(r).set_caption(text::format_fixed(row.F, 3));
    // Row 0 needs no separator, because the heading rule at 420 already bounds it.
    if (r == 0) continue;
    const double y = 420 + 240.0 * r;
    if (!same_tide) {
      table.set_line_style(ui::PictureBox::LineStyle::Solid);
      table.line(120, y, 7620, y, ui::kBlack);
      continue;
    }
    table.set_line_style(ui::PictureBox::LineStyle::Dot);
    // Within one tide, the dotted line starts at the first column that changes: 1020 for a new
    // situation, 2160 for a new pattern, otherwise 3360 so that only the numeric columns are
    // divided.
    table.line(!same_situation ? 1020 : !same_pattern ? 2160 : 3360, y, 7620, y, ui::kBlack);
  }
  table.set_line_style(ui::PictureBox::LineStyle::Solid);
  // Closes the table under the last case. Row n−1's cells end at 450 + 210 + 240(n−1), which is
  // 660 + 240(n−1).
  if (n > 0) table.line(120, 660 + 240.0 * (n - 1), 7620, 660 + 240.0 * (n - 1), ui::kBlack);
}

void FishingPortWindow::txtFai_GotFocus(int r) {
  lblT(7).set_caption(kPhiHint);
  txtFai(r).select_all();
  // This lets LostFocus tell whether the entry changed.
  PhiAtFocus = shared_.results[r].Phi;
}

void FishingPortWindow::txtFai_LostFocus(int r) {
  if (r >= cases_.CaseCount()) return;
  // A text that is not a number counts as its leading number 0.
  double v = text::leading_real(txtFai(r).text());
  // An unchanged φ only selects the row. N, which may have been typed, is not recomputed.
  if (v == PhiAtFocus) {
    shared_.SelectedRow = static_cast<int16_t>(r);
    return;
  }
  // An out-of-range φ is stored as 0. subGyoSaikeisan then skips the chart lookup for it, and
  // cmdG_Click refuses to check it.
  if (v < 0 || v > 90) v = 0;
  shared_.results[r].Phi = as_shown(v, 1);
  txtFai(r).set_text(text::format_fixed(shared_.results[r].Phi, 1));
  // Passing typed_n as false makes a nonzero φ replace the row's N with the chart reading.
  subGyoSaikeisan(r, r, false);
  shared_.SelectedRow = static_cast<int16_t>(r);
}

void FishingPortWindow::txtN_GotFocus(int r) {
  lblT(7).set_caption(kNHint);
  txtN(r).select_all();
}

void FishingPortWindow::txtN_LostFocus(int r) {
  // Rows without a case are ignored, so no results entry beyond the cases that were read is
  // touched.
  if (r >= cases_.CaseCount()) return;
  shared_.SelectedRow = static_cast<int16_t>(r);
  // A typed N is kept to two places as shown. Because typed_n is true, the charts do not overwrite
  // it; only q and F follow from it.
  shared_.results[r].N = as_shown(text::leading_real(txtN(r).text()), 2);
  txtN(r).set_text(text::format_fixed(shared_.results[r].N, 2));
  subGyoSaikeisan(r, r, true);
}

// b is the table row whose controls are refreshed and r the case and results row. Both callers
// pass the same value for them.
void FishingPortWindow::subGyoSaikeisan(int b, int r, bool typed_n) {
  FishingPortResult& row = shared_.results[r];
  // force 1 makes subCalNchi replace any N the row held. With φ equal to 0, N stays and only q and
  // F are recomputed.
  if (!typed_n && row.Phi != 0) {
    subCalNchi(row, shared_.charts, rounding_, 1);
    txtN(b).set_text(text::format_fixed(row.N, 2));
  }
  calculate_capacity(cases_.cases[r], row, inputs());
  lblF(b).set_caption(text::format_fixed(row.F, 3));
}

void FishingPortWindow::cmdG_Click() {
  // SelectedRow is set only when a φ or N box loses focus, so it names the last row the user left.
  const int r = shared_.SelectedRow;
  // A row beyond this run's cases holds the values of an earlier opening.
  if (r < 0 || r >= cases_.CaseCount() || shared_.results[static_cast<size_t>(r)].Phi == 0) {
    ui::msg_box("φ = 0 時のグラフチェックは無効です", ui::Buttons::OK, ui::Icon::None, "偏心傾斜荷重");
    return;
  }
  // These are stored in MdlHensin for the check window, which only reads the shared state.
  shared_.GraphTide = cases_.cases[static_cast<size_t>(r)].TideSlot;
  shared_.GraphPattern = cases_.cases[static_cast<size_t>(r)].Pattern;
  // Form_Unload is called once the modal call returns, so the position is stored however the
  // window was closed.
  auto show = [](ChartCheckWindow& w, const std::function<void()>& paint) {
    w.Form_Load();
    paint();
    w.show_modal();
    w.Form_Unload();
  };
  // ChartCount 1 means φ fell on one chart's degree. Otherwise two charts are drawn by FrmGraph2.
  if (shared_.results[static_cast<size_t>(r)].ChartCount == 1) {
    FrmGraph1 w(*this, shared_, names_.tide_name);
    show(w, [&w] { w.pic1_Paint(); });
  } else {
    FrmGraph2 w(*this, shared_, names_.tide_name);
    show(w, [&w] { w.pic1_Paint(); });
  }
}

void FishingPortWindow::cmnMakePDT_Click() {
  auto fail = [this](const std::string& message) {
    set_mouse_pointer(ui::Pointer::Default);
    ui::msg_box(message, ui::Buttons::OK, ui::Icon::Critical, app::kApplicationTitle);
  };
  // The pointer is reset to the default on every exit: in fail, or before the final message.
  set_mouse_pointer(ui::Pointer::Hourglass);
  // The case file is written before the report. If that write fails, no report is made.
  if (std::string m = subWriteHskGyoko(program_folder_, cases_, shared_.results); !m.empty()) return fail(m);
  const std::string unwritten = subMakeHskkjPDT(program_folder_, app::program_state().report_numbers,
                                                {cases_, shared_.results, shared_.charts, names_.report, gamma_});
  // A non-empty result names what could not be written, and it is turned into the failure message.
  if (!unwritten.empty()) return fail(file_write_failure(unwritten));
  set_mouse_pointer(ui::Pointer::Default);
  ui::msg_box("帳票作成終了", ui::Buttons::OK, ui::Icon::None, app::kApplicationTitle);
}

}  // namespace qdx::eccentric
