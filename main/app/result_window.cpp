/*
 * Builds a fixed layout in twips with a locked text box and a closing button that also serves as
 * the cancel button, so Escape closes the window. Form_Load reads the raw bytes of QBTRES.DAT,
 * converts them from CP932 and puts the text into the box. show_result_window shows the window
 * modally only after Form_Load succeeded.
 */
#include "main/app/result_window.h"

#include "main/app/program_state.h"
#include "platform/fs/names.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/ui/dialogs.h"

namespace qdx::app {

ResultWindow::ResultWindow(ui::Form* owner, const std::string& program_folder)
    : ui::Form(owner), txtResult(*this, true), cmdEnd(*this, "終  了"), program_folder_(program_folder) {
  name = "frmDispResult";
  set_caption("計算結果表示");
  resize(12000, 8400);
  txtResult.set_locked(true);
  txtResult.move(120, 120, 11640, 7080);
  cmdEnd.move(10320, 7320, 1440, 450);
  cmdEnd.on_click = [this] { close(); };
  set_cancel_button(cmdEnd);
}

// A missing file and a failed read give the same message.
bool ResultWindow::Form_Load() {
  std::string bytes;
  if (!fs::exists_in(program_folder_, "QBTRES.DAT") ||
      !text::read_file_bytes(fs::resolve(program_folder_, "QBTRES.DAT"), bytes)) {
    ui::msg_box("--- ERROR ---\n\n計算結果ファイル[QBTRES.DAT]が開けません!", ui::Buttons::OK, ui::Icon::Critical,
                kApplicationTitle);
    hide();
    return false;
  }
  // The file is stored in CP932, so it is converted before the box gets it.
  txtResult.set_text(text::from_cp932(bytes));
  return true;
}

void show_result_window(ui::Form* owner, const std::string& program_folder) {
  // The window is a local, so it is destroyed once show_modal returns, or at once when loading
  // failed.
  ResultWindow w(owner, program_folder);
  if (w.Form_Load()) w.show_modal();
}

}  // namespace qdx::app
