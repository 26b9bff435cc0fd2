// The report "動水圧の算定": the seismic coefficient and the unit weight of
// the water, then per studied slot the design seismic coefficient of each
// column and, per record, the ground levels, the part above a submerged
// crown and the force and moment of both faces at every check point.
#include <string>

#include "engine/checks/case_scope.h"
#include "engine/checks/report_sections.h"
#include "engine/pressure/dousui_outputs.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"
#include "platform/text/cp932.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// Below this a check point's net force counts as none.

const char* const kUseNames[4] = {"滑動用", "転倒用", "平均値", "支持力用"};
// Indexed by the same use as kUseNames; the sliding, overturning and bearing uses share one symbol
// and the mean column has its own.
const char* const kFactorSymbols[4] = {"γ$Skh$Z", "γ$Skh$Z", "μ$SRWL$Z/RWL$Sk$Z", "γ$Skh$Z"};
// Only a state index of 0 is valid here; put_dousui_kd_heading is only called with 0 in this file.
const char* const kStateNames[1] = {"変動状態:レベル1地震動"};
// Indexed by face k, 0 the sea side and 1 the harbour side; kPointFaceNames is the same pair with
// trailing spaces for the per-point rows.
const char* const kFaceNames[2] = {"01  港外\n", "01  港内\n"};
const char* const kPointFaceNames[2] = {"01  港外  \n", "01  港内  \n"};

// The checks of the note (columns 1, 2 and 4), in the order it names them.
const char* const kNoteChecks[3] = {"滑動", "転倒", "支持力"};

// A deducted value printed negated; a deduction of nothing stays "0.000".
double negated(double v) { return 0.0 - v; }

// The name matches the "DSU%1d%1d%1d.PZK" heading that write_dousui_pza writes for the same slot,
// column and side, so the report line points at that drawing of the bundle.
void put_drawing_name(std::FILE* f, int slot, int column, int side) {
  const std::string name = text::sj_format("DSU%1d%1d%1d.PZK", slot, column, side);
  report::put_report_line(f, report::drawing_line(0, name));
}

// Form rows 01 to 04 hold the sea-side ground level and depth, then the harbour-side ground level
// and depth.
void put_ground_rows(std::FILE* f, const DynamicPressureRecord& r) {
  put_form(f, 0, "MBM_DS02.PFM");
  text_printf(f, "01  %7.3f  \n02  %7.3f  \n", r.ground_level[0], r.depth_H[0]);
  text_printf(f, "03  %7.3f  \n04  %7.3f  \n", r.ground_level[1], r.depth_H[1]);
  put_form(f, 0, "1行.PFM");
}

void put_crown_part(std::FILE* f, const DynamicPressureRecord& r) {
  text_printf(f, "$R  6\n");
  put_form(f, 0, "1行.PFM");
  text_printf(f, "00   静水面から天端までの動水圧(控除部分)\n");
  put_form(f, 0, "MBM_DS03.PFM");
  for (int k = 0; k < 2; ++k) {
    put_form(f, 0, "MBM_DS04.PFM");
    text_printf(f, "%s", sj(kFaceNames[k]));
    text_printf(f, "02  %6.3f\n03  %7.3f\n", r.crown_y[k], r.crown_p[k]);
    // The deducted force is printed negated, so that it reads as a subtraction from the face rows.
    text_printf(f, "04  %7.3f\n05  %7.3f\n", negated(r.crown_P[k]), r.crown_hd[k]);
  }
  put_form(f, 0, "1行.PFM");
}

// Counts the rows put_point will print: 3 for the heading, then for each point one net row, plus 2
// face rows when the net force counts, or 4 when a submerged crown adds a deduction row under each
// face. For example, two points, only one with force, and a submerged crown give 3 + 1 + (1 + 4) =
// 9.
int point_rows(const Run& run, const DynamicPressureRecord& r) {
  int n = 3;
  for (int i = 0; i < point_count(run); ++i) n += 1 + (r.net_P[i] > kNoDynamicForce ? 2 * (1 + r.crown_submerged) : 0);
  return n;
}

void put_points_heading(std::FILE* f, const Run& run) {
  const DesignConditions& d = run.design;
  std::string band;
  if (d.pressure_reduction == 1)
    band = text::sj_format("(低減係数 %1.3f  低減範囲 %1.3fm～%1.3fm)", d.reduction_rate, d.reduction_upper,
                           d.reduction_lower);
  text_printf(f, "00   検討点毎の動水圧 %s\n", band.c_str());
  put_form(f, 0, "MBM_DS05.PFM");
}

