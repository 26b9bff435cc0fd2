// What the section picture hands to the editors of the screens 3 to 5 and
// what it draws for them: each does nothing until its editor fills it.
#pragma once

#include <functional>

namespace qdx::section {

struct SectionHooks {
  // A press on the picture, as the event gave it (button, picture twips).
  std::function<void(int button, double X, double Y)> subBlkEdit, subKntEdit, subSunpoEdit;
  // Overlays of the repaint: the pending point of a block move, the check
  // points, the slope points and the dimension-line points.
  std::function<void(int mode)> subDrawDestMark;
  std::function<void(int point)> subDrawKntBlk;
  std::function<void(int point, int mode, int stage)> subDrawKnt;
  std::function<void()> subDrawAbPts, subDrawDimPts;
};

SectionHooks& section_hooks();

}  // namespace qdx::section
