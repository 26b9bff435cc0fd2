// FrmBlkShoSel: the modal chooser of a shape file. Browses folders (every
// folder shown becomes the program's shape folder), lists the readable
// shapes with their main values, previews the selected one and returns the
// chosen file name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "main/datastore/blocks.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/folder_list.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace qdx::blocks {

class FrmBlkShoSel : public ui::Form {
 public:
  explicit FrmBlkShoSel(ui::Form* owner);

  void Form_Load();
  void Dir1_Change();
  void Drive1_Change();
  void List1_Click();
  void Picture1_Paint();
  void Command1_Click(int index);

  ui::DriveList Drive1{*this};
  ui::FolderList Dir1{*this};
  ui::Label Label1{*this};
  ui::ListBox List1{*this};
  ui::PictureBox Picture1{*this};
  ui::Frame Frame1{*this, "選択ファイル"};
  ui::Label Label3{Frame1};
  ui::ControlArray<ui::CommandButton> Command1{"Command1"};

 private:
  void subListShbCsv();
};

// The chosen file name without extension; "" when the chooser was cancelled
// or closed by its close box.
extern std::string BlkNm;

// Shows the chooser over `owner`; returns BlkNm.
std::string show_FrmBlkShoSel(ui::Form* owner);

}  // namespace qdx::blocks
