// Sub-tab 1 "津波諸元" of the wave-conditions screen: the push and pull grids
// of every TideLevel slot, the water levels their rows give, the tsunami
// case boxes, the crest and base labels and the button of the formula
// window. Shows DesignData (subSetTsunamiGrid) and collects it back
// (subGetTsunami).
#pragma once

#include <string>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/grids.h"

namespace qdx::app {
class Form1;
}

namespace qdx::waves {

class TsunamiPage {
 public:
  explicit TsunamiPage(app::Form1& form);
  TsunamiPage(const TsunamiPage&) = delete;
  TsunamiPage& operator=(const TsunamiPage&) = delete;

  void subSetTsunamiGrid();
  void subGetTsunami();
  // Cell-changed handlers of the two input grids: all four result rows
  // again from the grid texts.
  void subTsunamiPushEdited();
  void subTsunamiPullEdited();
  void FlxGridWtl_Click();
  void FlxGridWtlB_Click();

  ui::XqvGrid AGrid_Tsunami, AGrid_TsunamiB;
  ui::DisplayGrid FlxGridWtl, FlxGridWtlB;
  ui::ControlArray<ui::CheckBox> Chk_gm2{"Chk_gm2"};
  ui::ControlArray<ui::Label> lbl_gm2_T{"lbl_gm2_T"};
  ui::CommandButton Command2;

 private:
  void set_up_input_grid(ui::XqvGrid& grid, bool push);
  void set_up_result_grid(ui::DisplayGrid& grid);
  void fill_results(ui::XqvGrid& input, ui::DisplayGrid& result, bool push);
  void status(const std::string& text);

  app::Form1& form_;
};

}  // namespace qdx::waves
