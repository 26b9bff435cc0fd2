/*
 * Opens a picture by the bytes of its path, only as a regular file, and stamps it from fstat of
 * the open descriptor, so the stamp describes the file actually read.
 */
#include "viewer/picture_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "viewer/reader/file_opening.h"

namespace qdx::view {

PictureFile::PictureFile(const std::string& path) {
  const int fd = open_regular_file(path, error_);
  if (fd < 0) return;
  struct stat st;
  // When this fails, error_ replaces any message and stamp_ stays all zero.
  if (::fstat(fd, &st) != 0 || !file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    error_ = "ファイルを開けません";
    ::close(fd);
    return;
  }
  // Each time becomes nanoseconds, seconds times 10^9 plus nanoseconds: 2 s and 5 ns give
  // 2000000005.
  stamp_ = FileStamp{static_cast<std::uint64_t>(st.st_dev),
                     static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::int64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                     static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

}  // namespace qdx::view
