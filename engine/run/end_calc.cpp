#include "engine/run/end_calc.h"

#include <exception>
#include <new>

#include "engine/run/messages.h"
#include "platform/fs/names.h"
#include "platform/fs/safe_replace.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

void end_calc(int status) { throw EndOfRun{status}; }

bool write_mode_flag(const std::string& folder, int status) {
  return fs::replace_file(fs::resolve(folder, "mode.flg"), std::to_string(status) + "\r\n");
}

int run_to_end(const std::string& folder, void (*body)(void*), void* context) {
  int status = 0;
  text::clear_failed_outputs();
  try {
    body(context);
  } catch (const EndOfRun& e) {
    status = e.status;
  } catch (const std::bad_alloc&) {
    show_message("error", "メモリが不足しています。処理を中止します。");
    status = -1;
  } catch (const std::exception& e) {
    show_message("error", std::string("計算中にエラーが発生しました。処理を中止します。\n") + e.what());
    status = -1;
  }
  // Files still open when the run ended are closed by now: none of them may
  // be incomplete under a normal end.
  std::string failed = text::first_failed_output();
  if (status == 0 && !failed.empty()) {
    show_message("error", "ファイル (" + failed.substr(failed.find_last_of('/') + 1) +
                              ") が作成できません。\n計算を中止します。");
    status = -1;
  }
  if (!write_mode_flag(folder, status)) {
    show_message("error", "mode.flg に書き込めません。");
    return 1;
  }
  return exit_code_of(status);
}

}  // namespace qdx::engine
