/*
 * Writes the table form of the result list: a report of form selections (put_form) each followed
 * by numbered field lines that fill the slots of that form. write_kekka_table opens the file and
 * writes its title lines. Then, for each studied load case in order, put_case runs put_conditions,
 * put_headings, one put_point per check point, put_base_reaction and put_bearing. Which values
 * appear and from which result column is decided by the functions of result_list_values. This file
 * only chooses the texts, formats and field numbers. Nothing is shared between calls except the
 * open FILE, so the order of writes is the order of the forms in the report.
 */
#include "engine/result_lists/result_list_table.h"

#include <string>
#include <vector>

#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/checks/report_sections.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// The columns of a situation: seismic cases lead with the dynamic water
// pressure and have no wave rows.
struct Columns {
  // The kind of each value column in order; its count n sets how many force, moment and unit
  // fields put_headings and put_point write.
  std::vector<ForceKind> forces;
  // Heading lines written as they stand, each carrying its own field number; they can outnumber
  // the forces (wave: nine headings for seven forces).
  std::vector<const char*> headings;
  std::vector<const char*> symbols;
};

const Columns kWaveColumns = {
    {kPh, kPv, kPu, kW, kPb, kPk, kPkh},
    {"01  波力水平", "02  波力鉛直", "03  揚圧力", "04  壁体重量", "05  浮力", "06  他外力", "07  他外力",
     "16  (鉛直)", "17  (水平)"},
    {"21  P$SH$Z", "22  P$SV$Z", "23  P$SU$Z", "24  W", "25  P$SB$Z", "26  PK", "27  PKH"}};
// Seismic columns: six forces led by Pdw, with no wave pressure or uplift; headings end at 15 and
// 16 and symbols run 21–26.
const Columns kSeismicColumns = {
    {kPdw, kW, kWh, kPb, kPk, kPkh},
    {"01  動水圧", "02  壁体重量", "03  地震力", "04  浮力", "05  他外力", "06  他外力", "15  (鉛直)", "16  (水平)"},
    {"21  Pdw", "22  W", "23  WH", "24  P$SB$Z", "25  PK", "26  PKH"}};

// The widths of the slots of the forms: a force or moment in 10 columns
// (written "%10.3f"), a factor in 8 (written "%7.3f").
constexpr int kForceSlot = 10;
// A factor is padded to 7 characters but may take 8 before decimals are dropped. In this form
// -735.944 ("-735.944", 8 characters) therefore keeps all three decimals, and 1.2 prints "
// 1.200".
constexpr int kFactorField = 7, kFactorSlot = 8;

// Pads to 10 and allows 10: 1500 gives "  1500.000"; -123456.789 needs 11 characters and so prints
// "-123456.79"; -1234567890 fits at no precision and prints ten asterisks.
std::string force_text(double value) { return fitted_value(value, kForceSlot, kForceSlot); }
std::string factor_text(double value) { return fitted_value(value, kFactorField, kFactorSlot); }

// Any situation other than the earthquake one, the tsunami included, takes the wave columns.
const Columns& columns_of(int situation) { return situation == kEarthquakeSituation ? kSeismicColumns : kWaveColumns; }

// Each format takes the field number, then the value. An item outside the enum gets an empty
// format.
const char* condition_format(ConditionItem item) {
  switch (item) {
    case ConditionItem::Height: return "%02d    H$SD$Z  = %7.3f (m)\n";
    case ConditionItem::Period: return "%02d    T   = %7.3f (s)\n";
    case ConditionItem::Length: return "%02d    L   = %7.3f (m)\n";
    case ConditionItem::Angle: return "%02d    β  = %7.3f (度)\n";
    case ConditionItem::Seismic: return "%02d          %7.3f \n";
    case ConditionItem::Amplitude: return "%02d    ai  = %7.3f (m)\n";
    case ConditionItem::EtaF: return "%02d    ηf = %7.3f (m)\n";
    case ConditionItem::EtaR: return "%02d    ηr = %7.3f (m)\n";
    case ConditionItem::AlphaF: return "%02d    αf = %7.3f \n";
    case ConditionItem::AlphaR: return "%02d    αr = %7.3f \n";
  }
  return "";
}

