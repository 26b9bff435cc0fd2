#include "engine/run/end_calc.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <new>

#include "engine/run/messages.h"
#include "platform/fs/names.h"
#include "platform/fs/write_fault.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

void end_calc(int status) { throw EndOfRun{status}; }

bool clear_mode_flag(const std::string& folder) {
  const std::string path = fs::resolve(folder, "mode.flg");
  if (std::remove(path.c_str()) == 0 || errno == ENOENT) return true;
  // A folder that allows no deleting may still allow emptying the file.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  return f != nullptr && std::fclose(f) == 0;
}

// Written in place rather than beside and renamed: a full disk refuses the
// copy a rename needs. A write that fails takes the file away again.
bool write_mode_flag(const std::string& folder, int status) {
  const std::string path = fs::resolve(folder, "mode.flg");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const std::string line = std::to_string(status) + "\r\n";
  bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
  ok = std::fclose(f) == 0 && ok && !fs::write_fails(path);
  if (!ok) std::remove(path.c_str());
  return ok;
}

int run_to_end(const std::string& folder, void (*body)(void*), void* context) {
  // The status of an earlier run goes first: whatever stops this one, the
  // file never tells a status this run did not reach.
  if (!clear_mode_flag(folder)) {
    show_message("error", "mode.flg に書き込めません。");
    return 1;
  }
  int status = 0;
  text::clear_failed_outputs();
  try {
    body(context);
  } catch (const EndOfRun& e) {
    status = e.status;
  } catch (const text::NonFiniteNumber& e) {
    // A computed value no report may print: its own message says where.
    show_message("error", e.what());
    status = -1;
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
