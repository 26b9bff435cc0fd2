// The section figure of one case of the straight-line sliding study: the
// mound slope, berm and bottom, the armour block, the wall, the sliding
// line and the wedge, with their dimensions, levels, angle and loads. The
// sea side is always at the left: a case sliding toward the harbour side
// (kinds 0, 2, 4) has its toe at the right, the others are mirrored.
#pragma once

#include <array>
#include <string>

#include "main/sliding/suberi_data.h"
#include "shared/report_file.h"

namespace qdx::sliding {

struct FigurePoint {
  double offset = 0;  // m from the toe, toward the right of the figure
  double level = 0;   // m
};

// The fourteen figure points in metres; `mirrored` for the sea-side twin.
std::array<FigurePoint, 14> suberi_figure_points(const SuberiResult& r, double wall_width, bool mirrored);

struct FigureCoordinates {
  std::array<int, 14> x{}, y{};
  double scale = 0;
};

// Points to drawing units: the figure fits 2500 × 2000 units from
// (`left`, 800); the wall is drawn 500 units above the armour top.
FigureCoordinates suberi_figure_coordinates(const std::array<FigurePoint, 14>& points, int left);

// The 100-unit rows of the size line: the toe's y plus 200, and one more.
int suberi_figure_rows(int toe_y);

// subMakeSuberiPZK1 (mirrored false) and subMakeSuberiPZK2 (true): appends
// the figure `name` (CP932) with its size line, records and "$E".
void subMakeSuberiPZK(report::ReportFile& bundle, const std::string& name, const SuberiCase& c,
                      const SuberiResult& r, bool mirrored);

}  // namespace qdx::sliding
