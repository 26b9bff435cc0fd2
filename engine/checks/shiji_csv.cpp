/*
 * Writes the per-case bearing CSV from results already held in CheckResults; nothing is
 * recalculated here. write_shiji_csv walks every tide slot and load pattern and skips cases that
 * case_studied rejects. For each remaining case it prints a heading, then the wall-base reaction
 * through put_wall_base, then one block per ground section through put_csv_section. Each line
 * shows a formula, the same formula with the stored numbers filled in, and the stored result. A
 * section picks the spread or composite reaction, then sand, clay or SCP capacity by its type;
 * types 2 and 4 add a second-layer spread and capacity.
 */
#include "engine/checks/shiji_csv.h"

#include <cstdio>
#include <string>

#include "engine/checks/base_reaction.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/report_sections.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// Value of design_standard that makes clay_factor_text multiply by γR. Any other standard under
// partial factors gets the 1/γR form.
constexpr int kHarbour = 1;

// Absolute value. The trapezoid lines print |e| for both eccentricities, so e = -0.250 shows as
// 0.250.
double magnitude(double v) { return v < 0 ? -v : v; }

// A resultant at the toe or outside the base: its lever arm (0, or below
// 0) and what that means, in place of the triangle's p1 = 2V / 3x and b',
// which would divide by 0 or come out negative.
void put_no_triangle(std::FILE* f, const BaseReaction& b) {
  // Separates a resultant outside the base from one exactly at its edge. It picks both the " < 0"
  // suffix and the closing sentence.
  const bool outside = resultant_beyond_toe(b);
  const char* beyond = outside ? " < 0" : "";
  // A negative e takes the reversed heading, whose arm is measured from the other edge and printed
  // as triangle_arm(b).
  if (b.e < 0) {
    text_printf(f, ",,三角形分布(逆偏心)\n");
    text_printf(f, ",,x' = b-x = %1.3f - %1.3f = %1.3f (m)%s\n", b.base_width, b.x, triangle_arm(b), beyond);
  } else {
    text_printf(f, ",,三角形分布(通常偏心)\n");
    text_printf(f, ",,x = %1.3f (m)%s\n", b.x, beyond);
  }
  // Both endings give p1 = ∞; only the wording for outside versus at the edge differs.
  text_printf(f, outside ? ",,合力の作用位置が壁体底面の外にあり、地盤反力は求まらない (p1 = ∞)\n"
                         : ",,合力の作用位置が壁体底面の端にあり、地盤反力は求まらない (p1 = ∞)\n");
}

// A lifted wall keeps the lines of x and e, which divide by its upward V:
// they show the dashes, and its V with what that means follows in place of
// any diagram.
void put_lifted_lines(std::FILE* f, const BaseReaction& b) {
  // Mv, Mh and V are still printed, so the reader sees the values that produced the lift.
  text_printf(f, ",, x = (Mv-Mh)/V = (%1.3f-%1.3f)/%1.3f = %s (m)\n", b.mv, b.mh, b.v, kNotComputed);
  text_printf(f, ",, e = b/2-x = %1.3f/2.0 - %s = %s (m)\n", b.base_width, kNotComputed, kNotComputed);
  text_printf(f, ",,V = %1.3f (kN/m) < 0、%s\n", b.v, sj(kLiftedResultantText));
  text_printf(f, ",,壁体が浮き上がり、地盤反力は求まらない (p1 = ∞)\n");
}

