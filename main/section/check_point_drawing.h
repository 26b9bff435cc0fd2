// The check-point overlays of the section picture (the related blocks, the
// markers with their label and μ, the slope points A and B) and the four
// diagrams of the provisional-backfill kinds.
#pragma once

namespace qdx::data {
struct DesignData;
}
namespace qdx::ui {
class PictureBox;
}

namespace qdx::section {

struct SectionView;

// The blocks related to point k drawn again highlighted.
void subDrawKntBlk(const SectionView& view, const data::DesignData& data, int k, ui::PictureBox& picture);
// Point k's markers up to `stage` (0 the square with label and μ, 1 the front
// toe, 2 the rear toe, 3 the negative point); mode 0 current (light cyan,
// light green texts), 1 being placed (yellow), 2 the others (light blue,
// green texts). A marker with an unset coordinate is left out.
void subDrawKnt(const SectionView& view, const data::DesignData& data, int k, int mode, int stage,
                ui::PictureBox& picture);
// A and B in light green while an upper-slope formula is chosen.
void subDrawAbPts(const SectionView& view, const data::DesignData& data, ui::PictureBox& picture);

// The diagram of backfill kind 2..5 on a 265 x 173 pixel picture; any other
// kind clears it.
void draw_backfill_diagram(int kind, ui::PictureBox& picture);

}  // namespace qdx::section
