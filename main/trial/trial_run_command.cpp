#include "main/trial/trial_run_command.h"

#include "main/app/dialog_message_sink.h"
#include "main/app/engine_run.h"
#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/app/run_path_file.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/design_data.h"
#include "main/trial/frm_tu_wtl_res.h"
#include "main/trial/trial_backup.h"
#include "main/trial/trial_notice.h"
#include "platform/fs/names.h"
#include "platform/ui/dialogs.h"

namespace qdx::trial {

namespace {

constexpr const char* kRunTitle = "水位トライアル計算";

void give_back(app::Form1& form) {
  form.set_enabled(true);
  form.set_focus();
}

// Every end but a normal one leaves partial files: they go, and the copies
// of the run before may come back.
void after_failed_run(const app::EngineRunResult& out, const std::string& run_base, int backup) {
  if (!out.exited_with(1) && !out.stopped)
    ui::msg_box(app::engine_failure_text(out), ui::Buttons::OK, ui::Icon::Critical, kRunTitle);
  app::DialogMessageSink sink;
  subTrialKill(run_base, sink);
  if (backup != 1) return;
  ui::Answer a = ui::msg_box(
      "トライアル計算はキャンセルされました。\r\n前回のトライアル結果はBAKファイルとして保存されています。\r\n"
      "ファイルを復元しますか？",
      ui::Buttons::YesNo, ui::Icon::Question, app::kApplicationTitle);
  if (a == ui::Answer::Yes) subTrialRestore(run_base, sink);
}

}  // namespace

void mnuCalWTrial_Click(app::Form1& form) {
  if (!form.funRunChecks(kRunTitle)) return;
  const data::DocumentState& doc = app::program_state().document;
  const std::string run_base = app::run_path_line(doc.program_folder, doc.title, doc.base_path);
  // The copies come first, so that a file in use stops the run before the
  // previous outputs are deleted and the exchange files rewritten.
  form.set_enabled(false);
  app::DialogMessageSink sink;
  const int backup = funTrialBackup(run_base, sink);
  if (backup == 2 || !form.funWriteRunFiles(kRunTitle)) {
    give_back(form);
    return;
  }
  app::EngineRunRequest r;
  r.program_folder = doc.program_folder;
  r.args = {"TRIAL"};
  r.trial = true;
  r.timeout_ms = form.engine_timeout_ms;
  r.owner = &form;
  r.on_progress = form.on_engine_progress;
  app::EngineRunResult out = app::run_engine(r);
  give_back(form);
  if (out.exited_with(0)) {
    show_FrmTuWtlRes(&form);
    return;
  }
  after_failed_run(out, run_base, backup);
  give_back(form);
}

void mnuCalWTrialDisp_Click(app::Form1& form) {
  const data::DocumentState& doc = app::program_state().document;
  if (doc.title == app::kUntitled) {
    trial_notice("データが読み込まれていません。\r\n対象ファイルを開いて下さい。");
    return;
  }
  if (!fs::is_file(doc.base_path + "_TURES.CSV")) {
    trial_notice("水位トライアル結果ファイルが見つかりません。\r\n計算を実行して下さい。");
    return;
  }
  form.subGetGamen(-1);
  data::DesignData& d = data::design_data();
  data::set_wave_top_from_wall(d.conditions, d.blocks);
  app::DialogMessageSink sink;
  data::subWriteDataFiles(d, "EDT", 1, doc.program_folder, sink);
  if (data::funQbtFilesDiffer(doc.program_folder, "EDT", "CAL"))
    ui::msg_box("前回のトライアル計算よりデータが更新されています。\r\n前回の計算結果を表示します。", ui::Buttons::OK,
                ui::Icon::Information, "計算結果表示");
  show_FrmTuWtlRes(&form);
}

}  // namespace qdx::trial
