#include "platform/fs/safe_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string_view>

#include "platform/fs/write_fault.h"

namespace qdx::fs {
namespace {

// What stands at the name may be replaced: nothing, or a regular file whose
// permissions allow writing (as the documents' users expect, a read-only
// file is kept; the mode bits are asked as well, since the owner of every
// file passes the access check).
bool may_replace(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  if ((st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0) return true;
  errno = EACCES;
  return false;
}

// Removes a file without touching errno, which holds the reason of the
// failure that the removal cleans up after.
void remove_keeping_errno(const std::string& path) {
  const int saved = errno;
  ::unlink(path.c_str());
  errno = saved;
}

// The temporary name beside `path`: its name with ".tmpXXXXXX" added, the
// name cut (at the start of a UTF-8 character) where it would otherwise
// pass the longest name a folder takes.
std::string temporary_template(const std::string& path) {
  constexpr std::string_view kSuffix = ".tmpXXXXXX";
  const size_t slash = path.rfind('/');
  const size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  size_t keep = path.size() - name_at;
  if (keep + kSuffix.size() > NAME_MAX) {
    keep = NAME_MAX - kSuffix.size();
    while (keep > 0 && (static_cast<unsigned char>(path[name_at + keep]) & 0xC0) == 0x80) --keep;
  }
  return path.substr(0, name_at + keep) + std::string(kSuffix);
}

bool write_all(int fd, const std::string& path, std::string_view content) {
  if (write_fails(path)) {
    errno = ENOSPC;  // the fault the seam stands for
    return false;
  }
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// mkstemp creates the file readable by the owner only: the replacement
// keeps the mode of the file it replaces, or gets the usual one.
void give_mode(int fd, const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    ::fchmod(fd, st.st_mode & 07777);
    return;
  }
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

// Writes the content to a complete temporary file beside `path`; its name
// is returned, or an empty string on failure (nothing left behind).
std::string write_temporary(const std::string& path, std::string_view content) {
  if (!may_replace(path)) return {};
  std::string name = temporary_template(path);
  int fd = ::mkstemp(name.data());
  if (fd < 0) return {};
  bool ok = write_all(fd, path, content);
  if (ok) give_mode(fd, path);
  const int write_error = errno;
  const bool closed = ::close(fd) == 0;
  if (!ok) errno = write_error;  // the first failure is the one to report
  ok = ok && closed;
  if (ok) return name;
  remove_keeping_errno(name);
  return {};
}

}  // namespace

bool replace_file(const std::string& path, std::string_view content) {
  std::string tmp = write_temporary(path, content);
  if (tmp.empty()) return false;
  if (::rename(tmp.c_str(), path.c_str()) == 0) return true;
  remove_keeping_errno(tmp);
  return false;
}

int replace_files(const std::vector<Replacement>& files) {
  std::vector<std::string> temporaries;
  auto remove_temporaries = [&](size_t from) {
    for (size_t i = from; i < temporaries.size(); ++i) remove_keeping_errno(temporaries[i]);
  };
  for (const Replacement& f : files) {
    std::string tmp = write_temporary(f.path, f.content);
    if (tmp.empty()) {
      remove_temporaries(0);
      return static_cast<int>(temporaries.size());
    }
    temporaries.push_back(std::move(tmp));
  }
  for (size_t i = 0; i < files.size(); ++i) {
    if (::rename(temporaries[i].c_str(), files[i].path.c_str()) != 0) {
      remove_temporaries(i);
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace qdx::fs
