#include "main/section/zoom_cursor.h"

#include <cmath>

namespace qdx::section {

ui::Picture zoom_cursor() {
  constexpr uint32_t kClear = 0x00000000, kBlackInk = 0xFF000000, kWhiteInk = 0xFFFFFFFF;
  ui::Picture p;
  p.width = p.height = 32;
  p.argb.assign(32 * 32, kClear);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const double d = std::hypot(x - kZoomHotX, y - kZoomHotY);
      uint32_t& px = p.argb[static_cast<size_t>(y * 32 + x)];
      if (d >= 8 && d <= 10) px = kBlackInk;          // the rim
      else if (d < 8) px = kWhiteInk;                 // the glass
      // The handle runs down to the lower right.
      const int along = x - kZoomHotX;
      if (along >= 8 && along <= 18 && std::abs((y - kZoomHotY) - along) <= 1) px = kBlackInk;
    }
  }
  return p;
}

}  // namespace qdx::section
