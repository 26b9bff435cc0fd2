// Screen 0 of the main window, the design conditions ("設計条件"): its eight
// sub-tabs built on the window's pages, the show of DesignData into the
// controls and the collect back, and the controls' own behaviour (enabling
// rules, the design-standard and partial-factor switches, reformatting of
// the number boxes when left, the refusals, status-bar hints and the
// explanatory pictures).
#pragma once

#include <memory>
#include <vector>

#include "main/app/form1.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/number_box.h"
#include "platform/ui/picture_box.h"

namespace qdx::conditions {

// Decimals of the anchor boxes Txt_Anka(i) and the cellular boxes Txt_seru(i).
inline int anchor_decimals(int i) { return i == 6 || i == 7 || (i >= 13 && i <= 16) ? 1 : 3; }
inline int cellular_decimals(int i) { return i <= 1 ? 2 : 3; }

class DesignConditionsScreen {
 public:
  explicit DesignConditionsScreen(app::Form1& form);
  DesignConditionsScreen(const DesignConditionsScreen&) = delete;
  DesignConditionsScreen& operator=(const DesignConditionsScreen&) = delete;

  // DesignData into the controls; every option set here runs its rules.
  void subDispSekkei();
  // The controls into DesignData.
  void subGetSekkei();
  // The crown level picked on the wall-composition screen.
  void show_crown_level();

  // ---- handlers (the controls call them; tests may too) ----
  void opt_gm1_Click(int index);
  void Opt_AGm_Click(int index);
  void chk_gm1_Click(int index);
  void subHatChkBtn();
  void Cmd_gm1_Click(int index);
  void opt_a_Click(int index);
  void Opt_YkTei_Click(int index);
  void Opt_Anka_Click(int index);
  // Leaving a box: false when the entry was refused (the focus went back).
  bool txt_gm1_LostFocus(int index);
  void txt_gmFa_LostFocus(int index);
  bool Txt_Anka_LostFocus(int index);
  void Txt_seru_LostFocus(int index);
  void txt_Yk_LostFocus();
  void Txt_YkTeiRt_LostFocus();
  void txt_gm1_GotFocus(int index);
  void txt_gmFa_GotFocus(int index);
  void txt_gm1B_GotFocus(int index);
  void Txt_YkTeiRt_GotFocus();

  app::Form1& form;

  // ---- sub-tab 0 "基本" ----
  ui::ControlArray<ui::NumberBox> txt_gm1{"txt_gm1"};  // 0 and 8..11 hold texts
  ui::ControlArray<ui::OptionButton> opt_gm1{"opt_gm1"};
  ui::ControlArray<ui::OptionButton> Opt_AGm{"Opt_AGm"};
  ui::ControlArray<ui::NumberBox> txt_gmFa{"txt_gmFa"};
  std::unique_ptr<ui::Frame> Fra_AGm;
  std::unique_ptr<ui::CommandButton> Cmd_AGm;
  std::unique_ptr<ui::CheckBox> Chk_AGm;
  // ---- sub-tab 1 "波圧、動水圧" ----
  ui::ControlArray<ui::CommandButton> Cmd_gm1{"Cmd_gm1"};
  ui::ControlArray<ui::Label> lbl_gm1{"lbl_gm1"};
  // ---- sub-tab 2 "揚圧力" ----
  ui::ControlArray<ui::Frame> fra_a{"fra_a"};
  ui::ControlArray<ui::OptionButton> opt_a{"opt_a"};
  std::unique_ptr<ui::NumberBox> txt_Yk;
  ui::ControlArray<ui::Frame> Fra_ykSw{"Fra_ykSw"};
  ui::ControlArray<ui::OptionButton> Opt_ykSw{"Opt_ykSw"};
  std::unique_ptr<ui::CheckBox> Chk_Yat;
  ui::Frame* Fra_YkTei = nullptr;  // the window's fra_uplift
  ui::ControlArray<ui::OptionButton> Opt_YkTei{"Opt_YkTei"};
  std::unique_ptr<ui::NumberBox> Txt_YkTeiRt;
  std::unique_ptr<ui::Label> Label5;
  std::unique_ptr<ui::Frame> Frame3;
  ui::ControlArray<ui::OptionButton> Opt_YkTeiLv{"Opt_YkTeiLv"};
  std::unique_ptr<ui::PictureBox> pic_a;
  // ---- sub-tab 3 "支持力" ----
  ui::ControlArray<ui::Frame> fra_b{"fra_b"};
  ui::ControlArray<ui::OptionButton> opt_b{"opt_b"};
  std::unique_ptr<ui::PictureBox> pic_b;
  // ---- sub-tab 4 "裏込め抵抗" ----
  ui::ControlArray<ui::OptionButton> opt_c{"opt_c"};
  std::unique_ptr<ui::Frame> backfill_vertical_frame;  // unbound, hidden
  ui::ControlArray<ui::Label> Label7{"Label7"};
  // ---- sub-tab 5 "セルラー抜出" ----
  ui::ControlArray<ui::OptionButton> Opt_Seru{"Opt_Seru"};
  ui::ControlArray<ui::NumberBox> Txt_seru{"Txt_seru"};
  // ---- sub-tab 6 "アンカー" ----
  ui::ControlArray<ui::Frame> Fra_Anka{"Fra_Anka"};
  ui::ControlArray<ui::OptionButton> Opt_Anka{"Opt_Anka"};
  ui::ControlArray<ui::NumberBox> Txt_Anka{"Txt_Anka"};
  ui::ControlArray<ui::Label> lbl_Anka{"lbl_Anka"};
  // ---- sub-tab 7 "その他" ----
  ui::ControlArray<ui::OptionButton> Opt_BlkDv{"Opt_BlkDv"};
  ui::ControlArray<ui::OptionButton> Opt_KntSw{"Opt_KntSw"};
  ui::ControlArray<ui::OptionButton> Opt_Marume{"Opt_Marume"};
  ui::ControlArray<ui::TextBox> txt_gm1B{"txt_gm1B"};
  ui::ControlArray<ui::CheckBox> Chk_gm1B{"Chk_gm1B"};

  // The picture shown in pic_a (1..5) and pic_b (6..8); 0 before any.
  int uplift_picture = 0;
  int reaction_picture = 0;

 private:
  void build_basic();
  void build_pressure();
  void build_uplift();
  void build_reaction();
  void build_backfill();
  void build_cellular();
  void build_anchor();
  void build_others();
  void bind_events();
  void show_uplift_picture(int k);
  void show_reaction_picture(int k);
  void set_anchor_controls_enabled(bool on);
  void hint(const std::string& text);
  // Frames and labels nothing else names.
  ui::Frame& frame(ui::Container& parent, const std::string& caption, double l, double t, double w, double h);
  ui::Label& label(ui::Container& parent, const std::string& caption, double l, double t, double w, double h);

  std::vector<std::unique_ptr<ui::Control>> fixed_;
};

}  // namespace qdx::conditions
