// The eight design-condition sections of the check list: general conditions,
// wave and dynamic water pressure, uplift, bearing capacity, backfill
// resistance, cellular-fill pull-out, report names and other settings, and
// the anchor. Every section is written whatever the settings; a code prints
// as its answer text, never as a number.
#include <cstdio>

#include "engine/check_list/check_list_sections.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

// The marker of a new section, then `blank_lines` blank lines.
void open_section(std::FILE* f, int blank_lines) {
  // The leading "@" is what count_chklist_sections splits on; the blank lines that follow count as
  // text lines of the new section's form.
  text_printf(f, "@-1\n");
  for (int i = 0; i < blank_lines; ++i) text_printf(f, "\n");
}

// "label" and the answer chosen by whether `value` is 0, on one line.
void zero_or_other(std::FILE* f, const char* label, int value, const char* if_zero, const char* otherwise) {
  // Any nonzero value, not only 1, selects `otherwise`; both the label and the answer go through
  // sj before printing.
  text_printf(f, "%s%s\n", text::sj(label), text::sj(value == 0 ? if_zero : otherwise));
}

// One printf format per safety-factor row, each taking the row's three situation values in the
// order of the table header.
struct SafetyRowFormat {
  const char* format;
};
// The ten rows of the safety-factor table in order.
const SafetyRowFormat kSafetyRowFormats[kSafetyFactorRows] = {
    {"  ◇ 滑    動                              %5.2f     %5.2f     %5.2f\n"},
    {"  ◇ 転    倒                              %5.2f     %5.2f     %5.2f\n"},
    {"  ◇ 支 持 力(砂質土)                      %5.2f     %5.2f     %5.2f\n"},
    {"  ◇ 支 持 力(粘性土)                      %5.2f     %5.2f     %5.2f\n"},
    {"  ◇ 支 持 力(SCP地盤:砂)                  %5.2f     %5.2f     %5.2f\n"},
    {"  ◇ 支 持 力(SCP地盤:粘)                  %5.2f     %5.2f     %5.2f\n"},
    {"  ◇ 許容端趾圧                           %6.2f    %6.2f    %6.2f\n"},
    {"  ◇ 偏心傾斜荷重                          %5.2f     %5.2f     %5.2f\n"},
    {"  ◇ 滑動(裏込抵抗時)                      %5.2f     %5.2f     %5.2f\n"},
    {"  ◇ 転倒(裏込抵抗時)                      %5.2f     %5.2f     %5.2f\n"},
};

void put_general(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  open_section(f, 2);
  text_printf(f, "【設計条件－基本】\n\n");
  // The project name is left-justified in a 64-character field inside the brackets. A longer name
  // is printed whole and widens the line.
  text_printf(f, " ◎ 業務名称 [%-64s]\n", dc.project_name.c_str());
  text_printf(f, " ◎ 設計基準                               %s\n",
              text::sj(dc.design_standard == 1 ? "港湾基準" : "漁港基準"));
  text_printf(f, " ◎ 部分係数を考慮した検討                 %s\n",
              text::sj(uses_partial_factors(dc) ? "検討する  " : "検討しない"));
  text_printf(f, "\n");
  text_printf(f, " ◎ 検討ケース    1:検討する            波圧時      地震時      津波時\n");
  text_printf(f, "                  0:検討しない        波山  波谷  港外  港内  押波  引波\n");
  for (int t = 0; t < kTideSlots; ++t) {
    const int* s = dc.case_switch[t];
    // Each switch prints as 2 - s: a stored 1 shows 1 and a stored 2 shows 0, the 1/0 key given in
    // the header above.
    text_printf(f, "  ◇ [%-16s]  %7.3fm       %1d     %1d     %1d     %1d     %1d     %1d\n", dc.tide_name[t].c_str(),
                dc.tide_level[t], 2 - s[0], 2 - s[1], 2 - s[2], 2 - s[3], 2 - s[4], 2 - s[5]);
  }
  text_printf(f, "\n");
  text_printf(f, " ◎ 安 全 率                              波圧時    地震時    津波時\n");
  for (int r = 0; r < kSafetyFactorRows; ++r) {
    const double* v = dc.safety_factor[r];
    // The allowable toe-pressure row uses %6.2f with four spaces where the others use %5.2f with
    // five, so every row keeps a 10-character column pitch.
    text_printf(f, kSafetyRowFormats[r].format, v[0], v[1], v[2]);
  }
  text_printf(f, "\n");
  text_printf(f, " ◎ 水の単位体積重量                       %8.2f\n", dc.water_unit_weight);
  // Only the first entry of seismic_coefficient is listed.
  text_printf(f, " ◎ 設計震度                               %8.2f\n", dc.seismic_coefficient[0]);
}

