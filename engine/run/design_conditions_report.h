// The design-conditions report "入力条件" with its overview drawing
// "KENTO.PZK": section, levels, dimension lines, ground anchor, the table of
// water levels and the table of check points of a design run.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/run/drawing_extent.h"
#include "engine/run/run.h"

namespace qdx::engine {

// What the report takes from the calculation: per water-level slot the
// design wave of its first side, and the anchor the anchor method chose.
struct DesignConditionsResults {
  double design_height[kTideSlots] = {};
  double design_length[kTideSlots] = {};
  int anchor_chosen = -1;               // −1: none
  std::string anchor_name;              // CP932, of the chosen anchor
  std::vector<std::string> sheet_names; // block section sheets, in order
};

void write_skjkn_pdt(Run& run, const DesignConditionsResults& results);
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
