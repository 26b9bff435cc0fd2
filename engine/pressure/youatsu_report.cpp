// The uplift report "揚圧力の算定": per studied wave case slot by slot, then
// per tsunami case, how the intensity was obtained, its reduction, the
// forces and moments per check point and their design values.
#include <algorithm>
#include <cmath>

#include "engine/checks/case_scope.h"
#include "engine/checks/report_sections.h"
#include "engine/pressure/haatsu_outputs.h"
#include "engine/pressure/uplift_report_sections.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

// Below this value, the first piece's width or pressure counts as zero in put_single_rows.
constexpr double kPieceNonZero = 0.0001;

// Uplift states that stand for the whole tsunami case.
constexpr int kNoUpliftByFormula = 3;
// 3 and 4 are the states calc_tsunami_uplift writes for the hydrostatic formulas and for
// rock-founded Tanimoto cases.
constexpr int kRockFounded = 4;

// The state every check point shares, else 0.
int uniform_state(const Run& run, const UpliftRecords& uplift) {
  // No points, mixed states or a state outside 1 to 4 give 0. For example, states {3, 3, 3} give 3
  // and {3, 4} give 0.
  const int n = point_count(run);
  if (n == 0) return 0;
  const int first = uplift[0].state;
  for (int i = 1; i < n; ++i)
    if (uplift[i].state != first) return 0;
  return first >= 1 && first <= 4 ? first : 0;
}

bool reduction_target(const Run& run, int i) {
  // uplift_reduction_points chooses the points: 1 means all but the last, 2 the first and last, 3
  // the last only, and any other value all. With three points, mode 2 prints points 0 and 2.
  const int last = run.design.check_point_count - 1;
  switch (run.design.uplift_reduction_points) {
    case 1: return i != last;
    case 2: return i == 0 || i == last;
    case 3: return i == last;
    default: return true;
  }
}

void put_uplift_reduction(std::FILE* f, const Run& run, int side, const UpliftRecords& uplift) {
  const DesignConditions& d = run.design;
  put_form(f, 0, "1行.PFM");
  text_printf(f, "00    揚圧力強度の低減\n");
  for (int i = 0; i < point_count(run); ++i) {
    if (!reduction_target(run, i)) continue;
    const UpliftRecord& u = uplift[i];
    put_form(f, 0, "1行.PFM");
    put_point_heading(f, run, i, side, "00      ", "(%+7.3fm)");
    // Mode 1 prints the reduction as a product with n, and other modes print it as a division by
    // n. Both values are read from the record and are not computed here.
    if (d.uplift_reduction_mode == 1)
      text_printf(f, "   p$Su$Z = %5.3f × %7.3f = %7.3f (kN/m$U2$Z)\n", d.uplift_reduction_n, u.pu_unreduced, u.pu);
    else
      text_printf(f, "   p$Su$Z = 1/%3.1f × %7.3f = %7.3f (kN/m$U2$Z)\n", d.uplift_reduction_n, u.pu_unreduced, u.pu);
  }
  put_form(f, 0, "2行.PFM");
}

// One line when the case has no uplift as a whole; false when the case goes
// on with its intensity section.
bool put_whole_case_note(std::FILE* f, const Run& run, int s, int u) {
  // The wave note depends only on fishing_rock_founded, whatever the standard. A true return ends
  // the case after this line.
  const char* note = nullptr;
  if (s == kTsunamiSituation && u == kNoUpliftByFormula) note = "00     静水圧差式のため揚圧力は考慮しない\n";
  if (s == kTsunamiSituation && u == kRockFounded) note = "00     岩着構造物のため揚圧力は考慮しない\n";
  if (s == kWaveSituation && run.activity.fishing_rock_founded == 1) note = "00     岩着構造物のため揚圧力は考慮しない\n";
  if (note == nullptr) return false;
  put_form(f, 0, "3行.PFM");
  text_printf(f, "%s", text::sj(note));
  return true;
}

// Gives the row count printed with $R before the case: 5 for a whole-case note, otherwise the
// intensity section's own count plus 2.
int block_rows(const Run& run, int s, int k, int u, const PressureTable& table) {
  if (s == kTsunamiSituation) {
    if (u == kNoUpliftByFormula || u == kRockFounded) return 5;
    return count_tsunami_uplift_rows(run, k, table.tsunami, table.uplift) + 2;
  }
  if (run.activity.fishing_rock_founded == 1) return 5;
  // design_standard 1 is the harbour standard, and any other value is the fishing-port one.
  if (run.design.design_standard == 1) return count_kowan_uplift_rows(run, k, table.setup, table.uplift) + 2;
  return count_gyoko_uplift_rows(run, k, table.setup, table.uplift) + 2;
}

void put_intensity(std::FILE* f, const Run& run, int s, int i, int k, const PressureTable& table) {
  if (s == kTsunamiSituation)
    put_tsunami_uplift_intensity(run, k, table.tsunami, table.uplift, f);
  else if (run.design.design_standard == 1)
    put_kowan_uplift_intensity(run, i, k, table.setup, table.uplift, f);
  else
    put_gyoko_uplift_intensity(run, i, k, table.setup, table.uplift, f);
}

