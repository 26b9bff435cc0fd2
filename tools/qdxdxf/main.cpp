// qdxdxf: the system's own plot-to-DXF converter, installed into the
// program folder under the name the engine and the main program start
// ("Vectrel.exe"). It takes no arguments: its job is "DXF_CONV.TMP" in its
// current folder. Exit code 0 when the DXF file is written, else 1 with the
// reason on standard error.
#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/process/file_size_signal.h"
#include "tools/qdxdxf/conversion.h"

int main() {
  qdx::process::ignore_file_size_signal();
  try {
    // Messages name the files by full paths.
    const qdx::dxfconv::ConversionOutcome out = qdx::dxfconv::convert_in(std::filesystem::current_path().string());
    if (out.written) return 0;
    std::cerr << "qdxdxf: " << out.message << '\n';
  } catch (const std::exception& e) {
    // Out of memory, the one failure not foreseen above.
    std::cerr << "qdxdxf: " << e.what() << '\n';
  }
  return 1;
}
