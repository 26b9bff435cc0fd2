/*
 * Shows the cases of the last run with their H, q, 2b' and load inclination, takes a typed Bishop
 * F for each, and keeps the mound and soil values beside them. The constructor lays out the table,
 * the side panel and the value boxes, then chains the tab order over the controls those builders
 * made. Form_Load must run before any button, since it fills cases_, names_ and cases_read_, which
 * the display and every click handler read. Leaving an F box writes the typed value into cases_.
 * 帳票作成 writes the case file, rebuilds the report through subMakeHensinPDT and writes the .SBB,
 * while each export writes the .SBB first and stops if that fails.
 */
#include "main/eccentric/frm_harbors.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <tuple>
#include <vector>

#include "main/app/program_state.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"
#include "main/app/run_path_file.h"
#include "main/app/tab_order.h"
#include "main/eccentric/bishop_clipboard.h"
#include "main/eccentric/bishop_txw_export.h"
#include "main/eccentric/hensin_report.h"
#include "platform/text/number_text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qdx::eccentric {

namespace {

// Shown in the F box of a case whose F is not typed; txtF_LostFocus turns this text back into
// FBishop 0.
constexpr const char* kNotNeeded = "検討不要";

// Column edges of the case table: tide, situation, direction, H, q, 2b', i, F.
constexpr double kEdge[9] = {120, 1140, 3135, 4035, 4995, 5955, 6915, 8175, 9495};
constexpr double kTableTop = 120, kHeaderBottom = 420;
constexpr double kRowPitch = 240;
// The header band ends at 420 and each of the kBishopRows rows takes 240, so with 24 rows the
// table closes at 420 + 240 × 24 = 6180.
constexpr double kTableBottom = kHeaderBottom + kRowPitch * kBishopRows;

// The controls of row r stand 30 below the ruling above them: row 0 at 450, row 1 at 690.
// boundary(n) is the ruling under the last of n rows.
double row_top(int r) { return kHeaderBottom + 30 + kRowPitch * r; }
double boundary(int r) { return kHeaderBottom + kRowPitch * r; }

// Where box k of the mound and soil values stands: column 0 the harbour
// side and the wall base, 1 the sea side, 2 the rubble frame, 3 the bearing
// layer frame; row from the top of its column.
struct SoilBox {
  int column, row;
  const char* caption;
  // Tool tip of the value box; nullptr leaves the box without one.
  const char* tip;
};

constexpr const char* kBermTip = "根固ブロックを考慮する場合、根固ブロック幅を含めない長さを入力して下さい";
constexpr const char* kTopTip = "被覆石を考慮する場合、「マウンド天端+被覆石厚さ」の標高を入力してください";

// Entry k places Lbl_Sbr(k) and Txt_Sbr(k), and k is the position of the value in MoundSoilData,
// so reordering these entries moves values between boxes, not just boxes on the screen.
const SoilBox kSoilBoxes[kMoundSoilValues] = {
    {1, 3, "法肩幅      （港外側）", kBermTip},
    {1, 4, "捨石法勾配（港外側） 1：", nullptr},
    {0, 3, "法肩幅      （港内側）", kBermTip},
    {0, 4, "捨石法勾配（港内側） 1：", nullptr},
    {0, 0, "壁体底面高", nullptr},
    {2, 0, "φ", nullptr},
    {2, 1, "γ （飽和）", nullptr},
    {2, 2, "γ （湿潤）", nullptr},
    {2, 4, "基準粘着力", nullptr},
    {2, 5, "粘着力勾配", nullptr},
    {3, 0, "φ", nullptr},
    {3, 1, "γ （飽和）", nullptr},
    {3, 2, "γ （湿潤）", nullptr},
    {3, 4, "基準粘着力", nullptr},
    {3, 5, "粘着力勾配", nullptr},
    {1, 1, "捨石天端高（港外側）", kTopTip},
    {1, 2, "捨石下端高（港外側）", nullptr},
    {0, 1, "捨石天端高（港内側）", kTopTip},
    {0, 2, "捨石下端高（港内側）", nullptr},
    {1, 5, "根固ブロックB（港外側）", nullptr},
    {1, 6, "根固ブロックH（港外側）", nullptr},
    {0, 5, "根固ブロックB（港内側）", nullptr},
    {0, 6, "根固ブロックH（港内側）", nullptr},
    {0, 7, "根固ブロックγ（水上）", nullptr},
    {2, 3, "γ （水中）", nullptr},
    {3, 3, "γ （水中）", nullptr},
};

// Columns 0 and 1 stand on Frame3 from 6600 down in steps of 300, so row 4 is at 7800.
constexpr double kSoilTop = 6600, kSoilPitch = 300;
// Frame1 and Frame2 share top and size; the sea-side boxes end at 3540 + 2280 + 1020 = 6840, left
// of Frame1 at 7200.
constexpr double kFrameTop = 6480, kFrameWidth = 3060, kFrameHeight = 2520;
constexpr double kFrameLeft[2] = {7200, 10380};
// The panel starts right of the table's last edge at 9495.
constexpr double kPanelLeft = 9660, kPanelWidth = 3780;
constexpr double kWidth = 13560, kHeight = 9150;

// A nonzero design flag selects the partial-factor captions (Hd, qd, 2b'd, 耐力作用比) and the
// partial-factor report forms.
bool partial_method() { return data::design_data().conditions.partial_factor_method != 0; }

// The F of a case is typed when its load inclination is not below 0.1
// (within 0.0001), or for every case when the design conditions ask for
// the Bishop study also at small inclinations.
bool takes_f(double i) {
  // For i = 0.09995 the difference of 0.00005 counts as 0.1 and F is typed; i = 0.0998 takes an F
  // only when bishop_low_inclination is set.
  return std::fabs(i - 0.1) < 0.0001 || i > 0.1 || data::design_data().conditions.bishop_low_inclination != 0;
}

// Message for a NoCopy rebuild. It shows only the file name of the copy, and it says the F values
// already went to QBTHSK.DAT because cmnMakePDT_Click writes that file before rebuilding.
std::string missing_copy(const std::string& path) {
  return "Ｆ値は計算結果ファイル[QBTHSK.DAT]に保存しましたが、計算結果の帳票控え[" +
         std::filesystem::path(path).filename().string() +
         "]がないため、偏心傾斜荷重の帳票は作成できませんでした。\n計算を実行し直して下さい。";
}

// Caption cell of row r in table column `column`, inset 30 on each side of the column edges.
ui::Label& row_label(ui::ControlArray<ui::Label>& a, int r, ui::Container& parent, int column) {
  ui::Label& l = a.add(r, parent);
  l.move(kEdge[column] + 30, row_top(r), kEdge[column + 1] - kEdge[column] - 60, 210);
  l.set_alignment(ui::Align::Center);
  l.set_transparent(true);
  return l;
}

// Value cell, inset 45 on each side: in the F column the left is 8175 + 45 = 8220 and the width is
// 9495 − 8175 − 90 = 1230.
ui::TextBox& row_box(ui::ControlArray<ui::TextBox>& a, int r, ui::Container& parent, int column) {
  ui::TextBox& t = a.add(r, parent);
  t.move(kEdge[column] + 45, row_top(r), kEdge[column + 1] - kEdge[column] - 90, 210);
  t.set_border(false);
  t.set_alignment(ui::Align::Right);
  return t;
}

}  // namespace

