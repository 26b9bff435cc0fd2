/*
 * Builds and runs the modal friction-angle dialog around a private copy of an N-value table, held
 * in work. The user picks one common unit weight or one per layer, types rows into the input grid
 * and presses calculate: subGetFaiGrid reads the grid into work, calculate_friction_angles fills
 * it, subDispFai rewrites both grids and the labels, and Picture2_Paint plots φ against elevation.
 * Each edit of the adopted φ updates work and the plot at once. show_frmFai copies work back to
 * the caller only when EndSw is −1 after "終  了".
 */
#include "main/conditions/frm_fai.h"

#include <string>
#include <vector>

#include "main/app/program_state.h"
#include "main/app/tab_order.h"
#include "main/conditions/friction_angle.h"
#include "main/conditions/typed_number.h"
#include "main/datastore/design_data.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"

namespace qdx::conditions {

namespace {

constexpr double kFormHeight = 8625;
// Header rows of both grids: two lines of the installed font, so that
// "有効土被り圧" wraps in its column of 800 and the data rows of the two
// grids stay side by side.
constexpr double kHeaderHeight = 600;
constexpr ui::Color kInfoTip = ui::rgb(255, 255, 225);
constexpr ui::Color kInputBand = ui::rgb(255, 255, 208);
constexpr ui::Color kResultBand = ui::rgb(208, 255, 255);
constexpr ui::Color kLevelGrid = ui::rgb(220, 220, 220);
constexpr ui::Color kPhiGrid = ui::rgb(191, 191, 191);
// Picture1 inside Picture2: its place and size in twips.
constexpr double kInnerLeft = 480, kInnerTop = 360, kInnerWidth = 3855, kInnerHeight = 5295;
constexpr double kOuterWidth = 4815, kOuterHeight = 6015;

// Places that depend on the unit-weight mode (0 one weight, 1 per layer).
struct ModeLayout {
  // Each field is a left edge or a width in twips; every entry of the per-layer layout is 800 more
  // than in the mode-0 layout, the width of the extra unit-weight column, so everything right of
  // the input grid moves by that amount.
  double form_width, grid_width, frame3_left, frame2_left, frame4_left, end_left, cancel_left;
};
constexpr ModeLayout kModeLayouts[2] = {{10980, 1950, 2220, 5280, 3060, 7860, 9300},
                                        {11780, 2750, 3020, 6080, 3860, 8660, 10100}};

std::string fixed(double v, int decimals) { return text::format_fixed(v, decimals); }

data::RoundingSettings rounding() { return data::rounding_settings(data::design_data()); }

}  // namespace

// work starts as a copy of exchange; build must run before bind_events, because the handlers are
// attached to the controls that build creates.
FrmFai::FrmFai(ui::Form* owner, const data::NValueProfile& exchange) : ui::Form(owner), work(exchange) {
  name = "frmFai";
  set_caption("内部摩擦角の設定");
  set_fixed_dialog(true);
  build();
  bind_events();
}

void FrmFai::build() {
  Frame1 = std::make_unique<ui::Frame>(*this);
  Frame1->set_caption("単位体積重量 (kN/m3)");
  Frame1->move(240, 180, 3315, 975);
  Option1.add(0, *Frame1, "一括設定").move(300, 300, 1500, 270);
  Option1.add(1, *Frame1, "各層で設定").move(300, 600, 1500, 270);
  Text1 = std::make_unique<ui::TextBox>(*Frame1);
  Text1->move(1980, 240, 855, 270);
  Text1->set_alignment(ui::Align::Right);

  Label4.add(0, *this, "入力項目").move(300, 1380, 1500, 240);
  AGrd_Fai = std::make_unique<ui::XqvGrid>(*this);
  AGrd_Fai->move(240, 1620, 1950, 5835);

  Frame3 = std::make_unique<ui::Frame>(*this);
  Frame3->move(2220, 1260, 2895, 6495);
  Label4.add(1, *Frame3, "計算結果").move(180, 120, 1500, 240);
  FGrd_FaiC = std::make_unique<ui::DisplayGrid>(*Frame3);
  FGrd_FaiC->move(60, 360, 2745, 5835);
  Label1.add(0, *Frame3, "平均φ").move(1080, 6240, 660, 240);
  Label2.add(0, *Frame3).move(1740, 6240, 720, 240);
  Label1.add(1, *this, "平均N値").move(360, 7500, 780, 240);
  Label2.add(1, *this).move(1140, 7500, 720, 240);
  for (int i = 0; i < 2; ++i) Label2(i).set_alignment(ui::Align::Right);

  Frame4 = std::make_unique<ui::Frame>(*this);
  Frame4->move(3060, 7740, 3315, 615);
  Label1.add(2, *Frame4, "φ採用値").move(120, 240, 840, 240);
  Text2 = std::make_unique<ui::TextBox>(*Frame4);
  Text2->move(960, 180, 675, 270);
  Text2->set_alignment(ui::Align::Right);

  Frame2 = std::make_unique<ui::Frame>(*this);
  Frame2->move(5280, 1320, 5535, 6555);
  Label3.add(0, *Frame2, "φ").move(1140, 180, 3795, 240);
  Label3(0).set_alignment(ui::Align::Center);
  Label3.add(1, *Frame2, "標高").move(120, 3300, 480, 240);
  Picture2 = std::make_unique<ui::PictureBox>(*Frame2);
  Picture2->move(600, 420, kOuterWidth, kOuterHeight);
  Picture2->set_back_color(ui::kButtonFace);
  // Picture1 sits inside Picture2, leaving Picture2 a margin for the axis numbers; Picture2_Paint
  // derives Picture2's scale from kInnerLeft, kInnerTop and the sizes used here, so these moves
  // and the constants must agree.
  Picture1 = std::make_unique<ui::PictureBox>(static_cast<ui::Container&>(*Picture2));
  Picture1->move(kInnerLeft, kInnerTop, kInnerWidth, kInnerHeight);
  Picture1->set_back_color(ui::kWhite);

  ui::Label& box = Label5.add(3, *this);
  box.move(3900, 120, 6015, 1095);
  box.set_border(true);
  box.set_back_color(kInfoTip);
  struct Note {
    int index;
    const char* text;
    double left, top;
  };
  const Note notes[] = {{0, "1 入力項目（標高、N値、単位体積重量）を入力して下さい。", 4080, 240},
                        {4, "入力項目1行目は「標高」のみ入力して下さい。", 4260, 420},
                        {1, "2 計算ボタンを押して下さい。各層のφと平均φが計算されます。", 4080, 660},
                        {2, "3 平均φより、φの採用値を入力して下さい。", 4080, 900}};
  // Note 4 is indented and placed between notes 0 and 1; every note ends at the same right edge,
  // 9840.
  for (const Note& n : notes) {
    ui::Label& l = Label5.add(n.index, *this, n.text);
    l.move(n.left, n.top, 9840 - n.left, 225);
    l.set_font(ui::Font{"ＭＳ Ｐゴシック", 9, true});
    l.set_fore_color(ui::kBlue);
    l.set_transparent(true);  // the box behind shows through; lines may touch
  }

  Command1 = std::make_unique<ui::CommandButton>(*this, "計  算");
  Command1->move(420, 8040, 1155, 435);
  Command2.add(0, *this, "終  了").move(7860, 8040, 1095, 435);
  Command2.add(1, *this, "取 消").move(9300, 8040, 1095, 435);
  // Tab reads the dialog as a person does, from the top down and each line
  // from the left: "一括設定" with its unit weight beside it, "各層で設定",
  // the input grid and the result grid beside it, then the line along the
  // foot: "計  算", the adopted φ, "終  了" and "取 消".
  app::set_tab_chain({&Option1(0), Text1.get(), &Option1(1), AGrd_Fai.get(), FGrd_FaiC.get(), Command1.get(),
                      Text2.get(), &Command2(0), &Command2(1)});
}

void FrmFai::bind_events() {
  Option1.on(&ui::OptionButton::on_click, [this](int i) { Option1_Click(i); });
  Command1->on_click = [this] { Command1_Click(); };
  Command2.on(&ui::CommandButton::on_click, [this](int i) { Command2_Click(i); });
  // Selecting all on focus lets a typed value replace the old one; on leaving, reformat is given 2
  // decimals for the unit weight and 1 for φ.
  Text1->on_got_focus = [this] { Text1->select_all(); };
  Text2->on_got_focus = [this] { Text2->select_all(); };
  Text1->on_lost_focus = [this] { reformat(*Text1, 2); };
  Text2->on_lost_focus = [this] { reformat(*Text2, 1); };
  // Each change of the adopted φ is written to work and the plot is redrawn, so its vertical line
  // follows the typing without pressing calculate.
  Text2->on_change = [this] {
    work.adopted_friction_angle = text::leading_real(Text2->text());
    Picture2_Paint();
  };
  // Each result stands beside its input row: the grids scroll together.
  AGrd_Fai->on_scrolled = [this](int top, int) {
    // syncing_ stops the echo: setting the other grid's top row may raise that grid's own
    // on_scrolled, which would otherwise scroll this one again.
    if (syncing_) return;
    syncing_ = true;
    FGrd_FaiC->set_top_row(top);
    syncing_ = false;
  };
  FGrd_FaiC->on_scrolled = [this](int top, int) {
    if (syncing_) return;
    syncing_ = true;
    AGrd_Fai->set_top_row(top);
    syncing_ = false;
  };
  Picture2->on_paint = [this] { Picture2_Paint(); };
}

void FrmFai::Form_Load() {
  EndSw = 0;
  // The window opens at the mode-0 width whatever the table's mode; only lay_out changes it.
  resize(kModeLayouts[0].form_width, kFormHeight);
  Frame2->set_border(false);
  Frame3->set_border(false);
  Frame4->set_border(false);
  // Any weight_input_mode other than 1 selects the common-weight option.
  Option1(work.weight_input_mode == 1 ? 1 : 0).set_value(true);
}

void FrmFai::lay_out(int mode) {
  // Any mode but 1 takes the mode-0 layout, so the index into kModeLayouts is always 0 or 1.
  const ModeLayout& m = kModeLayouts[mode == 1 ? 1 : 0];
  resize(m.form_width, kFormHeight);
  AGrd_Fai->set_width(m.grid_width);
  Frame3->set_left(m.frame3_left);
  Frame2->set_left(m.frame2_left);
  Frame4->set_left(m.frame4_left);
  Command2(0).set_left(m.end_left);
  Command2(1).set_left(m.cancel_left);
}

void FrmFai::Option1_Click(int index) {
  lay_out(index);
  // Switching the option only relays out and redraws from work; the table's weight_input_mode
  // changes only when calculate reads the option back in subGetFaiGrid.
  subDispFai(index);
}

void FrmFai::Command1_Click() {
  // kept is needed because subGetFaiGrid replaces work with the grid's rows before the calculation
  // can fail.
  data::NValueProfile kept = work;
  subGetFaiGrid();
  if (auto layer = calculate_friction_angles(work, rounding())) {
    // The table and the dialog stay as they were before the press.
    work = kept;
    ui::msg_box("第" + std::to_string(*layer) + "層のφが計算できません。入力値を確認して下さい。", ui::Buttons::OK,
                ui::Icon::Exclamation, app::kApplicationTitle);
    return;
  }
  // The adopted φ is read again here because fai_table_from_input rebuilt work with every value 0,
  // the adopted φ included.
  subCalFai();
  // The stored mode was just taken from the option in subGetFaiGrid, so the grids and the option
  // agree.
  subDispFai(work.weight_input_mode);
  Picture2_Paint();
}

void FrmFai::subCalFai() { work.adopted_friction_angle = text::leading_real(Text2->text()); }

void FrmFai::Command2_Click(int index) {
  // −1 marks "終  ap" only for index 0; "取 消" leaves 0, and show_frmFai then keeps the caller's
  // table.
  EndSw = index == 0 ? -1 : 0;
  close();
}

void FrmFai::subGetFaiGrid() {
  // end_edit commits a cell still being edited, so its text is what gets read.
  AGrd_Fai->end_edit();
  std::vector<FaiInputRow> rows;
  // Data rows are 1-based below the header row; rows past the 50th are not read.
  const int n = std::min(AGrd_Fai->data_row_count(), kFaiGridRows);
  for (int r = 1; r <= n; ++r) rows.push_back({AGrd_Fai->text(r, 0), AGrd_Fai->text(r, 1), AGrd_Fai->text(r, 2)});
  work = fai_table_from_input(rows, Text1->text(), Option1(0).value() ? 0 : 1);
}

void FrmFai::subDispFai(int mode) {
  ui::XqvGrid& in = *AGrd_Fai;
  in.set_redraw(false);
  // The fixed rows and columns first: cells made before them keep the
  // fixed cells' grey.
  in.set_fixed_rows(1);
  in.set_fixed_cols(0);
  in.set_rows(kFaiGridRows + 1);
  in.set_cols(3);
  in.set_row_text(0, "標高\tＮ値\t単重");
  // Elevation and unit weight show two decimals, N one, matching the fixed() calls that fill the
  // rows.
  const char* formats[3] = {"0.00", "0.0", "0.00"};
  for (int c = 0; c < 3; ++c) {
    in.set_col_width(c, 800);
    in.set_col_format(c, formats[c]);
    in.set_fixed_alignment(c, ui::Align::Center);
  }
  in.set_default_row_height(270);
  in.set_row_height(0, kHeaderHeight);
  in.set_name("φ→N");
  // The widths repeat kModeLayouts' grid_width; in mode 0 the unit-weight column is hidden, since
  // every layer takes the common weight.
  in.set_width(mode == 0 ? 1950 : 2750);
  in.set_col_visible(2, mode != 0);
  const int rows = std::min(fai_rows(work), kFaiGridRows);
  for (int k = 0; k < rows; ++k) {
    const auto i = static_cast<size_t>(k);
    // Row 0 of the table is only the top elevation, so its N and unit weight show as ---.
    if (k == 0)
      in.set_row_text(1, fixed(work.row_level[0], 2) + "\t---\t---");
    else
      in.set_row_text(k + 1, fixed(work.row_level[i], 2) + "\t" + fixed(work.row_n_value[i], 1) + "\t" +
                                 fixed(work.row_unit_weight[i], 2));
  }
  for (int r = 1; r <= kFaiGridRows; ++r) in.set_row_back_color(r, r % 2 == 0 ? kInputBand : ui::kWhite);
  in.set_redraw(true);

  ui::DisplayGrid& out = *FGrd_FaiC;
  out.set_redraw(false);
  out.clear();
  out.set_fixed_rows(1);
  out.set_fixed_cols(0);
  out.set_rows(kFaiGridRows + 1);
  out.set_cols(3);
  out.set_row_text(0, "層厚\t有効土被り圧\tφ");
  for (int c = 0; c < 3; ++c) {
    out.set_col_width(c, 800);
    out.set_fixed_alignment(c, ui::Align::Center);
  }
  out.set_default_row_height(270);
  out.set_row_height(0, kHeaderHeight);
  // The first data row of the result grid stands beside the elevation-only row and has no layer,
  // so it is only dashes.
  out.set_row_text(1, "---\t---\t---");
  // Layer k's results go to grid row k + 1, beside its input row.
  for (int k = 1; k < rows; ++k) {
    const auto i = static_cast<size_t>(k);
    out.set_row_text(k + 1, fixed(work.row_thickness[i], 2) + "\t" + fixed(work.row_overburden[i], 2) + "\t" +
                                fixed(work.row_friction_angle[i], 1));
  }
  for (int r = 1; r <= kFaiGridRows; ++r) out.set_row_back_color(r, r % 2 == 0 ? kResultBand : ui::kWhite);
  out.select(1, 0);
  out.set_redraw(true);

  Text1->set_text(fixed(work.common_unit_weight, 2));
  Text2->set_text(fixed(work.adopted_friction_angle, 1));
  Label2(0).set_caption(fixed(work.profile_mean_friction_angle, 1));
  Label2(1).set_caption(fixed(work.profile_mean_n, 1));
}

void FrmFai::Picture2_Paint() {
  ui::PictureBox& outer = *Picture2;
  ui::PictureBox& inner = *Picture1;
  // Both pictures are cleared first, so a table without bounds leaves a blank plot.
  inner.cls();
  outer.cls();
  const auto b = fai_plot_bounds(work, rounding());
  if (!b) return;
  // The top edge is given z_high and the bottom z_low, so elevation grows upward.
  inner.set_scale(b->phi_low, b->z_high, b->phi_high, b->z_low);
  // per_x and per_y are plot units per twip of the inner box; the outer scale extends the same
  // units over its margins, so a value lands at the same screen place in both. Example: φ 25 to 45
  // over 3855 twips is about 0.0052 per twip, so the outer left edge is about 25 − 480·0.0052 ≈
  // 22.5.
  const double per_x = (b->phi_high - b->phi_low) / kInnerWidth;
  const double per_y = (b->z_high - b->z_low) / kInnerHeight;
  outer.set_scale(b->phi_low - kInnerLeft * per_x, b->z_high + kInnerTop * per_y,
                  b->phi_low + (kOuterWidth - kInnerLeft) * per_x, b->z_high - (kOuterHeight - kInnerTop) * per_y);

  inner.set_draw_width(1);
  // The inner grid lines skip both bounds, which are the box's own edges; the labels below include
  // them, and the 1e-9 keeps the last step despite floating-point drift.
  for (double z = b->z_high - 5; z > b->z_low; z -= 5) inner.line(b->phi_low, z, b->phi_high, z, kLevelGrid);
  outer.set_fore_color(ui::kBlack);
  const double h = outer.text_height();
  for (double z = b->z_high; z >= b->z_low - 1e-9; z -= 5) {
    const std::string s = fixed(z, 0) + " ";
    // Each elevation label ends at the inner box's left edge, in the outer margin, and is offset
    // by half a text height to stand level with its grid line.
    outer.current_x = b->phi_low - outer.text_width(s);
    outer.current_y = z + h / 2;
    outer.print_inline(s);
  }
  for (double phi = b->phi_low + 5; phi < b->phi_high; phi += 5) inner.line(phi, b->z_high, phi, b->z_low, kPhiGrid);
  for (double phi = b->phi_low; phi <= b->phi_high + 1e-9; phi += 5) {
    const std::string s = fixed(phi, 0);
    outer.current_x = phi - outer.text_width(s) / 2;
    // The φ labels go 1.5 text heights above z_high, in the outer margin over the plot, each
    // centred on its grid line.
    outer.current_y = b->z_high + 1.5 * h;
    outer.print_inline(s);
  }

  const int rows = fai_rows(work);
  // Row 0 has no φ, so the first segment joins layers 1 and 2.
  for (int k = 2; k < rows; ++k) {
    const auto i = static_cast<size_t>(k);
    inner.line(work.row_friction_angle[i - 1], work.row_level[i - 1], work.row_friction_angle[i], work.row_level[i],
               ui::kBlack);
  }
  inner.set_draw_width(4);
  // The points are drawn after the lines so each layer's dot lies on top.
  for (int k = 1; k < rows; ++k) {
    const auto i = static_cast<size_t>(k);
    inner.pset(work.row_friction_angle[i], work.row_level[i], ui::qb_color(9));
  }
  inner.set_draw_width(2);
  inner.line(work.adopted_friction_angle, b->z_high, work.adopted_friction_angle, b->z_low, ui::qb_color(13));
  inner.set_draw_width(1);
}

int show_frmFai(ui::Form* owner, data::NValueProfile& exchange) {
  // The dialog lives on the stack for the modal loop; Form_Load must follow construction and
  // precede show_modal, and work is read only after the loop ends.
  FrmFai window(owner, exchange);
  window.Form_Load();
  window.center_on(owner);
  window.show_modal();
  if (window.EndSw == -1) exchange = window.work;
  return window.EndSw;
}

}  // namespace qdx::conditions
