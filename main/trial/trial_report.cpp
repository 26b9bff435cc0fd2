/*
 * Builds the trial report in memory. make_trial_report chooses the older or newer picture size and
 * results layout from the results' version. put_head writes the shared opening: the run stamp, the
 * history's extremes, five push and pull peaks and the time span. The chosen writer then adds a
 * block for each wave side that has entries. Lines are gathered as UTF-8 and written to the
 * document in order at the end, while put_head writes the picture records straight into the bundle
 * and sets has_bundle.
 */
#include "main/trial/trial_report.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "main/datastore/fixed_width_text.h"
#include "platform/text/number_text.h"
#include "shared/drawing_lines.h"
#include "shared/report_lines.h"
#include "shared/report_stamp.h"

namespace qdx::trial {

namespace {

using Lines = std::vector<std::string>;  // UTF-8, turned into CP932 when written

// N(w, d) and N(w, d, +) of the report's notation.
std::string num(double v, int w, int d) {
  // The sign flag is 0 here and 1 in signed_num. Width and decimals are narrowed to the 16-bit
  // arguments funStrNum takes.
  return data::funStrNum(v, static_cast<int16_t>(w), static_cast<int16_t>(d), 0, 0);
}
std::string signed_num(double v, int w, int d) {
  return data::funStrNum(v, static_cast<int16_t>(w), static_cast<int16_t>(d), 1, 0);
}
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string pad(const std::string& s, int w) { return data::funStrPad(s, static_cast<int16_t>(w), 1); }

// Backfill values within 0.0001 of zero count as absent, so they print no bracket and no value.
bool present(double backfill) { return std::fabs(backfill) > 0.0001; }

const char* side_line(int side) { return side == 0 ? "00   [押し波時]" : "00   [引き波時]"; }

// A sample of the history by index; an index the history does not hold
// reads as the empty sample 0.
struct Sample {
  double time = 0, front = 0, back = 0;
};
// Negative or past-the-end indexes read as 0 in each column instead of indexing out of range.
Sample sample(const data::TimeHistory& h, long long i) {
  auto at = [i](const std::vector<double>& v) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0.0;
  };
  return {at(h.sample_time), at(h.front_level), at(h.back_level)};
}

// The picture goes in only when a history is loaded and the graph is positive in both directions.
bool picture_present(const TrialReportInputs& in) {
  return !in.history->history_title.empty() && in.graph_width_px > 0 && in.graph_height_px > 0;
}

bool any_entries(const TrialResults& r, int side) {
  for (int p = 0; p < r.point_count; ++p)
    if (r.list(side, p, 0).count > 0 || r.list(side, p, 1).count > 0) return true;
  return false;
}

// Only each point's first entry decides whether the backfill column or heading appears.
bool backfill_flag(const TrialResults& r, int side, int check) {
  for (int p = 0; p < r.point_count; ++p)
    if (present(r.list(side, p, check).entries[0].backfill_value)) return true;
  return false;
}

void put_head(TrialReport& out, const TrialReportInputs& in, const GraphSize& size, Lines& doc) {
  const TrialResults& r = *in.results;
  const data::TimeHistory& h = *in.history;
  report::RunStamp stamp{r.run_stamp[0], r.run_stamp[1], r.run_stamp[2], r.run_stamp[3], r.run_stamp[4], r.run_stamp[5]};
  doc.push_back("水位トライアル結果");
  doc.push_back(report::stamp_line(stamp, in.title));
  doc.push_back(report::heading(0, "水位トライアル結果"));
  doc.push_back(report::form_line(0, "1行.PFM"));
  doc.push_back(report::heading(1, "時刻歴水位"));
  doc.push_back(report::form_line(0, "2行.PFM"));
  // The file line, the drawing line and the bundle records are written together, so the document
  // names TRIAL.PZK only when the bundle holds it.
  if (picture_present(in)) {
    doc.push_back("01    File [" + h.history_title + "]");
    doc.push_back(report::drawing_line(0, "TRIAL.PZK"));
    report::put_drawing_head(out.bundle, "TRIAL.PZK", 45, static_cast<int>(size.rows));
    report::put_bitmap_record(out.bundle, static_cast<int>(size.width), static_cast<int>(size.height),
                              in.graph_file);
    out.has_bundle = true;
  }
  doc.push_back(report::form_line(0, "4行.PFM"));
  doc.push_back("00   [前面]       水位    時刻              [背面]       水位    時刻");
  doc.push_back("01                 (m)    (sec)                           (m)    (sec)");
  // Each row pairs a front extreme with a back extreme, each followed by the time at its sample
  // index.
  auto extremes = [&](const char* field, const char* word, double front, long long fi, double back, long long bi) {
    return std::string(field) + "       " + word + signed_num(front, 9, 3) + "  " + num(sample(h, fi).time, 6, 0) +
           blanks(18) + word + signed_num(back, 9, 3) + "  " + num(sample(h, bi).time, 6, 0);
  };
  doc.push_back(extremes("02", "最高", h.front_max, h.front_max_sample, h.back_max, h.back_max_sample));
  doc.push_back(extremes("03", "最低", h.front_min, h.front_min_sample, h.back_min, h.back_min_sample));
  doc.push_back(report::form_line(0, "4行.PFM"));
  doc.push_back("01   [押し波時]                             [引き波時]");
  doc.push_back("02    水位差   時刻  前面水位  背面水位      水位差   時刻  前面水位  背面水位");
  doc.push_back("03      (m)    (sec)     (m)       (m)         (m)    (sec)     (m)       (m)");
  auto peak = [&](double diff, long long i) {
    Sample s = sample(h, i);
    return num(diff, 7, 3) + num(s.time, 7, 0) + signed_num(s.front, 10, 3) + signed_num(s.back, 10, 3);
  };
  // Five peak rows, each showing a push-wave peak beside the pull-wave peak at the same position.
  for (size_t i = 0; i < 5; ++i) {
    doc.push_back(report::form_line(2, "1行.PFM"));
    doc.push_back("00   " + peak(h.push_peaks[i], h.push_peak_samples[i]) + blanks(5) +
                  peak(h.pull_peaks[i], h.pull_peak_samples[i]));
  }
  doc.push_back(report::form_line(0, "2行.PFM"));
  doc.push_back(report::heading(1, r.version == 3 ? "トライアル結果－滑動、転倒" : "トライアル結果"));
  doc.push_back(report::form_line(0, "2行.PFM"));
  const data::TrialSettings& t = in.settings;
  std::string times = "計算時刻 " + text::format_real(t.trial_time_from) + "(sec) ～ " +
                      text::format_real(t.trial_time_to) + "(sec)";
  // Versions 0 and 1 print only the time span; later versions put the still water level before it.
  if (r.version <= 1)
    doc.push_back("00    " + times);
  else
    doc.push_back("00    検討潮位 " + signed_num(t.trial_still_level, 1, 3) + "(m)" + "    " + times);
}

// ---- versions 0 and 1 ----

const char* const kV1Headings[4][2] = {
    {"01               滑動  時刻  前面水位  背面水位      転倒  時刻  前面水位  背面水位",
     "02                     (sec)     (m)       (m)             (sec)     (m)       (m)"},
    {"01              滑動   時刻  前面水位  背面水位     転倒   時刻  前面水位  背面水位",
     "02            (裏込時) (sec)     (m)       (m)    (裏込時) (sec)     (m)       (m)"},
    {"01               滑動  時刻  前面水位  背面水位      転倒  時刻  前面水位  背面水位",
     "02            (裏込時) (sec)     (m)       (m)             (sec)     (m)       (m)"},
    {"01               滑動  時刻  前面水位  背面水位      転倒  時刻  前面水位  背面水位",
     "02                     (sec)     (m)       (m)    (裏込時) (sec)     (m)       (m)"},
};

// Chooses the heading pair whose bracket marks match the backfill columns: row 1 for both, row 2
// for sliding only, row 3 for overturning only, row 0 for neither.
int v1_heading_row(bool sliding, bool overturning) {
  if (sliding && overturning) return 1;
  if (sliding) return 2;
  if (overturning) return 3;
  return 0;
}

std::string v1_values(const TrialEntry& e) {
  return num(e.value, 8, 3) + num(e.time, 6, 0) + signed_num(e.front_level, 10, 3) + signed_num(e.back_level, 10, 3);
}

// For each side with entries, writes one row per point with its first sliding and first
// overturning entries side by side. A bracketed backfill row follows when either entry has a
// backfill value.
void put_results_v1(const TrialReportInputs& in, Lines& doc) {
  const TrialResults& r = *in.results;
  for (int side = 0; side < 2; ++side) {
    if (!any_entries(r, side)) continue;
    doc.push_back(report::form_line(0, "3行.PFM"));
    doc.push_back(side_line(side));
    int row = v1_heading_row(backfill_flag(r, side, 0), backfill_flag(r, side, 1));
    doc.push_back(kV1Headings[row][0]);
    doc.push_back(kV1Headings[row][1]);
    for (int p = 0; p < r.point_count; ++p) {
      const TrialRankList& s = r.list(side, p, 0);
      const TrialRankList& o = r.list(side, p, 1);
      if (s.count <= 0 && o.count <= 0) continue;
      const TrialEntry& se = s.entries[0];
      const TrialEntry& oe = o.entries[0];
      doc.push_back(report::form_line(2, "1行.PFM"));
      doc.push_back("00     " + pad(point_label(in.point_label_style, p), 6) + v1_values(se) + "  " + v1_values(oe));
      if (!present(se.backfill_value) && !present(oe.backfill_value)) continue;
      doc.push_back(report::form_line(2, "1行.PFM"));
      std::string line = "00           ";
      line += present(se.backfill_value) ? "(" + num(se.backfill_value, 7, 3) + ")" : blanks(9);
      // The sliding part is always nine characters, either a bracket or blanks, so these 27 blanks
      // keep the overturning bracket under its own column.
      line += blanks(25) + blanks(2);
      if (present(oe.backfill_value)) line += "(" + num(oe.backfill_value, 7, 3) + ")";
      doc.push_back(line);
    }
    // Only the push side is followed by the separator before the pull side.
    if (side == 0) doc.push_back(report::form_line(2, "2行.PFM"));
  }
}

// ---- versions 2 and 3 ----

const char* const kFormulaHeadings[] = {"02    時刻 前面水位 背面水位", "12   (sec)     (m)      (m)",
                                        "03   津波式諸元          ", "13      ai(m)  ηf(m)  ηr(m)   αf   αr"};

void put_formula_rows(const TrialEntry& e, Lines& doc) {
  doc.push_back("02  " + num(e.time, 6, 0) + " " + signed_num(e.front_level, 8, 3) + " " +
                signed_num(e.back_level, 8, 3));
  doc.push_back("03   " + funTsuFormName(0, e.overflow, e.formula, e.ai, e.eta_f, e.eta_r, e.alpha_f, e.alpha_r));
  doc.push_back("13   " + funTsuFormName(1, e.overflow, e.formula, e.ai, e.eta_f, e.eta_r, e.alpha_f, e.alpha_r));
}

// Writes one check, 0 for sliding and 1 for overturning, with n entries per point. The overturning
// block asks to keep point_count*2*n+4 lines together: 16 for 3 points at depth 2.
void put_check_v2(const TrialReportInputs& in, int side, int check, int n, Lines& doc) {
  const TrialResults& r = *in.results;
  const bool flag = backfill_flag(r, side, check);
  if (check == 1) doc.push_back(report::keep_together_line(r.point_count * 2 * n + 4));
  doc.push_back(report::form_line(0, "1行.PFM"));
  doc.push_back(check == 0 ? "00    [滑動]" : "00    [転倒]");
  doc.push_back(report::form_line(0, "QBT_TRL03.PFM"));
  // The heading of the value column depends only on whether partial_factor_method is nonzero.
  doc.push_back(in.partial_factor_method != 0 ? "01   検討点 耐力作用比 " : "01   検討点    安全率  ");
  if (flag) doc.push_back("11            (裏込時) ");
  for (const char* l : kFormulaHeadings) doc.push_back(l);
  for (int p = 0; p < r.point_count; ++p) {
    const TrialRankList& list = r.list(side, p, check);
    for (int m = 0; m < n; ++m) {
      const TrialEntry& e = list.entries[static_cast<size_t>(m)];
      doc.push_back(report::form_line(0, "QBT_TRL03.PFM"));
      doc.push_back("01   " + (m == 0 ? pad(point_label(in.point_label_style, p), 7) : blanks(7)) +
                    num(e.value, 8, 3));
      std::string backfill = blanks(8);
      // When the backfill column is shown, an entry without backfill prints dashes. Without the
      // column, eight blanks keep the line's width.
      if (flag) backfill = present(e.backfill_value) ? num(e.backfill_value, 8, 3) : "   ---- ";
      doc.push_back("11   " + blanks(7) + backfill);
      put_formula_rows(e, doc);
    }
  }
  doc.push_back(report::form_line(0, "1行.PFM"));
}

// The bottom-reaction block is skipped when neither side has entries. Each entry prints p1 (or the
// unbounded mark) and b, then p2 taken from backfill_value, then the formula rows.
void put_reactions(const TrialResults& r, int n, Lines& doc) {
  if (r.reactions[0].count <= 0 && r.reactions[1].count <= 0) return;
  doc.push_back(report::keep_together_line(n * 2 + 6));
  doc.push_back(report::heading(1, "トライアル結果－底面反力"));
  doc.push_back(report::form_line(0, "1行.PFM"));
  bool other_written = false;
  for (int side = 0; side < 2; ++side) {
    const TrialRankList& list = r.reactions[static_cast<size_t>(side)];
    if (list.count <= 0) continue;
    // A second side asks again to keep n*2+4 lines together. The first side is covered by the
    // n*2+6 request above, which is 12 at depth 3.
    if (other_written) doc.push_back(report::keep_together_line(n * 2 + 4));
    doc.push_back(report::form_line(0, "1行.PFM"));
    doc.push_back(side_line(side));
    doc.push_back(report::form_line(0, "QBT_TRL03.PFM"));
    doc.push_back("01    p1(kN/m" + report::superscript("2") + ")   b(m)");
    doc.push_back("11    p2(kN/m" + report::superscript("2") + ") ");
    for (const char* l : kFormulaHeadings) doc.push_back(l);
    for (int k = 0; k < n; ++k) {
      const TrialEntry& e = list.entries[static_cast<size_t>(k)];
      doc.push_back(report::form_line(0, "QBT_TRL03.PFM"));
      // A step without ground reaction prints the engine's mark, never p1 0.
      const std::string unbounded = unbounded_toe_pressure(e);
      doc.push_back("01   " + (unbounded.empty() ? num(e.value, 9, 3) : data::funStrPad(unbounded, 9, 0)) + "  " +
                    num(e.b, 6, 3));
      doc.push_back("11   " + num(e.backfill_value, 9, 3));
      put_formula_rows(e, doc);
    }
    doc.push_back(report::form_line(0, "1行.PFM"));
    other_written = true;
  }
}

void put_results_v2(const TrialReportInputs& in, Lines& doc) {
  const TrialResults& r = *in.results;
  // n is the stored print depth clamped to 0..kRankEntries.
  const int n = print_depth(r.print_depth);
  for (int side = 0; side < 2; ++side) {
    if (!any_entries(r, side)) continue;
    // Each side asks to keep point_count*2*n+5 lines together before its two checks.
    doc.push_back(report::keep_together_line(r.point_count * 2 * n + 5));
    doc.push_back(report::form_line(0, "1行.PFM"));
    doc.push_back(side_line(side));
    for (int check = 0; check < 2; ++check) put_check_v2(in, side, check, n, doc);
  }
  doc.push_back(report::form_line(2, "1行.PFM"));
  if (r.version == 3) put_reactions(r, n, doc);
}

}  // namespace

