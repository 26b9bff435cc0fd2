/*
 * Compares the forms named by the writers' documents with the installed templates, and records
 * each disagreement as one line of text in a Findings. compare_forms notes read errors and forms
 * that have no template. It then passes each template that a document uses to compare_one, which
 * finds the differences between sets of field numbers with missing.
 */
#include "data/forms/tests/form_findings.h"

#include <set>

namespace qdx::forms::testing {
namespace {

// Writes the set in ascending order as two-digit numbers inside braces: {3, 12} gives "{03 12}",
// and an empty set gives "{}".
std::string numbers(const std::set<int>& fields) {
  std::string out;
  for (int n : fields) out += (out.empty() ? "" : " ") + std::string(n < 10 ? "0" : "") + std::to_string(n);
  return "{" + out + "}";
}

// The fields of `from` that `in` lacks.
std::set<int> missing(const std::set<int>& from, const std::set<int>& in) {
  std::set<int> out;
  for (int n : from)
    if (!in.count(n)) out.insert(n);
  return out;
}

void compare_one(const FormTemplate& t, const FormUse& use, Findings& out) {
  // A field the template leaves out counts as known, so no document is faulted for filling it, yet
  // it is still listed as unfilled when no document fills it.
  std::set<int> known = t.fields;
  known.insert(t.omitted.begin(), t.omitted.end());
  const std::set<int> unslotted = missing(use.fields, known);
  if (!unslotted.empty()) out.unslotted.push_back(t.name + " " + numbers(unslotted) + " (in " + use.first_seen + ")");
  const std::set<int> never = missing(known, use.fields);
  if (!never.empty()) out.unfilled.push_back(t.name + " " + numbers(never) + " (named in " + use.first_seen + ")");
}

}  // namespace

Findings compare_forms(const FormUsage& usage, const std::vector<FormTemplate>& templates,
                       const std::map<std::string, std::string>& unreached) {
  Findings out;
  std::set<std::string> installed;
  for (const FormTemplate& t : templates) {
    installed.insert(t.name);
    if (!t.error.empty()) out.unreadable.push_back(t.name + ": " + t.error);
  }
  // A form for which run_written holds needs no template.
  for (const auto& [name, use] : usage.forms())
    if (!run_written(name) && !installed.count(name))
      out.without_template.push_back(name + " (first in " + use.first_seen + ")");
  for (const FormTemplate& t : templates) {
    const auto use = usage.forms().find(t.name);
    if (use != usage.forms().end()) {
      compare_one(t, use->second, out);
    } else if (!t.fields.empty() && !unreached.count(t.name)) {
      out.unreached.push_back(t.name + " " + numbers(t.fields));
    }
  }
  // An exception that no longer applies has done its time.
  for (const auto& [name, why] : unreached)
    if (usage.forms().count(name)) out.stale.push_back(name);
  return out;
}

}  // namespace qdx::forms::testing
