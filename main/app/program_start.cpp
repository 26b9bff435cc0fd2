/*
 * Runs the program's start in a fixed order: the application object and title, the document file
 * types, the program folder, the single-instance guard and the settings store. main_prelude then
 * decides whether to go on, recording the instance result and VerCheckFlag in the shared
 * ProgramState. Only after it agrees is Form1 built, its end_program hook set, the subsystems
 * installed and its load steps run. Only then is the window shown and the event loop entered. A
 * refusal returns 0 before any window exists.
 */
#include "main/app/program_start.h"

#include <unistd.h>

#include <cstdlib>

#include "main/app/document_file_types.h"
#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "platform/fs/program_folder.h"
#include "platform/text/number_text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/program_runner.h"
#include "platform/ui/single_instance.h"

namespace qdx::app {

// OR-ing each character with 0x20 folds ASCII capitals to lower case, so " TRUE " trims to "TRUE"
// and matches. "0.0" parses to zero and "abc" does not parse, so both give false.
bool setting_is_true(const std::string& text) {
  std::string t(text::trim_blanks(text));
  if (t.size() == 4 && (t[0] | 0x20) == 't' && (t[1] | 0x20) == 'r' && (t[2] | 0x20) == 'u' && (t[3] | 0x20) == 'e')
    return true;
  auto n = text::parse_real(t);
  return n && *n != 0;
}

// The instance result is stored before the early return, so later code can still read why the
// start stopped.
bool main_prelude(const std::string& program_folder, ui::SettingsStore& settings, bool another_instance) {
  ProgramState& st = program_state();
  st.another_instance_at_start = another_instance;
  if (another_instance) {
    ui::msg_box("このアプリケーションは既に起動しています。", ui::Buttons::OK, ui::Icon::Critical, "ロードエラー");
    return false;
  }
  // An absent key reads as "False", so the updater runs only when the setting was written as true.
  st.ver_check_flag = setting_is_true(settings.get(kSettingsApplication, "Settings", "VerCheckFlag", "False"));
  if (!st.ver_check_flag) return true;
  // No window exists yet; a missing or failing updater does not stop the
  // start, only its exit code 3 does.
  std::string updater = ui::find_program(program_folder, "Renovo.exe");
  if (updater.empty()) return true;
  ui::RunRequest r;
  r.program = updater;
  r.folder = program_folder;
  r.timeout_ms = kUpdaterTimeoutMs;
  // Only an exit code of 3 ends the start; any other result of the run lets the program go on.
  return !ui::runner().run(r).exited_with(3);
}

// With an empty install, Form_Load still runs and every ScreenServices hook stays a do-nothing.
void start_main_window(Form1& form, const InstallSubsystems& install) {
  if (install) install(form);
  form.Form_Load();
}

int qdx_main(int argc, char** argv, const InstallSubsystems& install) {
  ui::Application app(argc, argv);
  ui::set_application_title(kApplicationTitle);
  register_document_file_types();
  std::string folder = fs::program_folder();
  // The guard is a local of this function, so it holds for the whole event loop until qdx_main
  // returns.
  ui::SingleInstance instance("Qbt_win5-qdxmain");
  ui::SettingsStore settings;
  // Returning here skips building Form1 entirely.
  if (!main_prelude(folder, settings, instance.another_running())) return 0;
  Form1 form(folder, settings);
  // The updater's exit code 3 ends the program at once, without the
  // closing steps of the window.
  form.end_program = [](int code) { std::_Exit(code); };
  start_main_window(form, install);
  form.show();
  // The event loop's result becomes the program's exit code.
  return app.run();
}

}  // namespace qdx::app
