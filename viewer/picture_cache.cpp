#include "viewer/picture_cache.h"

namespace qdx::view {

std::size_t PictureCache::cost(const Entry& entry) {
  // A null image still takes its key and the bookkeeping around it.
  constexpr std::size_t kEntryBytes = 256;
  const QImage& image = entry.second;
  std::size_t bytes = static_cast<std::size_t>(image.sizeInBytes()) + entry.first.path.size() + kEntryBytes;
  // The texts a decoder kept with the picture (a JPEG's comments), in
  // UTF-16 as Qt holds them.
  for (const QString& key : image.textKeys())
    bytes += 2 * static_cast<std::size_t>(key.size() + image.text(key).size());
  return bytes;
}

std::optional<QImage> PictureCache::find(const PictureKey& key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return std::nullopt;
  entries_.splice(entries_.begin(), entries_, found->second);
  return found->second->second;
}

void PictureCache::keep(const PictureKey& key, const QImage& image) {
  if (const auto old = index_.find(key); old != index_.end()) {
    bytes_ -= cost(*old->second);
    entries_.erase(old->second);
    index_.erase(old);
  }
  Entry entry{key, image};
  const std::size_t bytes = cost(entry);
  if (bytes > max_bytes_) return;
  while (!entries_.empty() && bytes_ + bytes > max_bytes_) {
    bytes_ -= cost(entries_.back());
    index_.erase(entries_.back().first);
    entries_.pop_back();
  }
  entries_.push_front(std::move(entry));
  index_.emplace(key, entries_.begin());
  bytes_ += bytes;
}


// The largest picture decoded is kept too, with its key.
static_assert(kLargestPicture * 4 + 4096 < kPictureCacheBytes);

PictureCache& picture_cache() {
  static PictureCache cache(kPictureCacheBytes);
  return cache;
}

}  // namespace qdx::view
