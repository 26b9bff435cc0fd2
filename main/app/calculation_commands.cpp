// The road to the engine and back: the calculation run, the result
// display, report printing through the outside viewer, and the entries of
// the studies and tools that work on the results or the design data.
#include <unistd.h>

#include "main/app/dialog_message_sink.h"
#include "main/app/engine_run.h"
#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/app/result_files.h"
#include "main/app/run_path_file.h"
#include "main/app/screen_services.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/design_data.h"
#include "platform/fs/names.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/program_runner.h"

namespace qdx::app {

namespace {

bool write_set_for_engine(const std::string& folder, const char* set) {
  DialogMessageSink sink;
  data::DesignData& d = data::design_data();
  // A crown that follows the wall must be current in what the engine reads.
  data::set_wave_top_from_wall(d.conditions, d.blocks);
  return data::subWriteDataFiles(d, set, 1, folder, sink);
}

bool any_file_matches(const std::string& folder, const char* pattern) {
  for (const std::string& n : fs::list_files(folder))
    if (fs::wildcard_match(pattern, n)) return true;
  return false;
}

void information(const std::string& text, const char* title) {
  ui::msg_box(text, ui::Buttons::OK, ui::Icon::Information, title);
}

// The viewer is outside the system; its name is matched without regard to
// case, with or without the Windows extension.
std::string viewer_program(const std::string& folder) {
  for (const char* n : {"Lumadoc.EXE", "Lumadoc"}) {
    std::string p = ui::find_program(folder, n);
    if (!p.empty()) return p;
  }
  return {};
}

}  // namespace

void Form1::enter_program_folder() {
  if (::chdir(program_folder_.c_str()) != 0) { /* every file here goes by full path */ }
}

bool Form1::funRunChecks(const char* title) {
  enter_program_folder();
  subGetGamen(-1);
  if (funInpDtChk() == 1) return false;
  if (funSaveKakunin() == 2) return false;
  // Nothing is touched (results, "DT_PATH", "CAL") when no engine can run.
  if (engine_program(program_folder_).empty()) {
    ui::msg_box("計算プログラム（qdxcal）が見つかりません。\n計算を中止します。", ui::Buttons::OK,
                ui::Icon::Exclamation, title);
    return false;
  }
  return true;
}

bool Form1::funWriteRunFiles(const char* title) {
  const data::DocumentState& doc = program_state().document;
  if (!funWriteDtPath(program_folder_, doc.title, doc.base_path)) {
    ui::msg_box("データパスファイル(DT_PATH)に書き込み出来ません。\n計算を中止します。", ui::Buttons::OK,
                ui::Icon::Exclamation, title);
    return false;
  }
  // The engine must never run on the input of an earlier run.
  if (!write_set_for_engine(program_folder_, "CAL")) return false;
  subKekkaKill(program_folder_);
  return true;
}

void Form1::sakusei_Click() {
  const char* title = "計算・帳票作成";
  if (!funRunChecks(title)) return;
  if (!funWriteRunFiles(title)) return;

  EngineRunRequest r;
  r.program_folder = program_folder_;
  r.timeout_ms = engine_timeout_ms;
  r.owner = this;
  r.on_progress = on_engine_progress;
  EngineRunResult out = run_engine(r);
  set_focus();
  if (out.exited_with(1)) return;
  if (!out.exited_with(0)) {
    ui::msg_box(engine_failure_text(out), ui::Buttons::OK, ui::Icon::Critical, title);
    return;
  }
  ScreenServices::call(sv().frmDispResult);
}

void Form1::kekka_Click() {
  enter_program_folder();
  const char* title = "計算結果表示";
  if (!fs::exists_in(program_folder_, "QBTRES.DAT")) {
    information("計算結果データがありません。\r\n計算を実行してください。", title);
    return;
  }
  subGetGamen(-1);
  write_set_for_engine(program_folder_, "EDT");
  if (data::funQbtFilesDiffer(program_folder_, "EDT", "CAL"))
    information("前回の計算よりデータが更新されています。\r\n前回の計算結果を表示します。", title);
  ScreenServices::call(sv().frmDispResult);
}

void Form1::printout_Click() {
  enter_program_folder();
  const char* title = "帳票印刷";
  subGetGamen(-1);
  write_set_for_engine(program_folder_, "EDT");
  bool floating = data::design_data().memory.floating_study_done != 0;
  if (!fs::exists_in(program_folder_, "QBTRES.DAT") && !floating && !any_file_matches(program_folder_, "*TRIAL.PDT")) {
    information("未計算の為、印刷する帳票はありません。", title);
    return;
  }
  // A set that is missing (nothing calculated yet) counts as different:
  // the notice, and printing goes on.
  if (data::funQbtFilesDiffer(program_folder_, "CAL", "EDT"))
    information("前回の計算よりデータが更新されています。\r\n前回の計算結果の印刷を行います。", title);
  std::string viewer = viewer_program(program_folder_);
  if (viewer.empty()) {
    ui::msg_box("Lumadoc.EXE が見つかりません。", ui::Buttons::OK, ui::Icon::Exclamation, title);
    return;
  }
  ui::RunRequest r;
  r.program = viewer;
  r.args = {"/PDTOPEN"};
  r.folder = program_folder_;
  r.timeout_ms = viewer_timeout_ms;
  r.poll_sleep_ms = 10;
  r.disable = this;
  ui::RunResult out = ui::runner().run(r);
  set_enabled(true);
  set_focus();
  if (out.exited_with(0) || out.exited_with(1)) return;
  std::string why = !out.started() ? "Lumadoc.EXE を起動できません。"
                    : out.state == process::ChildState::TimedOut
                        ? "Lumadoc.EXE が制限時間内に終了しないため、終了させました。"
                        : "Lumadoc.EXE が異常終了しました。";
  ui::msg_box(why, ui::Buttons::OK, ui::Icon::Exclamation, title);
}

void Form1::MnuFuyuji_Click() {
  // The block table as it stands before the screens are collected.
  bool caisson = false;
  const auto& blocks = data::design_data().blocks.block_table;
  for (int slot = 0; slot < 20; ++slot) caisson = caisson || blocks[static_cast<size_t>(slot)].block_type == 2;
  subGetGamen(-1);
  if (!caisson) {
    information("ケーソンは登録されていません。キャンセルします。", "浮遊時安定検討");
    return;
  }
  ScreenServices::call(sv().FrmFU);
}

bool Form1::eccentric_results_present() {
  enter_program_folder();
  if (fs::exists_in(program_folder_, "QBTHSK.DAT")) return true;
  information("計算結果ファイル QBTHSK.DAT が開けません!", "偏心傾斜荷重");
  return false;
}

void Form1::henshin_Click() {
  if (!eccentric_results_present()) return;
  ScreenServices::call(sv().frmHarbors, 0);
}

void Form1::henshin_OLD_Click() {
  if (!eccentric_results_present()) return;
  // The window restores the pointer while it loads.
  set_mouse_pointer(ui::Pointer::Hourglass);
  ScreenServices::call(sv().frmFishingPort);
}

void Form1::mnuSuberi_Click() { ScreenServices::call(sv().frmSuberi); }
void Form1::matome_Click() { ScreenServices::call(sv().frmSettle); }
void Form1::mnuCalL_Click() { ScreenServices::call(sv().FrmCalL); }

void Form1::mnuDataMov_Click() {
  subGetGamen(-1);
  ScreenServices::call(sv().FrmMovXY);
  show_all_screens();
  opt_menu(3).set_value(true);
  ScreenServices::call(sv().zentai_Click);
}

void Form1::mnuFileBlkXY_Click() { ScreenServices::call(sv().subExportBlkDxf); }

}  // namespace qdx::app
