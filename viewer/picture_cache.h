// The pictures decoded lately, kept to be drawn again: a drawing may show
// one picture many times, a PDF draws it on many pages, and the window
// paints its page again whenever it is shown, scrolled or zoomed. Each
// decoding is kept under what it was made from: the file's path, its stamp
// as it was opened (a file written again or replaced under its name is
// another picture) and the pixels its decoder was held to (another limit
// may give another answer). A file that did not decode is kept too, as a
// null image, so that it is not decoded again either. What is kept is held
// to a number of bytes, the least lately used dropped first. (A PDF or a
// print keeps only the pictures it draws again: picture_budget.h.)
#pragma once

#include <QImage>
#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "viewer/picture_file.h"
#include "viewer/reader/document_budget.h"

namespace qdx::view {

struct PictureKey {
  std::string path;
  FileStamp stamp;
  std::size_t max_pixels = 0;
  auto operator<=>(const PictureKey&) const = default;
};

class PictureCache {
 public:
  explicit PictureCache(std::size_t max_bytes) : max_bytes_(max_bytes) {}
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture kept for `key`, which becomes the latest used; none when
  // nothing is kept for it.
  std::optional<QImage> find(const PictureKey& key);
  // Keeps `image` for `key`, dropping the least lately used pictures until
  // everything kept fits in the bytes allowed; a picture larger than they
  // are on its own is not kept.
  void keep(const PictureKey& key, const QImage& image);

  // What is kept: the bytes of its pixels, texts and keys, and how many
  // pictures.
  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return entries_.size(); }

 private:
  using Entry = std::pair<PictureKey, QImage>;
  static std::size_t cost(const Entry& entry);

  std::size_t max_bytes_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  // the latest used first
  std::map<PictureKey, std::list<Entry>::iterator> index_;
};

// What the viewer keeps of its pictures: every picture a run may draw
// within its budget of pictures' pixels, at four bytes a pixel (the most a
// picture is kept at: eight bits a channel, picture_decoding.h), with room
// for their keys; so that the window, which paints its page again and
// again, decodes each picture once.
constexpr std::size_t kPictureCacheBytes = kMaxPicturePixels * 4 + (std::size_t{16} << 20);

// The process's pictures, for every document and window of it.
PictureCache& picture_cache();

}  // namespace qdx::view
