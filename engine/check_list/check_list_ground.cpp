// The check-list sections of the soil model and the check points: one
// section per ground section, then the check points with their friction
// coefficients, the blocks above each point, the provisional backfill and,
// with the first upper-slope formula, the two points of the sloped part.
#include <algorithm>
#include <cstdio>

#include "engine/check_list/check_list_sections.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// Used for every point after the first in put_point_prefix, in place of the section label.
constexpr const char* kPointIndent = "                          ";  // 26 blanks

// Any design standard other than 1 counts here, and it gates the extra bearing lines of pure sand
// and pure clay sections.
bool fishing_port(const Run& run) { return run.design.design_standard != 1; }

const char* ground_heading(int type) {
  // Types 1 to 4 have their own headings; type 5 and any unexpected value share the SCP-improved
  // heading.
  switch (type) {
    case 1: return " ◎ 砂質土地盤";
    case 2: return " ◎ 砂質土地盤＋粘性土地盤";
    case 3: return " ◎ 粘性土地盤";
    case 4: return " ◎ 砂質土＋ＳＣＰ改良地盤";
    default: return " ◎ ＳＣＰ改良地盤";
  }
}

void put_embedment(std::FILE* f, const GroundSection& g) {
  const int type = g.section_type;
  // Types 1, 2, 4 and 5 print DS1/DS2, types 2 and 4 add the depth below the foundation, and type
  // 3 prints DN1/DN2 under the foundation heading; any other type prints nothing here.
  if (type == 1 || type == 2 || type == 4 || type == 5)
    text_printf(f, "  ◇ 基礎の根入れ深さ                           DS1  %6.3f    DS2  %6.3f\n", g.ds1, g.ds2);
  if (type == 2 || type == 4)
    text_printf(f, "  ◇ 基礎下の根入れ深さ                         DN1  %6.3f    DN2  %6.3f\n", g.dn1, g.dn2);
  if (type == 3)
    text_printf(f, "  ◇ 基礎の根入れ深さ                           DN1  %6.3f    DN2  %6.3f\n", g.dn1, g.dn2);
}

const char* phi_formula_text(int formula) {
  // Formulas 1 to 6 have fixed texts; any other value, 7 included, reads as Meyerhof's formula.
  switch (formula) {
    case 1: return "φ = sqrt(12･N)+15ﾟ（港湾）";
    case 2: return "φ = sqrt(12･N)+20ﾟ（港湾）";
    case 3: return "φ = sqrt(12･N)+25ﾟ（港湾）";
    case 4: return "φ = sqrt(20･N)+15ﾟ（漁港）";
    case 5: return "φ = sqrt(15･N)+15ﾟ（道路･河川）";
    case 6: return "入力値を使用";
    default: return "マイヤホフの式";
  }
}

// The φ derived from the N values of the layers: the top level, then each
// layer below it.
void put_n_value_table(std::FILE* f, const GroundSection& g) {
  text_printf(f, "   □ N値→φ\n");
  text_printf(f, "                     標高     N値     単重     層厚       pvo'   φ   \n");
  text_printf(f, "                   %+7.2f\n", g.layers[0].elevation);
  // Row 0 supplies only the top elevation; rows 1 to layer_count - 1 follow, capped at
  // kSoilLayers, so a count of 1 or less leaves just the header and the means.
  for (int r = 1; r < g.layer_count && r < kSoilLayers; ++r) {
    const SoilLayer& l = g.layers[r];
    text_printf(f, "                   %+7.2f   %5.1f   %6.2f   %6.2f   %7.2f  %5.1f\n", l.elevation, l.n_value,
                l.unit_weight, l.thickness, l.overburden, l.phi);
  }
  text_printf(f, "                     平均N値 %5.1f                       平均φ %5.1f\n", g.layer_mean_n,
              g.layer_mean_phi);
  text_printf(f, "\n");
}

void put_bearing_method(std::FILE* f, const GroundSection& g) {
  text_printf(f, "  ◇ 支持力検討方法                             ");
  // Method 0 is the old standard; every other value means the limit method that judges the upper
  // layer finite or infinite above the shoulder width.
  if (g.bearing_method == 0) {
    text_printf(f, "旧基準の方法\n");
  } else {
    text_printf(f, "限界法肩幅より上層地盤が「有限」\n");
    text_printf(f, "                                                か「無限」を判定して検討\n");
  }
}