// A depth above kRankEntries prints kRankEntries entries; a negative depth prints none.
int print_depth(int n) { return std::clamp(n, 0, kRankEntries); }

std::string point_label(int point_label_style, int point) {
  // Style 0 gives letters from a (point 0 gives a点, point 2 gives c点); any other style numbers
  // from 1 (point 0 gives Sec.1).
  if (point_label_style == 0) return std::string(1, static_cast<char>('a' + point)) + "点";
  return "Sec." + std::to_string(point + 1);
}

// Uses a fixed width of 3200 and a height in proportion plus 1. An 800 by 600 graph gives
// 3200*600/800+1 = 2401 and 2401/100+1 = 25 rows. Sizes that are not positive give all zeros.
GraphSize graph_size_v1(int w, int h) {
  GraphSize g;
  if (w <= 0 || h <= 0) return g;
  g.width = 3200;
  g.height = 3200LL * h / w + 1;
  g.rows = g.height / 100 + 1;
  return g;
}

// Scales the graph to fit inside 3800 by 1300. For 800 by 600 the factor is min(4.75, 2.17) =
// 2.17, which gives 1733 by 1300 and 1300/100+1 = 14 rows.
GraphSize graph_size_v2(int w, int h) {
  GraphSize g;
  if (w <= 0 || h <= 0) return g;
  double s = std::min(3800.0 / w, 1300.0 / h);
  g.width = std::llround(std::nearbyint(s * w));
  g.height = std::llround(std::nearbyint(s * h));
  g.rows = g.height / 100 + 1;
  return g;
}

