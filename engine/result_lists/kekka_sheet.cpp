/*
 * Draws one case's result sheet as line and text records on a fixed grid: tides and conditions at
 * the top, a title box, a five-row header over eleven columns, then rows for each check point,
 * with base reaction and ground bearing texts below the frame. The header, conditions, title and
 * result label are placed by the grid constants alone. The point rows, base reaction and bearing
 * then chain a running y, each starting from the bottom the previous step returned. So they must
 * run in the order draw_kekka_sheet calls them.
 */
#include "engine/result_lists/kekka_sheet.h"

#include <array>

#include "engine/checks/case_scope.h"
#include "engine/checks/report_sections.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::sj_format;
using text::text_printf;

constexpr int kH = 75;                          // text size
constexpr int kRow = kH + 20;                   // height of a table row
constexpr int kColumns = 11;
// Widths in half-width characters: nine force columns of 10 and the two result columns of 7.
constexpr int kWidths[kColumns] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 7, 7};  // in characters
constexpr int kForceColumns = 9;
constexpr int kSliding = 9, kOverturning = 10;  // the two result columns
// kTop is 760 and kHeaderEnd 1235, five rows of 95 below it.
constexpr int kTop = 8 * kH + 160;              // top of the table
constexpr int kHeaderEnd = kTop + 5 * kRow;
constexpr int kConditionsX = 16 * kH + 10;
constexpr int kFirstTextY = 90;

// x_0 = 0, x_(i+1) = x_i + w_i·H/2 + 20; the last is the right edge M.
constexpr std::array<int, kColumns + 1> column_edges() {
  std::array<int, kColumns + 1> x{};
  // A column of 10 gives 10·75/2 + 20 = 395; one of 7 gives 262 (integer division) + 20 = 282.
  for (int i = 0; i < kColumns; ++i) x[i + 1] = x[i] + kWidths[i] * kH / 2 + 20;
  return x;
}
constexpr std::array<int, kColumns + 1> kX = column_edges();
// kRight is 9·395 + 2·282 = 4119; the sliding column starts at 3555 and the overturning one at
// 3837.
constexpr int kRight = kX[kColumns];
// The text of a result row stands from x = 10 to 10 short of the rule of
// the result columns: so many half-width characters of size H.
constexpr int kRowTextColumns = (kX[kSliding] - 20) * 2 / kH;

// The header of the table, five rows per column (UTF-8); the required
// values of the result columns' last row are filled in when drawn.
const char* const kHeader[kColumns][5] = {
    {" 波力水平 ", "", "    PH    ", "   kN/m   ", "  kN･m/m  "},
    {" 波力鉛直 ", "", "    PV    ", "   kN/m   ", "  kN･m/m  "},
    {"  揚圧力  ", "", "    PU    ", "   kN/m   ", "  kN･m/m  "},
    {" 壁体重量 ", "", "    W     ", "   kN/m   ", "  kN･m/m  "},
    {"   浮力   ", "", "    PB    ", "   kN/m   ", "  kN･m/m  "},
    {"  地震力  ", "", "    WH    ", "   kN/m   ", "  kN･m/m  "},
    {"  動水圧  ", "", "    Pdw   ", "   kN/m   ", "  kN･m/m  "},
    {"  他外力  ", "  (鉛直)  ", "    PK    ", "   kN/m   ", "  kN･m/m  "},
    {"  他外力  ", "  (水平)  ", "    PKH   ", "   kN/m   ", "  kN･m/m  "},
    {"", "", "", " 滑 動 ", nullptr},
    {"", "", "", " 転 倒 ", nullptr},
};

