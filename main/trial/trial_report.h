// The trial report: the report document nn + "TRIAL.PDT" and, when the
// water-level graph was saved as a picture, the bundle nn + "TRIAL.PZA"
// that places it. Built in memory from TrialResults and the time history;
// plain code, no widgets.
#pragma once

#include <cstdint>
#include <string>

#include "main/datastore/conditions.h"
#include "main/datastore/time_history.h"
#include "main/trial/trial_results.h"
#include "shared/report_file.h"

namespace qdx::trial {

// What the report prints besides TrialResults.
struct TrialReportInputs {
  const TrialResults* results = nullptr;
  const data::TimeHistory* history = nullptr;
  std::string graph_file;  // TrialGraphBitmap: "TSUWTL.BMP" once saved
  int graph_width_px = 0;
  int graph_height_px = 0;
  data::TrialSettings settings;
  int point_label_style = 0;
  int partial_factor_method = 0;
  std::string title;  // DocumentState title ("無題" while untitled)
};

struct TrialReport {
  report::ReportFile document;
  report::ReportFile bundle;
  bool has_bundle = false;
};

// The print depth as the writers use it: the entries of a list bound it.
int print_depth(int n);

// subMakeTrlPDT1 (versions 0 and 1) or subMakeTrlPDT2 (versions 2 and 3),
// by the version of the results.
TrialReport make_trial_report(const TrialReportInputs& in);

// funTsuFormName: the formula column of a rank row (UTF-8); mode 0 the
// overflow and the formula's name, any other mode its constants.
std::string funTsuFormName(int mode, int overflow, int formula, double ai, double eta_f, double eta_r, double alpha_f,
                           double alpha_r);

// The picture's size in drawing units and the rows it takes: the older
// layout fixes the width at 3200, the newer fits 3800 x 1300.
struct GraphSize {
  long long width = 0, height = 0, rows = 0;
};
GraphSize graph_size_v1(int width_px, int height_px);
GraphSize graph_size_v2(int width_px, int height_px);

// The point label: "a点", "b点", ... or "Sec.1", "Sec.2", ...
std::string point_label(int point_label_style, int point);

}  // namespace qdx::trial
