// The explanatory sketch of the wave screens: the sea bed, the rubble mound
// and the upright wall with the points whose sea-bed levels the screens ask
// for. Harbour standard: A (depth hb, five significant wave heights
// offshore), B (h, wall front), C (d, foot protection or mound crown) and D
// (h', wall bottom). Fishing-port standard: its "Ａ位置" is the harbour B and
// its "Ｂ位置" the harbour C.
#pragma once

#include "platform/ui/picture_box.h"

namespace qdx::waves {

// `standard` 0 harbour, 1 fishing port.
void draw_wave_sketch(ui::PictureBox& picture, int standard);

}  // namespace qdx::waves
