// FrmFiguresDialog: the small modal dialog that asks for the decimals of the
// summary report when the summary window closes with "終 了".
#pragma once

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qdx::summary {

class FrmFiguresDialog : public ui::Form {
 public:
  explicit FrmFiguresDialog(ui::Form& owner);

  // The decimals chosen: the first selected option (1, 2 or 3) after
  // "終了"; 3 when the dialog was closed any other way.
  int decimals() const;

  ui::ControlArray<ui::OptionButton> Opt{"Opt"};
  ui::CommandButton CmdOK;

 private:
  void cmdOk_Click();
  bool confirmed_ = false;
};

}  // namespace qdx::summary
