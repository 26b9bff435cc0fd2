#include "main/summary/summary_report.h"

#include <cmath>

#include "main/datastore/fixed_width_text.h"
#include "main/summary/summary_table_file.h"
#include "platform/fs/names.h"
#include "shared/report_lines.h"
#include "shared/report_stamp.h"

namespace qdx::summary {
namespace {

constexpr const char* kDash = "────────";

// The numbers and texts of the report's fields.
class Pieces {
 public:
  explicit Pieces(const Summary& sm) : decimals_(static_cast<int16_t>(sm.ReportDecimals)) {}
  std::string V(double x, int w) const { return data::funStrNum(x, static_cast<int16_t>(w), decimals_, 0, 0); }
  static std::string L(double x) { return data::funStrNum(x, 7, 3, 1, 0); }
  static std::string T(const std::string& t, int w) { return data::funStrPad(t, static_cast<int16_t>(w), 1); }
  static std::string S(double f, double fa) { return f >= fa ? " ≧ " : " ＜ "; }

 private:
  int16_t decimals_;
};

std::string field(int n, const std::string& text) { return report::field_line(n, text); }

// The names of the report's headings, from the names of the run.
struct Titles {
  std::array<std::string, kTideSlots> tide;
  std::array<std::string, kLoadPatterns> case1, case2;
};

Titles titles(const Summary& sm) {
  Titles t;
  for (int s = 0; s < kTideSlots; ++s) t.tide[table_index(s)] = sm.names.tide_name[table_index(s)] + "時";
  const data::LoadCaseNames& n = sm.names.load_case_names;
  for (int p = 0; p < kLoadPatterns; ++p) {
    const size_t s = table_index(p / 2);
    const std::string& direction = p % 2 == 0 ? n.inward_short[s] : n.outward_short[s];
    if (sm.PartialFactorMethod == 1) {
      t.case1[table_index(p)] = n.state_short_partial[s];
      t.case2[table_index(p)] = direction;
    } else {
      t.case1[table_index(p)] = n.state_short_safety[s] + "-" + direction;
    }
  }
  return t;
}

template <typename T, size_t N>
std::string name_of(const std::array<T, N>& names, int i) {
  return i >= 0 && table_index(i) < N ? names[table_index(i)] : std::string();
}

// One block of the report: a page in one ground section.
class Block {
 public:
  Block(report::ReportFile& out, const Summary& sm, const Titles& t, const SummaryPage& pg, int section)
      : out_(out), sm_(sm), t_(t), pg_(pg), section_(section), p_(sm), two_(!pg.column_empty(1)),
        partial_(sm.PartialFactorMethod == 1) {
    for (int k = 0; k < kRows; ++k) slip_mask_[table_index(k)] = slip_row_mask(k);
  }

  void write() {
    count();
    heading();
    points(false);
    points(true);
    bearing();
    eccentric();
    slips();
    notes();
  }

 private:
  void line(const std::string& utf8) { out_.line_utf8(utf8); }
  void form(const char* one, const char* two, bool final) {
    const char* name = two_ ? two : one;
    line(final ? report::form_line_final(0, name) : report::form_line(0, name));
  }

  int slip_row_mask(int k) const {
    auto given = [&](int c) {
      return pg_.SlipF[table_index(c)][table_index(k)] > kGiven && pg_.SlipFa[table_index(c)][table_index(k)] > kGiven;
    };
    return (given(0) ? 1 : 0) + (two_ && given(1) ? 2 : 0);
  }
  bool backfill_any(int i, int least) const {
    return pg_.BackfillCode[0][table_index(i)] >= least || pg_.BackfillCode[1][table_index(i)] >= least;
  }
  bool backfill_one(int i) const {
    return pg_.BackfillCode[0][table_index(i)] == 1 || pg_.BackfillCode[1][table_index(i)] == 1;
  }
  bool cellular(int i) const {
    return pg_.CellularFlag[0][table_index(i)] == 1 || pg_.CellularFlag[1][table_index(i)] == 1;
  }