void put_mound_and_trench(std::FILE* f, const GroundSection& g) {
  text_printf(f, "  ◇ マウンド法肩幅、法面水平距離(港外側)       ｌ1  %6.3f    ｓ1  %6.3f\n", g.l1, g.s1);
  text_printf(f, "  ◇ マウンド法肩幅、法面水平距離(港内側)       ｌ2  %6.3f    ｓ2  %6.3f\n", g.l2, g.s2);
  text_printf(f, "  ◇ 床掘底面法肩幅、法面水平距離(港外側)       tl1  %6.3f    ts1  %6.3f\n", g.tl1, g.ts1);
  text_printf(f, "  ◇ 床掘底面法肩幅、法面水平距離(港内側)       tl2  %6.3f    ts2  %6.3f\n", g.tl2, g.ts2);
}

void put_sand(const Run& run, std::FILE* f, const GroundSection& g) {
  text_printf(f, "  ◇ 基礎の形状係数                             β   %6.3f\n", g.shape_beta);
  text_printf(f, "  ◇ 平均Ｎ値                                    N   %5.1f\n", g.mean_n);
  text_printf(f, "  ◇ φを求める式                               %s\n", sj(phi_formula_text(g.phi_formula)));
  // Every formula value outside 1..6 also prints Meyerhof's equation, but the N-value table below
  // follows only for 7, so values such as 0 show the equation without a table.
  if (g.phi_formula < 1 || g.phi_formula > 6)
    text_printf(f, "                                                φ = 25+3.2*sqrt(100N/(70+pvo'))\n");
  text_printf(f, "                                                φ   %6.3f\n", g.phi);
  if (g.phi_formula == 7) put_n_value_table(f, g);
  // Mode 0 means the user entered Nγ and Nq, so they are listed; any other mode only says the
  // values are computed.
  if (g.bearing_factor_mode == 0) {
    text_printf(f, "  ◇ 支持力係数算出                             入力値使用\n");
    text_printf(f, "                                                Nγ  %6.3f     Nq   %6.3f\n", g.n_gamma, g.n_q);
  } else {
    text_printf(f, "  ◇ 支持力係数算出                             計算値使用\n");
  }
  // The remaining lines belong only to a pure sand section, type 1, under a standard other than 1;
  // types 2 and 4 stop here.
  if (g.section_type != 1 || !fishing_port(run)) return;
  put_bearing_method(f, g);
  text_printf(f, "  ◇ 上層地盤が有限の場合のＮq項のγの取り扱い ");
  // Mode 0 uses the foundation rubble's γ; any other mode takes the smaller of the rubble's and
  // the native ground's.
  if (g.nq_gamma_mode == 0) {
    text_printf(f, " 基礎捨石のγを使用\n");
  } else {
    text_printf(f, "「基礎捨石のγ」と「在来地盤のγ」の\n");
    text_printf(f, "                                                 小さい方を使用\n");
  }
  put_mound_and_trench(f, g);
}

void put_clay(const Run& run, std::FILE* f, const GroundSection& g) {
  text_printf(f, "  ◇ 粘着力増加係数                              k   %6.3f\n", g.cohesion_k);
  text_printf(f, "  ◇ 基準面における土の粘着力                    c   %6.3f\n", g.cohesion_c);
  text_printf(f, "  ◇ 粘着力基準高                                    %6.3f\n", g.cohesion_level);
  // Sand-and-clay sections, type 2, stop after the three cohesion lines; only type 3 under a
  // standard other than 1 adds the bearing method and mound widths.
  if (g.section_type != 3 || !fishing_port(run)) return;
  put_bearing_method(f, g);
  put_mound_and_trench(f, g);
}

void put_improved(std::FILE* f, const GroundSection& g) {
  text_printf(f, "  ◇ 置換率                                     α   %6.3f\n", g.scp_alpha);
  text_printf(f, "  ◇ 砂杭         内部摩擦角                    φ   %6.3f\n", g.scp_phi);
  text_printf(f, "  ◇ 砂杭         単位体積重量                  γs  %6.3f\n", g.scp_gamma);
  text_printf(f, "  ◇ 砂杭         支持力係数                    Nγ  %6.3f    Ｎq  %6.3f\n", g.scp_n_gamma, g.scp_n_q);
  text_printf(f, "  ◇ 砂杭間粘性土 粘着力増加係数                 k   %6.3f\n", g.scp_k);
  text_printf(f, "  ◇ 砂杭間粘性土 粘着力                         c   %6.3f\n", g.scp_c);
  text_printf(f, "  ◇ 砂杭間粘性土 粘着力基準高                       %6.3f\n", g.scp_level);
}

