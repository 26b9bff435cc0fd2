#include "viewer/pdf_command.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "viewer/design_document.h"
#include "viewer/fonts.h"
#include "viewer/pdf_export.h"
#include "viewer/pdf_target.h"
#include "viewer/report_set.h"

namespace qdx::view {

namespace {

int failed(const std::string& out, const std::string& why) {
  std::fprintf(stderr, "qdxview: %s: %s\n", out.c_str(), why.c_str());
  return 1;
}

// One report's PDF is that report; several are the design document's run.
QString pdf_title(const std::vector<std::unique_ptr<LoadedDocument>>& docs) {
  if (docs.size() > 1) {
    std::string folder = std::filesystem::path(docs.front()->path).parent_path().string();
    if (std::optional<DesignDocument> d = design_document_of(folder.empty() ? "." : folder))
      return QString::fromStdString(d->name);
  }
  return display_text(docs.front()->composed.title).trimmed();
}

}  // namespace

int run_pdf_command(const std::string& out, const std::vector<std::string>& files) {
  // What can be told before reading anything is told at once.
  if (std::string why = pdf_target_refusal(out, {}); !why.empty()) return failed(out, why);
  std::vector<std::string> paths = files;
  if (paths.empty()) {
    for (const ReportEntry& e : list_reports(".")) paths.push_back(e.name);
    if (paths.empty()) {
      std::fprintf(stderr, "qdxview: このフォルダに帳票（.PDT）がありません\n");
      return 1;
    }
  }
  ReportFolders folders(install_folders());
  // One budget for everything the PDF is made of.
  const auto budget = std::make_shared<RunBudget>();
  std::vector<std::unique_ptr<LoadedDocument>> docs;
  for (const std::string& path : paths) {
    std::string error;
    std::unique_ptr<LoadedDocument> doc = load_document(folders, budget, path, error);
    if (!doc) {
      std::fprintf(stderr, "qdxview: %s: %s\n", path.c_str(), error.c_str());
      return 1;
    }
    docs.push_back(std::move(doc));
  }
  std::vector<const Page*> pages;
  for (const auto& doc : docs) {
    for (const std::string& w : doc->composed.warnings) std::fprintf(stderr, "qdxview: 警告: %s\n", w.c_str());
    for (const Page& p : doc->pages) pages.push_back(&p);
  }
  QByteArray pdf;
  QString error;
  if (!make_pdf(pages, pdf_title(docs), pdf, error) || !write_pdf(out, pdf, folders.files_read(), error))
    return failed(out, error.toStdString());
  return 0;
}

}  // namespace qdx::view
