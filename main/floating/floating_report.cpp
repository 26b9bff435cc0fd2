#include "main/floating/floating_report.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "main/datastore/fixed_width_text.h"
#include "main/floating/caisson_dimensions.h"
#include "main/floating/report_numbers.h"
#include "platform/text/number_text.h"

namespace qdx::floating {

namespace {

std::string F2(double v) { return text::format_fixed(v, 2); }

class Lines {
 public:
  explicit Lines(report::ReportFile& doc) : doc_(doc) {}
  void line(const std::string& utf8) { doc_.line_utf8(utf8); }
  void field(int n, const std::string& utf8) {
    const char digits[3] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), 0};
    line(std::string(digits) + "  " + utf8);
  }
  void form(int layout, const std::string& name) { line("$" + std::to_string(layout) + "  " + name); }
  void keep(int n) { line("$R   " + std::to_string(n) + " "); }

 private:
  report::ReportFile& doc_;
};

const char* const kUnit = " (kN/m$U3$Z)";

std::string chamber_letter(int16_t chamber) { return std::string(1, static_cast<char>(64 + chamber)); }

std::string half_text(int16_t half) {
  if (half == 1) return "港外側";
  if (half == 2) return "港内側";
  return "";
}

std::string table_heading(const SolidList& list, int kind, const FloatingControl& c, const FloatingInput& names) {
  switch (kind) {
    case 0: return "01   ケーソン 重量・重心   γ=" + F3(list.UnitWeight[0]) + kUnit;
    case 1:
      return "01   バラスト材 重量・重心    " + chamber_letter(c.BallastChamber) + "室" + half_text(c.BallastHalf) +
             "に " + names.BallastName + " を " + F3(c.BallastThickness) + "m 投入する  γ=" +
             F2(c.BallastUnitWeight) + kUnit;
    case 2:
      return "01   安定材 重量・重心    全室に " + names.Stabilizer1Name + " を " + F3(c.Stabilizer1Thickness) +
             "m 投入する  γ=" + F2(c.Stabilizer1UnitWeight) + kUnit;
    case 3: return "01   浮力・浮心";
    default:
      return "01   安定材2 重量・重心    全室に " + names.Stabilizer2Name + " を " + F3(c.Stabilizer2Thickness) +
             "m 投入する  γ=" + F2(c.Stabilizer2UnitWeight) + kUnit;
  }
}

// Fields 03 to 10 of one part.
void part_fields(Lines& out, const SolidList& l, int i) {
  const int divisor = std::abs(static_cast<int>(l.Divisor[i]));
  const std::string share = divisor == 1 ? "     " : "×1/" + N(divisor, 1, 0);
  out.field(3, N(l.Width[i], 6) + "×" + N(l.Length[i], 6) + "×" + N(l.Height[i], 6) + share);
  out.field(4, N(l.Multiplier[i], 4, 0));
  out.field(5, N(l.Volume[i], 10));
  out.field(6, N(l.Weight[i], 10));
  out.field(7, N(l.CentreX[i], 8));
  out.field(8, N(l.MomentWx[i], 12));
  out.field(9, N(l.CentreY[i], 8));
  out.field(10, N(l.MomentWy[i], 12));
}

}  // namespace

void subFuyuJuryoTbl(report::ReportFile& doc, const SolidList& l, int kind, const FloatingControl& control,
                     const FloatingInput& names, const SolidList& mat) {
  if (l.Count <= 0) return;
  const int count = std::min<int>(l.Count, kSolidParts);
  Lines out(doc);
  const int n = 2 * count + 6;
  if (n < 50) out.keep(n);
  out.form(0, "2行.PFM");
  out.line(table_heading(l, kind, control, names));
  out.form(0, "MHM_FU00.PFM");
  out.line("$H  MHM_FU00.PFM");
  for (int i = 0; i < count; ++i) {
    if (!(std::fabs(l.Volume[i]) > 0.0001)) continue;
    // The names go with the first row of a group, judged against the part
    // before it whether or not that part was printed.
    if (i == 0 || l.Name1[i] != l.Name1[i - 1] || l.Name2[i] != l.Name2[i - 1]) {
      out.form(0, "MHM_FU01.PFM");
      out.field(1, l.Name1[i]);
      out.field(2, l.Name2[i]);
    } else {
      out.form(0, "MHM_FU03.PFM");
    }
    part_fields(out, l, i);
  }
  out.form(0, "MHM_FU02.PFM");
  out.field(1, N(l.TotalVolume, 10));
  out.field(2, N(l.TotalWeight, 10));
  out.field(3, N(l.TotalCentreX, 8));
  out.field(4, N(l.TotalMomentWx, 12));
  out.field(5, N(l.TotalCentreY, 8));
  out.field(6, N(l.TotalMomentWy, 12));
  out.line("$H  ");
  if (kind == 3 && mat.TotalWeight > 0.00001) {
    // The caisson row of the displaced volume takes in the mat under it.
    out.form(0, "2行.PFM");
    out.field(0, "  ※ケーソンの項目は、ケーソン部の摩擦増大マットを含む");
  }
}

