// The pressure diagrams of the bundle "%02dHAATSU.PZA": the pressures on the
// front and rear faces and the uplift under each check plane, drawn beside
// and under the wall section.
#pragma once

#include <cstdio>
#include <string>

#include "engine/pressure/pressure_table.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The scales and positions one drawing shares: levels map to
// Y = y_base − trunc((z − z_bot)·scale), pressures to p_scale units per
// kN/m² (0 when there is no pressure to scale by). p_min is always 0.
struct DiagramScale {
  double p_min = 0, p_max = 0;
  double z_bot = 0, z_top = 0;
  double p_scale = 0, scale = 0;
  int y_base = 0;
};

// Pressures to the left of the face line; on return `counter` holds the next
// piece label number.
void draw_haatsu_zenmen(std::FILE* f, const PressureDistribution& front, const DiagramScale& sc, int x_face,
                        int& counter, int k);
// Pressures to the right of the face line; labels continue from `counter`.
void draw_haatsu_haimen(std::FILE* f, const PressureDistribution& back, const DiagramScale& sc, int x_face,
                        int counter, int k);
// The uplift under every check plane in use and the crown uplift of point 0;
// the section lies at x_wall with x_min at its left edge.
void draw_youatsu_zu(std::FILE* f, const Run& run, const UpliftRecords& uplift, int x_wall, double x_min,
                     const DiagramScale& sc, int k, int s);

// trunc(v) as a drawing int; values beyond the drawing range are pinned to
// it, so that no conversion is undefined.
int drawing_trunc(double v);

// Lengths and pressures closer to zero than this are drawn as none.
constexpr double kDrawingZero = 0.0001;

inline int text_length(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace qdx::engine
