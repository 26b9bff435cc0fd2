/*
 * Imports a time-history file. The user picks a file, its bytes are parsed with the document's
 * rounding settings, and only a successful parse replaces the document's history. On success, the
 * trial's calculation window is reset to run from 0 to the last sample time.
 */
#include "main/trial/history_import_command.h"

#include <filesystem>
#include <optional>
#include <string>

#include "main/app/program_state.h"
#include "main/trial/time_history_import.h"
#include "platform/text/fields.h"
#include "platform/ui/dialogs.h"

namespace qdx::trial {

int funReadTuWtlFile(data::DesignData& d) {
  ui::FileRequest request;
  request.filter = "時刻歴水位ファイル (*.*)|*.*";
  request.initial_folder = app::program_state().document.program_folder;
  request.file_must_exist = true;
  std::optional<std::string> path = ui::dialogs().open_file(request);
  if (!path) return 1;

  std::string bytes;
  const std::string title = std::filesystem::path(*path).filename().string();
  std::optional<data::TimeHistory> read;
  // A failed read and a failed parse both leave read empty and get the same message.
  if (text::read_file_bytes(*path, bytes)) read = read_time_history_import(bytes, title, data::rounding_settings(d));
  if (!read) {
    ui::msg_box("データが正しく読めない！");
    return 1;
  }
  d.time_history = std::move(*read);
  d.conditions.trial.trial_time_from = 0;
  d.conditions.trial.trial_time_to = d.time_history.sample_time[static_cast<size_t>(d.time_history.sample_count) - 1];
  return 0;
}

}  // namespace qdx::trial
