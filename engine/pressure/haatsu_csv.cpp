// The wave-pressure table "検討点毎の波圧.CSV": per studied wave and tsunami
// case, slot by slot, the distributions on both faces, the pieces and
// resultants per check point and the design values of the wave force.
#include <algorithm>

#include "engine/checks/case_scope.h"
#include "engine/checks/report_sections.h"
#include "engine/pressure/haatsu_outputs.h"
#include "engine/pressure/pressure_csv_rows.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;


// Each segment writes two rows: its top with index, kind and owner, then its bottom. The count is
// clamped to 0..kSegmentCapacity so the loop stays within the arrays.
void put_distribution(std::FILE* f, const char* title, const PressureDistribution& d) {
  text_printf(f, "%s\n,,3or4,KntNo,Lv,p\n", text::sj(title));
  const int count = std::clamp(d.count, 0, kSegmentCapacity);
  for (int j = 0; j < count; ++j) {
    text_printf(f, ",%d,%d,%d,%1.3f,%1.3f\n", j, d.kind[j], d.owner[j], d.z_top[j], d.p_top[j]);
    text_printf(f, ",  ,  ,  ,%1.3f,%1.3f\n", d.z_bottom[j], d.p_bottom[j]);
  }
  text_printf(f, "\n");
}

void put_point_label(std::FILE* f, const Run& run, int m, int k) {
  put_point_heading(f, run, m, k, ",", "<%+7.3fm 面>");
}

void put_resultants(std::FILE* f, const Run& run, const PointResultants& points, int k) {
  text_printf(f, ",【波圧合力およびモーメント】\n,no,,p,h,P,y,M\n");
  const int n = point_count(run);
  for (int m = 0; m < n; ++m) {
    const PointResultant& p = points[m];
    const int pieces = std::clamp(p.piece_count, 0, kPointPieceCapacity);
    for (int j = 0; j < pieces; ++j) {
      text_printf(f, ",%d,%s", p.piece_number[j], p.piece_kind[j] == kLinearSegment ? "0.5," : "1.0,");
      text_printf(f, "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", p.piece_pressure[j], p.piece_height[j], p.piece_force[j],
                  p.piece_arm[j], p.piece_moment[j]);
    }
    put_point_label(f, run, m, k);
    text_printf(f, ",,,,%1.3f,,%1.3f\n", p.sum_force, p.sum_moment);
    if (m < n - 1) text_printf(f, ",,,,,,%1.3f,%1.3f\n", p.level_drop, p.transfer_moment);
  }
}

// Writes one row per check point, using the partial-factor row of the horizontal or vertical wave
// force with situation s.
void put_design_table(std::FILE* f, const Run& run, const CaseResult& result, int s, int k, bool vertical) {
  text_printf(f, "\n,,特性値,,滑動,,,転倒,,,平均値,,,支持力\n");
  text_printf(f, vertical ? ",,PVk,PVk・x,γPV,PVd,PVd・x,γPV,PVd,PVd・x,μPV/PVk,PV,PV・x,γPV,PVd,PVd・x\n"
                          : ",,PHk,PHk・y,γPH,PHd,PHd・y,γPH,PHd,PHd・y,μPH/PHk,PH,PH・y,γPH,PHd,PHd・y\n");
  const double* row = run.design.partial_factor[vertical ? kVerticalWaveRow : kHorizontalWaveRow];
  for (int m = 0; m < point_count(run); ++m) {
    const ForceTotals& t = result.totals[m];
    put_point_label(f, run, m, k);
    put_design_values(f, row, s, vertical ? t.pv : t.ph, vertical ? t.pv_moment : t.ph_moment);
  }
}

void put_haatsu_csv_case(std::FILE* f, const Run& run, const PressureTable& table, const CaseResult& result, int i,
                         int s, int k) {
  text_printf(f, "%s %+7.3fm %s\n", run.tide_report_name[i].c_str(), run.design.tide_level[i],
              text::sj(csv_pattern_name(2 * s + k)));
  put_distribution(f, ",【波圧強度 - 前面】", table.front);
  put_distribution(f, ",【波圧強度 - 背面】", table.back);
  put_resultants(f, run, table.point, k);
  put_design_table(f, run, result, s, k, false);
  // The vertical table is added only for side 0 with an upper-slope formula.
  if (run.design.upper_slope_formula >= 1 && k == 0) put_design_table(f, run, result, s, k, true);
  text_printf(f, "\n\n");
}

}  // namespace

int write_haatsu_csv(const Run& run, const PressureResults& pressure, const CheckResults& checks) {
  text::CFile out = open_output(run, "検討点毎の波圧.CSV");
  std::FILE* f = out.get();
  // Each listed case supplies its pressure table index t and check-case index c, along with the
  // slot, situation and side used in the heading.
  for_each_pressure_case(run, [&](int t, int c, int i, int s, int k) {
    put_haatsu_csv_case(f, run, pressure.table[t], checks.cases[c], i, s, k);
  });
  return 0;
}

}  // namespace qdx::engine
