// Documents through the built engine: the example document and variants of
// it that switch on the engine's other paths, each run by qdxcal in a
// program folder of its own, whose reports and result files stay for the
// studies that read them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/datastore/design_data.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::forms::testing {

using DocumentEdit = std::function<void(data::DesignData&)>;

struct EngineRun {
  std::string label;
  qdx::testing::TempFolder folder;
  std::unique_ptr<data::DesignData> design = std::make_unique<data::DesignData>();
  int exit_code = -1;
  std::string errors;  // the engine's message lines and anything else it printed
};

// A file of the program folder beside the installed ones (a switch file).
struct ExtraFile {
  std::string name, bytes;
};

// The example with `edit` applied, written as an exchange set into a fresh
// program folder and run there (`qdxcal`, or `qdxcal TRIAL`): the build's
// engine, or the one at `qdxcal`.
std::unique_ptr<EngineRun> run_engine(const std::string& label, const DocumentEdit& edit, bool trial = false,
                                      const std::vector<ExtraFile>& extra = {}, const std::string& qdxcal = {});

// The report documents (".PDT") the run left in its folder, by file name.
std::vector<std::string> report_files(const EngineRun& run);

}  // namespace qdx::forms::testing