// A wet face prints its foot depth, intensity, force, resultant depth, arm and moment. A dry face
// prints its force and moment alone.
void put_face_row(std::FILE* f, const DynamicPressureRecord& r, int i, int k) {
  put_form(f, 0, "MBM_DS06.PFM");
  text_printf(f, "%s", sj(kPointFaceNames[k]));
  if (r.face_wet[k] == 1) {
    text_printf(f, "02  %6.3f\n03  %7.3f\n04  %7.3f\n", r.foot_y[i][k], r.foot_p[i][k], r.face_P[i][k]);
    text_printf(f, "05  %7.3f\n06  %7.3f\n07  %8.3f\n", r.face_hd[i][k], r.face_arm[i][k], r.face_moment[i][k]);
  } else {
    text_printf(f, "04  %7.3f\n07  %8.3f\n", r.face_P[i][k], r.face_moment[i][k]);
  }
  // The deduction row uses the crown part of face k with the arm and moment measured from point
  // i's reference level.
  if (r.crown_submerged != 1) return;
  put_form(f, 0, "MBM_DS06.PFM");
  text_printf(f, "01     控除\n04  %7.3f\n", negated(r.crown_P[k]));
  text_printf(f, "06  %7.3f\n07  %8.3f\n", r.crown_arm[i][k], negated(r.crown_moment[i][k]));
}

// Face rows appear only when the net force exceeds kNoDynamicForce; the net row is printed for
// every point. This is the same test point_rows counts by.
void put_point(std::FILE* f, const Run& run, const DynamicPressureRecord& r, int side, int i) {
  if (r.net_P[i] > kNoDynamicForce)
    for (int k = 0; k < 2; ++k) put_face_row(f, r, i, k);
  put_form(f, 0, "MBM_DS07.PFM");
  put_point_heading(f, run, i, side, "01   ", "(%+7.3fm)\n");
  text_printf(f, "04  %7.3f\n07  %8.3f\n", r.net_P[i], r.net_moment[i]);
}

// Under the safety-factor method the report shows the characteristic
// column alone.
int printed_columns(const Run& run) { return uses_partial_factors(run) ? kDynamicPressureColumns : 1; }

void put_record(std::FILE* f, const Run& run, const DynamicPressureTide& tide, int t, int j, int side) {
  put_dousui_table(f, run, tide.records[j][side], side);
  put_drawing_name(f, t, j, side);
}

// Status 3 means both sides were studied but only the sea-side record was computed, so it prints
// like status 1. Status 4 prints both records, each under its own heading for the side the
// pressure acts from.
void put_column_records(std::FILE* f, const Run& run, const DynamicPressureTide& tide, int t, int j) {
  switch (tide.column_status[j]) {
    case 1:
    case 3:
      put_record(f, run, tide, t, j, 0);
      break;
    case 2:
      put_record(f, run, tide, t, j, 1);
      break;
    case 4:
      put_form(f, 0, "1行.PFM");
      text_printf(f, "00   港外側から作用する場合\n");
      put_record(f, run, tide, t, j, 0);
      put_form(f, 0, "1行.PFM");
      text_printf(f, "00   港内側から作用する場合\n");
      put_record(f, run, tide, t, j, 1);
      break;
    default:
      break;
  }
}

// Columns 1, 2 and 4 feed the sliding, overturning and bearing checks, and column 3 (the mean) is
// left out. The note is printed only when at least one of those factors equals the characteristic
// one.
void put_note(std::FILE* f, const DynamicPressureTide& tide) {
  const std::string note =
      make_dousui_note_text(tide.coefficients[1].differs, tide.coefficients[2].differs, tide.coefficients[4].differs);
  if (note.empty()) return;
  put_form(f, 0, "2行.PFM");
  // make_dousui_note_text returns UTF-8 and the report is written in CP932, so the note is
  // converted here.
  text_printf(f, "00   ※ %s照査時の設計震度に関する係数γ$Skh$Zは 1.0 のため設計用値として\n",
              text::to_cp932(note).c_str());
  text_printf(f, "01      特性値を使用する。\n");
}

// The characteristic heading appears only when several columns are printed. Each later column j
// gets the design-coefficient heading of use j − 1. The note follows the characteristic column
// under partial factors.
void put_column(std::FILE* f, const Run& run, const DynamicPressureTide& tide, int t, int j) {
  const SeismicCoefficientRow& c = tide.coefficients[j];
  if (j == 0 && printed_columns(run) > 1) {
    text_printf(f, "$M2 特性値 設計震度 Kh=%1.3f\n", c.kd);
    put_form(f, 0, "1行.PFM");
  }
  if (j > 0) put_dousui_kd_heading(f, c.kd, c.kh, c.gamma, 0, j - 1);
  put_column_records(f, run, tide, t, j);
  if (j == 0 && uses_partial_factors(run)) put_note(f, tide);
}

