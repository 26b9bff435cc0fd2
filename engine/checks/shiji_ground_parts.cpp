/*
 * Writes the parts of the bearing report for one ground section. Each part names a form with
 * put_form or put_form_with_drawing, then prints two-digit field numbers followed by values.
 * put_bunsan_hanryoku, put_genkai_katahaba and put_gosei_hanryoku show the reaction reaching the
 * ground. put_shiji_sand, put_shiji_clay and put_shiji_scp show the allowable capacity and end in
 * put_judgement, which compares qa with p1. Only the sand path writes to the drawing bundle, and
 * only when φ is derived from the soil layers.
 */
#include "engine/checks/shiji_ground_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/checks/ground_reaction_drawings.h"
#include "engine/checks/report_sections.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// "＞"/"OUT" when qa is below the pressure, else "≦" and the OK text.
void put_judgement(std::FILE* f, int field, double qa, double p1, const char* ok) {
  // Equal values pass, so qa = p1 prints ≦ and the OK text. The two lines use field and field+1,
  // for example 16 and 17.
  if (qa < p1) text_printf(f, "%02d  ＞\n%02d  OUT\n", field, field + 1);
  else text_printf(f, "%02d  ≦\n%02d  %s\n", field, field + 1, ok);
}

// The load on the wall base (H, V, θ1), or the note of a uniform reaction
// spread without inclination.
bool put_uniform_note(std::FILE* f, const Run& run, const BaseReaction& base) {
  // Applies only to a uniform reaction with spread_angle_negative_e equal to 1. Returning false
  // tells the caller to print the load form itself.
  if (base.state != kUniform || run.design.spread_angle_negative_e != 1) return false;
  put_form(f, 0, "1行.PFM");
  text_printf(f, "00    反力は等分布とするため、θは 0°とする。\n");
  return true;
}

// A ratio shown beside a formula; 0 where the divisor is 0 (a case reset
// before its bearing was computed), never inf or nan.
double shown_ratio(double numerator, double divisor) { return divisor == 0 ? 0 : numerator / divisor; }

// The clay practical formula's range line.
void put_clay_range(std::FILE* f, int formula, double k, double c0, double width) {
  // Formulas 1 and 2 show H/B = c0/(k·B) for the two ranges; any other value shows the inverse
  // against 4.0. For c0 = 20, k = 5 and B = 2 these read 2.000 or 0.500.
  if (formula == 1)
    text_printf(f, "00  (H/B≧0.4の場合)  H/B = c$So$Z/(k・B) =%6.3f\n", shown_ratio(c0, k * width));
  else if (formula == 2)
    text_printf(f, "00  (H/B＜0.4の場合)  H/B = c$So$Z/(k・B) =%6.3f\n", shown_ratio(c0, k * width));
  else
    text_printf(f, "00  (k・B/c$So$Z≦4.0)  k・B/c$So$Z =%6.3f\n", shown_ratio(k * width, c0));
}

void put_phi_from_layers(std::FILE* f, const GroundSection& g) {
  // weight_input_mode 1 shifts each form number by one: 63, 65 and 67 in place of 62, 64 and 66.
  const int k = g.weight_input_mode == 1 ? 1 : 0;
  // The clamp keeps the loop inside layers when layer_count is negative or exceeds kSoilLayers.
  const int count = std::clamp(g.layer_count, 0, kSoilLayers);
  put_form_with_drawing(f, "MBM_SJ61.PFM", "MBM_SJ61.PZK");
  text_printf(f, "$0  MBM_SJ%02d.PFM\n", 62 + k);
  text_printf(f, "$0  MBM_SJ%02d.PFM\n", 64 + k);
  // The first layer's elevation alone opens the table; each later layer prints a full row.
  text_printf(f, "01  %+7.2f\n", count > 0 ? g.layers[0].elevation : 0.0);
  for (int i = 1; i < count; ++i) {
    const SoilLayer& l = g.layers[i];
    text_printf(f, "$0  MBM_SJ%02d.PFM\n", 64 + k);
    text_printf(f, "01  %+7.2f\n02  %7.1f\n03  %7.2f\n", l.elevation, l.n_value, l.thickness);
    text_printf(f, "04  %7.2f\n05  %7.2f\n06  %7.1f\n", l.unit_weight, l.overburden, l.phi);
  }
  text_printf(f, "$0  MBM_SJ%02d.PFM\n", 66 + k);
  // The means and the adopted φ close the table after every layer row.
  text_printf(f, "02  %7.1f\n06  %7.1f\n", g.layer_mean_n, g.layer_mean_phi);
  put_form(f, 0, "2行.PFM");
  text_printf(f, "01     よって、φ=%4.1f とする。\n", g.adopted_phi);
}