void put_wave_pressure(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  open_section(f, 2);
  text_printf(f, "【設計条件－波圧、動水圧】\n\n");
  text_printf(f, " ◎ 波圧作用上限高(天端高表示)             ");
  // Any nonzero mode prints the entered level with its sign; e.g. 3.5 prints as "  +3.500".
  if (dc.crest_level_mode != 0)
    text_printf(f, "入力位置を使用 %+8.3f m\n", dc.crest_level_input);
  else
    text_printf(f, "自動設定\n");
  text_printf(f, " ◎ 波圧作用下限高                         ");
  if (dc.lower_limit_mode != 0)
    text_printf(f, "入力位置を使用 %+8.3f m\n", dc.lower_limit_level);
  else
    text_printf(f, "自動(壁体底面)\n");
  zero_or_other(f, " ◎ 波圧強度                               ", dc.intensity_input, "計算値を使用", "入力値を使用");
  text_printf(f, " ◎ 波圧、動水圧の低減                     ");
  // The rate and its upper and lower levels are listed only when reduction is on. The two level
  // lines are indented to sit under the rate.
  if (dc.pressure_reduction == 0) {
    text_printf(f, "低減しない\n");
  } else {
    text_printf(f, "低減する    低減率 %1.3f\n", dc.reduction_rate);
    text_printf(f, "                                                       上限高%+8.3f\n", dc.reduction_upper);
    text_printf(f, "                                                       下限高%+8.3f\n", dc.reduction_lower);
  }
  text_printf(f, " ◎ 動水圧　水深Ｈにおける地盤高           ");
  // Modes 0 and 1 name a fixed position. Any other value lists both entered levels, the harbour
  // one on a second line padded to sit under the sea one.
  if (dc.dyn_ground_mode == 0) {
    text_printf(f, "壁体前面位置を使用(水深ｈの位置)\n");
  } else if (dc.dyn_ground_mode == 1) {
    text_printf(f, "壁体底面位置を使用\n");
  } else {
    text_printf(f, "入力位置を使用  港外側%+8.3f\n", dc.dyn_ground_level_sea);
    text_printf(f, "          　                               ");
    text_printf(f, "                港内側%+8.3f\n", dc.dyn_ground_level_harbour);
  }
}

// Codes 0 and 1 have their own texts; every other value prints the wave-pressure answer.
const char* uplift2_answer(int mode) {
  if (mode == 0) return "底面ではpu、底面以外では波圧強度を使用";
  if (mode == 1) return "全ての検討面でpuの値を使用";
  return "全ての検討面で波圧強度を使用";
}

// Codes 0, 1 and 2 each have their own text; every other value reduces at the lowest check point
// only.
const char* reduced_points_answer(int points) {
  if (points == 0) return "全ての検討点";
  if (points == 1) return "最下検討点以外で低減";
  if (points == 2) return "最上・最下検討点で低減";
  return "最下検討点のみ低減";
}