// Each format takes one value; an item outside the listed ones gets the empty format.
const char* sheet_condition_format(ConditionItem item) {
  switch (item) {
    case ConditionItem::Height: return "    Ｈ\\DD = %7.3f (m)";
    case ConditionItem::Period: return "    Ｔ  = %7.3f (s)";
    case ConditionItem::Length: return "    Ｌ  = %7.3f (m)";
    case ConditionItem::Angle: return "    β  = %7.3f (ﾟ)";
    case ConditionItem::Seismic: return "          %7.3f";
    case ConditionItem::Amplitude: return "    ai  = %7.3f ";
    case ConditionItem::EtaF: return "    ηf = %7.3f (m)";
    case ConditionItem::EtaR: return "    ηr = %7.3f (m)";
    case ConditionItem::AlphaF: return "    αf = %7.3f ";
    case ConditionItem::AlphaR: return "    αr = %7.3f ";
  }
  return "";
}

// Five values in order: V, H, MV, MH, then fd (or μ in the safety form); PartialFactored marks H
// and MH with γa.
const char* sheet_summary_format(SummaryText t) {
  switch (t) {
    case SummaryText::PartialPlain: return " ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  fd=%4.2f";
    case SummaryText::PartialFactored: return " ΣV=%1.3f γaΣH=%1.3f ΣMV=%1.3f γaΣMH=%1.3f  fd=%4.2f";
    case SummaryText::Safety: return " ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  μ=%4.2f";
  }
  return "";
}

// A format takes a row's values in order: Resistance uses only the first, Provisional two, the
// other two four.
const char* sheet_backfill_format(BackfillText t) {
  switch (t) {
    case BackfillText::Provisional: return "〔暫定裏込め時〕  R=%1.3f  Rm=%1.3f";
    case BackfillText::ProvisionalVertical: return "〔暫定裏込め時〕  R=%1.3f  Rm=%1.3f  Rv=%1.3f  Rvm=%1.3f";
    case BackfillText::Resistance: return "〔暫定裏込め時〕  R=%1.3f";
    case BackfillText::Design: return "〔暫定裏込め時〕  Rd=%1.3f  ∑V=%1.3f  γa∑H=%1.3f  fd=%1.2f";
  }
  return "";
}

const char* sheet_surface_format(Surface s) {
  switch (s) {
    case Surface::Sand: return "   砂質土面(%+7.3fm)";
    case Surface::Clay: return "   粘性土面(%+7.3fm)";
    case Surface::Scp: return "   SCP改良面(%+7.3fm)";
  }
  return "";
}

// The records of this sheet, with its own field widths: lines of type 0
// with pen 1, texts of size H, angle 0 and pen 2.
struct Sheet {
  std::FILE* f;

  void line(int x1, int y1, int x2, int y2) const {
    text_printf(f, "L %4d %4d %4d %4d %2d %2d\n", x1, y1, x2, y2, 0, 1);
  }
  void full_width(int y) const { line(0, y, kRight, y); }
  void text(int x, int y, const std::string& cp932, int width = kH) const {
    // Each text is two records: its placement with character width and height, then the CP932 text
    // on its own line.
    text_printf(f, "K %4d %4d %4d %4d %4d %2d\n", x, y, width, kH, 0, 2);
    text_printf(f, "%s\n", cp932.c_str());
  }
  // A text that must stay within `columns` half-width characters of size
  // H: a longer one is drawn with narrower characters (a character takes
  // half its width per byte), never through what stands right of it.
  void text_within(int x, int y, const std::string& cp932, int columns) const {
    const int bytes = static_cast<int>(cp932.size());
    // Result rows allow (3555 − 20)·2/75 = 94 columns, so a 120-byte text gets width 75·94/120 =
    // 58 and spans 120·29 = 3480 from x = 10, ending before the rule at 3555.
    text(x, y, cp932, bytes > columns ? kH * columns / bytes : kH);
  }
  // A cell's text stands 10 right of its column edge and 5 above the bottom
  // line of its row.
  void cell(int column, int bottom, const std::string& cp932) const { text(kX[column] + 10, bottom - 5, cp932); }
  void result_edges(int bottom) const {
    line(kX[kSliding], bottom, kX[kSliding], bottom - kRow);
    line(kX[kOverturning], bottom, kX[kOverturning], bottom - kRow);
  }
  // A row of the result columns: the text at the left, the two results.
  void result_row(int bottom, const std::string& text_cp932, const std::string& sliding,
                  const std::string& overturning) const {
    full_width(bottom);
    text_within(10, bottom - 5, text_cp932, kRowTextColumns);
    cell(kSliding, bottom, sliding);
    cell(kOverturning, bottom, overturning);
    result_edges(bottom);
  }
};

