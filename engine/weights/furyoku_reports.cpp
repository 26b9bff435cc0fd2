/*
 * Writes the buoyancy reports as PDT text streams of headings, spacer forms, block tables, drawing
 * lines and per-check-point tables. Each public writer first scans the rule codes in
 * BuoyancyResults, indexed by tide slot, situation and side, and returns without output when none
 * of its rules appear. Otherwise it writes its drawing bundle, opens the numbered output file and
 * covers each slot that uses its rules, ending with "$E". A spacer-variant digit v starts at 0 and
 * becomes 1 after the first section, so later sections use the other layout. The two rock-founded
 * reports share write_rock_report and differ only in rule code, file name and headings.
 */
#include "engine/weights/furyoku_reports.h"

#include <cmath>

#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "engine/weights/situation_indices.h"
#include "engine/weights/weight_bundles.h"
#include "engine/weights/weight_report_tables.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// Writes a drawing reference: the "$0" form code, fixed padding, then the file name.
void put_drawing(std::FILE* f, const std::string& name) { text_printf(f, "$0                  %s\n", name.c_str()); }

// Side 0 and 1 are the two sides of a situation; the tsunami writers treat them as push and pull.
int rule(const BuoyancyResults& b, int slot, int situation, int side) {
  return b.buoyancy_rule[slot][situation][side];
}
// True when either side of the situation uses `code`.
bool slot_has_rule(const BuoyancyResults& b, int slot, int situation, int code) {
  return rule(b, slot, situation, 0) == code || rule(b, slot, situation, 1) == code;
}

// Opens a report of entry 9 with its title, stamp, chapter heading and
// first spacer.
text::CFile open_report(Run& run, const char* name, const char* title) {
  // Callers write through out.get() while the returned CFile is in scope.
  text::CFile out = open_output(run, run.report_numbers.file_name(kFuryokuReportEntry, name));
  std::FILE* f = out.get();
  text_printf(f, "%s\n", sj(title));
  put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
  text_printf(f, "$M0 %s\n", sj(title));
  text_printf(f, "$1  1行.PFM\n");
  return out;
}

// ---------------------------------------------------------------------------
// Below the design tide, and the whole section

struct OrdinaryScan {
  // ordinary: some case uses the design-tide rule; whole: some case uses any whole-section rule.
  bool ordinary = false, whole = false;
  // Marks each slot where any situation or side uses the design-tide rule; only these slots get an
  // ordinary section.
  bool slot_marked[kTideSlots] = {};
  // Each is 0 or 1: they pick the notes under the whole-section heading and also count that
  // spacer's lines.
  int note_static = 0, note_rock = 0;
};

// Visits every slot, situation and side; flags are only ever set, so one matching code anywhere
// turns them on. kBuoyancyWholeByInput sets whole without any note.
OrdinaryScan scan_ordinary(const BuoyancyResults& b) {
  OrdinaryScan s;
  for (int t = 0; t < kTideSlots; ++t) {
    for (int j = 0; j < kSituations; ++j) {
      for (int side = 0; side < kBuoyancySides; ++side) {
        switch (rule(b, t, j, side)) {
          case kBuoyancyDesignTide: s.ordinary = true, s.slot_marked[t] = true; break;
          case kBuoyancyWholeFormula: s.whole = true, s.note_static = 1; break;
          case kBuoyancyWholeRockFounded: s.whole = true, s.note_rock = 1; break;
          case kBuoyancyWholeByInput: s.whole = true; break;
          default: break;
        }
      }
    }
  }
  return s;
}

// A design column is listed when its design tide differs from the water
// level and its situation uses the ordinary rule on either side.
bool column_listed(const BuoyancyResults& b, int slot, int c) {
  // Column 0 is the characteristic column and is always listed.
  if (c == 0) return true;
  if (b.tide_factored[slot][c] != 1) return false;
  // Columns 1..12 hold four checks per situation, so (c - 1) / 4 is the situation: column 6 gives
  // situation 1.
  return slot_has_rule(b, slot, (c - 1) / 4, kBuoyancyDesignTide);
}

