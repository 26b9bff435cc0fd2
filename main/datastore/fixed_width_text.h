// Fixed-width columns of the main program's own reports and tables, where
// widths count CP932 bytes (a double-byte character takes two columns).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qdx::data {

// The value with exactly `decimals` decimals, "+" before a positive value
// when plus_sign is 1, padded with blanks to `width` bytes (after it when
// left_align is not 0, before it otherwise); never cut.
std::string funStrNum(double value, int16_t width, int16_t decimals, int16_t plus_sign, int16_t left_align);
// The text padded with blanks to `width` bytes; never cut.
std::string funStrPad(std::string_view text, int16_t width, int16_t left_align);
// Length of a text in CP932 bytes.
int16_t funLenB(std::string_view text);

}  // namespace qdx::data