// A value never wider than its column (see fitted_value).
std::string value_text(double value, int column) { return fitted_value(value, kWidths[column], kWidths[column]); }

void draw_header(const Sheet& s, const Run& run, int situation, int method) {
  for (int i = 0; i <= kSliding; ++i) s.line(kX[i], kTop, kX[i], kHeaderEnd);
  // The rule between the two result columns starts only at row 3, so the top three rows of both
  // form one cell for draw_result_label's text.
  s.line(kX[kOverturning], kTop + 3 * kRow, kX[kOverturning], kHeaderEnd);
  s.full_width(kTop);
  const bool partial = method == kPartialVersion;
  // Under the partial factor method both required values are 1.0; otherwise they are the run's
  // safety factors for this situation, shown under sliding and overturning.
  const double required[2] = {partial ? 1.0 : run.design.safety_factor[0][situation],
                               partial ? 1.0 : run.design.safety_factor[1][situation]};
  for (int row = 0; row < 5; ++row)
    for (int i = 0; i < kColumns; ++i) {
      const char* t = kHeader[i][row];
      // Only the last row of the two result columns has a null entry, so required is indexed only
      // by 0 and 1; empty strings still write a text record.
      s.cell(i, kTop + (row + 1) * kRow, t ? sj(t) : value_text(required[i - kSliding], i));
    }
  s.full_width(kTop + 3 * kRow);
  s.full_width(kHeaderEnd);
}

void draw_conditions(const Sheet& s, const Run& run, const ResultListInputs& in, int load_case) {
  s.text(10, kFirstTextY, sj(" 潮  位"));
  const int width = tide_name_width(run);
  int y = kFirstTextY;
  for (int t : used_tide_slots(run)) {
    y += kRow;
    s.text(10, y, sj_format("   %*s %+8.3f (m)", width, run.tide_report_name[t].c_str(), run.design.tide_level[t]));
  }
  const CaseConditions c = case_conditions(run, in.pressure, load_case);
  if (!c.shown) return;
  static const char* const kHeadings[kSituations] = {" 波浪条件", " 設計震度", " 津波諸元  "};
  std::string heading = sj(kHeadings[c.situation]);
  if (c.situation == 2) heading += sj(tsunami_formula_text(c.tsunami_formula));
  // y is reset so the condition column at x = 1210 starts level with the tide list.
  y = kFirstTextY;
  s.text(kConditionsX, y, heading);
  for (const ConditionLine& l : c.lines) {
    y += kRow;
    s.text(kConditionsX, y, sj_format(sheet_condition_format(l.item), l.value));
  }
}

void draw_title(const Sheet& s, const Run& run, int load_case) {
  const CaseKey key = case_key(load_case);
  // Left, top and right sides of the title box from 610 to 760; its bottom is the table's top rule
  // from draw_header.
  s.line(0, kTop, 0, kTop - 2 * kH);
  s.line(0, kTop - 2 * kH, kRight, kTop - 2 * kH);
  s.line(kRight, kTop - 2 * kH, kRight, kTop);
  const std::string title = case_title(run, key.situation, key.side, uses_partial_factors(run));
  s.text(10, kTop - kH / 2,
         sj_format(" 検討潮位：%s  %s", run.tide_report_name[key.slot].c_str(), title.c_str()));
}

