// The DXF drawing of a plot, made with dxflib (LibreCAD's DXF library):
// AutoCAD 2000 (AC1015) with the code page ANSI_932, so that the CP932
// bytes of the plot's layer names and texts are the DXF's own and a CAD
// program reads them as Japanese. One LINE per DL record and one TEXT per
// VJ record in the plot's millimetres, on the plot's layers with their
// colours, line types and line widths; the plot's line types with their
// dashes; the text style "Standard" in the font of the control file.
// Lines end with CR LF, as every file of the system.
#pragma once

#include <string>

#include "tools/qdxdxf/control_file.h"
#include "tools/qdxdxf/plot_reader.h"

namespace qdx::dxfconv {

std::string dxf_drawing(const Plot& plot, const ConversionJob& job);

// The DXF line width (hundredths of a millimetre, one of the widths DXF
// allows) nearest to a plot's width.
int dxf_line_weight(int hundredths);

}  // namespace qdx::dxfconv
