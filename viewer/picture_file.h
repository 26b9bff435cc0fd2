// A picture file for Qt's image reader, opened by the bytes of its path:
// a QString path would pass through UTF-8, which turns a CP932 name into
// another name (or none). Only a regular file is opened.
#pragma once

#include <QFile>
#include <QImageReader>
#include <compare>
#include <cstdint>
#include <string>

namespace qdx::view {

// What tells one content of a file from another: the file opened (device
// and inode), its size and the times its content and its entry last
// changed, as the system gives them for the open file. A file written
// again, or replaced by another under its name, has another stamp.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;
  auto operator<=>(const FileStamp&) const = default;
};

class PictureFile {
 public:
  explicit PictureFile(const std::string& path);
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;

  bool is_open() const { return file_.isOpen(); }
  // The open file's stamp (all zero when it could not be opened).
  const FileStamp& stamp() const { return stamp_; }

  // The open file, for reading its bytes before the reader does: it must
  // stand at its start again when the reader reads.
  QFile& file() { return file_; }

  // Reads nothing (an invalid size, a null image) when the file could not
  // be opened.
  QImageReader& reader() { return reader_; }

 private:
  QFile file_;
  QImageReader reader_;
  FileStamp stamp_;
};

}  // namespace qdx::view