// Frame3 is created on the form, and the frames and buttons are created on Frame3.
// set_reading_order comes last because it takes the addresses of controls that the three builders
// add.
FrmHarbors::FrmHarbors(ui::Form& owner, std::string program_folder, MdlHensin& shared, int trl_mode)
    : ui::Form(&owner), TRL_Mode(trl_mode), Frame3(*this), Frame1(Frame3, "基礎捨石"), Frame2(Frame3, "支持層"),
      Label3(Frame3), cmnMakePDT(Frame3, "帳票作成"), cmdClose(Frame3, "終了"), CmdCLIP(Frame3),
      program_folder_(std::move(program_folder)), shared_(shared) {
  name = "frmHarbors";
  set_caption("偏心傾斜荷重の検討 - ビショップ法結果入力");
  set_fixed_dialog(true);
  resize(kWidth, kHeight);
  Frame3.move(0, 0, kWidth, kHeight);
  Frame3.set_back_color(ui::kButtonFace);
  build_table();
  build_side_panel();
  build_mound_soil_boxes();
  set_reading_order();
}

// Tab reads the window as it stands, the boxes first and the buttons they
// serve after them: the F column of the table; the mound and soil boxes
// under it, the harbour and the sea side row by row (the two columns stand
// in rows of one value each side), then the 基礎捨石 frame and the 支持層
// frame each from the top; then the buttons beside the table from the top,
// 終了 last. The boxes' indices follow the file's order of values, not
// their places.
void FrmHarbors::set_reading_order() {
  std::vector<ui::Control*> order;
  for (int r = 0; r < kBishopRows; ++r) order.push_back(&txtF(r));
  std::vector<int> boxes(kMoundSoilValues);
  std::iota(boxes.begin(), boxes.end(), 0);
  // Sort key: columns 0 and 1 share group 0, so harbour and sea boxes interleave by row with the
  // harbour side first. Box 17 at (0, 1) keys (0, 1, 0) and goes before box 15 at (1, 1), which
  // keys (0, 1, 1); the two frames follow as groups 2 and 3.
  auto place = [](int k) {
    const SoilBox& s = kSoilBoxes[k];
    return std::tuple(s.column < 2 ? 0 : s.column, s.row, s.column);
  };
  // stable_sort keeps index order where two boxes would share a place.
  std::stable_sort(boxes.begin(), boxes.end(), [&](int a, int b) { return place(a) < place(b); });
  for (int k : boxes) order.push_back(&Txt_Sbr(k));
  order.insert(order.end(), {&CmdTXW(0), &CmdTXW(1), &CmdCLIP, &cmnMakePDT, &cmdClose});
  app::set_tab_chain(order);
}

