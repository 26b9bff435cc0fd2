// The overview drawing "KENTO.PZK" of the design-conditions report, in the
// bundle "%02dSKJKN.PZA": the section with its levels, dimension lines and
// ground anchor, the table of water levels and the table of check points.
#pragma once

#include <cstdio>
#include <string>

#include "engine/drawings/design_conditions_report.h"
#include "engine/drawings/drawing_extent.h"
#include "engine/run/run.h"

namespace qdx::engine {

void write_skjkn_pza(Run& run, const DesignConditionsResults& results);

// The placement of the section on the overview sheet; `drawable` is false
// when a span is too small to scale by, and then nothing is mapped.
struct OverviewScale {
  bool drawable = false;
  double s = 0, xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  bool anchor_drawable = false;  // the anchor line has a finite foot
};
OverviewScale overview_scale(const Run& run, const DrawingExtent& e, bool anchor_chosen);

void draw_kento_frame(std::FILE* f);
void draw_kento_tide_table(const Run& run, std::FILE* f, const DesignConditionsResults& results);
// `mapped`: whether the section marks of the points are drawn.
void draw_kento_points(const Run& run, std::FILE* f, const DesignConditionsResults& results, bool mapped, int x0,
                       int y0, double s, double xmin, double ymin);
void draw_ground_anchor(const Run& run, std::FILE* f, const std::string& anchor_name, int x0, int y0, double s,
                        double xmin, double ymin);

}  // namespace qdx::engine