void draw_result_label(const Sheet& s, int method) {
  const int y = kTop + 2 * kH + 35;
  // Both labels are centred on 3837, the rule between the result columns: ten half-width
  // characters of 37.5 start 187 left of it, six start 112 left; y = 945 is 5 above the second
  // header row's bottom.
  if (method == kPartialVersion) s.text(kX[kOverturning] - 5 * kH / 2, y, sj("耐力作用比"));
  else s.text(kX[kOverturning] - 3 * kH / 2, y, sj("安全率"));
}

std::string summary_text(const SummaryRow& r, int method) {
  std::string t = sj_format(sheet_summary_format(r.text), r.v, r.h, r.mv, r.mh, r.fd);
  if (!r.with_passive) return t;
  // R and Rm are appended only for rows with passive resistance; the partial form has one space
  // fewer before Rm.
  return t + sj_format(method == kPartialVersion ? "  R=%1.3f Rm=%1.3f" : "  R=%1.3f  Rm=%1.3f", r.r, r.rm);
}

// The rows of one check point from the level line on; returns the bottom
// of its last row.
int draw_point(const Sheet& s, const Run& run, const ResultListInputs& in, int load_case, int point, int method,
               int y) {
  const CaseResult& result = in.checks.cases[load_case];
  const ForceTotals& t = result.totals[point];
  const ListColumns col = list_columns(method);
  // Every case prints the plane level of side 0.
  y += 2 * kRow;
  // The row above the level line stays empty and unruled, so the first point's level line lies at
  // 1235 + 190 = 1425.
  s.full_width(y);
  s.text(10, y - 5, sj_format(" %+1.3f m 面", run.check_points[point].check_level));
  y += kRow;
  for (int i = 0; i < kForceColumns; ++i) s.cell(i, y, value_text(force_value(t, ForceKind(i), col.force), i));
  // The result columns of the force and moment rows hold spaces of the column width.
  for (int i = kForceColumns; i < kColumns; ++i) s.cell(i, y, sj_format("%*s", kWidths[i], ""));
  y += kRow;
  for (int i = 0; i < kColumns; ++i) {
    s.cell(i, y, i < kForceColumns ? value_text(force_moment(t, ForceKind(i), col.moment), i)
                                   : sj_format("%*s", kWidths[i], ""));
    // Rules at kX[1] to kX[10] span both value rows with no rule between them; the outer sides
    // come from the frame drawn after the last point.
    if (i < kColumns - 1) s.line(kX[i + 1], y - 2 * kRow, kX[i + 1], y);
  }
  s.full_width(y);

  const SummaryRow sum = summary_row(result, load_case, point, method);
  y += kRow;
  s.result_row(y, summary_text(sum, method), value_text(sum.fs, kSliding), value_text(sum.fo, kOverturning));

  const BackfillResult& backfill = result.backfill[point];
  // A backfill row only for a backfill method above 0; its overturning cell shows kNotShown when
  // column10_shown is false.
  if (backfill.method > 0) {
    const BackfillRow b = backfill_row(backfill, method);
    y += kRow;
    s.result_row(y, sj_format(sheet_backfill_format(b.text), b.values[0], b.values[1], b.values[2], b.values[3]),
                 value_text(b.column9, kSliding), b.column10_shown ? value_text(b.column10, kOverturning) : kNotShown);
  }
  const CellularPointResult& cell = in.checks.cellular[load_case].point[point];
  // A pull-out row only when the cellular result is computed (1); its sliding cell is always
  // kNotShown.
  if (cell.computed == 1) {
    const PullOutRow p = pull_out_row(cell, method);
    const char* format = method == kPartialVersion ? "〔抜け出し検討〕  Mfd=%1.3f  ∑MV=%1.3f  γa∑MH=%1.3f"
                                                   : "〔抜け出し検討〕  Mf=%1.3f  ∑MV=%1.3f  ∑MH=%1.3f";
    y += kRow;
    s.result_row(y, sj_format(format, p.mf, p.mv, p.mh), kNotShown, value_text(p.column10, kOverturning));
  }
  return y;
}

