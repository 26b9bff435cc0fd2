#include "viewer/pdf_command.h"

#include <cstdio>
#include <memory>

#include "viewer/pdf_export.h"
#include "viewer/report_set.h"

namespace qdx::view {

int run_pdf_command(const std::string& out, const std::vector<std::string>& files) {
  std::vector<std::string> paths = files;
  if (paths.empty()) {
    for (const ReportEntry& e : list_reports(".")) paths.push_back(e.name);
    if (paths.empty()) {
      std::fprintf(stderr, "qdxview: このフォルダに帳票（.PDT）がありません\n");
      return 1;
    }
  }
  ReportFolders folders(install_folders());
  std::vector<std::unique_ptr<LoadedDocument>> docs;
  for (const std::string& path : paths) {
    std::string error;
    std::unique_ptr<LoadedDocument> doc = load_document(folders, path, error);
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
  QString error;
  if (!write_pdf(QString::fromStdString(out), pages, error)) {
    std::fprintf(stderr, "qdxview: %s: %s\n", out.c_str(), error.toStdString().c_str());
    return 1;
  }
  return 0;
}

}  // namespace qdx::view
