/*
 * Converts text between UTF-8 and CP932 through iconv, using one descriptor per direction that is
 * built on first use and kept for the whole process. Pure ASCII text is returned as it is in both
 * directions, without calling iconv. Other text goes through Converter::run, which writes a
 * replacement for each sequence iconv refuses and then carries on. cut_cp932 steps over lead-byte
 * pairs so that it never splits a double-byte character, and the UTF-8 width cut converts, cuts
 * and converts back.
 */
#include "platform/text/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace qdx::text {
namespace {

// One conversion descriptor per direction for the whole process; iconv keeps
// no state between calls for these stateless encodings once reset.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in`; an unconvertible or invalid sequence is skipped and
  // `replacement` is written in its place. `utf8_input` tells how long the
  // skipped character is.
  std::string run(std::string_view in, std::string_view replacement, bool utf8_input) const {
    std::string out;
    out.reserve(in.size() * 2 + 4);
    // Resets the conversion state so that nothing left over from an earlier call on the shared
    // descriptor carries into this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    char buffer[1024];
    while (src_left > 0) {
      char* dst = buffer;
      size_t dst_left = sizeof buffer;
      size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (r != static_cast<size_t>(-1)) continue;
      // E2BIG only means the buffer filled up; its bytes were already appended, so the loop
      // resumes with an empty buffer.
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip one character of the input.
      size_t skip = 1;
      // The lead byte gives the length, and the scan stops at the first non-continuation byte: for
      // "E3 41" it skips only E3 and keeps the 'A'.
      if (utf8_input) {
        unsigned char c = static_cast<unsigned char>(*src);
        if (c >= 0xF0) skip = 4;
        else if (c >= 0xE0) skip = 3;
        else if (c >= 0xC0) skip = 2;
        // Keeps a sequence cut short by the end of the input from reading past it.
        if (skip > src_left) skip = src_left;
        for (size_t i = 1; i < skip; ++i)
          if ((static_cast<unsigned char>(src[i]) & 0xC0) != 0x80) { skip = i; break; }
      } else if (is_cp932_lead(static_cast<unsigned char>(*src)) && src_left >= 2) {
        skip = 2;
      }
      out.append(replacement);
      src += skip;
      src_left -= skip;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    char* dst = buffer;
    size_t dst_left = sizeof buffer;
    // Calling with no input writes out whatever the descriptor still holds.
    iconv(cd_, nullptr, nullptr, &dst, &dst_left);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    return out;
  }

 private:
  iconv_t cd_;
};

const Converter& to_sjis() {
  static const Converter c("CP932", "UTF-8");
  return c;
}
const Converter& from_sjis() {
  static const Converter c("UTF-8", "CP932");
  return c;
}

bool is_ascii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::string to_cp932(std::string_view utf8) {
  if (is_ascii(utf8)) return std::string(utf8);
  return to_sjis().run(utf8, "?", true);
}

std::string from_cp932(std::string_view cp932) {
  if (is_ascii(cp932)) return std::string(cp932);
  return from_sjis().run(cp932, "\xEF\xBF\xBD", false);
}

int cp932_length(std::string_view utf8) {
  return static_cast<int>(to_cp932(utf8).size());
}

std::string cut_cp932(std::string_view s, int limit) {
  if (limit <= 0) return {};
  size_t n = 0;
  const size_t max = static_cast<size_t>(limit);
  while (n < s.size()) {
    size_t step = (is_cp932_lead(static_cast<unsigned char>(s[n])) && n + 1 < s.size()) ? 2 : 1;
    // With limit 4 over "A" plus two double-byte characters, n becomes 1, then 3; the next pair
    // would reach 5, so 3 bytes are kept.
    if (n + step > max) break;
    n += step;
  }
  return std::string(s.substr(0, n));
}

std::string cut_utf8_to_cp932_width(std::string_view utf8, int limit) {
  return from_cp932(cut_cp932(to_cp932(utf8), limit));
}

}  // namespace qdx::text
