/*
 * Reads the first line of the run folder's "DT_PATH" and turns it into the base path for the
 * per-document outputs, showing the caller's message and ending the run with -1 when the line is
 * unusable.
 */
#include "engine/input/data_path.h"

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"

namespace qdx::engine {

DataPath read_data_path(const Run& run, const std::string& message_utf8) {
  DataPath p;
  if (!read_data_path_line(run.path("DT_PATH"), p.line_cp932)) {
    show_message("error", message_utf8);
    end_calc(-1);
  }
  p.base = data_path_base(p.line_cp932, run.folder);
  return p;
}

}  // namespace qdx::engine
