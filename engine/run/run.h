// engine/run: the run object and the services of a run (its files,
// messages, progress, stop signal and end, stale outputs, the stage trace),
// and the driver: run control, the stages and their wiring, the limit-state
// pass and the water-level trial with its files. The base (qdx_engine_run)
// includes engine/report and the tables of engine/input; the driver
// (qdx_engine_driver) may include every engine directory.
//
// The whole state of one engine run. Every stage takes the run by reference,
// so that a test can build a run from a fixture folder and run one stage.
// The result tables of the calculation stages live in RunResults, which
// only the driver and the tests see in full.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/input/blocks.h"
#include "engine/input/check_points.h"
#include "engine/input/design_conditions.h"
#include "engine/report/report_document.h"
#include "engine/report/rounding.h"
#include "shared/codes.h"
#include "shared/report_numbers.h"

namespace qdx::engine {

// Which cases are on, derived from the LoadCase switches by set_case_flags.
struct CaseActivity {
  int wave_active = 0, seismic_active = 0, tsunami_active = 0;
  int wave_active_slot[kTideSlots] = {};
  int seismic_active_slot[kTideSlots] = {};
  int tsunami_active_slot[kTideSlots] = {};
  int active_sides = 0;                  // bit 0: a side-0 case is on, bit 1: side 1
  int active_sides_slot[kTideSlots] = {};
  int fishing_rock_founded = 0;
  int toe_points_coincide = 0;
};

// The result tables of the stages (run_results.h); the driver allocates them.
struct RunResults;

// The three case tables of the caisson export and their counts.
enum class KsnCaseTable { Normal, Limit, Fatigue };

struct Run {
  // The folder the run works in: every file is a bare name in it.
  std::string folder = ".";

  DesignConditions design;
  BlockTable blocks;
  CheckPoint check_points[kCheckPoints];
  PressureIntensity wave_intensity;
  PressureIntensity tsunami_intensity;
  AnchorCatalogue anchors;
  ReportNumberTable report_numbers{kReportNumbers};

  // Run variables
  int trial_mode = 0;
  EngineRounding rounding;         // rule from the conditions, digits from "MARUME.DAT"
  int keson_switch = 1;
  int uragomez_switch = 0;
  int seturav_switch = 0;
  int bearing_depth_switch = 0;
  std::string point_label_prefix = "Sec.";
  RunStamp run_stamp;
  double wave_crest_level = 0;
  double wall_bottom_level = 999.999;
  int caisson_related = 0;
  int negative_reaction_flag = 0;
  int limit_pass_stage = 0;        // 0 normal, 1 limit-state waves, 2 calm sea
  std::string tide_report_name[kTideSlots];  // at most 15 bytes, for the reports

  // H1/3 and Hmax of the limit-state slots as the caisson export reads them.
  double limit_wave_h13[kTideSlots] = {};
  double limit_wave_hmax[kTideSlots] = {};
  int normal_case_count = 0;
  int limit_case_count = 0;
  int fatigue_case_count = 0;

  CaseActivity activity;

  // What the stages leave for the later stages and the outputs. Shared, not
  // unique, so that this header needs only the declaration.
  std::shared_ptr<RunResults> results;

  // Rounding by the document's rule and the "MARUME.DAT" switch.
  double marume(double value, double unit, int mode) const { return engine::marume(rounding, value, unit, mode); }
  double marume2(double value, double unit, int mode) const { return engine::marume2(rounding, value, unit, mode); }
  // The path of a bare file name in the run's folder (case-insensitive).
  std::string path(const std::string& name) const;
};

// The check points in use: the design's count, kept within the fixed table.
inline int check_points_in_use(const Run& run) { return std::clamp(run.design.check_point_count, 0, kCheckPoints); }

// True when the run checks with partial factors, false with safety factors.
inline bool uses_partial_factors(const Run& run) { return uses_partial_factors(run.design); }

}  // namespace qdx::engine
