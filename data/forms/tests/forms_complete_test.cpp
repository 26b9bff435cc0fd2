// Every form the report writers name has an installed template, every field
// they fill has a slot in it or is left out by name, and every slot of a
// template is a field the writers fill. The forms are gathered from the
// reports of the engine on the example and on variants of it that reach the
// engine's other paths, and from the reports of the studies.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/forms/tests/form_findings.h"
#include "data/forms/tests/form_usage.h"
#include "data/forms/tests/writers_forms.h"

namespace qdx::forms::testing {
namespace {

// Forms that no document of these fixtures names, each with the reason. Add
// a document that reaches a form rather than an entry here.
const std::map<std::string, std::string>& unreached_forms() {
  static const std::map<std::string, std::string> m = {};
  return m;
}

std::string listed(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& i : items) out += "  " + i + "\n";
  return out;
}

TEST(InstalledForms, EveryFormTheWritersNameHasATemplateAndEveryFieldOfATemplateIsFilled) {
  const WritersForms& writers = writers_forms();
  const FormUsage& usage = writers.usage;
  for (const std::string& f : writers.failures) ADD_FAILURE() << f;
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
