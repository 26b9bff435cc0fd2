/*
 * Draws the ruled tables of the limit-state report from the limit and fatigue case tables. Each
 * table is a row list; a row names its label texts and the KsnCase field it shows, and its marker
 * decides per record whether the value or a dash cell is written. The harbour or fishing-port
 * standard picks the row lists. The ultimate/serviceability and calm-sea tables use the upright
 * layout of draw_upright; the fatigue wave cases use the paged layout, flat or turned. Each draw
 * writes its report line and its drawing together, so call order fixes both files' order.
 */
#include "engine/caisson/limit_state_tables.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "engine/drawings/drawing_records.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// When a cell shows its value; otherwise it holds the marker. The fishing-port
// tables mark the values that do not belong to the case's pressure formula.
enum class Marker {
  None,
  StandingWave,     // the value when the formula is the standing wave
  OtherFormula,     // the value under any other formula
  PartialBreaking,  // standing wave, with its partial breaking considered
};

// The three label texts of a row and the field its values come from.
struct RowKind {
  const char* name;
  const char* symbol;
  const char* unit;
  // Pointer to the KsnCase member that cell reads for every value column of the row.
  double KsnCase::*field;
};

struct Row {
  const RowKind* kind;
  // Decides per record whether the value or the dash marker is shown.
  Marker marker;
};
using Rows = std::vector<Row>;

const RowKind kTide{"潮位", "", "(m)", &KsnCase::tide_level};
const RowKind kHd{"設計波高", "Ｈ\\DD", "(m)", &KsnCase::wave_hd};
const RowKind kH13{"有義波高", "Ｈ\\D1\\D/\\D3", "(m)", &KsnCase::wave_h13};
const RowKind kT{"周期", "Ｔ", "(s)", &KsnCase::period_t};
const RowKind kL{"波長", "Ｌ", "(m)", &KsnCase::wave_length};
const RowKind kHHarbour{"", "ｈ", "(m)", &KsnCase::depth_h};
const RowKind kHFishing{"水深", "ｈ", "(m)", &KsnCase::depth_h};
const RowKind kHPrime{"", "ｈ'", "(m)", &KsnCase::depth_h_prime};
const RowKind kHb{"", "ｈ\\Db", "(m)", &KsnCase::depth_hb};
const RowKind kDHarbour{"", "ｄ", "(m)", &KsnCase::depth_d};
const RowKind kDFishing{"水深", "ｄ", "(m)", &KsnCase::depth_d};
const RowKind kLambda1{"", "λ\\D1", "", &KsnCase::lambda1};
const RowKind kLambda2{"", "λ\\D2", "", &KsnCase::lambda2};
const RowKind kLambda3{"", "λ\\D3", "", &KsnCase::lambda3};
const RowKind kEtaStar{"", "η\\U*", "(m)", &KsnCase::eta_star};
const RowKind kAlpha1{"", "α\\D1", "", &KsnCase::alpha1};
const RowKind kAlpha2{"", "α\\D2", "", &KsnCase::alpha2};
const RowKind kAlpha3{"", "α\\D3", "", &KsnCase::alpha3};
const RowKind kP1{"波圧強度", "ｐ\\D1", "(kN/m\\U2)", &KsnCase::p1};
const RowKind kP2{"波圧強度", "ｐ\\D2", "(kN/m\\U2)", &KsnCase::p2};
const RowKind kP3{"波圧強度", "ｐ\\D3", "(kN/m\\U2)", &KsnCase::p3};
const RowKind kPn{"波圧強度", "ｐ\\Dn", "(kN/m\\U2)", &KsnCase::pn};
// p' shows the same field as pn; only its label differs.
const RowKind kPPrime{"波圧強度", "ｐ'", "(kN/m\\U2)", &KsnCase::pn};
const RowKind kPu{"揚圧力強度", "ｐ\\Du", "(kN/m\\U2)", &KsnCase::pu};
const RowKind kDelta0{"", "δ\\D0", "(m)", &KsnCase::delta0};
const RowKind kPb{"波圧強度", "ｐ\\Db", "(kN/m\\U2)", &KsnCase::pb};
const RowKind kP{"波圧強度", "ｐ", "(kN/m\\U2)", &KsnCase::p_crest};
const RowKind kP1Trough{"波圧強度", "ｐ\\D1'", "(kN/m\\U2)", &KsnCase::p1_trough};
const RowKind kP2Trough{"波圧強度", "ｐ\\D2'", "(kN/m\\U2)", &KsnCase::p2_trough};
const RowKind kPh{"波圧", "ｐ\\Dh", "(kN/m)", &KsnCase::ph};
const RowKind kMph{"波圧モーメント", "Ｍ\\Dp\\Dh", "(kN･m/m)", &KsnCase::mph};
const RowKind kPy{"揚圧力", "ｐ\\Dy", "(kN/m)", &KsnCase::py};
const RowKind kMpy{"揚圧力モーメント", "Ｍ\\Dp\\Dy", "(kN･m/m)", &KsnCase::mpy};
const RowKind kW{"壁体重量", "Ｗ", "(kN/m)", &KsnCase::weight_w};
const RowKind kMw{"壁体重量モーメント", "Ｍ\\DW", "(kN･m/m)", &KsnCase::moment_mw};
const RowKind kWf{"浮力", "Ｗ\\Df", "(kN/m)", &KsnCase::buoyancy_wf};
const RowKind kMwf{"浮力モーメント", "Ｍ\\DW\\Df", "(kN･m/m)", &KsnCase::moment_mwf};
// The wave-trough table of the ultimate and serviceability states writes
// the subscript in lower case.
const RowKind kMwfTrough{"浮力モーメント", "Ｍ\\Dw\\Df", "(kN･m/m)", &KsnCase::moment_mwf};
const RowKind kSumV{"全鉛直力", "ΣＶ", "(kN/m)", &KsnCase::sum_v};
const RowKind kSumH{"全水平力", "ΣＨ", "(kN/m)", &KsnCase::sum_h};
const RowKind kSumMv{"全鉛直力モーメント", "ΣＭ\\DV", "(kN･m/m)", &KsnCase::sum_mv};
const RowKind kSumMh{"全水平力モーメント", "ΣＭ\\DH", "(kN･m/m)", &KsnCase::sum_mh};
const RowKind kE{"偏心量", "ｅ", "(m)", &KsnCase::eccentricity};
const RowKind kQ1{"底面反力(港外側)", "Ｑ\\D1", "(kN/m\\U2)", &KsnCase::q1};
const RowKind kQ2{"底面反力(港内側)", "Ｑ\\D2", "(kN/m\\U2)", &KsnCase::q2};
const RowKind kB{"作用幅", "ｂ", "(m)", &KsnCase::action_width};

