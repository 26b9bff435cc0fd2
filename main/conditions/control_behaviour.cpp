// What the controls of the design-conditions screen do when the person (or
// the show) uses them: enabling rules, the design-standard and
// partial-factor switches, reformatting and refusals when a box is left,
// and the status-bar hints.
#include "main/app/screen_services.h"
#include "main/conditions/collect_rules.h"
#include "main/conditions/design_conditions_screen.h"
#include "main/conditions/frm_p_safety_factor.h"
#include "platform/ui/dialogs.h"

namespace qdx::conditions {

namespace {

app::ScreenServices& sv() { return app::screen_services(); }

void enable(std::initializer_list<ui::Control*> controls, bool on) {
  for (ui::Control* c : controls) c->set_enabled(on);
}

// Hints of the safety-factor boxes txt_gmFa(i); empty clears the panel.
std::string safety_factor_hint(int i) {
  if (i == 6 || i == 16 || i == 26) return "許容端趾圧の値を0.0とした場合、壁体底面反力の判定をキャンセルします。";
  if (i == 9 || i == 29)
    return "暫定裏込時の転倒の検討は、漁港基準の式を選択した場合に行います。港湾基準の式では滑動のみの検討となります。";
  if (i == 18 || i == 19) return "地震時の暫定裏込検討は、漁港基準の式を選択した場合に行うことができます。";
  return {};
}

// Hints of the report-name boxes txt_gm1B(i), by groups of three.
const char* const kReportNameHints[] = {
    "部分係数法での検討状態の名称(長い場合)を設定して下さい。", "部分係数法での検討状態の名称(短い場合)を設定して下さい。",
    "安全率法での検討状態の名称(長い場合)を設定して下さい。",   "安全率法での検討状態の名称(短い場合)を設定して下さい。",
    "作用方向（港外→港内）の名称(長い場合)を設定して下さい。", "作用方向（港外→港内）の名称(短い場合)を設定して下さい。",
};

}  // namespace

void DesignConditionsScreen::hint(const std::string& text) { form.stv_gm.set_panel_text(1, text); }

void DesignConditionsScreen::bind_events() {
  opt_gm1.on(&ui::OptionButton::on_click, [this](int i) { opt_gm1_Click(i); });
  Opt_AGm.on(&ui::OptionButton::on_click, [this](int i) { Opt_AGm_Click(i); });
  form.chk_gm1.on(&ui::CheckBox::on_click, [this](int i) { chk_gm1_Click(i); });
  Cmd_gm1.on(&ui::CommandButton::on_click, [this](int i) { Cmd_gm1_Click(i); });
  // The partial-factor editor: no owner, at the main window's top left.
  Cmd_AGm->on_click = [this] { show_FrmPSafetyFactor(form.left(), form.top()); };
  opt_a.on(&ui::OptionButton::on_click, [this](int i) { opt_a_Click(i); });
  Opt_YkTei.on(&ui::OptionButton::on_click, [this](int i) { Opt_YkTei_Click(i); });
  Opt_Anka.on(&ui::OptionButton::on_click, [this](int i) { Opt_Anka_Click(i); });

  txt_gm1.on(&ui::Control::on_got_focus, [this](int i) { txt_gm1_GotFocus(i); });
  txt_gm1.on(&ui::Control::on_lost_focus, [this](int i) { txt_gm1_LostFocus(i); });
  txt_gmFa.on(&ui::Control::on_got_focus, [this](int i) { txt_gmFa_GotFocus(i); });
  txt_gmFa.on(&ui::Control::on_lost_focus, [this](int i) { txt_gmFa_LostFocus(i); });
  txt_gm1B.on(&ui::Control::on_got_focus, [this](int i) { txt_gm1B_GotFocus(i); });
  Txt_Anka.on(&ui::Control::on_got_focus, [this](int i) { Txt_Anka(i).select_all(); });
  Txt_Anka.on(&ui::Control::on_lost_focus, [this](int i) { Txt_Anka_LostFocus(i); });
  Txt_seru.on(&ui::Control::on_got_focus, [this](int i) { Txt_seru(i).select_all(); });
  Txt_seru.on(&ui::Control::on_lost_focus, [this](int i) { Txt_seru_LostFocus(i); });
  txt_Yk->on_got_focus = [this] { txt_Yk->select_all(); };
  txt_Yk->on_lost_focus = [this] { txt_Yk_LostFocus(); };
  Txt_YkTeiRt->on_got_focus = [this] { Txt_YkTeiRt_GotFocus(); };
  Txt_YkTeiRt->on_lost_focus = [this] { Txt_YkTeiRt_LostFocus(); };

  auto pointer = [this](const char* text) {
    return [this, text](int, int, double, double) { hint(text); };
  };
  Chk_Yat->on_mouse_move = pointer(
      "重複波、砕波で使用します。沿い波、消波工付き、直消、遊水部付き、潜堤の場合は[揚圧力その２]のＳＷを使用します。");
  Fra_YkTei->on_mouse_move = pointer("揚圧力の低減について  低減する場合、低減方法(×n or ×1/n)を選択して下さい。");
  Frame3->on_mouse_move = pointer("低減する検討点を選択して下さい。");
  opt_a.on(&ui::Control::on_mouse_move, [this](int k, int, int, double, double) {
    if (k <= 4) {
      hint({});
      show_uplift_picture(k + 1);
      return;
    }
    hint("pu = d･w の式は、砕波、沿い波、消波工付きの場合に使用し、重複波では前面波圧強度を使用します。");
  });
  fra_b.on(&ui::Control::on_mouse_move, [this](int k, int, int, double, double) {
    if (k <= 2) show_reaction_picture(6 + k);
  });
}

// ---- options ----

void DesignConditionsScreen::opt_gm1_Click(int index) {
  switch (index) {
    case 0:
    case 1: {
      app::ScreenServices::call(sv().subSetNamiGrid, index);
      if (index == 1) Opt_AGm(0).set_value(true);
      enable({&Opt_AGm(0), &Opt_AGm(1), Fra_AGm.get()}, index == 0);
      break;
    }
    case 2:
    case 3: {
      ui::TabContainer& waves = form.tab_gm(6);
      waves.set_tab_enabled(2, index == 3);
      waves.set_tab_enabled(3, index == 3);
      if (index == 2 && waves.tab() != 0) {
        waves.set_tab(0);
        // The wave screen's sub-tab switch enabled its own page and cleared
        // the panel; only the open screen's page stays enabled.
        form.page(6, 0).set_enabled(form.tab_no == 6);
        if (form.tab_no == 0) form.page(0, form.tab_gm(0).tab()).set_enabled(true);
      }
      break;
    }
    case 4:
    case 5:
    case 6:
      enable({&lbl_gm1(1), &txt_gm1(3), &txt_gm1(4), &lbl_gm1(26), &lbl_gm1(27)}, opt_gm1(6).value());
      break;
    case 7:
    case 8: subHatChkBtn(); break;
    case 9:
    case 10: enable({&lbl_gm1(15), &txt_gm1(5)}, opt_gm1(10).value()); break;
    case 11:
    case 12: enable({&lbl_gm1(23), &txt_gm1(6)}, opt_gm1(12).value()); break;
    case 13:
    case 14: enable({&lbl_gm1(24), &txt_gm1(7)}, opt_gm1(14).value()); break;
    case 17:
    case 18:
      enable({&lbl_gm1(37), &lbl_gm1(38), &lbl_gm1(39), &txt_gm1(16), &txt_gm1(17), &txt_gm1(18)},
             !opt_gm1(17).value());
      break;
    default: break;
  }
}

void DesignConditionsScreen::Opt_AGm_Click(int) {
  bool m = Opt_AGm(1).value();
  Cmd_AGm->set_enabled(m);
  Chk_AGm->set_enabled(m);
  form.menu("henshin_OLD").set_enabled(!m);
  if (m) Opt_Anka(1).set_value(true);
  set_anchor_controls_enabled(!m);
}

void DesignConditionsScreen::set_anchor_controls_enabled(bool on) {
  for (int i : Fra_Anka.indices()) Fra_Anka(i).set_enabled(on);
  for (int i : Opt_Anka.indices()) Opt_Anka(i).set_enabled(on);
  for (int i : Txt_Anka.indices()) Txt_Anka(i).set_enabled(on);
  for (int i : lbl_Anka.indices()) lbl_Anka(i).set_enabled(on);
}

void DesignConditionsScreen::Opt_Anka_Click(int) {
  form.Fra_TblKnt->set_enabled(Opt_Anka(0).value() && Opt_Anka(3).value());
}

void DesignConditionsScreen::chk_gm1_Click(int index) {
  subHatChkBtn();
  int t = index / 6, p = index % 6;
  if (p == 4) app::ScreenServices::call(sv().set_tsunami_switch_box, t, form.chk_gm1(index).value());
  if (p == 5) app::ScreenServices::call(sv().set_tsunami_switch_box, 4 + t, form.chk_gm1(index).value());
}

void DesignConditionsScreen::subHatChkBtn() {
  bool input = opt_gm1(8).value();
  bool wave = false, tsunami = false;
  for (int t = 0; t < 4; ++t) {
    auto on = [this, t](int p) { return form.chk_gm1(6 * t + p).value() == 1; };
    wave = wave || on(0) || on(1);
    tsunami = tsunami || on(4) || on(5);
  }
  Cmd_gm1(0).set_enabled(input && wave);
  Cmd_gm1(1).set_enabled(input && tsunami);
}

void DesignConditionsScreen::Cmd_gm1_Click(int index) { app::ScreenServices::call(sv().FrmInpHatT, index); }

void DesignConditionsScreen::opt_a_Click(int index) {
  if (index <= 2) enable({&fra_a(1), &opt_a(3), &opt_a(4)}, !opt_a(1).value());
  if (index == 5 || index == 6) {
    bool on = opt_a(6).value();
    enable({txt_Yk.get(), &Fra_ykSw(0), &Fra_ykSw(1)}, on);
    for (int k = 0; k < 4; ++k) Opt_ykSw(k).set_enabled(on);
  }
}

void DesignConditionsScreen::Opt_YkTei_Click(int) {
  bool on = !Opt_YkTei(0).value();
  enable({Txt_YkTeiRt.get(), Label5.get(), Frame3.get()}, on);
  for (int k = 0; k < 4; ++k) Opt_YkTeiLv(k).set_enabled(on);
  Txt_YkTeiRt_LostFocus();
}

// ---- boxes ----

void DesignConditionsScreen::txt_gm1_GotFocus(int index) {
  txt_gm1(index).select_all();
  switch (index) {
    case 16: hint("低減率（0.500など）を入力して下さい。低減しない場合 1.000"); break;
    case 17: hint("低減する範囲の上限高を標高で入力して下さい。"); break;
    case 18: hint("低減する範囲の下限高を標高で入力して下さい。"); break;
    default: break;
  }
}

bool DesignConditionsScreen::txt_gm1_LostFocus(int index) {
  ui::NumberBox& box = txt_gm1(index);
  if (index >= 8 && index <= 11) {
    std::string refusal = tide_name_refusal(box.text());
    if (refusal.empty()) return true;
    ui::msg_box(refusal, ui::Buttons::OK);
    box.set_focus();
    return false;
  }
  if (index == 0) return true;
  box.reformat(3, ui::NumberPolicy::LeadingNumber);
  if (index == 3) hint({});
  return true;
}

void DesignConditionsScreen::txt_gmFa_GotFocus(int index) {
  txt_gmFa(index).select_all();
  hint(safety_factor_hint(index));
}

void DesignConditionsScreen::txt_gmFa_LostFocus(int index) {
  txt_gmFa(index).reformat(3, ui::NumberPolicy::WholeNumberOnly);
}

void DesignConditionsScreen::txt_gm1B_GotFocus(int index) {
  txt_gm1B(index).select_all();
  if (index / 3 < 6) hint(kReportNameHints[index / 3]);
}

bool DesignConditionsScreen::Txt_Anka_LostFocus(int index) {
  ui::NumberBox& box = Txt_Anka(index);
  if (index == 0 && !anchor_angle_accepted(box.value())) {
    ui::msg_box(kAnchorAngleRefusal, ui::Buttons::OK);
    box.set_focus();
    return false;
  }
  box.reformat(anchor_decimals(index), ui::NumberPolicy::WholeNumberOnly);
  return true;
}

void DesignConditionsScreen::Txt_seru_LostFocus(int index) {
  Txt_seru(index).reformat(cellular_decimals(index), ui::NumberPolicy::WholeNumberOnly);
}

void DesignConditionsScreen::txt_Yk_LostFocus() { txt_Yk->reformat(3, ui::NumberPolicy::WholeNumberOnly); }

void DesignConditionsScreen::Txt_YkTeiRt_GotFocus() {
  Txt_YkTeiRt->select_all();
  hint("低減率n  ×nの場合 0.333など、×1/nの場合3.0などを入力して下さい。");
}

void DesignConditionsScreen::Txt_YkTeiRt_LostFocus() {
  if (Opt_YkTei(1).value()) Txt_YkTeiRt->reformat(3, ui::NumberPolicy::WholeNumberOnly);
  if (Opt_YkTei(2).value()) Txt_YkTeiRt->reformat(1, ui::NumberPolicy::WholeNumberOnly);
}

}  // namespace qdx::conditions
