// The layout and scales of the intensity editor's section picture, and the
// texts the editor builds from the design screen and the check points.
#pragma once

#include <array>
#include <string>

#include "main/datastore/block_outline.h"
#include "main/datastore/check_points.h"
#include "main/datastore/intensity.h"

namespace qdx::loads {

using HatCases = std::array<data::PressureIntensity, 8>;

// Columns (twips): 0 left margin, 1 front diagram, 2 gap, 3 section, 4 gap,
// 5 back diagram, 6 right margin. Rows: 0 top band, 1 section band, 2 and 3
// lower bands. HatYMin lies on the bottom edge of the section band.
struct HatView {
  std::array<int, 7> HatColW{};
  std::array<int, 4> HatRowH{};
  double HatScaleP = 0;  // twips per kN/m2
  double HatScaleL = 0;  // twips per metre
  double HatYMin = 0;
};

// What the scale takes from the document.
struct HatScaleInput {
  const HatCases* cases = nullptr;
  data::WallExtents extents;
  int point_count = 0;  // uplift of points 0 .. point_count - 1
};

// Scales for a section column `section_width` and a front diagram
// `diagram_width` wide; returns HatYMin.
double funCalcHatScale(const HatScaleInput& in, int section_width, int diagram_width, double& HatScaleP,
                       double& HatScaleL);

// The fitted layout: columns and rows of the editor `HtSw`, the free width
// of the picture (`visible_width` - `origin_left`) split between the
// margins, the scales, and the section column shrunk to the wall's width.
void subInitHatView(HatView& view, int HtSw, double visible_width, double origin_left, const HatScaleInput& in);

// One zoom step of 1.25: false (and nothing changed) when the section
// column would no longer fit 32767 twips.
bool zoom_hat_view(HatView& view, const data::WallExtents& extents);

// Rounding to the nearest integer, halves to the even one.
int round_half_even(double v);

// Tab caption of case i from the design screen's name and level texts.
std::string hat_tab_caption(int HtSw, int i, const std::string& name, double level);

// Row label of check-point slot i in the uplift grids.
std::string yat_point_label(int i, int point_label_style, const data::CheckPoint& point);

// Name of check point i: "a点", "b点", … or "Sec.1", "Sec.2", ….
std::string knt_point_name(int i, int point_label_style);

}  // namespace qdx::loads
