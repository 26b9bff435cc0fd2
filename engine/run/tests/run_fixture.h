// Helpers of the engine's tests: a run in a fresh folder, messages captured,
// and the end of a run caught where end_calc would unwind to main.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::engine::testing {

struct Captured {
  std::vector<std::string> messages;  // "title|text"
  Captured() {
    set_message_sink([this](const std::string& kind, const std::string& title, const std::string& text) {
      if (kind == "MSG") messages.push_back(title + "|" + text);
    });
  }
  ~Captured() { set_message_sink({}); }
};

struct RunInFolder {
  qdx::testing::TempFolder dir;
  std::unique_ptr<Run> run = std::make_unique<Run>();
  RunInFolder() { run->folder = dir.path(); }
};

// "DT_PATH" as the main program writes it (CP932, CR LF) for a document
// `name` in the folder: the per-document outputs land beside the run.
inline void write_data_path(const qdx::testing::TempFolder& dir, const std::string& name = "doc") {
  dir.write("DT_PATH", text::to_cp932(dir.path() + "/" + name) + "\r\n");
}

// The status end_calc ends `f` with, or 99 when it returns.
template <typename F>
int ending_status(F f) {
  try {
    f();
  } catch (const EndOfRun& e) {
    return e.status;
  }
  return 99;
}

}  // namespace qdx::engine::testing
