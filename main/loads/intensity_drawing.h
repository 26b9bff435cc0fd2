// The section picture of the intensity editor: the front and back
// intensity diagrams, the wall, the check points, the uplift and the water
// level of one case, drawn to the editor's scales.
#pragma once

#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"
#include "main/loads/intensity_view.h"

namespace qdx::ui {
class PictureBox;
}

namespace qdx::loads {

struct HatPaintInput {
  int tab = 0;   // the case, 0..7
  int HtSw = 0;  // 0 ordinary waves, 1 tsunami
  const data::PressureIntensity* work = nullptr;
  const data::DesignData* data = nullptr;
  data::WallExtents extents;
  int KntCur = 0;
  double picture_width = 0;  // the control's own width, twips
};

// A paint that found a position outside -32768 .. 32767 is drawn again with
// both scales divided by 1.25, at most this many times in all.
constexpr int kMaxPaintTries = 40;

struct PaintOutcome {
  bool finished = false;
  int failures = 0;  // scale reductions made
};

// Paints `picture` from scratch; may reduce the scales of `view`.
PaintOutcome paint_hat_picture(ui::PictureBox& picture, const HatPaintInput& in, HatView& view);

// Minimum and maximum intensity of `side` over its rows, both from 0.
void subGetHatMinMax(const data::PressureIntensity& c, int side, double& minimum, double& maximum);

}  // namespace qdx::loads