// The note after the characteristic column: the checks whose design tide is
// the water level itself.
void put_unfactored_note(const Run& run, const BuoyancyResults& b, std::FILE* f, int t) {
  const PieceList& list = b.buoyancy_list[0][t];
  // A zero base level stays zero under any factor, so a three-line note covers every check and the
  // per-case list is skipped.
  if (std::fabs(list.base_level) < kReportZero) {
    text_printf(f, "$2  3行.PFM\n");
    text_printf(f, "00   ※ 検討潮位が±0.000mのため、部分係数を考慮した滑動、転倒、支持力照査時における\n");
    text_printf(f, "01      潮位の設計用値は±0.000mとなる。よって、各照査時の浮力の設計用値として特性値\n");
    text_printf(f, "02      を使用する。\n");
    return;
  }
  const CaseActivity& a = run.activity;
  struct Candidate {
    int column;
    bool active;
  };
  // The sliding, overturning and mean columns of wave and tsunami and the sliding and overturning
  // columns of seismic; each is active when its situation is active at slot t.
  const Candidate candidates[] = {{1, a.wave_active_slot[t] != 0},    {2, a.wave_active_slot[t] != 0},
                                  {3, a.wave_active_slot[t] != 0},    {5, a.seismic_active_slot[t] != 0},
                                  {6, a.seismic_active_slot[t] != 0}, {9, a.tsunami_active_slot[t] != 0},
                                  {10, a.tsunami_active_slot[t] != 0}, {11, a.tsunami_active_slot[t] != 0}};
  bool any = false;
  // A candidate is listed only when its situation is active and its column's tide is not factored
  // (tide_factored != 1).
  for (const Candidate& c : candidates) any |= c.active && b.tide_factored[t][c.column] != 1;
  if (!any) return;
  text_printf(f, "$2  2行.PFM\n");
  text_printf(f, "00   ※ 以下のケースでは各係数が1.0のため、潮位の設計用値は特性値と同値となる。\n");
  text_printf(f, "01      よって、各照査時の浮力の設計用値として特性値を使用する。\n");
  for (const Candidate& c : candidates) {
    if (!c.active || b.tide_factored[t][c.column] == 1) continue;
    // (c - 1) % 4 is the check: 0 sliding, 1 overturning, otherwise mean; column 11 gives 2.
    const int check = (c.column - 1) % 4;
    const char* name = run.design.load_case_names[(c.column - 1) / 4][kStateNamePartial].c_str();
    text_printf(f, "$2  1行.PFM\n");
    if (check == 0) text_printf(f, "00        %s  滑動 γ$SWL$Z = 1.00\n", name);
    else if (check == 1) text_printf(f, "00        %s  転倒 γ$SWL$Z = 1.00\n", name);
    else text_printf(f, "00        %s  支持力(平均値) μ$SWL$Z/WL$Sk$Z = 1.00\n", name);
  }
}

