#include "data/forms/tests/writers_forms.h"

#include <cstdlib>
#include <filesystem>

#include "data/forms/tests/engine_documents.h"
#include "data/forms/tests/engine_variants.h"
#include "data/forms/tests/study_documents.h"

namespace qdx::forms::testing {

namespace fs = std::filesystem;

namespace {

// The reports of every engine variant, of the studies made from each run,
// of a trial and of the floating study.
WritersForms collect() {
  WritersForms out;
  // The run's reports; false when it did not end normally.
  auto reports = [&](const EngineRun& run) {
    if (run.exit_code != 0)
      out.failures.push_back(run.label + ": the engine ended with " + std::to_string(run.exit_code) + "\n" +
                             run.errors);
    for (const std::string& f : report_files(run))
      out.usage.add_document(run.label + "/" + f, run.folder.read(f), run.folder.path());
    return run.exit_code == 0;
  };
  for (const auto& run : variant_runs())
    if (reports(*run)) add_study_reports(*run, out.usage);
  auto trial = run_engine("trial", trial_history, true, {});
  if (reports(*trial)) add_trial_reports(*trial, out.usage);
  add_floating_reports(out.usage);
  return out;
}

}  // namespace

const WritersForms& writers_forms() {
  static const WritersForms forms = collect();
  return forms;
}

std::string forms_folder() {
  const char* env = std::getenv("QDX_DATA_DIR");
  return ((env ? fs::path(env) : fs::path(QDX_SOURCE_DIR) / "data") / "forms").string();
}

}  // namespace qdx::forms::testing
