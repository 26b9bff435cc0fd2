/*
 * Writes the self-weight report: block weights and centroids, per-check-point sums and, when
 * partial factors are used, design tables for each active situation, followed by seismic inertia
 * tables. write_jijyu_pdt runs one Pass for the whole wall when weights do not depend on water
 * level, otherwise one Pass per used tide slot. A Pass bundles run, results, output stream, slot
 * and active sides and situations, so the table writers read them from one place. Each table
 * starts with a "$R" line whose count is summed from the same entry counts that drive its rows.
 */
#include "engine/weights/jijyu_report.h"

#include <cmath>

#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "engine/weights/situation_indices.h"
#include "engine/weights/weight_bundles.h"
#include "engine/weights/weight_report_tables.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// One pass of the report: one water level, or the whole wall.
struct Pass {
  const Run& run;
  const WeightResults& weights;
  std::FILE* f;
  // Tide slot whose lists and sums this pass reads; 0 when weights do not depend on water level.
  int slot;
  int level;  // heading level of the pass's sections: 1 whole wall, 2 per water level
  // sides selects the pivot layout (1, 2 or 3); wave, seismic and tsunami are 1 when that
  // situation is active.
  int sides, wave, seismic, tsunami;

  // column is a factor column: 0 characteristic, 1 + 4·situation + check for design values.
  const KentotenWeightSet& sums(int column) const { return weights.jijyu_sums(slot, 0, column); }
  int points() const { return report_point_count(run); }
  int related_ok() const { return weights.related_block_ok; }
  const char* situation(int s) const { return run.design.load_case_names[s][kStateShortPartial].c_str(); }
  // 1 when the unit-weight factors of column c are all 1.0, so the characteristic table stands for
  // it.
  int weight_one(int c) const { return weights.weight_factor_one[slot][c]; }
  int seismic_one(int c) const { return weights.seismic_factor_one[slot][c]; }

  void design_heading(int heading_level, int s) const {
    text_printf(f, "$M%1d 重量およびモーメント(設計用値:%s)\n", heading_level, situation(s));
  }
};

// The design weights of the sliding check of situation s; level 0 writes
// no heading of its own.
void put_design_table_slide(const Pass& p, const KentotenWeightSet& sums, int level, int s) {
  std::FILE* f = p.f;
  const int n = p.points();
  // With level 2, two points of 3 and 2 entries and related_ok 1, keep = 2 + 3 + 1 + (3 + 1) + (2
  // + 1) = 13.
  int keep = (level > 0 ? 2 : 0) + 3 + 1;
  for (int i = 0; i < n; ++i) keep += sums[i].entry_count + 1 + (p.related_ok() == 0 ? 1 : 0);
  text_printf(f, "$R  %d\n", keep);
  if (level > 0) p.design_heading(level, s);
  put_report_form(f, "1行.PFM");
  put_report_form(f, "1行.PFM");
  text_printf(f, "00  ［滑動］\n");
  put_report_form(f, "MBM_BV09.PFM");
  for (int i = 0; i < n; ++i) {
    const KentotenWeight& w = sums[i];
    for (int j = 0; j < w.entry_count; ++j) {
      put_report_form(f, "MBM_BV10.PFM");
      text_printf(f, "01  %s\n02  %s\n03  %10.3f\n04  %4.2f\n05  %10.3f\n", w.entry_letter[j].c_str(),
                  w.entry_name[j].c_str(), w.entry_weight_base[j], w.weight_factor[j], w.design_weight[j]);
    }
    put_report_form(f, "MBM_BV11.PFM");
    put_point_total_label(p.run, f, i, p.run.check_points[i].check_level);
    // The total's field is set off by a tab, as the viewer's form expects.
    text_printf(f, "05\t%10.3f\n", w.sum_weight);
    // The separator appears only when sums do not carry over between check points.
    if (p.related_ok() == 0) put_report_form(f, "MBM_BV12.PFM");
  }
  put_report_form(f, "1行.PFM");
}

