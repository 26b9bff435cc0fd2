// The driver of a run and the small services it shares with the trial loop.
#pragma once

#include "engine/run/run.h"

namespace qdx::engine {

// The whole run: start-up, then the trial or the normal chain, its outputs
// and the limit-state pass. Returns 0; every failure ends the run itself.
int calc_main(Run& run);

// Start-up of calc_main up to and including the stale-output deletion and the
// safety-factor-method factors (everything both modes share).
void start_up(Run& run);

// The limit-state pass after the normal chain.
void run_limit_state_pass(Run& run);

// Clears every result table.
void reset_all(Run& run);
// Allocates the result tables of the stages (Run::results) unless the run
// has them already.
void ensure_results(Run& run);
// CaseActivity from the LoadCase switches, design standard, rock-founded
// switch and check points.
void set_case_flags(Run& run);
// Ends the run with -1 when a check plane lies below the wall bottom.
int check_kentomen(Run& run);

// Progress lines in place of the progress window.
void disp_progress(const Run& run, int stage);
void disp_trial_progress(const Run& run, double t_from, double t_to, double t_now, double front_level,
                         double rear_level, int show_now);

// 1 when the command line is exactly "TRIAL" (one argument, case-sensitive).
int trial_mode_of(int argc, char** argv);

}  // namespace qdx::engine