// One water level of the ordinary rule; v is the spacer variant.
void put_ordinary_slot(const Run& run, const BuoyancyResults& b, std::FILE* f, int t, int& v, int related_ok) {
  const DesignConditions& d = run.design;
  const bool partial = uses_partial_factors(run);
  // Without partial factors only column 0 is written, with the characteristic values.
  const int columns = partial ? kFactorColumns : 1;
  text_printf(f, "$M1 %s%+7.3fm \n", d.tide_name[t].c_str(), d.tide_level[t]);
  text_printf(f, "$%1d  1行.PFM\n", v);
  // A slot with no buoyancy returns before v is set to 1, so the next section still uses the first
  // layout.
  if (b.buoyancy_computed[t] == 0) {
    text_printf(f, "$0  3行.PFM\n");
    text_printf(f, "00   検討潮位は堤体底面以下に位置するため浮力は作用しない\n");
    return;
  }
  v = 1;
  // Spacer variant within the slot: the first listed column uses layout 0, later ones layout 1.
  int w = 0;
  for (int c = 0; c < columns; ++c) {
    if (!column_listed(b, t, c)) continue;
    const PieceList& list = b.buoyancy_list[c][t];
    // The characteristic heading is only needed when design columns may follow it.
    if (c == 0 && columns > 1) {
      text_printf(f, "$M2 基本潮位(特性値) %+7.3fm\n", list.cut_level);
      text_printf(f, "$%1d  1行.PFM\n", w);
    } else if (c >= 1) {
      // Situation (c - 1) / 4 and check (c - 1) % 4 choose the names in the design header.
      put_design_tide_header(run, f, list.cut_level, list.base_level, list.level_factor, (c - 1) / 4, (c - 1) % 4, w);
    }
    w = 1;
    text_printf(f, columns == 1 ? "$M2 各ブロックの浮力、浮心\n" : "$M3 各ブロックの浮力、浮心\n");
    put_report_form(f, "1行.PFM");
    put_block_table(run, f, list, ReportTableMode::Buoyancy);
    put_report_form(f, "2行.PFM");
    put_drawing(f, text::sj_format("FDVA%1d%1d.PZK", t, c));
    // Table column is 3 when only the characteristic is shown, else c + 5, so column 0 maps to 5
    // and column 12 to 17.
    put_kentoten_table(run, b.buoyancy_sum(t, c), run.activity.active_sides_slot[t], ReportTableMode::Buoyancy,
                       columns == 1 ? 3 : c + 5, f, related_ok);
    // The note follows only the characteristic column, naming the cases that reuse it.
    if (partial && c == 0) put_unfactored_note(run, b, f, t);
    text_printf(f, "$2  2行.PFM\n");
  }
}

void put_whole_section(const Run& run, const BuoyancyResults& b, std::FILE* f, const OrdinaryScan& s, int v,
                       int related_ok) {
  text_printf(f, "$M1 全断面浮力\n");
  // With intensity_input 1 no note is written; otherwise the spacer's line count is 1 plus each
  // note flag, so both notes give "3行.PFM" and are numbered 00 and 01 in order.
  if (run.design.intensity_input == 1) {
    text_printf(f, "$%1d  1行.PFM\n", v);
  } else {
    text_printf(f, "$%1d  %1d行.PFM\n", v, s.note_static + s.note_rock + 1);
    int note = 0;
    if (s.note_static) text_printf(f, "%02d   ※静水圧差式による津波検討では全断面に浮力を考慮する\n", note++);
    if (s.note_rock) text_printf(f, "%02d   ※岩着式構造物で越波する場合は全断面に浮力を考慮する\n", note++);
  }
  text_printf(f, "$M2 各ブロックの浮力、浮心\n");
  put_report_form(f, "1行.PFM");
  put_block_table(run, f, b.whole_section_list, ReportTableMode::Buoyancy);
  put_report_form(f, "2行.PFM");
  put_drawing(f, "FDVA-ALL.PZK");
  // Unlike the per-slot sections, this uses the run-wide active sides and table column 3.
  put_kentoten_table(run, b.whole_section_sum(), run.activity.active_sides, ReportTableMode::Buoyancy, 3, f,
                     related_ok);
}

// ---------------------------------------------------------------------------
// Raised tsunami level and the user's line

const char* const kValueColumnHeadings[kBuoyancyValueColumns] = {
    "$M2 特性値", "$M2 滑動照査用", "$M2 転倒照査用", "$M2 支持力照査用(平均値)", "$M2 支持力照査用"};

// A level factor within kReportZero of 1 means the design level equals the characteristic one.
bool unfactored(const PieceList& list) { return std::fabs(list.level_factor - 1) < kReportZero; }

// One value column of a raised-level or line list: heading, block table,
// drawing line and per-check-point table.
void put_tsunami_column(const Run& run, std::FILE* f, const PieceList& list, const KentotenWeightSet& sums,
                        int sides, int column, const std::string& drawing, int related_ok) {
  const bool partial = uses_partial_factors(run);
  if (partial) {
    // Under partial factors each value column gets a heading with its cut level, and the block
    // table drops to heading level 3.
    text_printf(f, "%s %+7.3fm\n", sj(kValueColumnHeadings[column]), list.cut_level);
    put_report_form(f, "1行.PFM");
  }
  text_printf(f, partial ? "$M3 各ブロックの浮力、浮心\n" : "$M2 各ブロックの浮力、浮心\n");
  put_report_form(f, "1行.PFM");
  put_block_table(run, f, list, ReportTableMode::Buoyancy);
  put_report_form(f, "2行.PFM");
  put_drawing(f, drawing);
  put_tsunami_kentoten_table(run, sums, sides, column, f, related_ok);
}

