// CP932 (Windows-31J) conversion. Every file of the system is CP932; the main
// program keeps UTF-8 inside, the engine keeps CP932 bytes from input to report.
#pragma once

#include <string>
#include <string_view>

namespace qdx::text {

// UTF-8 to CP932. A character without a CP932 form becomes "?" (one byte), so
// a width counted on the result is the width the file will have.
std::string to_cp932(std::string_view utf8);

// CP932 to UTF-8. A byte sequence that is not CP932 becomes U+FFFD.
std::string from_cp932(std::string_view cp932);

// Length of a UTF-8 text in CP932 bytes (a double-byte character counts 2).
int cp932_length(std::string_view utf8);

// True for a CP932 lead byte of a double-byte character.
inline bool is_cp932_lead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Cuts CP932 bytes to at most `limit` bytes without splitting a double-byte
// character.
std::string cut_cp932(std::string_view cp932, int limit);

// Cuts a UTF-8 text so that its CP932 form has at most `limit` bytes.
std::string cut_utf8_to_cp932_width(std::string_view utf8, int limit);

}  // namespace qdx::text