void put_uplift(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  open_section(f, 2);
  text_printf(f, "【設計条件－揚圧力】\n\n");
  // When rule 1 is 1, its text replaces rule 2, which is printed only when rule 1 is undefined.
  if (dc.uplift_rule1 == 1) {
    text_printf(f, " ◎ 揚圧力その１(漁港基準)                 重複波では前面波圧強度、\n");
    text_printf(f, "                                           砕波ではpu式の値を使用\n");
  } else {
    text_printf(f, " ◎ 揚圧力その１(漁港基準)                 未定義\n");
    text_printf(f, " ◎ 揚圧力その２                           %s\n", text::sj(uplift2_answer(dc.uplift_rule2)));
  }
  zero_or_other(f, " ◎ 重複波－部分砕波帯での揚圧力           ", dc.partial_breaking_uplift,
                "p1からの比例計算値を使用", "pbの値を使用");
  // The distance and both d settings are printed only for a nonzero uplift_above_tide. The
  // distance uses %5.2f, so 1.5 prints as " 1.50".
  if (dc.uplift_above_tide == 0) {
    text_printf(f, " ◎ 設計潮位より検討面が上に               pu又は波圧強度を使用\n");
    text_printf(f, "    ある場合の揚圧力                       \n");
  } else {
    text_printf(f, " ◎ 設計潮位より検討面が上に               pu = d･w を使用 →設計潮位より%5.2fm\n",
                dc.uplift_above_tide_distance);
    text_printf(f, "    ある場合の揚圧力                                         以上の検討面で使用\n");
    zero_or_other(f, "  ◇ 越波する場合のdの取り扱い             ", dc.overtopping_d_mode, " 壁体天端からの距離",
                  " 波圧作用高からの距離");
    zero_or_other(f, "  ◇ dの下限高                             ", dc.d_lower_limit_mode, " 検討面", " 前趾点");
  }
  text_printf(f, " ◎ 揚圧力の低減                           ");
  // Without reduction the section ends here, and the reduced check points are not listed.
  if (dc.uplift_reduction_mode == 0) {
    text_printf(f, "低減しない\n");
    return;
  }
  // Mode 1 multiplies by n, shown to three decimals. Any other nonzero mode divides by n, shown to
  // one decimal, so n = 2.5 prints as 2.500 or 2.5.
  if (dc.uplift_reduction_mode == 1)
    text_printf(f, "低減する ×n    n:[%5.3f]\n", dc.uplift_reduction_n);
  else
    text_printf(f, "低減する ×1/n  n:[%3.1f]\n", dc.uplift_reduction_n);
  text_printf(f, "  ◇ 低減対象検討点                          %s\n",
              text::sj(reduced_points_answer(dc.uplift_reduction_points)));
}

void put_bearing(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  open_section(f, 2);
  text_printf(f, "【設計条件－支持力】\n\n");
  zero_or_other(f, " ◎ 偏心量 e<0 の場合の反力                    ", dc.negative_e_mode, "等分布とする",
                "偏心の方向を逆にする");
  zero_or_other(f, " ◎ 偏心量 e<0 の場合の分散角                  ", dc.spread_angle_negative_e,
                "30ﾟ+θ,30ﾟ-θ ( θ=tan-1(H/V) )", "30ﾟ   ,30ﾟ    ( θ=0 )");
  zero_or_other(f, " ◎ 背面側分散角                               ", dc.rear_spread_angle, "30ﾟ-θ ( θ=tan-1(H/V) )",
                "30ﾟ    ( θ=0 )");
  zero_or_other(f, " ◎ 2層目の地盤反力の計算方法                  ", dc.second_layer_reaction,
                "1層目の地盤反力より求める", "壁体底面の地盤反力より求める");
  text_printf(f, " ◎ 反力計算時底面幅                           ");
  // Mode 0 uses the wall's base width; any other mode prints the entered width in metres.
  if (dc.base_width_mode == 0)
    text_printf(f, "自動(壁体底面幅)\n");
  else
    text_printf(f, "入力幅を使用 %8.3f m\n", dc.base_width_input);
  zero_or_other(f, " ◎ 荷重傾斜率 i<0.1 での帳票作成(Bishop)      ", dc.bishop_small_i, "検討を省略する", "検討する");
}

