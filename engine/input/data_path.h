// "DT_PATH": the one line in the run's folder that names the document, so
// that the per-document outputs (".KSN", ".DMX", ...) land beside it. The
// main program writes the CP932 bytes of the document's base path, or the
// program folder followed by "/untitled" for an untitled document.
#pragma once

#include <string>

#include "engine/run/run.h"
#include "shared/data_path_line.h"

namespace qdx::engine {

struct DataPath {
  // The base path in UTF-8, as the file system wants it: open the outputs
  // named after it by this path, never through Run::path. A base that is
  // not absolute is taken in the run's folder.
  std::string base;
  // The first line of "DT_PATH" as written: CP932 bytes, line end cut.
  std::string line_cp932;
};

// Reads the first line of "DT_PATH". When the file cannot be opened, or its
// first line is longer than kDataPathBytes or names no document (empty,
// ending in "/", holding a NUL), shows `message_utf8` titled "error" and
// ends the run with -1. The writers word the message two ways,
// so each passes its own.
DataPath read_data_path(const Run& run, const std::string& message_utf8);

}  // namespace qdx::engine