// Short names used in the row lists below.
constexpr Marker N = Marker::None, M0 = Marker::StandingWave, M1 = Marker::OtherFormula,
                 Mpb = Marker::PartialBreaking;

// Takes a by value and appends b, so calls can nest on temporary lists.
Rows joined(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The twelve weight, total and bottom-reaction rows shared by every table. The buoyancy-moment row
// is passed in so that the trough table can use its own symbol.
Rows weight_rows(const RowKind& mwf) {
  return {{&kW, N},    {&kMw, N},   {&kWf, N}, {&mwf, N}, {&kSumV, N}, {&kSumH, N},
          {&kSumMv, N}, {&kSumMh, N}, {&kE, N},  {&kQ1, N}, {&kQ2, N},   {&kB, N}};
}

Rows force_rows(const RowKind& mwf = kMwf) {
  return joined({{&kPh, N}, {&kMph, N}, {&kPy, N}, {&kMpy, N}}, weight_rows(mwf));
}

// The harbour crest rows; the fatigue pages leave out the significant wave.
Rows harbour_crest_rows(bool with_h13) {
  // Example: with_h13 true gives tide, Hd, H1/3, then T through pu, followed by the force rows;
  // false drops only H1/3.
  Rows waves = {{&kTide, N}, {&kHd, N}};
  if (with_h13) waves.push_back({&kH13, N});
  return joined(joined(waves, {{&kT, N},       {&kL, N},       {&kHHarbour, N}, {&kHPrime, N}, {&kHb, N},
                               {&kDHarbour, N}, {&kLambda1, N}, {&kLambda2, N},  {&kLambda3, N}, {&kEtaStar, N},
                               {&kAlpha1, N},   {&kAlpha2, N},  {&kAlpha3, N},   {&kP1, N},      {&kP2, N},
                               {&kP3, N},       {&kPu, N}}),
                force_rows());
}

// The fishing-port crest rows: δ0 and pb follow their own rules in the
// ultimate and serviceability table and in the fatigue pages.
Rows fishing_crest_rows(Marker delta0, Marker pb) {
  // P1 and P2 show only under the standing-wave formula and p only under the others. The crest
  // table passes M0 and Mpb for δ0 and pb; the fatigue pages pass N and M0.
  return joined({{&kTide, N}, {&kHd, N}, {&kT, N}, {&kL, N}, {&kHFishing, N}, {&kDFishing, N},
                 {&kDelta0, delta0}, {&kP1, M0}, {&kP2, M0}, {&kPb, pb}, {&kP, M1}, {&kPu, N}},
                force_rows());
}

// p1' and p2' show only under the standing wave, p' (the pn field) only under the other formulas,
// and pu always.
Rows fishing_trough_waves() { return {{&kP1Trough, M0}, {&kP2Trough, M0}, {&kPPrime, M1}, {&kPu, N}}; }

bool shows_value(Marker m, const KsnCase& k, const Run& run) {
  const bool standing = k.fishing_formula == kStandingWave;
  switch (m) {
    case Marker::None: return true;
    case Marker::StandingWave: return standing;
    case Marker::OtherFormula: return !standing;
    // Shows only under the standing wave and when the run's standing_partial_breaking is 0.
    case Marker::PartialBreaking: return standing && run.design.standing_partial_breaking == 0;
  }
  // Reached only by a marker value outside the enumeration, which then shows its value.
  return true;
}

std::string cell(const Row& row, const KsnCase& k, const Run& run) {
  // The marker text replaces the value and goes through sj like every other text.
  if (!shows_value(row.marker, k, run)) return sj("     ────");
  // Values are right-aligned in 13 characters with three decimals.
  return text::sj_format("%13.3f", k.*row.kind->field);
}

void put_drawing_line(std::FILE* report, const char* digit, const std::string& drawing) {
  // A fixed run of spaces separates the digit from the drawing name.
  text_printf(report, "%s                  %s\n", digit, drawing.c_str());
}

// ---- Upright tables: origin (100, 200), rows of 100, texts of 80 ----

constexpr int kTop = 200, kRowHeight = 100, kTextSize = 80;
// Edges 0 to 3 are fixed; edge_x adds kValueWidth per value column beyond edge 3.
constexpr int kEdgeX[] = {100, 900, 1220, 1620};  // name, symbol, unit, first value column
constexpr int kValueWidth = 560;

struct HeaderText {
  const char* text;
  int x;
  int row;
};

struct UprightTable {
  const char* drawing;
  const char* digit;  // of the report's drawing line
  const char* title;  // name cell of row 0
  int header_rows;
  std::vector<HeaderText> headers;
  std::vector<int> vertical_from;  // first boundary of each column edge, left to right
  bool short_second_boundary;      // boundary 1 runs over the value columns only
  Rows rows;
  std::vector<const KsnCase*> columns;
};

// Example: edge 7 = 1620 + 560 × 3... no — 1620 + 560 × (7 − 3) = 3860, the right edge of four
// value columns.
int edge_x(int e) { return e < 4 ? kEdgeX[e] : kEdgeX[3] + kValueWidth * (e - 3); }
int boundary_y(int j) { return kTop + kRowHeight * j; }
// Baseline of row r, centring an 80-high text in a 100-high row; row 0 gives 200 + 100 − 10 = 290.
int text_y(int r) { return kTop + kRowHeight * (r + 1) - (kRowHeight - kTextSize) / 2; }

void put_upright_text(std::FILE* f, int x, int row, const std::string& text) {
  put_text(f, x, text_y(row), kTextSize, kTextSize, text);
}

void draw_upright(const Run& run, const UprightTable& t, std::FILE* report, std::FILE* bundle) {
  // R counts header and data rows. Boundaries run 0..R, and edges 0..last, with last set by the
  // length of vertical_from.
  const int R = t.header_rows + static_cast<int>(t.rows.size());
  const int last = static_cast<int>(t.vertical_from.size()) - 1;
  put_drawing_line(report, t.digit, t.drawing);
  text_printf(bundle, "%s\n", t.drawing);
  text_printf(bundle, "46  %2d\n", R + 3);
  text_printf(bundle, "#横線\n");
  // With short_second_boundary set, boundary 1 starts at the first value column, so the label
  // cells of the two header rows stay merged.
  for (int j = 0; j <= R; ++j) {
    const int from = t.short_second_boundary && j == 1 ? edge_x(3) : edge_x(0);
    put_line(bundle, from, boundary_y(j), edge_x(last), boundary_y(j), 0, 3);
  }
  text_printf(bundle, "#縦線\n");
  // Each edge starts at its own boundary from vertical_from, so a header cell spans the edges that
  // start below it.
  for (int e = 0; e <= last; ++e) put_line(bundle, edge_x(e), boundary_y(t.vertical_from[e]), edge_x(e), boundary_y(R), 0, 3);
  text_printf(bundle, "#定型文字\n");
  for (const HeaderText& h : t.headers) put_upright_text(bundle, h.x, h.row, sj(h.text));
  // In header rows the label columns stay blank except the title in the name cell of row 0. Data
  // row r reads row kind r − header_rows.
  const auto label = [&](int r, const char* RowKind::*text) -> const char* {
    if (r >= t.header_rows) return t.rows[r - t.header_rows].kind->*text;
    return r == 0 && text == &RowKind::name ? t.title : "";
  };
  const char* RowKind::*columns[] = {&RowKind::name, &RowKind::symbol, &RowKind::unit};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < R; ++r) put_upright_text(bundle, edge_x(c) + 40, r, sj(label(r, columns[c])));
  for (int r = t.header_rows; r < R; ++r)
    for (size_t i = 0; i < t.columns.size(); ++i)
      put_upright_text(bundle, edge_x(3 + static_cast<int>(i)), r, cell(t.rows[r - t.header_rows], *t.columns[i], run));
  text_printf(bundle, "$E\n");
}