void put_ground_section(const Run& run, std::FILE* f, const GroundSection& g) {
  const int type = g.section_type;
  text_printf(f, "\n%s\n", sj(ground_heading(type)));
  put_embedment(f, g);
  text_printf(f, "  ◇ 基礎の単位体積重量                         γa  %6.3f    γa' %6.3f\n", g.gamma_a, g.gamma_a_sub);
  text_printf(f, "  ◇ 基礎下の単位体積重量                       γb  %6.3f    γb' %6.3f\n", g.gamma_b, g.gamma_b_sub);
  text_printf(f, "  ◇ 土かぶり用の単位体積重量                   γc  %6.3f    γc' %6.3f\n", g.gamma_c, g.gamma_c_sub);
  // Type 2 gets both the sand and clay blocks, type 4 sand and improved ground, 5 improved alone;
  // any other type shows only the embedment and unit weights.
  if (type == 1 || type == 2 || type == 4) put_sand(run, f, g);
  if (type == 2 || type == 3) put_clay(run, f, g);
  if (type == 4 || type == 5) put_improved(f, g);
}

char point_letter(int k) { return static_cast<char>('a' + k); }

// The first line of a check point's entry: the list's label for the first
// point, the indent for the others.
void put_point_prefix(std::FILE* f, int k, const char* first_label) {
  if (k == 0)
    text_printf(f, "%s", sj(first_label));
  else
    text_printf(f, "%s", kPointIndent);
  text_printf(f, "%c点", point_letter(k));
}

void put_coordinates(const Run& run, std::FILE* f) {
  // Bounded by both the stored count and kCheckPoints, so an oversized count cannot read past
  // check_points.
  for (int k = 0; k < run.design.check_point_count && k < kCheckPoints; ++k) {
    const CheckPoint& p = run.check_points[k];
    put_point_prefix(f, k, " ◎ 検討点一覧            ");
    text_printf(f, "   検討点    (%8.3f,%8.3f)  μ %4.2f\n", p.check_x, p.check_level, p.friction);
    text_printf(f, "                                前趾点    (%8.3f,%8.3f)\n", p.front_toe[0], p.front_toe[1]);
    text_printf(f, "                                後趾点    (%8.3f,%8.3f)\n", p.rear_toe[0], p.rear_toe[1]);
    text_printf(f, "                                負圧検討点(%8.3f,%8.3f)\n", p.negative_x, p.negative_level);
    text_printf(f, "\n");
  }
}

void put_related_blocks(const Run& run, std::FILE* f) {
  for (int k = 0; k < run.design.check_point_count && k < kCheckPoints; ++k) {
    // The leading blank line comes with the first point only, so a count of zero prints nothing
    // here.
    if (k == 0) text_printf(f, "\n");
    put_point_prefix(f, k, " ◎ 関連ブロック          ");
    text_printf(f, "  ");
    for (int slot = 0; slot < kBlockSlots; ++slot)
      if (run.check_points[k].related_block[slot] == 1)
        text_printf(f, " %c", static_cast<char>('A' + run.blocks.block_label_no[slot]));
    text_printf(f, "\n");
  }
}

struct ValueLine {
  const char* format;
};
// The five rows shared by backfill kinds 2, 3 and 5, filled from backfill_values 0 to 4 in this
// order.
const ValueLine kCrestBaseTop[] = {
    {"                                 天 端 高 (標高)  %8.3f\n"},
    {"                                 底 面 幅         %8.3f\n"},
    {"                                 天 端 幅         %8.3f\n"},
    {"                                 単位体積重量γ   %8.3f\n"},
    {"                                 単位体積重量γ'  %8.3f\n"},
};

void put_crest_base_top(std::FILE* f, const double* v) {
  for (int i = 0; i < 5; ++i) text_printf(f, kCrestBaseTop[i].format, v[i]);
}

