// engine/input: the run's input. The readers of the exchange set
// ("QBTJKN.CAL" here, "QBTBLK.CAL", "QBTKNT.CAL", "QBTHAP.CAL" and the
// trial's "QBTTSU.CAL"), of the installed data file "TIBULANK.DAT", of the
// switch files and of "DT_PATH", the line reader they share, and the
// in-memory tables they fill (design_conditions.h, blocks.h, check_points.h).
// The readers may include engine/run (the run object, its files, messages
// and end), engine/report, platform/ and shared/. The tables are plain
// records that include only shared/: the run object holds them, so every
// engine directory may include them.
//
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
