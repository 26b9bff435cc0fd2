#include "viewer/picture_file.h"

#include <unistd.h>

#include "viewer/reader/file_opening.h"

namespace qdx::view {

namespace {

// The name's extension, which tells Qt the format of a file whose content
// does not (as a path's would).
QByteArray extension_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  QByteArray ext;
  for (char c : path.substr(dot + 1)) {
    if (static_cast<unsigned char>(c) >= 0x80) return {};
    ext += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return ext;
}

}  // namespace

PictureFile::PictureFile(const std::string& path) {
  std::string error;
  const int fd = open_regular_file(path, error);
  if (fd < 0) return;
  if (!file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return;
  }
  reader_.setDevice(&file_);
  reader_.setFormat(extension_of(path));
}

}  // namespace qdx::view
