#include "viewer/picture_budget.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "viewer/picture_cache.h"
#include "viewer/picture_file.h"
#include "viewer/picture_header.h"
#include "viewer/reader/document_budget.h"

namespace qdx::view {

namespace {

// The files whose pictures decode_picture keeps (none: every one).
const std::set<std::string>* kept_pictures = nullptr;

// The decodings that failed, named once on the error stream.
std::set<PictureKey> failures_named;

// What a picture file is found to be from its header.
PictureMeasure measure(const std::string& path) {
  PictureFile file(path);
  if (!file.is_open()) return {0, file.error()};
  const PictureHeader header = read_picture_header(file);
  if (!header.unreadable.empty()) return {0, header.unreadable};
  return {header.pixels(), {}};
}

// Why a drawing's pictures are not drawn, naming the run's budgets as they
// stand (a run may have budgets of other sizes than the program's).
std::string over_pictures(const RunBudget& budget) {
  return "絵が全体の上限（" + std::to_string(budget.pictures.limit()) + " 枚、" +
         std::to_string(budget.picture_pixels.limit()) + " 画素）を超えるため";
}

struct PictureCost {
  std::size_t pixels = 0;
  std::size_t count = 0;
  // The pictures that cannot be drawn.
  struct NotDrawn {
    std::string name;  // as the record gives it (CP932)
    std::string file;  // its path, or its name when there is no such file
    std::string why;   // UTF-8
  };
  std::vector<NotDrawn> not_drawn;
};

// The pictures one drawing draws: each picture record counts, found or not
// (one that cannot be drawn is drawn as a frame with a note), with the
// pixels its header gives.
PictureCost picture_cost(const Drawing& drawing, ResourceFinder& resources, RunBudget& budget) {
  PictureCost cost;
  for (const DrawingRecord& r : drawing.records) {
    if (r.kind != RecordKind::Bitmap) continue;
    ++cost.count;
    const std::string path = resources.picture(r.text);
    if (path.empty()) {
      cost.not_drawn.push_back({r.text, r.text, "がありません"});
      continue;
    }
    auto known = budget.picture_sizes.find(path);
    if (known == budget.picture_sizes.end()) known = budget.picture_sizes.emplace(path, measure(path)).first;
    cost.pixels += known->second.pixels;
    if (!known->second.unreadable.empty())
      cost.not_drawn.push_back({r.text, path, "を読めません（" + known->second.unreadable + "）"});
  }
  return cost;
}

}  // namespace

QImage decode_picture(const std::string& path, std::size_t max_pixels) {
  if (max_pixels == 0) return QImage();
  PictureFile file(path);
  if (!file.is_open()) return QImage();
  const PictureKey key{path, file.stamp(), max_pixels};
  if (std::optional<QImage> kept = picture_cache().find(key)) return *kept;
  const PictureHeader header = read_picture_header(file);
  QImage image;
  if (header.unreadable.empty() && header.pixels() <= max_pixels) {
    image = decode_within_header(file, header);
    if (image.isNull() && failures_named.insert(key).second)
      std::fprintf(stderr, "qdxview: 警告: 絵 %s を読めません（壊れています）\n", path.c_str());
  }
  if (!kept_pictures || kept_pictures->count(path)) picture_cache().keep(key, image);
  return image;
}

KeepOnlyPictures::KeepOnlyPictures(std::set<std::string> paths) : paths_(std::move(paths)), before_(kept_pictures) {
  kept_pictures = &paths_;
}

KeepOnlyPictures::~KeepOnlyPictures() { kept_pictures = before_; }

void budget_pictures(ComposedDocument& document) {
  if (!document.resources) return;
  if (!document.budget) document.budget = std::make_shared<RunBudget>();
  RunBudget& budget = *document.budget;
  Refusals refused;
  std::set<std::pair<std::string, std::string>> named;  // the pictures not drawn, each once with its reason
  for (Block& b : document.blocks) {
    if (!b.drawing.drawing) continue;
    const PictureCost cost = picture_cost(*b.drawing.drawing, *document.resources, budget);
    if (cost.count == 0) continue;
    if (budget.pictures.room() >= cost.count && budget.picture_pixels.room() >= cost.pixels) {
      budget.pictures.take(cost.count);
      budget.picture_pixels.take(cost.pixels);
      for (const PictureCost::NotDrawn& p : cost.not_drawn)
        if (named.insert({p.file, p.why}).second)
          document.warnings.push_back(document.file_name + " " + std::to_string(b.source_line) + " 行目: 図面 " +
                                      utf8(quoted_name(b.drawing_name)) + " の絵 " + utf8(quoted_name(p.name)) + " " + p.why);
      continue;
    }
    refused.add(cost.pixels, b.source_line);
    budget.pictures.refuse();
    b.drawing = DrawingLookup{};
    b.drawing_note = "図面 " + utf8(quoted_name(b.drawing_name)) + " は、" + over_pictures(budget) + "描きません（絵 " +
                     std::to_string(cost.count) + " 枚、" + std::to_string(cost.pixels) + " 画素）";
  }
  if (!refused.any()) return;
  document.warnings.push_back(document.file_name + " " + std::to_string(refused.first_line()) + " 行目: " +
                              over_pictures(budget) + "、図面 " + std::to_string(refused.items()) + " 個（絵 " +
                              std::to_string(refused.amount()) + " 画素）は描きません");
}

}  // namespace qdx::view