void put_distribution(std::FILE* f, const BaseReaction& b) {
  // Covers both eccentricities; the sign of e decides which branch below prints the triangle.
  const bool triangle = b.state == kTriangle || b.state == kReversedTriangle;
  // Checked first because a resultant at or past the toe may still carry a triangle state, and its
  // p1 = 2V/3x would use a zero or negative arm.
  if (resultant_at_or_beyond_toe(b)) {
    put_no_triangle(f, b);
  } else if (b.state == kTrapezoid || b.state == kReversedTrapezoid) {
    text_printf(f, ",,台形分布\n");
    text_printf(f, ",,p1 = (1+6*e/b)*(v/b) = (1.0+6.0*%1.3f/%1.3f)*(%1.3f/%1.3f) = %1.3f (kN/m2)\n", magnitude(b.e),
                b.base_width, b.v, b.base_width, b.p1);
    text_printf(f, ",,p2 = (1-6*e/b)*(v/b) = (1.0-6.0*%1.3f/%1.3f)*(%1.3f/%1.3f) = %1.3f (kN/m2)\n", magnitude(b.e),
                b.base_width, b.v, b.base_width, b.p2);
    text_printf(f, ",, b = %1.3f (m)\n", b.b);
  } else if (triangle && b.e < 0) {
    text_printf(f, ",,三角形分布(逆偏心)\n");
    text_printf(f, ",,x' = b-x = %1.3f - %1.3f = %1.3f (m)\n", b.base_width, b.x, b.x_dash);
    text_printf(f, ",,p1 = 2/3*v/x = 2.0/3.0* %1.3f / %1.3f = %1.3f (kN/m2)\n", b.v, b.x_dash, b.p1);
    text_printf(f, ",,p2 = 0.000 (kN/m2)\n");
    text_printf(f, ",,b' = 3*x' = 3.0 * %1.3f = %1.3f (m)\n", b.x_dash, b.b);
  } else if (triangle && b.e > 0) {
    text_printf(f, ",,三角形分布(通常偏心)\n");
    text_printf(f, ",,p1 = 2/3*v/x = 2.0/3.0* %1.3f / %1.3f = %1.3f (kN/m2)\n", b.v, b.x, b.p1);
    text_printf(f, ",,p2 = 0.000 (kN/m2)\n");
    text_printf(f, ",,b' = 3*x' = 3.0 * %1.3f = %1.3f (m)\n", b.x, b.b);
  } else {
    text_printf(f, ",,等分布\n");
    text_printf(f, ",,p1 = p2 = v/b = %1.3f / %1.3f = %1.3f (kN/m2)\n", b.v, b.base_width, b.p1);
  }
}

void put_wall_base(std::FILE* f, const BaseReaction& b) {
  text_printf(f, ",【底面反力】\n");
  // A lifted wall takes its own lines and stops here, so neither the stored x and e nor any
  // distribution is printed.
  if (wall_lifted(b)) {
    put_lifted_lines(f, b);
    return;
  }
  text_printf(f, ",, x = (Mv-Mh)/V = (%1.3f-%1.3f)/%1.3f = %1.3f (m)\n", b.mv, b.mh, b.v, b.x);
  text_printf(f, ",, e = b/2-x = %1.3f/2.0-%1.3f = %1.3f (m)\n", b.base_width, b.x, b.e);
  put_distribution(f, b);
}

// The three lines of a spread reaction; a third weight term is not shown.
void put_spread(std::FILE* f, const BaseReaction& b, const LoadSpread& s) {
  // θ comes from the base reaction, and θ1 and θ2 fill the 30±θ angles. The widths, depth and
  // pressures come from the section's LoadSpread.
  text_printf(f, ",,θ = tan-1(H/V) = tan-1(%1.3f/%1.3f) = %1.1f (度)\n", b.h, b.v, b.theta_deg);
  text_printf(f, ",,b1 = b + D*{tan(30+θ)+tan(30-θ)} = %1.3f + %1.3f*{tan(30+%1.1f)+tan(30-%1.1f)} = %1.3f (m)\n",
              s.b, s.depth, b.theta1_deg, b.theta2_deg, s.b1);
  // γ'D is shown as two weight-by-thickness products, g1·t1 + g2·t2. p1' and p2' share them and
  // differ only in p1 versus p2.
  text_printf(f, ",,p1' = b/b1*p1+γ'D = %1.3f/%1.3f*%1.3f + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) \n", s.b, s.b1,
              s.p1, s.g1, s.t1, s.g2, s.t2, s.p1s);
  text_printf(f, ",,p2' = b/b1*p2+γ'D = %1.3f/%1.3f*%1.3f + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) \n", s.b, s.b1,
              s.p2, s.g1, s.t1, s.g2, s.t2, s.p2s);
}

void put_limit_width(std::FILE* f, const GroundLevels& levels, const LimitShoulderWidth& w) {
  // Indexed by limit_case 1..3. Any other value prints no conclusion line.
  static const char* const kConclusions[] = {
      ",,「捨石マウンド底面に作用する地盤反力」より算定する\n",
      ",,上層地盤は有限となるが、基礎形状より「二層地盤の境界面に作用する地盤反力」を用いて算定する\n",
      ",,「二層地盤の境界面に作用する地盤反力」より算定する\n"};
  // lower_kind 0 prints the sand heading; any other value prints clay.
  text_printf(f, w.lower_kind == 0 ? ",,限界法肩幅（砂）\n" : ",,限界法肩幅（粘土）\n");
  text_printf(f, ",,Ln/B=%1.3f    Ln=%1.3f (m)\n", w.ln_ratio, w.ln);
  // avail, the width printed as l + s/2, is the value set against Ln.
  text_printf(f, ",,上層地盤の水平幅 = l+s/2 = %1.3f+%1.3f/2 = %1.3f (m)\n", w.l, w.s, w.avail);
  if (levels.limit_case >= 1 && levels.limit_case <= 3) text_printf(f, "%s", sj(kConclusions[levels.limit_case - 1]));
}

