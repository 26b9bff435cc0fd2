// subMakeSuberiPDT: the report of the straight-line sliding study, one
// block per case with a reference to its figure, and the drawing bundle
// holding those figures.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "main/datastore/conditions.h"
#include "main/sliding/suberi_data.h"
#include "shared/report_file.h"

namespace qdx::sliding {

struct SuberiReportInput {
  const std::vector<SuberiCase>* cases = nullptr;
  const std::vector<SuberiResult>* results = nullptr;
  const SuberiInput* input = nullptr;
  SuberiStamp stamp;  // zeros and no name when the run left no case file
  std::array<std::string, 4> tide_names;   // as the window copied them
  std::array<double, 4> tide_levels{};     // as the document holds them now
  const data::LoadCaseNames* names = nullptr;
  int16_t partial_factor_method = 0;
};

struct SuberiReport {
  report::ReportFile document;  // "SUBERIL.PDT"
  report::ReportFile bundle;    // "SUBERIL.PZA"
};

// A case without a result (its `computed` false) gets no block and no
// figure.
SuberiReport subMakeSuberiPDT(const SuberiReportInput& in);

// "B_SBR" + slot + kind + ".PZK".
std::string suberi_figure_name(const SuberiCase& c);

}  // namespace qdx::sliding
