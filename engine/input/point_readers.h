// Readers of the check points, the user-set intensities and the anchor
// catalogue. Each ends the run with -1 when its file cannot be opened or a
// count in it lies outside its table.
#pragma once

#include "engine/run/run.h"

namespace qdx::engine {

int read_knt_cal(Run& run);    // "QBTKNT.CAL" -> run.check_points
int read_hap_cal(Run& run);    // "QBTHAP.CAL" -> run.wave_intensity, run.tsunami_intensity
int read_tibulank(Run& run);   // "TIBULANK.DAT" -> run.anchors (needs run.design and run.rounding)

}  // namespace qdx::engine
