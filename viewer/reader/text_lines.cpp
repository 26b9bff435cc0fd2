/*
 * Splits CP932 text into line views, keeps a capped list of damage notes, reads whole files under
 * a byte limit, and shortens or converts CP932 names for messages.
 */
#include "viewer/reader/text_lines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/fs/names.h"
#include "platform/text/cp932.h"
#include "viewer/reader/file_opening.h"

namespace qdx::view {

void DamageList::add(int line, std::string message) {
  // Past kMax (200) notes only the count grows, so a file of garbage costs a bounded list.
  if (items.size() >= kMax) {
    ++omitted;
    return;
  }
  items.push_back(Damage{line, std::move(message)});
}

std::vector<Damage> DamageList::all() const {
  std::vector<Damage> out = items;
  if (omitted > 0) out.push_back(Damage{0, "ほか " + std::to_string(omitted) + " 件の誤りは省略しました"});
  return out;
}

TextLines split_lines(std::string_view bytes) {
  TextLines out;
  std::size_t start = 0;
  // Empty input gives no lines; "a\n" gives one line, "a\nb" two with last_unterminated set. The
  // views point into `bytes`, which must outlive them.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    bool terminated = end != std::string_view::npos;
    if (!terminated) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    // Only one CR is stripped: "a\r\r\n" gives "a\r".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.lines.push_back(line);
    if (!terminated) out.last_unterminated = true;
    start = end + 1;
  }
  return out;
}

bool has_control_byte(std::string_view bytes) {
  for (unsigned char c : bytes)
    if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return true;
  return false;
}

bool ends_with_nocase(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && fs::same_name(s.substr(s.size() - suffix.size()), suffix);
}

bool read_file(const std::string& path, std::string& bytes, std::string& error, std::size_t limit) {
  const int fd = open_regular_file(path, error);
  if (fd < 0) return false;
  struct stat st {};
  ::fstat(fd, &st);
  bool ok = true;
  // The size is checked before reading, so a file known to be too large costs no allocation.
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    error = "ファイルが大き過ぎます (" + std::to_string(static_cast<long long>(st.st_size)) + " バイト)";
    ok = false;
  }
  bytes.clear();
  if (ok) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "ファイルを読めません（" + std::string(std::strerror(errno)) + "）";
      ok = false;
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    // A file that grew while it was read is still held to the limit.
    if (bytes.size() > limit) {
      error = "ファイルが大き過ぎます";
      ok = false;
    }
  }
  ::close(fd);
  return ok;
}

std::string utf8(std::string_view cp932) { return text::from_cp932(cp932); }

std::string quoted_name(std::string_view cp932) {
  // A name of at most 60 bytes comes back as it is; a longer one is cut at a character boundary
  // and the CP932 ellipsis is added.
  if (cp932.size() <= static_cast<std::size_t>(kQuotedNameBytes)) return std::string(cp932);
  return text::cut_cp932(cp932, kQuotedNameBytes) + "\x81\x63";  // …
}

}  // namespace qdx::view
