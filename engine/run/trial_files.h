// The three result files of the water-level trial, beside the document
// named by "DT_PATH" (base path B): the trial log B + "_TUTRL.CSV", the
// Bishop file B + "_TUBSP.CSV" and the ranked result file B + "_TURES.CSV"
// that the main program's trial result window reads.
#pragma once

#include <cstdio>
#include <string>

#include "engine/checks/check_tables.h"
#include "engine/input/trial_history.h"
#include "engine/run/run.h"
#include "engine/run/trial_extremes.h"
#include "engine/run/water_level_trial.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

constexpr const char* kTrialLogSuffix = "_TUTRL.CSV";
constexpr const char* kTrialBishopSuffix = "_TUBSP.CSV";
constexpr const char* kTrialRankedSuffix = "_TURES.CSV";

// Creates a result file at `path` (UTF-8); when it cannot be created, shows
// "トライアル結果ファイルがオープンできません。" with the path and ends the
// run with -1.
text::CFile open_trial_file(const std::string& path);

// K: 1 when a check point in use has a backfill kind above 1; the log then
// carries the factors with backfill resistance.
int trial_backfill_flag(const Run& run);

// The two header rows of the trial log.
void write_trial_log_header(std::FILE* f, const Run& run, int backfill_flag);
// The row of one calculated sample (the results of its case in `results`).
void write_trial_step_row(std::FILE* f, const Run& run, const CheckResults& results, const TrialSample& sample,
                          const TrialStep& step, int backfill_flag);
// The line of one calculated sample in the Bishop file.
void write_trial_bishop_line(std::FILE* f, const Run& run, const CheckResults& results, const TrialSample& sample,
                             int side);
// The ranked lists at the end of the trial log (after its empty line).
void write_trial_log_extremes(std::FILE* f, const Run& run, const TrialExtremes& lists);
// The whole ranked result file.
void write_trial_ranked_file(std::FILE* f, const Run& run, const TrialExtremes& lists);

}  // namespace qdx::engine
