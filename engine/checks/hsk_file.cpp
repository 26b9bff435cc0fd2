// "QBTHSK.DAT".
#include <cstdio>

#include "engine/checks/case_scope.h"
#include "engine/checks/result_files.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

constexpr int kEccentricRequiredRow = 7;  // "偏心傾斜荷重" of the safety-factor table

// This count goes into the header, so it must match the records written by the loop in
// write_hsk_dat, which uses the same case_studied test.
int studied_case_count(const Run& run) {
  int count = 0;
  for (int c = 0; c < kLoadCases; ++c) count += case_studied(run, c) ? 1 : 0;
  return count;
}

// One CSV line per studied case. Under partial factors the required factor is 1.0 and the tail
// columns come from the eccentric load, including V and H. Otherwise they come from the base
// values, with a reversed-state flag and V, H as 0. The values 0, three 0.0 and 45.0 are written
// as constants.
void write_record(const Run& run, std::FILE* f, int c, const CaseResult& cr) {
  const CaseKey k = case_key(c);
  const bool partial = uses_partial_factors(run);
  const BaseValues& bv = cr.base;
  const BaseReaction& r = bv.reaction;
  const EccentricLoad& e = cr.eccentric;
  const double required = partial ? 1.0 : run.design.safety_factor[kEccentricRequiredRow][k.situation];
  // Reversed states are 1 only for the reversed trapezoid and triangle of the state before.
  const int reversed = (r.state_before == kReversedTrapezoid || r.state_before == kReversedTriangle) ? 1 : 0;
  text_printf(f, "%d,%d,%d,%1.3f,", k.slot, k.pattern, 0, run.design.tide_level[k.slot]);
  text_printf(f,
              "%1.3f,%1.3f,%1.3f,%1.3f,%1.4f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,"
              "%1.3f,%d,%1.3f,%1.3f\n",
              r.v, bv.h_net, r.base_width, r.b, r.lever_b, r.e, r.p1, r.p2, required, 0.0, 0.0, 0.0, 45.0,
              partial ? e.tan_theta : bv.tan_theta, partial ? e.surcharge_q : bv.q, partial ? e.h4 : bv.h_net,
              partial ? e.width_2b : bv.width_2b, partial ? e.width_state : reversed, partial ? e.v : 0.0,
              partial ? e.h : 0.0);
}

}  // namespace

// Writes the column header, then "0," for standard 1 or "1," otherwise. Next come the studied-case
// count, a constant 1, the six run-stamp fields and the quoted data file name, then one record per
// studied case in case order.
int write_hsk_dat(Run& run, CheckResults& results) {
  text::CFile out = open_output(run, "QBTHSK.DAT");
  std::FILE* f = out.get();
  const DesignConditions& dc = run.design;
  text_printf(f, "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'\n");
  text_printf(f, "%s", dc.design_standard == 1 ? "   0," : "   1,");
  text_printf(f, "%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,\"%s\"\n", studied_case_count(run), 1, dc.run_stamp[0],
              dc.run_stamp[1], dc.run_stamp[2], dc.run_stamp[3], dc.run_stamp[4], dc.run_stamp[5],
              dc.data_file_name.c_str());
  for (int c = 0; c < kLoadCases; ++c)
    if (case_studied(run, c)) write_record(run, f, c, results.cases[c]);
  return 0;
}

}  // namespace qdx::engine
