/*
 * Reads a report file, parses it, composes it against what its folders hold under a run's budget,
 * then budgets its pictures, cuts it into pages and adds one warning for characters without a
 * glyph. A read or parse failure returns null with `error` set; the later steps only add warnings.
 * The document is built on the heap, as its pages point into its composed part.
 */
#include "viewer/report_set.h"

#include <filesystem>

#include "platform/fs/program_folder.h"
#include "viewer/page_painter.h"
#include "viewer/picture_budget.h"

namespace qdx::view {

namespace {

// One warning for the characters the pages show as 〓 for want of a glyph.
void warn_missing_characters(LoadedDocument& doc) {
  std::size_t count = 0;
  int line = 0;
  // Counts are summed over every page; `line` is shared by all the calls, and the warning names a
  // line only when it ends above 0.
  for (const Page& page : doc.pages) count += missing_characters(page, line);
  if (count == 0) return;
  doc.composed.warnings.push_back(doc.composed.file_name + (line > 0 ? " " + std::to_string(line) + " 行目" : "") +
                                  ": 字形のない文字（CP932 の文字でないバイト、外字など）" + std::to_string(count) +
                                  " 字を 〓 で示します");
}

}  // namespace

std::unique_ptr<LoadedDocument> load_document(ReportFolders& folders, const std::shared_ptr<RunBudget>& budget,
                                              const std::string& path, std::string& error) {
  // Noted before reading, so a file that then fails to read is still recorded.
  folders.note_read(path);
  std::string bytes;
  if (!read_file(path, bytes, error)) return nullptr;
  ReportDocument parsed;
  if (!parse_report_document(bytes, parsed, error)) return nullptr;
  auto doc = std::make_unique<LoadedDocument>();
  doc->path = path;
  // Without a run's budget the document is a run of its own.
  const std::shared_ptr<RunBudget> run_budget = budget ? budget : std::make_shared<RunBudget>();
  // Taken before composing, so refusals from earlier documents of the same run do not mark this
  // one cut.
  const std::size_t refused_before = run_budget->refusals();
  doc->composed = compose_document(std::filesystem::path(path).filename().string(), parsed, folders.for_document(path),
                                   run_budget);
  budget_pictures(doc->composed);
  doc->pages = paginate(doc->composed, &doc->composed.warnings);
  warn_missing_characters(*doc);
  // A title shorter than the parsed one also marks the document cut, since the title has its own
  // bound.
  doc->cut = run_budget->refusals() > refused_before || doc->composed.title.size() < parsed.title.size();
  return doc;
}

std::vector<std::string> install_folders() { return {fs::program_folder(), fs::executable_folder()}; }

}  // namespace qdx::view
