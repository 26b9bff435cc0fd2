/*
 * Writes the two limit-state CSV files of caisson external forces, one column per KsnCase record:
 * the ultimate/serviceability file from tables.limit and the fatigue file from tables.fatigue.
 * Each file writes its own column headings, then write_rows walks the fixed kRows table. Each row
 * of that table names the row, the KsnCase field it prints, the design standard it belongs to and
 * when a cell shows its value. The Table passed along holds the record array, the clamped column
 * count and the rule for the pb row. A file that cannot be created ends the calculation through
 * end_calc.
 */
#include "engine/caisson/genkai_csv.h"

#include <algorithm>
#include <cstdio>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

// Both rows print under any design standard. Harbour rows print only when design_standard is 1,
// and FishingPort rows only when it is not.
enum class Standard { Both, Harbour, FishingPort };
// When a cell shows its value; otherwise it reads ",------".
enum class Shown { Always, StandingWave, OtherFormula, PartialBreaking };

struct CsvRow {
  const char* lead;  // name, symbol and unit; nullptr for the empty line
  // Member read from each record for every column of the row.
  double KsnCase::*field;
  Standard standard;
  Shown shown;
};

constexpr Standard B = Standard::Both, H = Standard::Harbour, F = Standard::FishingPort;
constexpr Shown A = Shown::Always;

// Rows print in this order; a nullptr lead writes an empty line whatever the standard. Some labels
// share a field: the trough ｐ' row reads pn, as the harbour ｐn row does.
const CsvRow kRows[] = {
    {"潮位,,(m)", &KsnCase::tide_level, B, A},
    {"設計波高,ＨD,(m)", &KsnCase::wave_hd, B, A},
    {"有義波高,Ｈ1/3,(m)", &KsnCase::wave_h13, B, A},
    {"最高波高,Ｈmax,(m)", &KsnCase::wave_hmax, B, A},
    {"周期,Ｔ,(s)", &KsnCase::period_t, B, A},
    {"波長,Ｌ,(m)", &KsnCase::wave_length, B, A},
    {"水深,ｈ,(m)", &KsnCase::depth_h, B, A},
    {"水深,ｈ',(m)", &KsnCase::depth_h_prime, H, A},
    {"水深,ｈb,(m)", &KsnCase::depth_hb, H, A},
    {"水深,ｄ,(m)", &KsnCase::depth_d, B, A},
    {",β,", &KsnCase::beta, H, A},
    {",λ1,", &KsnCase::lambda1, H, A},
    {",λ2,", &KsnCase::lambda2, H, A},
    {",λ3,", &KsnCase::lambda3, H, A},
    {",η*,(m)", &KsnCase::eta_star, H, A},
    {",α1,", &KsnCase::alpha1, H, A},
    {",α2,", &KsnCase::alpha2, H, A},
    {",α3,", &KsnCase::alpha3, H, A},
    {"波圧強度,ｐ1,(kN/m2)", &KsnCase::p1, H, A},
    {"波圧強度,ｐ2,(kN/m2)", &KsnCase::p2, H, A},
    {"波圧強度,ｐ3,(kN/m2)", &KsnCase::p3, H, A},
    {"波圧強度,ｐn,(kN/m2)", &KsnCase::pn, H, A},
    {",δ0,(m)", &KsnCase::delta0, F, A},
    {"波圧強度,ｐ1,(kN/m2)", &KsnCase::p1, F, Shown::StandingWave},
    {"波圧強度,ｐ2,(kN/m2)", &KsnCase::p2, F, Shown::StandingWave},
    {"波圧強度,ｐb,(kN/m2)", &KsnCase::pb, F, Shown::PartialBreaking},
    {"波圧強度,ｐ,(kN/m2)", &KsnCase::p_crest, F, Shown::OtherFormula},
    {"波圧強度(波の谷),ｐ1',(kN/m2)", &KsnCase::p1_trough, F, Shown::StandingWave},
    {"波圧強度(波の谷),ｐ2',(kN/m2)", &KsnCase::p2_trough, F, Shown::StandingWave},
    {"波圧強度(波の谷),ｐ',(kN/m2)", &KsnCase::pn, F, Shown::OtherFormula},
    {"揚圧力強度,ｐu,(kN/m2)", &KsnCase::pu, B, A},
    {nullptr, nullptr, B, A},
    {"波圧,ｐh,(kN/m)", &KsnCase::ph, B, A},
    {"波圧モーメント,Ｍph,(kN･m/m)", &KsnCase::mph, B, A},
    {"波圧,ｐv,(kN/m)", &KsnCase::pv, B, A},
    {"波圧モーメント,Ｍpv,(kN･m/m)", &KsnCase::mpv, B, A},
    {"揚圧力,ｐy,(kN/m)", &KsnCase::py, B, A},
    {"揚圧力モーメント,Ｍpy,(kN･m/m)", &KsnCase::mpy, B, A},
    {"壁体重量,Ｗ,(kN/m)", &KsnCase::weight_w, B, A},
    {"壁体重量モーメント,Ｍw,(kN･m/m)", &KsnCase::moment_mw, B, A},
    {"浮力,Ｗf,(kN/m)", &KsnCase::buoyancy_wf, B, A},
    {"浮力モーメント,Ｍwf,(kN･m/m)", &KsnCase::moment_mwf, B, A},
    {"他外力,V,(kN/m)", &KsnCase::other_v, B, A},
    {"他外力モーメント,ＭV,(kN･m/m)", &KsnCase::other_mv, B, A},
    {"他外力,H,(kN/m)", &KsnCase::other_h, B, A},
    {"他外力モーメント,ＭH,(kN･m/m)", &KsnCase::other_mh, B, A},
    {nullptr, nullptr, B, A},
    {"全鉛直力,ΣＶ,(kN/m)", &KsnCase::sum_v, B, A},
    {"全水平力,ΣＨ,(kN/m)", &KsnCase::sum_h, B, A},
    {"全鉛直力モーメント,ΣＭV,(kN･m/m)", &KsnCase::sum_mv, B, A},
    {"全水平力モーメント,ΣＭH,(kN･m/m)", &KsnCase::sum_mh, B, A},
    {nullptr, nullptr, B, A},
    {"偏心量,ｅ,(m)", &KsnCase::eccentricity, B, A},
    {"底面反力(港外側),Ｑ1,(kN/m2)", &KsnCase::q1, B, A},
    {"底面反力(港内側),Ｑ2,(kN/m2)", &KsnCase::q2, B, A},
    {"作用幅,ｂ,(m)", &KsnCase::action_width, B, A},
};