// Header 0 spans the first three columns and no header takes index 1. Captions 2 to 6 are left
// empty here and are set by subHyoDispBishop, which knows the method.
void FrmHarbors::build_table() {
  struct Header {
    int index;
    const char* text;
    double left, right;
  };
  const Header headers[] = {{0, "検討パターン", kEdge[0], kEdge[3]}, {2, "", kEdge[3], kEdge[4]},
                            {3, "", kEdge[4], kEdge[5]},             {4, "", kEdge[5], kEdge[6]},
                            {5, "荷重傾斜率 i", kEdge[6], kEdge[7]}, {6, "", kEdge[7], kEdge[8]}};
  for (const Header& h : headers) {
    ui::Label& l = lblT.add(h.index, Frame3, h.text);
    l.move(h.left + 15, 180, h.right - h.left - 30, 210);
    l.set_alignment(ui::Align::Center);
    l.set_transparent(true);
  }
  ui::Label& prompt = lblT.add(7, Frame3, "円弧すべり結果を入力して下さい");
  prompt.move(kEdge[0], kTableBottom + 60, 4500, 240);
  prompt.set_transparent(true);
  // Height 0 until subHyoDispBishop sizes it to the shown rows.
  Label3.move(kEdge[7] + 15, kHeaderBottom + 15, kEdge[8] - kEdge[7] - 30, 0);
  Label3.set_back_color(ui::kWhite);
  for (int r = 0; r < kBishopRows; ++r) {
    row_label(LblT1, r, Frame3, 0);
    row_label(lblT2, r, Frame3, 1);
    row_label(lblT3, r, Frame3, 2);
    ui::ControlArray<ui::TextBox>* shown[4] = {&txtT5, &txtT6, &txtT7, &txtT8};
    // H, q, 2b' and i are only shown: they are locked and skipped by Tab.
    for (int k = 0; k < 4; ++k) {
      ui::TextBox& t = row_box(*shown[k], r, Frame3, 3 + k);
      t.set_locked(true);
      t.set_tab_stop(false);
      t.set_back_color(ui::kButtonFace);
    }
    ui::TextBox& f = row_box(txtF, r, Frame3, 7);
    // Each F box's handlers capture its row, so the same handler pair serves the whole column.
    f.on_got_focus = [this, r] { txtF_GotFocus(r); };
    f.on_lost_focus = [this, r] { txtF_LostFocus(r); };
  }
}