// The design weights and moments of the overturning check (kind 1) or of
// the mean value for bearing (kind 0).
void put_design_table_moment(const Pass& p, const KentotenWeightSet& sums, int sides, int kind) {
  std::FILE* f = p.f;
  // sides 2 prints the negative-pivot arm and moment in columns 06/07; sides 3 prints the point
  // pivot there and the negative pivot again in 08/09.
  const int b = sides == 2 ? 1 : 0;
  const bool both = sides == 3;
  const int n = p.points();
  // Fixed lines: overturning on one side gives 1 + 2 + 1 = 4, mean on both sides 1 + 3 + 2 = 6;
  // each point then adds its entries, its total, a separator when related_ok is 0 and a carry row
  // when one follows.
  int keep = 1 + ((!both && kind == 1) ? 2 : 3) + (kind == 1 ? 1 : 2);
  for (int i = 0; i < n; ++i) {
    const bool carry_row = p.related_ok() == 1 && i < n - 1 && moments_carried(sums[i]);
    keep += sums[i].entry_count + 1 + (p.related_ok() == 0 ? 1 : 0) + (carry_row ? 1 : 0);
  }
  text_printf(f, "$R  %d\n", keep);
  put_report_form(f, "1行.PFM");
  text_printf(f, kind == 1 ? "00  ［転倒］\n" : "00  ［支持力:平均値］\n");
  if (kind == 1) put_report_form(f, both ? "MBM_BV18.PFM" : "MBM_BV13.PFM");
  else put_report_form(f, both ? "MBM_BV22.PFM" : "MBM_BV17.PFM");
  const char* row = both ? "MBM_BV19.PFM" : "MBM_BV14.PFM";
  for (int i = 0; i < n; ++i) {
    const KentotenWeight& w = sums[i];
    for (int j = 0; j < w.entry_count; ++j) {
      put_report_form(f, row);
      text_printf(f, "01  %s\n02  %s\n03  %10.3f\n04  %4.2f\n05  %10.3f\n", w.entry_letter[j].c_str(),
                  w.entry_name[j].c_str(), w.entry_weight_base[j], w.weight_factor[j], w.design_weight[j]);
      text_printf(f, "06  %7.3f\n07  %10.3f\n", b == 0 ? w.arm_point[j] : w.arm_negative[j],
                  b == 0 ? w.moment_point[j] : w.moment_negative[j]);
      if (both) text_printf(f, "08  %7.3f\n09  %10.3f\n", w.arm_negative[j], w.moment_negative[j]);
    }
    put_report_form(f, both ? "MBM_BV20.PFM" : "MBM_BV15.PFM");
    put_point_total_label(p.run, f, i, p.run.check_points[i].check_level);
    text_printf(f, "05  %10.3f\n07  %10.3f\n", w.sum_weight, b == 0 ? w.sum_moment_point : w.sum_moment_negative);
    if (both) text_printf(f, "09  %10.3f\n", w.sum_moment_negative);
    // The last point gets neither a separator nor a carry row, matching the i < n - 1 test in the
    // keep count.
    if (i == n - 1) continue;
    if (p.related_ok() == 0) {
      put_report_form(f, both ? "MBM_BV21.PFM" : "MBM_BV16.PFM");
    } else if (p.related_ok() == 1 && moments_carried(w)) {
      put_report_form(f, row);
      text_printf(f, "06  %7.3f\n07  %10.3f\n", b == 0 ? w.shift_x_point : w.shift_x_negative,
                  b == 0 ? w.shift_moment_point : w.shift_moment_negative);
      if (both) text_printf(f, "08  %7.3f\n09  %10.3f\n", w.shift_x_negative, w.shift_moment_negative);
    }
  }
  // Overturning closes with a one-line spacer and the mean table with a two-line one; the keep
  // count reflects this.
  put_report_form(f, kind == 1 ? "1行.PFM" : "2行.PFM");
}

// The labels of the inertia table by column and method.
struct InertiaLabels {
  const char* text[3];
};
// The characteristic column shows characteristic symbols only under partial factors; column 8
// keeps the characteristic weight with the design force, and other columns show design weight and
// force.
InertiaLabels inertia_labels(int column, bool partial) {
  if (column == 0 && partial) return {{"01  W$Sk$Z", "02  P$SFk$Z", "03  P$SFk$Z・y"}};
  if (column == 0) return {{"01  W", "02  P$SF$Z", "03  P$SF$Z・y"}};
  if (column == 8) return {{"01  W$Sk$Z", "02  P$SFd$Z", "03  P$SFd$Z・y"}};
  return {{"01  W$Sd$Z", "02  P$SFd$Z", "03  P$SFd$Z・y"}};
}

