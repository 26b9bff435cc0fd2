// FrmGenGai: the modal editor of the other external forces of the limit
// states (GaiMode 0) or of the water-level trial (any other GaiMode). The
// grids are the working copy; "終了" stores the whole table of the mode,
// "取消" and the close box leave DesignData as it was.
#pragma once

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/tab_container.h"

namespace qdx::loads {

class FrmGenGai : public ui::Form {
 public:
  static constexpr int kGrids = 13;

  explicit FrmGenGai(ui::Form* owner);
  // Set by the caller before Form_Load: 0 limit states, else the trial.
  int GaiMode = 0;

  void Form_Load();
  void Cmd_End_Click(int index);

  ui::TabContainer SSTab1;
  ui::ControlArray<ui::Frame> Frame1{"Frame1"};
  ui::ControlArray<ui::XqvGrid> A_Grid{"A_Grid"};
  ui::Label Label1;
  ui::TextBox Txt_Msg;
  ui::ControlArray<ui::CommandButton> Cmd_End{"Cmd_End"};

 private:
  void subDispGaiGen();
  void subDispGaiTrl();
  void subSaveGaiGen();
  void subSaveGaiTrl();
};

// Opens the editor in `GaiMode` over `owner` and returns when it has closed.
void show_FrmGenGai(ui::Form* owner, int GaiMode);

}  // namespace qdx::loads