// The checks whose water level is not factored, after the characteristic
// column of a raised level.
void put_raised_unfactored_note(std::FILE* f, const PieceList* const lists[kBuoyancyValueColumns]) {
  bool any = false;
  // Only columns 1..3 (sliding, overturning, mean) are checked; column 4 never appears in this
  // note.
  for (int c = 1; c <= 3; ++c) any |= unfactored(*lists[c]);
  if (!any) return;
  text_printf(f, "$2  2行.PFM\n");
  text_printf(f, "00   ※ 以下のケースでは各係数が1.0のため、潮位の設計用値は特性値と同値となる。\n");
  text_printf(f, "01      よって、各照査時の浮力の設計用値として特性値を使用する。\n");
  const char* const notes[3] = {"00        滑動 γ$SWL$Z = 1.00", "00        転倒 γ$SWL$Z = 1.00",
                                "00        支持力(平均値) μ$SWL$Z/WL$Sk$Z = 1.00"};
  // notes[c - 1] pairs each unfactored column with its formula line.
  for (int c = 1; c <= 3; ++c) {
    if (!unfactored(*lists[c])) continue;
    text_printf(f, "$2  1行.PFM\n");
    text_printf(f, "%s\n", sj(notes[c - 1]));
  }
}

// The push (side 0) or pull (side 1) wave of one slot at its raised level.
void put_raised_side(const Run& run, const BuoyancyResults& b, std::FILE* f, int t, int side, int& v,
                     int related_ok) {
  // One pointer per value column to the push or pull list of slot t, so the loop below need not
  // branch on side.
  const PieceList* lists[kBuoyancyValueColumns];
  for (int c = 0; c < kBuoyancyValueColumns; ++c)
    lists[c] = side == 0 ? &b.tsunami_push_list[c][t] : &b.tsunami_pull_list[c][t];
  text_printf(f, side == 0 ? "$M1 押し波時 津波水位 %+7.3fm \n" : "$M1 引き波時 津波水位 %+7.3fm \n",
              lists[0]->cut_level);
  text_printf(f, "$%1d  1行.PFM\n", v);
  v = 1;
  const int columns = uses_partial_factors(run) ? kBuoyancyValueColumns : 1;
  for (int c = 0; c < columns; ++c) {
    // Unfactored design columns are skipped here because the note after column 0 already covers
    // them.
    if (c >= 1 && unfactored(*lists[c])) continue;
    const KentotenWeightSet& sums = side == 0 ? b.tsunami_push_sum(t, c) : b.tsunami_pull_sum(t, c);
    const std::string drawing = text::sj_format(side == 0 ? "FDVDA%1d%1d.PZK" : "FDVDB%1d%1d.PZK", t, c);
    // Sides argument 1 marks the push wave and 2 the pull wave.
    put_tsunami_column(run, f, *lists[c], sums, side == 0 ? 1 : 2, c, drawing, related_ok);
    if (c == 0) put_raised_unfactored_note(f, lists);
  }
}

// The user's line of one side: one list serves every value column, so it is
// shown once, as characteristic values.
void put_line_side(const Run& run, const BuoyancyResults& b, std::FILE* f, int t, int side, int& v, int related_ok) {
  // line_list is indexed by slot, then side, unlike the per-column raised lists.
  const PieceList& list = b.line_list[t][side];
  text_printf(f, side == 0 ? "$M1 押し波時 任意ライン %+7.3fm \n" : "$M1 引き波時 任意ライン %+7.3fm \n",
              list.cut_level);
  text_printf(f, "$%1d  1行.PFM\n", v);
  v = 1;
  put_tsunami_column(run, f, list, b.line_sum(t, side), side == 0 ? 1 : 2, 0,
                     text::sj_format("FDVDL%1d%1d.PZK", t, side), related_ok);
}