// The "01" field of an inertia total: the level of the side shown, or no
// level when both sides are shown.
void put_inertia_total_label(const Pass& p, int i, int b, bool both) {
  const CheckPoint& cp = p.run.check_points[i];
  if (!both) {
    put_point_total_label(p.run, p.f, i, b == 0 ? cp.check_level : cp.negative_level);
  } else if (p.run.design.point_label_style == 0) {
    // Style 0 labels points by letter from their index (a, b, c); otherwise prefix plus 1-based
    // number, so the third point reads prefix followed by 3.
    text_printf(p.f, "01   %c点\n", 'a' + i);
  } else {
    text_printf(p.f, "01   %s%d\n", p.run.point_label_prefix.c_str(), i + 1);
  }
}

// The seismic inertia forces of column c (0 characteristic, 5, 6, 8 design).
void put_kanseiryoku_table(const Pass& p, const KentotenWeightSet& sums, int sides, int level, int c) {
  std::FILE* f = p.f;
  const int b = sides == 2 ? 1 : 0;
  const bool both = sides == 3;
  const bool partial = uses_partial_factors(p.run);
  const int n = p.points();
  // For column 0 on one side with two points of 3 entries each: 2 + 2 + 1 + (3 + 1 + 1) + (3 + 1)
  // = 14.
  int keep = (c == 0 ? 2 : 1 + (level > 0 ? 2 : 0)) + (both ? 3 : 2) + 1;
  for (int i = 0; i < n; ++i) keep += sums[i].entry_count + 1 + (i < n - 1 ? 1 : 0);
  text_printf(f, "$R  %d\n", keep);
  // Heading values come from the first check point's sums.
  const KentotenWeight& first = sums[0];
  if (c == 0) {
    text_printf(f, partial ? "$M%1d 慣性力およびモーメント(特性値)\n" : "$M%1d 検討点毎の慣性力\n", level);
    put_report_form(f, "1行.PFM");
    // The characteristic heading prints Kh only in the two-sided layout.
    if (both) text_printf(f, "00    Kh = %1.3f\n", first.kh_design);
  } else {
    if (level > 0) {
      text_printf(f, "$M%1d 慣性力およびモーメント(設計用値:%s)\n", level, p.situation(kSeismic));
      put_report_form(f, "1行.PFM");
    }
    put_report_form(f, "1行.PFM");
    // Column 5 is sliding, 6 overturning and anything else (column 8) bearing.
    const char* check = c == 5 ? "[滑動]" : c == 6 ? "[転倒]" : "[支持力]";
    text_printf(f, "00   %s  γ$SKh$Z・Kh = %1.2f × %1.3f = %1.3f\n", sj(check), first.kh_factor, first.kh,
                first.kh_design);
  }
  put_report_form(f, both ? "MBM_BH06.PFM" : "MBM_BH01.PFM");
  const InertiaLabels labels = inertia_labels(c, partial);
  for (const char* label : labels.text) text_printf(f, "%s\n", sj(label));
  const char* row = both ? "MBM_BH07.PFM" : "MBM_BH02.PFM";
  for (int i = 0; i < n; ++i) {
    const KentotenWeight& w = sums[i];
    for (int j = 0; j < w.entry_count; ++j) {
      put_report_form(f, row);
      text_printf(f, "01  %s\n02  %s\n03  %10.3f\n04  %5.3f\n05  %10.3f\n", w.entry_letter[j].c_str(),
                  w.entry_name[j].c_str(), w.design_weight[j], w.kh_design, w.inertia[j]);
      text_printf(f, "06  %8.3f\n07  %10.3f\n", b == 0 ? w.lever_point[j] : w.lever_negative[j],
                  b == 0 ? w.inertia_moment_point[j] : w.inertia_moment_negative[j]);
      if (both) text_printf(f, "08  %8.3f\n09  %10.3f\n", w.lever_negative[j], w.inertia_moment_negative[j]);
    }
    put_report_form(f, both ? "MBM_BH08.PFM" : "MBM_BH03.PFM");
    put_inertia_total_label(p, i, b, both);
    text_printf(f, "05  %10.3f\n07  %10.3f\n", w.sum_inertia,
                b == 0 ? w.sum_inertia_moment_point : w.sum_inertia_moment_negative);
    if (both) text_printf(f, "09  %10.3f\n", w.sum_inertia_moment_negative);
    if (i == n - 1) continue;
    if (p.related_ok() == 0) {
      put_report_form(f, both ? "MBM_BH09.PFM" : "MBM_BH04.PFM");
    } else if (p.related_ok() == 1) {
      put_report_form(f, row);
      text_printf(f, "06  %8.3f\n07  %10.3f\n", b == 0 ? w.shift_y_point : w.shift_y_negative,
                  b == 0 ? w.shift_inertia_moment_point : w.shift_inertia_moment_negative);
      if (both) text_printf(f, "08  %8.3f\n09  %10.3f\n", w.shift_y_negative, w.shift_inertia_moment_negative);
    }
  }
  put_report_form(f, "1行.PFM");
}

