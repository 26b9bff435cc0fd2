#include "viewer/picture_budget.h"

#include "viewer/picture_file.h"
#include "viewer/reader/document_budget.h"

namespace qdx::view {

namespace {

// The pixels of the pictures one drawing decodes.
std::size_t picture_pixels(const Drawing& drawing, ResourceFinder& resources) {
  std::size_t pixels = 0;
  for (const DrawingRecord& r : drawing.records) {
    if (r.kind != RecordKind::Bitmap) continue;
    const std::string path = resources.picture(r.text);
    if (path.empty()) continue;
    const QSize size = PictureFile(path).reader().size();
    if (size.isValid()) pixels += static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
  }
  return pixels;
}

}  // namespace

void budget_pictures(ComposedDocument& document) {
  if (!document.resources) return;
  Allowance budget(kMaxPicturePixels, false);
  for (Block& b : document.blocks) {
    if (!b.drawing.drawing) continue;
    const std::size_t pixels = picture_pixels(*b.drawing.drawing, *document.resources);
    if (budget.take(pixels, b.source_line)) continue;
    b.drawing = DrawingLookup{};
    b.drawing_note = "図面 " + utf8(b.drawing_name) + " は、絵が文書の上限 " + std::to_string(kMaxPicturePixels) +
                     " 画素を超えるため描きません（絵 " + std::to_string(pixels) + " 画素）";
  }
  if (!budget.refused()) return;
  document.warnings.push_back(document.file_name + " " + std::to_string(budget.first_refused_line()) + " 行目: 絵が文書の上限 " +
                              std::to_string(kMaxPicturePixels) + " 画素を超えるため、図面 " +
                              std::to_string(budget.refused_items()) + " 個（絵 " +
                              std::to_string(budget.refused_amount()) + " 画素）は描きません");
}

}  // namespace qdx::view
