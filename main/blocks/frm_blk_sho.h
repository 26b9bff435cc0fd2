// FrmBlkSho: the modal editor of a vertical wave-absorbing block taken from
// the shape catalogue (type 8). 形状選択 picks a shape file; "登録" places the
// block and keeps the document's catalogue in step; nothing changes before.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "main/blocks/owned_controls.h"
#include "main/datastore/blocks.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/number_box.h"

namespace qdx::blocks {

class FrmBlkSho : public ui::Form, private OwnedControls {
 public:
  FrmBlkSho(ui::Form* owner, data::BlocksData& blocks, int slot, bool is_new);

  void Form_Load();
  void Command1_Click();
  void Cmd_SHB_Click(int index);

  int blk_sw = 0;  // 0 new, 1 edit
  std::string chosen_shape_name;
  int16_t loaded_shape_index = -1;
  bool label_follows = true;
  bool registered = false;

  // 0 name, 1 and 2 reference point, 3 γ, 4 γ'.
  ui::ControlArray<ui::NumberBox> Txt_SHB{"Txt_SHB"};
  // 0 V, 1 B, 2 H, 3 L, 4 Gx, 5 Gy.
  ui::ControlArray<ui::Label> TLbl_SHB{"TLbl_SHB"};
  ui::ControlArray<ui::OptionButton> Opt_SHB{"Opt_SHB"};
  ui::ComboBox* cbo_SHB = nullptr;
  ui::ComboBox* cbo_SHB_GmTp = nullptr;
  ui::CommandButton* Command1 = nullptr;
  ui::ControlArray<ui::CommandButton> Cmd_SHB{"Cmd_SHB"};

 private:
  void show_new();
  void show_block();
  void show_shape(const data::AbsorberShape& s);
  bool place_chosen_shape(data::CatalogueBlockData& c);
  void place_without_shape(data::CatalogueBlockData& c);

  data::BlocksData& blocks_;
  int slot_;
};

// Opens the editor over `owner` for the block slot; returns when closed.
void show_FrmBlkSho(ui::Form* owner, data::BlocksData& blocks, int slot, bool is_new);

}  // namespace qdx::blocks
