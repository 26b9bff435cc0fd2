// FrmTuWtlResRank: the small dialog that asks how many top ranks of each
// check point the trial report prints.
#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qdx::trial {

// inpnRank: the number taken by the last "OK" of the program run (0 before
// the first).
int16_t& inpnRank();

class FrmTuWtlResRank : public ui::Form {
 public:
  explicit FrmTuWtlResRank(ui::Form* owner);
  void TxtRank_LostFocus();
  void Command1_Click();  // "OK"

  ui::Label Label1;
  ui::TextBox TxtRank;
  ui::CommandButton Command1;
};

}  // namespace qdx::trial