// One slot; false when it has only its note, so that the next slot still
// opens as the first.
bool put_slot(std::FILE* f, const Run& run, const DynamicPressureTide& tide, int t, bool first) {
  // A studied slot and a slot with only its note open with different "$R" values.
  text_printf(f, tide.tide_status == 1 ? "$R  8\n" : "$R  5\n");
  text_printf(f, "$M1  %s %+7.3fm \n", run.design.tide_name[t].c_str(), run.design.tide_level[t]);
  // Only the first slot that prints records is passed 0 here; every later slot gets 1.
  put_form(f, first ? 0 : 1, "1行.PFM");
  if (tide.tide_status != 1) {
    put_form(f, 0, "3行.PFM");
    text_printf(f, "00   検討潮位は堤体底面以下に位置するため動水圧は作用しない\n");
    return false;
  }
  // Columns with status 0 are skipped, as are later columns whose factor equals the characteristic
  // one, because their records would repeat column 0.
  for (int j = 0; j < printed_columns(run); ++j) {
    if (tide.column_status[j] == 0) continue;
    if (j > 0 && tide.coefficients[j].differs == 0) continue;
    put_column(f, run, tide, t, j);
  }
  return true;
}

// Status 1 and status 2 both count, because a slot whose tide lies at or below the wall bottom
// still prints its note.
bool any_slot_studied(const DynamicPressureTable& table) {
  for (const DynamicPressureTide& tide : table.tide)
    if (tide.tide_status != 0) return true;
  return false;
}

}  // namespace

// A zero flag means that check's factor equals the characteristic one. For example, flags (0, 1,
// 0) give "滑動、支持力".
std::string make_dousui_note_text(int differs_sliding, int differs_overturning, int differs_bearing) {
  const int differs[3] = {differs_sliding, differs_overturning, differs_bearing};
  std::string text;
  for (int c = 0; c < 3; ++c) {
    if (differs[c] != 0) continue;
    if (!text.empty()) text += "、";
    text += kNoteChecks[c];
  }
  return text;
}

void put_dousui_kd_heading(std::FILE* f, double kd, double kh, double gamma, int state, int use) {
  text_printf(f, "$M2 %s(%s)設計震度\n", sj(kUseNames[use]), sj(kStateNames[state]));
  put_form(f, 1, "2行.PFM");
  text_printf(f, "00     k$Shd$Z = %s・k$Shk$Z = %4.2f×%1.3f = %1.3f\n", sj(kFactorSymbols[use]), gamma, kh, kd);
}

// The row count is written before the per-point rows so that it covers exactly what put_point then
// prints.
void put_dousui_table(std::FILE* f, const Run& run, const DynamicPressureRecord& r, int side) {
  put_ground_rows(f, r);
  if (r.crown_submerged == 1) put_crown_part(f, r);
  text_printf(f, "$R  %d\n", point_rows(run, r));
  put_form(f, 0, "1行.PFM");
  put_points_heading(f, run);
  for (int i = 0; i < point_count(run); ++i) put_point(f, run, r, side, i);
}

// Returns 1 before any file is opened. The inner block ends out's lifetime, so the report is
// finished before the bundle is written.
int write_dousui_pdt(const Run& run, const DynamicPressureTable& table) {
  if (!any_slot_studied(table)) return 1;
  {
    text::CFile out = open_output(run, run.report_numbers.file_name(kDousuiReportEntry, "DOSUI.PDT"));
    std::FILE* f = out.get();
    const DesignConditions& d = run.design;
    text_printf(f, "動水圧の算定\n");
    put_pdt_stamp(f, run.run_stamp, d.data_file_name);
    text_printf(f, "$M0 動水圧の算定\n");
    put_form(f, 1, "1行.PFM");
    put_form_with_drawing(f, "MBM_DS00.PFM", "MBM_DS00.PZK");
    text_printf(f, "03  %6.3f\n04  %6.3f\n", d.seismic_coefficient[0], d.water_unit_weight);
    bool first = true;
    for (int t = 0; t < kTideSlots; ++t) {
      const DynamicPressureTide& tide = table.tide[t];
      if (tide.tide_status == 0) continue;
      if (put_slot(f, run, tide, t, first)) first = false;
    }
    text_printf(f, "$E\n");
  }
  write_dousui_pza(run, table);
  return 0;
}

}  // namespace qdx::engine