void FrmHarbors::build_side_panel() {
  const char* notes[3] = {
      "部分係数法による検討の場合",
      "Hd、qd は部分係数を含む設計用値で出力しています。斜面安定計算プログラムでは、これらの荷重に部分係数を設定しないで下さい。",
      "載荷重、マウンド形状により計算範囲を設定していますが、最小Ｆ値が範囲からずれる場合がありますので範囲設定は見直して下さい。"};
  // Tops and heights of the three notes, stacked down the panel.
  const double top[3] = {150, 420, 1560}, height[3] = {255, 1110, 1110};
  for (int k = 0; k < 3; ++k) {
    ui::Label& l = lblNote.add(k, Frame3, notes[k]);
    l.move(kPanelLeft, top[k], kPanelWidth, height[k]);
    l.set_word_wrap(true);
    l.set_fore_color(ui::qb_color(12));
  }
  const char* versions[2] = {"1.0", "2.0"};
  for (int k = 0; k < 2; ++k) {
    ui::CommandButton& b =
        CmdTXW.add(k, Frame3, std::string("Bishopデータ作成（TXW Ver") + versions[k] + "）");
    // The two export buttons stand 540 apart, at 2820 and 3360.
    b.move(kPanelLeft, 2820 + 540.0 * k, kPanelWidth, 450);
    b.set_tool_tip(std::string("斜面安定計算プログラム Terrasol Ver") + versions[k] +
                   " 用のデータファイルを作成します");
    b.on_click = [this, k] { CmdTXW_Click(k); };
  }
  CmdCLIP.move(kPanelLeft, 4020, kPanelWidth, 450);
  CmdCLIP.on_click = [this] { CmdCLIP_Click(); };
  cmnMakePDT.move(kPanelLeft, 5730, 1800, 450);
  cmnMakePDT.on_click = [this] { cmnMakePDT_Click(); };
  // 終了 is right-aligned in the panel: 9660 + 3780 − 1800 = 11640.
  cmdClose.move(kPanelLeft + kPanelWidth - 1800, 5730, 1800, 450);
  cmdClose.on_click = [this] { cmdClose_Click(); };
  set_cancel_button(cmdClose);
}