// The ultimate and serviceability crest or trough table: four columns.
UprightTable state_table(const char* drawing, const char* digit, const char* title, Rows rows,
                         const KsnCaseTables& k, int side) {
  // Columns read limit records side, 2 + side, 4 + side and 6 + side. With the wave cases filled
  // from record 0 in slot order, these are ultimate H.W.L., ultimate L.W.L., serviceability H.W.L.
  // and serviceability L.W.L., matching the headers. Edges 1 and 2 start at boundary 2, and the
  // inner edges 4 and 6 at boundary 1, so each state header spans its two tide columns.
  return {drawing,
          digit,
          title,
          2,
          {{"終局限界状態", 1940, 0}, {"使用限界状態", 3060, 0}, {"H.W.L.", 1800, 1},
           {"L.W.L.", 2360, 1}, {"H.W.L.", 2920, 1}, {"L.W.L.", 3480, 1}},
          {0, 2, 2, 0, 1, 0, 1, 0},
          true,
          std::move(rows),
          {&k.limit[side], &k.limit[2 + side], &k.limit[4 + side], &k.limit[6 + side]}};
}

// Design standard 1 selects the harbour rows; any other value selects the fishing-port rows.
bool harbour(const Run& run) { return run.design.design_standard == 1; }

int fatigue_waves(const Run& run) {
  const int n = run.design.limit.fatigue_wave_count;
  // The assert is active only without NDEBUG; the clamp bounds the count used for record indices
  // in every build.
  assert(n >= 0 && n <= kFatigueWaves);
  return std::clamp(n, 0, kFatigueWaves);
}