// Drawn below the frame without rules, after one empty row; returns the bottom of its third line.
int draw_base_reaction(const Sheet& s, const BaseReaction& b, int y) {
  y += 2 * kRow;
  s.text(10, y - 5, sj("  壁体底面反力"));
  const ReactionTexts r = reaction_texts(b);
  const std::string lines[] = {
      sj_format("    P1 =%s (kN/m\\U2)    偏心量 e =%s (m)", toe_pressure_text(b, 8).c_str(), r.e.c_str()),
      sj_format("    P2 =%8.3f (kN/m\\U2)           x =%s (m)", b.p2, r.x.c_str()),
      sj_format("     b =%8.3f (m)               θ=%s (度)", b.b, r.theta.c_str()),
  };
  for (const std::string& l : lines) {
    y += kRow;
    s.text(10, y - 5, l);
  }
  return y;
}

void draw_bearing(const Sheet& s, const Run& run, const BearingResult& bearing, int y) {
  const int sections = section_count(run);
  // With fewer than one section not even the heading is drawn.
  if (sections < 1) return;
  y += 2 * kRow;
  s.text(10, y - 5, sj("  地盤支持力"));
  auto next = [&](const std::string& cp932) {
    y += kRow;
    s.text(10, y - 5, cp932);
  };
  for (int g = 0; g < sections; ++g) {
    const std::vector<BearingLayer> layers = bearing_layers(run, bearing, g);
    // A section without layers gets no label and no gap row.
    if (layers.empty()) continue;
    // Labels A, B and so on appear only when there are two or more sections.
    if (sections >= 2) next(sj_format("   %c断面", 'A' + g));
    for (const BearingLayer& l : layers) {
      next(sj_format(sheet_surface_format(l.surface), l.level));
      // A composite layer prints L1, L2 and q; any other its width and two pressures; both end
      // with qa.
      if (l.composite) {
        next(sj_format("     L1 =%8.3f (m)       L2 = %8.3f (m)", l.l1, l.l2));
        next(sj_format("     q\\DG =%8.3f (kN/m\\U2)", l.q_g));
      } else {
        next(sj_format("     b' =%8.3f (m)", l.b));
        next(sj_format("    P1' =%8.3f (kN/m\\U2)   P2' =%8.3f(kN/m\\U2)", l.p1, l.p2));
      }
      next(sj_format("     qa =%8.3f (kN/m\\U2)", l.qa));
    }
    y += kRow;
  }
}

}  // namespace

std::string kekka_drawing_name(int load_case, int method) { return sj_format("KEKKA%d%d.PZK", load_case, method); }

void draw_kekka_sheet(std::FILE* f, const Run& run, const ResultListInputs& in, int load_case, int method) {
  const Sheet s{f};
  text_printf(f, "%s\n", kekka_drawing_name(load_case, method).c_str());
  text_printf(f, "46  65\n");
  const int situation = case_key(load_case).situation;
  draw_header(s, run, situation, method);
  draw_conditions(s, run, in, load_case);
  draw_title(s, run, load_case);
  draw_result_label(s, method);
  int y = kHeaderEnd;
  for (int p = 0; p < point_count(run); ++p) y = draw_point(s, run, in, load_case, p, method, y);
  // The frame's outer sides can be drawn only now, from kTop to the last point's bottom.
  s.line(0, kTop, 0, y);
  s.line(kRight, kTop, kRight, y);
  const BearingResult& bearing = in.checks.bearing[load_case];
  // Base reaction and bearing both come from this load case's bearing result.
  y = draw_base_reaction(s, bearing.base, y);
  draw_bearing(s, run, bearing, y);
  report::put_report_line(f, report::end_line());
}

}  // namespace qdx::engine