void FrmHarbors::build_mound_soil_boxes() {
  Frame1.move(kFrameLeft[0], kFrameTop, kFrameWidth, kFrameHeight);
  Frame2.move(kFrameLeft[1], kFrameTop, kFrameWidth, kFrameHeight);
  for (int k = 0; k < kMoundSoilValues; ++k) {
    const SoilBox& s = kSoilBoxes[k];
    // Frame columns go into Frame1 or Frame2 and use coordinates inside that frame; columns 0 and
    // 1 go onto Frame3.
    ui::Container* in = s.column == 2 ? static_cast<ui::Container*>(&Frame1)
                        : s.column == 3 ? static_cast<ui::Container*>(&Frame2)
                                        : static_cast<ui::Container*>(&Frame3);
    double label_left = 0, label_width = 0, box_left = 0, top = 0;
    if (s.column < 2) {
      label_left = s.column == 0 ? 120 : 3540;
      label_width = 2250;
      box_left = label_left + 2280;
      top = kSoilTop + kSoilPitch * s.row;
    } else {
      label_left = 90;
      label_width = 1650;
      box_left = 1800;
      // Row 5 of a frame stands at 330 + 330 × 5 = 1980, and its box ends at 2250, inside the
      // 2520-high frame.
      top = 330 + 330.0 * s.row;
    }
    ui::Label& l = Lbl_Sbr.add(k, *in, s.caption);
    // The caption sits 30 below the box top, right-aligned against the box.
    l.move(label_left, top + 30, label_width, 240);
    l.set_alignment(ui::Align::Right);
    ui::NumberBox& box = Txt_Sbr.add(k, *in);
    box.move(box_left, top, 1020, 270);
    box.set_alignment(ui::Align::Right);
    if (s.tip) box.set_tool_tip(s.tip);
    box.on_got_focus = [&box] { box.select_all(); };
    box.on_lost_focus = [&box] { box.reformat(3, ui::NumberPolicy::WholeNumberOnly); };
  }
}

// A document still titled app::kUntitled has no file of its own, so the .SBB is neither read nor
// written for it.
bool FrmHarbors::titled() const { return app::program_state().study_title != app::kUntitled; }

std::string FrmHarbors::sbb_path() const { return app::program_state().study_base_path + ".SBB"; }

void FrmHarbors::Form_Load() {
  const data::DesignData& d = data::design_data();
  const bool partial = partial_method();
  names_ = bishop_names({d.conditions.tide_name[0], d.conditions.tide_name[1], d.conditions.tide_name[2],
                         d.conditions.tide_name[3]},
                        partial);
  // Reset so that a repeated load shows nothing from an earlier one; in mode 1 cases_ stays empty
  // and the table shows no rows.
  cases_ = BishopCases{};
  cases_read_ = false;
  if (TRL_Mode == 0) {
    // A non-empty m is the error message; the cases count as read only when m is empty.
    const std::string m = subReadHskBishop(program_folder_, cases_, shared_.results);
    if (!m.empty()) ui::msg_box(m, ui::Buttons::OK, ui::Icon::Critical, app::kApplicationTitle);
    cases_read_ = m.empty();
  }
  subReadSbbFile();
  CmdCLIP.set_caption(partial ? "クリップボードへ Hd ，qd ，2b'd をコピー"
                              : "クリップボードへ H ，q ，2b' をコピー");
  subHyoDispBishop();
  // A case file that could not be read whole is never written back.
  cmnMakePDT.set_enabled(TRL_Mode == 0 && cases_read_);
  CmdCLIP.set_enabled(TRL_Mode == 0);
  // The per-case export needs the cases; the trial export reads its own file.
  CmdTXW(0).set_enabled(TRL_Mode != 0 || cases_read_);
  CmdTXW(1).set_enabled(TRL_Mode == 0 && cases_read_);
}

// Clears every earlier ruling from Frame3, then draws the outline, the header bottom and
// full-height lines at edges 3 to 7. Edges 1 and 2 are drawn only below the header, because 検討パターン
// spans columns 0 to 2.
void FrmHarbors::draw_rulings() {
  Frame3.cls();
  Frame3.set_line_style(ui::PictureBox::LineStyle::Solid);
  const double left = kEdge[0], right = kEdge[8];
  Frame3.line(left, kTableTop, right, kTableTop, ui::kBlack);
  Frame3.line(right, kTableTop, right, kTableBottom, ui::kBlack);
  Frame3.line(right, kTableBottom, left, kTableBottom, ui::kBlack);
  Frame3.line(left, kTableBottom, left, kTableTop, ui::kBlack);
  Frame3.line(left, kHeaderBottom, right, kHeaderBottom, ui::kBlack);
  for (int c = 3; c < 8; ++c) Frame3.line(kEdge[c], kTableTop, kEdge[c], kTableBottom, ui::kBlack);
  for (int c = 1; c < 3; ++c) Frame3.line(kEdge[c], kHeaderBottom, kEdge[c], kTableBottom, ui::kBlack);
}

