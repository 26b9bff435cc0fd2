// The water levels, the crown level and the wall base as labels left of the
// wall: what to draw, worked out without a picture, and its drawing.
#pragma once

#include <string>
#include <vector>

#include "main/section/section_view.h"

namespace qdx::ui {
class PictureBox;
}

namespace qdx::section {

struct OverlayLine {
  double x1, y1, x2, y2;
  int colour;  // standard colour number
};
struct OverlayText {
  double x, y;  // top-left corner
  std::string text;
  int colour;
};
struct Overlay {
  std::vector<OverlayLine> lines;
  std::vector<OverlayText> texts;
};

// Nothing without a block. The used levels are labelled highest first (of
// equal levels the lower slot first), each label at least 210 twips below
// the one before and below the picture's top, joined to its level by a
// leader that kinks when the label had to move; then the crown ("天端高")
// and the base ("設置高") lines.
Overlay water_level_overlay(const SectionView& view, const data::DesignData& data);

// subDrawWl: draws that overlay.
void subDrawWl(const SectionView& view, const data::DesignData& data, ui::PictureBox& picture);

}  // namespace qdx::section
