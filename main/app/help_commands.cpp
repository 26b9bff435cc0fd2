// The Help menu, the hidden options window, the recent-file entries of the
// File menu and what the main window stores when it closes.
#include <ctime>

#include "main/app/about_window.h"
#include "main/app/custom_window.h"
#include "main/app/form1.h"
#include "main/app/help_files.h"
#include "main/app/program_start.h"
#include "main/app/program_state.h"
#include "main/app/screen_services.h"
#include "platform/fs/names.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/program_runner.h"
#include "platform/ui/shell.h"

namespace qdx::app {

namespace {

void open_manual(const std::string& folder, const char* name) {
  std::string path = fs::exists_in(folder, name) ? fs::resolve(folder, name) : std::string();
  if (path.empty() || !ui::shell().open_document(path))
    ui::msg_box("pdfファイルに関連づけられたアプリケーションが見つかりません", ui::Buttons::OK, ui::Icon::Exclamation,
                kApplicationTitle);
}

std::tm local_now() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return t;
}

}  // namespace

void Form1::help_Click() { open_manual(program_folder_, "Molvette操作説明.pdf"); }
void Form1::helpB_Click() { open_manual(program_folder_, "Molvette商品概説.pdf"); }

void Form1::ver_Click() {
  AboutWindow about(this, program_state().version);
  about.show_modal();
}

void Form1::mnuOpt_Click() {
  CustomWindow custom(this, program_folder_);
  custom.Form_Load();
  custom.show_modal();
}

void Form1::mnuHelpRevrec_Click() {
  auto address = revision_history_address(program_folder_, local_now());
  // The line comes from a file another program writes: only a web address
  // goes to the desktop, never a local program or document.
  if (!address || !ui::is_web_address(*address)) return;
  ui::shell().open_web(*address);
}

void Form1::mnuHelpUpdate_Click() {
  subGetGamen(-1);
  if (funSaveKakunin() == 2) return;
  std::string updater = ui::find_program(program_folder_, "Renovo.exe");
  if (updater.empty()) {
    ui::msg_box("Renovo.exe が見つかりません。", ui::Buttons::OK, ui::Icon::Exclamation, kApplicationTitle);
    return;
  }
  ui::RunRequest r;
  r.program = updater;
  r.args = {"/update"};
  r.folder = program_folder_;
  r.timeout_ms = kUpdaterTimeoutMs;
  r.disable = this;
  ui::RunResult out = ui::runner().run(r);
  if (out.exited_with(3)) end_program(0);
}

void Form1::mnuHelpNewver_Click() {
  ProgramState& st = program_state();
  st.ver_check_flag = !st.ver_check_flag;
  menu("mnuHelpNewver").set_checked(st.ver_check_flag);
}

void Form1::mnuRecentFile_Click(int index) {
  std::string path = recent().caption(index);
  if (fs::is_file(path)) {
    subFileOpen(path, true);
    return;
  }
  ui::msg_box("指定されたファイルが見つかりません。\n [" + path + "]\n\nファイル名およびファイルの保存場所を確認して下さい。",
              ui::Buttons::OK, ui::Icon::Exclamation, "確認");
}

void Form1::mnuFileRecentClear_Click() { recent().clear_list(); }

void Form1::Form_Unload() {
  ScreenServices::call(screen_services().subWriteShdtPath);
  settings_.save(kSettingsApplication, "Settings", "VerCheckFlag", program_state().ver_check_flag ? "True" : "False");
  if (program_state().form2_open) ScreenServices::call(screen_services().close_form2);
}

}  // namespace qdx::app