// ---- Fatigue pages: rows of 80, texts of 70, upright or turned ----

constexpr int kPageHeight = 6500;
constexpr int kFatigueRow = 80, kFatigueText = 70;
// Column 0 is a narrow strip holding the vertical state labels.
constexpr int kFatigueEdge[] = {0, 140, 840, 1120, 1470};  // narrow, name, symbol, unit, first value column
constexpr int kFatigueValueWidth = 490;
constexpr int kUprightCases = 5, kTurnedCases = 10;

const char* const kCrestLabel[] = {"波", "の", "山", "作", "用", "時"};
const char* const kTroughLabel[] = {"波", "の", "谷", "作", "用", "時"};

// The table in its own frame, written as it stands or turned across the page.
struct FatigueFrame {
  bool turned;
  int x0, y0;

  // Example: edge 6 lies at x0 + 1470 + 490 × 2 = x0 + 2450.
  int edge(int e) const {
    return x0 + (e < 5 ? kFatigueEdge[e] : kFatigueEdge[4] + kFatigueValueWidth * (e - 4));
  }
  int boundary(int j) const { return y0 + kFatigueRow * j; }
  // A turned frame maps (x, y) to (y, kPageHeight − x), turning the drawing a quarter turn on the
  // page.
  void line(std::FILE* f, int x1, int y1, int x2, int y2, int pen) const {
    if (turned)
      put_line(f, y1, kPageHeight - x1, y2, kPageHeight - x2, 0, pen);
    else
      put_line(f, x1, y1, x2, y2, 0, pen);
  }
  void text(std::FILE* f, int x, int row, const std::string& s) const {
    // The baseline lies 5 above the row's lower boundary; turned text goes through the same
    // mapping as the lines.
    const int y = y0 + kFatigueRow * (row + 1) - 5;
    if (turned)
      put_text(f, y, kPageHeight - x, kFatigueText, kFatigueText, s, TextForm::Upright);
    else
      put_text(f, x, y, kFatigueText, kFatigueText, s);
  }
};