void put_composite(std::FILE* f, const BaseReaction& b, const GroundLevels& levels, const MoundBottomReaction& m) {
  // x is the lever arm lever_b and e0 the eccentricity e_used, the same values put_gosei_hanryoku
  // shows in the report.
  const double d = levels.d, x = b.lever_b, e0 = b.e_used;
  text_printf(f, ",,合成地盤反力\n");
  text_printf(f, ",,θ = tan-1(H/V) = tan-1(%1.3f/%1.3f) = %1.1f (度)\n", b.h, b.v, b.theta_deg);
  text_printf(f, ",,Lf1 = x+D・tan(30°+θ) = %1.3f + %1.3f*tan(30°+%1.1f) = %1.3f (m)\n", x, d, b.theta1_deg, m.lf1);
  text_printf(f, ",,Lf2 = x+D・tan(30°-θ) = %1.3f + %1.3f*tan(30°-%1.1f) = %1.3f (m)\n", x, d, b.theta2_deg, m.lf2);
  // q' spreads the load 2x·q over Lf1+Lf2. For x = 1, Lf1+Lf2 = 4 and q = 100 this gives 50.
  text_printf(f, ",,q' = 2・x/(Lf1+Lf2)・q = 2.0*%1.3f/(%1.3f+%1.3f)*%1.3f = %1.3f (kN/m2)\n", x, m.lf1, m.lf2,
              b.q_dash, m.q_mb);
  text_printf(f, ",,qR = γ2・D = %1.3f*%1.3f + %1.3f*%1.3f = %1.3f (kN/m2)\n", m.g_dry, m.t_dry, m.g_wet, m.t_wet,
              m.q_r);
  text_printf(f, ",,LR1 = B/2 + l1 + s1/2 = %1.3f/2 + %1.3f + %1.3f/2 = %1.3f (m)\n", b.base_width, m.l_toe, m.s_toe,
              m.lr1);
  text_printf(f, ",,LR2 = B/2 + l2 + s2/2 = %1.3f/2 + %1.3f + %1.3f/2 = %1.3f (m)\n", b.base_width, m.l_heel,
              m.s_heel, m.lr2);
  text_printf(f, ",,P = q'(Lf1+Lf2) + qR(LR1+LR2) = %1.3f*(%1.3f+%1.3f) + %1.3f*(%1.3f+%1.3f) = %1.3f (kN/m)\n",
              m.q_mb, m.lf1, m.lf2, m.q_r, m.lr1, m.lr2, m.p);
  text_printf(f,
              ",,M1 = 1/2・q'・Lf1^2 + 1/2・qR(LR1-e)^2 = 1/2*%1.3f*%1.3f^2 + 1/2*%1.3f*(%1.3f-%1.3f)^2 = %1.3f "
              "(kN・m/m)\n",
              m.q_mb, m.lf1, m.q_r, m.lr1, e0, m.m1);
  text_printf(f,
              ",,M2 = 1/2・q'・Lf2^2 + 1/2・qR(LR2+e)^2 = 1/2*%1.3f*%1.3f^2 + 1/2*%1.3f*(%1.3f+%1.3f)^2 = %1.3f "
              "(kN・m/m)\n",
              m.q_mb, m.lf2, m.q_r, m.lr2, e0, m.m2);
  // For P = 100 and M1 = M2 = 25, qG = 10000/(2·10²) = 50, and L1 = L2 = 2/100·5·10 = 1.0 m.
  text_printf(f, ",,qG = P^2/( 2(√M1 + √M2)^2 ) = %1.3f^2 / 2*(sqrt(%1.3f)+sqrt(%1.3f))^2 = %1.3f (kN/m2)\n", m.p,
              m.m1, m.m2, m.q_g);
  text_printf(f,
              ",,L1 = 2/P・√M1・( √M1 + √M2 ) = 2/%1.3f * sqrt(%1.3f) * ( sqrt(%1.3f) + sqrt(%1.3f) ) = %1.3f (m)\n",
              m.p, m.m1, m.m1, m.m2, m.l1g);
  text_printf(f,
              ",,L2 = 2/P・√M2・( √M1 + √M2 ) = 2/%1.3f * sqrt(%1.3f) * ( sqrt(%1.3f) + sqrt(%1.3f) ) = %1.3f (m)\n",
              m.p, m.m2, m.m1, m.m2, m.l2g);
  // The sum is computed at print time from the two stored lengths.
  text_printf(f, ",,L1+L2 = %1.3f + %1.3f = %1.3f (m)\n", m.l1g, m.l2g, m.l1g + m.l2g);
}

