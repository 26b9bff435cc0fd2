// Every form the report writers name has an installed template, every field
// they fill has a slot in it or is left out by name, and every slot of a
// template is a field the writers fill. The forms are gathered from the
// reports of the engine on the example and on variants of it that reach the
// engine's other paths, and from the reports of the studies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/forms/tests/engine_documents.h"
#include "data/forms/tests/engine_variants.h"
#include "data/forms/tests/form_findings.h"
#include "data/forms/tests/form_usage.h"
#include "data/forms/tests/study_documents.h"

namespace qdx::forms::testing {
namespace {

namespace fs = std::filesystem;

// Forms that no document of these fixtures names, each with the reason. Add
// a document that reaches a form rather than an entry here.
const std::map<std::string, std::string>& unreached_forms() {
  static const std::map<std::string, std::string> m = {};
  return m;
}

// The reports of every engine variant, of the studies made from each run,
// of a trial and of the floating study. `failures` gets the runs that did
// not end normally.
void collect(FormUsage& usage, std::vector<std::string>& failures) {
  // The run's reports; false when it did not end normally.
  auto reports = [&](const EngineRun& run) {
    if (run.exit_code != 0)
      failures.push_back(run.label + ": the engine ended with " + std::to_string(run.exit_code) + "\n" + run.errors);
    for (const std::string& f : report_files(run)) usage.add_document(run.label + "/" + f, run.folder.read(f));
    return run.exit_code == 0;
  };
  for (const auto& run : variant_runs())
    if (reports(*run)) add_study_reports(*run, usage);
  auto trial = run_engine("trial", trial_history, true, {});
  if (reports(*trial)) add_trial_reports(*trial, usage);
  add_floating_reports(usage);
}

std::string forms_folder() {
  const char* env = std::getenv("QDX_DATA_DIR");
  return ((env ? fs::path(env) : fs::path(QDX_SOURCE_DIR) / "data") / "forms").string();
}

std::string listed(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& i : items) out += "  " + i + "\n";
  return out;
}

TEST(InstalledForms, EveryFormTheWritersNameHasATemplateAndEveryFieldOfATemplateIsFilled) {
  FormUsage usage;
  std::vector<std::string> failures;
  collect(usage, failures);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  for (const std::string& u : usage.unreadable()) ADD_FAILURE() << u;

  const Findings f = compare_forms(usage, installed_templates(forms_folder()), unreached_forms());
  EXPECT_TRUE(f.unreadable.empty()) << "Templates that cannot be read:\n" << listed(f.unreadable);
  EXPECT_TRUE(f.without_template.empty()) << "Forms the writers name that have no template in data/forms:\n"
                                          << listed(f.without_template);
  EXPECT_TRUE(f.unslotted.empty()) << "Fields the writers fill that their template neither slots nor leaves out "
                                       "with #OMIT:\n"
                                    << listed(f.unslotted);
  EXPECT_TRUE(f.unfilled.empty()) << "Template fields (slots or #OMIT) no document fills:\n" << listed(f.unfilled);
  EXPECT_TRUE(f.unreached.empty()) << "Templates of forms no document names (add a document that reaches the "
                                      "form, or the form and the reason to unreached_forms()):\n"
                                   << listed(f.unreached);
  EXPECT_TRUE(f.stale.empty()) << "Forms of unreached_forms() that the documents now name:\n" << listed(f.stale);
}

}  // namespace
}  // namespace qdx::forms::testing
