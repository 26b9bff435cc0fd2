// The report document "入力条件" of a design run.
#include "engine/drawings/design_conditions_report.h"

#include <algorithm>

#include "engine/check_list/partial_factor_list.h"
#include "engine/drawings/overview_drawing.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

constexpr int kReportEntry = 1;

// The safety-factor lines: label, SafetyFactorTable row and the ground
// section types that call for the line (none: always).
struct SafetyLine {
  const char* label;
  int row;
  int types[3];
};

const SafetyLine kSafetyLines[] = {
    {"00    滑    動                                      %s", 0, {}},
    {"00    転    倒                                      %s", 1, {}},
    {"00    支 持 力(砂質土地盤)                          %s", 2, {1, 2, 4}},
    {"00    支 持 力(粘性土地盤)                          %s", 3, {2, 3}},
    {"00    支 持 力(ＳＣＰ地盤)                          %s", 4, {4, 5}},
};

bool ground_of_type(const Run& run, const int* types) {
  if (types[0] == 0) return true;
  const int n = std::clamp(run.design.ground_section_count, 0, kGroundSections);
  for (int g = 0; g < n; ++g)
    for (int k = 0; k < 3; ++k)
      if (types[k] != 0 && run.design.ground[g].section_type == types[k]) return true;
  return false;
}

void put_safety_factors(const Run& run, std::FILE* f) {
  const int active[kSituations] = {run.activity.wave_active, run.activity.seismic_active,
                                   run.activity.tsunami_active};
  const int count = static_cast<int>(std::count(active, active + kSituations, 1));
  const char* pad = count == 1 ? "         " : "";
  text_printf(f, "$M1 安全率\n");
  text_printf(f, "$0  1行.PFM\n");
  text_printf(f, "00                                                  %s", pad);
  for (int k = 0; k < kSituations; ++k)
    if (active[k] == 1) text_printf(f, "   %s", run.design.load_case_names[k][kStateShortSafety].c_str());
  text_printf(f, "\n");
  text_printf(f, "$0  2行.PFM\n");
  for (const SafetyLine& line : kSafetyLines) {
    if (!ground_of_type(run, line.types)) continue;
    text_printf(f, line.label, pad);
    for (int k = 0; k < kSituations; ++k)
      if (active[k] == 1) text_printf(f, "    %5.3f", run.design.safety_factor[line.row][k]);
    text_printf(f, "\n");
  }
}

}  // namespace

void write_skjkn_pdt(Run& run, const DesignConditionsResults& results, const BlockDrawings& block_drawings) {
  write_skjkn_pza(run, results);
  const std::vector<std::string> sheet_names = block_drawings ? block_drawings(run) : results.sheet_names;
  const DesignConditions& dc = run.design;
  text::CFile out = open_output(run, run.report_numbers.file_name(kReportEntry, "SKJKN.PDT"));
  std::FILE* f = out.get();
  text_printf(f, "入力条件\n");
  put_pdt_stamp(f, run.run_stamp, dc.data_file_name);
  text_printf(f, "$M0 設計条件\n$0  2行.PFM\n$M1 形状寸法\n$0  1行.PFM\n$0  2行.PFM\n");
  text_printf(f, "00    壁体天端高                                               %7.3f m\n", run.wave_crest_level);
  text_printf(f, "$0  3行.PFM\n");
  text_printf(f, "00    壁体底面高                                               %7.3f m\n", run.wall_bottom_level);
  text_printf(f, "$M1 潮　位\n$0  1行.PFM\n");
  for (int t = 0; t < kTideSlots; ++t) {
    if (dc.tide_used[t] == 2) continue;
    text_printf(f, "$0  2行.PFM\n");
    text_printf(f, "00    %-15s                                          %7.3f m\n", dc.tide_name[t].c_str(),
                dc.tide_level[t]);
  }
  text_printf(f, "$0  1行.PFM\n");
  if (run.activity.seismic_active == 1) {
    text_printf(f, uses_partial_factors(dc) ? "$M1 照査用震度\n" : "$M1 震　度\n");
    text_printf(f, "$0  1行.PFM\n");
    text_printf(f, "00                                                               %5.3f\n",
                dc.seismic_coefficient[0]);
    text_printf(f, "$0  1行.PFM\n");
  }
  if (uses_partial_factors(dc)) put_chk_bubunkeisu(run, f, 1);
  else put_safety_factors(run, f);
  text_printf(f, "$N1 検討条件図\n");
  text_printf(f, "$1                  KENTO.PZK\n");
  if (!sheet_names.empty()) {
    text_printf(f, "$N1 寸法図\n");
    for (const std::string& name : sheet_names) text_printf(f, "$1                  %s\n", name.c_str());
  }
  text_printf(f, "$E\n");
}

}  // namespace qdx::engine
