// One conversion as the plot writers start it: the job "DXF_CONV.TMP" in
// the folder, the plot file it names, the DXF file it names.
#pragma once

#include <string>

namespace qdx::dxfconv {

struct ConversionOutcome {
  bool written = false;
  // On failure: the file, its line where one is at fault, and why (UTF-8).
  std::string message;
};

// Paths in the control file that are not absolute are taken in `folder`;
// every file name is matched without regard to case, as the system's
// programs expect. The DXF is written beside its target and renamed over
// it, so that a failure leaves no partial drawing under its name and no
// temporary file. The target is never the plot or the control file.
ConversionOutcome convert_in(const std::string& folder);

}  // namespace qdx::dxfconv