// The ruling above row r: solid across for a new water level, dotted from
// the situation column for a new situation, dotted from the direction
// column for a new pattern.
void FrmHarbors::draw_separator(int r) {
  // Needs r ≥ 1, since the row is compared with the one above it.
  const BishopCase& c = cases_.cases[static_cast<size_t>(r)];
  const BishopCase& before = cases_.cases[static_cast<size_t>(r - 1)];
  const double y = boundary(r);
  if (c.TideSlot != before.TideSlot) {
    Frame3.set_line_style(ui::PictureBox::LineStyle::Solid);
    Frame3.line(kEdge[0], y, kEdge[8], y, ui::kBlack);
    return;
  }
  Frame3.set_line_style(ui::PictureBox::LineStyle::Dot);
  // Pattern / 2 is the situation. From pattern 3 to 4 the situation changes, so the dotted line
  // starts at edge 1; from 2 to 3 only the direction changes, so it starts at edge 2.
  if (c.Pattern / 2 != before.Pattern / 2)
    Frame3.line(kEdge[1], y, kEdge[8], y, ui::kBlack);
  else if (c.Pattern != before.Pattern)
    Frame3.line(kEdge[2], y, kEdge[8], y, ui::kBlack);
}

void FrmHarbors::subHyoDispBishop() {
  const bool partial = partial_method();
  lblT(2).set_caption(partial ? "Hd" : "H");
  lblT(3).set_caption(partial ? "qd" : "q");
  lblT(4).set_caption(partial ? "2b'd" : "2b'");
  lblT(5).set_caption("荷重傾斜率 i");
  lblT(6).set_caption(partial ? "耐力作用比" : "安全率 F");
  // At most kBishopRows cases are shown; any further cases stay in cases_ but get no row.
  const int n = std::min<int>(cases_.CaseCount(), kBishopRows);
  // Every row is cleared first and rows from n on are hidden, so a shorter case list leaves no old
  // values behind.
  for (int r = 0; r < kBishopRows; ++r) {
    for (auto* a : {&txtT5, &txtT6, &txtT7, &txtT8, &txtF}) {
      (*a)(r).set_text("");
      (*a)(r).set_visible(r < n);
    }
    LblT1(r).set_caption("");
    lblT2(r).set_caption("");
    lblT3(r).set_caption("");
  }
  draw_rulings();
  // The white strip behind the F column covers just the n rows: 5 rows give a height of 1200.
  Label3.resize(Label3.width(), kRowPitch * n);
  Label3.set_visible(n > 0);
  for (int r = 0; r < n; ++r) show_row(r, partial);
  // Closes the table under the last row. With all 24 rows, boundary(24) is 6180, where the outline
  // is already drawn.
  if (n > 0 && n < kBishopRows) {
    Frame3.set_line_style(ui::PictureBox::LineStyle::Solid);
    Frame3.line(kEdge[0], boundary(n), kEdge[8], boundary(n), ui::kBlack);
  }
  // Leaves the pen solid after any dotted separators, for later drawing.
  Frame3.set_line_style(ui::PictureBox::LineStyle::Solid);
}