// The sand formula as computed: the safety-factor method divides by F, the
// partial-factor method halves the Nγ term and multiplies by γR; factor
// mode 1 weighs the overburden of the Nq term by Nq − 1.
void put_sand(std::FILE* f, const Run& run, const SandBearing& s) {
  // Indexed [method][mode]: row 0 is the safety-factor method and row 1 the partial-factor method,
  // and column 1 prints (Nq-1). All four formats take the same fifteen numbers in the same order,
  // so a single call serves each.
  static const char* const kFormulas[2][2] = {
      {",,qa = 1/F(β・γ1・B・Nγ + γ2・D・Nq)+γ2・D = 1/%1.1f*(%1.2f*%1.3f*%1.3f*%1.2f + "
       "(%1.3f*%1.3f+%1.3f*%1.3f)*%1.2f) + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2)\n",
       ",,qa = 1/F(β・γ1・B・Nγ + γ2・D・(Nq-1))+γ2・D = 1/%1.1f*(%1.2f*%1.3f*%1.3f*%1.2f + "
       "(%1.3f*%1.3f+%1.3f*%1.3f)*(%1.2f-1.0)) + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2)\n"},
      {",,qa = γR(1/2・β・γ1・B・Nγ + γ2・D・Nq)+γ2・D = %1.2f*(0.5*%1.2f*%1.3f*%1.3f*%1.2f + "
       "(%1.3f*%1.3f+%1.3f*%1.3f)*%1.2f) + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2)\n",
       ",,qa = γR(1/2・β・γ1・B・Nγ + γ2・D・(Nq-1))+γ2・D = %1.2f*(0.5*%1.2f*%1.3f*%1.3f*%1.2f + "
       "(%1.3f*%1.3f+%1.3f*%1.3f)*(%1.2f-1.0)) + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2)\n"}};
  const int method = uses_partial_factors(run) ? 1 : 0;
  // Any factor_mode other than 1 takes the plain Nq column.
  const int mode = s.factor_mode == 1 ? 1 : 0;
  text_printf(f, ",,砂のqa\n");
  text_printf(f, kFormulas[method][mode], s.f, s.beta, s.gamma_1, s.width, s.n_gamma, s.g1, s.t1_dry, s.g1_sub,
              s.t1_wet, s.n_q, s.g2, s.t2_dry, s.g2_sub, s.t2_wet, s.qa);
}

// How the clay formula applies its factor: the safety factor F divides;
// under the partial-factor method the harbour standard multiplies by γR,
// the fishing-port standard divides by it.
struct ClayFactorText {
  const char* symbol;  // before the bracket of the formula
  const char* value;   // before the bracket of the numbers
};

// The value string is spliced into the format, so its conversion consumes c.f as a printed number.
ClayFactorText clay_factor_text(const Run& run) {
  if (!uses_partial_factors(run)) return {"1/F", "1/%1.1f"};
  if (run.design.design_standard == kHarbour) return {"γR", "%1.2f"};
  return {"1/γR", "1/%1.2f"};
}

void put_clay(std::FILE* f, const Run& run, const ClayBearing& c) {
  const ClayFactorText factor = clay_factor_text(run);
  // Formats are built at run time, so the argument order must follow the spliced text. c.f comes
  // first in the simple form, and after the two coefficients in the practical form.
  const std::string lead = std::string(",,qa = ") + factor.symbol;
  text_printf(f, ",,粘土のqa\n");
  // formula 0 is the 5.52·Co form; any other value takes the k·B + Co form.
  if (c.formula == 0) {
    const std::string format = lead + "(5.52・Co)+γ2・D = " + factor.value +
                               "*(5.52*%1.3f) + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) \n";
    text_printf(f, format.c_str(), c.f, c.c0, c.g2, c.t2_dry, c.g2_sub, c.t2_wet, c.qa);
    return;
  }
  const std::string format = lead + "(%1.3f・k・B+%1.2f・Co)+γ2・D = " + factor.value +
                             "*(%1.3f*%1.3f*%1.3f+%1.2f*%1.3f) + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) \n";
  text_printf(f, format.c_str(), c.coef_kb, c.coef_c, c.f, c.coef_kb, c.k, c.width, c.coef_c, c.c0, c.g2, c.t2_dry,
              c.g2_sub, c.t2_wet, c.qa);
}

