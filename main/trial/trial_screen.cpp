#include "main/trial/trial_screen.h"

#include <unistd.h>

#include <memory>
#include <vector>

#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/app/screen_services.h"
#include "main/app/tab_order.h"
#include "main/datastore/design_data.h"
#include "main/loads/frm_gen_gai.h"
#include "main/trial/frm_tu_wtl.h"
#include "main/trial/history_import_command.h"
#include "main/waves/formula_toggle.h"
#include "platform/fs/names.h"
#include "platform/ui/dialogs.h"

namespace qdx::trial {
namespace {

// TrialFormula codes and their item texts.
const char* const kFormulaText[] = {"谷本式", "修正谷本式", "静水圧差式", "水工研提案式", "静水圧差式（非越流）"};

struct PatternRow {
  std::vector<int> formulas;  // the codes the list offers, in list order
  double list_left, list_top;
  double box_top;
  double front_box_left;
};

// Per WaterLevelPattern 0..5. Pattern 4 has no row of its own: its controls
// are hidden and it takes pattern 3's values when collected.
const PatternRow kRows[data::kWaterLevelPatterns] = {
    {{0, 1, 3, 4}, 960, 1020, 1020, 3000}, {{3, 4}, 960, 1740, 1740, 3000}, {{2, 3}, 720, 2460, 2460, 3000},
    {{3, 4}, 720, 3420, 3420, 3000},       {{2, 3}, 2580, 4620, 5100, 2940}, {{2, 3}, 720, 4080, 4080, 3000},
};
constexpr int kHiddenPattern = 4, kGoverningPattern = 3;
constexpr double kListWidth = 1995, kListHeight = 300, kBoxWidth = 615, kBoxHeight = 270;
constexpr double kBackBoxLeft = 3780;
constexpr double kLabelHeight = 225;

struct Caption {
  int index;
  const char* text;
  double left, top;
};
const Caption kTreeCaptions[] = {
    {0, "前面水位≧背面水位【押し波時】", 360, 300}, {1, "前面水位≦天端高(非越流)", 600, 540},
    {2, "前面水位＞静水位", 840, 780},             {3, "前面水位≦静水位", 840, 1500},
    {4, "前面水位＞天端高(越流)", 600, 2220},      {5, "前面水位＜背面水位【引き波時】", 360, 2940},
    {6, "背面水位≦天端高(非越流)", 600, 3180},     {7, "背面水位＞天端高(越流)", 600, 3840},
};
// The column heads "前面" and "背面" above the boxes of each visible row.
struct HeadPair {
  int front_index;
  int pattern;
};
const HeadPair kHeads[] = {{0, 0}, {2, 1}, {10, 2}, {12, 3}, {14, 5}};
const char* const kFormatLines[] = {"水位データ数,時間間隔(秒）", "前面水位,背面水位", "：　　　　(データ数繰り返し)",
                                    "："};

data::TrialSettings& settings() { return data::design_data().conditions.trial; }

TrialScreen* g_screen = nullptr;

}  // namespace

TrialScreen* trial_screen() { return g_screen; }

TrialScreen::TrialScreen(app::Form1& form) : form_(form) {
  ui::Frame& outer = Fra_Trial.add(0, form.page(7, 0));
  outer.move(60, 120, 11355, 6195);
  build_formula_frame();
  build_history_frame();
  build_commands();
  g_screen = this;
}

TrialScreen::~TrialScreen() {
  if (g_screen == this) g_screen = nullptr;
  // The button belongs to the main window: give it back to its page before
  // this frame goes.
  if (form_.Cmd_TuTrlBsp) form_.Cmd_TuTrlBsp->set_container(form_.page(7, 0));
}

void TrialScreen::add_tree_line(double x1, double y1, double x2, double y2) {
  auto line = std::make_unique<ui::Label>(*Frame5);
  line->set_back_color(ui::kBlack);
  line->move(x1, y1, std::max(x2 - x1, 15.0), std::max(y2 - y1, 15.0));
  tree_lines_.push_back(std::move(line));
}

void TrialScreen::build_formula_frame() {
  Frame5 = std::make_unique<ui::Frame>(Fra_Trial(0), "水位パターンによる津波式");
  Frame5->name = "Frame5";
  Frame5->move(120, 120, 4755, 5475);
  for (const Caption& c : kTreeCaptions) Lbl_TrialB.add(c.index, *Frame5, c.text).move(c.left, c.top, 3600, kLabelHeight);
  // The tree: a stem under each heading, a branch to each of its rows.
  add_tree_line(480, 300 + kLabelHeight, 495, 2220 + kLabelHeight / 2);
  add_tree_line(480, 540 + kLabelHeight / 2, 600, 540 + kLabelHeight / 2);
  add_tree_line(480, 2220 + kLabelHeight / 2, 600, 2220 + kLabelHeight / 2);
  add_tree_line(720, 540 + kLabelHeight, 735, 1500 + kLabelHeight / 2);
  add_tree_line(720, 780 + kLabelHeight / 2, 840, 780 + kLabelHeight / 2);
  add_tree_line(720, 1500 + kLabelHeight / 2, 840, 1500 + kLabelHeight / 2);
  add_tree_line(480, 2940 + kLabelHeight, 495, 3840 + kLabelHeight / 2);
  add_tree_line(480, 3180 + kLabelHeight / 2, 600, 3180 + kLabelHeight / 2);
  add_tree_line(480, 3840 + kLabelHeight / 2, 600, 3840 + kLabelHeight / 2);

  for (int p = 0; p < data::kWaterLevelPatterns; ++p) {
    const PatternRow& row = kRows[p];
    ui::ComboBox& list = Cmb_TrialFc.add(p, *Frame5);
    list.move(row.list_left, row.list_top, kListWidth, kListHeight);
    for (int code : row.formulas) {
      list.add_item(kFormulaText[code]);
      list.set_item_data(list.list_count() - 1, code);
    }
    ui::NumberBox& front = Txt_Trial.add(2 * p, *Frame5);
    ui::NumberBox& back = Txt_Trial.add(2 * p + 1, *Frame5);
    front.move(row.front_box_left, row.box_top, kBoxWidth, kBoxHeight);
    back.move(kBackBoxLeft, row.box_top, kBoxWidth, kBoxHeight);
    if (p == kHiddenPattern) {
      for (ui::Control* c : {static_cast<ui::Control*>(&list), static_cast<ui::Control*>(&front),
                             static_cast<ui::Control*>(&back)}) {
        c->set_visible(false);
        c->set_enabled(false);
      }
    }
  }
  for (const HeadPair& h : kHeads) {
    const double top = kRows[h.pattern].box_top - kLabelHeight - 15;
    Lbl_Trial.add(h.front_index, *Frame5, "前面").move(3000, top, kBoxWidth, kLabelHeight);
    Lbl_Trial.add(h.front_index + 1, *Frame5, "背面").move(kBackBoxLeft, top, kBoxWidth, kLabelHeight);
    Lbl_Trial(h.front_index).set_alignment(ui::Align::Center);
    Lbl_Trial(h.front_index + 1).set_alignment(ui::Align::Center);
  }
  Txt_Trial.on(&ui::TextBox::on_got_focus, [this](int i) { Txt_Trial(i).select_all(); });
  Txt_Trial.on(&ui::TextBox::on_lost_focus,
               [this](int i) { Txt_Trial(i).reformat(2, ui::NumberPolicy::WholeNumberOnly); });

  ui::Frame& amplitude = Fra_Trial.add(3, *Frame5, "振幅(谷本式)");
  amplitude.move(420, 4560, 1935, 795);
  Opt_Trial.add(4, amplitude, "ai = 津波高*1/2").move(240, 240, 1620, 240);
  Opt_Trial.add(5, amplitude, "ai = 津波高").move(240, 480, 1620, 240);

  Command3 = std::make_unique<ui::CommandButton>(*Frame5, "津波式説明表示");
  Command3->name = "Command3";
  Command3->move(2520, 4740, 2055, 495);
  if (waves::formula_toggle()) waves::formula_toggle()->add_button(*Command3);
  Command3->on_click = [] {
    if (waves::formula_toggle()) waves::formula_toggle()->Command2_Click();
  };
}

void TrialScreen::build_history_frame() {
  ui::Frame& frame = Fra_Trial.add(4, Fra_Trial(0));
  frame.move(5040, 120, 6315, 2895);
  Lbl_Trial.add(4, frame, "検討潮位").move(300, 360, 795, kLabelHeight);
  Txt_TrialW = std::make_unique<ui::NumberBox>(frame);
  Txt_TrialW->name = "Txt_TrialW";
  Txt_TrialW->move(1140, 300, 795, 270);
  Txt_TrialW->on_got_focus = [this] { Txt_TrialW->select_all(); };
  Txt_TrialW->on_lost_focus = [this] { Txt_TrialW->reformat(3, ui::NumberPolicy::WholeNumberOnly); };

  Cmd_TuTrlWtl.add(0, frame, "水位データ読み込み").move(240, 720, 1995, 480);
  Label8.add(1, frame).move(2400, 840, 3615, 315);
  Label8(1).set_border(true);
  Label8.add(0, frame).move(2460, 900, 3495, 195);
  Frame4 = std::make_unique<ui::Frame>(frame, "水位データのフォーマット");
  Frame4->name = "Frame4";
  Frame4->move(240, 1380, 3555, 1275);
  for (int k = 0; k < 4; ++k) {
    const double left = k < 2 ? 240 : 600;
    Lbl_Trial.add(5 + k, *Frame4, kFormatLines[k]).move(left, 270 + k * 240, 3555 - left - 60, kLabelHeight);
  }
  Cmd_TuTrlWtl.add(1, frame, "水位データ表示").move(4200, 1680, 1815, 720);
  Cmd_TuTrlWtl.on(&ui::CommandButton::on_click, [this](int i) { Cmd_TuTrlWtl_Click(i); });
}

void TrialScreen::build_commands() {
  ui::Frame& outer = Fra_Trial(0);
  Cmd_TuTrlGai = std::make_unique<ui::CommandButton>(outer, "他外力の設定");
  Cmd_TuTrlGai->name = "Cmd_TuTrlGai";
  Cmd_TuTrlGai->move(120, 5700, 2415, 495);
  Cmd_TuTrlGai->on_click = [this] { Cmd_TuTrlGai_Click(); };
  Cmd_TuTrl.add(0, outer, "水位トライアル計算").move(8640, 4440, 2355, 495);
  Cmd_TuTrl.add(1, outer, "結果表示(水位トライアル)").move(8640, 5100, 2355, 495);
  Cmd_TuTrl.on(&ui::CommandButton::on_click, [this](int i) { Cmd_TuTrl_Click(i); });
  if (ui::CommandButton* bsp = form_.Cmd_TuTrlBsp.get()) {
    bsp->set_container(outer);
    bsp->set_caption("Bishopデータ（TXW）作成");
    bsp->move(5520, 5100, 2355, 495);
    bsp->on_click = [this] { Cmd_TuTrlBsp_Click(); };
  }
  // Tab ends the left column with "他外力の設定" under the formula frame,
  // then takes the water-level data, and the buttons along the bottom from
  // the left ("Bishop…" is the main window's and was built first).
  std::vector<ui::Control*> order{Command3.get(), Cmd_TuTrlGai.get(), Txt_TrialW.get(), &Cmd_TuTrlWtl(0),
                                  &Cmd_TuTrlWtl(1)};
  if (form_.Cmd_TuTrlBsp) order.push_back(form_.Cmd_TuTrlBsp.get());
  order.push_back(&Cmd_TuTrl(0));
  order.push_back(&Cmd_TuTrl(1));
  app::set_tab_chain(order);
}

void TrialScreen::subDispTrial() {
  const data::TrialSettings& t = settings();
  for (int p = 0; p < data::kWaterLevelPatterns; ++p) {
    ui::ComboBox& list = Cmb_TrialFc(p);
    for (int k = 0; k < list.list_count(); ++k) {
      if (list.item_data(k) != t.trial_formula[p]) continue;
      list.set_list_index(k);
      break;
    }
    Txt_Trial(2 * p).show_value(t.trial_alpha_front[p], 2);
    Txt_Trial(2 * p + 1).show_value(t.trial_alpha_rear[p], 2);
  }
  if (t.trial_ai_mode == 0) {
    Opt_Trial(4).set_value(true);
  } else {
    Opt_Trial(5).set_value(true);
  }
  Txt_TrialW->show_value(t.trial_still_level, 3);
  Label8(0).set_caption(data::design_data().time_history.history_title);
}

void TrialScreen::subGetTrial() {
  data::TrialSettings& t = settings();
  for (int p = 0; p < data::kWaterLevelPatterns; ++p) {
    const ui::ComboBox& list = Cmb_TrialFc(p);
    // A list with nothing selected keeps the stored code.
    if (list.list_index() >= 0) t.trial_formula[p] = static_cast<int16_t>(list.item_data(list.list_index()));
    t.trial_alpha_front[p] = Txt_Trial(2 * p).value();
    t.trial_alpha_rear[p] = Txt_Trial(2 * p + 1).value();
  }
  t.trial_ai_mode = Opt_Trial(4).value() ? 0 : 1;
  t.trial_still_level = Txt_TrialW->value();
  t.trial_formula[kHiddenPattern] = t.trial_formula[kGoverningPattern];
  t.trial_alpha_front[kHiddenPattern] = t.trial_alpha_front[kGoverningPattern];
  t.trial_alpha_rear[kHiddenPattern] = t.trial_alpha_rear[kGoverningPattern];
}

void TrialScreen::Cmd_TuTrlWtl_Click(int index) {
  data::DesignData& d = data::design_data();
  if (index == 0) {
    if (funReadTuWtlFile(d) != 0) return;
    Label8(0).set_caption(d.time_history.history_title);
    show_FrmTuWtl(&form_);
    return;
  }
  if (d.time_history.sample_count > 0) show_FrmTuWtl(&form_);
}

void TrialScreen::Cmd_TuTrlGai_Click() { loads::show_FrmGenGai(&form_, 1); }

void TrialScreen::Cmd_TuTrl_Click(int index) {
  if (index == 1) {
    app::ScreenServices::call(form_.commands.mnuCalWTrialDisp_Click);
    return;
  }
  if (data::design_data().time_history.sample_count == 0) {
    ui::msg_box("時刻歴水位データが選択されていません。\r\n計算を中止します。", ui::Buttons::OK, ui::Icon::None,
                "エラー");
    return;
  }
  app::ScreenServices::call(form_.commands.mnuCalWTrial_Click);
}

void TrialScreen::Cmd_TuTrlBsp_Click() {
  const data::DocumentState& doc = app::program_state().document;
  if (doc.title == app::kUntitled) {
    ui::msg_box("データが読み込まれていません。\r\n対象ファイルを開いて下さい。");
    return;
  }
  if (::chdir(doc.program_folder.c_str()) != 0) { /* the file below goes by full path */ }
  if (!fs::is_file(doc.base_path + "_TUBSP.CSV")) {
    ui::msg_box("水位トライアル結果ファイルが見つかりません。\r\n計算を実行して下さい。");
    return;
  }
  app::ScreenServices::call(app::screen_services().frmHarbors, 1);
}

}  // namespace qdx::trial
