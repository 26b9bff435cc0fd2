// Loading report documents for the viewer: read, parse, compose with what
// their folders hold, and cut into pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "viewer/page_layout.h"
#include "viewer/reader/composed_document.h"

namespace qdx::view {

struct LoadedDocument {
  std::string path;
  ComposedDocument composed;
  std::vector<Page> pages;  // point into `composed`: a loaded document stays where it was made
  // A budget of the run (its title's length among them) left something of
  // it out: its pages are not the whole report.
  bool cut = false;
};

// Null with `error` (UTF-8, without the file's name) when the file cannot
// be read or is not a report document at all. The document and what it
// reads are noted in `folders` as files read; what it makes is spent from
// `budget`, the budgets of the run (a command, or a window) it belongs to,
// so that it may have no pages at all when an earlier document spent them.
std::unique_ptr<LoadedDocument> load_document(ReportFolders& folders, const std::shared_ptr<RunBudget>& budget,
                                              const std::string& path, std::string& error);

// The folders after the document's own: the program folder (QDX_HOME or the
// executables' folder) and the executables' folder.
std::vector<std::string> install_folders();

}  // namespace qdx::view
