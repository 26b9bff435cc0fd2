// frmDispResult, the least of the result window: it reads "QBTRES.DAT" of
// the program folder when it loads and shows it; "終  了" unloads it. The
// result display proper replaces it through ScreenServices.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qdx::app {

class ResultWindow : public ui::Form {
 public:
  ResultWindow(ui::Form* owner, const std::string& program_folder);
  // Reads the result file; false (after the error message) when it is
  // missing, and the window stays hidden.
  bool Form_Load();
  ui::TextBox txtResult;
  ui::CommandButton cmdEnd;

 private:
  std::string program_folder_;
};

// Loads the window and shows it modally when it could read its file.
void show_result_window(ui::Form* owner, const std::string& program_folder);

}  // namespace qdx::app
