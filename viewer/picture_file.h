// A picture file for Qt's image reader, opened by the bytes of its path:
// a QString path would pass through UTF-8, which turns a CP932 name into
// another name (or none). Only a regular file is opened.
#pragma once

#include <QFile>
#include <QImageReader>
#include <string>

namespace qdx::view {

class PictureFile {
 public:
  explicit PictureFile(const std::string& path);
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;

  bool is_open() const { return file_.isOpen(); }

  // The open file, for reading its bytes before the reader does: it must
  // stand at its start again when the reader reads.
  QFile& file() { return file_; }

  // Reads nothing (an invalid size, a null image) when the file could not
  // be opened.
  QImageReader& reader() { return reader_; }

 private:
  QFile file_;
  QImageReader reader_;
};

}  // namespace qdx::view
