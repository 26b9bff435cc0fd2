// FrmBlkKuk: the modal editor of a rectangular block (type 1) or a vertical
// wave-absorbing block given by its dimensions (type 4). One frame of inputs
// per kind, only the one of the block shown; the record of the slot is
// written only when "終了" passes its checks.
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

class FrmBlkKuk : public ui::Form, private OwnedControls {
 public:
  // `rectangle` chooses the kind; the water unit weight derives the
  // absorber's unit weight under water.
  FrmBlkKuk(ui::Form* owner, data::BlocksData& blocks, double water_unit_weight, int slot, bool is_new,
            bool rectangle);

  void Form_Load();
  void cmd_gm_Click(int index);
  void Btn_Tn_Click(int index);

  int blk_no = 0;  // 0 rectangle, 1 wave-absorbing block
  int blk_sw = 0;  // 0 new, 1 edit
  bool label_follows = true;
  bool registered = false;

  ui::ControlArray<ui::Frame> fra_gm{"fra_gm"};
  // Box 0 of each frame holds the name; the others numbers.
  ui::ControlArray<ui::NumberBox> txt_RA{"txt_RA"};
  ui::ControlArray<ui::NumberBox> txt_RB{"txt_RB"};
  ui::ComboBox* cbo_RA = nullptr;
  ui::ComboBox* Cbo_RA_GmTp = nullptr;
  ui::ComboBox* cbo_RB = nullptr;
  ui::ComboBox* Cbo_RB_GmTp = nullptr;
  ui::ControlArray<ui::CommandButton> Btn_Tn{"Btn_Tn"};
  ui::ControlArray<ui::CommandButton> cmd_gm{"cmd_gm"};

 private:
  void build_rectangle();
  void build_absorber();
  void show_rectangle();
  void show_absorber();
  bool register_rectangle();
  bool register_absorber();

  data::BlocksData& blocks_;
  double water_unit_weight_;
  int slot_;
};

// Opens the editor over `owner` for the block slot; returns when closed.
void show_FrmBlkKuk(ui::Form* owner, data::BlocksData& blocks, double water_unit_weight, int slot, bool is_new,
                    bool rectangle);

}  // namespace qdx::blocks
