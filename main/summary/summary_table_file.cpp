#include "main/summary/summary_table_file.h"

#include "main/datastore/fixed_width_text.h"
#include "platform/fs/names.h"
#include "platform/text/fields.h"

namespace qdx::summary {
namespace {

std::string n7(double v) { return data::funStrNum(v, 7, 3, 0, 0); }
std::string n5(double v) { return data::funStrNum(v, 5, 3, 0, 0); }
std::string n8(double v) { return data::funStrNum(v, 8, 3, 0, 0); }
std::string l7(double v) { return data::funStrNum(v, 7, 3, 1, 0); }

// A quoted text field; a quote inside is doubled so that the fields of the
// line stay apart. A caption that begins with "=", "+", "-" or "@" is the
// engineer's own text and is written as typed, inside its quotes.
std::string quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// One line of the table, built field by field.
class Line {
 public:
  Line& text(const std::string& s) {
    line_ += quoted(s) + ",";
    return *this;
  }
  Line& empty() {
    line_ += ",";
    return *this;
  }
  std::string end() { return std::move(line_); }
  std::string end_text(const std::string& s) { return line_ + quoted(s); }

 private:
  std::string line_;
};

// A line of a page's two columns: column 1 is left out when the page has none.
std::string two_columns(Line line, const SummaryPage& pg, const std::string& c0, const std::string& c1) {
  line.text(c0);
  return pg.column_empty(1) ? line.end() : line.end_text(c1);
}

std::string compared(double v, double required) {
  return n7(v) + (v >= required ? " ≧ " : " ＜ ") + n5(required);
}

std::string f_compared(double f, double fa) {
  return "F=" + n7(f) + (f >= fa ? " ≧ Fa=" : " ＜ Fa=") + n7(fa);
}

void point_lines(std::vector<std::string>& out, const Summary& sm, const SummaryPage& pg, bool& backfill_note,
                 bool& cellular_note, bool overturning) {
  const auto& value = overturning ? pg.OverturnValue : pg.SlideValue;
  const auto& required = overturning ? pg.OverturnRequired : pg.SlideRequired;
  const auto& bf_value = overturning ? pg.BackfillOverturnValue : pg.BackfillSlideValue;
  const auto& bf_required = overturning ? pg.BackfillOverturnRequired : pg.BackfillSlideRequired;
  for (int i = 0; i < sm.PointCount; ++i) {
    const size_t n = table_index(i);
    Line head;
    if (i == 0)
      head.text(overturning ? "転  倒" : "滑  動");
    else
      head.empty();
    head.text(std::string(1, static_cast<char>('a' + i)) + "点(" + l7(pg.PointY[n]) + "m)");
    out.push_back(two_columns(head, pg, compared(value[0][n], required[0][n]), compared(value[1][n], required[1][n])));
    // Sliding has a backfill line for every backfill result, overturning
    // only for code 1.
    auto has_backfill = [&](int k) {
      return overturning ? pg.BackfillCode[table_index(k)][n] == 1 : pg.BackfillCode[table_index(k)][n] > 0;
    };
    auto backfill = [&](int k) {
      return has_backfill(k) ? compared(bf_value[table_index(k)][n], bf_required[table_index(k)][n]) + " *"
                             : std::string();
    };
    if (has_backfill(0) || has_backfill(1)) {
      backfill_note = true;
      out.push_back(two_columns(Line().empty().empty(), pg, backfill(0), backfill(1)));
    }
    if (!overturning) continue;
    auto cellular = [&](int k) {
      return pg.CellularFlag[table_index(k)][n] == 1
                 ? compared(pg.CellularValue[table_index(k)][n], pg.CellularRequired[table_index(k)][n]) + " **"
                 : std::string();
    };
    if (pg.CellularFlag[0][n] == 1 || pg.CellularFlag[1][n] == 1) {
      cellular_note = true;
      out.push_back(two_columns(Line().empty().empty(), pg, cellular(0), cellular(1)));
    }
  }
}

std::string bearing(const SummaryPage& pg, int k, int r) {
  const size_t c = table_index(k), row = table_index(r);
  if (r > 0 && pg.ReactionKind[c] == kBearingNotMade) return kNotChecked;
  const double p1 = pg.BearingP1[c][row], qa = pg.BearingAllowable[c][row];
  const bool unbounded = toe_pressure_unbounded(pg, k, r);
  const std::string shown = unbounded ? data::funStrPad("∞", 8, 0) : n8(p1);
  std::string q = r > 0 && pg.ReactionKind[c] == 1 ? "qG=" + n8(p1)
                                                   : "P1=" + shown + " , P2=" + n8(pg.BearingP2[c][row]);
  return q + (unbounded || p1 > qa ? " ＞ qa=" : " ≦ qa=") + n8(qa);
}

void bearing_lines(std::vector<std::string>& out, const SummaryPage& pg) {
  for (int r = 0; r < pg.BearingRowCount && r < kRows; ++r) {
    Line line;
    if (r == 0)
      line.text("支持力");
    else
      line.empty();
    line.text(pg.BearingCaption[table_index(r)] + pg.BearingLevelCaption[table_index(r)]);
    out.push_back(two_columns(line, pg, bearing(pg, 0, r), bearing(pg, 1, r)));
  }
}

int slip_row_mask(const SummaryPage& pg, int r) {
  auto given = [&](int k) {
    return pg.SlipF[table_index(k)][table_index(r)] > kGiven && pg.SlipFa[table_index(k)][table_index(r)] > kGiven;
  };
  return (given(0) ? 1 : 0) + (!pg.column_empty(1) && given(1) ? 2 : 0);
}

void slip_lines(std::vector<std::string>& out, const SummaryPage& pg) {
  for (int r = 0; r < kRows; ++r) {
    const int mask = slip_row_mask(pg, r);
    if (mask == 0) continue;
    Line line;
    if (r == 0)
      line.text("直線すべり");
    else if (r == 1 || slip_row_mask(pg, 1) == 0)
      line.text("円弧すべり");
    else
      line.empty();
    line.text(pg.SlipCaption[table_index(r)]);
    line.text((mask & 1) ? f_compared(pg.SlipF[0][table_index(r)], pg.SlipFa[0][table_index(r)]) : "--------");
    out.push_back((mask & 2) ? line.end_text(f_compared(pg.SlipF[1][table_index(r)], pg.SlipFa[1][table_index(r)]))
                             : line.end());
  }
}

void section_lines(std::vector<std::string>& out, const Summary& sm, const SummaryPage& pg, int s) {
  Line heading;
  const bool named = pg.TideSlot >= 0 && pg.TideSlot < kTideSlots;
  const std::string tide = named ? sm.names.tide_name[table_index(pg.TideSlot)] : std::string();
  heading.text("《" + tide + "時" + l7(pg.TideElevation) + "m》");
  out.push_back(sm.SectionCount >= 2 ? heading.end_text(section_letter(s) + " 断面") : heading.end());
  out.push_back(two_columns(Line().empty().empty(), pg, case_name(sm, pg.Pattern[0]), case_name(sm, pg.Pattern[1])));
  bool backfill_note = false, cellular_note = false;
  point_lines(out, sm, pg, backfill_note, cellular_note, false);
  point_lines(out, sm, pg, backfill_note, cellular_note, true);
  bearing_lines(out, pg);
  if (pg.EccentricMask > 0)
    out.push_back(two_columns(Line().empty().text(pg.EccentricCaption), pg,
                              f_compared(pg.EccentricF[0], pg.EccentricFa[0]),
                              f_compared(pg.EccentricF[1], pg.EccentricFa[1])));
  slip_lines(out, pg);
  if (backfill_note) out.push_back(quoted(" *  裏込め抵抗による検討結果"));
  if (cellular_note) out.push_back(quoted(" ** セルラー中詰め抜け出しの検討結果"));
  out.push_back("");
  out.push_back("");
}

}  // namespace

std::string case_name(const Summary& sm, int pattern) {
  if (pattern < 0 || pattern >= kLoadPatterns) return "";
  const data::LoadCaseNames& names = sm.names.load_case_names;
  const size_t situation = table_index(pattern / 2);
  const std::string& direction =
      pattern % 2 == 0 ? names.inward_short[situation] : names.outward_short[situation];
  if (sm.PartialFactorMethod == 1) return names.state_short_partial[situation] + direction;
  return names.state_short_safety[situation] + "-" + direction;
}

std::vector<std::string> summary_table_lines(const Summary& sm) {
  std::vector<std::string> out;
  for (int p = 0; p < sm.PageCount && p < kSummaryPages; ++p) {
    for (int s = 0; s < sm.SectionCount && s < kSummarySections; ++s) section_lines(out, sm, sm.page(p, s), s);
    out.push_back("");
  }
  return out;
}

bool write_summary_table(const Summary& sm, const std::string& program_folder) {
  return text::write_lines(fs::resolve(program_folder, kTableFileName), summary_table_lines(sm));
}

}  // namespace qdx::summary
