/*
 * Exports the blocks for conversion to DXF by an outside program. The plot file and the
 * converter's control file are both written into the program folder as CP932 text, in that order,
 * and any failed write shows its message and stops the export. The converter then runs in that
 * folder with the form disabled and a timeout. After it, the form is enabled again and the user is
 * told whether it ended normally, could not start, timed out or failed.
 */
#include "main/section/dxf_export.h"

#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/datastore/design_data.h"
#include "main/section/plot_file.h"
#include "platform/fs/program_folder.h"
#include "platform/fs/safe_replace.h"
#include "platform/text/cp932.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/program_runner.h"

namespace qdx::section {

namespace {

constexpr const char* kDxfSuffix = "-断面図.DXF";

// The file's name appears in the failure message.
bool write_cp932(const std::string& path, const std::string& utf8, const char* name) {
  if (fs::replace_file(path, text::to_cp932(utf8))) return true;
  ui::msg_box(std::string("ファイル(") + name + ")に書き込み出来ません。", ui::Buttons::OK, ui::Icon::Exclamation);
  return false;
}

// Outside the system: matched without regard to case, with or without the
// Windows extension.
std::string converter_program(const std::string& folder) {
  // The name with the extension is tried first; the first one found wins, and an empty result
  // means neither was found.
  for (const char* n : {"Vectrel.EXE", "Vectrel"}) {
    std::string p = ui::find_program(folder, n);
    if (!p.empty()) return p;
  }
  return {};
}

void warn(const char* text) { ui::msg_box(text, ui::Buttons::OK, ui::Icon::Exclamation); }

}  // namespace

std::string dxf_path_of(const std::string& base_path, bool untitled) {
  // A base "wall" gives "wall-断面図.DXF"; an untitled document gives only "-断面図.DXF".
  return (untitled ? std::string() : base_path) + kDxfSuffix;
}

void subExportBlkDxf(app::Form1& form) {
  const data::DocumentState& doc = app::program_state().document;
  const std::string& folder = doc.program_folder;
  const std::string plot_path = fs::join(folder, kPlotFileName);
  // The plot file must exist before the control file names it.
  if (!write_cp932(plot_path, plot_file_text(data::design_data().blocks), kPlotFileName)) return;
  const std::string dxf = dxf_path_of(doc.base_path, doc.title == app::kUntitled);
  if (!write_cp932(fs::join(folder, kDxfControlFileName), dxf_control_text(plot_path, dxf), kDxfControlFileName))
    return;
  const std::string program = converter_program(folder);
  if (program.empty()) {
    warn("Vectrel.EXE が見つかりません。");
    return;
  }
  ui::RunRequest r;
  r.program = program;
  r.folder = folder;
  r.timeout_ms = dxf_converter_timeout_ms;
  r.poll_sleep_ms = 10;
  // A second export would replace the files the converter is reading.
  r.disable = &form;
  const ui::RunResult out = ui::runner().run(r);
  // The form is enabled and focused again, whatever the run's outcome.
  form.set_enabled(true);
  form.set_focus();
  // Exit code 1 ends like 0.
  if (out.exited_with(0) || out.exited_with(1)) {
    ui::msg_box("DXF-Make END", ui::Buttons::OK, ui::Icon::None);
    return;
  }
  // The checks run in order: not started, then timed out, then any other ending, such as an exit
  // code other than 0 or 1.
  warn(!out.started()                                     ? "Vectrel.EXE を起動できません。"
       : out.state == process::ChildState::TimedOut ? "Vectrel.EXE が制限時間内に終了しないため、終了させました。"
                                                       : "Vectrel.EXE が異常終了しました。");
}

}  // namespace qdx::section
