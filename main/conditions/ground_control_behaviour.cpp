// What the controls of the ground screen do when the person (or the show)
// uses them: the count and type rules of the section list, the frames of
// the page by section type, the help texts, and the friction angle and
// bearing-capacity factors that follow the boxes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "main/app/program_state.h"
#include "main/conditions/ground_commit.h"
#include "main/conditions/ground_conditions_screen.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"

namespace qdx::conditions {

namespace {

// Help texts by number; the numbers without an entry clear the panel.
const std::pair<int, const char*> kHelpTexts[] = {
    {0, "ＤS1：砂質土地盤の基礎の根入れ深さ－１   （壁体底面からの距離）(m)"},
    {1, "ＤS2：砂質土地盤の基礎の根入れ深さ－２   （海底面からの距離）(m)"},
    {2, "γa：基礎捨石の水上単位体積重量(kN/m3)"},
    {3, "γa’：基礎捨石の水中単位体積重量(kN/m3)"},
    {4, "ＤN1：粘性土地盤の基礎の根入れ深さ－１   （基礎捨石底面からの距離）(m)"},
    {5, "ＤN2：粘性土地盤の基礎の根入れ深さ－２   （海底面からの距離）(m)"},
    {6, "γb：基礎捨石下の層の水上単位体積重量(kN/m3)"},
    {7, "γb’：基礎捨石下の層の水中単位体積重量(kN/m3)"},
    {8, "γc：土かぶり用の水上単位体積重量(kN/m3)"},
    {9, "γc’：土かぶり用の水中単位体積重量(kN/m3)"},
    {10, "β：形状係数  部分係数法では1.0、安全率法では0.5を入力します"},
    {12, "砂質土内部摩擦角 φ(度)  →をクリックすると計算値(左側)をコピーします"},
    {13, "支持力係数 Ｎr  →をクリックすると計算値(左側)をコピーします"},
    {14, "支持力係数 Ｎq  →をクリックすると計算値(左側)をコピーします"},
    {15, "粘着力増加係数 ｋ(kN/m3)"},
    {16, "粘着力基準高の地点での土の粘着力 ｃ(kN/㎡)"},
    {17, "ＳＣＰ改良地盤の置換率 αs"},
    {18, "砂杭の水中単位体積重量 γs(kN/m3)"},
    {19, "砂杭の内部摩擦角 φs(度)"},
    {20, "砂杭の支持力係数 Ｎr  →をクリックすると計算値(左側)をコピーします"},
    {21, "砂杭の支持力係数 Ｎq  →をクリックすると計算値(左側)をコピーします"},
    {22, "砂杭間粘性土の粘着力増加係数 ｋ(kN/m3)"},
    {23, "砂杭間粘性土の粘着力基準高の地点での土の粘着力 ｃ(kN/㎡)"},
    {26, "港外側のマウンド肩幅(m)"},
    {27, "港外側のマウンド法面の水平距離(m)"},
    {28, "港内側のマウンド肩幅(m)"},
    {29, "港内側のマウンド法面の水平距離(m)"},
    {30, "海側の床掘り底面肩幅(m)"},
    {31, "海側の床掘り法面の水平距離(m)"},
    {32, "陸側の床掘り底面肩幅(m)"},
    {33, "陸側の床掘り法面の水平距離(m)"},
    {34, "φの算定式を選択します。土被り圧を考慮した式は、φ=25+3.2*(100N/(70+pvo'))^0.5 "},
    {35, "次式 φ=25+3.2*(100N/(70+pvo'))^0.5 を用いて、N値からφを算定します。"},
    {40, "計算値の場合  Nq=(1+sinφ)/(1-sinφ)*exp(πtanφ) Nγ=(Nq-1)*tan(1.4φ)  支持力式のNq項はγ2D（Nq-1）"},
};

// Frames shown and the picture by section type, harbour and fishing-port
// standard; frames 6 and 7 take their fishing-port top in twips.
struct TypeLayout {
  std::vector<int> harbour_frames, fishing_frames;
  int harbour_picture, fishing_picture;
  double fishing_top;
};
const TypeLayout kTypeLayouts[6] = {
    {{}, {}, 0, 0, 0},
    {{0, 3, 5}, {0, 3, 5, 6, 7, 8}, 1, 8, 3360},
    {{0, 1, 3, 4, 5}, {0, 1, 3, 4, 5}, 2, 2, 0},
    {{1, 4, 5}, {1, 4, 5, 6, 7}, 3, 9, 4920},
    {{0, 2, 3, 4, 5}, {0, 2, 3, 4, 5}, 4, 4, 0},
    {{2, 3}, {2, 3}, 5, 5, 0},
};

const char* const kMessageTableUnreadable = "支持力係数ファイル(sj_keisu)が読めません。";

}  // namespace

void GroundConditionsScreen::hint(const std::string& text) { form.stv_gm.set_panel_text(1, text); }

void GroundConditionsScreen::bind_events() {
  cbo_gm3->on_click = [this] { cbo_gm3_Click(); };
  opt_gm3.on(&ui::OptionButton::on_click, [this](int i) { opt_gm3_Click(i); });
  txt_gm4.on(&ui::Control::on_got_focus, [this](int i) { txt_gm4_GotFocus(i); });
  txt_gm4.on(&ui::Control::on_lost_focus, [this](int i) { txt_gm4_LostFocus(i); });
  txt_gm4.on(&ui::TextBox::on_change, [this](int i) { txt_gm4_Change(i); });
  cbo_gm4->on_click = [this] { cbo_gm4_Click(); };
  cbo_gm4->on_got_focus = [this] { subJibanHelp(34); };
  Opt_Jb_NrNq.on(&ui::OptionButton::on_click, [this](int i) { Opt_Jb_NrNq_Click(i); });
  Fra_Jb_NrNq->on_mouse_move = [this](int, int, double, double) { subJibanHelp(40); };
  Opt_gm4.on(&ui::Control::on_mouse_move, [this](int i, int, int, double, double) { subJibanHelp(50 + i); });
  cmd_gm4.on(&ui::CommandButton::on_click, [this](int i) { cmd_gm4_Click(i); });
  cmd_gm4(5).on_got_focus = [this] { subJibanHelp(35); };
}

// ---- section list ----

void GroundConditionsScreen::cbo_gm3_Click() {
  int n = cbo_gm3->list_index();
  for (int k = 0; k < 5; ++k) {
    opt_gm3(k).set_value(false);
    opt_gm3(k).set_enabled(true);
    lbl_gm3(k + 1).set_enabled(true);
    form.tab_gm(1).set_tab_enabled(k + 1, true);
  }
  for (int k = n < 0 ? 0 : n; k < 5; ++k) {
    opt_gm3(k).set_enabled(false);
    lbl_gm3(k + 1).set_enabled(false);
    form.tab_gm(1).set_tab_enabled(k + 1, false);
  }
  if (n > 0) opt_gm3(0).set_value(true);
  for (int k = 1; k <= 5; ++k)
    if (lbl_gm3(k).caption() == kGroundTypeCaptions[0]) form.tab_gm(1).set_tab_enabled(k, false);
}

void GroundConditionsScreen::opt_gm3_Click(int index) {
  if (index < 5) {
    int code = ground_type_code(lbl_gm3(index + 1).caption());
    if (code == 0)
      for (int j = 5; j <= 9; ++j) opt_gm3(j).set_value(false);
    if (code >= 1) opt_gm3(code + 4).set_value(true);
    return;
  }
  for (int k = 0; k < 5; ++k) {
    if (!opt_gm3(k).value()) continue;
    set_type_label(k + 1, opt_gm3(index).caption());
    return;
  }
}

void GroundConditionsScreen::lbl_gm3_Change(int index) {
  if (index >= 1 && lbl_gm3(index).caption() != kGroundTypeCaptions[0]) form.tab_gm(1).set_tab_enabled(index, true);
}

// ---- page and frames ----

void GroundConditionsScreen::subJibanFrame(int t) {
  form.page(1, 0).set_visible(t == 0);
  form.soil_page.set_visible(t != 0);
  for (int f = 0; f <= 8; ++f) fra_gm4(f).set_visible(true);
  if (t >= 0 && t <= 5) {
    int code = ground_type_code(lbl_gm3(t).caption());
    if (code == 0) form.soil_page.set_visible(false);
    if (code >= 1) {
      bool fishing = data::design_data().conditions.design_standard == 2;
      const TypeLayout& layout = kTypeLayouts[code];
      const auto& shown = fishing ? layout.fishing_frames : layout.harbour_frames;
      for (int f = 0; f <= 8; ++f) fra_gm4(f).set_visible(std::find(shown.begin(), shown.end(), f) != shown.end());
      if (fishing && layout.fishing_top > 0) {
        fra_gm4(6).set_top(layout.fishing_top);
        fra_gm4(7).set_top(layout.fishing_top);
      }
      show_ground_picture(fishing ? layout.fishing_picture : layout.harbour_picture);
    }
  }
  subJibanLevel(t);
}

void GroundConditionsScreen::subJibanLevel(int t) {
  double base = data::wall_extents(data::design_data().blocks).wall_base;
  auto level = [](double v) { return text::format_fixed(v, 3); };
  Lbl_SijNm(0).set_caption("壁体底面");
  Lbl_SijLv(0).set_caption(level(base));
  for (int i = 1; i <= 2; ++i) {
    Lbl_SijNm(i).set_visible(true);
    Lbl_SijLv(i).set_visible(true);
    Lbl_SijNm(i).set_top(300.0 * (i + 1));
    Lbl_SijLv(i).set_top(300.0 * (i + 1));
  }
  layer_shown = {true, true, true};
  int code = t >= 0 && t <= 5 ? ground_type_code(lbl_gm3(t).caption()) : -1;
  double ds1 = text::leading_real(txt_gm4(0).text()), dn1 = text::leading_real(txt_gm4(4).text());
  auto row = [&](int i, const char* name, double v) {
    Lbl_SijNm(i).set_caption(name);
    Lbl_SijLv(i).set_caption(level(v));
  };
  auto hide = [&](int i) {
    Lbl_SijNm(i).set_visible(false);
    Lbl_SijLv(i).set_visible(false);
    layer_shown[static_cast<size_t>(i)] = false;
  };
  switch (code) {
    case 1: row(1, "砂質土面", base - ds1); hide(2); break;
    case 2: row(1, "砂質土面", base - ds1); row(2, "粘性土面", base - ds1 - dn1); break;
    case 3:
      row(2, "粘性土面", base - dn1);
      Lbl_SijNm(2).set_top(600);
      Lbl_SijLv(2).set_top(600);
      hide(1);
      // The clay is drawn in the place of row 1.
      layer_shown[1] = true;
      layer_shown[2] = false;
      break;
    case 4: row(1, "砂質土面", base - ds1); row(2, "SCP地盤面", base - ds1 - dn1); break;
    case 5: row(1, "SCP地盤面", base - ds1); hide(2); break;
    default: break;
  }
  draw_layers(code);
}

void GroundConditionsScreen::subJibanHelp(int n) {
  for (const auto& [number, text] : kHelpTexts)
    if (number == n) return hint(text);
  hint({});
}

// ---- boxes ----

void GroundConditionsScreen::txt_gm4_GotFocus(int index) {
  subJibanHelp(index);
  txt_gm4(index).select_all();
}

void GroundConditionsScreen::txt_gm4_LostFocus(int index) {
  txt_gm4(index).reformat(soil_box_decimals(index), ui::NumberPolicy::LeadingNumber);
  if (index == 0 || index == 4) subJibanLevel(form.tab_gm(1).tab());
}

void GroundConditionsScreen::txt_gm4_Change(int index) {
  if (jb_disp == 1) return;
  switch (index) {
    case 11: mean_n_rule(); break;
    case 12: phi_rule(); break;
    case 19: pile_rule(); break;
    case 13: negative_box_rule(13, 18, 2); break;
    case 14: negative_box_rule(14, 19, 2); break;
    case 20: negative_box_rule(20, 26, 2); break;
    case 21: negative_box_rule(21, 27, 2); break;
    default: break;
  }
}

void GroundConditionsScreen::cbo_gm4_Click() {
  cmd_gm4(5).set_enabled(cbo_gm4->list_index() == 6);
  txt_gm4_Change(11);
}

void GroundConditionsScreen::Opt_Jb_NrNq_Click(int) {
  bool typed = Opt_Jb_NrNq(0).value();
  txt_gm4(13).set_enabled(typed);
  txt_gm4(14).set_enabled(typed);
  txt_gm4_Change(12);
}

void GroundConditionsScreen::cmd_gm4_Click(int index) {
  static const std::pair<int, int> kCopies[] = {{12, 17}, {13, 18}, {14, 19}, {20, 26}, {21, 27}};
  if (index >= 0 && index <= 4) {
    auto [box, label] = kCopies[index];
    txt_gm4(box).set_text(lbl_gm4(label).caption() + "0");
    return;
  }
  if (index != 5 || !frmFai) return;
  int k = form.ground_tab - 1;
  if (k < 0 || k >= kGroundSections) return;
  data::GroundSection& s = data::design_data().ground.ground_edit_copy[static_cast<size_t>(k)];
  data::NValueProfile exchange = s.n_value_profile;
  if (frmFai(exchange) != -1) return;
  txt_gm4(12).set_text(text::format_fixed(exchange.adopted_friction_angle, 3));
  s.n_value_profile = exchange;
}

// ---- friction angle and bearing-capacity factors ----

double GroundConditionsScreen::label_value(int label) const {
  double v = text::leading_real(lbl_gm4(label).caption());
  return std::isfinite(v) ? v : 0;
}

void GroundConditionsScreen::negative_box_rule(int box, int label, int decimals) {
  if (txt_gm4(box).value() < 0 && label_value(label) > 0)
    txt_gm4(box).set_text(text::format_fixed(label_value(label), decimals));
}

void GroundConditionsScreen::show_factor(int label, int box, const std::optional<double>& value) {
  lbl_gm4(label).set_caption(value ? text::format_fixed(*value, 2) : "----");
  if (txt_gm4(box).value() < 0 && label_value(label) > 0) txt_gm4(box).set_text(lbl_gm4(label).caption() + "0");
}

void GroundConditionsScreen::mean_n_rule() {
  double n = txt_gm4(11).value();
  if (n <= 0) return;
  lbl_gm4(17).set_caption(phi_label_text(friction_angle_of_n(cbo_gm4->list_index(), n)));
  if (!(txt_gm4(12).value() < 0 && label_value(17) > 0)) return;
  txt_gm4(12).set_text(lbl_gm4(17).caption() + "0");
  sand_factors_from_phi();
}

void GroundConditionsScreen::phi_rule() {
  negative_box_rule(12, 17, 3);
  sand_factors_from_phi();
}

std::optional<BearingFactors> GroundConditionsScreen::table_factors(double phi) {
  auto f = subReadSjKeisu(app::program_state().document.program_folder, phi);
  if (!f && !table_warned_) {
    table_warned_ = true;
    ui::msg_box(kMessageTableUnreadable, ui::Buttons::OK, ui::Icon::Exclamation, app::kApplicationTitle);
  }
  return f;
}

void GroundConditionsScreen::sand_factors_from_phi() {
  double phi = txt_gm4(12).value();
  std::optional<BearingFactors> f = Opt_Jb_NrNq(0).value()
                                        ? table_factors(phi)
                                        : subCalcSjKeisu(data::rounding_settings(data::design_data()), phi);
  show_factor(18, 13, f ? std::optional<double>(f->n_gamma) : std::nullopt);
  show_factor(19, 14, f ? std::optional<double>(f->n_q) : std::nullopt);
}

void GroundConditionsScreen::pile_rule() {
  std::optional<BearingFactors> f = table_factors(txt_gm4(19).value());
  show_factor(26, 20, f ? std::optional<double>(f->n_gamma) : std::nullopt);
  show_factor(27, 21, f ? std::optional<double>(f->n_q) : std::nullopt);
}

}  // namespace qdx::conditions