// Labels only where the water level, the situation or the pattern changes.
void FrmHarbors::show_row(int r, bool partial) {
  const data::ConditionsData& conditions = data::design_data().conditions;
  const data::LoadCaseNames& names = conditions.load_case_names;
  const BishopCase& c = cases_.cases[static_cast<size_t>(r)];
  const BishopCase* before = r > 0 ? &cases_.cases[static_cast<size_t>(r - 1)] : nullptr;
  // s is the situation index; Pattern % 2 is the direction, and an even pattern takes the inward
  // name.
  const size_t s = static_cast<size_t>(c.Pattern / 2);
  const bool new_tide = !before || before->TideSlot != c.TideSlot;
  const bool new_situation = new_tide || before->Pattern / 2 != c.Pattern / 2;
  const bool new_pattern = new_tide || before->Pattern != c.Pattern;
  if (new_tide) LblT1(r).set_caption(conditions.tide_name[static_cast<size_t>(c.TideSlot)]);
  if (new_situation) lblT2(r).set_caption(partial ? names.state_short_partial[s] : names.state_short_safety[s]);
  if (new_pattern) lblT3(r).set_caption(c.Pattern % 2 == 0 ? names.inward_short[s] : names.outward_short[s]);
  txtT5(r).set_text(text::format_fixed(c.Hd, 3));
  txtT6(r).set_text(text::format_fixed(c.Qd, 3));
  txtT7(r).set_text(text::format_fixed(c.TwoBPrimeD, 3));
  txtT8(r).set_text(text::format_fixed(c.LoadIncline, 3));
  const bool typed = takes_f(c.LoadIncline);
  // An untyped case shows kNotNeeded in a disabled box, so it cannot be edited.
  txtF(r).set_text(typed ? text::format_fixed(c.FBishop, 3) : kNotNeeded);
  txtF(r).set_enabled(typed);
  // The separator is drawn after draw_rulings has cleared Frame3, so it is not wiped.
  if (before) draw_separator(r);
}

void FrmHarbors::txtF_GotFocus(int r) { txtF(r).select_all(); }

void FrmHarbors::txtF_LostFocus(int r) {
  // Hidden rows beyond the cases have no case to take a value.
  if (r >= cases_.CaseCount()) return;
  BishopCase& c = cases_.cases[static_cast<size_t>(r)];
  const std::string typed = txtF(r).text();
  if (typed == kNotNeeded) {
    // FBishop 0 makes hensin_report drop this case's block.
    c.FBishop = 0;
    return;
  }
  // A text that is not a number stays as typed and counts as its leading number.
  if (const auto v = text::parse_real(typed)) txtF(r).set_text(text::format_fixed(*v, 3));
  // Typing 1.2 reformats the box to 1.200 and stores 1.2.
  c.FBishop = text::leading_real(txtF(r).text());
}

MoundSoilData FrmHarbors::mound_soil_values() const {
  MoundSoilData v{};
  // Read in index order, which is the order of MoundSoilData, whatever the boxes' places on
  // screen.
  for (int k = 0; k < kMoundSoilValues; ++k) v[static_cast<size_t>(k)] = Txt_Sbr(k).value();
  return v;
}

void FrmHarbors::subReadSbbFile() {
  const data::DesignData& d = data::design_data();
  // The defaults take the wall base of the section as it is now.
  MoundSoilData v = mound_soil_defaults(data::wall_extents(d.blocks).wall_base);
  // An untitled document has no ".SBB" of its own: the companion path may
  // still name the document opened before.
  if (titled()) read_mound_soil_file(sbb_path(), v);
  // Each value is shown with three decimals.
  for (int k = 0; k < kMoundSoilValues; ++k) Txt_Sbr(k).show_value(v[static_cast<size_t>(k)], 3);
}

bool FrmHarbors::subWriteSbbFile() {
  // An untitled document has nothing to write, and returning true lets the export go on.
  if (!titled()) return true;
  if (write_mound_soil_file(sbb_path(), mound_soil_values())) return true;
  ui::msg_box(file_write_failure(sbb_path()), ui::Buttons::OK, ui::Icon::Critical, app::kApplicationTitle);
  return false;
}

