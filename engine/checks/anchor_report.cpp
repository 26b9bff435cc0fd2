/*
 * Writes the anchor report PDT. It opens with a stamp and heading, then gives the required Ts and
 * To for each used water level and each studied side. When a design tension is present and an
 * entry was chosen, it adds the design tensions, their components and moments per situation, the
 * tension per anchor, the chosen entry with its allowable loads, and the fixing lengths. "$" lines
 * place forms, set row counts or headings and end the report. Lines starting with two digits fill
 * that field of the form placed just before them.
 */
#include <cmath>
#include <cstdio>

#include "engine/checks/anchor_method.h"
#include "engine/checks/anchor_outputs.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/checks/report_sections.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// Gives the per-point form name "MBM_TBL33.PFM".
constexpr int kRequiredTensionTable = 33;

const std::string& situation_name(const Run& run, int s) { return run.design.load_case_names[s][kStateShortSafety]; }
const std::string& direction_name(const Run& run, int s, int side) {
  return run.design.load_case_names[s][side == 0 ? kInwardShort : kOutwardShort];
}

// Load case index = kLoadPatterns × slot + 2 × situation + side, e.g. slot 1, situation 2, side 1
// gives kLoadPatterns + 5.
bool slot_side_studied(const Run& run, int slot, int side) {
  for (int s = 0; s < kSituations; ++s)
    if (case_studied(run, kLoadPatterns * slot + 2 * s + side)) return true;
  return false;
}

// Pattern (s, side) studied at some water level.
bool pattern_studied(const Run& run, int s, int side) {
  for (int slot = 0; slot < kTideSlots; ++slot)
    if (case_studied(run, kLoadPatterns * slot + 2 * s + side)) return true;
  return false;
}

int taking_part_count(const Run& run) {
  int n = 0;
  for (int p = 0; p < point_count(run); ++p) n += anchor_point_takes_part(run, p) ? 1 : 0;
  return n;
}

// Tensions at or below kCheckZero print as dashes.
void put_tension_field(std::FILE* f, int field, double t) {
  if (t > kCheckZero)
    text_printf(f, "%02d  %8.3f\n", field, t);
  else
    text_printf(f, "%02d   ----\n", field);
}

void put_required_tensions(std::FILE* f, const Run& run, const AnchorDesign& a, int slot, int side) {
  put_form(f, 0, "1行.PFM");
  text_printf(f, "00     %s時\n", run.tide_report_name[slot].c_str());
  put_form(f, 0, "MBM_TBL23.PFM");
  for (int s = 0; s < kSituations; ++s)
    text_printf(f, "%02d  %s-%s\n", 2 * s + 1, situation_name(run, s).c_str(), direction_name(run, s, side).c_str());
  for (int p = 0; p < point_count(run); ++p) {
    if (!anchor_point_takes_part(run, p)) continue;
    text_printf(f, "$0  MBM_TBL%02d.PFM\n", kRequiredTensionTable);
    text_printf(f, "00  %s\n", point_label(run, p).c_str());
    for (int s = 0; s < kSituations; ++s) {
      const int c = kLoadPatterns * slot + 2 * s + side;
      // Fields of unstudied cases are left out, so their cells stay empty.
      if (!case_studied(run, c)) continue;
      put_tension_field(f, 2 * s + 1, a.ts[c][p]);
      put_tension_field(f, 2 * s + 2, a.to[c][p]);
    }
  }
  put_form(f, 0, "1行.PFM");
}

void put_design_tensions(std::FILE* f, const Run& run, const AnchorDesign& a) {
  put_form(f, 0, "1行.PFM");
  text_printf(f, "00    ※ 設計アンカー張力を以下とする。\n");
  for (int s = 0; s < kSituations; ++s) {
    // Only situations with a design tension get a line.
    if (a.t[s] < kCheckZero) continue;
    put_form(f, 2, "1行.PFM");
    text_printf(f, "00      [%s]     %8.3f (kN/m)\n", situation_name(run, s).c_str(), a.t[s]);
  }
  put_form(f, 2, "2行.PFM");
}

// The lines of one situation's table: 5, one per taking-part point of each
// studied side, one between two sides, and one to close.
int component_rows(const Run& run, int s) {
  // E.g. with both sides studied and three taking-part points: 5 + 3 + 1 + 3 = 12, plus 1 to
  // close, gives 13.
  int rows = 5, sides = 0;
  for (int side = 0; side < 2; ++side) {
    if (!pattern_studied(run, s, side)) continue;
    if (sides++ > 0) rows += 1;
    rows += taking_part_count(run);
  }
  return rows + 1;
}

