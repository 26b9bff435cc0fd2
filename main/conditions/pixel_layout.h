// Layouts worked out in pixels of the standard 9-point font and placed in
// twips, 15 to the pixel.
#pragma once

#include "platform/ui/control.h"

namespace qdx::conditions {

constexpr double px(double pixels) { return pixels * 15; }

inline void place(ui::Control& c, double l, double t, double w, double h) { c.move(px(l), px(t), px(w), px(h)); }

}  // namespace qdx::conditions