void put_backfill_entry(std::FILE* f, const CheckPoint& p) {
  const double* v = p.backfill_values;
  // Kind 1 means not studied, 2 the fishing port standard, 3 to 5 port standards a to c; kind 4
  // has its own block rows, and only kind 2 ends with a blank line.
  switch (p.backfill_kind) {
    case 1:
      text_printf(f, "検討しない\n");
      return;
    case 2:
      text_printf(f, "漁港基準\n");
      put_crest_base_top(f, v);
      text_printf(f, "                                 内部摩擦角       %8.3f\n", v[5]);
      text_printf(f, "                                 壁面摩擦角       %8.3f\n", v[6]);
      text_printf(f, "                                 見かけの震度 k'  %8.3f\n", p.apparent_seismic_k);
      text_printf(f, "\n");
      return;
    case 3:
      text_printf(f, "港湾基準ａ\n");
      put_crest_base_top(f, v);
      text_printf(f, "                                 摩擦係数 μ2     %8.3f\n", v[5]);
      text_printf(f, "                                 マウンド位置の幅 %8.3f\n", p.mound_width);
      text_printf(f, "                                 マウンド厚さ     %8.3f\n", p.mound_thickness);
      return;
    case 4:
      text_printf(f, "港湾基準ｂ\n");
      text_printf(f, "                                 方塊幅           %8.3f\n", v[0]);
      text_printf(f, "                                 方塊高さ         %8.3f\n", v[1]);
      text_printf(f, "                                 方塊個数         %8.3f\n", v[2]);
      text_printf(f, "                                 単位体積重量γ   %8.3f\n", v[3]);
      text_printf(f, "                                 単位体積重量γ'  %8.3f\n", v[4]);
      text_printf(f, "                                 摩擦係数         %8.3f\n", v[5]);
      return;
    case 5:
      text_printf(f, "港湾基準ｃ\n");
      put_crest_base_top(f, v);
      text_printf(f, "                                 割石 or 方塊     %s\n",
                  sj(p.backfill_material == 0 ? "    割石" : "    方塊"));
      return;
    default:
      return;  // no line end: the next point continues this line
  }
}

// Matches the cases of put_backfill_entry that end their line.
bool known_backfill_kind(int kind) { return kind >= 1 && kind <= 5; }

void put_provisional_backfill(const Run& run, std::FILE* f) {
  // A negative count runs no loop and fails the count > 0 test below, so it prints nothing.
  const int count = std::min(run.design.check_point_count, kCheckPoints);
  for (int k = 0; k < count; ++k) {
    if (k == 0) text_printf(f, "\n");
    put_point_prefix(f, k, " ◎ 暫定裏込の検討        ");
    text_printf(f, "  ");
    put_backfill_entry(f, run.check_points[k]);
  }
  // A last point of an unknown kind leaves its line open; the next section's
  // marker must still begin a line of its own, or two sections would merge.
  if (count > 0 && !known_backfill_kind(run.check_points[count - 1].backfill_kind)) text_printf(f, "\n");
}

// Starts a form of its own and prints the lower end A and the upper end B of the sloped part.
void put_upper_slope(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  text_printf(f, "@-1\n\n");
  text_printf(f, " ◎ 上部斜面部構成点                 下端 A (%8.3f,%8.3f)\n", dc.upper_slope_a[0], dc.upper_slope_a[1]);
  text_printf(f, "                                     上端 B (%8.3f,%8.3f)\n", dc.upper_slope_b[0], dc.upper_slope_b[1]);
  text_printf(f, "\n");
}

}  // namespace

void put_chk_jiban(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  text_printf(f, "@-1\n\n\n【地盤条件】\n\n");
  // The stored count is printed as is, while the loop below caps the sections listed at
  // kGroundSections.
  text_printf(f, " ◎ 検討断面数                                  %d\n", dc.ground_section_count);
  for (int i = 0; i < dc.ground_section_count && i < kGroundSections; ++i) {
    // Each ground section after the first begins a new form.
    if (i > 0) text_printf(f, "@-1\n");
    put_ground_section(run, f, dc.ground[i]);
  }
  text_printf(f, "\n");
}

void put_chk_kentoten(const Run& run, std::FILE* f) {
  text_printf(f, "@-1\n\n\n【検討点】\n\n");
  // Coordinates come first; related blocks and then the backfill each open a new form, and the
  // upper slope, when used, comes last.
  put_coordinates(run, f);
  text_printf(f, "\n@-1\n");
  put_related_blocks(run, f);
  text_printf(f, "@-1\n");
  put_provisional_backfill(run, f);
  if (run.design.upper_slope_formula == 1) put_upper_slope(run, f);
}

}  // namespace qdx::engine
