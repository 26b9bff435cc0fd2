// Every form the report writers name has an installed template, and every
// slot of a template is a field the writers fill. The forms are gathered
// from the reports of the engine on the example and on variants of it that
// reach the engine's other paths, and from the reports of the studies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/forms/tests/engine_documents.h"
#include "data/forms/tests/engine_variants.h"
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
  auto engine = [&](const std::string& label, const DocumentEdit& edit, bool trial,
                    const std::vector<ExtraFile>& extra) {
    auto run = run_engine(label, edit, trial, extra);
    if (run->exit_code != 0)
      failures.push_back(label + ": the engine ended with " + std::to_string(run->exit_code) + "\n" + run->errors);
    for (const std::string& f : report_files(*run)) usage.add_document(label + "/" + f, run->folder.read(f));
    return run;
  };
  for (const Variant& v : engine_variants()) {
    auto run = engine(v.label, v.edit, false, v.extra);
    if (run->exit_code == 0) add_study_reports(*run, usage);
  }
  auto trial = engine("trial", trial_history, true, {});
  if (trial->exit_code == 0) add_trial_reports(*trial, usage);
  add_floating_reports(usage);
}

std::string forms_folder() {
  const char* env = std::getenv("QDX_DATA_DIR");
  return ((env ? fs::path(env) : fs::path(QDX_SOURCE_DIR) / "data") / "forms").string();
}

std::string numbers(const std::set<int>& fields) {
  std::string out;
  for (int n : fields) out += (out.empty() ? "" : " ") + std::string(n < 10 ? "0" : "") + std::to_string(n);
  return "{" + out + "}";
}

std::string listed(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& i : items) out += "  " + i + "\n";
  return out;
}

struct Findings {
  std::vector<std::string> unreadable, without_template, unfilled, unreached, stale;
};

Findings compare(const FormUsage& usage, const std::vector<FormTemplate>& templates) {
  Findings out;
  std::set<std::string> installed;
  for (const FormTemplate& t : templates) {
    installed.insert(t.name);
    if (!t.error.empty()) out.unreadable.push_back(t.name + ": " + t.error);
  }
  for (const auto& [name, use] : usage.forms())
    if (!run_written(name) && !installed.count(name))
      out.without_template.push_back(name + " (first in " + use.first_seen + ")");
  for (const FormTemplate& t : templates) {
    const auto use = usage.forms().find(t.name);
    if (use == usage.forms().end()) {
      if (!t.fields.empty() && !unreached_forms().count(t.name))
        out.unreached.push_back(t.name + " " + numbers(t.fields));
      continue;
    }
    std::set<int> never;
    for (int n : t.fields)
      if (!use->second.fields.count(n)) never.insert(n);
    if (!never.empty())
      out.unfilled.push_back(t.name + " " + numbers(never) + " (named in " + use->second.first_seen + ")");
  }
  // An exception that no longer applies has done its time.
  for (const auto& [name, why] : unreached_forms())
    if (usage.forms().count(name)) out.stale.push_back(name);
  return out;
}

TEST(InstalledForms, EveryFormTheWritersNameHasATemplateAndEveryFieldOfATemplateIsFilled) {
  FormUsage usage;
  std::vector<std::string> failures;
  collect(usage, failures);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  for (const std::string& u : usage.unreadable()) ADD_FAILURE() << u;

  const Findings f = compare(usage, installed_templates(forms_folder()));
  EXPECT_TRUE(f.unreadable.empty()) << "Templates that cannot be read:\n" << listed(f.unreadable);
  EXPECT_TRUE(f.without_template.empty()) << "Forms the writers name that have no template in data/forms:\n"
                                          << listed(f.without_template);
  EXPECT_TRUE(f.unfilled.empty()) << "Template fields no document fills:\n" << listed(f.unfilled);
  EXPECT_TRUE(f.unreached.empty()) << "Templates of forms no document names (add a document that reaches the "
                                      "form, or the form and the reason to unreached_forms()):\n"
                                   << listed(f.unreached);
  EXPECT_TRUE(f.stale.empty()) << "Forms of unreached_forms() that the documents now name:\n" << listed(f.stale);
}

}  // namespace
}  // namespace qdx::forms::testing
