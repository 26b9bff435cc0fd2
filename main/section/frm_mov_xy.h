// FrmMovXY "沈下によるデータ移動": a settlement (and, in the lower part a
// double-click on the window shows, a horizontal shift) applied to the whole
// section on OK.
#pragma once

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/number_box.h"

namespace qdx::section {

class FrmMovXY : public ui::Form {
 public:
  static constexpr double kHiddenHeight = 1800, kShownHeight = 2340;

  explicit FrmMovXY(ui::Form* owner);
  void Form_Load();
  void Form_DblClick();
  void Command1_Click(int index);  // 0 "OK" applies the shift, 1 "Cancel"

  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::ControlArray<ui::NumberBox> Text1{"Text1"};
  ui::ControlArray<ui::CommandButton> Command1{"Command1"};
  ui::Label mark, note;

 private:
  bool lower_shown_ = false;
};

// Shows the window modally, centred on `owner`.
void show_FrmMovXY(ui::Form* owner);

}  // namespace qdx::section