// Both sides are shown only where some check point's two pivots differ in
// level: otherwise the side-0 table says it all.
void put_kanseiryoku(const Pass& p, const KentotenWeightSet& sums, int sides, int level, int column) {
  // One-sided layouts go straight to the table.
  if (sides == 1 || sides == 2) {
    put_kanseiryoku_table(p, sums, sides, level, column);
    return;
  }
  // A sides value other than 1, 2 or 3 writes nothing.
  if (sides != 3) return;
  bool same_levels = true;
  for (int i = 0; i < p.points(); ++i) {
    const CheckPoint& cp = p.run.check_points[i];
    if (std::fabs(cp.check_level - cp.negative_level) > kReportZero) same_levels = false;
  }
  // Equal pivot levels at every point fall back to the one-sided layout 1.
  put_kanseiryoku_table(p, sums, same_levels ? 1 : 3, level, column);
}

void put_note(std::FILE* f, const char* form, const char* note) {
  put_report_form(f, form);
  text_printf(f, "%s\n", sj(note));
}

void put_wave_design(const Pass& p) {
  // Wave design tables: sliding, overturning, then the mean for bearing, always all three.
  put_design_table_slide(p, p.sums(1), p.level, kWave);
  put_design_table_moment(p, p.sums(2), p.sides, 1);
  put_design_table_moment(p, p.sums(3), p.sides, 0);
}