// The three rule codes written by the tsunami-level report.
bool raised_or_line(int code) {
  return code == kBuoyancyRaisedPush || code == kBuoyancyRaisedPull || code == kBuoyancyInputLine;
}

// ---------------------------------------------------------------------------
// Rock-founded walls

struct RockReport {
  int rule_code;
  const char* pdt;
  const char* title;
  const char* block_heading;
};

// True when any slot, situation or side uses `code`.
bool any_slot_with(const BuoyancyResults& b, int code) {
  for (int t = 0; t < kTideSlots; ++t)
    for (int j = 0; j < kSituations; ++j)
      if (slot_has_rule(b, t, j, code)) return true;
  return false;
}

// True when any situation or side of slot t uses `code`.
bool slot_with(const BuoyancyResults& b, int t, int code) {
  for (int j = 0; j < kSituations; ++j)
    if (slot_has_rule(b, t, j, code)) return true;
  return false;
}

}  // namespace

void put_design_tide_header(const Run& run, std::FILE* f, double cut_level, double base_level, double level_factor,
                            int situation, int check, int variant) {
  static const char* const kChecks[4] = {"滑動用", "転倒用", "平均値", "支持力用"};
  const std::string design = text::sj_format("設計用値:%s",
                                             run.design.load_case_names[situation][kStateShortPartial].c_str());
  text_printf(f, "$M2 %s(%s)潮位 %+7.3fm\n", sj(kChecks[check]), design.c_str(), cut_level);
  text_printf(f, "$%1d  2行.PFM\n", variant);
  text_printf(f, "00     %s・WL = %1.2f ×%1.3f = %+1.3f (m)\n", sj(check == 2 ? "μ$SWL$Z/WL$Sk$Z" : "γ$SWL$Z"),
              level_factor, base_level, cut_level);
}

int write_furyoku_pdt(Run& run, const BuoyancyResults& b, int related_ok) {
  // The scan decides both whether to write at all and which slots and notes appear.
  const OrdinaryScan s = scan_ordinary(b);
  if (!s.ordinary && !s.whole) return 0;
  // The drawing bundle is written before the report is opened.
  write_furyoku_pza(run, b);
  text::CFile out = open_report(run, "FURYOKU.PDT", "浮力の算定");
  std::FILE* f = out.get();
  // v carries through all ordinary slots into the whole section, so only the first section written
  // uses layout 0.
  int v = 0;
  if (s.ordinary) {
    for (int t = 0; t < kTideSlots; ++t)
      if (s.slot_marked[t]) put_ordinary_slot(run, b, f, t, v, related_ok);
  }
  if (s.whole) put_whole_section(run, b, f, s, v, related_ok);
  text_printf(f, "$E\n");
  return 0;
}

int write_furyoku_tsunami_pdt(Run& run, const BuoyancyResults& b, int related_ok) {
  // A slot is marked when any situation or side uses a raised or line rule.
  bool marked[kTideSlots] = {};
  bool any = false;
  for (int t = 0; t < kTideSlots; ++t)
    for (int j = 0; j < kSituations; ++j)
      for (int side = 0; side < kBuoyancySides; ++side)
        if (raised_or_line(rule(b, t, j, side))) marked[t] = any = true;
  if (!any) return 0;
  write_furyoku_tsunami_pza(run, b);
  // Opened here rather than with open_report because the first-line title and the chapter heading
  // differ.
  text::CFile out = open_output(run, run.report_numbers.file_name(kFuryokuReportEntry, "FURYOKUA.PDT"));
  std::FILE* f = out.get();
  text_printf(f, "浮力の算定\n");
  put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
  text_printf(f, "$M0 津波水位による浮力の算定\n");
  text_printf(f, "$1  1行.PFM\n");
  int v = 0;
  // Within a slot the order is raised push, raised pull, then the user's line of side 0 and side
  // 1, each read from the tsunami situation's rules.
  for (int t = 0; t < kTideSlots; ++t) {
    if (!marked[t]) continue;
    if (rule(b, t, kTsunami, 0) == kBuoyancyRaisedPush) put_raised_side(run, b, f, t, 0, v, related_ok);
    if (rule(b, t, kTsunami, 1) == kBuoyancyRaisedPull) put_raised_side(run, b, f, t, 1, v, related_ok);
    for (int side = 0; side < kBuoyancySides; ++side)
      if (rule(b, t, kTsunami, side) == kBuoyancyInputLine) put_line_side(run, b, f, t, side, v, related_ok);
  }
  text_printf(f, "$E\n");
  return 0;
}

