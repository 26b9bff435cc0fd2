// Custom1: the customization window ("カスタマイズ") behind the hidden
// "オプション(&O)" menu, with the title side of figure reports kept in
// "ZUMEN.DAT".
#pragma once

#include <memory>
#include <string>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qdx::app {

class CustomWindow : public ui::Form {
 public:
  CustomWindow(ui::Form* owner, const std::string& program_folder);
  void Form_Load();
  void cmd_Click(int index);
  int title_side = 0;
  ui::ControlArray<ui::Label> labels{"Label"};
  ui::ControlArray<ui::TextBox> Text1{"Text1"};
  ui::Frame title_frame;
  ui::ControlArray<ui::OptionButton> opt_f{"opt_f"};
  ui::ControlArray<ui::CommandButton> cmd{"cmd"};

 private:
  std::string folder_;
};

}  // namespace qdx::app