// The seismic design weights: a check whose unit-weight factors are all 1.0
// uses the characteristic table already shown, and says so.
void put_seismic_design(const Pass& p) {
  const bool slide_one = p.weight_one(5) == 1, turn_one = p.weight_one(6) == 1;
  if (slide_one && turn_one) {
    p.design_heading(p.level, kSeismic);
    put_note(p.f, "3行.PFM", "00    ※ 滑動、転倒照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
  } else if (slide_one) {
    p.design_heading(p.level, kSeismic);
    put_note(p.f, "3行.PFM", "00    ※ 滑動照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
    put_design_table_moment(p, p.sums(6), p.sides, 1);
  } else if (turn_one) {
    // The heading is written here, so the sliding table gets level 0 and writes none of its own.
    p.design_heading(2, kSeismic);
    put_note(p.f, "3行.PFM", "00    ※ 転倒照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
    put_design_table_slide(p, p.sums(5), 0, kSeismic);
  } else {
    put_design_table_slide(p, p.sums(5), p.level, kSeismic);
    put_design_table_moment(p, p.sums(6), p.sides, 1);
  }
}

void put_tsunami_design(const Pass& p) {
  // The tables are skipped only when all three columns are unfactored; otherwise all three are
  // written.
  if (p.weight_one(9) == 1 && p.weight_one(10) == 1 && p.weight_one(11) == 1) {
    p.design_heading(p.level, kTsunami);
    put_note(p.f, "3行.PFM", "00    ※ 滑動、転倒、平均値の係数は1.0のため、設計用値として特性値を使用する。");
    return;
  }
  put_design_table_slide(p, p.sums(9), p.level, kTsunami);
  put_design_table_moment(p, p.sums(10), p.sides, 1);
  put_design_table_moment(p, p.sums(11), p.sides, 0);
}

// The inertia forces: characteristic, then the design tables of the checks
// whose factors are not all 1.0, under one note naming the others.
void put_inertia(const Pass& p) {
  put_kanseiryoku(p, p.sums(0), p.sides, p.level, 0);
  if (!uses_partial_factors(p.run)) return;
  const int columns[3] = {5, 6, 8};
  int factored[3];
  for (int k = 0; k < 3; ++k)
    factored[k] = (p.weight_one(columns[k]) == 1 && p.seismic_one(columns[k]) == 1) ? 0 : 1;
  // Lists the unfactored checks; empty when all three are factored, and then no note is written.
  const std::string names = make_shousa_names(factored[0], factored[1], factored[2]);
  int level = p.level;
  if (!names.empty()) {
    text_printf(p.f, "$M%1d 慣性力およびモーメント(設計用値:%s)\n", p.level, p.situation(kSeismic));
    put_report_form(p.f, "2行.PFM");
    text_printf(p.f, "00    ※ %s照査時の部分係数は1.0のため、設計用値として特性値を使用する。\n", sj(names.c_str()));
    // After the shared heading, or after the first design table, later tables get level 0 and
    // write no heading.
    level = 0;
  }
  for (int k = 0; k < 3; ++k) {
    if (factored[k] != 1) continue;
    put_kanseiryoku(p, p.sums(columns[k]), p.sides, level, columns[k]);
    level = 0;
  }
}

// Order: block table, drawing BDV plus two-digit slot, characteristic sums, design tables per
// active situation under partial factors, then inertia whenever seismic is active.
void put_pass(const Pass& p) {
  text_printf(p.f, "$M%1d 各ブロックの重量、重心\n", p.level);
  put_report_form(p.f, "1行.PFM");
  put_block_table(p.run, p.f, p.weights.jijyu_piece_lists[p.slot], ReportTableMode::Weight);
  put_report_form(p.f, "2行.PFM");
  text_printf(p.f, "$0                  BDV%02d.PZK\n", p.slot);
  put_kentoten_table(p.run, p.sums(0), p.sides, ReportTableMode::Weight, p.level, p.f, p.related_ok());
  if (uses_partial_factors(p.run)) {
    if (p.wave == 1) put_wave_design(p);
    if (p.seismic == 1) put_seismic_design(p);
    if (p.tsunami == 1) put_tsunami_design(p);
  }
  // Without partial factors put_inertia writes only the characteristic inertia table.
  if (p.seismic == 1) put_inertia(p);
}

}  // namespace

// Adds a name for each flag equal to 0, joined by "、", so (0, 1, 0) gives "滑動、支持力" and all nonzero
// flags give an empty string.
std::string make_shousa_names(int slide, int turn, int bearing) {
  std::string out;
  const auto add = [&](int flag, const char* name) {
    if (flag != 0) return;
    if (!out.empty()) out += "、";
    out += name;
  };
  add(slide, "滑動");
  add(turn, "転倒");
  add(bearing, "支持力");
  return out;
}

int write_jijyu_pdt(Run& run, const WeightResults& weights) {
  // The drawing bundle is written before the report file is opened.
  write_jijyu_pza(run, weights);
  text::CFile out = open_output(run, run.report_numbers.file_name(kJijyuReportEntry, "JIJYU.PDT"));
  std::FILE* f = out.get();
  const DesignConditions& d = run.design;
  const CaseActivity& a = run.activity;
  text_printf(f, "自重の算定\n");
  put_pdt_stamp(f, run.run_stamp, d.data_file_name);
  text_printf(f, "$M0 自重の算定\n");
  text_printf(f, "$1  1行.PFM\n");
  // Level-independent weights get one pass at heading level 1 with run-wide activity; otherwise
  // each used slot gets heading level 2, with spacer 0 for the first slot and 1 after.
  if (weights.weight_level_independent == 1) {
    put_pass({run, weights, f, 0, 1, a.active_sides, a.wave_active, a.seismic_active, a.tsunami_active});
  } else {
    bool first = true;
    for (int t = 0; t < kTideSlots; ++t) {
      if (d.tide_used[t] == kTideNotUsed) continue;
      text_printf(f, "$M1 %s%+7.3fm \n", d.tide_name[t].c_str(), d.tide_level[t]);
      text_printf(f, "$%1d  1行.PFM\n", first ? 0 : 1);
      first = false;
      put_pass({run, weights, f, t, 2, a.active_sides_slot[t], a.wave_active_slot[t], a.seismic_active_slot[t],
                a.tsunami_active_slot[t]});
    }
  }
  text_printf(f, "$E\n");
  // Always returns 0.
  return 0;
}

}  // namespace qdx::engine
