#include "viewer/pdf_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "viewer/reader/file_opening.h"
#include "viewer/reader/text_lines.h"

namespace qdx::view {

namespace {

bool named_pdf(std::string_view out) {
  constexpr std::string_view kExtension = ".pdf";
  return out.size() > kExtension.size() && ends_with_nocase(out, kExtension);
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool any_is(const struct stat& target, auto& paths) {
  for (const std::string& path : paths) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && same_file(st, target)) return true;
  }
  return false;
}

// The write bit of the class the user falls in (owner, group, others); root
// needs one write bit at all.
bool mode_lets_write(const struct stat& st) {
  const uid_t user = ::geteuid();
  if (user == 0) return (st.st_mode & 0222) != 0;
  if (st.st_uid == user) return (st.st_mode & S_IWUSR) != 0;
  if (st.st_gid == ::getegid() || ::group_member(st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
  return (st.st_mode & S_IWOTH) != 0;
}

std::string cannot_look(int error_number) {
  return "出力先を調べられません（" + std::string(std::strerror(error_number)) + "）";
}

}  // namespace

PdfTarget pdf_target(const std::string& out, const std::set<std::string>& files_read,
                     const std::vector<std::string>& fonts) {
  PdfTarget t{out, {}};
  if (!named_pdf(out)) {
    t.refusal = "出力先の名前が .pdf で終わっていません";
    return t;
  }
  const LinkEnd end = follow_links(out);
  t.path = end.path;
  t.refusal = end.why;
  if (!t.refusal.empty()) return t;
  struct stat target;
  const bool exists = ::stat(t.path.c_str(), &target) == 0;
  if (!exists && errno != ENOENT) t.refusal = cannot_look(errno);
  else if (exists && any_is(target, files_read)) t.refusal = "PDF を作るために読んだファイルです";
  else if (exists && any_is(target, fonts)) t.refusal = "PDF の字形を取り得るフォントのファイルです";
  else if (exists && !S_ISREG(target.st_mode)) t.refusal = "通常のファイルではありません";
  // The name of the file that would be written, when a link leads to it.
  else if (!named_pdf(t.path)) t.refusal = "リンクの先の名前が .pdf で終わっていません";
  else if (exists && !mode_lets_write(target)) t.refusal = "書き込みが許されていないファイルです";
  return t;
}

}  // namespace qdx::view