void put_scp(std::FILE* f, const ScpBearing& s) {
  text_printf(f, ",,SCPのqa\n");
  // qas runs over two lines. The second is padded with spaces and carries the overburden terms, Nq
  // and the result.
  text_printf(f, ",,qas = 1/F・αs・(β・γ1・B・Nγ + γ2・D・Nq) = 1/%1.1f*%1.2f*(%1.2f*%1.3f*%1.3f*%1.2f \n", s.fs,
              s.alpha, s.beta, s.gamma_s, s.width, s.n_gamma);
  text_printf(f,
              ",,                                                + (%1.3f*%1.3f+%1.3f*%1.3f + "
              "%1.3f*%1.3f+%1.3f*%1.3f)*%1.2f) = %1.3f (kN/m2)\n",
              s.t_a, s.g_a, s.t_a_sub, s.g_a_sub, s.t_b, s.g_b, s.t_b_sub, s.g_b_sub, s.n_q, s.qas);
  // qac is computed from the clay part and weighted by (1-αs), so it and qas share the same α.
  text_printf(f,
              ",,qac = 1/F(%1.3f・k・B+%1.2f・Co)+(1-αs) = 1/%1.1f*(%1.3f*%1.3f*%1.3f+%1.2f*%1.3f)*(1-%1.2f) = %1.3f "
              "(kN/m2) \n",
              s.coef_kb, s.coef_c, s.fc, s.coef_kb, s.k, s.width, s.coef_c, s.c0, s.alpha, s.qac);
  // qa adds the sand part, the clay part and the overburden γ2·D.
  text_printf(f, ",,qa = qas + qac + γ2・D = %1.3f + %1.3f + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) \n", s.qas, s.qac,
              s.ob_g, s.ob_dry, s.ob_g_sub, s.ob_wet, s.qa);
}

void put_csv_section(std::FILE* f, const Run& run, const BearingResult& r, int i) {
  const int type = run.design.ground[i].section_type;
  // Types outside 1..5 write nothing, not even the section heading.
  if (type < 1 || type > 5) return;
  const GroundLevels& levels = r.levels[i];
  text_printf(f, ",,%c断面\n", 'A' + i);
  // The bearing stage skipped the case: its members hold the zeros of the
  // reset, whose formulas would divide 0 by 0 and show angles never used.
  if (r.base.negative == 1) {
    text_printf(f, ",,地盤反力が求まらないため、支持力は計算できない\n\n");
    return;
  }
  // A limit width, when one was judged, is printed before the reaction it chose.
  if (levels.limit_case > 0) put_limit_width(f, levels, r.limit[i]);
  if (levels.composite_used == 0) {
    text_printf(f, ",,捨石底面の反力\n");
    put_spread(f, r.base, r.spread[i][0]);
  } else {
    put_composite(f, r.base, levels, r.mound_bottom[i]);
  }
  // Types 1, 2 and 4 have sand on top, 3 is clay and 5 is SCP.
  if (type == 1 || type == 2 || type == 4) put_sand(f, run, r.sand[i]);
  if (type == 3) put_clay(f, run, r.clay[i]);
  if (type == 5) put_scp(f, r.scp[i]);
  // Types 2 and 4 have a second layer: first spread[i][1], then clay for type 2 or SCP for type 4.
  if (type == 2 || type == 4) {
    text_printf(f, ",,2層目の反力\n");
    put_spread(f, r.base, r.spread[i][1]);
    if (type == 2) put_clay(f, run, r.clay[i]);
    else put_scp(f, r.scp[i]);
  }
  // The blank line separates sections in the spreadsheet.
  text_printf(f, "\n");
}

}  // namespace

// Returns 0 on every path.
int write_shiji_csv(const Run& run, const CheckResults& checks) {
  text::CFile out = open_output(run, "各ケースの支持力.CSV");
  std::FILE* f = out.get();
  for (int t = 0; t < kTideSlots; ++t)
    for (int j = 0; j < kLoadPatterns; ++j) {
      // Patterns run fastest, so slot t and pattern j give kLoadPatterns·t + j. This matches
      // kLoadPatterns·slot + 2·situation + side in the report.
      const int c = kLoadPatterns * t + j;
      if (!case_studied(run, c)) continue;
      const BearingResult& r = checks.bearing[c];
      text_printf(f, " %s %+7.3fm %s\n", run.tide_report_name[t].c_str(), run.design.tide_level[t],
                  sj(pattern_text(j)));
      put_wall_base(f, r.base);
      text_printf(f, "\n,【支持地盤】\n");
      // Sections are counted from 0 and lettered A, B and on in put_csv_section.
      for (int i = 0; i < section_count(run); ++i) put_csv_section(f, run, r, i);
      text_printf(f, "\n");
    }
  return 0;
}

}  // namespace qdx::engine
