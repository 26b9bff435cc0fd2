/*
 * Writes the partial-factor list and the anchor list as form lines ('$0' plus a form name), each
 * followed by numbered field lines. put_chk_bubunkeisu picks its form numbers from the run's wave,
 * seismic and tsunami activity. It then prints the three situation names split in two by
 * split_situation_name, and one form per entry of kFactorRows, shaped by that row's RowKind. It
 * ends with the bearing form, which holds one field group per active situation.
 */
#include "engine/check_list/partial_factor_list.h"

#include <algorithm>
#include <cmath>

#include "engine/report/report_document.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

// Bytes of a situation name that go into the first field; the rest goes into the second.
constexpr int kNameHeadBytes = 14;
// The factor columns of the row forms: wave sliding, overturning, mean;
// earthquake sliding, overturning; tsunami sliding, overturning, mean.
constexpr int kRowColumns[] = {1, 2, 3, 5, 6, 9, 10, 11};

// kTwo and kThree print two or three decimals and kDash a dash. kTwoUnlessOne prints two decimals
// unless the value is within 0.0001 of 1.0, in which case it prints a dash.
enum Cell { kDash, kTwo, kThree, kTwoUnlessOne };

// How a row prints each column of kRowColumns, in the same order.
struct RowKind {
  Cell cells[8];
};
constexpr RowKind kFriction = {{kTwo, kDash, kDash, kTwo, kDash, kTwo, kDash, kDash}};
constexpr RowKind kWaveForce = {{kTwo, kTwo, kThree, kDash, kDash, kTwo, kTwo, kThree}};
constexpr RowKind kLevelOrWeight = {{kTwo, kTwo, kThree, kTwo, kTwo, kTwo, kTwo, kThree}};
constexpr RowKind kSeismic = {{kDash, kDash, kDash, kTwo, kTwo, kDash, kDash, kDash}};
constexpr RowKind kSlidingResistance = {{kDash, kDash, kDash, kDash, kDash, kTwo, kDash, kDash}};
// Structure factors hide a wave sliding or overturning factor that equals 1.
constexpr RowKind kStructure = {{kTwoUnlessOne, kTwoUnlessOne, kDash, kTwo, kTwo, kTwo, kTwo, kDash}};

struct FactorRow {
  bool page_break;  // " /F" after the form name
  const char* label;
  // Row of run.design.partial_factor. Rows print in array order, so row 15 comes before row 14.
  int table_row;
  const RowKind* kind;
};

const FactorRow kFactorRows[] = {
    {true, "00   摩擦係数  γ$Sf$Z", 0, &kFriction},
    {false, "00   波力  γ$SPH$Z", 1, &kWaveForce},
    {false, "00         γ$SPV$Z", 2, &kWaveForce},
    {true, "00         γ$SPU$Z", 3, &kWaveForce},
    {false, "00   潮位 γ$SWL$Z H.W.L.", 4, &kLevelOrWeight},
    {false, "00             L.W.L.", 5, &kLevelOrWeight},
    {false, "00             H.H.W.L.", 6, &kLevelOrWeight},
    {true, "00             任意", 7, &kLevelOrWeight},
    {false, "00   単位体積    γ$SRC$Z", 8, &kLevelOrWeight},
    {false, "00   重量        γ$SNC$Z", 9, &kLevelOrWeight},
    {true, "00               γ$SSAND$Z", 10, &kLevelOrWeight},
    {true, "00   照査用震度 γ$SKh$Z", 12, &kSeismic},
    {true, "00   滑動抵抗力 γ$SR$Z", 15, &kSlidingResistance},
    {true, "00   構造解析係数 γ$Sa$Z", 14, &kStructure},
};

void put_cell(std::FILE* f, int field, Cell cell, double value) {
  // Example: kTwoUnlessOne with 1.00003 prints a dash, and with 1.10 it prints 1.10.
  if (cell == kTwoUnlessOne) cell = std::fabs(value - 1.0) > 0.0001 ? kTwo : kDash;
  switch (cell) {
    case kTwo: text_printf(f, "%02d  %1.2f \n", field, value); break;
    case kThree: text_printf(f, "%02d  %1.3f \n", field, value); break;
    default: text_printf(f, "%02d  －  \n", field); break;
  }
}

struct Activity {
  int w, e, t;
  // One bit per active load kind, giving 0..7: wave alone gives 1, wave with tsunami gives 5.
  int form_base() const { return w + 2 * e + 4 * t; }
};

Activity activity(const Run& run) {
  return {run.activity.wave_active ? 1 : 0, run.activity.seismic_active ? 1 : 0, run.activity.tsunami_active ? 1 : 0};
}

SplitName situation_name(const Run& run, int situation) {
  return split_situation_name(run.design.load_case_names[situation][kStateNamePartial]);
}

