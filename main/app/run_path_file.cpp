/*
 * Decides which path the engine is given for the open document and writes it as the single line of
 * DT_PATH. The line is converted to CP932 and ended with CR LF.
 */
#include "main/app/run_path_file.h"

#include "main/app/program_state.h"
#include "platform/fs/names.h"
#include "platform/fs/program_folder.h"
#include "platform/fs/safe_replace.h"
#include "platform/text/cp932.h"

namespace qdx::app {

std::string run_path_line(const std::string& program_folder, const std::string& title, const std::string& base_path) {
  // A document whose title is still kUntitled has no base path of its own, so the engine gets the
  // program folder's "untitled" instead.
  if (title == kUntitled) return fs::join(program_folder, "untitled");
  return base_path;
}

bool funWriteDtPath(const std::string& program_folder, const std::string& title, const std::string& base_path) {
  std::string line = text::to_cp932(run_path_line(program_folder, title, base_path)) + "\r\n";
  return fs::replace_file(fs::resolve(program_folder, "DT_PATH"), line);
}

}  // namespace qdx::app
