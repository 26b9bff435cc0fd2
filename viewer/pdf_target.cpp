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

// Why the name a path ends in is no PDF's (empty when it is one), taken
// from the path's last component, so that every spelling of one file gets
// one answer (".pdf", "./.pdf", "sub/../.pdf", an absolute path). A name
// that ends in ".pdf" is one, ".pdf" itself included: a hidden file of
// that name, as the user asked. A path ending in "/", "." or ".." can only
// name a folder, whatever stands there: it is refused by its spelling
// before anything is looked up, so no write goes elsewhere.
std::string name_refusal(std::string_view path, const char* whose) {
  const std::size_t slash = path.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (!path.empty() && (last.empty() || last == "." || last == ".."))
    return std::string(whose) + "の名前がファイルの名前で終わっていません（/、.、.. で終わる名前はフォルダを指します）";
  if (ends_with_nocase(last, ".pdf")) return {};
  return std::string(whose) + "の名前が .pdf で終わっていません";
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
  t.refusal = name_refusal(out, "出力先");
  if (!t.refusal.empty()) return t;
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
  else if (std::string why = name_refusal(t.path, "リンクの先"); !why.empty()) t.refusal = why;
  else if (exists && !mode_lets_write(target)) t.refusal = "書き込みが許されていないファイルです";
  return t;
}

std::string folder_refusal(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0) {
    if (errno == ENOENT) return "フォルダ " + folder + " がありません";
    if (errno == ENOTDIR) return folder + " はフォルダではありません";
    return cannot_look(errno);
  }
  if (!S_ISDIR(st.st_mode)) return folder + " はフォルダではありません";
  if (!mode_lets_write(st)) return "フォルダ " + folder + " には書き込みが許されていません";
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "フォルダ " + folder + " に書き込めません（" + std::strerror(errno) + "）";
  return {};
}

}  // namespace qdx::view