// The factored text labels ΣH and ΣMH with γa. All three take v, h, mv, mh and fd in that order.
const char* summary_format(SummaryText t) {
  switch (t) {
    case SummaryText::PartialPlain: return "01  ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  fd=%4.2f\n";
    case SummaryText::PartialFactored: return "01  ΣV=%1.3f γaΣH=%1.3f ΣMV=%1.3f γaΣMH=%1.3f fd=%4.2f\n";
    case SummaryText::Safety: return "01  ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  μ=%4.2f\n";
  }
  return "";
}

// Provisional takes two values, ProvisionalVertical and Design four, and Resistance one. put_point
// always passes all four, and printf ignores the extra arguments.
const char* backfill_format(BackfillText t) {
  switch (t) {
    case BackfillText::Provisional: return "01  〔暫定裏込め時〕  R=%1.3f  Rm=%1.3f\n";
    case BackfillText::ProvisionalVertical: return "01  〔暫定裏込め時〕  R=%1.3f  Rm=%1.3f  Rv=%1.3f  Rvm=%1.3f\n";
    case BackfillText::Resistance: return "01  〔暫定裏込め時〕  R=%1.3f\n";
    case BackfillText::Design: return "01  〔暫定裏込め時〕 Rd=%1.3f  ∑V=%1.3f  γa∑H=%1.3f  fd=%1.2f\n";
  }
  return "";
}

const char* surface_format(Surface s) {
  switch (s) {
    case Surface::Sand: return "00     砂質土面(%+7.3fm)\n";
    case Surface::Clay: return "00     粘性土面(%+7.3fm)\n";
    case Surface::Scp: return "00     SCP改良面(%+7.3fm)\n";
  }
  return "";
}

// Tide lines start at field 02, one per used slot in slot order, with the names right-aligned to a
// common width; two used slots give fields 02 and 03. The heading and condition lines follow only
// when the case shows its conditions; otherwise the tide lines stand alone.
void put_conditions(std::FILE* f, const Run& run, const ResultListInputs& in, int load_case) {
  put_form(f, 1, "QBT_KE00.PFM");
  text_printf(f, "01  潮  位\n");
  const int width = tide_name_width(run);
  int field = 2;
  for (int t : used_tide_slots(run))
    text_printf(f, "%02d  %*s %+8.3f (m)\n", field++, width, run.tide_report_name[t].c_str(), run.design.tide_level[t]);
  const CaseConditions c = case_conditions(run, in.pressure, load_case);
  if (!c.shown) return;
  // Indexed by c.situation, so this order must follow the numbering of the situations.
  static const char* const kHeadings[kSituations] = {"11  波浪条件", "11  設計震度", "11  津波諸元"};
  text_printf(f, "%s", sj(kHeadings[c.situation]));
  // The formula name goes on the heading line itself, before its newline.
  if (c.situation == kTsunamiSituation) text_printf(f, "%s", sj(tsunami_formula_text(c.tsunami_formula)));
  text_printf(f, "\n");
  // Condition lines run from field 12; five tsunami lines take 12–16.
  field = 12;
  for (const ConditionLine& l : c.lines) text_printf(f, condition_format(l.item), field++, l.value);
}

// The title follows the document's own method (uses_partial_factors), not the version being
// printed.
void put_headings(std::FILE* f, const Run& run, int load_case, int method) {
  const CaseKey key = case_key(load_case);
  const Columns& cols = columns_of(key.situation);
  const bool partial = method == kPartialVersion;
  put_form(f, 0, "QBT_KE01.PFM");
  const std::string title = case_title(run, key.situation, key.side, uses_partial_factors(run));
  text_printf(f, "00  検討潮位：%s  %s\n", run.tide_report_name[key.slot].c_str(), title.c_str());
  for (const char* h : cols.headings) text_printf(f, "%s\n", sj(h));
  // Field 18 names the result columns: the resistance-to-action ratio for the partial version, the
  // safety factor otherwise.
  text_printf(f, partial ? "18  耐力作用比\n" : "18  安全率\n");
  for (const char* s : cols.symbols) text_printf(f, "%s\n", sj(s));
  const int n = static_cast<int>(cols.forces.size());
  // Unit fields start at 31 for forces and at 41 for moments; seven wave forces take 31–37 and
  // 41–47.
  for (int i = 0; i < n; ++i) text_printf(f, "%02d  kN/m\n", 31 + i);
  for (int i = 0; i < n; ++i) text_printf(f, "%02d  kN・m/m\n", 41 + i);
  // The partial version compares ratios against 1, so both required values are written as 1.000.
  // The safety version takes rows 0 and 1 of safety_factor for the case's situation.
  if (partial) {
    text_printf(f, "48  1.000\n49  1.000\n");
    return;
  }
  text_printf(f, "48  %s\n49  %s\n", factor_text(run.design.safety_factor[0][key.situation]).c_str(),
              factor_text(run.design.safety_factor[1][key.situation]).c_str());
}

