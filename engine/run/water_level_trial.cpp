// suii_trial: the water-level trial loop. Each sample of the time history
// inside the time range becomes the tsunami case of slot 0 (push or pull by
// its levels), the calculation chain runs on it, and the results go into the
// ranked lists, the trial log and the Bishop file. The stop button (SIGINT,
// SIGTERM) is taken at eleven fixed points of every sample.
#include "engine/run/water_level_trial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <system_error>

#include "engine/checks/base_reaction.h"
#include "engine/checks/case_scope.h"
#include "engine/input/data_path.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run_control.h"
#include "engine/run/run_files.h"
#include "engine/run/run_results.h"
#include "engine/run/stage_trace.h"
#include "engine/run/stages.h"
#include "engine/run/stop_signal.h"
#include "engine/run/trial_files.h"

namespace qdx::engine {
namespace {

constexpr double kTolerance = 0.0001;
constexpr int kPushCase = load_case(0, LoadPattern::Push);
constexpr int kPullCase = load_case(0, LoadPattern::Pull);

// What the trial changes in the design conditions and puts back after a
// complete run.
struct SavedConditions {
  int tide_used[kWaveSlots];
  double tide_level[kWaveSlots];
  int case_switch[kWaveSlots][kLoadPatterns];
  int intensity_input;
  TsunamiTable tsunami;
  int anchor_method;
};

SavedConditions save_conditions(const DesignConditions& dc) {
  SavedConditions s{};
  std::copy(std::begin(dc.tide_used), std::end(dc.tide_used), s.tide_used);
  std::copy(std::begin(dc.tide_level), std::end(dc.tide_level), s.tide_level);
  for (int t = 0; t < kWaveSlots; ++t)
    std::copy(std::begin(dc.case_switch[t]), std::end(dc.case_switch[t]), s.case_switch[t]);
  s.intensity_input = dc.intensity_input;
  s.tsunami = dc.tsunami;
  s.anchor_method = dc.anchor.anchor_method;
  return s;
}

void restore_conditions(DesignConditions& dc, const SavedConditions& s) {
  std::copy(std::begin(s.tide_used), std::end(s.tide_used), dc.tide_used);
  std::copy(std::begin(s.tide_level), std::end(s.tide_level), dc.tide_level);
  for (int t = 0; t < kWaveSlots; ++t)
    std::copy(std::begin(s.case_switch[t]), std::end(s.case_switch[t]), dc.case_switch[t]);
  dc.intensity_input = s.intensity_input;
  dc.tsunami = s.tsunami;
  dc.anchor.anchor_method = s.anchor_method;
}

// Slot 0 at the study tide level is the only water level; the push case is
// on; cases 4 and 5 carry the trial's other forces.
void prepare_trial_cases(DesignConditions& dc) {
  dc.anchor.anchor_method = 0;
  dc.intensity_input = 0;
  dc.tide_level[0] = dc.trial.study_tide_level;
  dc.tide_used[0] = 1;
  for (int t = 1; t < kTideSlots; ++t) {
    dc.tide_level[t] = 0;
    dc.tide_used[t] = kCaseSkipped;
  }
  for (auto& slot : dc.case_switch)
    for (int& s : slot) s = kCaseSkipped;
  dc.case_switch[0][static_cast<int>(LoadPattern::Push)] = kCaseStudied;
  const TrialOtherForceTable& forces = dc.trial_other_forces;
  for (int side = 0; side < 2; ++side) {
    const int h = side == 0 ? kPushCase : kPullCase;
    dc.other_force_count[h] = forces.count[side];
    for (int j = 0; j < forces.kEntries; ++j) dc.other_force[h][j] = forces.entry[side][j];
  }
}

// The active side's switch and tsunami data; the other side off and zero.
void apply_trial_step(DesignConditions& dc, const TrialStep& step) {
  const int other = 1 - step.side;
  dc.case_switch[0][static_cast<int>(LoadPattern::Push) + step.side] = kCaseStudied;
  dc.case_switch[0][static_cast<int>(LoadPattern::Push) + other] = kCaseSkipped;
  dc.tsunami.slot[0][step.side] = step.tsunami;
  dc.tsunami.slot[0][other] = TsunamiCase{};
}

struct CheckedStage {
  const char* name;
  void (*stage)(Run&);
};
const CheckedStage kCheckedStages[] = {
    {"calc_haatsu", calc_haatsu},     {"calc_jijyu", calc_jijyu},         {"calc_furyoku", calc_furyoku},
    {"calc_dousui", calc_dousui},     {"calc_gairyoku", calc_gairyoku},   {"sum_gairyoku", sum_gairyoku},
    {"calc_antei", calc_antei},       {"calc_uragome", calc_uragome},     {"calc_shiji_kihon", calc_shiji_kihon}};

// The calculation chain of one sample, with the stop button after the
// clear and after every stage but the bearing check.
void run_step_chain(Run& run) {
  run.limit_pass_stage = 0;
  run.negative_reaction_flag = 0;
  STAGE(run, reset_all);
  check_stop_button();
  for (const CheckedStage& s : kCheckedStages) {
    call_stage(run, s.name, s.stage);
    check_stop_button();
  }
  STAGE(run, calc_shiji);
}

TrialEntry entry_of(const TrialSample& sample, const TrialStep& step, double value, double second) {
  TrialEntry e;
  e.value = value;
  e.second = second;
  e.time = sample.time;
  e.front_level = sample.front_level;
  e.rear_level = sample.rear_level;
  e.overflow = step.overflow;
  e.formula = step.tsunami.tsunami_formula;
  e.ai = step.tsunami.tsunami_amplitude;
  e.eta_f = step.tsunami.tsunami_eta_f;
  e.eta_r = step.tsunami.tsunami_eta_r;
  e.alpha_f = step.tsunami.tsunami_alpha_f;
  e.alpha_r = step.tsunami.tsunami_alpha_r;
  return e;
}

// The step's factors of every check point, unless they could not be
// computed, and its bottom reaction, on the lists of its side. A reaction
// that no ground carries holds p1 0 but has no bound: it ranks as the
// largest.
void collect_step(const Run& run, const CheckResults& results, const TrialSample& sample, const TrialStep& step,
                  TrialExtremes& lists) {
  const bool partial = uses_partial_factors(run);
  const int v = partial ? kSlidingColumn : kCharacteristic;
  const int w = partial ? kOverturningColumn : kCharacteristic;
  const int h = step.side == 0 ? kPushCase : kPullCase;
  const CaseResult& cr = results.cases[h];
  for (int u = 0; u < point_count(run); ++u) {
    const StabilityResult& s = cr.stability[u];
    const BackfillResult& b = cr.backfill[u];
    if (s.fs_judge[v] != kJudgeNotComputed)
      lists.sliding[step.side][u].insert(entry_of(sample, step, s.fs[v], partial ? b.ratio : b.fs));
    if (s.fo_judge[w] != kJudgeNotComputed)
      lists.overturning[step.side][u].insert(entry_of(sample, step, s.fo[w], partial ? b.fo_reserved : b.fo));
  }
  const BaseReaction& base = results.bearing[h].base;
  TrialEntry e = entry_of(sample, step, base.p1, base.p2);
  e.third = base.b;
  e.unbounded = no_ground_reaction(base);
  lists.reaction[step.side].insert(e);
}

// A write of the trial log or the Bishop file that failed (a full disk, a
// file size limit) ends the run at once, as "cannot be created": the run
// never goes on to a ranked result over a cut file.
void stop_unless_written(text::CFile& log, text::CFile& bishop) {
  if (log.good() && bishop.good()) return;
  log.close();  // notes the file that failed
  bishop.close();
  stop_on_failed_output();
}

// An earlier ranked result goes first: a trial that is stopped or fails
// leaves none. One that cannot be removed stops the run before it starts.
void remove_earlier_ranked_file(const std::string& path) {
  std::remove(path.c_str());
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  show_message("error", "トライアル結果ファイルが削除できません。\n  [" + path + "]");
  end_calc(-1);
}

}  // namespace

TrialStep choose_trial_step(const TrialSettings& settings, double crest, double front, double rear) {
  TrialStep step;
  const double s = settings.study_tide_level;
  const bool push = front > rear || std::fabs(front - rear) < kTolerance;
  step.side = push ? 0 : 1;
  const double level = push ? front : rear;
  step.overflow = level - crest >= kTolerance ? 1 : 0;
  if (step.overflow == 1)
    step.pattern = push ? 2 : 5;
  else
    step.pattern = (push ? 0 : 3) + (level > s ? 0 : 1);
  const int p = step.pattern;
  TsunamiCase& t = step.tsunami;
  t.tsunami_formula = settings.trial_formula[p];
  t.tsunami_amplitude = settings.tanimoto_amplitude_option != 0 ? level - s : (level - s) * 0.5;
  t.tsunami_eta_f = front - s;
  t.tsunami_eta_r = rear - s;
  if (p == 0 && (t.tsunami_formula == 0 || t.tsunami_formula == 1) && t.tsunami_eta_r > kTolerance)
    t.tsunami_eta_r = 0;
  t.tsunami_alpha_f = settings.front_coeff[p];
  t.tsunami_alpha_r = settings.rear_coeff[p];
  return step;
}

int suii_trial(Run& run) {
  ensure_results(run);
  DesignConditions& dc = run.design;
  set_case_flags(run);
  const SavedConditions saved = save_conditions(dc);
  prepare_trial_cases(dc);
  auto lists = std::make_unique<TrialExtremes>();
  const TrialSettings& settings = dc.trial;

  const DataPath data_path = read_data_path(run, "データパスファイル (DT_PATH) がオープンできません。");
  const std::string& base = data_path.base;
  remove_earlier_ranked_file(base + kTrialRankedSuffix);
  text::CFile log = open_trial_file(base + kTrialLogSuffix);
  const int backfill_flag = trial_backfill_flag(run);
  write_trial_log_header(log.get(), run, backfill_flag);
  disp_trial_progress(run, settings.time_from, settings.time_to, 0, 0, 0, 0);
  text::CFile bishop = open_trial_file(base + kTrialBishopSuffix);
  TrialHistory history(run);

  const CheckResults& results = run.results->checks;
  for (int i = 0; i < history.count(); ++i) {
    const TrialSample sample = history.next();
    if (settings.time_from - sample.time >= kTolerance) continue;
    if (sample.time - settings.time_to >= kTolerance) break;
    disp_trial_progress(run, settings.time_from, settings.time_to, sample.time, sample.front_level,
                        sample.rear_level, 1);
    check_stop_button();
    const TrialStep step = choose_trial_step(settings, run.wave_crest_level, sample.front_level, sample.rear_level);
    apply_trial_step(dc, step);
    set_case_flags(run);
    run_step_chain(run);
    collect_step(run, results, sample, step, *lists);
    write_trial_step_row(log.get(), run, results, sample, step, backfill_flag);
    write_trial_bishop_line(bishop.get(), run, results, sample, step.side);
    // A stop ends the process at the next check: what a finished sample
    // wrote is in the files by then, for the main program to show.
    std::fflush(log.get());
    std::fflush(bishop.get());
    stop_unless_written(log, bishop);
  }

  text::text_printf(log.get(), "\n");
  write_trial_log_extremes(log.get(), run, *lists);
  history.close();
  std::fflush(log.get());
  stop_unless_written(log, bishop);
  const bool log_written = log.close();
  if (!bishop.close() || !log_written) stop_on_failed_output();
  const std::string ranked_path = base + kTrialRankedSuffix;
  text::CFile ranked = open_trial_file(ranked_path);
  write_trial_ranked_file(ranked.get(), run, *lists);
  if (!ranked.close()) {
    std::remove(ranked_path.c_str());
    stop_on_failed_output();
  }
  restore_conditions(dc, saved);
  return 0;
}

}  // namespace qdx::engine
