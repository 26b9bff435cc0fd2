// frmFai "内部摩擦角の設定": the N-values of one ground section, the φ of its
// layers by the overburden formula, their means, a plot of φ against
// elevation and the φ the engineer adopts. It works on a copy of the
// section's table and hands it back only on "終  了".
#pragma once

#include <memory>

#include "main/datastore/ground.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/picture_box.h"

namespace qdx::conditions {

class FrmFai : public ui::Form {
 public:
  FrmFai(ui::Form* owner, const data::NValueProfile& exchange);
  // EndSw 0, the working table shown in the layout of its mode.
  void Form_Load();

  void Option1_Click(int index);
  void Command1_Click();          // "計  算"
  void Command2_Click(int index);  // 0 "終  了", 1 "取 消"
  void subGetFaiGrid();
  void subDispFai(int mode);
  void Picture2_Paint();

  // −1 after "終  了" (the table is then in `work`), 0 otherwise.
  int EndSw = 0;
  data::NValueProfile work;

  std::unique_ptr<ui::Frame> Frame1, Frame2, Frame3, Frame4;
  ui::ControlArray<ui::OptionButton> Option1{"Option1"};
  std::unique_ptr<ui::TextBox> Text1, Text2;
  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::ControlArray<ui::Label> Label2{"Label2"};
  ui::ControlArray<ui::Label> Label3{"Label3"};
  ui::ControlArray<ui::Label> Label4{"Label4"};
  ui::ControlArray<ui::Label> Label5{"Label5"};
  std::unique_ptr<ui::XqvGrid> AGrd_Fai;
  std::unique_ptr<ui::DisplayGrid> FGrd_FaiC;
  std::unique_ptr<ui::PictureBox> Picture2;
  std::unique_ptr<ui::PictureBox> Picture1;
  std::unique_ptr<ui::CommandButton> Command1;
  ui::ControlArray<ui::CommandButton> Command2{"Command2"};

 private:
  void build();
  void bind_events();
  void lay_out(int mode);
  void subCalFai();
  bool syncing_ = false;
};

// Shows the dialog modally, centred on `owner`, on a copy of `exchange`;
// after "終  了" the copy is written back. Returns EndSw.
int show_frmFai(ui::Form* owner, data::NValueProfile& exchange);

}  // namespace qdx::conditions
