// The wall blocks: reading "QBTBLK.CAL" and the outline of every block.
#pragma once

#include "engine/run/run.h"

namespace qdx::engine {

// Empties the catalogue of vertical wave-absorbing block shapes.
int clear_blk_tables(Run& run);
// Fills run.blocks from "qbtblk.cal"; a missing file or a count or index
// outside its table ends the run with -1. Returns 0.
int read_blk_cal(Run& run);

// Outline point indices of a block, first <= k < end. Other types leave both
// unchanged. Returns 0.
int blk_point_range(const Run& run, int block, int& first, int& end);
// Section coordinates of outline point k of a block. Caisson and cellular
// outlines are kept as floats and come back rounded to 0.001 by the run's
// rounding. Returns 0.
int blk_point_xy(const Run& run, int block, int k, double& x, double& y);
// run.wall_bottom_level: the lowest outline point of all blocks (999.999
// without any). Returns 0.
int calc_hekitai_bottom(Run& run);

}  // namespace qdx::engine
