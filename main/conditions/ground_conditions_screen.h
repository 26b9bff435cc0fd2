// Screen 1 of the main window, the ground conditions ("地盤条件"): the
// section list (count, sections A to E and their types) and the one
// soil-constants page that the main window moves onto the open section
// sub-tab. The screen edits the working copy of the sections and commits
// it, compacted, whenever the main window collects the screen; the
// friction angle and the bearing-capacity factors of the sand follow the
// boxes while they change.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/app/form1.h"
#include "main/conditions/sand_factors.h"
#include "main/datastore/ground.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/number_box.h"
#include "platform/ui/picture_box.h"

namespace qdx::conditions {

// The decimals each box txt_gm4(i) shows: one for the mean N, two for the
// bearing-capacity factors, three for every other box.
inline int soil_box_decimals(int i) {
  if (i == 11) return 1;
  if (i == 13 || i == 14 || i == 20 || i == 21) return 2;
  return 3;
}

class GroundConditionsScreen {
 public:
  explicit GroundConditionsScreen(app::Form1& form);
  GroundConditionsScreen(const GroundConditionsScreen&) = delete;
  GroundConditionsScreen& operator=(const GroundConditionsScreen&) = delete;

  // The committed sections into the working copy and the section list.
  void subDispDanmen();
  // Commits the working copy (compacted) and shows the result.
  void subGetDanmen();
  // Section k (0..4) of the working copy into the page, and back.
  void subDispJiban(int k);
  void subGetJiban(int k);
  // The page and frames for sub-tab t (0..5), then the layer schematic.
  void subJibanFrame(int t);
  void subJibanLevel(int t);
  void subJibanHelp(int n);

  // ---- handlers (the controls call them; tests may too) ----
  void cbo_gm3_Click();
  void opt_gm3_Click(int index);
  void lbl_gm3_Change(int index);
  void txt_gm4_GotFocus(int index);
  void txt_gm4_LostFocus(int index);
  void txt_gm4_Change(int index);
  void cbo_gm4_Click();
  void Opt_Jb_NrNq_Click(int index);
  void cmd_gm4_Click(int index);

  // The friction-angle dialog (frmFai), shown modally with the section's
  // N-value table; it returns its EndSw (-1 after "終  了", the table then
  // holding the adopted φ). Not set: "φの算定" does nothing.
  std::function<int(data::NValueProfile& profile)> frmFai;

  app::Form1& form;

  // ---- section list (sub-tab 0) ----
  ui::ControlArray<ui::Label> lbl_gm3{"lbl_gm3"};
  std::unique_ptr<ui::ComboBox> cbo_gm3;
  ui::ControlArray<ui::Frame> fra_gm3{"fra_gm3"};
  ui::ControlArray<ui::OptionButton> opt_gm3{"opt_gm3"};
  // ---- soil-constants page ----
  ui::ControlArray<ui::Frame> fra_gm4{"fra_gm4"};
  ui::ControlArray<ui::NumberBox> txt_gm4{"txt_gm4"};
  std::unique_ptr<ui::ComboBox> cbo_gm4;
  std::unique_ptr<ui::Frame> Fra_Jb_NrNq;
  ui::ControlArray<ui::OptionButton> Opt_Jb_NrNq{"Opt_Jb_NrNq"};
  ui::ControlArray<ui::OptionButton> Opt_gm4{"Opt_gm4"};
  std::unique_ptr<ui::Label> Label4;
  ui::ControlArray<ui::Label> lbl_gm4{"lbl_gm4"};
  ui::ControlArray<ui::CommandButton> cmd_gm4{"cmd_gm4"};
  std::unique_ptr<ui::PictureBox> pic_gm4;
  // The layer schematic: three rows of name and elevation beside a picture
  // that draws the layers (Shp_Sij) and their surfaces (Lne_Sij).
  std::unique_ptr<ui::Frame> layer_frame;
  std::unique_ptr<ui::PictureBox> layer_picture;
  ui::ControlArray<ui::Label> Lbl_SijNm{"Lbl_SijNm"};
  ui::ControlArray<ui::Label> Lbl_SijLv{"Lbl_SijLv"};
  std::array<bool, 3> layer_shown{true, true, true};

  // 1 while a section is being shown: the recomputation rules wait.
  int jb_disp = 0;
  // The picture of img_lst3 shown in pic_gm4 (1..5, 8, 9); 0 before any.
  int ground_picture = 0;

 private:
  void build_section_list();
  void build_page();
  void build_sand_frame();
  void build_clay_frames();
  void build_lower_frames();
  void set_tab_order();
  void build_layer_schematic();
  void bind_events();
  void set_type_label(int k, const std::string& text);
  // The recomputation rules of the boxes.
  void mean_n_rule();
  void phi_rule();
  void sand_factors_from_phi();
  void pile_rule();
  void negative_box_rule(int box, int label, int decimals);
  void show_factor(int label, int box, const std::optional<double>& value);
  std::optional<BearingFactors> table_factors(double phi);
  double label_value(int label) const;
  void show_ground_picture(int picture);
  void draw_layers(int type);
  void hint(const std::string& text);
  ui::Label& label(ui::Container& parent, const std::string& caption, double l, double t, double w, double h);

  std::vector<std::unique_ptr<ui::Control>> fixed_;
  // The missing-table message is shown once per section shown.
  bool table_warned_ = false;
};

}  // namespace qdx::conditions
