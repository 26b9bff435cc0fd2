/*
 * Protects the three trial result files around a run: funTrialBackup copies each readable ".CSV"
 * to its ".BAK" before a run, subTrialKill deletes a stopped run's readable ".CSV" files, and
 * subTrialRestore copies readable ".BAK" files back. Each step first checks the file with
 * funFileChk and reports failures through the message sink instead of throwing.
 */
#include "main/trial/trial_backup.h"

#include <filesystem>
#include <fstream>

#include "platform/fs/names.h"

namespace qdx::trial {

namespace {

// Short names used in the messages, in the same order as kTrialSuffixes so one index serves both.
const char* const kNames[] = {"TURES", "TUTRL", "TUBSP"};

// Overwrites any existing target; a failure sets the error code instead of throwing and gives
// false.
bool copy_over(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
  return !ec;
}

void show(data::MessageSink& messages, const std::string& text) {
  messages.show(data::MessageIcon::Exclamation, data::kApplicationTitle, text);
}

}  // namespace

int funFileChk(const std::string& path) {
  std::error_code ec;
  // A failed check also makes exists give false, so an unreachable path counts as no file.
  if (!std::filesystem::exists(path, ec)) return 1;
  std::ifstream probe(path, std::ios::binary);
  if (!probe.is_open() || !fs::is_file(path)) return 2;
  return 0;
}

int funTrialBackup(const std::string& run_base, data::MessageSink& messages) {
  int result = 0;
  for (int k = 0; k < 3; ++k) {
    const std::string csv = run_base + kTrialSuffixes[k] + ".CSV";
    int probe = funFileChk(csv);
    // A missing file is skipped. An unreadable file (2) or a failed copy falls through to the
    // message and stops the loop.
    if (probe == 1) continue;
    if (probe == 0 && copy_over(csv, run_base + kTrialSuffixes[k] + ".BAK")) {
      result = 1;
      continue;
    }
    show(messages, std::string("トライアル結果ファイル(") + kNames[k] + ")にアクセスできません。\r\n [" + csv +
                       "]\r\n\r\n他のアプリケーションで開いていないか確認して下さい。\r\n処理を中止します。");
    return 2;
  }
  return result;
}

void subTrialKill(const std::string& run_base, data::MessageSink& messages) {
  for (const char* suffix : kTrialSuffixes) {
    const std::string csv = run_base + suffix + ".CSV";
    if (funFileChk(csv) != 0) continue;
    std::error_code ec;
    if (!std::filesystem::remove(csv, ec) || ec)
      show(messages, "トライアル結果ファイルを削除できません。\r\n [" + csv + "]");
  }
}

void subTrialRestore(const std::string& run_base, data::MessageSink& messages) {
  for (const char* suffix : kTrialSuffixes) {
    const std::string bak = run_base + suffix + ".BAK";
    if (funFileChk(bak) != 0) continue;
    const std::string csv = run_base + suffix + ".CSV";
    if (!copy_over(bak, csv)) show(messages, "トライアル結果ファイルを復元できません。\r\n [" + csv + "]");
  }
}

}  // namespace qdx::trial
