// Design values of the wave force under the partial-factor method: the
// sliding and overturning tables per check point, then the mean and the
// bearing values at the wall base.
#include "engine/checks/case_scope.h"
#include "engine/checks/report_sections.h"
#include "engine/pressure/haatsu_report_sections.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;


// Checks of a FactorColumn, 1 + 4·s + check.
enum Check { kSliding = 0, kOverturning = 1, kMean = 2, kBearing = 3 };

// Picks a partial factor from a force row. Column 0 is skipped and each s takes a block of four
// checks, so s = 1 with kOverturning reads column 1 + 4 + 1 = 6.
double factor(const Run& run, int row, int s, Check check) {
  return run.design.partial_factor[row][1 + 4 * s + check];
}

// One of the two tables put_table prints. column selects which entry of each Column holds the
// design value, and moments switches the rows from forces to moments.
struct FactorTable {
  Check check;
  int column;  // ValueColumn of the design value
  bool moments;
  const char* labels;
};

const FactorTable kSlidingTable = {kSliding, 1, false,
                                   "01   [滑動用]\n02  P$SHk$Z\n03  γ$SPH$Z\n04  P$SHd$Z\n09  (kN/m)\n"
                                   "05  P$SVk$Z\n06  γ$SPV$Z\n07  P$SVd$Z\n12  (kN/m)\n16  水平波力\n19  鉛直波力\n"};
const FactorTable kOverturningTable = {
    kOverturning, 2, true,
    "01   [転倒用]\n02  P$SHk$Z・y\n03  γ$SPH$Z\n04  P$SHd$Z・y\n09  (kN・m/m)\n"
    "05  P$SVk$Z・x\n06  γ$SPV$Z\n07  P$SVd$Z・x\n12  (kN・m/m)\n16  水平波力\n19  鉛直波力\n"};

// Prints the table's form and labels, then per check point a heading and two three-row blocks: the
// value in column 0, its factor, and the design value from t.column. vertical chooses between two
// pairs of form files.
void put_table(std::FILE* f, const Run& run, const CaseResult& c, int s, int k, int vertical, const FactorTable& t) {
  put_form(f, 0, vertical == 1 ? "QBT_GM01.PFM" : "QBT_GM03.PFM");
  text_printf(f, "%s", text::sj(t.labels));
  // Both factors depend only on s and the check, so they are fetched once for every point.
  const double gamma_h = factor(run, kHorizontalWaveRow, s, t.check);
  const double gamma_v = factor(run, kVerticalWaveRow, s, t.check);
  for (int m = 0; m < point_count(run); ++m) {
    const ForceTotals& p = c.totals[m];
    const Column& h = t.moments ? p.ph_moment : p.ph;
    const Column& v = t.moments ? p.pv_moment : p.pv;
    put_form(f, 0, vertical == 1 ? "QBT_GM02.PFM" : "QBT_GM04.PFM");
    put_point_heading(f, run, m, k, "01  ", "(%+7.3fm)\n");
    text_printf(f, "02  %10.3f\n03  %4.2f\n04  %10.3f\n", h[0], gamma_h, h[t.column]);
    text_printf(f, "05  %10.3f\n06  %4.2f\n07  %10.3f\n", v[0], gamma_v, v[t.column]);
  }
}

}  // namespace

// Writes the design-value section for one case: the sliding and overturning tables over all
// points, then the mean and bearing lines taken from the last check point.
void put_gouryoku_sekkei(std::FILE* f, const Run& run, const CheckResults& checks, int c, int i, int s, int k,
                         int vertical) {
  const CaseResult& result = checks.cases[c];
  const int n = point_count(run);
  text_printf(f, "$R  %2d\n", n + 5 + vertical);
  text_printf(f, "$M2 波圧合力およびモーメント(設計用値)\n");
  put_form(f, 0, "1行.PFM");
  put_table(f, run, result, s, k, vertical, kSlidingTable);
  put_form(f, 0, "1行.PFM");
  text_printf(f, "$R  %2d\n", n + 3 + vertical);
  put_table(f, run, result, s, k, vertical, kOverturningTable);
  put_form(f, 0, "1行.PFM");
  put_form(f, 0, "1行.PFM");
  text_printf(f, "00   [支持力用:平均値]\n");
  // With no check points there is no wall-base total, so the section stops after its heading;
  // otherwise totals[n - 1] would index -1.
  if (n == 0) return;
  // The mean and bearing values concern the wall base alone.
  const ForceTotals& base = result.totals[n - 1];
  const double mu_h = factor(run, kHorizontalWaveRow, s, kMean);
  const double mu_v = factor(run, kVerticalWaveRow, s, kMean);
  const char* drawing_form = "$2  1行.PFM             QBT_GM99.PZK\n";
  text_printf(f, "%s", text::sj(drawing_form));
  text_printf(f, "00    P$SH$Z    = μ$SPH$Z/P$SHk$Z・P$SHk$Z    = %5.3f ×%10.3f = %10.3f (kN/m)\n", mu_h,
              base.ph[0], base.ph[3]);
  text_printf(f, "%s", text::sj(drawing_form));
  text_printf(f, "00    P$SH$Z・y = μ$SPH$Z/P$SHk$Z・P$SHk$Z・y = %5.3f ×%10.3f = %10.3f (kN・m/m)\n", mu_h,
              base.ph_moment[0], base.ph_moment[3]);
  // The vertical mean lines are printed only when vertical is 1.
  if (vertical == 1) {
    text_printf(f, "%s", text::sj(drawing_form));
    text_printf(f, "00    P$SV$Z    = μ$SPV$Z/P$SVk$Z・P$SVk$Z    = %5.3f ×%10.3f = %10.3f (kN/m)\n", mu_v,
                base.pv[0], base.pv[3]);
    text_printf(f, "%s", text::sj(drawing_form));
    text_printf(f, "00    P$SV$Z・x = μ$SPV$Z/P$SVk$Z・P$SVk$Z・x = %5.3f ×%10.3f = %10.3f (kN・m/m)\n", mu_v,
                base.pv_moment[0], base.pv_moment[3]);
  }
  put_form(f, 2, "1行.PFM");
  put_form(f, 0, "4行.PFM");
  text_printf(f, "00   [支持力用]\n");
  // The bearing line uses the kBearing factor and column 4 of ph, while the mean lines above use
  // column 3.
  text_printf(f, "01    P$SHd$Z = γ$SPH$Z・P$SHk$Z = %4.2f ×%10.3f = %10.3f (kN/m)\n",
              factor(run, kHorizontalWaveRow, s, kBearing), base.ph[0], base.ph[4]);
}

}  // namespace qdx::engine