  // "$R": the printed rows of the block, which the viewer keeps on one page.
  void count() {
    int n = (partial_ ? 4 : 3) + 2 * sm_.PointCount;
    bool any_backfill = false, any_cellular = false;
    for (int i = 0; i < sm_.PointCount; ++i) {
      n += (backfill_any(i, 1) ? 1 : 0) + (backfill_one(i) ? 1 : 0) + (cellular(i) ? 1 : 0);
      any_backfill = any_backfill || backfill_any(i, 1);
      any_cellular = any_cellular || cellular(i);
    }
    for (int r = 0; r < rows(); ++r) n += pg_.ReactionKind[0] == 1 && r > 0 ? 3 : 4;
    if (pg_.EccentricMask > 0) ++n;
    for (int k = 0; k < kRows; ++k) n += slip_mask_[table_index(k)] > 0 ? 1 : 0;
    n += (any_backfill ? 1 : 0) + (any_cellular ? 1 : 0);
    // The count in the print's number style: a sign position before the
    // digits and a blank after them.
    line("$R   " + std::to_string(n) + " ");
  }

  int rows() const { return pg_.BearingRowCount < kRows ? pg_.BearingRowCount : kRows; }

  void heading() {
    line(report::form_line(0, "2行.PFM"));
    std::string h = "01    〔" + name_of(t_.tide, pg_.TideSlot) + Pieces::L(pg_.TideElevation) + "m〕 ";
    if (sm_.SectionCount >= 2) h += section_letter(section_) + " 断面";
    line(h);
    const int c0 = pg_.Pattern[0], c1 = pg_.Pattern[1];
    if (partial_) {
      form("MBM_MT04.PFM", "MBM_MT00.PFM", false);
      line(field(1, name_of(t_.case1, c0)));
      line(field(2, name_of(t_.case2, c0)));
      if (!two_) return;
      line(field(3, name_of(t_.case1, c1)));
      line(field(4, name_of(t_.case2, c1)));
      return;
    }
    form("MBM_MT09.PFM", "MBM_MT08.PFM", false);
    line(field(1, name_of(t_.case1, c0)));
    if (two_) line(field(3, name_of(t_.case1, c1)));
  }

  std::string point_name(int i) const {
    const std::string level = Pieces::L(pg_.PointY[table_index(i)]);
    if (sm_.PointNaming != 0) return "02  " + sm_.PointPrefix + data::funStrNum(i + 1, 2, 0, 0, 0) + "(" + level + "m)";
    return "02   " + std::string(1, static_cast<char>('a' + i)) + "点 (" + level + "m) ";
  }

  // Field 03 (column 0) or 04 (column 1) of a value and its required value.
  void value_line(int column, double f, double fa, const char* suffix) {
    const std::string number = column == 0 ? "03" : "04";
    if (std::fabs(f) < kGiven) return line(number + "      " + kDash);
    line(number + "     " + p_.V(f, 8) + Pieces::S(f, fa) + p_.V(fa, 5) + suffix);
  }
  void value_lines(const PerPoint<double>& f, const PerPoint<double>& fa, int i, const char* suffix) {
    value_line(0, f[0][table_index(i)], fa[0][table_index(i)], suffix);
    if (two_) value_line(1, f[1][table_index(i)], fa[1][table_index(i)], suffix);
  }

  void points(bool overturning) {
    for (int i = 0; i < sm_.PointCount; ++i) {
      const bool last = i == sm_.PointCount - 1;
      if (overturning)
        overturning_rows(i, last);
      else
        sliding_rows(i, last);
    }
  }

  void sliding_rows(int i, bool last) {
    const bool backfill = backfill_any(i, 1);
    if (backfill)
      form("MBM_MT25.PFM", "MBM_MT21.PFM", false);
    else
      form("MBM_MT05.PFM", "MBM_MT01.PFM", last);
    if (i == 0) line("01  滑  動");
    line(point_name(i));
    value_lines(pg_.SlideValue, pg_.SlideRequired, i, "");
    if (!backfill) return;
    backfill_note_ = true;
    form("MBM_MT05.PFM", "MBM_MT01.PFM", last);
    value_lines(pg_.BackfillSlideValue, pg_.BackfillSlideRequired, i, " *");
  }