struct FatiguePage {
  const Rows& crest;   // rows 1 … S − 1, record 2k
  const Rows& trough;  // rows S … R − 1, record 2k + 1
  // columns is the page width in value columns and may exceed cases on the last page.
  int first_case, cases, columns;
};

void draw_fatigue_page(const Run& run, const KsnCaseTables& k, const FatigueFrame& fr, const FatiguePage& p,
                       std::FILE* bundle) {
  // Row 0 is the state header, rows 1..S−1 the crest rows and rows S..R−1 the trough rows.
  const int S = 1 + static_cast<int>(p.crest.size());
  const int R = S + static_cast<int>(p.trough.size());
  const int last = 4 + p.columns;
  const auto row_at = [&](int r) -> const Row& { return r < S ? p.crest[r - 1] : p.trough[r - S]; };
  text_printf(bundle, "#横線\n");
  for (int j = 0; j <= R; ++j) {
    // Boundaries 0, 1, S and R cross the narrow strip with pen 3. The others start at edge 1 with
    // pen 1, leaving the strip as one cell per half.
    const bool full = j == 0 || j == 1 || j == S || j == R;
    fr.line(bundle, fr.edge(full ? 0 : 1), fr.boundary(j), fr.edge(last), fr.boundary(j), full ? 3 : 1);
  }
  text_printf(bundle, "#縦線\n");
  // The outer edges start at the top and the inner ones at boundary 1, so the header row is a
  // single cell.
  for (int e = 0; e <= last; ++e)
    fr.line(bundle, fr.edge(e), fr.boundary(e == 0 || e == last ? 0 : 1), fr.edge(e), fr.boundary(R), 3);
  text_printf(bundle, "#定型文字\n");
  // Label characters begin at the second row of each half; turned pages place them on every second
  // row.
  const int step = fr.turned ? 2 : 1;
  for (int i = 0; i < 6; ++i) fr.text(bundle, fr.edge(0) + 35, 2 + step * i, sj(kCrestLabel[i]));
  for (int i = 0; i < 6; ++i) fr.text(bundle, fr.edge(0) + 35, S + 1 + step * i, sj(kTroughLabel[i]));
  fr.text(bundle, fr.edge(0) + 35, 0, sj("疲労限界状態"));
  const char* RowKind::*columns[] = {&RowKind::name, &RowKind::symbol, &RowKind::unit};
  for (int c = 0; c < 3; ++c)
    for (int r = 1; r < R; ++r) fr.text(bundle, fr.edge(1 + c) + 35, r, sj(row_at(r).kind->*columns[c]));
  for (int r = 1; r < R; ++r)
    for (int i = 0; i < p.cases; ++i) {
      // Fatigue wave k holds its crest at record 2k and its trough at 2k + 1. For example, on
      // turned page 1 the trough row of case 3 reads record 2 × (10 + 3) + 1 = 27.
      const int record = 2 * (p.first_case + i) + (r < S ? 0 : 1);
      fr.text(bundle, fr.edge(4 + i), r, cell(row_at(r), k.fatigue[record], run));
    }
}

}  // namespace

