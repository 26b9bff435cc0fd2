// The comparison of templates with the forms the documents name, on a tiny
// forms folder: a field without slot passes only where its template leaves
// it out by name; a form without template and a field neither slotted nor
// left out are found.
#include <gtest/gtest.h>

#include <string>

#include "data/forms/tests/form_findings.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/tests/cp932_lines.h"
#include "platform/text/cp932.h"

namespace qdx::forms::testing {
namespace {

using qdx::testing::TempFolder;

std::string cp(const std::string& utf8) { return qdx::testing::cp932_lines(utf8); }

// A document naming the sliding form with the fields 00, 01, 21 and 25,
// and a form that has no template.
constexpr const char* kDocument =
    "安定\n  26  12  14  11  50  57        sample\n"
    "$0  AN.PFM\n00  1.000\n01  2.000\n21  0.000\n25  0.000\n"
    "$0  NONE.PFM\n00  x\n$E\n";

Findings findings(const std::string& an_template) {
  TempFolder forms;
  forms.write("AN.PFM", cp(an_template));
  FormUsage usage;
  usage.add_document("08SHOUSA.PDT", cp(kDocument));
  EXPECT_TRUE(usage.unreadable().empty());
  return compare_forms(usage, installed_templates(forms.path()), {});
}

TEST(FormFindings, AFieldWithoutSlotPassesOnlyWhereItsTemplateLeavesItOut) {
  const Findings named = findings("AN.PFM\n1\nFs = {00 } / {01 }\n#OMIT 21 25\n");
  EXPECT_TRUE(named.unslotted.empty());
  EXPECT_TRUE(named.unfilled.empty());
  EXPECT_TRUE(named.unreadable.empty());

  const Findings one_named = findings("AN.PFM\n1\nFs = {00 } / {01 }\n#OMIT 21\n");
  EXPECT_EQ(one_named.unslotted, (std::vector<std::string>{"AN.PFM {25} (in 08SHOUSA.PDT)"}));

  const Findings unnamed = findings("AN.PFM\n1\nFs = {00 } / {01 }\n");
  EXPECT_EQ(unnamed.unslotted, (std::vector<std::string>{"AN.PFM {21 25} (in 08SHOUSA.PDT)"}));
}

TEST(FormFindings, AFormWithoutTemplateAndNamesNoDocumentFills) {
  const Findings f = findings("AN.PFM\n1\nFs = {00 } / {01 }\n#OMIT 21 25 27\n");
  EXPECT_EQ(f.without_template, (std::vector<std::string>{"NONE.PFM (first in 08SHOUSA.PDT)"}));
  // A left-out field no writer fills is as stale as a slot none fills.
  EXPECT_EQ(f.unfilled, (std::vector<std::string>{"AN.PFM {27} (named in 08SHOUSA.PDT)"}));
}

}  // namespace
}  // namespace qdx::forms::testing