void FrmHarbors::cmnMakePDT_Click() {
  // Same guard as the button's enabled state, for calls made from code.
  if (TRL_Mode != 0 || !cases_read_) return;
  // Restores the pointer before the message, since each failure ends the click.
  auto fail = [this](const std::string& message) {
    set_mouse_pointer(ui::Pointer::Default);
    ui::msg_box(message, ui::Buttons::OK, ui::Icon::Critical, app::kApplicationTitle);
  };
  set_mouse_pointer(ui::Pointer::Hourglass);
  // The case file is written first; if that fails, neither the report nor the .SBB is touched.
  if (std::string m = subWriteHskBishop(program_folder_, cases_, shared_.results); !m.empty()) return fail(m);
  const HensinRebuild rebuilt =
      subMakeHensinPDT(program_folder_, app::program_state().report_numbers, cases_.cases, partial_method());
  // A missing copy does not stop here: the .SBB is still written, and the NoCopy message comes at
  // the end.
  if (rebuilt.status == HensinRebuild::Status::Unwritable) return fail(file_write_failure(rebuilt.file));
  // Written directly rather than through subWriteSbbFile, so that a failure also restores the
  // pointer through fail.
  if (titled() && !write_mound_soil_file(sbb_path(), mound_soil_values())) return fail(file_write_failure(sbb_path()));
  set_mouse_pointer(ui::Pointer::Default);
  if (rebuilt.status == HensinRebuild::Status::NoCopy)
    ui::msg_box(missing_copy(rebuilt.file), ui::Buttons::OK, ui::Icon::Exclamation, app::kApplicationTitle);
  else
    ui::msg_box("帳票作成終了", ui::Buttons::OK, ui::Icon::None, app::kApplicationTitle);
}

void FrmHarbors::CmdCLIP_Click() {
  // Uses the cases and names set by Form_Load, with the captions of the current method.
  ui::set_clipboard_text(bishop_clipboard_text(cases_.cases, names_, partial_method()));
}

void FrmHarbors::cmdClose_Click() { close(); }

// The exports are named by the document; an untitled one by the run base
// in the program folder, so that no other document's files are replaced.
std::string FrmHarbors::export_base() const {
  const data::DocumentState& doc = app::program_state().document;
  return app::run_path_line(doc.program_folder, doc.title, doc.base_path);
}

void FrmHarbors::show_outcome(const ExportOutcome& outcome) {
  // All notices come first, then either the failure or the done message, never both.
  for (const std::string& notice : outcome.notices)
    ui::msg_box(notice, ui::Buttons::OK, ui::Icon::None, app::kApplicationTitle);
  if (!outcome.failure.empty()) {
    ui::msg_box(outcome.failure, ui::Buttons::OK, ui::Icon::Critical, app::kApplicationTitle);
    return;
  }
  ui::msg_box(outcome.done, ui::Buttons::OK, ui::Icon::None, app::kApplicationTitle);
}

void FrmHarbors::CmdTXW_Click(int index) {
  // The .SBB is written before either export, and a failed write cancels the export.
  if (!subWriteSbbFile()) return;
  // Mode 1 ignores index, because the trial has a single export.
  if (TRL_Mode == 0)
    subMakeBishopTXW(index);
  else
    subMakeBishopTrial();
}

void FrmHarbors::subMakeBishopTXW(int index) {
  if (TRL_Mode != 0 || !cases_read_) return;
  const MoundSoilData m = mound_soil_values();
  // A reversed mound level stops the export outright; a zero berm only asks, and only Yes goes on.
  if (!mound_levels_increase(m)) {
    ui::msg_box(kMoundLevelsReversed, ui::Buttons::OK, ui::Icon::None, "エラー");
    return;
  }
  if (has_zero_berm(m) &&
      ui::msg_box(kZeroBermQuestion, ui::Buttons::YesNo, ui::Icon::None, "入力確認") != ui::Answer::Yes)
    return;
  // Qualified with eccentric:: because, inside the class, the unqualified name finds only the
  // member functions.
  show_outcome(eccentric::subMakeBishopTXW(index, m, cases_, names_, data::design_data(), export_base()));
}

void FrmHarbors::subMakeBishopTrial() {
  // The trial export checks no mound levels and needs no cases.
  show_outcome(eccentric::subMakeBishopTrial(mound_soil_values(), data::design_data(), export_base()));
}

}  // namespace qdx::eccentric
