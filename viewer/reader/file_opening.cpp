#include "viewer/reader/file_opening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <set>
#include <utility>

namespace qdx::view {

namespace {

// What a thing that is no regular file is, for the message.
std::string not_regular(const struct stat& st) {
  const char* what = S_ISDIR(st.st_mode)    ? "フォルダです"
                     : S_ISFIFO(st.st_mode) ? "FIFO です"
                     : S_ISSOCK(st.st_mode) ? "ソケットです"
                     : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "装置です"
                                                                  : "ファイルの種類が不明です";
  return std::string(what) + "（通常のファイルではありません）";
}

// Why a path could not be looked up: in the path's own words where the
// fault lies in it, else the system's.
std::string lookup_fault(int error_number) {
  const std::string why = path_fault(error_number);
  return why.empty() ? "パスを調べられません（" + std::string(std::strerror(error_number)) + "）" : why;
}

}  // namespace

LinkEnd follow_links(const std::string& path) {
  // As many links as the system follows before it gives up.
  constexpr std::size_t kMaxLinks = 40;
  LinkEnd end{path, {}};
  std::set<std::pair<dev_t, ino_t>> seen;
  for (;;) {
    struct stat st;
    if (::lstat(end.path.c_str(), &st) != 0) {
      const int error_number = errno;
      if (error_number == ELOOP) {
        end.why = "パスの途中のリンクをたどり切れません（循環しているか、連なりが長過ぎます）";
      } else if (error_number != ENOENT) {
        // Only where a link led there is the link named.
        const std::string why = lookup_fault(error_number);
        end.why = seen.empty() ? why : "リンクをたどれません（" + why + "）";
      }
      return end;
    }
    if (!S_ISLNK(st.st_mode)) return end;
    if (!seen.insert({st.st_dev, st.st_ino}).second) {
      end.why = "リンクが循環しています";
      return end;
    }
    if (seen.size() > kMaxLinks) {
      end.why = "リンクの連なりが長過ぎます";
      return end;
    }
    char target[PATH_MAX];
    const ssize_t n = ::readlink(end.path.c_str(), target, sizeof target);
    if (n <= 0 || n == static_cast<ssize_t>(sizeof target)) {
      end.why = "リンクをたどれません（" + lookup_fault(n < 0 ? errno : ENAMETOOLONG) + "）";
      return end;
    }
    const std::string content(target, static_cast<std::size_t>(n));
    const std::size_t slash = end.path.rfind('/');
    end.path = content.front() == '/' || slash == std::string::npos ? content : end.path.substr(0, slash + 1) + content;
  }
}

std::string path_fault(int error_number) {
  switch (error_number) {
    case ENOTDIR: return "パスの途中にフォルダでないものがあります";
    case ENAMETOOLONG: return "名前が長過ぎます";
    case EACCES: return "フォルダに入る権限がありません";
    default: return {};
  }
}

std::string why_not_opened(const std::string& path, int error_number) {
  struct stat st;
  switch (error_number) {
    case ENOENT:
      // A link whose file is missing is told from a name that is missing.
      if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return "リンクの先のファイルがありません";
      return "ファイルがありません";
    case ELOOP: {
      const std::string why = follow_links(path).why;
      return why.empty() ? "リンクが循環しています" : why;
    }
    case ENOTDIR:
    case ENAMETOOLONG: return path_fault(error_number);
    case EACCES:
    case EPERM:
      // The file is there but may not be read, or its folder may not be
      // entered (then nothing about the file itself can be asked).
      if (::stat(path.c_str(), &st) == 0) return "読む権限がありません";
      if (errno == EACCES) return path_fault(EACCES);
      return "ファイルを開けません（" + std::string(std::strerror(error_number)) + "）";
    default: return "ファイルを開けません（" + std::string(std::strerror(error_number)) + "）";
  }
}

int open_regular_file(const std::string& path, std::string& error) {
  // What stands there is asked first: a FIFO or a device is not opened.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    error = why_not_opened(path, errno);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    error = not_regular(st);
    return -1;
  }
  // Without blocking, in case a FIFO took the name in between; then asked
  // again what was opened.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    error = why_not_opened(path, errno);
    return -1;
  }
  if (::fstat(fd, &st) != 0) {
    error = why_not_opened(path, errno);
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    error = not_regular(st);
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace qdx::view
