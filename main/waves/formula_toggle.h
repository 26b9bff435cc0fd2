// The two toggle buttons of the tsunami formula window: "津波式説明表示" on
// the tsunami sub-tab (Command2) and on the water-level trial screen
// (Command3). A press opens Form2 beside the main window, the next closes
// it; both buttons always carry the same caption. The record of whether the
// window is open is the main window's flag (ProgramState::form2_open): the
// flag and the captions follow the window whichever way it closes, by a
// press, its close box or Escape, so that the next press opens it again.
#pragma once

#include <memory>
#include <vector>

#include "main/waves/formula_window.h"

namespace qdx::ui {
class CommandButton;
class Form;
}  // namespace qdx::ui

namespace qdx::waves {

class FormulaToggle {
 public:
  explicit FormulaToggle(ui::Form& main_window);
  ~FormulaToggle();
  FormulaToggle(const FormulaToggle&) = delete;
  FormulaToggle& operator=(const FormulaToggle&) = delete;

  // A button whose caption follows the toggle; it is pressed through
  // Command2_Click.
  void add_button(ui::CommandButton& button);
  // Opens or closes the window (the Click of Command2 and Command3).
  void Command2_Click();
  // Unloads the window when the main window closes.
  void close_form2();
  // The window while it is loaded (also after its close box or Escape hid
  // it, until the next press).
  FormulaWindow* form2() const { return form2_.get(); }

 private:
  void set_captions(const char* caption);
  // The window has closed: the flag and the captions say so.
  void closed();

  ui::Form& main_;
  std::unique_ptr<FormulaWindow> form2_;
  std::vector<ui::CommandButton*> buttons_;
};

// The toggle installed with the wave screen, for the trial screen's button
// and for tests; nullptr before.
FormulaToggle* formula_toggle();

}  // namespace qdx::waves
