// The controls of screen 4 "検討点" on its three sub-tabs: the check points
// with their markers, the provisional backfill of one point and the two
// slope points. Made once by the install and kept by the main window.
#pragma once

#include <memory>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

namespace qdx::app {
class Form1;
}

namespace qdx::section {

struct CheckPointControls {
  explicit CheckPointControls(app::Form1& form);

  // Sub-tab 0.
  ui::ControlArray<ui::Label> lbl_gm5{"lbl_gm5"};
  ui::ControlArray<ui::OptionButton> opt_KT1{"opt_KT1"};  // 5 is "登録" of the slope sub-tab
  std::unique_ptr<ui::CommandButton> cmd_KT1;
  ui::ControlArray<ui::CommandButton> cbo_KT1{"cbo_KT1"};
  ui::ControlArray<ui::Label> lbl_kno{"lbl_kno"};
  std::unique_ptr<ui::Label> lbl_KT1;
  ui::ControlArray<ui::CheckBox> Chk_knt{"Chk_knt"};
  ui::ControlArray<ui::Label> lbl_KT{"lbl_KT"};  // every sub-tab
  ui::ControlArray<ui::TextBox> txt_KT1{"txt_KT1"};
  ui::ControlArray<ui::CommandButton> Cmd_knt{"Cmd_knt"};
  std::unique_ptr<ui::ComboBox> cmb_KT1;
  ui::ControlArray<ui::OptionButton> Opt_TblKnt{"Opt_TblKnt"};
  // Sub-tab 1.
  std::unique_ptr<ui::Label> backfill_title, backfill_point_caption;
  ui::ControlArray<ui::ComboBox> cbo_KT2{"cbo_KT2"};
  ui::ControlArray<ui::TextBox> txt_KT2{"txt_KT2"};
  std::unique_ptr<ui::PictureBox> Pic_Zan;
  std::unique_ptr<ui::Label> lbl_KT2;
  ui::ControlArray<ui::CommandButton> cmd_KT2{"cmd_KT2"};
  // Sub-tab 2.
  ui::ControlArray<ui::Label> slope_heads{"slope_heads"};
  ui::ControlArray<ui::TextBox> txt_KT3{"txt_KT3"};
};

// The controls of the installed screen (made by install_check_points).
CheckPointControls& kt_controls();

}  // namespace qdx::section