namespace {

// The rule code selects the wave or tsunami lists, the drawing prefix and the explanatory
// sentence.
void write_rock_report(Run& run, const BuoyancyResults& b, const PressureResults& pressure, const RockReport& r,
                       int related_ok) {
  text::CFile out = open_report(run, r.pdt, r.title);
  std::FILE* f = out.get();
  const DesignConditions& d = run.design;
  int v = 0;
  const bool wave = r.rule_code == kBuoyancyRockWave;
  for (int t = 0; t < kTideSlots; ++t) {
    if (!slot_with(b, t, r.rule_code)) continue;
    text_printf(f, "$M1 %s%+7.3fm \n", d.tide_name[t].c_str(), d.tide_level[t]);
    text_printf(f, "$%1d  1行.PFM\n", v);
    v = 1;
    text_printf(f, "%s\n", sj(r.block_heading));
    put_report_form(f, "2行.PFM");
    // Tsunami: the buoyancy line joins front and back water levels; wave without overtopping
    // (wave_overtop_flag 0): front wave-pressure height to back level; wave with overtopping: the
    // whole wall.
    if (!wave)
      text_printf(f, "00   岩着式構造物で越流しないため、前面水位、背面水位を結んだラインで浮力を求める。\n");
    else if (pressure.wave_overtop_flag[t] == 0)
      text_printf(f, "00   岩着式構造物で越波しないため、前面波圧作用高、背面水位を結んだラインで浮力を求める。\n");
    else
      text_printf(f, "00   岩着式構造物で越波するため、壁全体に浮力が作用するものとする。\n");
    put_block_table(run, f, wave ? b.rock_wave_list[t] : b.rock_tsunami_list[t], ReportTableMode::Buoyancy);
    put_report_form(f, "2行.PFM");
    // Drawing names carry the slot in two digits, e.g. slot 3 gives "FDVB03.PZK".
    put_drawing(f, text::sj_format(wave ? "FDVB%02d.PZK" : "FDVC%02d.PZK", t));
    // Always one side and table column 4.
    put_kentoten_table(run, wave ? b.rock_wave_sum(t) : b.rock_tsunami_sum(t), 1, ReportTableMode::Buoyancy, 4, f,
                       related_ok);
  }
  text_printf(f, "$E\n");
}

}  // namespace

// Returns 0 whether or not anything was written.
int write_furyoku_ganchaku_pdt(Run& run, const BuoyancyResults& b, const PressureResults& pressure, int related_ok) {
  if (!any_slot_with(b, kBuoyancyRockWave)) return 0;
  write_furyoku_ganchaku_pza(run, b, pressure);
  write_rock_report(run, b, pressure,
                    {kBuoyancyRockWave, "FURYOKUB.PDT", "浮力(岩着式)の算定", "$M2 各ブロックの浮力、浮心(岩着)"},
                    related_ok);
  return 0;
}

// Same flow as the wave report, keyed on the rock-founded tsunami rule.
int write_furyoku_ganchaku_tsunami_pdt(Run& run, const BuoyancyResults& b, const PressureResults& pressure,
                                       int related_ok) {
  if (!any_slot_with(b, kBuoyancyRockTsunami)) return 0;
  write_furyoku_ganchaku_tsunami_pza(run, b, pressure);
  write_rock_report(run, b, pressure,
                    {kBuoyancyRockTsunami, "FURYOKUC.PDT", "浮力(岩着式-津波)の算定",
                     "$M2 各ブロックの浮力、浮心(岩着式-津波)"},
                    related_ok);
  return 0;
}

}  // namespace qdx::engine
