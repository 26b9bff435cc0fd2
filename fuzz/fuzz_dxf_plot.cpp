// The DXF converter's inputs: the first byte chooses the plot file (even) or
// the control file "DXF_CONV.TMP" (odd), the rest is its content. A plot that
// reads is drawn as DXF too, so that every value the reader lets through
// reaches the writer.
#include <cstdint>
#include <string_view>

#include "tools/qdxdxf/control_file.h"
#include "tools/qdxdxf/dxf_drawing.h"
#include "tools/qdxdxf/input_error.h"
#include "tools/qdxdxf/plot_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    if (data[0] % 2 == 0) {
      const qdx::dxfconv::Plot plot = qdx::dxfconv::read_plot(bytes);
      qdx::dxfconv::ConversionJob job;
      job.font = plot.title;
      (void)qdx::dxfconv::dxf_drawing(plot, job);
    } else {
      (void)qdx::dxfconv::read_control(bytes);
    }
  } catch (const qdx::dxfconv::InputError&) {
  }
  return 0;
}
