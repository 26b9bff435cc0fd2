#include "engine/run/run_files.h"

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/fs/names.h"

namespace qdx::engine {

std::string missing_conditions_file_message(const std::string& upper_name) {
  return "条件設定ファイル (" + upper_name +
         ") が見つかりません。\nインストールが正常に行われていない可能性があります。";
}

text::CFile open_input(const Run& run, const std::string& name, const std::string& message_utf8) {
  text::CFile f(std::fopen(run.path(name).c_str(), "rb"));
  if (f) return f;
  show_message("error", message_utf8);
  end_calc(-1);
}

namespace {
[[noreturn]] void cannot_create(const std::string& name) {
  show_message("error", "ファイル (" + name + ") が作成できません。\n計算を中止します。");
  end_calc(-1);
}
}  // namespace

text::CFile open_output(const Run& run, const std::string& name) {
  std::string path = run.path(name);
  text::CFile f = text::CFile::output(std::fopen(path.c_str(), "wb"), path);
  if (f) return f;
  cannot_create(name);
}

void stop_on_failed_output() {
  std::string path = text::first_failed_output();
  if (path.empty()) return;
  cannot_create(path.substr(path.find_last_of('/') + 1));
}

void check_count(int value, int max, const char* file_name, const char* what_utf8) {
  if (value >= 0 && value <= max) return;
  show_message("error", std::string(file_name) + " の " + what_utf8 + " (" + std::to_string(value) +
                            ") が範囲 0～" + std::to_string(max) + " を外れています。\n計算を中止します。");
  end_calc(-1);
}

void check_index(int value, int size, const char* file_name, const char* what_utf8) {
  check_count(value, size - 1, file_name, what_utf8);
}

}  // namespace qdx::engine
