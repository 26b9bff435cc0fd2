// The five pictures of the tsunami formula window (337 × 225 pixels): the
// upright wall with the still water level, the water levels and the
// pressure figures that the tab's text names, labelled with its symbols.
#pragma once

namespace qdx::ui {
class PictureBox;
}

namespace qdx::waves {

// Draws the picture of tab 0..4 over the whole picture box.
void draw_formula_picture(ui::PictureBox& picture, int tab);

}  // namespace qdx::waves