// Fields 10k + 1 .. 10k + 9 of the bearing form for one active situation.
void put_bearing_fields(const Run& run, std::FILE* f, int situation, int k) {
  const DesignConditions& dc = run.design;
  // k counts active situations only, so the second active one fills fields 11 to 19 whatever its
  // own index.
  const int base = 10 * k;
  const SplitName name = situation_name(run, situation);
  text_printf(f, "%02d  %s\n", base + 1, name.first.c_str());
  text_printf(f, "%02d  %s\n", base + 2, name.second.c_str());
  // Field 3 is a dash for situation 1 and field 4 a dash for the others; situation 0 reads factor
  // column 4 and situation 2 reads column 12.
  if (situation == 1) text_printf(f, "%02d  － \n", base + 3);
  else text_printf(f, "%02d  %1.2f\n", base + 3, dc.partial_factor[1][situation == 0 ? 4 : 12]);
  if (situation == 1) text_printf(f, "%02d  %1.2f\n", base + 4, dc.partial_factor[12][8]);
  else text_printf(f, "%02d  － \n", base + 4);
  for (int r = 0; r < kEccentricFactorRows; ++r)
    text_printf(f, "%02d  %1.2f\n", base + 5 + r, dc.eccentric_factor[r][situation]);
}

}  // namespace

// Advances whole characters, two bytes for a Shift-JIS lead byte, while they fit in 14 bytes.
// Seven double-byte characters fit exactly. With 13 single bytes before a double-byte one, the cut
// stays at 13 so that character is not split.
SplitName split_situation_name(const std::string& name) {
  size_t cut = 0;
  while (cut < name.size()) {
    const size_t width = is_sjis_lead(static_cast<unsigned char>(name[cut])) ? 2 : 1;
    if (cut + width > kNameHeadBytes) break;
    cut += width;
  }
  // A trailing lead byte can push cut past the end; the clamp keeps substr in range.
  cut = std::min(cut, name.size());
  return {name.substr(0, cut), name.substr(cut)};
}

void put_chk_bubunkeisu(const Run& run, std::FILE* f, int mode) {
  // Mode 0 opens with a heading form; any other mode first writes a keep count of 18 and a section
  // marker.
  if (mode == 0) {
    text_printf(f, "$1  1行.PFM\n");
    text_printf(f, "00  【部分係数一覧】\n");
  } else {
    text_printf(f, "$R  18\n");
    text_printf(f, "$M1 部分係数\n");
    text_printf(f, "$0  1行.PFM\n");
  }
  const Activity a = activity(run);
  const int s = a.form_base();
  // Forms come in pairs by activity: wave with tsunami (s = 5) takes QBT_CHK18 for the names and
  // QBT_CHK19 for each factor row.
  text_printf(f, "$0  QBT_CHK%02d.PFM\n", 2 * s + 8);
  for (int situation = 0; situation < kSituations; ++situation) {
    const SplitName name = situation_name(run, situation);
    // The heads of the names fill fields 1 up and the tails fields 11 up.
    text_printf(f, "%02d  %s\n", situation + 1, name.first.c_str());
    text_printf(f, "%02d  %s\n", situation + 11, name.second.c_str());
  }
  for (const FactorRow& row : kFactorRows) {
    // page_break rows add ' /F' after the form name.
    text_printf(f, row.page_break ? "$0  QBT_CHK%02d.PFM /F\n" : "$0  QBT_CHK%02d.PFM\n", 2 * s + 9);
    text_printf(f, "%s\n", text::sj(row.label));
    for (int c = 0; c < 8; ++c)
      put_cell(f, kRowColumns[c], row.kind->cells[c], run.design.partial_factor[row.table_row][kRowColumns[c]]);
  }
  if (a.w || a.t) {
    text_printf(f, "$0  1行.PFM\n");
    text_printf(f, "00    ※ μ/Xk：平均値の偏り(平均値/特性値)\n");
  }
  text_printf(f, "$0  1行.PFM\n");
  // The bearing form is chosen by how many load kinds are active, from 30 for none up to 33 for
  // all three.
  text_printf(f, "$0  QBT_CHK%02d.PFM\n", 30 + a.w + a.e + a.t);
  const int active[kSituations] = {a.w, a.e, a.t};
  int k = 0;
  for (int situation = 0; situation < kSituations; ++situation)
    if (active[situation]) put_bearing_fields(run, f, situation, k++);
}

void put_chk_anchor(const Run& run, std::FILE* f) {
  const auto& entries = run.anchors.entries;
  // The keep count is the six heading and safety-factor lines plus one per anchor.
  text_printf(f, "$R  %d\n", static_cast<int>(entries.size()) + 6);
  text_printf(f, "$0  2行.PFM\n");
  text_printf(f, "$0  1行.PFM\n");
  text_printf(f, "00  【タイブルアンカー】\n");
  text_printf(f, "$0  MBM_TBL11.PFM\n");
  text_printf(f, "03  %3.1f\n", run.design.anchor.tas_safety[0]);
  text_printf(f, "04  %3.1f\n", run.design.anchor.tas_safety[1]);
  for (const AnchorEntry& e : entries) {
    text_printf(f, "$0  MBM_TBL12.PFM\n");
    text_printf(f, "01  %s\n", e.anchor_name.c_str());
    text_printf(f, "02  %8.0f\n", e.tus);
    text_printf(f, "03  %8.1f\n", e.tas[0]);
    text_printf(f, "04  %8.1f\n", e.tas[1]);
  }
}

}  // namespace qdx::engine
