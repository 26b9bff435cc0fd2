// The dimension chains of the block section sheets: a chain of segments
// along one line, its two end ticks, the ticks between the segments and one
// label per segment with its length in metres, placed where it fits.
#pragma once

#include <cstdio>
#include <vector>

namespace qdx::engine {

// The sheet's unit of offsets, label heights and text widths.
constexpr double kDimUnit = 50.0;

// An offset of `multiple` dimension units, cut in double arithmetic (4.6
// units give 229, not 230).
int dim_offset(double multiple);

// The scale of the sheet and where its records go. Sheet coordinates that
// cannot be represented end the run with the block's message.
struct ChainSheet {
  std::FILE* f = nullptr;
  double s = 1;  // sheet units per metre
  int slot = 0;  // the block, for the message
  // trunc(value) as a sheet coordinate.
  int unit(double value) const;
};

// The inner ticks and the labels of a chain starting at (x, y) on its line:
// horizontal to the right, vertical upwards (y decreasing). `alternation`
// +1 keeps every label above (left of) the line, -1 alternates the sides.
void put_dim_chain_x(const ChainSheet& k, int x, int y, const std::vector<double>& lengths, int alternation);
void put_dim_chain_y(const ChainSheet& k, int x, int y, const std::vector<double>& lengths, int alternation);

// A whole chain: the end ticks from a to b across the line, the line and
// put_dim_chain_*. Horizontal: starts at x0 on the line y = level;
// vertical: starts at y0 (the view's base) on the line x = level.
void put_chain_x(const ChainSheet& k, int x0, int level, int a, int b, const std::vector<double>& lengths,
                 int alternation);
void put_chain_y(const ChainSheet& k, int y0, int level, int a, int b, const std::vector<double>& lengths,
                 int alternation);

}  // namespace qdx::engine