void subMatJuryoTbl(report::ReportFile& doc, const SolidList& mat) {
  if (mat.Count <= 0) return;
  const int count = std::min<int>(mat.Count, kSolidParts);
  Lines out(doc);
  out.keep(2 * count + 4);
  out.form(0, "2行.PFM");
  out.line("01   摩擦増大マット 重量・重心  γ=" + F2(mat.UnitWeight[0]) + kUnit);
  out.form(0, "MHM_FU00.PFM");
  for (int i = 0; i < count; ++i) {
    out.form(0, "MHM_FU01.PFM");
    out.field(1, mat.Name1[i]);
    out.field(2, mat.Name2[i]);
    part_fields(out, mat, i);
  }
}

void subFuyuZentaiTbl(report::ReportFile& doc, const FloatingTotals& t) {
  Lines out(doc);
  int n = 5;
  for (int c = 1; c < kComponents; ++c)
    if (t.Weight[c] > 0) ++n;
  out.keep(n);
  out.form(0, "2行.PFM");
  out.line(t.Weight[4] > 0 ? "01   全体の重量・重心(摩擦増大マット厚分補正)" : "01   全体の重量・重心");
  out.form(0, "MHM_FU09.PFM");
  for (int c = 0; c < kComponents; ++c) {
    if (!(std::fabs(t.Weight[c]) > 0.00001)) continue;
    out.form(2, "MHM_FU10.PFM");
    out.field(1, t.Name[c]);
    out.field(2, N(t.Weight[c], 10));
    out.field(3, N(t.CentreX[c], 8));
    out.field(4, N(t.CentreY[c], 8));
    out.field(5, N(t.MomentWx[c], 12));
    out.field(6, N(t.MomentWy[c], 12));
  }
  out.form(2, "MHM_FU11.PFM");
  out.field(1, N(t.TotalWeight, 10));
  out.field(2, N(t.GravityX, 8));
  out.field(3, N(t.GravityY, 8));
  out.field(4, N(t.TotalMomentWx, 12));
  out.field(5, N(t.TotalMomentWy, 12));
}

namespace {

double mat_thickness(const SolidList& mat) { return mat.Count > 0 ? mat.Height[0] : 0; }

void draught_block(Lines& out, const CaissonDimensions& c, const SolidList& body, const SolidList& mat,
                   int16_t mat_option, double total_weight, double w0, double d) {
  if (c.footing_type == 5) {
    out.form(0, "MHM_FU13.PFM");
    out.field(1, N(total_weight, 10));
  } else {
    const int fs = footing_slot(c);
    const bool with_mat = mat.TotalWeight > 0 && mat_option == 1;
    out.form(0, with_mat ? "MHM_FU12.PFM" : "MHM_FU05.PFM");
    out.field(1, N(total_weight, 10));
    out.field(4, N(body.Volume[fs] + body.Volume[fs + 1], 8));
  }
  out.field(5, N(w0, 4, 1));
  out.field(6, N(c.B, 6));
  out.field(7, N(c.L, 6));
  out.field(8, N(d, 6));
  if (c.footing_type != 5 && mat.TotalWeight > 0 && mat_option == 1) {
    const int fs = footing_slot(c);
    out.field(9, N(body.Width[fs] * mat_thickness(mat) * body.Length[fs] * body.Multiplier[fs], 8));
  }
}

// A check of a value against its allowance: false when it is OUT, which
// ends the body on that line.
bool allowance_lines(Lines& out, double value, double allowance) {
  if (!(allowance > 0.0001)) return true;
  out.field(4, "≧ " + N(allowance, 6));
  if (value >= allowance) {
    out.field(5, "≧ " + N(allowance, 6) + " (m) ･････ OK");
    return true;
  }
  out.field(5, "＜ " + N(allowance, 6) + " (m) ･････ OUT");
  return false;
}

std::string term(const SolidList& l) { return F3(l.TotalWeight) + "×" + F3(l.TotalCentreX); }

void moment_balance(Lines& out, const FloatingCalculation& calc, const FloatingTotals& t, const SolidList& displaced) {
  const std::string total = F3(t.TotalWeight) + "×" + F3(t.GravityX);
  if (calc.Control.Stabilizer2Thickness >= 0.0001) {
    out.form(0, "MHM_FU15.PFM");
    out.field(1, term(calc.BodyList) + " + " + term(calc.BallastList));
    out.field(2, "   + " + term(calc.Stabilizer1List) + " + " + term(calc.Stabilizer2List) + " = " + term(displaced));
    out.field(3, total + " ≒ " + term(displaced));
    return;
  }
  out.form(0, "MHM_FU06.PFM");
  out.field(1, term(calc.BodyList) + " + " + term(calc.BallastList) + " + " + term(calc.Stabilizer1List) + " = " +
                   term(displaced));
  out.field(2, total + " ≒ " + term(displaced));
}

void waterplane(Lines& out, const CaissonDimensions& c, double I) {
  out.form(0, "MHM_FU07.PFM");
  const bool wide = c.B >= c.L;
  out.field(1, wide ? "B・L" : "L・B");
  out.field(2, N(wide ? c.B : c.L, 6));
  out.field(3, N(wide ? c.L : c.B, 6));
  out.field(4, N(I, 10));
}

void metacentric_check(Lines& out, const FloatingSummary& s) {
  out.form(0, "MHM_FU08.PFM");
  out.field(0, N(s.WaterplaneInertia, 10));
  out.field(1, N(s.DisplacedVolume, 10));
  out.field(2, N(s.GravityY, 6));
  out.field(3, N(s.BuoyancyY, 6));
  out.field(4, N(s.GM, 6));
  out.field(6, N(s.RequiredGM, 6));
  out.field(5, s.GM >= 0 ? "＞" : "＜");
  const bool ok = s.GM >= s.RequiredGM;
  out.field(7, ok ? "≧" : "＜");
  out.field(8, ok ? "OK" : "OUT");
}

}  // namespace