void put_components(std::FILE* f, const Run& run, const AnchorDesign& a, int s) {
  const double angle = run.design.anchor.angle;
  // The row count goes before the block it describes.
  text_printf(f, "$R  %d\n", component_rows(run, s));
  put_form(f, 0, "3行.PFM");
  text_printf(f, "00    [%s]\n", situation_name(run, s).c_str());
  text_printf(f, "01      TV = T・sinα = %8.3f × sin%6.3f   =  %8.3f (kN/m)\n", a.t[s], angle, a.tv[s]);
  text_printf(f, "02      TH = T・cosα = %8.3f × cos%6.3f   =  %8.3f (kN/m)\n", a.t[s], angle, a.th[s]);
  put_form(f, 0, "MBM_TBL41.PFM");
  int sides = 0;
  for (int side = 0; side < 2; ++side) {
    if (!pattern_studied(run, s, side)) continue;
    // The separator form goes only between two sides, never before the first one.
    if (sides++ > 0) put_form(f, 2, "MBM_TBL43.PFM");
    for (int p = 0; p < point_count(run); ++p) {
      if (!anchor_point_takes_part(run, p)) continue;
      const double ax = anchor_lever_x(run, p, side), ay = anchor_lever_y(run, p, side);
      put_form(f, 2, "MBM_TBL42.PFM");
      text_printf(f, "01  %s\n", point_label(run, p).c_str());
      text_printf(f, "02  %s\n", direction_name(run, s, side).c_str());
      text_printf(f, "03  %9.3f\n04  %9.3f\n", a.tv[s], a.th[s]);
      text_printf(f, "05  %7.3f\n06  %7.3f\n", ax, ay);
      // The moments are rounded as in apply_anchor_forces, so they match the values placed in the
      // force totals.
      text_printf(f, "07  %11.3f\n", run.marume(ax * a.tv[s], 0.001, 0));
      text_printf(f, "08  %11.3f\n", run.marume(ay * a.th[s], 0.001, 0));
    }
  }
  put_form(f, 0, "1行.PFM");
}

void put_per_anchor(std::FILE* f, const Run& run, const AnchorDesign& a) {
  const double spacing = run.design.anchor.spacing;
  put_form(f, 0, "1行.PFM");
  text_printf(f, "$M1 1本あたりの必要張力\n");
  put_form(f, 0, "1行.PFM");
  put_form(f, 0, "1行.PFM");
  text_printf(f, "00    アンカー設置間隔 %6.3f (m)\n", spacing);
  for (int s = 0; s < kSituations; ++s) {
    if (a.t[s] < kCheckZero) continue;
    put_form(f, 2, "1行.PFM");
    text_printf(f, "00      [%s]     %8.3f ×%6.3f  =   %8.3f (kN/本)\n", situation_name(run, s).c_str(), a.t[s], spacing,
                a.tl[s]);
  }
  put_form(f, 2, "2行.PFM");
}

void put_choice(std::FILE* f, const Run& run, const AnchorDesign& a, const AnchorEntry& e) {
  static const char* const kAllowable[kSituations] = {
      "00       許容荷重 波圧時 Tas = 1/%3.1f・Tus = %6.1f (kN/本)\n",
      "00       許容荷重 地震時 Tas = 1/%3.1f・Tus = %6.1f (kN/本)\n",
      "00       許容荷重 津波時 Tas = 1/%3.1f・Tus = %6.1f (kN/本)\n"};
  text_printf(f, "$M1 アンカーの選定\n");
  put_form(f, 0, "1行.PFM");
  put_form(f, 0, "2行.PFM");
  text_printf(f, "00    アンカーを[%s]と仮定する。\n", e.anchor_name.c_str());
  text_printf(f, "01       引張荷重        Tus              = %4.0f   (kN/本)\n", e.tus);
  for (int s = 0; s < kSituations; ++s) {
    // Allowable loads are listed only for situations with a tension.
    if (a.t[s] <= kCheckZero) continue;
    put_form(f, 2, "1行.PFM");
    text_printf(f, kAllowable[s], run.design.anchor.tas_safety[s], e.tas[s]);
  }
  put_form(f, 2, "1行.PFM");
  for (int s = 0; s < kSituations; ++s) {
    if (a.t[s] < kCheckZero) continue;
    put_form(f, 2, "1行.PFM");
    // chosen came from choose_entry, which demands tl < Tas in every situation, so the "OK" holds
    // for each printed line.
    text_printf(f, "00      [%s]     %8.3f (kN/本)   <  %6.1f (kN/本)  ...  OK\n", situation_name(run, s).c_str(),
                a.tl[s], e.tas[s]);
  }
  put_form(f, 2, "2行.PFM");
}

