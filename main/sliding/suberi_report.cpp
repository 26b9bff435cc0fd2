/*
 * Builds the straight-line sliding report and its drawing bundle. subMakeSuberiPDT writes a title,
 * a stamp line, a heading and a one-line form. Then, for each case that has a computed result, it
 * writes a heading naming the tide and situation, followed by geometry, vertical, horizontal and
 * judgement sections, and a reference to the case's figure, which subMakeSuberiPZK appends to the
 * bundle. Each section goes through Block, which writes a .PFM form line and then the numbered
 * fields of that form, formatted by funStrNum. Both files are closed with an end line, even when
 * no case was computed.
 */
#include "main/sliding/suberi_report.h"

#include "main/datastore/fixed_width_text.h"
#include "main/sliding/suberi_figure.h"
#include "platform/text/cp932.h"
#include "shared/report_lines.h"
#include "shared/report_stamp.h"

namespace qdx::sliding {

namespace {

// N and Nplus differ only in the fourth argument to funStrNum, 0 against 1; Nplus is used only for
// the tide level in the heading.
std::string N(double v, int w, int d) { return data::funStrNum(v, static_cast<int16_t>(w), static_cast<int16_t>(d), 0, 0); }
std::string Nplus(double v, int w, int d) { return data::funStrNum(v, static_cast<int16_t>(w), static_cast<int16_t>(d), 1, 0); }

// Field numbers always refer to the slots of the form written last, so each section must write its
// form line before its fields.
class Block {
 public:
  explicit Block(report::ReportFile& f) : f_(f) {}
  void form(const char* name) { f_.line_utf8(report::form_line(0, name)); }
  void field(int n, const std::string& utf8) { f_.line_utf8(report::field_line(n, utf8)); }
  void field(int n, double v, int w, int d) { field(n, N(v, w, d)); }

