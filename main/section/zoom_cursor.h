// The mouse pointer of zoom mode: a 32 x 32 magnifier drawn in code.
#pragma once

#include "platform/ui/basics.h"

namespace qdx::section {

ui::Picture zoom_cursor();
// Its hot spot, the middle of the lens.
constexpr int kZoomHotX = 12;
constexpr int kZoomHotY = 12;

}  // namespace qdx::section
