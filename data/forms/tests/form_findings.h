// What the installed templates and the forms the writers name say of each
// other: forms without template, fields a document fills that its template
// neither slots nor leaves out, template fields no document fills, and
// templates of forms no document names.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/forms/tests/form_usage.h"

namespace qdx::forms::testing {

struct Findings {
  std::vector<std::string> unreadable, without_template, unslotted, unfilled, unreached, stale;
};

// `unreached` lists forms that no document names on purpose, each with the
// reason; an entry the documents do name is stale.
Findings compare_forms(const FormUsage& usage, const std::vector<FormTemplate>& templates,
                       const std::map<std::string, std::string>& unreached);

}  // namespace qdx::forms::testing
