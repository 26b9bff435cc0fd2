// A shape file of a vertical wave-absorbing block through funReadShbCsv and
// the catalogue's funAddShbCatalog. A shape the reader takes has its counts
// within their tables, segments that join two of its points and only finite
// numbers; adding the same file again finds the shape already catalogued.
#include <cmath>
#include <memory>

#include "fuzz/fuzz_folder.h"
#include "main/datastore/shape_files.h"

namespace {

bool sound(const qdx::data::AbsorberShape& s) {
  using namespace qdx::data;
  if (s.shape_layer_count < 0 || s.shape_layer_count > kShapeLayers) return false;
  if (s.shape_point_count < 0 || s.shape_point_count > kShapePoints - 1) return false;
  if (s.segment_count < 0 || s.segment_count > kShapeSegments - 1) return false;
  for (double v : {s.width, s.length, s.height, s.centroid_gx, s.centroid_gy, s.shape_volume})
    if (!std::isfinite(v)) return false;
  for (int r = 0; r < s.shape_layer_count; ++r)
    for (double v : {s.layer_height[r], s.layer_volume[r], s.layer_total_volume[r], s.layer_gx[r]})
      if (!std::isfinite(v)) return false;
  for (int p = 1; p <= s.shape_point_count; ++p)
    if (!std::isfinite(s.shape_point_x[p]) || !std::isfinite(s.shape_point_y[p])) return false;
  for (int k = 1; k <= s.segment_count; ++k)
    for (int end : {s.segment_start[k], s.segment_end[k]})
      if (end < 1 || end > s.shape_point_count) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qdx::data;
  qdx::fuzz::write_input("SHAPE.CSV", data, size);
  static const auto blocks = std::make_unique<BlocksData>();
  blocks->catalogue_count = 0;
  const int16_t first = funAddShbCatalog(*blocks, qdx::fuzz::fuzz_folder(), "shape");
  if (first < 0) return 0;
  if (!sound(blocks->catalogue_shapes[first])) __builtin_trap();
  if (funAddShbCatalog(*blocks, qdx::fuzz::fuzz_folder(), "shape") != first || blocks->catalogue_count != 1)
    __builtin_trap();
  return 0;
}
