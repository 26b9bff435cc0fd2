// The uplift table "検討点毎の揚圧力.CSV": per studied wave and tsunami case,
// slot by slot, the first uplift piece of every check point and the force
// and moment in the five value columns with their factors.
#include "engine/checks/case_scope.h"
#include "engine/checks/report_sections.h"
#include "engine/pressure/haatsu_outputs.h"
#include "engine/pressure/pressure_csv_rows.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;


void put_youatsu_csv_case(std::FILE* f, const Run& run, const PressureTable& table, const CaseResult& result, int i,
                          int s, int k) {
  text_printf(f, "%s %+7.3fm %s\n", run.design.tide_name[i].c_str(), run.design.tide_level[i],
              text::sj(csv_pattern_name(2 * s + k)));
  text_printf(f, "\n,検討点,式,pu,x,pu・x\n");
  const int n = point_count(run);
  for (int m = 0; m < n; ++m) {
    const UpliftRecord& u = table.uplift[m];
    put_point_heading(f, run, m, k, ",", "<%+7.3fm 面>,");
    text_printf(f, "1/2 × %1.3f × %1.3f,%1.3f,%1.3f,%1.3f\n", u.piece_pressure[0], u.piece_width[0],
                u.piece_force[0], u.piece_arm[0], u.piece_moment[0]);
  }
  text_printf(f, "\n,,特性値,,滑動,,,転倒,,,平均値,,,支持力\n");
  text_printf(f, ",,PUk,PUk・x,γPU,PUd,PUd・x,γPU,PUd,PUd・x,μPU/PUk,PU,PU・x,γPU,PUd,PUd・x\n");
  for (int m = 0; m < n; ++m) {
    put_point_heading(f, run, m, k, ",", "<%+7.3fm 面>");
    put_design_values(f, run.design.partial_factor[kUpliftRow], s, result.totals[m].uplift,
                      result.totals[m].uplift_moment);
  }
  text_printf(f, "\n\n");
}

}  // namespace

int write_youatsu_csv(const Run& run, const PressureResults& pressure, const CheckResults& checks) {
  text::CFile out = open_output(run, "検討点毎の揚圧力.CSV");
  std::FILE* f = out.get();
  for_each_pressure_case(run, [&](int t, int c, int i, int s, int k) {
    put_youatsu_csv_case(f, run, pressure.table[t], checks.cases[c], i, s, k);
  });
  return 0;
}

}  // namespace qdx::engine
