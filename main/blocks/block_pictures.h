// The explanatory pictures of the caisson editor and of the slit dialog,
// drawn in code: white lines on black, with the explained parts in green.
#pragma once

#include "platform/ui/picture_box.h"

namespace qdx::blocks {

// Page 0: a caisson (bottom slab, footings) or a cellular block (no slab).
void draw_block_picture(ui::PictureBox& pic, bool cellular);
// Page 2: one room holding layers 1 and 2 with their thicknesses.
void draw_infill_picture(ui::PictureBox& pic, bool cellular);
// The slit dialog: a partition's cross-section (d, e, f1) and the
// harbour-side wall from the front (a, b, c1, c2).
void draw_slit_picture(ui::PictureBox& pic);
// The parapet band of the sizes page: the top of a side wall and of a
// partition under the crown line, the band's depth below the crown, its
// height and haunch height, and its thicknesses at both walls. Drawn into a
// picture of at least 5760 x 5040 twips (384 x 336 pixels).
void draw_parapet_picture(ui::PictureBox& pic);

}  // namespace qdx::blocks
