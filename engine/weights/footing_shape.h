// The footing of a caisson or cellular block below a level: its count, the
// horizontal legs of its haunch and the centroids across, by footing kind.
#pragma once

#include <string>

namespace qdx::engine {

struct FootingShape {
  int m = 0;        // footings: 2 on both sides, 1 on one side, 0 none
  double a = 0;     // horizontal leg of the haunch
  double c = 0;     // part of it under the dry part e of the haunch
  double gx_footing = 0, gx_triangle = 0, gx_rectangle = 0;  // local x
};

// kind: footing kind 1..7; B body width; lf footing projection; hfh haunch
// height; e dry part of the haunch. A sloped footing (kinds 2, 4, 7)
// without haunch height stops the run with a message naming the block.
FootingShape footing_shape(int kind, double B, double lf, double hfh, double e, const std::string& block_name_cp932);

}  // namespace qdx::engine
