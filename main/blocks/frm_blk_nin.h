// FrmBlkNin: the modal editor of a polygon block (type 0): name, letter,
// unit weights, reference point and lengths, and up to 100 vertices relative
// to the reference point, typed into a grid and drawn as the person types.
// The record of the slot is written only when "終了" passes its checks.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "main/blocks/polygon_orientation.h"
#include "main/blocks/owned_controls.h"
#include "main/datastore/blocks.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/number_box.h"
#include "platform/ui/picture_box.h"

namespace qdx::blocks {

// The vertices the editor holds.
constexpr int kEditPoints = 100;

class FrmBlkNin : public ui::Form, private OwnedControls {
 public:
  FrmBlkNin(ui::Form* owner, data::BlocksData& blocks, int slot, bool is_new);

  // False when the stored block cannot be shown (the message was given).
  bool Form_Load();
  void cmd_NB_Click(int index);
  void Btn_Tn_Click(int index);
  // After a person's edit of a vertex cell: the list again from the grid.
  void XQV_GRID_CellChanged();
  void funZoomNB();

  int blk_sw = 0;  // 0 new, 1 edit
  bool label_follows = true;
  bool registered = false;
  std::vector<Vertex> edit_points;  // relative to the reference point

  ui::ControlArray<ui::NumberBox> txt_NB{"txt_NB"};  // box 0 the name
  ui::ComboBox* cbo_BNo = nullptr;
  ui::ComboBox* Cbo_GmTp = nullptr;
  ui::ControlArray<ui::CommandButton> Btn_Tn{"Btn_Tn"};
  ui::ControlArray<ui::CommandButton> cmd_NB{"cmd_NB"};
  ui::Frame* block_frame = nullptr;   // "ﾌﾞﾛｯｸ設定"
  ui::Frame* vertex_frame = nullptr;  // "構成点座標"
  std::unique_ptr<ui::XqvGrid> XQV_GRID;
  ui::PictureBox* pic_NB = nullptr;

 private:
  void build_settings();
  void build_vertices();
  void show_new();
  bool show_stored();
  void fill_grid();
  void read_grid();
  double cell_value(int row, int col) const;
  bool register_block();

  data::BlocksData& blocks_;
  int slot_;
  // The texts the grid was filled with and the values behind them: a cell
  // still showing its text reads back the stored value with all its digits.
  std::vector<std::array<std::string, 2>> shown_texts_;
  std::vector<Vertex> shown_points_;
};

// Opens the editor over `owner` for the block slot; returns when closed.
void show_FrmBlkNin(ui::Form* owner, data::BlocksData& blocks, int slot, bool is_new);

}  // namespace qdx::blocks
