// The block outlines as a plot file (PLT) for the outside DXF converter: in
// millimetres on an A3 sheet at 1:100, one layer per block letter, the lines
// of every block (DL) and its letter (VJ); and the converter's control file
// "DXF_CONV.TMP". Lines are UTF-8 here; the writer turns them into CP932.
// No Qt here.
#pragma once

#include <string>
#include <vector>

#include "main/datastore/blocks.h"

namespace qdx::section {

inline constexpr const char* kPlotFileName = "重力式防波堤断面図.PLT";
inline constexpr const char* kDxfControlFileName = "DXF_CONV.TMP";

// Header lines 1 to 28: title, scale, area, sheet, line types and layers.
std::vector<std::string> subWritePltHeader();

// The origin of the plot coordinates: the smallest x and y of the block
// points (9999.9 each without a block).
struct PlotOrigin {
  double x0 = 9999.9;
  double y0 = 9999.9;
};
PlotOrigin subGetPltExtent(const data::BlocksData& blocks);

// The DL and VJ records of slots 0..19 in order.
std::vector<std::string> subWritePltBlocks(const data::BlocksData& blocks, const PlotOrigin& origin);

// The whole plot file, each line ended by CR LF.
std::string plot_file_text(const data::BlocksData& blocks);

// The five lines of the control file, each ended by CR LF.
std::string dxf_control_text(const std::string& plot_path, const std::string& dxf_path);

}  // namespace qdx::section
