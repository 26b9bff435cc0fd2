// The report viewer on a report document, from reading to the written PDF,
// through the files of a scratch folder as the viewer finds them: the
// document is read, composed with its forms, drawings and pictures, held to
// its budgets, cut into pages; every page is painted offscreen as the
// window shows it, and the document goes into a PDF through the command's
// own routine, with its checks of the paths and of the target (for a
// document of a few pages, which is enough to reach them). The budgets are
// the target's own, far below the program's (kFuzzLimits): past them the
// viewer does what it does past the program's, while an input of a few
// kilobytes that fills the program's would take seconds to paint. A
// document that makes far more than its size shows as a run past
// libFuzzer's memory or time limit.
// Input: the document, then optionally (each after a NUL byte) a form
// template written under the first names of forms the document names, a
// drawing bundle written as the document's own bundle and under the first
// names of drawings it names, the name of OUT in the folder (default
// "out.pdf"; "@NAME" makes "out.pdf" a link to NAME), and to the end of
// the input a picture written under the first names of pictures the
// bundle's drawings show. Names that are not bare file names are left out,
// so that nothing is made or written outside the folder.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_folder.h"
#include "viewer/page_painter.h"
#include "viewer/pdf_command.h"
#include "viewer/report_set.h"

namespace {

// The names under which each part is written, at most: enough for a
// document to find a form, a drawing and a picture by two names each.
constexpr std::size_t kNamesPerPart = 3;
constexpr long kPdfPages = 4;
// 200 pages, 10,000 lines, 50,000 drawing records and text bytes: a form
// of 1,000 lines placed 1,000 times (14 KB) paints in half a second here,
// where the program's budgets (320,000 lines over thousands of pages) take
// it 16 seconds under the sanitizers.
constexpr qdx::view::RunLimits kFuzzLimits{.lines = 10000,
                                           .drawings = 50000,
                                           .headings = 16 * 1024,
                                           .picture_pixels = 4000000,
                                           .pictures = 100,
                                           .pages = 200};

// The pages need Qt's fonts and painter: one application for the process,
// offscreen unless the caller chose a platform, ended before Qt's own
// statics are (so that its font cache is released, not reported as leaked).
QGuiApplication* application = nullptr;

void end_application() {
  delete application;
  application = nullptr;
}

void ensure_application() {
  if (application) return;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "fuzz_view_document";
  static char* argv[] = {name, nullptr};
  application = new QGuiApplication(argc, argv);
  std::atexit(end_application);
}

// Warnings and refusals are the command's answer, not the target's.
std::FILE* no_messages() {
  static std::FILE* sink = std::fopen("/dev/null", "w");
  return sink;
}

// The scratch folder of this process, emptied for each input.
const std::string& scratch() {
  static const std::string folder = qdx::fuzz::fuzz_folder() + "/view";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directory(folder, ec);
  return folder;
}

void write_file(const std::string& path, std::string_view bytes) {
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

// Writes `bytes` under the first few bare names of `names`.
void write_under(const std::string& folder, const std::vector<std::string>& names, std::string_view bytes) {
  std::set<std::string> done;
  for (const std::string& n : names) {
    if (done.size() == kNamesPerPart) break;
    if (!qdx::view::is_bare_name(n) || !done.insert(n).second) continue;
    write_file(folder + "/" + n, bytes);
  }
}

std::vector<std::string> form_names(const qdx::view::ReportDocument& doc) {
  std::vector<std::string> names;
  for (const qdx::view::DocumentItem& item : doc.items)
    if (item.kind == qdx::view::ItemKind::Form || item.kind == qdx::view::ItemKind::HeaderForm) names.push_back(item.text);
  return names;
}

std::vector<std::string> drawing_names(const qdx::view::ReportDocument& doc) {
  std::vector<std::string> names;
  for (const qdx::view::DocumentItem& item : doc.items)
    if (!item.drawing.empty()) names.push_back(item.drawing);
  return names;
}

std::vector<std::string> picture_names(const qdx::view::DrawingFile& bundle) {
  std::vector<std::string> names;
  for (const qdx::view::Drawing& d : bundle.drawings)
    for (const qdx::view::DrawingRecord& r : d.records)
      if (r.kind == qdx::view::RecordKind::Bitmap) names.push_back(r.text);
  return names;
}

// Every entry of the folder: a link's content, or a file's bytes.
std::map<std::string, std::string> entries(const std::string& folder) {
  std::map<std::string, std::string> all;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (e.is_symlink(ec)) {
      all[name] = "link " + std::filesystem::read_symlink(e.path(), ec).string();
      continue;
    }
    std::string bytes = "file ";
    if (std::FILE* f = std::fopen(e.path().c_str(), "rb")) {
      char buffer[4096];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
      std::fclose(f);
    }
    all[name] = std::move(bytes);
  }
  return all;
}

// The window's view of the document: each page as an A4 page fitted to
// the window's width, every record and text drawn and its glyphs
// rasterised. The number of pages, -1 when it cannot be loaded.
long paint_as_the_window(const std::string& path) {
  qdx::view::ReportFolders folders({});
  std::string error;
  std::unique_ptr<qdx::view::LoadedDocument> doc =
      qdx::view::load_document(folders, std::make_shared<qdx::view::RunBudget>(kFuzzLimits), path, error);
  if (!doc) return -1;
  (void)qdx::view::outline(doc->pages);
  constexpr double kScale = 0.05;  // pixels per twip
  QImage image(600, 845, QImage::Format_RGB32);
  for (const qdx::view::Page& page : doc->pages) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    qdx::view::paint_page(painter, page);
  }
  return static_cast<long>(doc->pages.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::size_t end_of_document = rest.find('\0');
  const std::string_view document = rest.substr(0, end_of_document);
  rest = end_of_document == std::string_view::npos ? std::string_view() : rest.substr(end_of_document + 1);
  const bool has_form = end_of_document != std::string_view::npos;
  // Form, bundle, OUT, each ended by a NUL byte; then the picture, which
  // may hold NUL bytes, to the end.
  std::vector<std::string_view> parts;
  for (std::size_t at = 0; has_form && parts.size() < 4;) {
    const std::size_t split = parts.size() < 3 ? rest.find('\0', at) : std::string_view::npos;
    parts.push_back(rest.substr(at, split == std::string_view::npos ? std::string_view::npos : split - at));
    if (split == std::string_view::npos) break;
    at = split + 1;
  }

  qdx::view::ReportDocument doc;
  std::string error;
  if (!qdx::view::parse_report_document(document, doc, error)) return 0;
  ensure_application();
  const std::string& folder = scratch();
  const std::string path = folder + "/FUZZ.PDT";
  write_file(path, document);
  if (parts.size() > 0) write_under(folder, form_names(doc), parts[0]);
  if (parts.size() > 1) {
    write_file(folder + "/FUZZA.PZA", parts[1]);
    write_under(folder, drawing_names(doc), parts[1]);
    if (parts.size() > 3) write_under(folder, picture_names(qdx::view::parse_drawing_file(parts[1])), parts[3]);
  }
  std::string out = "out.pdf";
  if (parts.size() > 2) {
    const std::string named(parts[2]);
    if (named.size() > 1 && named[0] == '@' && qdx::view::is_bare_name(named.substr(1))) {
      std::error_code ec;
      std::filesystem::create_symlink(named.substr(1), folder + "/out.pdf", ec);
    } else if (qdx::view::is_bare_name(named)) {
      out = named;
    }
  }

  // The pages are painted above whatever their number; the PDF is made of
  // a short document only, since Qt's PDF engine takes buffers of megabytes
  // for each page, which the sanitizers make slow to fill.
  if (paint_as_the_window(path) > kPdfPages) return 0;
  // The PDF goes to the file OUT names, or the one its link names, and
  // nowhere else: the report read for it is never that file, and no other
  // file is made or changed (no temporary file left either).
  std::string written = out;
  std::error_code ec;
  if (std::filesystem::is_symlink(folder + "/" + out, ec)) written = std::filesystem::read_symlink(folder + "/" + out, ec).string();
  std::map<std::string, std::string> before = entries(folder);
  qdx::view::run_pdf(qdx::view::PdfRun{folder + "/" + out, {path}, {}, no_messages(),
                                       std::make_shared<qdx::view::RunBudget>(kFuzzLimits)});
  std::map<std::string, std::string> after = entries(folder);
  if (written == "FUZZ.PDT" && after[written] != before[written]) __builtin_trap();
  before.erase(written);
  after.erase(written);
  if (after != before) __builtin_trap();
  return 0;
}