void put_friction_angle(std::FILE* f, const Run& run, const SandBearing& s, int load_case, int section,
                        std::FILE* bundle) {
  // phi_formula 1..5 share one form and 6 prints only the adopted φ. Any other value derives φ
  // from the layer table and adds its drawing to the bundle.
  if (s.phi_formula >= 1 && s.phi_formula <= 5) {
    put_form_with_drawing(f, "MBM_SJ13.PFM", "MBM_SJ13.PZK");
    text_printf(f, "00  %5.1f\n01  %3d\n02  %3d\n03  %4.1f\n04  %3.0f\n", s.n, s.phi_a, s.phi_b, s.phi_calc, s.phi);
    return;
  }
  if (s.phi_formula == 6) {
    put_form(f, 0, "MBM_SJ14.PFM");
    text_printf(f, "04  %3.0f\n", s.phi);
    return;
  }
  const GroundSection& g = run.design.ground[section];
  put_phi_from_layers(f, g);
  write_jibf_pzk(run, f, g, load_case, section, bundle);
}

// The overburden of the Nq term continued by the soil cover, on lines 11/12.
void put_sand_nq_term(std::FILE* f, const SandBearing& s) {
  // split1 chooses the upper overburden: 1 shows both dry and submerged products, 0 submerged
  // only, any other value dry only. split2 maps the same way for the term after the bracket.
  const bool mode1 = s.factor_mode == 1;
  if (s.split1 == 1) {
    text_printf(f, "11  (%6.3f×%6.3f+%6.3f×%6.3f)\n", s.g1, s.t1_dry, s.g1_sub, s.t1_wet);
    // In mode 1 the brace closes after (Nq-1); otherwise a bracket closes after Nq, with matching
    // padding on the next field.
    text_printf(f, mode1 ? "12  ×(%6.2f-1.0) } " : "12  ×%6.2f) ", s.n_q);
  } else {
    const double g = s.split1 == 0 ? s.g1_sub : s.g1;
    const double t = s.split1 == 0 ? s.t1_wet : s.t1_dry;
    text_printf(f, mode1 ? "11  %6.3f×%6.3f×(%6.2f-1.0) }\n" : "11  %6.3f×%6.3f×%6.2f)\n", g, t, s.n_q);
    text_printf(f, mode1 ? "12           " : "12   ");
  }
  if (s.split2 == 0) text_printf(f, "+ %6.3f×%6.3f\n", s.g2_sub, s.t2_wet);
  else if (s.split2 == 1) text_printf(f, "+ %6.3f×%6.3f+%6.3f×%6.3f\n", s.g2, s.t2_dry, s.g2_sub, s.t2_wet);
  else text_printf(f, "+ %6.3f×%6.3f\n", s.g2, s.t2_dry);
}

}  // namespace

int put_bunsan_hanryoku(std::FILE* f, const Run& run, const BaseReaction& base, const LoadSpread& spread,
                        const GroundLevels& levels, int show_load, int layer) {
  put_form(f, 0, "1行.PFM");
  // With no limit case, the heading shows the level of the face: bottom_level for layer 0,
  // lower_level otherwise. Any limit case names the two-layer boundary instead.
  if (levels.limit_case == 0)
    text_printf(f, "00   ** 検討面における地盤反力(%+1.3fm) **\n", layer == 0 ? spread.bottom_level : spread.lower_level);
  else
    text_printf(f, "00   ** 二層地盤の境界面に作用する地盤反力 **\n");
  // The load form is skipped when show_load is not 1 or when the uniform note was printed in its
  // place.
  if (show_load == 1 && !put_uniform_note(f, run, base)) {
    if (base.passive_flag == 0) put_form_with_drawing(f, "MBM_SJ11.PFM", "MBM_SJ11.PZK");
    else put_form_with_drawing(f, "MBM_SJ81.PFM", "MBM_SJ81.PZK");
    text_printf(f, "02  %8.3f\n03  %8.3f\n04  %5.1f\n05  %8.3f\n", base.h, base.v, base.theta1_deg, base.pr);
  }
  put_form(f, 0, "MBM_SJ12.PFM");
  text_printf(f, "04  %5.1f\n13  %5.1f\n05  %6.3f\n06  %6.3f\n", base.theta1_deg, base.theta2_deg, spread.b,
              spread.depth);
  text_printf(f, "07  %6.3f\n08  %7.3f\n", spread.b1, spread.p1);
  // terms gives one, two or three weight products. The third goes on its own field, 14.
  if (spread.terms == 1) text_printf(f, "09  %6.3f×%6.3f\n", spread.g1, spread.t1);
  if (spread.terms >= 2)
    text_printf(f, "09  %6.3f×%6.3f + %6.3f×%6.3f\n", spread.g1, spread.t1, spread.g2, spread.t2);
  if (spread.terms >= 3) text_printf(f, "14  + %6.3f×%6.3f\n", spread.g3, spread.t3);
  text_printf(f, "10  %7.3f\n11  %7.3f\n12  %7.3f\n", spread.p1s, spread.p2, spread.p2s);
  return 0;
}

