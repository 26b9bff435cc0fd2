#include "viewer/reader/text_lines.h"

#include <cstdio>
#include <fstream>
#include <sys/stat.h>

#include "platform/fs/names.h"
#include "platform/text/cp932.h"

namespace qdx::view {

void DamageList::add(int line, std::string message) {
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
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    bool terminated = end != std::string_view::npos;
    if (!terminated) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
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
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "ファイルがありません";
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    error = "ファイルが大き過ぎます (" + std::to_string(static_cast<long long>(st.st_size)) + " バイト)";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "ファイルを開けません";
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A file that grew while it was read is still held to the limit.
  if (bytes.size() > limit) {
    error = "ファイルが大き過ぎます";
    return false;
  }
  return true;
}

std::string utf8(std::string_view cp932) { return text::from_cp932(cp932); }

}  // namespace qdx::view
