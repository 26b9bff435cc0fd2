// The sloped waterline of the buoyancy: from the front face of the wall at
// one level to its back face at another, found where the block outlines
// cross the two levels.
#pragma once

#include <string>

#include "engine/run/run.h"

namespace qdx::engine {

// The most seaward crossing of all block outlines with the level ya and the
// most harbour-ward crossing with yb, within -100 <= x <= 100. A face that
// no outline crosses is reported as not found.
struct WallFaces {
  double x1 = 9999.9, y1 = 0, x2 = -9999.9, y2 = 0;
  bool front_found = false, back_found = false;
};
WallFaces wall_faces_at_level(const Run& run, double ya, double yb);

// The waterline (x1, y1) on the front face at ya to (x2, y2) on the back
// face at yb. When no outline crosses yb and `back_point_file` is set, the
// back end is read from "GANWTL_X.DAT" (x on the first line, level on the
// second). A front face or back end that cannot be found ends the run with a
// message naming `line_name` and `case_name`: a made-up end point would cut
// the wall at a line the user never gave. Returns 0.
int find_wall_faces_at_level(const Run& run, double ya, double yb, bool back_point_file, const std::string& line_name,
                             const std::string& case_name, double& x1, double& y1, double& x2, double& y2);

}  // namespace qdx::engine