void FloatingReport::subFuyuPDT(int16_t block, const FloatingCalculation& calculation, const FloatingTotals& totals,
                                const SolidList& displaced, const FloatingSummary& summary,
                                const FloatingInput& input, int16_t flag) {
  write_body(flag == 0 ? Body::Before : Body::After, block, calculation, totals, displaced, summary, input);
}

void FloatingReport::subFuyuPDT2(int16_t block, const FloatingCalculation& calculation, const FloatingTotals& totals,
                                 const SolidList& displaced, const FloatingSummary& summary,
                                 const FloatingInput& input) {
  write_body(Body::Searched, block, calculation, totals, displaced, summary, input);
}

void FloatingReport::write_body(Body body, int16_t block, const FloatingCalculation& calc,
                                const FloatingTotals& totals, const SolidList& displaced,
                                const FloatingSummary& summary, const FloatingInput& input) {
  if (block < 0 || block >= kBlockSlots) return;
  const data::CaissonBlockData& caisson = data_.blocks.block_table[static_cast<size_t>(block)].caisson;
  const CaissonDimensions c = caisson_dimensions(caisson);
  const FloatingControl& ctl = calc.Control;
  Lines out(doc_);
  if (body == Body::After) {
    out.form(1, "2行.PFM");
    out.field(0, "不安定であるため、安定材を投入する。");
  } else {
    out.line("$M0 ケーソン浮遊時の安定計算");
    out.form(0, "1行.PFM");
  }
  if (body == Body::Before) {
    subFuyuJuryoTbl(doc_, calc.BodyList, 0, ctl, input, calc.MatList);
    subMatJuryoTbl(doc_, calc.MatList);
  }
  if (body == Body::Searched) subFuyuJuryoTbl(doc_, calc.BodyList, 0, ctl, input, calc.MatList);
  subFuyuJuryoTbl(doc_, calc.BallastList, 1, ctl, input, calc.MatList);
  subFuyuJuryoTbl(doc_, calc.Stabilizer1List, 2, ctl, input, calc.MatList);
  subFuyuJuryoTbl(doc_, calc.Stabilizer2List, 4, ctl, input, calc.MatList);
  if (body == Body::Searched) subMatJuryoTbl(doc_, calc.MatList);
  subFuyuZentaiTbl(doc_, totals);

  const double d = summary.Draught;
  draught_block(out, c, calc.BodyList, calc.MatList, input.MatOption, totals.TotalWeight,
                data_.conditions.water_unit_weight, d);

  out.form(0, calc.MatList.TotalWeight > 0.0001 ? "MHM_FU19.PFM" : "MHM_FU14.PFM");
  out.field(1, N(c.H, 7));
  out.field(2, N(d, 6));
  out.field(3, N(summary.Freeboard, 6));
  if (!allowance_lines(out, summary.Freeboard, summary.FreeboardAllowance)) return;
  out.field(6, N(mat_thickness(calc.MatList), 6));

  if (summary.MoundDepth > 0.0001) {
    out.form(0, "MHM_FU16.PFM");
    out.field(1, N(summary.MoundDepth, 6));
    out.field(2, N(d, 6));
    out.field(3, N(summary.InstallationMargin, 6));
    if (!allowance_lines(out, summary.InstallationMargin, summary.InstallationAllowance)) return;
  }

  subFuyuJuryoTbl(doc_, displaced, 3, ctl, input, calc.MatList);
  if (body == Body::Searched && ctl.BallastChamber != 0) moment_balance(out, calc, totals, displaced);
  waterplane(out, c, summary.WaterplaneInertia);
  metacentric_check(out, summary);

  const int16_t k = body == Body::Before ? 0 : 1;
  std::optional<FloatingFigure> figure =
      subMakeFuyuPZK(caisson, block, doc_, totals, displaced, ctl, summary, calc.MatList, k);
  if (figure) figures_.push_back(std::move(*figure));
}

}  // namespace qdx::floating
