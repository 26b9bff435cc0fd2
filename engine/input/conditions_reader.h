// Reading "QBTJKN.CAL" into the run's DesignConditions, and "PSF.CSV".
#pragma once

#include "engine/run/run.h"

namespace qdx::engine {

// Fills run.design from "qbtjkn.cal" of the run's folder; a missing file or
// a count outside its table ends the run with -1. Returns 0.
int read_jkn_cal(Run& run);

// Writes the partial factors in force to "PSF.CSV". Returns 0.
int write_psf_csv(Run& run);

}  // namespace qdx::engine
