#include "viewer/picture_budget.h"

#include <QImageReader>
#include <algorithm>
#include <optional>

#include "viewer/jpeg_scans.h"
#include "viewer/picture_cache.h"
#include "viewer/picture_file.h"
#include "viewer/reader/document_budget.h"

namespace qdx::view {

namespace {

constexpr std::size_t kBytesPerPixel = 4;

// The decoder's allocation limit, for one decoding, in whole megabytes.
class DecoderLimit {
 public:
  explicit DecoderLimit(std::size_t pixels) : before_(QImageReader::allocationLimit()) {
    const std::size_t megabytes = std::max<std::size_t>(1, (pixels * kBytesPerPixel + (1u << 20) - 1) >> 20);
    QImageReader::setAllocationLimit(static_cast<int>(megabytes));
  }
  ~DecoderLimit() { QImageReader::setAllocationLimit(before_); }
  DecoderLimit(const DecoderLimit&) = delete;
  DecoderLimit& operator=(const DecoderLimit&) = delete;

 private:
  int before_;
};

std::size_t picture_decodings = 0;

// The files whose pictures decode_picture keeps (none: every one).
const std::set<std::string>* kept_pictures = nullptr;

// A JPEG of more scans than any encoder writes (jpeg_scans.h), counted
// from the open file's bytes; the file is left at its start for the
// decoder.
bool too_many_scans(QFile& file) {
  JpegScanCount count;
  char buffer[1 << 14];
  for (;;) {
    const qint64 n = file.read(buffer, sizeof buffer);
    if (n <= 0 || !count.feed(std::string_view(buffer, static_cast<std::size_t>(n)))) break;
  }
  const bool refused = count.is_jpeg() && count.scans() > kMaxJpegScans;
  return !file.seek(0) || refused;
}

std::size_t pixels_of(const QSize& size) {
  return size.isValid() ? static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) : 0;
}

// The picture of an open file, within `max_pixels` and kMaxPictureSide.
QImage decode_file(PictureFile& file, std::size_t max_pixels) {
  if (too_many_scans(file.file())) return QImage();
  QImageReader& reader = file.reader();
  reader.setAutoTransform(false);
  const QSize header = reader.size();
  if (header.isValid() && (header.width() > kMaxPictureSide || header.height() > kMaxPictureSide ||
                           pixels_of(header) > max_pixels))
    return QImage();
  QImage image;
  {
    const DecoderLimit limit(std::min(max_pixels, kLargestPicture));
    ++picture_decodings;
    image = reader.read();
  }
  if (image.isNull() || image.width() > kMaxPictureSide || image.height() > kMaxPictureSide ||
      pixels_of(image.size()) > max_pixels)
    return QImage();
  return image;
}

// A picture decoded and not kept.
QImage decode_once(const std::string& path, std::size_t max_pixels) {
  if (max_pixels == 0) return QImage();
  PictureFile file(path);
  return file.is_open() ? decode_file(file, max_pixels) : QImage();
}

// Formats whose header is that of the image itself: their decoders make
// exactly the size it gives.
bool header_is_image(const QByteArray& format) {
  static const char* const formats[] = {"png", "bmp", "jpeg", "jpg", "gif", "pbm", "pgm", "ppm", "xbm", "xpm"};
  for (const char* f : formats)
    if (format == f) return true;
  return false;
}

// What a picture file decodes to. Any but the simple formats is decoded to
// be measured (an icon's entry, for one, may give a size far below that of
// the image it holds), within `room` pixels at first; one that does not
// decode within them is decoded within the largest picture, to tell a
// damaged file from one larger than the room.
std::size_t measure(const std::string& path, std::size_t room) {
  PictureFile file(path);
  QImageReader& reader = file.reader();
  const QSize header = reader.size();
  if (header.isValid() && header_is_image(reader.format())) return pixels_of(header);
  const std::size_t first = std::min(room, kLargestPicture);
  if (first > 0) {
    const QImage image = decode_once(path, first);
    if (!image.isNull()) return pixels_of(image.size());
  }
  if (first < kLargestPicture) {
    const QImage image = decode_once(path, kLargestPicture);
    if (!image.isNull()) return pixels_of(image.size());
  }
  return 0;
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
};

// The pictures one drawing draws: each picture record counts, found or not
// (a missing one is drawn as a frame with a note), with the pixels it
// decodes to.
PictureCost picture_cost(const Drawing& drawing, ResourceFinder& resources, RunBudget& budget) {
  PictureCost cost;
  for (const DrawingRecord& r : drawing.records) {
    if (r.kind != RecordKind::Bitmap) continue;
    ++cost.count;
    const std::string path = resources.picture(r.text);
    if (path.empty()) continue;
    auto known = budget.picture_sizes.find(path);
    if (known == budget.picture_sizes.end())
      known = budget.picture_sizes.emplace(path, measure(path, budget.picture_pixels.room())).first;
    cost.pixels += known->second;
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
  const QImage image = decode_file(file, max_pixels);
  if (!kept_pictures || kept_pictures->count(path)) picture_cache().keep(key, image);
  return image;
}

std::size_t pictures_decoded() { return picture_decodings; }

KeepOnlyPictures::KeepOnlyPictures(std::set<std::string> paths) : paths_(std::move(paths)), before_(kept_pictures) {
  kept_pictures = &paths_;
}

KeepOnlyPictures::~KeepOnlyPictures() { kept_pictures = before_; }

void budget_pictures(ComposedDocument& document) {
  if (!document.resources) return;
  if (!document.budget) document.budget = std::make_shared<RunBudget>();
  RunBudget& budget = *document.budget;
  Refusals refused;
  for (Block& b : document.blocks) {
    if (!b.drawing.drawing) continue;
    const PictureCost cost = picture_cost(*b.drawing.drawing, *document.resources, budget);
    if (cost.count == 0) continue;
    if (budget.pictures.room() >= cost.count && budget.picture_pixels.room() >= cost.pixels) {
      budget.pictures.take(cost.count);
      budget.picture_pixels.take(cost.pixels);
      continue;
    }
    refused.add(cost.pixels, b.source_line);
    budget.pictures.refuse();
    b.drawing = DrawingLookup{};
    b.drawing_note = "図面 " + utf8(b.drawing_name) + " は、" + over_pictures(budget) + "描きません（絵 " +
                     std::to_string(cost.count) + " 枚、" + std::to_string(cost.pixels) + " 画素）";
  }
  if (!refused.any()) return;
  document.warnings.push_back(document.file_name + " " + std::to_string(refused.first_line()) + " 行目: " +
                              over_pictures(budget) + "、図面 " + std::to_string(refused.items()) + " 個（絵 " +
                              std::to_string(refused.amount()) + " 画素）は描きません");
}

}  // namespace qdx::view
