// FrmPSafetyFactor "部分係数設定": the partial factors of the partial-factor
// method in 204 boxes, their ".psf" import and export, and a reference panel
// shown when the window is widened. It works on DesignData itself and
// writes back the copy taken at opening on "取  消" and on the close box.
#pragma once

#include <memory>
#include <vector>

#include "main/datastore/conditions.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/number_box.h"
#include "platform/ui/tab_container.h"

namespace qdx::conditions {

class FrmPSafetyFactor : public ui::Form {
 public:
  FrmPSafetyFactor();
  // Size and place at the main window's top left, the snapshot, the boxes.
  void Form_Load(double main_left, double main_top);

  void subDispPsf();
  // 1 when a box fails the check (nothing stored), 0 when all were stored.
  int funGetPsf();
  void subImportPsf();
  void subExportPsf();
  void Command1_Click();
  void Cmd_End_Click(int index);

  std::unique_ptr<ui::Frame> Fra_Psf;
  ui::ControlArray<ui::TextBox> Txt_Psf{"Txt_Psf"};
  ui::ControlArray<ui::TextBox> Txt_PsfS{"Txt_PsfS"};
  ui::ControlArray<ui::TextBox> Txt_PsfZ{"Txt_PsfZ"};
  ui::ControlArray<ui::Frame> further_frames{"Fra_PsfZ"};
  std::unique_ptr<ui::CommandButton> Command1, Cmd_OpenFile, Cmd_WriteFile;
  ui::ControlArray<ui::CommandButton> Cmd_End{"Cmd_End"};
  std::unique_ptr<ui::TabContainer> SSTab1;

 private:
  void build_table();
  void build_further_frames();
  void build_buttons();
  void bind_events();
  ui::TextBox& box(int i);
  ui::Label& label(ui::Container& parent, const std::string& caption, double l, double t, double w, double h);

  data::PartialFactorTable snapshot_;
  bool ended_ = false;
  std::vector<std::unique_ptr<ui::Control>> fixed_;
};

// Shows the editor modally at the main window's top left (twips).
void show_FrmPSafetyFactor(double main_left, double main_top);

}  // namespace qdx::conditions
