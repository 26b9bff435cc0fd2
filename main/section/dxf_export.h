// "ブロック構成点の取り出し(&D)": writes the plot file of the blocks and the
// converter's control file into the program folder, runs the outside
// converter "Vectrel.EXE" there and reports its end.
#pragma once

#include <string>

namespace qdx::app {
class Form1;
}

namespace qdx::section {

// How long the export waits for the converter before it ends it.
inline int dxf_converter_timeout_ms = 10 * 60 * 1000;

// The DXF the converter is asked to make: the document's base path followed
// by "-断面図.DXF"; an untitled document names no other document's file, so
// its DXF lands in the program folder, where the converter runs.
std::string dxf_path_of(const std::string& base_path, bool untitled);

void subExportBlkDxf(app::Form1& form);

}  // namespace qdx::section