 private:
  report::ReportFile& f_;
};

// The pattern packs two choices: pattern / 2 picks the state and an odd pattern picks the outward
// direction. For example, pattern 3 gives state 1 with the outward name, and pattern 0 gives state
// 0 with the inward name, as in "H.W.L. 波圧時 波の山". The state names come from the partial-factor
// list when that method is on.
std::string heading(const SuberiReportInput& in, const SuberiCase& c) {
  const size_t slot = static_cast<size_t>(c.slot), s = static_cast<size_t>(c.pattern / 2);
  const bool outward = c.pattern % 2 == 1;
  const data::LoadCaseNames& n = *in.names;
  const std::string& situation = in.partial_factor_method != 0 ? n.state_name_partial[s] : n.state_name_safety[s];
  const std::string& direction = outward ? n.outward_name[s] : n.inward_name[s];
  return in.tide_names[slot] + Nplus(in.tide_levels[slot], 7, 3) + "m " + situation + "－" + direction;
}

// Form SB02 is chosen only when upperPart is exactly 1, while the L3/L2 and L2/L1 labels switch on
// any nonzero upperPart.
void geometry(Block& b, const SuberiResult& r, const SuberiInput& in) {
  const bool upper = r.upperPart != 0;
  b.form("QBT_SB13.PFM");
  b.field(1, r.h, 6, 3);
  b.field(2, r.L3, 6, 3);
  b.field(3, r.alphaDeg, 6, 3);
  b.field(4, upper ? "L3 " : "L2 ");
  b.form(r.upperPart == 1 ? "QBT_SB02.PFM" : "QBT_SB03.PFM");
  b.field(1, r.b1, 6, 3);
  b.field(2, r.L1, 6, 3);
  b.field(3, r.h2, 6, 3);
  b.field(4, r.L2, 6, 3);
  b.field(5, r.h, 6, 3);
  b.field(6, r.area, 7, 3);
  b.field(7, in.gammaSub, 6, 3);
  b.field(8, r.W1, 7, 3);
  b.field(9, r.V, 7, 3);
  b.field(10, r.sumW, 8, 3);
  b.field(11, upper ? "L2 " : "L1 ");
}

// An armour weight W2 above 0.0001 adds the SB09 detail form before the SB08 summary; otherwise
// only SB07 is written. The four trailing fields fill whichever summary form came last.
void vertical(Block& b, const SuberiResult& r, const SuberiInput& in) {
  if (r.W2 > 0.0001) {
    b.form("QBT_SB09.PFM");
    b.field(1, r.armourB, 6, 3);
    b.field(2, r.armourH, 6, 3);
    b.field(3, in.armourGammaSub, 5, 2);
    b.field(4, r.W2, 7, 3);
    b.form("QBT_SB08.PFM");
  } else {
    b.form("QBT_SB07.PFM");
  }
  b.field(1, r.V, 8, 3);
  b.field(2, r.W1, 7, 3);
  b.field(3, r.W2, 7, 3);
  b.field(4, r.sumW, 8, 3);
}

// Only kinds 2 and 3 print the inertia terms built from seismicK: H1 from the mound area and H2
// from the armour block. Every other kind prints H alone on SB04 and returns.
void horizontal(Block& b, const SuberiResult& r, const SuberiInput& in, int kind) {
  if (kind != 2 && kind != 3) {
    b.form("QBT_SB04.PFM");
    b.field(1, r.H, 8, 3);
    return;
  }
  b.form("QBT_SB05.PFM");
  b.field(2, r.area, 7, 3);
  b.field(3, in.gammaSat, 6, 3);
  b.field(4, in.seismicK, 4, 2);
  b.field(5, r.H1, 7, 3);
  // The same 0.0001 threshold as W2 decides whether the armour's SB12 detail appears before the
  // SB11 summary or SB10 stands alone.
  if (r.H2 > 0.0001) {
    b.form("QBT_SB12.PFM");
    b.field(1, r.armourB, 6, 3);
    b.field(2, r.armourH, 6, 3);
    b.field(3, in.armourGammaSat, 5, 2);
    b.field(4, in.seismicK, 4, 2);
    b.field(5, r.H2, 7, 3);
    b.form("QBT_SB11.PFM");
  } else {
    b.form("QBT_SB10.PFM");
  }
  b.field(1, r.H, 8, 3);
  b.field(2, r.H1, 7, 3);
  b.field(3, r.H2, 7, 3);
  b.field(4, r.sumH, 8, 3);
}

// Under the safety-factor method, F is printed against Fa. Under the partial-factor method, γR, R,
// S and their ratio are printed instead, and the ratio is judged against 1.0.
void judgement(Block& b, const SuberiResult& r, const SuberiInput& in, int16_t partial) {
  b.form(partial == 0 ? "QBT_SB06.PFM" : "QBT_SB14.PFM");
  b.field(1, r.sumW, 8, 3);
  b.field(2, r.alphaDeg, 6, 3);
  b.field(3, r.sumH, 8, 3);
  b.field(4, in.phi, 6, 3);
  // The stored values are compared as they are: F equal to Fa passes.
  if (partial == 0) {
    b.field(5, r.F, 6, 3);
    b.field(6, r.F >= r.Fa ? " ≧  " + N(r.Fa, 4, 2) + "  ..... OK" : " ＜  " + N(r.Fa, 4, 2) + "  ..... OUT");
    return;
  }
  b.field(5, r.gammaR, 4, 2);
  b.field(6, r.R, 8, 3);
  b.field(7, r.S, 8, 3);
  b.field(8, r.ratio, 6, 3);
  // A ratio of exactly 1.0 passes.
  b.field(9, r.ratio >= 1.0 ? " ≧  1.0  ..... OK" : " ＜  1.0  ..... OUT");
}

}  // namespace

// The numbers are not padded: slot 0 and pattern 0 give "B_SBR00.PZK".
std::string suberi_figure_name(const SuberiCase& c) {
  return "B_SBR" + std::to_string(c.slot) + std::to_string(c.pattern) + ".PZK";
}

SuberiReport subMakeSuberiPDT(const SuberiReportInput& in) {
  SuberiReport out;
  report::ReportFile& doc = out.document;
  doc.line_utf8("直線すべり");
  const SuberiStamp& s = in.stamp;
  doc.line(report::stamp_line({s.year, s.month, s.day, s.hour, s.minute, s.second}, text::to_cp932(s.data_file_name)));
  doc.line_utf8(report::heading(0, "直線すべりに対する検討"));
  doc.line_utf8(report::form_line(0, "1行.PFM"));
  // Only the first written case's one-line form gets argument 0; later ones get 1.
  bool first = true;
  const auto& cases = *in.cases;
  const auto& results = *in.results;
  // Cases and results are paired by index, and the loop stops at the shorter vector.
  for (size_t i = 0; i < cases.size() && i < results.size(); ++i) {
    const SuberiCase& c = cases[i];
    const SuberiResult& r = results[i];
    // A skipped case leaves `first` unchanged, so the first computed case still gets argument 0.
    if (!r.computed) continue;
    doc.line_utf8(report::heading(1, heading(in, c)));
    doc.line_utf8(report::form_line(first ? 0 : 1, "1行.PFM"));
    first = false;
    Block b(doc);
    geometry(b, r, *in.input);
    vertical(b, r, *in.input);
    horizontal(b, r, *in.input, c.pattern);
    judgement(b, r, *in.input, in.partial_factor_method);
    const std::string name = suberi_figure_name(c);
    doc.line(report::drawing_line(0, name));
    // Odd patterns are drawn mirrored.
    subMakeSuberiPZK(out.bundle, name, c, r, c.pattern % 2 == 1);
  }
  // With no computed case, the bundle holds only its end line, which the tests read as "$E".
  doc.line(report::end_line());
  out.bundle.line(report::end_line());
  return out;
}

}  // namespace qdx::sliding