// Mode 0 starts with the overflow word and adds a name only for formulas 0 to 4. Any other mode
// prints the formula's constants instead.
std::string funTsuFormName(int mode, int overflow, int formula, double ai, double eta_f, double eta_r, double alpha_f,
                           double alpha_r) {
  static const char* const kNames[] = {"谷本式            ", "修正谷本式        ", "静水圧差式        ",
                                       "水工研提案式      ", "静水圧差式(非越流)"};
  if (mode == 0) {
    std::string s = overflow != 0 ? "越流  ," : "非越流,";
    if (formula >= 0 && formula <= 4) s += kNames[formula];
    return s;
  }
  // Formulas below 2 show ai and ηr, with dashes for ηf and both factors. The rest show ηf, ηr and
  // both factors, with dashes for ai.
  if (formula < 2) return num(ai, 8, 3) + "    ----" + signed_num(eta_r, 8, 3) + "   ---" + "   ---";
  return "    ----" + signed_num(eta_f, 8, 3) + signed_num(eta_r, 8, 3) + num(alpha_f, 6, 2) + num(alpha_r, 6, 2);
}

TrialReport make_trial_report(const TrialReportInputs& in) {
  TrialReport out;
  // Versions 2 and 3 use the newer picture size and writer, and versions 0 and 1 the older. The
  // head is always written first.
  const bool newer = in.results->version >= 2;
  GraphSize size = newer ? graph_size_v2(in.graph_width_px, in.graph_height_px)
                         : graph_size_v1(in.graph_width_px, in.graph_height_px);
  Lines doc;
  put_head(out, in, size, doc);
  if (newer)
    put_results_v2(in, doc);
  else
    put_results_v1(in, doc);
  for (const std::string& l : doc) out.document.line_utf8(l);
  return out;
}

}  // namespace qdx::trial