int put_genkai_katahaba(std::FILE* f, const Run& run, const LimitShoulderWidth& w, const BaseReaction& base,
                        const GroundLevels& levels) {
  // lower_kind 0 is the sand case and chooses the heading, the form and the φ and k fields.
  const bool sand = w.lower_kind == 0;
  put_form(f, 0, "1行.PFM");
  text_printf(f, sand ? "00   ** 下層が砂質土地盤の場合の限界法肩幅 **\n" : "00   ** 下層が粘性土地盤の場合の限界法肩幅 **\n");
  if (!put_uniform_note(f, run, base)) {
    put_form_with_drawing(f, "MBM_SJ11.PFM", "MBM_SJ11.PZK");
    text_printf(f, "02  %8.3f\n03  %8.3f\n04  %5.1f\n", base.h, base.v, base.theta1_deg);
  }
  // state_before 0..2 picks one form variant, and any other state the other. Clay has its own pair
  // of forms.
  const bool plain = base.state_before >= 0 && base.state_before <= 2;
  if (sand) put_form_with_drawing(f, plain ? "MBM_SJ23.PFM" : "MBM_SJ24.PFM", "MBM_SJ23.PZK");
  else if (plain) put_form_with_drawing(f, "MBM_SJ25.PFM", "MBM_SJ25.PZK");
  else put_form_with_drawing(f, "MBM_SJ26.PFM", "MBM_SJ26.PZK");
  text_printf(f, "04  %5.1f\n13  %5.1f\n", base.theta1_deg, base.theta2_deg);
  // φ and k_factor belong only to sand; clay prints zeros in those fields.
  text_printf(f, "05  %3.0f\n06  %6.3f\n", sand ? w.phi : 0.0, sand ? w.k_factor : 0.0);
  text_printf(f, "07  %6.3f\n08  %6.3f\n09  %6.3f\n", base.lever_b, levels.d, base.base_width);
  text_printf(f, "10  %7.3f\n11  %7.3f\n12  %7.3f\n16  %6.3f\n17  %6.3f\n", w.ln_ratio, w.ln, w.avail, w.l, w.s);
  // limit_case 1 and 2 print ＞ and case 3 prints ≦. Any other value leaves fields 14, 15 and 20
  // empty.
  if (levels.limit_case == 1) {
    text_printf(f, "14  ＞ \n15  よって、「捨石マウンド底面に作用する地盤反力」より算定する。\n");
  } else if (levels.limit_case == 2) {
    text_printf(f, "14  ＞ \n15  よって、上層地盤は有限となるが、基礎形状より「二層地盤の境界面に\n");
    text_printf(f, "20  作用する地盤反力」を用いて算定する。\n");
  } else if (levels.limit_case == 3) {
    text_printf(f, "14  ≦ \n15  よって、「二層地盤の境界面に作用する地盤反力」より算定する。\n");
  }
  return 0;
}

