#include "main/section/block_picking.h"

#include <cmath>

#include "main/datastore/block_outline.h"
#include "main/datastore/check_points.h"
#include "main/section/block_anchors.h"

namespace qdx::section {

namespace {

// The shrinking search of both pickings: a candidate inside the square of
// half-width r and no farther than the best so far becomes the best.
class Nearest {
 public:
  Nearest(double x, double y, double r) : x_(x), y_(y), r_(r), limit_(r * r) {}
  bool take(double a, double b) {
    if (std::fabs(a - x_) > r_ || std::fabs(b - y_) > r_) return false;
    const double d2 = (a - x_) * (a - x_) + (b - y_) * (b - y_);
    if (d2 > limit_) return false;
    r_ = std::sqrt(d2);
    limit_ = d2;
    return true;
  }

 private:
  double x_, y_, r_, limit_;
};

}  // namespace

int funFindBlkAt(const data::BlocksData& blocks, double x, double y, double r) {
  Nearest nearest(x, y, r);
  int best = -1;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const data::BlockRecord& b = blocks.block_table[slot];
    if (b.block_type < 0) continue;
    Point a = label_anchor(b);
    if (nearest.take(a.x, a.y)) best = slot;
  }
  return best;
}

int funFindBlkPtAt(const data::BlocksData& blocks, double x, double y, double r, double& px, double& py, int block) {
  Nearest nearest(x, y, r);
  int found = -1;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    if (block >= 0 && slot != block) continue;
    if (blocks.block_table[slot].block_type < 0) continue;
    int first = 0, end = 0;
    data::subGetBlkPtRange(blocks, slot, first, end);
    for (int k = first; k < end; ++k) {
      double a = 0, b = 0;
      data::subGetBlkPt(blocks, slot, k, a, b);
      if (a == data::kUnsetCoordinate || b == data::kUnsetCoordinate) continue;
      if (!nearest.take(a, b)) continue;
      px = a, py = b;
      found = 1;
    }
  }
  return found;
}

}  // namespace qdx::section
