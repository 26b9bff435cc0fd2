// A check run by hand: the completeness test's documents through another
// build's engine (QDX_COMPARE_QDXCAL names its qdxcal) give the same files
// as through this build's, line for line, but for the run's time; a change
// of the reports' texts shows as the lines that differ. Skipped without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/forms/tests/engine_documents.h"
#include "data/forms/tests/engine_variants.h"
#include "platform/text/cp932.h"

namespace qdx::forms::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> files_of(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    out.push_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// A run's own marks, which no two runs share: its program folder (in the
// path files) and its time (in every report's stamp line and the result
// files' headers: six numbers between blanks or commas).
struct RunMarks {
  std::string folder;
  std::regex stamp;
};

RunMarks marks_of(const EngineRun& run) {
  const std::vector<std::string> stamp_line = lines_of(run.folder.read("00CHKLST.PDT"));
  std::istringstream numbers(stamp_line.size() > 1 ? stamp_line[1] : "");
  std::string pattern;
  for (int k = 0, n = 0; k < 6 && numbers >> n; ++k) pattern += (k ? "[ ,]+" : " *") + std::to_string(n);
  return {text::to_cp932(run.folder.path()), std::regex(pattern.empty() ? "$^" : pattern)};
}

std::string normalized(std::string line, const RunMarks& marks) {
  for (std::size_t at; (at = line.find(marks.folder)) != std::string::npos;)
    line.replace(at, marks.folder.size(), "<folder>");
  return std::regex_replace(line, marks.stamp, "<time>");
}

// The lines of two versions of a file that differ, the runs' own marks
// aside.
std::vector<std::string> differing(const std::string& name, const std::string& a, const std::string& b,
                                   const RunMarks& marks_a, const RunMarks& marks_b) {
  std::vector<std::string> out;
  const std::vector<std::string> la = lines_of(a), lb = lines_of(b);
  for (std::size_t k = 0; k < std::max(la.size(), lb.size()); ++k) {
    const std::string x = k < la.size() ? normalized(la[k], marks_a) : "(none)";
    const std::string y = k < lb.size() ? normalized(lb[k], marks_b) : "(none)";
    if (x == y) continue;
    out.push_back(name + " line " + std::to_string(k + 1) + ":\n    other: " + text::from_cp932(x) +
                  "\n    this:  " + text::from_cp932(y));
  }
  return out;
}

TEST(EngineOutputs, AnotherBuildsEngineWritesTheSameFiles) {
  const char* other = std::getenv("QDX_COMPARE_QDXCAL");
  if (!other) GTEST_SKIP() << "QDX_COMPARE_QDXCAL names no other engine";
  std::vector<std::string> report;
  std::size_t files = 0;
  const auto& variants = engine_variants();
  for (std::size_t v = 0; v < variants.size(); ++v) {
    const EngineRun& mine = *variant_runs()[v];
    const auto theirs = run_engine(variants[v].label, variants[v].edit, false, variants[v].extra, other);
    const std::vector<std::string> a = files_of(theirs->folder.path()), b = files_of(mine.folder.path());
    if (a != b) report.push_back(mine.label + ": the runs leave other files");
    for (const std::string& name : b) {
      if (std::find(a.begin(), a.end(), name) == a.end()) continue;
      ++files;
      for (std::string& d : differing(mine.label + "/" + name, theirs->folder.read(name), mine.folder.read(name),
                                      marks_of(*theirs), marks_of(mine)))
        report.push_back(std::move(d));
    }
  }
  // The trial, through both engines.
  const auto theirs = run_engine("trial", trial_history, true, {}, other);
  const auto mine = run_engine("trial", trial_history, true);
  for (const std::string& name : files_of(mine->folder.path())) {
    ++files;
    for (std::string& d : differing("trial/" + name, theirs->folder.read(name), mine->folder.read(name),
                                    marks_of(*theirs), marks_of(*mine)))
      report.push_back(std::move(d));
  }
  std::string listed;
  for (const std::string& r : report) listed += r + "\n";
  std::printf("%zu files of %zu runs compared, %zu differences\n%s", files, variants.size() + 1, report.size(),
              listed.c_str());
}

}  // namespace
}  // namespace qdx::forms::testing
