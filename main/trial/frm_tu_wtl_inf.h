// FrmTuWtlInf "軸設定": the level and time axes of the time-history graph.
// The opener sets the six values, shows the dialog and reads them back.
#pragma once

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/number_box.h"

namespace qdx::trial {

class FrmTuWtlInf : public ui::Form {
 public:
  explicit FrmTuWtlInf(ui::Form* owner);
  // Shows the six values in the boxes.
  void Form_Load();
  // "終了": takes the boxes and closes; axes the graph cannot walk (a step
  // of 0 or less, a maximum not above its minimum) are refused with a
  // message and the dialog stays open.
  void Command1_Click();

  double Wmin = 0, Wmax = 0, Wpit = 0;  // level axis, m
  double Tmin = 0, Tmax = 0, Tpit = 0;  // time axis, s

  ui::ControlArray<ui::Frame> Frame1{"Frame1"};
  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::ControlArray<ui::NumberBox> Text1{"Text1"};
  ui::ControlArray<ui::OptionButton> Option1{"Option1"};
  ui::CommandButton Command1;
};

}  // namespace qdx::trial