void draw_chk_yama(const Run& run, const KsnCaseTables& t, std::FILE* report, std::FILE* bundle) {
  // Under the fishing-port standard, δ0 shows only with the standing wave, and pb only with the
  // standing wave when standing_partial_breaking is 0.
  Rows rows = harbour(run) ? harbour_crest_rows(true) : fishing_crest_rows(M0, Mpb);
  draw_upright(run, state_table("QBT_CHK0.PZK", "$1", "波の山作用時", std::move(rows), t, 0), report, bundle);
}

void draw_chk_tani(const Run& run, const KsnCaseTables& t, std::FILE* report, std::FILE* bundle) {
  // Harbour trough rows carry pn and pu; fishing-port ones carry the rows of fishing_trough_waves.
  const Rows waves = harbour(run) ? Rows{{&kTide, N}, {&kHd, N}, {&kPn, N}, {&kPu, N}}
                                  : joined({{&kTide, N}, {&kHd, N}}, fishing_trough_waves());
  // The trough table uses the lower-case Mwf symbol and reads the side-1 records.
  draw_upright(run, state_table("QBT_CHK1.PZK", "$0", "波の谷作用時", joined(waves, force_rows(kMwfTrough)), t, 1),
               report, bundle);
}

void draw_chk_seion(const Run& run, const KsnCaseTables& t, std::FILE* report, std::FILE* bundle) {
  // One header row and two value columns from limit records 8 and 9, the places after the eight
  // wave records. Edges 1 and 2 start at boundary 1, so the title cell spans the label columns.
  const UprightTable table{"QBT_CHK2.PZK",
                           "$0",
                           "静穏時",
                           1,
                           {{"H.W.L.", 1800, 0}, {"L.W.L.", 2360, 0}},
                           {0, 1, 1, 0, 0, 0},
                           false,
                           joined({{&kTide, N}}, weight_rows(kMwf)),
                           {&t.limit[8], &t.limit[9]}};
  draw_upright(run, table, report, bundle);
}

void draw_chk_hirou_seion(const Run& run, const KsnCaseTables& t, std::FILE* report, std::FILE* bundle) {
  // The single value column reads fatigue record 2n, after the n crest–trough pairs. Edges 1 to 3
  // start at boundary 1, so the title spans the whole header row.
  const UprightTable table{"QBT_CHK5.PZK",
                           "$0",
                           "疲労限界状態：静穏時",
                           1,
                           {},
                           {0, 1, 1, 1, 0},
                           false,
                           joined({{&kTide, N}}, weight_rows(kMwf)),
                           {&t.fatigue[2 * fatigue_waves(run)]}};
  draw_upright(run, table, report, bundle);
}

// Up to five fatigue waves stand on one upright page; more lie across turned
// pages of ten, so that sixteen waves take two pages.
void draw_chk_hirou(const Run& run, const KsnCaseTables& t, std::FILE* report, std::FILE* bundle) {
  const int n = fatigue_waves(run);
  const Rows crest = harbour(run) ? harbour_crest_rows(false) : fishing_crest_rows(N, M0);
  const Rows trough = harbour(run) ? joined({{&kPn, N}, {&kPu, N}}, force_rows()) : joined(fishing_trough_waves(), force_rows());
  // Example: n = 16 gives turned pages of ten and (16 + 9) / 10 = 2 pages. Page 0 holds cases 0..9
  // and page 1 cases 10..15, in a frame still ten columns wide. n = 0 draws one upright page with
  // no values.
  const bool turned = n > kUprightCases;
  const FatigueFrame frame = turned ? FatigueFrame{true, 0, 100} : FatigueFrame{false, 100, 200};
  const int per_page = turned ? kTurnedCases : kUprightCases;
  const int pages = turned ? (n + kTurnedCases - 1) / kTurnedCases : 1;
  for (int p = 0; p < pages; ++p) {
    // Each page is its own drawing, numbered from 3, with its own report line.
    const std::string drawing = text::sj_format("QBT_CHK%1d.PZK", p + 3);
    put_drawing_line(report, "$1", drawing);
    text_printf(bundle, "%s\n", drawing.c_str());
    text_printf(bundle, "46  %2d\n", kPageHeight / 100 + 1);
    const int first = per_page * p;
    draw_fatigue_page(run, t, frame, {crest, trough, first, std::min(n, first + per_page) - first, per_page}, bundle);
    text_printf(bundle, "$E\n");
  }
}

}  // namespace qdx::engine
