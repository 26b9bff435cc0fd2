// The report viewer's reading of a report document, a form template and the
// blocks made of them. Input: the document, then optionally a NUL byte and
// a template that stands for every form the document names (read as a
// check-list text form when the template's first byte is odd).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "viewer/reader/composed_document.h"

namespace {

class OneTemplate : public qdx::view::ResourceFinder {
 public:
  explicit OneTemplate(std::shared_ptr<const qdx::view::FormTemplate> form) : form_(std::move(form)) {}
  qdx::view::FormLookup form(std::string_view) override { return {form_, form_ ? "" : "unreadable", "fuzz"}; }
  qdx::view::DrawingLookup drawing(std::string_view) override { return {}; }
  std::string picture(std::string_view) override { return {}; }

 private:
  std::shared_ptr<const qdx::view::FormTemplate> form_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view document = input.substr(0, split);
  std::shared_ptr<qdx::view::FormTemplate> form;
  if (split != std::string_view::npos) {
    const std::string_view bytes = input.substr(split + 1);
    form = std::make_shared<qdx::view::FormTemplate>();
    std::string error;
    if (!qdx::view::parse_form_template(bytes, !bytes.empty() && (bytes[0] & 1), *form, error)) form.reset();
  }
  qdx::view::ReportDocument doc;
  std::string error;
  if (!qdx::view::parse_report_document(document, doc, error)) return 0;
  qdx::view::compose_document("FUZZ.PDT", doc, std::make_shared<OneTemplate>(form));
  return 0;
}