  void overturning_rows(int i, bool last) {
    // On a one-case page only the first column decides the template.
    const bool b = two_ ? backfill_one(i) : pg_.BackfillCode[0][table_index(i)] == 1;
    const bool c = two_ ? cellular(i) : pg_.CellularFlag[0][table_index(i)] == 1;
    if (b || c)
      form("MBM_MT25.PFM", "MBM_MT21.PFM", false);
    else
      form("MBM_MT05.PFM", "MBM_MT01.PFM", last);
    if (i == 0) line("01  転  倒");
    line(point_name(i));
    value_lines(pg_.OverturnValue, pg_.OverturnRequired, i, "");
    if (backfill_one(i)) {
      backfill_note_ = true;
      if (c)
        form("MBM_MT25.PFM", "MBM_MT21.PFM", false);
      else
        form("MBM_MT05.PFM", "MBM_MT01.PFM", last);
      value_lines(pg_.BackfillOverturnValue, pg_.BackfillOverturnRequired, i, " *");
    }
    if (!cellular(i)) return;
    cellular_note_ = true;
    form("MBM_MT05.PFM", "MBM_MT01.PFM", last);
    value_lines(pg_.CellularValue, pg_.CellularRequired, i, " **");
  }

  struct BearingFields {
    int single, p1, p2, b, qa;
  };

  // The lines of one column of bearing row r.
  void bearing_column(int column, int r) {
    const BearingFields f = column == 0 ? BearingFields{5, 5, 9, 11, 6} : BearingFields{7, 7, 10, 12, 8};
    const size_t c = table_index(column), row = table_index(r);
    const double p1 = pg_.BearingP1[c][row], qa = pg_.BearingAllowable[c][row];
    const std::string unit = " kN/m$U2$Z       ";
    if (r > 0 && pg_.ReactionKind[c] == kBearingNotMade) {
      // The ground was not checked for this case: the word stands in the
      // first value's field, without values and without qa.
      line(field(f.single, std::string("    ") + kNotChecked));
      return;
    }
    const bool unbounded = toe_pressure_unbounded(pg_, column, r);
    if (r > 0 && pg_.ReactionKind[c] == 1) {
      line(field(f.single, "q$SG$Z=" + p_.V(p1, 8) + unit));
    } else {
      const char* mark = r > 0 ? "'=" : " =";
      line(field(f.p1, std::string("P$S1$Z") + mark + (unbounded ? data::funStrPad("∞", 8, 0) : p_.V(p1, 8)) + unit));
      line(field(f.p2, std::string("P$S2$Z") + mark + p_.V(pg_.BearingP2[c][row], 8) + unit));
      line(field(f.b, " b =" + p_.V(pg_.BearingWidth[c][row], 8) + (r > 0 ? " m        " : " m       ")));
    }
    if (qa > kGiven)
      line(field(f.qa, std::string(unbounded || p1 > qa ? "   ＞ qa =" : "   ≦ qa =") + p_.V(qa, 8) + " kN/m$U2$Z"));
  }

  void bearing() {
    for (int r = 0; r < rows(); ++r) {
      const bool last = r == rows() - 1 && pg_.EccentricMask == 0;
      const bool allowable = pg_.BearingAllowable[0][table_index(r)] >= kGiven ||
                             (two_ && pg_.BearingAllowable[1][table_index(r)] >= kGiven);
      if (pg_.ReactionKind[0] == 1 && r > 0)
        form("MBM_MT06.PFM", "MBM_MT02.PFM", last);
      else if (r > 0 || allowable)
        form("MBM_MT15.PFM", "MBM_MT14.PFM", last);
      else
        form("MBM_MT17.PFM", "MBM_MT16.PFM", last);
      if (r == 0) line("01  支持力");
      line(field(3, Pieces::T(pg_.BearingCaption[table_index(r)], 16)));
      line(field(4, Pieces::T(pg_.BearingLevelCaption[table_index(r)], 16)));
      bearing_column(0, r);
      if (two_) bearing_column(1, r);
    }
  }