void put_youatsu_case(std::FILE* f, const Run& run, const PressureResults& pressure, const CheckResults& checks, int s,
              int i, int k) {
  // Wave and tsunami cases index the table array differently for the same slot and side.
  const int t = s == kWaveSituation ? wave_table_index(i, k) : tsunami_table_index(i, k);
  const PressureTable& table = pressure.table[t];
  const int u = uniform_state(run, table.uplift);
  text_printf(f, "$R  %d\n", block_rows(run, s, k, u, table));
  text_printf(f, "$M1 %s%+7.3fm %s\n", run.design.tide_name[i].c_str(), run.design.tide_level[i],
              case_title(run, s, k, uses_partial_factors(run)).c_str());
  put_form(f, 0, "1行.PFM");
  // A whole-case note ends the block, and no intensity, moment or design tables follow.
  if (put_whole_case_note(f, run, s, u)) return;
  put_intensity(f, run, s, i, k, table);
  // The reduction is printed only for wave cases, and only when a reduction mode is set.
  if (s == kWaveSituation && run.design.uplift_reduction_mode != 0) put_uplift_reduction(f, run, k, table.uplift);
  put_uplift_moment_table(run, k, table.uplift, f);
  put_form(f, 0, "2行.PFM");
  // The case index kLoadPatterns·i + 2·s + k is the same one write_youatsu_pdt tests with
  // case_studied. Design values appear only under partial factors.
  if (uses_partial_factors(run)) put_uplift_design_table(run, checks, f, kLoadPatterns * i + 2 * s + k, i, s, k);
}

// The count is clamped to 0..capacity, so the piece loops never run negative or past the fixed
// arrays.
int pieces_of(const UpliftRecord& u) { return std::clamp(u.piece_count, 0, kUpliftPieceCapacity); }

void put_row_label(std::FILE* f, const Run& run, int point, int side) {
  put_point_heading(f, run, point, side, "01  ", "(%+7.3fm)\n");
}

// Each point prints one row per piece, then a total row with sum_force and sum_moment.
void put_piece_table(std::FILE* f, const Run& run, int side, const UpliftRecords& uplift) {
  for (int i = 0; i < point_count(run); ++i) {
    const UpliftRecord& u = uplift[i];
    for (int j = 0; j < pieces_of(u); ++j) {
      put_form(f, 0, "MBM_HTB02.PFM");
      text_printf(f, "01  %d\n02  1/2 ×%8.3f ×%7.3f\n03  %10.3f\n04  %8.3f\n05  %12.3f\n", j + 1,
                  u.piece_pressure[j], u.piece_width[j], u.piece_force[j], u.piece_arm[j], u.piece_moment[j]);
    }
    put_form(f, 0, "MBM_HTB03.PFM");
    put_row_label(f, run, i, side);
    text_printf(f, "03  %10.3f\n05  %12.3f\n", u.sum_force, u.sum_moment);
  }
}

void put_single_rows(std::FILE* f, const Run& run, int side, const UpliftRecords& uplift) {
  for (int i = 0; i < point_count(run); ++i) {
    const UpliftRecord& u = uplift[i];
    put_form(f, 0, "MBM_HTB06.PFM");
    put_row_label(f, run, i, side);
    // A point's single piece takes one of three forms. Zero width prints 考慮しない, nonzero width and
    // pressure print the full 1/2 × p × b line with its arm, and zero pressure prints 作用しない. Force
    // and moment are printed in all three.
    if (std::fabs(u.piece_width[0]) < kPieceNonZero) {
      text_printf(f, "02  考慮しない             \n03  %10.3f\n05  %12.3f\n", u.piece_force[0], u.piece_moment[0]);
    } else if (std::fabs(u.piece_pressure[0]) >= kPieceNonZero) {
      text_printf(f, "02  1/2 ×%8.3f ×%7.3f\n03  %10.3f\n04  %8.3f\n05  %12.3f\n", u.piece_pressure[0],
                  u.piece_width[0], u.piece_force[0], u.piece_arm[0], u.piece_moment[0]);
    } else {
      text_printf(f, "02  作用しない             \n03  %10.3f\n05  %12.3f\n", u.piece_force[0], u.piece_moment[0]);
    }
  }
}

// Each situation owns four columns of the uplift factor row, and check picks one of them. For
// example, s = 1 and check 2 read column 6.
double uplift_factor(const Run& run, int s, int check) { return run.design.partial_factor[kUpliftRow][check + 4 * s]; }

}  // namespace

