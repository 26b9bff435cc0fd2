// Where each kind of block keeps its reference point and its label anchor.
#pragma once

#include "main/datastore/blocks.h"

namespace qdx::section {

struct Point {
  double x = 0;
  double y = 0;
};

Point reference_point(const data::BlockRecord& block);
Point label_anchor(const data::BlockRecord& block);

}  // namespace qdx::section
