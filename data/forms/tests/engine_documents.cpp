/*
 * Runs the example document, edited per test, through the engine in a fresh temporary program
 * folder, and keeps that folder for later reading. run_engine copies in the installed data and any
 * extra files, then writes the exchange set and DT_PATH. It then starts the engine there and
 * gathers its stderr and exit code into an EngineRun. report_files lists the report documents that
 * run left behind.
 */
#include "data/forms/tests/engine_documents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "examples/example_document.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/message_sink.h"
#include "platform/process/child_process.h"
#include "platform/text/cp932.h"

namespace qdx::forms::testing {

namespace fs = std::filesystem;

namespace {

// Collects each message the set writer shows as a "title: text" line, so that a failed write can
// be reported through EngineRun::errors.
struct KeptMessages : data::MessageSink {
  std::string all;
  void show(data::MessageIcon, const std::string& title, const std::string& text) override {
    all += title + ": " + text + "\n";
  }
};

// The installed data files, as the build copies them beside the programs,
// and the impulse chart file the build makes.
void install_data(const std::string& folder) {
  // QDX_DATA_DIR, when set, takes the place of the source tree's data folder.
  const char* env = std::getenv("QDX_DATA_DIR");
  const fs::path data = env ? fs::path(env) : fs::path(QDX_SOURCE_DIR) / "data";
  for (const auto& e : fs::directory_iterator(data))
    if (e.is_regular_file() && e.path().filename() != "CMakeLists.txt")
      fs::copy_file(e.path(), fs::path(folder) / e.path().filename());
  fs::copy_file(fs::path(QDX_PROGRAM_DIR) / "NAMI", fs::path(folder) / "NAMI");
}

}  // namespace

std::unique_ptr<EngineRun> run_engine(const std::string& label, const DocumentEdit& edit, bool trial,
                                      const std::vector<ExtraFile>& extra, const std::string& engine) {
  auto run = std::make_unique<EngineRun>();
  run->label = label;
  install_data(run->folder.path());
  for (const ExtraFile& f : extra) run->folder.write(f.name, f.bytes);
  examples::make_caisson_breakwater(*run->design);
  if (edit) edit(*run->design);
  KeptMessages sink;
  // If the write fails, the engine is never started and exit_code stays -1.
  if (!data::subWriteDataFiles(*run->design, "CAL", 1, run->folder.path(), sink)) {
    run->errors = sink.all;
    return run;
  }
  run->folder.write("DT_PATH", text::to_cp932(run->folder.path() + "/" + label) + "\r\n");
  process::ChildProcess child;
  child.capture_stderr(true);
  const fs::path program = engine.empty() ? fs::path(QDX_PROGRAM_DIR) / "qdxcal" : fs::path(engine);
  const std::string qdxcal = fs::absolute(program).string();
  std::vector<std::string> args;
  if (trial) args.push_back("TRIAL");
  if (!child.start(qdxcal, args, run->folder.path())) {
    run->errors = child.error();
    return run;
  }
  // The progress lines are drained while the engine runs, so that it never
  // waits on a full pipe.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
  while (child.poll() == process::ChildState::Running && std::chrono::steady_clock::now() < deadline) {
    run->errors += child.read_stderr();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // When the deadline passes first, the exit code is set only if the engine exits within one more
  // second. Otherwise it stays -1.
  if (child.wait(1000) == process::ChildState::Exited) run->exit_code = child.exit_code();
  // A last read picks up lines written after the final poll.
  run->errors += child.read_stderr();
  return run;
}

std::vector<std::string> report_files(const EngineRun& run) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(run.folder.path())) {
    std::string ext = e.path().extension().string();
    // Upper-casing lets ".pdt" count as ".PDT".
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    if (e.is_regular_file() && ext == ".PDT") out.push_back(e.path().filename().string());
  }
  // Sorting gives an order that does not depend on how the directory is iterated.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace qdx::forms::testing
