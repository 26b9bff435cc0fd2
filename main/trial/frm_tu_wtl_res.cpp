/*
 * Shows the results of a water-level trial run in a modal window: four ranked grids for sliding
 * and overturning on the push and pull side, and two grids of bottom reactions. trial_run_view
 * gathers the run's path and the settings the results are judged by. Form_Load reads the
 * _TURES.CSV file into results_ and fills every grid through subSetTrlResGrid. In the result
 * grids, each point's first entry carries a fold sign in column 0 and its later entries are hidden
 * by a row height of 0; clicks and keys reach toggle_fold only through fold_cell. The report
 * button asks for a print depth, builds the report from results_ and the document's history, and
 * saves it in the program folder.
 */
#include "main/trial/frm_tu_wtl_res.h"

#include <cmath>

#include "main/app/dialog_message_sink.h"
#include "main/app/program_state.h"
#include "main/app/run_path_file.h"
#include "main/app/tab_order.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/design_data.h"
#include "main/trial/frm_tu_wtl.h"
#include "main/trial/frm_tu_wtl_res_rank.h"
#include "main/trial/trial_report.h"
#include "main/trial/trial_notice.h"
#include "platform/fs/names.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/shell.h"

namespace qdx::trial {

namespace {

// Column widths in twips for the result grids and the reaction grids; both have seven columns, and
// column 0 is the narrow one.
constexpr double kResultWidths[7] = {300, 900, 1050, 1050, 810, 900, 900};
constexpr double kReactionWidths[7] = {300, 1050, 1050, 900, 810, 900, 900};
const ui::Font kGridFont{"ＭＳ ゴシック", 9};
const ui::Font kFrameFont{"ＭＳ Ｐゴシック", 9};
// Background of each point's first row, which is the row that stays visible while the point is
// folded.
constexpr ui::Color kFoldedBack = ui::rgb(242, 242, 242);

std::string fixed(double v, int decimals) { return text::format_fixed(v, decimals); }

// The colour of a value against its allowable value: reached (light blue)
// or not (light red).
ui::Color judgement(double v, double allowable) {
  // A value within 0.0001 of the allowable counts as reached, so rounding noise does not fail it.
  // Against 1.2, the value 1.19995 is reached while 1.1998 is not, though both print as 1.200.
  return std::fabs(v - allowable) < 0.0001 || v > allowable ? ui::qb_color(9) : ui::qb_color(12);
}

}  // namespace

// The run base is built from the program folder and the document's title and base path; the
// remaining fields come from the CAL set or the open document.
TrialRunView trial_run_view() {
  const app::ProgramState& ps = app::program_state();
  TrialRunView v;
  v.program_folder = ps.document.program_folder;
  v.run_base = app::run_path_line(v.program_folder, ps.document.title, ps.document.base_path);
  // A sink that drops every message, so a missing or unreadable CAL set falls back to the open
  // document without raising a dialog.
  struct Quiet : data::MessageSink {
    void show(data::MessageIcon, const std::string&, const std::string&) override {}
  } quiet;
  // The set is read into a separate, initialised DesignData, so reading it never changes the open
  // document.
  auto run_data = std::make_unique<data::DesignData>();
  data::subInitData(*run_data);
  // The results were made with the run's settings; the open document stands
  // in when that set cannot be read.
  const data::DesignData& from =
      data::read_data_set(*run_data, v.program_folder, "CAL", quiet) ? *run_data : data::design_data();
  // Only these values are copied out, because from may refer to run_data, which is freed when the
  // function returns.
  v.point_label_style = from.conditions.point_label_style;
  v.partial_factor_method = from.conditions.partial_factor_method;
  v.safety_factors = from.conditions.safety_factors;
  v.settings = from.conditions.trial;
  return v;
}

// Draws the fold sign pixel by pixel: a square border from (3,3) to (11,11) and a horizontal bar
// from x 5 to 9 on row 7. Index 1 adds the vertical bar that makes the plus; any other index gives
// the minus.
ui::Picture fold_picture(int index) {
  constexpr int kW = 16, kH = 15;
  constexpr uint32_t kWhitePx = 0xffffffffu, kBorder = 0xff7088a0u, kSign = 0xff000000u;
  ui::Picture p;
  p.width = kW;
  p.height = kH;
  p.argb.assign(kW * kH, kWhitePx);
  // Pixels are stored row by row, so (x, y) lies at y * 16 + x.
  auto set = [&](int x, int y, uint32_t c) { p.argb[static_cast<size_t>(y * kW + x)] = c; };
  for (int i = 3; i <= 11; ++i) {
    set(i, 3, kBorder);
    set(i, 11, kBorder);
    set(3, i, kBorder);
    set(11, i, kBorder);
  }
  for (int i = 5; i <= 9; ++i) set(i, 7, kSign);
  if (index == 1)
    for (int i = 5; i <= 9; ++i) set(7, i, kSign);
  return p;
}

FrmTuWtlRes::FrmTuWtlRes(ui::Form* owner, TrialRunView view)
    : ui::Form(owner),
      Command3(*this, "帳票作成"),
      Command1(*this, "結果詳細ファイルの表示"),
      Command2(*this, "閉じる"),
      view_(std::move(view)),
      results_(std::make_unique<TrialResults>()) {
  name = "FrmTuWtlRes";
  set_caption("水位トライアル計算結果");
  set_fixed_dialog(true);
  set_font(kGridFont);
  resize(13305, 8865);
  // k % 2 picks the column and k < 2 the row: frames 0 and 1 are the push and pull results on top,
  // and frames 2 and 3 are the matching bottom reactions below them.
  const char* captions[4] = {"押し波時", "引き波時", "押し波時－底面反力", "引き波時－底面反力"};
  for (int k = 0; k < 4; ++k) {
    ui::Frame& f = Frame.add(k, *this, captions[k]);
    f.set_font(kFrameFont);
    f.move(k % 2 == 0 ? 120 : 6720, k < 2 ? 120 : 5580, 6495, k < 2 ? 5355 : 2475);
  }
  // Grids 0 and 1 (sliding, overturning) go into frame 0 and grids 2 and 3 into frame 1, so g / 2
  // is the side and g % 2 the check; fill_result_grid relies on this numbering.
  for (int g = 0; g < 4; ++g) {
    ui::Frame& f = Frame(g / 2);
    // A little taller than 195 twips and as far up: the Noto CJK face would
    // be cut at the bottom.
    Label.add(g, f, g % 2 == 0 ? "[滑 動]" : "[転 倒]").move(240, g % 2 == 0 ? 255 : 2775, 1335, 225);
    ui::DisplayGrid& grid = FGrid.add(g, f);
    grid.set_font(kGridFont);
    grid.move(120, g % 2 == 0 ? 480 : 3000, 6285, 2235);
  }
  for (int s = 0; s < 2; ++s) {
    ui::DisplayGrid& grid = FGridH.add(s, Frame(2 + s));
    grid.set_font(kGridFont);
    grid.move(120, 300, 6285, 2055);
  }
  // Only the result grids fold; the reaction grids get no click or key handler.
  FGrid.on(&ui::DisplayGrid::on_click, [this](int g) { FGrid_Click(g); });
  FGrid.on(&ui::DisplayGrid::on_key_press, [this](int g, int& key) { FGrid_KeyPress(g, key); });
  Command3.move(7560, 8220, 1155, 495);
  Command1.move(9120, 8220, 2355, 495);
  Command1.set_font(kFrameFont);
  Command2.move(11880, 8220, 1035, 495);
  Command2.set_font(kFrameFont);
  Command1.on_click = [this] { Command1_Click(); };
  Command3.on_click = [this] { Command3_Click(); };
  Command2.on_click = [this] { Command2_Click(); };
  // Tab reads the window as it stands: the push side's grids, the pull
  // side's, the two bottom reactions, then the buttons along the foot.
  app::set_tab_chain({&FGrid(0), &FGrid(1), &FGrid(2), &FGrid(3), &FGridH(0), &FGridH(1), &Command3, &Command1,
                      &Command2});
}

FrmTuWtlRes::~FrmTuWtlRes() = default;

// A missing or unreadable file gives one notice, and the grids are still built, with their headers
// and no entries.
void FrmTuWtlRes::Form_Load() {
  const std::string path = trial_file_path(view_.run_base, "_TURES.CSV");
  read_status_ = subReadTuRes(path, *results_);
  if (read_status_ == TrialReadStatus::Missing)
    trial_notice("水位トライアル結果ファイルが見つかりません。\r\n計算を実行して下さい。");
  if (read_status_ == TrialReadStatus::Bad)
    trial_notice("水位トライアル結果ファイルを読み込めません。\r\n [" + path + "]");
  subSetTrlResGrid();
}

// Clears a grid and lays out seven columns under one fixed header row, with redraw off so the grid
// repaints once at the end. Column 0 is centred, column 1 (the point name) left-aligned and the
// numbers right-aligned.
void FrmTuWtlRes::setup_grid(ui::DisplayGrid& grid, int rows, const double* widths) {
  grid.set_redraw(false);
  grid.clear();
  grid.set_rows(rows);
  grid.set_cols(7);
  grid.set_fixed_rows(1);
  grid.set_fixed_cols(0);
  for (int c = 0; c < 7; ++c) {
    grid.set_col_width(c, widths[c]);
    grid.set_fixed_alignment(c, ui::Align::Center);
    grid.set_col_alignment(c, c == 0 ? ui::Align::Center : c == 1 ? ui::Align::Left : ui::Align::Right);
  }
  grid.set_row_height(0, 500);
  grid.set_redraw(true);
}

void FrmTuWtlRes::subSetTrlResGrid() {
  // Any nonzero method switches the headers to the resistance-to-action ratio, and
  // fill_result_grid then judges against 1.0.
  const bool partial = view_.partial_factor_method != 0;
  for (int g = 0; g < 4; ++g) {
    ui::DisplayGrid& grid = FGrid(g);
    // Rows are the header, 20 per point and 20 spare, so three points give 20 * 3 + 21 = 81; rows
    // past the entries stay blank with no sign.
    setup_grid(grid, 20 * results_->point_count + 21, kResultWidths);
    const bool sliding = g % 2 == 0;
    grid.set_row_text(0, std::string("\t検討点\t") +
                             (partial ? "耐力作用比" : sliding ? "Fs" : "Fo") + "\t" +
                             (partial ? "耐力作用比\n(裏込時)" : sliding ? "Fs(裏込時)" : "Fo(裏込時)") +
                             "\t時刻\t前面水位\t背面水位");
    // Two header lines need more than 500 twips in the installed CJK face.
    if (partial) grid.set_row_height(0, 620);
    fill_result_grid(g);
  }
  for (int s = 0; s < 2; ++s) {
    ui::DisplayGrid& grid = FGridH(s);
    // The reaction grids always have the header and 20 rows, whatever the number of points.
    setup_grid(grid, 21, kReactionWidths);
    grid.set_row_text(0, "\tp1\tp2\tb\t時刻\t前面水位\t背面水位");
    fill_reaction_grid(s);
  }
}

// Fills one result grid from the ranked lists of side g / 2 and check g % 2, writing the points
// one after another from row 1.
void FrmTuWtlRes::fill_result_grid(int g) {
  ui::DisplayGrid& grid = FGrid(g);
  const int side = g / 2, check = g % 2;
  // The allowable values are taken at index 2 of each safety-factor table.
  const size_t tsunami = 2;
  double allowable = (check == 0 ? view_.safety_factors.sf_sliding : view_.safety_factors.sf_overturning)[tsunami];
  double allowable_backfill = (check == 0 ? view_.safety_factors.sf_backfill_sliding
                                          : view_.safety_factors.sf_backfill_overturning)[tsunami];
  // Under partial factors both columns are judged against 1.0 instead of the tables; for example,
  // 0.99995 still counts as reaching it.
  if (view_.partial_factor_method != 0) allowable = allowable_backfill = 1.0;
  int r = 1;
  for (int k = 0; k < results_->point_count; ++k) {
    const TrialRankList& list = results_->list(side, k, check);
    for (int i = 0; i < list.count; ++i, ++r) {
      const TrialEntry& e = list.entries[static_cast<size_t>(i)];
      // Only a point's first entry gets the "+" text, the grey row and the plus picture; fold_cell
      // treats non-empty column 0 text as a sign, so no other row may have it.
      if (i == 0) {
        grid.set_text(r, 0, "+");
        for (int c = 0; c < 7; ++c) grid.set_cell_back_color(r, c, kFoldedBack);
        grid.set_cell_picture(r, 0, fold_picture(1));
      }
      grid.set_text(r, 1, point_label(view_.point_label_style, k));
      grid.set_text(r, 2, fixed(e.value, 3));
      // A backfill value within 0.0001 of zero prints as "----" and is not coloured.
      const bool backfill = std::fabs(e.backfill_value) >= 0.0001;
      grid.set_text(r, 3, backfill ? fixed(e.backfill_value, 3) : "----");
      grid.set_text(r, 4, fixed(e.time, 0));
      grid.set_text(r, 5, fixed(e.front_level, 3));
      grid.set_text(r, 6, fixed(e.back_level, 3));
      grid.set_cell_fore_color(r, 2, judgement(e.value, allowable));
      if (std::fabs(e.backfill_value) > 0.0001)
        grid.set_cell_fore_color(r, 3, judgement(e.backfill_value, allowable_backfill));
      // Later entries start with height 0, so each point opens folded to its first entry.
      if (i > 0) grid.set_row_height(r, 0);
    }
  }
}

void FrmTuWtlRes::fill_reaction_grid(int s) {
  ui::DisplayGrid& grid = FGridH(s);
  // Entry i of side s goes to row i + 1; rows past the list's count stay blank.
  const TrialRankList& list = results_->reactions[static_cast<size_t>(s)];
  for (int i = 0; i < list.count; ++i) {
    const TrialEntry& e = list.entries[static_cast<size_t>(i)];
    // A step that no ground reaction carries shows the engine's "∞" (and
    // "OUT", in the colour of a failed check, where the run judged the toe
    // pressure), never its p1 of 0.
    const std::string unbounded = unbounded_toe_pressure(e);
    grid.set_row_text(i + 1, "\t" + (unbounded.empty() ? fixed(e.value, 3) : unbounded) + "\t" +
                                 fixed(e.backfill_value, 3) + "\t" + fixed(e.b, 3) + "\t" + fixed(e.time, 0) + "\t" +
                                 fixed(e.front_level, 3) + "\t" + fixed(e.back_level, 3));
    // toe_out puts the p1 cell in the colour of a failed check; all other cells keep the default.
    if (e.toe_out) grid.set_cell_fore_color(i + 1, 1, ui::qb_color(12));
  }
}

// The cell under the mouse decides; toggle_fold ignores any cell that is not a sign.
void FrmTuWtlRes::FGrid_Click(int g) { toggle_fold(g, FGrid(g).mouse_row(), FGrid(g).mouse_col()); }

// Space and Enter on the sign of a point fold and unfold it as a click
// does; "+" only unfolds it.
void FrmTuWtlRes::FGrid_KeyPress(int g, int& key_ascii) {
  ui::DisplayGrid& grid = FGrid(g);
  // 13 is the carriage return that Enter produces.
  const bool toggle = key_ascii == ' ' || key_ascii == 13;
  if (!toggle && key_ascii != '+') return;
  const int row = grid.row(), col = grid.col();
  if (!fold_cell(g, row, col)) return;
  // The key is consumed only on a sign cell, so elsewhere Space, Enter and "+" keep their usual
  // effect in the grid.
  key_ascii = 0;
  // The sign text "+" means folded, so "+" unfolds a folded point and does nothing to an unfolded
  // one.
  if (toggle || grid.text(row, 0) == "+") toggle_fold(g, row, col);
}

bool FrmTuWtlRes::fold_cell(int g, int row, int col) {
  ui::DisplayGrid& grid = FGrid(g);
  // Row 0 is the header, and a data row with empty column 0 is a later entry or a spare row rather
  // than a sign.
  return row >= 1 && row < grid.rows() && col == 0 && !grid.text(row, 0).empty();
}

void FrmTuWtlRes::toggle_fold(int g, int row, int col) {
  ui::DisplayGrid& grid = FGrid(g);
  if (!fold_cell(g, row, col)) return;
  int h = row;
  while (h > 1 && grid.text(h, 0).empty()) --h;
  // Any text other than "-" counts as folded, so the first toggle of a point unfolds it.
  const bool unfold = grid.text(h, 0) != "-";
  grid.set_text(h, 0, unfold ? "-" : "+");
  grid.set_cell_picture(h, 0, fold_picture(unfold ? 2 : 1));
  if (h + 1 >= grid.rows()) return;
  // Whether to show is read from the next row's height, not from the sign. For b, which has a
  // single entry followed by c, row h + 1 is c's sign row, so the loop stops at once and only the
  // sign changes. For the last point, the spare rows below it count as its entries: they start
  // visible, so its first toggle hides them while its sign turns to "-".
  const bool show = grid.row_height(h + 1) == 0;
  for (int r = h + 1; r < grid.rows() && grid.text(r, 0).empty(); ++r) {
    if (show)
      grid.reset_row_height(r);
    else
      grid.set_row_height(r, 0);
  }
}

// The detail file shares the run base with the results file and is handed to the shell only if it
// exists.
void FrmTuWtlRes::Command1_Click() {
  const std::string path = trial_file_path(view_.run_base, "_TUTRL.CSV");
  if (!fs::is_file(path)) {
    trial_notice("津波時 水位トライアル結果詳細ファイルが見つかりません。\r\n計算を実行して下さい。");
    return;
  }
  ui::shell().open_document(path);
}

// The dialog runs modally; its OK stores the depth in inpnRank. Closing it any other way leaves
// the previous value, which the report then uses.
void FrmTuWtlRes::Command3_Click() {
  FrmTuWtlResRank dialog(this);
  // Centres the dialog on this window.
  dialog.move(left() + (width() - dialog.width()) / 2, top() + (height() - dialog.height()) / 2);
  dialog.show_modal();
  results_->print_depth = inpnRank();
  data::DesignData& d = data::design_data();
  // The graph picture is made only when no file name is recorded for it yet.
  if (d.memory.history_graph_file.empty()) make_history_bitmap(this);
  TrialReportInputs in;
  in.results = results_.get();
  in.history = &d.time_history;
  in.graph_file = d.memory.history_graph_file;
  in.graph_width_px = d.memory.history_graph_width;
  in.graph_height_px = d.memory.history_graph_height;
  in.settings = view_.settings;
  in.point_label_style = view_.point_label_style;
  in.partial_factor_method = view_.partial_factor_method;
  in.title = app::program_state().document.title;
  TrialReport report = make_trial_report(in);
  const ReportNumberTable& numbers = app::program_state().report_numbers;
  // Both file names come from report number 24, and the files are written in the program folder.
  const std::string pdt = numbers.file_name(24, "TRIAL.PDT");
  const std::string pza = numbers.file_name(24, "TRIAL.PZA");
  const std::string folder = view_.program_folder + "/";
  // The document is always saved and the bundle only when the report has one. The first save that
  // fails names its path and returns, so "帳票作成 終了" appears only after every wanted file is
  // written.
  for (const auto& [file, name, wanted] : {std::tuple{&report.document, pdt, true},
                                           std::tuple{&report.bundle, pza, report.has_bundle}}) {
    if (!wanted || file->save(folder + name)) continue;
    ui::msg_box("帳票ファイルに書き込めません。\r\n [" + folder + name + "]", ui::Buttons::OK,
                ui::Icon::Exclamation, app::kApplicationTitle);
    return;
  }
  ui::msg_box("帳票作成 終了", ui::Buttons::OK);
}

void FrmTuWtlRes::Command2_Click() { close(); }

// Each call makes a new window, and so a new reading of the results file and the CAL set;
// Form_Load fills it before it is shown.
void show_FrmTuWtlRes(ui::Form* owner) {
  FrmTuWtlRes window(owner, trial_run_view());
  window.Form_Load();
  window.center_on(owner);
  window.show_modal();
}

}  // namespace qdx::trial