void put_fixing_length(std::FILE* f, const Run& run, const AnchorDesign& a, const AnchorEntry& e) {
  const AnchorSettings& in = run.design.anchor;
  // Fixed row count for the fixing length block.
  text_printf(f, "$R  11\n");
  text_printf(f, "$M1 アンカー体定着長\n");
  put_form(f, 0, "1行.PFM");
  text_printf(f, "$M2 テンドン付着長\n");
  put_form(f, 0, "MHM_ANK0.PFM");
  for (int s = 0; s < kSituations; ++s) {
    // Situations without a tension per anchor get no bond length line.
    if (std::fabs(a.tl[s]) < kCheckZero) continue;
    put_form(f, 0, "MHM_ANK1.PFM");
    text_printf(f, "00  [%s]\n01  %8.3f\n", situation_name(run, s).c_str(), a.tl[s]);
    text_printf(f, "02  %5.1f\n03  %5.2f\n04  %8.1f\n", e.tendon_size, in.tau_a, a.la1[s]);
  }
  text_printf(f, "$M2 アンカー体定着長\n");
  put_form(f, 0, "MHM_ANK2.PFM");
  for (int s = 0; s < kSituations; ++s) {
    if (std::fabs(a.tl[s]) < kCheckZero) continue;
    put_form(f, 0, "MHM_ANK3.PFM");
    text_printf(f, "00  [%s]\n01  %8.3f\n02  %4.1f\n", situation_name(run, s).c_str(), a.tl[s], in.safety[s]);
    text_printf(f, "03  %5.1f\n04  %5.2f\n05  %8.1f\n", e.anchor_body_size, in.tau, a.la2[s]);
  }
  put_form(f, 0, "4行.PFM");
  text_printf(f, "01     定着長      %4.1f (m)\n", a.fixing_computed);
  text_printf(f, "02     最小定着長  %4.1f (m)\n", in.min_length);
  text_printf(f, "03     したがって、定着長 %4.1f (m)\n", a.fixing_adopted);
}

}  // namespace

int write_anchor_pdt(const Run& run, const CheckResults& checks) {
  const AnchorDesign& a = checks.anchor;
  // The file name comes from report entry 13 with "ANCHOR.PDT".
  text::CFile out = open_output(run, run.report_numbers.file_name(kAnchorReportEntry, "ANCHOR.PDT"));
  std::FILE* f = out.get();
  text_printf(f, "アンカー張力の算定\n");
  put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
  text_printf(f, "$M0 アンカー張力の算定\n");
  put_form(f, 1, "1行.PFM");
  text_printf(f, "$M1 各検討ケースでの必要アンカー張力\n");
  put_form(f, 0, "1行.PFM");
  for (int slot = 0; slot < kTideSlots; ++slot) {
    // Only water levels whose tide_used flag is exactly 1 are reported.
    if (run.design.tide_used[slot] != 1) continue;
    for (int side = 0; side < 2; ++side)
      if (slot_side_studied(run, slot, side)) put_required_tensions(f, run, a, slot, side);
  }
  const auto& entries = run.anchors.entries;
  // Without a design tension or a valid choice, the report ends after the notice and returns 1.
  if (a.present == 0 || a.chosen < 0 || a.chosen >= static_cast<int>(entries.size())) {
    put_form(f, 0, "3行.PFM");
    text_printf(f, "01    ※ 壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。\n");
    text_printf(f, "$E\n");
    return 1;
  }
  const AnchorEntry& e = entries[a.chosen];
  put_design_tensions(f, run, a);
  text_printf(f, "$M1 設計アンカー張力およびモーメント\n");
  put_form(f, 0, "1行.PFM");
  put_form(f, 0, "2行.PFM");
  text_printf(f, "00    アンカー設置角度  %6.3f (度)    アンカー設置位置( x=%1.3f , y=%1.3f )\n", run.design.anchor.angle,
              run.design.anchor.x, run.design.anchor.y);
  for (int s = 0; s < kSituations; ++s)
    if (a.t[s] >= kCheckZero) put_components(f, run, a, s);
  put_per_anchor(f, run, a);
  put_choice(f, run, a, e);
  put_fixing_length(f, run, a, e);
  text_printf(f, "$E\n");
  return 0;
}

}  // namespace qdx::engine
