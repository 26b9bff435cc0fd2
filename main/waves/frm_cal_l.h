// FrmCalL "波長の計算": the wave length from a period and a water depth, and
// below it, seen once the window is enlarged, the panel "合田式" with the
// Goda coefficients and pressure intensities of typed-in values. It hands
// nothing back to the document.
#pragma once

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/number_box.h"

namespace qdx::waves {

class FrmCalL : public ui::Form {
 public:
  explicit FrmCalL(ui::Form* owner);
  // Every Goda box "0.000", the digits "3" and "2", the initial size.
  void Form_Load();
  void Command1_Click();  // "計  算": the wave length
  void Command2_Click();  // "終  了"
  void Command3_Click();  // "計 算": the Goda panel

  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::ControlArray<ui::NumberBox> Text1{"Text1"};
  ui::CommandButton Command1, Command2;
  ui::ControlArray<ui::Frame> Frame1{"Frame1"};
  ui::ControlArray<ui::Label> Label2{"Label2"};
  ui::ControlArray<ui::NumberBox> Text2{"Text2"};
  ui::ControlArray<ui::Label> Label3{"Label3"};
  ui::ControlArray<ui::TextBox> Text3{"Text3"};
  ui::ControlArray<ui::Label> Label4{"Label4"};
  ui::ControlArray<ui::TextBox> Text4{"Text4"};
  ui::ControlArray<ui::OptionButton> Option1{"Option1"};
  std::unique_ptr<ui::CommandButton> Command3;

 private:
  void build_goda_panel();
};

// Shows the calculator modally, centred on `owner`.
void show_FrmCalL(ui::Form* owner);

}  // namespace qdx::waves
