#include "viewer/pdf_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "viewer/reader/text_lines.h"

namespace qdx::view {

namespace {

bool named_pdf(std::string_view out) {
  constexpr std::string_view kExtension = ".pdf";
  return out.size() > kExtension.size() && ends_with_nocase(out, kExtension);
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The write bit of the class the user falls in (owner, group, others); root
// needs one write bit at all.
bool mode_lets_write(const struct stat& st) {
  const uid_t user = ::geteuid();
  if (user == 0) return (st.st_mode & 0222) != 0;
  if (st.st_uid == user) return (st.st_mode & S_IWUSR) != 0;
  if (st.st_gid == ::getegid() || ::group_member(st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
  return (st.st_mode & S_IWOTH) != 0;
}

}  // namespace

std::string pdf_target_refusal(const std::string& out, const std::set<std::string>& files_read) {
  if (!named_pdf(out)) return "出力先の名前が .pdf で終わっていません";
  struct stat target;
  if (::stat(out.c_str(), &target) != 0)
    return errno == ENOENT ? std::string() : "出力先を調べられません（" + std::string(std::strerror(errno)) + "）";
  for (const std::string& path : files_read) {
    struct stat read;
    if (::stat(path.c_str(), &read) == 0 && same_file(read, target)) return "PDF を作るために読んだファイルです";
  }
  if (!S_ISREG(target.st_mode)) return "通常のファイルではありません";
  if (!mode_lets_write(target)) return "書き込みが許されていないファイルです";
  return {};
}

}  // namespace qdx::view
