// A document run through the engine in a fresh program folder, in process:
// the data store writes the exchange set (the time history of a trial
// included), the installed data files lie beside it, and the engine runs a
// design calculation or the water-level trial to its end, its messages kept
// as "title|text" lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/tests/cp932_lines.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run.h"
#include "engine/run/run_control.h"
#include "examples/tests/message_text.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/design_data.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::examples::testing {

// The installed data files, as the build copies them beside the programs.
inline void install_data(const std::string& folder) {
  namespace fs = std::filesystem;
  const char* env = std::getenv("QDX_DATA_DIR");
  fs::path data = env ? fs::path(env) : fs::path(qdx_source_dir) / "data";
  for (const auto& e : fs::directory_iterator(data)) {
    std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".DAT" || ext == ".dat")) fs::copy_file(e.path(), fs::path(folder) / e.path().filename());
  }
  // The impulse chart file is made by the build into the program folder.
  fs::copy_file(fs::path(QDX_PROGRAM_DIR) / "NAMI", fs::path(folder) / "NAMI");
}

// The lines of a CR LF file without their line ends; a file that ends
// inside a line is a failure.
inline std::vector<std::string> lines_of(const std::string& bytes) { return qdx::testing::crlf_lines(bytes); }

struct EngineInFolder {
  qdx::testing::TempFolder dir;
  std::unique_ptr<engine::Run> run = std::make_unique<engine::Run>();
  int exit_code = -99;
  std::string messages;  // "title|text" lines

  // `base` names the document: its outputs are "<base>…" in the folder.
  EngineInFolder(const data::DesignData& document, bool trial, const std::string& base = "doc") {
    install_data(dir.path());
    auto design = std::make_unique<data::DesignData>(document);
    Sink sink;
    EXPECT_TRUE(data::subWriteDataFiles(*design, "CAL", 1, dir.path(), sink)) << sink.all;
    dir.write("DT_PATH", text::to_cp932(dir.path() + "/" + base) + "\r\n");
    run->folder = dir.path();
    run->trial_mode = trial ? 1 : 0;
    engine::set_message_sink([this](const std::string& kind, const std::string& title, const std::string& text) {
      if (kind == "MSG") messages += title + "|" + text + "\n";
    });
    exit_code = engine::run_to_end(dir.path(), &body, run.get());
    engine::set_message_sink({});
  }

  std::string read(const std::string& name) const { return dir.read(name); }
  std::string utf8(const std::string& name) const { return text::from_cp932(dir.read(name)); }

 private:
  static void body(void* context) { engine::calc_main(*static_cast<engine::Run*>(context)); }

};

}  // namespace qdx::examples::testing
