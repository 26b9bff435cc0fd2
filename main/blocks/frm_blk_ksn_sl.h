// FrmBlkKsnSL "スリット形状": the openings of the harbour-side side wall, the
// transverse partitions and the sea-side side wall of a cellular block. It
// edits the caisson editor's working slit records, never a block.
#pragma once

#include <array>

#include "main/datastore/blocks.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace qdx::blocks {

class FrmBlkKsnSL : public ui::Form {
 public:
  FrmBlkKsnSL(ui::Form* owner, std::array<data::SlitGroup, data::kSlitGroups>& work);

  void Form_Load();
  void Command1_Click(int index);

  int EndSw = 0;  // -1 after "終了", else 0
  ui::PictureBox picture;
  ui::ControlArray<ui::TextBox> Text1{"Text1"};
  ui::ControlArray<ui::CommandButton> Command1{"Command1"};

 private:
  std::array<data::SlitGroup, data::kSlitGroups>& work_;
  std::vector<std::unique_ptr<ui::Label>> labels_;
};

// The record each column of boxes edits: harbour side, partitions, sea side.
constexpr int kSlitColumnGroups[3] = {1, 3, 0};

void show_FrmBlkKsnSL(ui::Form* owner, std::array<data::SlitGroup, data::kSlitGroups>& work);

}  // namespace qdx::blocks
