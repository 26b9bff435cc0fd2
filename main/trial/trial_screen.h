// Screen 7 "トライアル": the settings of the tsunami water-level trial (the
// formula and the pressure coefficients per class of water levels, the
// amplitude of the Tanimoto formulas, the study tide level) and the commands
// around it: the time-history import and window, the trial's other forces,
// the trial run and its results, and the Bishop export of the last trial.
#pragma once

#include <vector>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/number_box.h"

namespace qdx::app {
class Form1;
}

namespace qdx::trial {

class TrialScreen {
 public:
  explicit TrialScreen(app::Form1& form);
  ~TrialScreen();
  TrialScreen(const TrialScreen&) = delete;
  TrialScreen& operator=(const TrialScreen&) = delete;

  void subDispTrial();  // TrialSettings and the history's title -> controls
  void subGetTrial();   // controls -> TrialSettings

  void Cmd_TuTrlWtl_Click(int index);
  void Cmd_TuTrlGai_Click();
  void Cmd_TuTrl_Click(int index);
  void Cmd_TuTrlBsp_Click();

  ui::ControlArray<ui::Frame> Fra_Trial{"Fra_Trial"};
  std::unique_ptr<ui::Frame> Frame5, Frame4;
  ui::ControlArray<ui::Label> Lbl_TrialB{"Lbl_TrialB"};
  ui::ControlArray<ui::Label> Lbl_Trial{"Lbl_Trial"};
  ui::ControlArray<ui::ComboBox> Cmb_TrialFc{"Cmb_TrialFc"};
  ui::ControlArray<ui::NumberBox> Txt_Trial{"Txt_Trial"};
  ui::ControlArray<ui::OptionButton> Opt_Trial{"Opt_Trial"};
  std::unique_ptr<ui::CommandButton> Command3;
  std::unique_ptr<ui::NumberBox> Txt_TrialW;
  ui::ControlArray<ui::CommandButton> Cmd_TuTrlWtl{"Cmd_TuTrlWtl"};
  ui::ControlArray<ui::Label> Label8{"Label8"};
  std::unique_ptr<ui::CommandButton> Cmd_TuTrlGai;
  ui::ControlArray<ui::CommandButton> Cmd_TuTrl{"Cmd_TuTrl"};

 private:
  void build_formula_frame();
  void build_history_frame();
  void build_commands();
  void add_tree_line(double x1, double y1, double x2, double y2);

  app::Form1& form_;
  std::vector<std::unique_ptr<ui::Label>> tree_lines_;
};

// The screen installed with the main window (tests); nullptr before and
// after.
TrialScreen* trial_screen();

}  // namespace qdx::trial
