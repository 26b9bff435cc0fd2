#include "main/datastore/fixed_width_text.h"

#include "platform/text/cp932.h"
#include "platform/text/number_text.h"

namespace qdx::data {

int16_t funLenB(std::string_view text) {
  int n = text::cp932_length(text);
  return static_cast<int16_t>(n > 32767 ? 32767 : n);
}

std::string funStrPad(std::string_view t, int16_t width, int16_t left_align) {
  int p = width - funLenB(t);
  if (p < 1) return std::string(t);
  std::string blanks(static_cast<size_t>(p), ' ');
  return left_align != 0 ? std::string(t) + blanks : blanks + std::string(t);
}

std::string funStrNum(double value, int16_t width, int16_t decimals, int16_t plus_sign, int16_t left_align) {
  std::string s = text::format_fixed(value, decimals);
  if (value > 0 && plus_sign == 1) s = "+" + s;
  int p = width - funLenB(s);
  if (p <= 0) return s;
  std::string blanks(static_cast<size_t>(p), ' ');
  return left_align != 0 ? s + blanks : blanks + s;
}

}  // namespace qdx::data
