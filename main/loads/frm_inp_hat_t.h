// FrmInpHatT: the modal editor of the wave-pressure and uplift intensities
// typed by hand, for ordinary waves (HtSw 0) or tsunami (HtSw 1), with the
// section picture of the current case. It works on a copy of the chosen
// table: "終  了" writes the copy back, "取  消" and the close box drop it.
#pragma once

#include <functional>
#include <string>

#include "main/loads/intensity_drawing.h"
#include "main/loads/intensity_view.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/number_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/tab_container.h"

namespace qdx::app {
class Form1;
}

namespace qdx::loads {

// The design screen's live state the editor opens with: the study switches
// chk_gm1(0..23) and the texts of the water-level boxes txt_gm1(8..15).
struct DesignScreenState {
  std::function<int(int index)> chk_gm1;
  std::function<std::string(int index)> txt_gm1;
};

class FrmInpHatT : public ui::Form {
 public:
  FrmInpHatT(ui::Form* owner, DesignScreenState design);
  // Set by the caller before Form_Load: 0 wave table, else the tsunami one.
  int HtSw = 0;

  void Form_Load();
  void Cmd_Hat_Click(int index);
  void Tab_HatT_Click(int previous);
  void grid_edited();
  void Cmd_YkSet_Click(int kind);  // 0 bottom (Cmd_YkSetB), 1 crown (Cmd_YkSetT)
  void Opt_Frk_Click();
  void Command1_Click();
  void Picture1_MouseDown(int button, double x, double y);
  void Command3_Click(int index);
  void Command4_Click();
  void Command5_Click(int index);

  void subLoadHatTab(int c);
  void subSaveHatTab(int c);
  void subInitHatView();
  void redraw();

  ui::TabContainer Tab_HatT;
  ui::Frame Fra_HatT;
  ui::ControlArray<ui::Frame> Frame1{"Frame1"};
  ui::ControlArray<ui::XqvGrid> Hat_Grid{"Hat_Grid"};
  ui::ControlArray<ui::XqvGrid> Yat_Grid{"Yat_Grid"};
  ui::CommandButton Cmd_YkSetB, Cmd_YkSetT;
  ui::ControlArray<ui::OptionButton> Opt_Frk{"Opt_Frk"};
  ui::ControlArray<ui::NumberBox> Text1{"Text1"};
  ui::ControlArray<ui::Label> Label2{"Label2"};
  ui::PictureBox Picture1;
  ui::Frame Frame3;
  ui::ControlArray<ui::CommandButton> Command5{"Command5"};
  ui::Label Label3;
  ui::Frame Frame2;
  ui::ControlArray<ui::CommandButton> Command3{"Command3"};
  ui::CommandButton Command1, Command4;
  ui::ControlArray<ui::CommandButton> Cmd_Hat{"Cmd_Hat"};
  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::TextBox Txt_Msg;

  HatCases HatWork{};
  HatView view;
  int KntCur = 0;
  int ZoomMode = 0;
  PaintOutcome last_paint;

 private:
  void place_controls();
  void set_tab_order(bool tsunami);
  void subSetHatGrid(int c, int side);
  void subSetYatGrid(int c, int kind);
  void subGetHatGrid(int c, int side);
  void subGetYatGrid(int c, int kind);
  void subDispKntLabel();
  HatScaleInput scale_input() const;
  int current_case() const { return Tab_HatT.tab(); }

  DesignScreenState design_;
  bool loading_ = false;
};

// Opens the editor `HtSw` over the main window and returns when it closed.
void show_FrmInpHatT(app::Form1& owner, const DesignScreenState& design, int HtSw);

}  // namespace qdx::loads