void put_backfill(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  open_section(f, 2);
  text_printf(f, "【設計条件－裏込め抵抗】\n\n");
  zero_or_other(f, " ◎ 裏込め土圧                                 ", dc.backfill_in_bearing, "支持力計算で考慮しない",
                "支持力計算で考慮する");
  zero_or_other(f, " ◎ 裏込め土圧                                 ", dc.backfill_h1_conversion,
                "γ/γ'の比率でh1を換算する", "換算しない");
}

// K, f and the surcharge intensity are printed whether or not the pull-out check is on.
void put_cellular(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  open_section(f, 2);
  text_printf(f, "【設計条件－セルラー抜出】\n\n");
  zero_or_other(f, " ◎ セルラー抜け出しの検討                  ", dc.cellular_check, "検討しない", "検討する");
  text_printf(f, "  ◇ 土圧係数 K                            %5.2f\n", dc.fill_pressure_coeff);
  text_printf(f, "  ◇ 摩擦係数 f                            %5.2f\n", dc.fill_friction);
  text_printf(f, "  ◇ 上載荷重                              %5.2f (kN/m2)\n", dc.surcharge);
  text_printf(f, "  ◇ 載荷重                                ");
  // With no surcharge table the line ends in なし and the section stops there.
  if (dc.surcharge_layer_count == 0) {
    text_printf(f, "なし\n");
    return;
  }
  text_printf(f, "\n");
  text_printf(f, "                     標高        単重(水上)  単重(水中)\n");
  // Rows stop at kSurchargeLayers even if the count is larger. A negative count prints the column
  // header with no rows.
  for (int i = 0; i < dc.surcharge_layer_count && i < kSurchargeLayers; ++i) {
    const SurchargeLayer& l = dc.surcharge_layers[i];
    // Rows are numbered from 1, each giving its level range and its unit weights above and below
    // water.
    text_printf(f, "            %1d  %6.3f ～ %6.3f    %6.3f      %6.3f  \n", i + 1, l.from, l.to, l.gamma, l.gamma_sub);
  }
}

// The three situation lines of one pair of report names.
void put_name_pair(const Run& run, std::FILE* f, LoadCaseNameKind name, LoadCaseNameKind short_name) {
  // One format per situation, in index order; the name is padded to 30 characters and the short
  // name to 20.
  static const char* const kSituationLines[kSituations] = {
      "        波圧時 [%-30s] [%-20s]\n", "        地震時 [%-30s] [%-20s]\n", "        津波時 [%-30s] [%-20s]\n"};
  // Each line takes that situation's entry for `name` and for `short_name` from load_case_names.
  for (int s = 0; s < kSituations; ++s)
    text_printf(f, kSituationLines[s], run.design.load_case_names[s][name].c_str(),
                run.design.load_case_names[s][short_name].c_str());
}

void put_other(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  open_section(f, 2);
  text_printf(f, "【設計条件－その他】\n\n");
  text_printf(f, " ◎ 帳票各名称                             \n");
  text_printf(f, "  ◇ 状態の名称(部分係数法)               \n");
  // The four name pairs each end with a blank line before the single-switch settings below.
  put_name_pair(run, f, kStateNamePartial, kStateShortPartial);
  text_printf(f, "\n");
  text_printf(f, "  ◇ 状態の名称(安全率法)               \n");
  put_name_pair(run, f, kStateNameSafety, kStateShortSafety);
  text_printf(f, "\n");
  text_printf(f, "  ◇ 作用方向の名称(港外→港内)               \n");
  put_name_pair(run, f, kInwardName, kInwardShort);
  text_printf(f, "\n");
  text_printf(f, "  ◇ 作用方向の名称(港外←港内)               \n");
  put_name_pair(run, f, kOutwardName, kOutwardShort);
  text_printf(f, "\n");
  zero_or_other(f, " ◎ 検討点表記                                ", dc.point_label_style, "a点 , b点 ...",
                "Sec.1 , Sec.2 ...");
  zero_or_other(f, " ◎ 丸め方法                                  ", dc.rounding_rule, "五捨五入（JIS Z8401 規則A）",
                "四捨五入（JIS Z8401 規則B）");
  zero_or_other(f, " ◎ 任意形状ブロック分割方向                  ", dc.division_direction, "縦切り", "横切り");
  text_printf(f, " ◎ 結果一覧表作成                         \n");
  zero_or_other(f, "  ◇ 図形式                                   ", dc.result_list_figure, "作成しない", "作成する");
  zero_or_other(f, "  ◇ 表形式(Word/Excelコンバータ用)           ", dc.result_list_table, "作成しない", "作成する");
  text_printf(f, "\n");
  zero_or_other(f, " ◎ 限界状態時外力計算(Cordane用)             ", dc.limit_state_forces, "計算しない", "計算する");
}