// Each check point writes one KE02 form with its forces (fields 01 on) and moments (11 on). Then
// come a KE03 summary form, another KE03 for a backfill row when the backfill method is above 0,
// and another for a pull-out row when the cellular check computed this point. The partial version
// reads forces from the sliding column and moments from the overturning column.
void put_point(std::FILE* f, const Run& run, const ResultListInputs& in, int load_case, int point, int method) {
  const CaseResult& result = in.checks.cases[load_case];
  const ForceTotals& t = result.totals[point];
  const ListColumns col = list_columns(method);
  const Columns& cols = columns_of(case_key(load_case).situation);
  put_form(f, 0, "QBT_KE02.PFM");
  // Every case prints the plane level of side 0.
  text_printf(f, "00  %+1.3f m 面\n", run.check_points[point].check_level);
  const int n = static_cast<int>(cols.forces.size());
  for (int i = 0; i < n; ++i)
    text_printf(f, "%02d  %s\n", 1 + i, force_text(force_value(t, cols.forces[i], col.force)).c_str());
  for (int i = 0; i < n; ++i)
    text_printf(f, "%02d  %s\n", 11 + i, force_text(force_moment(t, cols.forces[i], col.moment)).c_str());

  const SummaryRow sum = summary_row(result, load_case, point, method);
  put_form(f, 0, "QBT_KE03.PFM");
  // Fields 02 and 03 carry Fs and Fo (or their ratios) after the summary text.
  text_printf(f, summary_format(sum.text), sum.v, sum.h, sum.mv, sum.mh, sum.fd);
  text_printf(f, "02  %s\n03  %s\n", factor_text(sum.fs).c_str(), factor_text(sum.fo).c_str());

  const BackfillResult& backfill = result.backfill[point];
  if (backfill.method > 0) {
    const BackfillRow b = backfill_row(backfill, method);
    put_form(f, 0, "QBT_KE03.PFM");
    text_printf(f, backfill_format(b.text), b.values[0], b.values[1], b.values[2], b.values[3]);
    text_printf(f, "02  %s\n", factor_text(b.column9).c_str());
    // Column 10 holds a value only for a provisional backfill checked by safety factors; every
    // other backfill row shows the not-shown text.
    if (b.column10_shown) text_printf(f, "03  %s\n", factor_text(b.column10).c_str());
    else text_printf(f, "03  %s\n", kNotShown);
  }
  const CellularPointResult& cell = in.checks.cellular[load_case].point[point];
  // The pull-out row never has a column 9 value, so field 02 is always the not-shown text.
  if (cell.computed == 1) {
    const PullOutRow p = pull_out_row(cell, method);
    put_form(f, 0, "QBT_KE03.PFM");
    text_printf(f,
                method == kPartialVersion ? "01  〔抜け出し検討〕 Mfd=%1.3f  ∑MV=%1.3f  γa∑MH=%1.3f\n"
                                          : "01  〔抜け出し検討〕  Mf=%1.3f  ∑MV=%1.3f  ∑MH=%1.3f\n",
                p.mf, p.mv, p.mh);
    text_printf(f, "02  %s\n03  %s\n", kNotShown, factor_text(p.column10).c_str());
  }
}