int put_gosei_hanryoku(std::FILE* f, const MoundBottomReaction& m, const BaseReaction& b, const GroundLevels& levels) {
  // Trapezoid and triangle states have their own forms; every other state falls back to the
  // default.
  const char* form = "MBM_SJ29.PFM";
  if (b.state == kTrapezoid || b.state == kReversedTrapezoid) form = "MBM_SJ27.PFM";
  if (b.state == kTriangle || b.state == kReversedTriangle) form = "MBM_SJ28.PFM";
  put_form(f, 0, form);
  text_printf(f, "00  %6.3f\n01  %6.3f\n02  %7.3f\n03  %7.3f\n", b.b, b.lever_b, b.p1, b.p2);
  text_printf(f, "04  %7.3f\n05  %6.3f\n", b.q_dash, b.width_2b);
  put_form(f, 0, "MBM_SJ30.PFM");
  text_printf(f, "04  %5.1f\n13  %5.1f\n06  %6.3f\n20  %6.3f\n", b.theta1_deg, b.theta2_deg, levels.d, b.lever_b);
  text_printf(f, "21  %6.3f\n22  %6.3f\n23  %7.3f\n24  %7.3f\n", m.lf1, m.lf2, b.q_dash, m.q_mb);
  put_form(f, 0, "MBM_SJ31.PFM");
  text_printf(f, "05  %6.3f\n", b.base_width);
  // split 0 prints the submerged product, 2 the dry one, and any other value both.
  if (m.split == 0) text_printf(f, "09  %6.3f ×%6.3f\n", m.g_wet, m.t_wet);
  else if (m.split == 2) text_printf(f, "09  %6.3f ×%6.3f\n", m.g_dry, m.t_dry);
  else text_printf(f, "09  %6.3f×%6.3f＋%6.3f×%6.3f\n", m.g_dry, m.t_dry, m.g_wet, m.t_wet);
  text_printf(f, "25  %7.3f\n26  %6.3f\n27  %6.3f\n28  %6.3f\n", m.q_r, m.l_toe, m.s_toe, m.lr1);
  text_printf(f, "29  %6.3f\n30  %6.3f\n31  %6.3f\n", m.l_heel, m.s_heel, m.lr2);
  put_form_with_drawing(f, "MBM_SJ32.PFM", "MBM_SJ32.PZK");
  text_printf(f, "21  %6.3f\n22  %6.3f\n24  %7.3f\n25  %7.3f\n", m.lf1, m.lf2, m.q_mb, m.q_r);
  text_printf(f, "28  %6.3f\n31  %6.3f\n32  %8.3f\n33  %9.3f\n34  %9.3f\n", m.lr1, m.lr2, m.p, m.m1, m.m2);
  text_printf(f, "35  %7.3f\n36  %6.3f\n37  %6.3f\n38  %6.3f\n", m.q_g, m.l1g, m.l2g, m.l1g + m.l2g);
  const double e0 = b.e_used;
  // The sign of e0 moves into the text. e0 = -0.300 prints +0.300 and -0.300, while e0 = 0.300
  // prints -0.300 and +0.300, so LR1-e and LR2+e read already resolved.
  if (e0 < 0) text_printf(f, "07  +%6.3f\n08  -%6.3f\n", std::fabs(e0), std::fabs(e0));
  else text_printf(f, "07  -%6.3f\n08  +%6.3f\n", e0, e0);
  return 0;
}

int put_shiji_sand(std::FILE* f, const Run& run, const SandBearing& s, int load_case, int section,
                   std::FILE* bundle) {
  // The φ part comes first; in mode 1 the Nq and Nγ form follows before the capacity form.
  put_friction_angle(f, run, s, load_case, section, bundle);
  const bool mode1 = s.factor_mode == 1;
  if (mode1) {
    put_form(f, 0, "MBM_SJ33.PFM");
    text_printf(f, "01  %4.1f\n02  %6.2f\n03  %6.2f\n", s.phi, s.n_q, s.n_gamma);
  }
  const char* form = mode1 ? "MBM_SJ35.PFM" : "MBM_SJ15.PFM";
  // Partial factors override the choice, giving four capacity forms across method and mode.
  if (uses_partial_factors(run)) form = mode1 ? "MBM_SJ34.PFM" : "MBM_SJ36.PFM";
  put_form(f, 0, form);
  text_printf(f, "05  %6.2f\n06  %6.2f\n08  %4.2f\n04  %3.0f\n", s.n_gamma, s.n_q, s.f, s.phi);
  text_printf(f, "07  %4.2f\n09  %6.3f\n10  %6.3f\n", s.beta, s.gamma_1, s.width);
  put_sand_nq_term(f, s);
  text_printf(f, "14  %8.3f\n15  %7.3f\n", s.qa, s.p1);
  put_judgement(f, 16, s.qa, s.p1, "OK ");
  return 0;
}

