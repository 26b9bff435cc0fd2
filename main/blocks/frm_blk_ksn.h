// FrmBlkKsn: the modal editor of one caisson or cellular block, on three
// pages (names and sizes, dimensions, infill) with the side-wall frame and
// four buttons below them. It works on the current block slot of the
// section view and writes the record only when "終了" passes every check.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "main/blocks/caisson_rules.h"
#include "main/blocks/caisson_schematic.h"
#include "main/blocks/dimension_marks.h"
#include "main/blocks/infill_grid.h"
#include "main/blocks/owned_controls.h"
#include "main/datastore/blocks.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/number_box.h"
#include "platform/ui/picture_box.h"

namespace qdx::blocks {

class FrmBlkKsn : public ui::Form, private OwnedControls {
 public:
  // `cellular` and `is_new` as the main window's options settle them.
  FrmBlkKsn(ui::Form* owner, data::BlocksData& blocks, int slot, bool is_new, bool cellular);

  // False when the stored block cannot be shown (the message was given).
  bool Form_Load();
  void cmd_fm2_Click(int index);
  void cbo_KS1_Click(int index);
  void Option1_Click();
  void Option2_Click(int index);
  void Command1_Click();
  void subSitsuHaibunOudan();
  void subSitsuHaibunJudan();
  // The sizes page: its boxes, the schematic and the dimension indicator.
  void txt_KS2_GotFocus(int index);
  void txt_KS2_LostFocus(int index);
  void txt_KS2_Change(int index);
  void txt_KSH_GotFocus(int index);
  void txt_KSH_LostFocus(int index);
  void txt_KSRot_Change(int index);
  void pic_KS2_Paint();
  void set_blk_kayson2_pic();
  void set_blk_cellular2_pic();
  void set_blk_lin();

  // Working values.
  int fra_no = 0;
  int blk_no = 0;  // 0 caisson, 1 cellular block
  int blk_sw = 0;  // 0 new, 1 edit
  int shown_rooms_transverse = 0;
  int shown_rooms_longitudinal = 0;
  bool label_follows = true;
  int side_walls = 0;
  std::array<data::SlitGroup, data::kSlitGroups> slit_work{};
  bool registered = false;
  int ks2_no = -1;  // the size box with the focus
  double ks2_start_value = 0;  // its number when it got the focus
  int parapet_pic_on = 0;  // -1 while a parapet-band box has the focus
  int oudan_first = 12;
  int judan_first = 20;
  // The views of the schematic as last painted.
  int oudan_x1 = 0, oudan_y1 = 0, oudan_x2 = 0, oudan_y2 = 0, oudan_pitch = 0;
  int judan_x1 = 0, judan_y1 = 0, judan_x2 = 0, judan_y2 = 0, judan_pitch = 0;
  ui::Picture img_parapet;  // the parapet band explained (image 5)

  ui::ControlArray<ui::Frame> fra_fm2{"fra_fm2"};
  ui::PictureBox* pic_KS1 = nullptr;
  ui::PictureBox* pic_KS2 = nullptr;
  ui::PictureBox* pic_KS3 = nullptr;
  ui::TextBox* name_box = nullptr;  // txt_KS1(0)
  ui::ControlArray<ui::NumberBox> txt_KS1{"txt_KS1"};  // 1..5
  ui::ControlArray<ui::ComboBox> cbo_KS1{"cbo_KS1"};
  ui::ControlArray<ui::NumberBox> txt_KS2{"txt_KS2"};
  ui::ControlArray<ui::Label> lbl_KS2{"lbl_KS2"};  // captions of the size boxes
  ui::ControlArray<ui::Label> lbl_KS2A{"lbl_KS2A"};
  ui::ControlArray<ui::Label> lbl_KS2B{"lbl_KS2B"};
  ui::ControlArray<ui::Frame> size_frames{"size_frames"};  // the three size frames of page 1
  ui::Frame* Frame7 = nullptr;
  ui::Frame* Frame8 = nullptr;
  ui::ControlArray<ui::NumberBox> txt_KSH{"txt_KSH"};
  ui::ControlArray<ui::OptionButton> Option3{"Option3"};
  ui::ControlArray<ui::NumberBox> txt_KSRot{"txt_KSRot"};
  ui::Label* lbl_KSRotA = nullptr;
  ui::Frame* Frame1 = nullptr;
  ui::ControlArray<ui::OptionButton> Option2{"Option2"};
  ui::CommandButton* Command1 = nullptr;
  ui::ControlArray<ui::CommandButton> cmd_fm2{"cmd_fm2"};
  ui::Label* Lbl_KS3 = nullptr;  // the fill depth
  ui::ControlArray<ui::OptionButton> Option1{"Option1"};
  ui::Frame* Frame2 = nullptr;
  ui::ControlArray<ui::Label> Lbl_SubSw{"Lbl_SubSw"};
  std::unique_ptr<InfillGrid> infill;
  // infill_table: this dialog's own, so that no use inherits another's rows.
  InfillTable table_;

  // What the controls hold, read as registration reads them.
  CaissonInputs inputs() const;

 private:
  void build_page0();
  void build_page1();
  void build_page2();
  void build_bottom();
  void lay_out_kind();
  void show_new();
  bool show_stored();
  void show_room_boxes(bool across, int p);
  void refresh_sum(bool across);
  void refresh_clear(bool across);
  void divide(bool across);
  void refresh_pitch_sum();
  void take_fill_depth();
  SchematicLayout schematic_layout(bool cellular) const;
  void draw_schematic(bool cellular);
  MarkLayout mark_layout() const;
  void make_parapet_picture(ui::Frame& page);
  bool register_block();
  double box(int i) const { return txt_KS2(i).value(); }

  data::BlocksData& blocks_;
  int slot_;
};

// Opens the editor over `owner` for the block slot; returns when closed.
void show_FrmBlkKsn(ui::Form* owner, data::BlocksData& blocks, int slot, bool is_new, bool cellular);

}  // namespace qdx::blocks
