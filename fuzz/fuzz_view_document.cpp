// The report viewer on a report document, from reading to the painted
// page: the document is read, composed with a form template and a drawing
// bundle, held to its budgets, cut into pages, and every page is painted
// offscreen. A document that makes far more than its size shows as a run
// past libFuzzer's memory or time limit. Input: the document, then
// optionally a NUL byte and a template that stands for every form the
// document names (read as a check-list text form when the template's first
// byte is odd), then optionally a NUL byte and a drawing bundle whose
// drawing of the name a line gives (or else its first) stands for every
// drawing named.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "viewer/page_layout.h"
#include "viewer/page_painter.h"
#include "viewer/picture_budget.h"
#include "viewer/reader/composed_document.h"

namespace {

class OneOfEach : public qdx::view::ResourceFinder {
 public:
  OneOfEach(std::shared_ptr<const qdx::view::FormTemplate> form, std::shared_ptr<const qdx::view::DrawingFile> bundle)
      : form_(std::move(form)), bundle_(std::move(bundle)) {}
  qdx::view::FormLookup form(std::string_view) override { return {form_, form_ ? "" : "unreadable", "fuzz"}; }
  qdx::view::DrawingLookup drawing(std::string_view name) override {
    if (!bundle_ || bundle_->drawings.empty()) return {};
    const qdx::view::Drawing* d = qdx::view::find_drawing(*bundle_, name);
    return {bundle_, d ? d : &bundle_->drawings.front(), "fuzz", {}};
  }
  std::string picture(std::string_view) override { return {}; }

 private:
  std::shared_ptr<const qdx::view::FormTemplate> form_;
  std::shared_ptr<const qdx::view::DrawingFile> bundle_;
};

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

std::string_view next_part(std::string_view& rest) {
  const std::size_t split = rest.find('\0');
  const std::string_view part = rest.substr(0, split);
  rest = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const bool has_form = rest.find('\0') != std::string_view::npos;
  const std::string_view document = next_part(rest);
  const bool has_bundle = rest.find('\0') != std::string_view::npos;
  const std::string_view form_bytes = next_part(rest);
  std::shared_ptr<qdx::view::FormTemplate> form;
  if (has_form) {
    form = std::make_shared<qdx::view::FormTemplate>();
    std::string error;
    const bool literal = !form_bytes.empty() && (form_bytes[0] & 1);
    if (!qdx::view::parse_form_template(form_bytes, literal, *form, error)) form.reset();
  }
  std::shared_ptr<qdx::view::DrawingFile> bundle;
  if (has_bundle) bundle = std::make_shared<qdx::view::DrawingFile>(qdx::view::parse_drawing_file(rest));

  qdx::view::ReportDocument doc;
  std::string error;
  if (!qdx::view::parse_report_document(document, doc, error)) return 0;
  ensure_application();
  qdx::view::ComposedDocument composed =
      qdx::view::compose_document("FUZZ.PDT", doc, std::make_shared<OneOfEach>(form, bundle));
  qdx::view::budget_pictures(composed);
  const std::vector<qdx::view::Page> pages = qdx::view::paginate(composed);
  (void)qdx::view::outline(pages);
  // Each page as the window shows an A4 page fitted to its width: every
  // record and text is drawn, and the glyphs rasterised.
  constexpr double kScale = 0.05;  // pixels per twip
  QImage image(600, 845, QImage::Format_RGB32);
  for (const qdx::view::Page& page : pages) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    qdx::view::paint_page(painter, page);
  }
  return 0;
}