  // A factor against its required value, or the dash line.
  void factor_line(int column, bool given, double f, double fa, const char* safety_label) {
    const std::string number = column == 0 ? "03" : "04";
    if (!given) return line(number + "      " + kDash);
    if (partial_) return line(number + "       " + p_.V(f, 6) + Pieces::S(f, fa) + p_.V(fa, 5));
    line(number + safety_label + p_.V(f, 6) + (f >= fa ? " ≧ Fa= " : " ＜ Fa= ") + p_.V(fa, 5));
  }

  void eccentric() {
    if (pg_.EccentricMask <= 0) return;
    form("MBM_MT05.PFM", "MBM_MT01.PFM", true);
    line(field(2, Pieces::T(pg_.EccentricCaption, 16)));
    factor_line(0, pg_.EccentricMask != 2, pg_.EccentricF[0], pg_.EccentricFa[0], "     F=");
    if (two_) factor_line(1, pg_.EccentricMask >= 2, pg_.EccentricF[1], pg_.EccentricFa[1], "     F=");
  }

  void slips() {
    for (int k = 0; k < kRows; ++k) {
      const int mask = slip_mask_[table_index(k)];
      if (mask <= 0) continue;
      form("MBM_MT07.PFM", "MBM_MT03.PFM", k == 0);
      if (k == 0) line("01  直線すべり");
      // The circular heading stands once, on the first circular row written.
      if (k == 1 || (k == 2 && slip_mask_[1] == 0)) line("01  円形すべり");
      line(field(2, Pieces::T(pg_.SlipCaption[table_index(k)], 12)));
      factor_line(0, mask != 2, pg_.SlipF[0][table_index(k)], pg_.SlipFa[0][table_index(k)], "  Fmin=");
      if (two_) factor_line(1, mask >= 2, pg_.SlipF[1][table_index(k)], pg_.SlipFa[1][table_index(k)], "  Fmin=");
    }
  }

  void notes() {
    if (backfill_note_) {
      line(report::form_line(0, "1行.PFM"));
      line("00     *  裏込め抵抗による検討結果");
    }
    if (cellular_note_) {
      line(report::form_line(0, "1行.PFM"));
      line("00     ** セルラー中詰め抜け出しの検討結果");
    }
  }

  report::ReportFile& out_;
  const Summary& sm_;
  const Titles& t_;
  const SummaryPage& pg_;
  int section_;
  Pieces p_;
  bool two_, partial_;
  std::array<int, kRows> slip_mask_{};
  bool backfill_note_ = false, cellular_note_ = false;
};

}  // namespace

report::ReportFile summary_report(const Summary& sm) {
  report::ReportFile out;
  out.line_utf8("検討結果のまとめ");
  const report::RunStamp stamp{sm.RunDate[0], sm.RunDate[1], sm.RunDate[2],
                               sm.RunTime[0], sm.RunTime[1], sm.RunTime[2]};
  out.line_utf8(report::stamp_line(stamp, sm.RunFileName));
  out.line_utf8(report::chapter_heading(0, "検討結果のまとめ"));
  out.line_utf8(report::form_line(0, "1行.PFM"));
  out.line_utf8("00    《検討結果のまとめ》");
  const Titles t = titles(sm);
  for (int p = 0; p < sm.PageCount && p < kSummaryPages; ++p)
    for (int s = 0; s < sm.SectionCount && s < kSummarySections; ++s) Block(out, sm, t, sm.page(p, s), s).write();
  out.line_utf8(report::end_line());
  return out;
}

std::string summary_report_path(const std::string& program_folder, const ReportNumberTable& numbers) {
  return fs::resolve(program_folder, numbers.file_name(kSummaryReportEntry, kSummaryReportName));
}

bool write_summary_report(const Summary& sm, const std::string& path) { return summary_report(sm).save(path); }

}  // namespace qdx::summary
