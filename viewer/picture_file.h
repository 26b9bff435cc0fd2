// A picture file, opened by the bytes of its path: a QString path would
// pass through UTF-8, which turns a CP932 name into another name (or
// none). Only a regular file is opened. What it holds is told by its
// content, never by its name (picture_header.h).
#pragma once

#include <QFile>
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
  // Why it could not be opened (UTF-8, without the name).
  const std::string& error() const { return error_; }
  // The open file's stamp (all zero when it could not be opened).
  const FileStamp& stamp() const { return stamp_; }

  // The open file; whoever reads it seeks to where it reads.
  QFile& file() { return file_; }

 private:
  QFile file_;
  FileStamp stamp_;
  std::string error_;
};

}  // namespace qdx::view