void put_anchor(const Run& run, std::FILE* f) {
  const AnchorSettings& a = run.design.anchor;
  // Only this section opens with one blank line instead of two.
  open_section(f, 1);
  text_printf(f, "【設計条件－アンカー】\n\n");
  text_printf(f, " ◎ アンカー工法による検討                     \n");
  // Placement, tension, bond and safety values are listed whatever anchor_method is. In the report
  // itself, the anchor table appears only for anchor_method 1.
  zero_or_other(f, "  ◇ 検討SW                                ", a.anchor_method, "検討しない", "検討する");
  text_printf(f, "  ◇ 設置位置(x,y)                        (%7.3f,%7.3f)\n", a.x, a.y);
  text_printf(f, "  ◇ 傾角 α                               %7.3f (度)\n", a.angle);
  text_printf(f, "  ◇ 間隔 L                                %7.3f (m)\n", a.spacing);
  text_printf(f, "\n");
  text_printf(f, "  ◇ 設計アンカー張力(波圧時)              %7.3f (kN/m)\n", a.tension[0]);
  text_printf(f, "                     (地震時)              %7.3f (kN/m)\n", a.tension[1]);
  text_printf(f, "                     (津波時)              %7.3f (kN/m)\n", a.tension[2]);
  text_printf(f, "\n");
  text_printf(f, "  ◇ 許容付着応力度τa                     %7.3f (N/mm2)\n", a.tau_a);
  text_printf(f, "  ◇ アンカー周面の摩擦抵抗τ              %7.3f (N/mm2)\n", a.tau);
  text_printf(f, "  ◇ 安全率(波圧時)                        %5.1f\n", a.safety[0]);
  text_printf(f, "           (地震時)                        %5.1f\n", a.safety[1]);
  text_printf(f, "           (津波時)                        %5.1f\n", a.safety[2]);
  text_printf(f, "  ◇ 定着長丸め単位                        %7.3f (m)\n", a.length_unit);
  text_printf(f, "  ◇ 最小定着長                            %7.3f (m)\n", a.min_length);
  text_printf(f, "  ◇ 許容荷重Tas　安全率(波圧時)           %5.1f\n", a.tas_safety[0]);
  text_printf(f, "                        (地震時)           %5.1f\n", a.tas_safety[1]);
  text_printf(f, "                        (津波時)           %5.1f\n", a.tas_safety[2]);
  zero_or_other(f, "  ◇ アンカー張力の考慮                    ", a.anchor_all_points, "全検討点で考慮", "検討点毎に設定");
}

}  // namespace

// The eight sections are written in this fixed order, and each opens its own marker. Because
// write_chklist_tmp calls this first, they become forms CHKLST0 to CHKLST7.PFM.
void put_chk_sekkei(const Run& run, std::FILE* f) {
  put_general(run, f);
  put_wave_pressure(run, f);
  put_uplift(run, f);
  put_bearing(run, f);
  put_backfill(run, f);
  put_cellular(run, f);
  put_other(run, f);
  put_anchor(run, f);
}

}  // namespace qdx::engine
