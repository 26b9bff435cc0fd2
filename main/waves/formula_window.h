// Form2 "津波式": the modeless window beside the main window that explains
// the five tsunami formulas, one tab each with a picture and a text. It
// reads and writes no data.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/tab_container.h"

namespace qdx::waves {

class FormulaWindow : public ui::Form {
 public:
  // `main_window` owns the window and is the one it stands beside.
  explicit FormulaWindow(ui::Form& main_window);
  // Places the window at the right edge of the main window (back onto the
  // screen when no room is left there) and shows tab 0.
  void Form_Load();
  // Frame4, the picture and the text of the selected tab.
  void SSTab1_Click();

  ui::TabContainer SSTab1;
  ui::Frame Frame4;
  ui::PictureBox Image1;
  ui::TextBox Text1;

 private:
  ui::Form& main_;
};

}  // namespace qdx::waves