struct Table {
  const KsnCase* records;
  int count;
  // The ultimate and serviceability file shows pb only where the partial
  // breaking of the standing wave is considered; the fatigue file always.
  bool pb_needs_partial_breaking;
};

bool applies(Standard s, int design_standard) {
  if (s == Standard::Both) return true;
  return (s == Standard::Harbour) == (design_standard == 1);
}

// Decided per record. Under the standing-wave formula, the ｐ1, ｐ2 and trough ｐ1', ｐ2' rows show
// values while ｐ and ｐ' read ",------"; under any other formula it is the reverse. pb also needs
// the standing wave, and in the ultimate/serviceability file standing_partial_breaking must also
// equal 0.
bool shown(Shown s, const KsnCase& k, const Run& run, const Table& t) {
  switch (s) {
    case Shown::Always: return true;
    case Shown::StandingWave: return k.fishing_formula == kStandingWave;
    case Shown::OtherFormula: return k.fishing_formula != kStandingWave;
    case Shown::PartialBreaking:
      return k.fishing_formula == kStandingWave &&
             (!t.pb_needs_partial_breaking || run.design.standing_partial_breaking == 0);
  }
  return true;
}

void write_rows(std::FILE* f, const Run& run, const Table& t) {
  for (const CsvRow& row : kRows) {
    if (!row.lead) {
      text_printf(f, "\n");
      continue;
    }
    if (!applies(row.standard, run.design.design_standard)) continue;
    text_printf(f, "%s", text::sj(row.lead));
    for (int i = 0; i < t.count; ++i) {
      const KsnCase& k = t.records[i];
      if (shown(row.shown, k, run, t))
        text_printf(f, ",%1.3f", k.*row.field);
      else
        text_printf(f, ",------");
    }
    text_printf(f, "\n");
  }
}

// File names on disk are UTF-8, as every other name of the run's folder;
// the message names the file that failed.
text::CFile create(const Run& run, const char* name_utf8) {
  // If the file cannot be opened, a message naming it is shown and end_calc(-1) is called.
  const std::string path = run.path(name_utf8);
  text::CFile f = text::CFile::output(std::fopen(path.c_str(), "wb"), path);
  if (f) return f;
  show_message("error", std::string("Cordane用ファイル (") + name_utf8 + ") がオープンできません。");
  end_calc(-1);
}

}  // namespace

void write_genkai_csv(const Run& run, const KsnCaseTables& tables) {
  // The column count is clamped to 0..kLimitKsnCases, so a negative count gives a file with
  // headings and row labels but no values.
  const Table t{tables.limit, std::clamp(run.limit_case_count, 0, kLimitKsnCases), true};
  text::CFile out = create(run, "限界状態外力-終局使用.CSV");
  std::FILE* f = out.get();
  // Three heading lines, each led by two empty cells over the label columns. They give the group
  // (0 ultimate, 1 serviceability, other values an empty cell), then H.W.L. for subgroup 0 and
  // L.W.L. otherwise, then 静穏時 for group 2 or the crest or trough by side.
  text_printf(f, ",,");
  for (int i = 0; i < t.count; ++i) {
    const int g = t.records[i].group;
    text_printf(f, "%s", g == 0 ? text::sj(",終局限界状態") : g == 1 ? text::sj(",使用限界状態") : ",");
  }
  text_printf(f, "\n,,");
  for (int i = 0; i < t.count; ++i) text_printf(f, "%s", t.records[i].subgroup == 0 ? ",H.W.L." : ",L.W.L.");
  text_printf(f, "\n,,");
  for (int i = 0; i < t.count; ++i) {
    const KsnCase& k = t.records[i];
    text_printf(f, "%s", text::sj(k.group == 2 ? ",静穏時" : k.side == 0 ? ",波の山" : ",波の谷"));
  }
  text_printf(f, "\n");
  write_rows(f, run, t);
}

void write_genkai_fatigue_csv(const Run& run, const KsnCaseTables& tables) {
  const Table t{tables.fatigue, std::clamp(run.fatigue_case_count, 0, kFatigueKsnCases), false};
  text::CFile out = create(run, "限界状態外力-疲労.CSV");
  std::FILE* f = out.get();
  // The fatigue file has one heading line: group 3 records show crest or trough by side, and every
  // other group shows 静穏時.
  text_printf(f, "疲労限界状態\n,,");
  for (int i = 0; i < t.count; ++i) {
    const KsnCase& k = t.records[i];
    text_printf(f, "%s", text::sj(k.group != 3 ? ",静穏時" : k.side == 0 ? ",波の山" : ",波の谷"));
  }
  text_printf(f, "\n");
  write_rows(f, run, t);
}

}  // namespace qdx::engine