// The piece layout is used when any point has more than one piece; it then needs n + pieces + 4
// rows, else n + 4. Three points with 2, 1 and 1 pieces give 3 + 4 + 4 = 11.
int put_uplift_moment_table(const Run& run, int side, const UpliftRecords& uplift, std::FILE* f) {
  const int n = point_count(run);
  const bool partial = uses_partial_factors(run);
  int pieces = 0;
  bool split = false;
  for (int i = 0; i < n; ++i) {
    pieces += pieces_of(uplift[i]);
    // This test uses the raw piece count, while pieces adds up the clamped one.
    split |= uplift[i].piece_count > 1;
  }
  text_printf(f, "$R  %d\n", split ? n + pieces + 4 : n + 4);
  text_printf(f, partial ? "$M2 揚圧力およびモーメント(特性値)\n" : "$M2 揚圧力およびモーメント\n");
  put_form(f, 0, "1行.PFM");
  put_form(f, 0, split ? "MBM_HTB01.PFM" : "MBM_HTB05.PFM");
  text_printf(f, partial ? "01  P$SUk$Z\n02  P$SUk$Z・x\n" : "01  P$SU$Z\n02  P$SU$Z・x\n");
  if (split) {
    text_printf(f, "03  x\n");
    put_piece_table(f, run, side, uplift);
  } else {
    put_single_rows(f, run, side, uplift);
  }
  return 0;
}

int put_uplift_design_table(const Run& run, const CheckResults& checks, std::FILE* f, int c, int /*slot*/, int s,
                            int side) {
  const int n = point_count(run);
  const CaseResult& result = checks.cases[c];
  text_printf(f, "$R  %d\n", n + 5);
  text_printf(f, "$M2 揚圧力およびモーメント(設計用値)\n");
  put_form(f, 0, "1行.PFM");
  put_form(f, 0, "QBT_GM03.PFM");
  text_printf(f, "01   [滑動用]\n02  P$SUk$Z\n03  γ$SPU$Z\n04  P$SUd$Z\n09  (kN/m)\n");
  for (int i = 0; i < n; ++i) {
    const ForceTotals& t = result.totals[i];
    put_form(f, 0, "QBT_GM04.PFM");
    put_row_label(f, run, i, side);
    // Sliding prints totals index 0 under PUk and index 1 under PUd. Overturning below uses moment
    // indexes 0 and 2, and the mean section uses index 3 of the last point.
    text_printf(f, "02  %10.3f\n03  %4.2f\n04  %10.3f\n", t.uplift[0], uplift_factor(run, s, 1), t.uplift[1]);
  }
  put_form(f, 0, "1行.PFM");
  // The overturning table reserves its own rows with a second $R.
  text_printf(f, "$R  %d\n", n + 3);
  put_form(f, 0, "QBT_GM03.PFM");
  text_printf(f, "01   [転倒用]\n02  P$SUk$Z・x\n03  γ$SPU$Z\n04  P$SUd$Z・x\n09  (kN・m/m)\n");
  for (int i = 0; i < n; ++i) {
    const ForceTotals& t = result.totals[i];
    put_form(f, 0, "QBT_GM04.PFM");
    put_row_label(f, run, i, side);
    text_printf(f, "02  %10.3f\n03  %4.2f\n04  %10.3f\n", t.uplift_moment[0], uplift_factor(run, s, 2),
                t.uplift_moment[2]);
  }
  put_form(f, 0, "1行.PFM");
  // With no points, the mean section is skipped, since it reads the last point.
  if (n == 0) return 0;
  // The mean value concerns the wall base alone.
  const ForceTotals& base = result.totals[n - 1];
  const double mu = uplift_factor(run, s, 3);
  put_form(f, 0, "1行.PFM");
  text_printf(f, "00    [支持力用:平均値]\n");
  text_printf(f, "$2  1行.PFM             QBT_GM99.PZK\n");
  text_printf(f, "00    P$SU$Z    = μ$SPU$Z/P$SUk$Z・P$SUk$Z    = %5.3f×%10.3f = %10.3f (kN/m)\n", mu, base.uplift[0],
              base.uplift[3]);
  text_printf(f, "$2  3行.PFM             QBT_GM99.PZK\n");
  text_printf(f, "00    P$SU$Z・x = μ$SPU$Z/P$SUk$Z・P$SUk$Z・x = %5.3f×%10.3f = %10.3f (kN・m/m)\n", mu,
              base.uplift_moment[0], base.uplift_moment[3]);
  return 0;
}

int write_youatsu_pdt(const Run& run, const PressureResults& pressure, const CheckResults& checks) {
  text::CFile out = open_output(run, run.report_numbers.file_name(kYouatsuReportEntry, "YOUATSU.PDT"));
  std::FILE* f = out.get();
  text_printf(f, "揚圧力の算定\n");
  put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
  text_printf(f, "$M0 揚圧力の算定\n");
  // When the toe points coincide, the report holds only this one line and no case blocks.
  if (run.activity.toe_points_coincide == 1) {
    text_printf(f, "$1  3行.PFM\n01   揚圧力は考慮しない\n$E\n");
    return 0;
  }
  put_form(f, 1, "1行.PFM");
  // Seismic cases have no uplift.
  for (int s : {kWaveSituation, kTsunamiSituation})
    for (int i = 0; i < kTideSlots; ++i)
      for (int k = 0; k < 2; ++k)
        if (case_studied(run, kLoadPatterns * i + 2 * s + k)) put_youatsu_case(f, run, pressure, checks, s, i, k);
  // $E closes the report here and in the early return above.
  text_printf(f, "$E\n");
  return 0;
}

}  // namespace qdx::engine
