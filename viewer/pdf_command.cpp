#include "viewer/pdf_command.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

#include "platform/fs/safe_replace.h"
#include "viewer/design_document.h"
#include "viewer/fonts.h"
#include "viewer/pdf_export.h"
#include "viewer/pdf_target.h"
#include "viewer/report_set.h"

namespace qdx::view {

namespace {

// One report's PDF is that report; several are the design document's run,
// whose "DT_PATH" is then read for it.
QString pdf_title(const std::vector<std::unique_ptr<LoadedDocument>>& docs, ReportFolders& folders) {
  if (docs.size() > 1) {
    std::string folder = std::filesystem::path(docs.front()->path).parent_path().string();
    if (folder.empty()) folder = ".";
    folders.note_read(data_path_file(folder));
    if (std::optional<DesignDocument> d = design_document_of(folder)) return QString::fromStdString(d->name);
  }
  return display_text(docs.front()->composed.title).trimmed();
}

}  // namespace

int run_pdf(const PdfRun& run) {
  auto failed = [&](const std::string& name, const std::string& why) {
    std::fprintf(run.messages, "qdxview: %s: %s\n", name.c_str(), why.c_str());
    return 1;
  };
  // What can be told before reading anything is told at once.
  const std::set<std::string> named(run.files.begin(), run.files.end());
  if (std::string why = pdf_target(run.out, named, font_files()).refusal; !why.empty()) return failed(run.out, why);
  std::vector<std::string> paths = run.files;
  if (paths.empty()) {
    for (const ReportEntry& e : list_reports(".")) paths.push_back(e.name);
    if (paths.empty()) {
      std::fprintf(run.messages, "qdxview: このフォルダに帳票（.PDT）がありません\n");
      return 1;
    }
  }
  ReportFolders folders(run.install_folders);
  // One budget for everything the PDF is made of.
  const std::shared_ptr<RunBudget> budget = run.budget ? run.budget : std::make_shared<RunBudget>();
  std::vector<std::unique_ptr<LoadedDocument>> docs;
  for (const std::string& path : paths) {
    std::string error;
    std::unique_ptr<LoadedDocument> doc = load_document(folders, budget, path, error);
    if (!doc) return failed(path, error);
    docs.push_back(std::move(doc));
  }
  std::vector<const Page*> pages;
  for (const auto& doc : docs) {
    for (const std::string& w : doc->composed.warnings) std::fprintf(run.messages, "qdxview: 警告: %s\n", w.c_str());
    for (const Page& p : doc->pages) pages.push_back(&p);
  }
  QString error;
  const QString title = pdf_title(docs, folders);
  const bool written = write_pdf(run.out, pages, title, [&folders] { return folders.files_read(); }, error);
  // Where painting a document's pages stopped is known once they are
  // painted.
  for (const auto& doc : docs)
    for (const std::string& w : doc->composed.work->take_warnings())
      std::fprintf(run.messages, "qdxview: 警告: %s\n", w.c_str());
  if (!written) return failed(run.out, error.toStdString());
  return 0;
}

int run_pdf_command(const std::string& out, const std::vector<std::string>& files) {
  // Interrupted, the command leaves OUT as it was and no part of the PDF
  // beside it.
  fs::remove_temporary_files_on_signals();
  return run_pdf(PdfRun{out, files, install_folders(), stderr, nullptr});
}

}  // namespace qdx::view