// P1 comes from toe_pressure_text at width 8. e, x and θ come as texts from reaction_texts, so a
// lifted wall shows dashes there, while P2 and b print as numbers.
void put_base_reaction(std::FILE* f, const BaseReaction& b) {
  put_form(f, 0, "6行.PFM");
  text_printf(f, "01   壁体底面反力\n");
  const ReactionTexts r = reaction_texts(b);
  text_printf(f, "02      P1 =%s (kN/m$U2$Z)    偏心量 e =%s (m)\n", toe_pressure_text(b, 8).c_str(), r.e.c_str());
  text_printf(f, "03      P2 =%8.3f (kN/m$U2$Z)           x =%s (m)\n", b.p2, r.x.c_str());
  text_printf(f, "04       b =%8.3f (m)               θ=%s (度)\n", b.b, r.theta.c_str());
}

// A composite layer shows L1, L2 and q_G in place of the spread b', P1' and P2'; qa is always
// field 03.
void put_layer(std::FILE* f, const BearingLayer& l) {
  put_form(f, 0, "4行.PFM");
  text_printf(f, surface_format(l.surface), l.level);
  if (l.composite) {
    text_printf(f, "01       L1 =%8.3f (m)       L2 = %8.3f (m)\n", l.l1, l.l2);
    text_printf(f, "02       q$SG$Z =%8.3f (kN/m$U2$Z)\n", l.q_g);
  } else {
    text_printf(f, "01       b' =%8.3f (m)\n", l.b);
    text_printf(f, "02       P1'=%8.3f (kN/m$U2$Z)   P2'=%8.3f(kN/m$U2$Z)\n", l.p1, l.p2);
  }
  text_printf(f, "03       qa =%8.3f (kN/m$U2$Z)\n", l.qa);
}

// Each section ends with a one-line form, as each ends with an empty row in
// the figure form.
void put_bearing(std::FILE* f, const Run& run, const BearingResult& bearing) {
  // With no sections nothing is written, not even the heading.
  const int sections = section_count(run);
  if (sections < 1) return;
  put_form(f, 0, "1行.PFM");
  text_printf(f, "00   地盤支持力\n");
  for (int g = 0; g < sections; ++g) {
    const std::vector<BearingLayer> layers = bearing_layers(run, bearing, g);
    // A section without a valid type is skipped whole, its closing empty row too.
    if (layers.empty()) continue;
    // Section letters appear only with two or more sections: g 0 gives A, g 1 gives B.
    if (sections >= 2) {
      put_form(f, 0, "1行.PFM");
      text_printf(f, "00     %c断面\n", 'A' + g);
    }
    for (const BearingLayer& l : layers) put_layer(f, l);
    put_form(f, 0, "1行.PFM");
  }
}

// The order of calls is the order of the forms within one case's block.
void put_case(std::FILE* f, const Run& run, const ResultListInputs& in, int load_case, int method) {
  put_conditions(f, run, in, load_case);
  put_headings(f, run, load_case, method);
  for (int p = 0; p < point_count(run); ++p) put_point(f, run, in, load_case, p, method);
  const BearingResult& bearing = in.checks.bearing[load_case];
  put_base_reaction(f, bearing.base);
  put_bearing(f, run, bearing);
}

}  // namespace

// The name comes from report entry 26 and "KEKA.PDT" or "KEKB.PDT". The file holds title, stamp
// and second title, then one block per studied case in load-case order, then the end line. It
// returns 0 on every path shown.
int write_kekka_table(const Run& run, const ResultListInputs& in, int method) {
  const bool partial = method == kPartialVersion;
  text::CFile doc =
      open_output(run, run.report_numbers.file_name(kKekkaTableEntry, kekka_base_name(method, ".PDT")));
  std::FILE* f = doc.get();
  text_printf(f, partial ? "結果一覧(表形式:部分係数法)\n" : "結果一覧(表形式:安全率法)\n");
  put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
  text_printf(f, partial ? "$N0 結果一覧表(表形式:部分係数法)\n" : "$N0 結果一覧表(表形式:安全率法)\n");
  for (int c = 0; c < kLoadCases; ++c)
    if (case_studied(run, c)) put_case(f, run, in, c, method);
  report::put_report_line(f, report::end_line());
  return 0;
}

}  // namespace qdx::engine