int put_shiji_clay(std::FILE* f, const Run& run, const ClayBearing& c) {
  const bool partial = uses_partial_factors(run);
  // Formula 0 and the practical formula each have a safety-factor form and a partial-factor form.
  if (c.formula == 0) put_form(f, 0, partial ? "MBM_SJ37.PFM" : "MBM_SJ16.PFM");
  else put_form(f, 0, partial ? "MBM_SJ38.PFM" : "MBM_SJ17.PFM");
  put_clay_range(f, c.formula, c.k, c.c0, c.width);
  text_printf(f, "01  %5.3f\n02  %4.2f\n03  %4.2f\n", c.coef_kb, c.coef_c, c.f);
  text_printf(f, "04  %6.3f\n05  %6.3f\n06  %7.3f\n", c.k, c.width, c.c0);
  // split 0 prints the submerged product, 1 both, and any other value dry only.
  if (c.split == 0) text_printf(f, "07  %6.3f×%6.3f\n", c.g2_sub, c.t2_wet);
  else if (c.split == 1) text_printf(f, "07  %6.3f×%6.3f\n08  +%6.3f×%6.3f\n", c.g2, c.t2_dry, c.g2_sub, c.t2_wet);
  else text_printf(f, "07  %6.3f×%6.3f\n", c.g2, c.t2_dry);
  text_printf(f, "09  %8.3f\n", c.qa);
  put_form(f, 0, "MBM_SJ18.PFM");
  text_printf(f, "00  %7.3f\n01  %8.3f\n", c.p1, c.qa);
  put_judgement(f, 2, c.qa, c.p1, "OK");
  return 0;
}

int put_shiji_scp(std::FILE* f, const ScpBearing& s) {
  put_form(f, 0, "MBM_SJ19.PFM");
  text_printf(f, "00  %5.1f\n01  %6.2f\n02  %6.2f\n03  %4.2f\n04  %4.1f\n", s.phi_s, s.n_gamma, s.n_q, s.beta, s.fs);
  text_printf(f, "05  %4.2f\n06  %6.3f\n07  %6.3f\n10  %8.3f\n", s.alpha, s.gamma_s, s.width, s.qas);
  // sum opens a bracket holding two products; rest continues an already opened bracket with a
  // plus.
  const char* sum = "09  (%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)\n";
  const char* rest = "09  +%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)\n";
  // layer_case 5 and 7 print a single product, 1, 4 and 6 two in one bracket, and 2 and 3 a first
  // product then the rest. Any other value prints nothing on fields 08 and 09.
  switch (s.layer_case) {
    case 5: text_printf(f, "08  %6.3f×%6.3f×%6.2f)\n", s.g_a_sub, s.t_a_sub, s.n_q); break;
    case 7: text_printf(f, "08  %6.3f×%6.3f×%6.2f)\n", s.g_a, s.t_a, s.n_q); break;
    case 1: text_printf(f, sum, s.g_a_sub, s.t_a_sub, s.g_b_sub, s.t_b_sub, s.n_q); break;
    case 4: text_printf(f, sum, s.g_a, s.t_a, s.g_b, s.t_b, s.n_q); break;
    case 6: text_printf(f, sum, s.g_a, s.t_a, s.g_a_sub, s.t_a_sub, s.n_q); break;
    case 2:
      text_printf(f, "08  %6.3f×%6.3f\n", s.g_a, s.t_a);
      text_printf(f, rest, s.g_a_sub, s.t_a_sub, s.g_b_sub, s.t_b_sub, s.n_q);
      break;
    case 3:
      text_printf(f, "08  %6.3f×%6.3f\n", s.g_a, s.t_a);
      text_printf(f, rest, s.g_b, s.t_b, s.g_b_sub, s.t_b_sub, s.n_q);
      break;
    default: break;
  }
  // Formula 0 takes one clay form and any other value the practical one, whose range line follows.
  put_form(f, 0, s.formula == 0 ? "MBM_SJ20.PFM" : "MBM_SJ21.PFM");
  put_clay_range(f, s.formula, s.k, s.c0, s.width);
  text_printf(f, "01  %5.3f\n02  %4.2f\n03  %4.1f\n04  %6.3f\n", s.coef_kb, s.coef_c, s.fc, s.k);
  text_printf(f, "05  %6.3f\n06  %7.3f\n07  %5.3f\n08  %8.3f\n", s.width, s.c0, s.alpha, s.qac);
  put_form(f, 0, "MBM_SJ22.PFM");
  text_printf(f, "00  %8.3f\n01  %8.3f\n", s.qas, s.qac);
  // ob_split 0 prints submerged cover, 1 both, and any other value dry only.
  if (s.ob_split == 0) text_printf(f, "02  %6.3f×%6.3f\n", s.ob_g_sub, s.ob_wet);
  else if (s.ob_split == 1)
    text_printf(f, "02  %6.3f×%6.3f + %6.3f×%6.3f\n", s.ob_g, s.ob_dry, s.ob_g_sub, s.ob_wet);
  else text_printf(f, "02  %6.3f×%6.3f\n", s.ob_g, s.ob_dry);
  text_printf(f, "04  %8.3f\n05  %7.3f\n", s.qa, s.p1);
  put_judgement(f, 6, s.qa, s.p1, "OK");
  return 0;
}

}  // namespace qdx::engine
