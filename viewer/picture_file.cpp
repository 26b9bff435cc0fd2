#include "viewer/picture_file.h"

#include <sys/stat.h>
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
  struct stat st;
  if (::fstat(fd, &st) != 0 || !file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return;
  }
  stamp_ = FileStamp{static_cast<std::uint64_t>(st.st_dev),
                     static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::int64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                     static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
  reader_.setDevice(&file_);
  reader_.setFormat(extension_of(path));
}

}  // namespace qdx::view
