// "DXF_CONV.TMP", the converter's job in its current folder: five CP932
// lines, written anew by the plot writer before every conversion.
//   1, 2  two numbers ("0.000000"): the drawing's base point, X and Y in mm
//         (where a CAD program places the drawing when it inserts it into
//         another)
//   3     the font of the texts ("ＭＳ ゴシック")
//   4     the plot file to read
//   5     the DXF file to write
// Lines after the fifth are not read.
#pragma once

#include <string>
#include <string_view>

namespace qdx::dxfconv {

inline constexpr const char* kControlFileName = "DXF_CONV.TMP";

struct ConversionJob {
  double base_x = 0, base_y = 0;
  std::string font;       // CP932 bytes, as written
  std::string plot_path;  // UTF-8, as the file system wants it
  std::string dxf_path;   // UTF-8; ends in ".DXF" (any case)
};

// The largest control file taken.
constexpr size_t kControlBytesMax = 64u << 10;

// InputError with the line on the first fault.
ConversionJob read_control(std::string_view bytes);

}  // namespace qdx::dxfconv
