// The mapping between section coordinates (metres, x towards the harbour,
// y up) and the section picture (twips from its top-left corner, Y down),
// and the arithmetic that fits, zooms and scrolls it. No Qt here.
#pragma once

#include <string>

#include "main/datastore/block_outline.h"

namespace qdx::data {
struct ConditionsData;
struct DesignData;
}

namespace qdx::section {

struct SectionView {
  double view_x_min = 0;
  double view_y_min = 0;
  double view_x_max = 0;
  double view_y_max = 0;
  double pending_x = 0, pending_y = 0;  // pending point of a block move or copy
  int canvas_width = 6795;               // drawing area of the picture, twips
  int canvas_height = 6375;
  double view_scale = 0;  // twips per metre; 0 until the first fit
  int hscroll_last = 0;
  int vscroll_last = 0;
  int current_block = -1;        // slot 0..19, -1 none
  int current_check_point = -1;  // -1 none

  // Picture twips to section metres and back (not truncated).
  double section_x(double X) const { return X / view_scale + view_x_min; }
  double section_y(double Y) const { return view_y_max - Y / view_scale; }
  double picture_x(double x) const { return (x - view_x_min) * view_scale; }
  double picture_y(double y) const { return (view_y_max - y) * view_scale; }
};

// The water levels a section shows: the first four tides of the conditions.
constexpr int kUsedTides = 4;

// The one view of the main window's section picture.
SectionView& section_view();

// Bytes of the longest name of a used water level, at least 8.
int level_name_width(const data::ConditionsData& conditions);
// The strip left of the wall kept free for the water-level labels: 1050 twips
// plus 90 per byte of that name width.
int label_margin(const data::ConditionsData& conditions);

// Fits the view to the wall: widens the raw extents (15 % on the far side
// first, then 15 % of the widened range on the near side, or 1 m each side
// under 10 m) and chooses the scale for them (subSetPicScale).
void fit_view(SectionView& view, const data::WallExtents& wall, int margin);
// subSetPicRange of the document: the wall's extents and the fit.
void subSetPicRange(SectionView& view, const data::DesignData& data);
// The scale for the present bounds, at least 1, and the bounds recentred to
// the right of the label strip.
void subSetPicScale(SectionView& view, int margin);

// A zoom press at picture point (X, Y): zoom_mode 1 zooms in by 1.25, 2 out
// by 0.8, within 0.00001 .. 10000; the pressed point becomes the centre.
void zoom_at(SectionView& view, int zoom_mode, double X, double Y);

// A scroll bar moved to `value`: the view moves 200 twips in the direction
// of the change, whatever its size. Nothing before the first fit.
void scroll_horizontal(SectionView& view, int value);
void scroll_vertical(SectionView& view, int value);

// Panel text of the pointer: "X:" and x, " Y:" and y, each "####0.00"
// right-aligned in 7 characters and held to -999.99 .. 999.99.
std::string pointer_text(double x, double y);

}  // namespace qdx::section
