#include "platform/fs/safe_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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
  if (!S_ISREG(st.st_mode)) return false;
  return (st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

bool write_all(int fd, const std::string& path, const std::string& content) {
  if (write_fails(path)) return false;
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
std::string write_temporary(const std::string& path, const std::string& content) {
  if (!may_replace(path)) return {};
  std::string name = path + ".tmpXXXXXX";
  int fd = ::mkstemp(name.data());
  if (fd < 0) return {};
  bool ok = write_all(fd, path, content);
  if (ok) give_mode(fd, path);
  if (::close(fd) != 0) ok = false;
  if (ok) return name;
  ::unlink(name.c_str());
  return {};
}

}  // namespace

bool replace_file(const std::string& path, const std::string& content) {
  return replace_files({{path, content}}) < 0;
}

int replace_files(const std::vector<Replacement>& files) {
  std::vector<std::string> temporaries;
  auto remove_temporaries = [&](size_t from) {
    for (size_t i = from; i < temporaries.size(); ++i) ::unlink(temporaries[i].c_str());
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
