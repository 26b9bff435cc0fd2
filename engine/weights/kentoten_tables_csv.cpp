/*
 * Writes five per-check-point CSV tables of weight and buoyancy sums into the run's folder.
 * write_kentoten_weight_csv opens each file in turn and, for each water-level slot in use and each
 * factor column, hands one KentotenWeightSet to put_sums_section. The order of those two loops
 * differs between files. put_sums_section picks the carried layout when weights.related_block_ok
 * is 1 and the per-point layout otherwise, so that one flag shapes every section of every file.
 * The row, label and total helpers keep the values of both layouts under their heading columns.
 */
#include "engine/weights/kentoten_tables_csv.h"

#include <algorithm>

#include "engine/run/run.h"
#include "engine/run/run_files.h"
#include "engine/weights/factor_column_labels.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

// ",a点 < +1.000m 面 >" or ",Sec.1 < +1.000m 面 >", without a line end.
void put_point_label(const Run& run, std::FILE* f, int i) {
  // With style 0 the point is named by a letter from 'a', so index 2 gives "c点". Any other style
  // uses the run's prefix and a 1-based number, so index 2 gives the prefix followed by 3. The
  // level is printed signed with three decimals, e.g. +1.000.
  const double level = run.check_points[i].check_level;
  if (run.design.point_label_style == 0)
    text_printf(f, ",%c点 < %+7.3fm 面 >", 'a' + i, level);
  else
    text_printf(f, ",%s%d < %+7.3fm 面 >", run.point_label_prefix.c_str(), i + 1, level);
}

// The values of one block row after its head, with the line end.
void put_row_values(std::FILE* f, const KentotenWeight& w, int j) {
  // The caller writes the three head fields, then this writes fourteen values. The doubled comma
  // leaves an empty column between the negative-side moment and the inertia force, matching the
  // blank head before 慣性力.
  text_printf(f, "%1.3f,%1.3f,", w.char_weight[j], w.entry_ratio[j]);
  text_printf(f, "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n",
              w.entry_weight_base[j], w.weight_factor[j], w.design_weight[j], w.arm_point[j], w.moment_point[j],
              w.arm_negative[j], w.moment_negative[j], w.inertia[j], w.lever_point[j], w.inertia_moment_point[j],
              w.lever_negative[j], w.inertia_moment_negative[j]);
}

void put_totals(std::FILE* f, const KentotenWeight& w) {
  // An empty field follows each sum, so the six sums land under the Wd, W･X, W･X, 慣性力, W･Y and W･Y
  // heads and skip the arm columns.
  text_printf(f, "%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f\n", w.sum_weight, w.sum_moment_point,
              w.sum_moment_negative, w.sum_inertia, w.sum_inertia_moment_point, w.sum_inertia_moment_negative);
}

// One section after its heading: the sums, written by the form the block
// relation allows, and an empty line.
void put_sums_section(const Run& run, const WeightResults& weights, const KentotenWeightSet& sums,
                          std::FILE* f) {
  if (weights.related_block_ok == 1)
    put_kentoten_csv_carry(run, sums, f);
  else
    put_kentoten_csv(run, sums, f);
  // The empty line separates this section from the next heading.
  text_printf(f, "\n");
}

// The weight sums of one column: per pass (slot 0 alone for weights that do
// not depend on the water level, else each slot in use) a heading and a
// section, then an empty line.
void put_weight_column(const Run& run, const WeightResults& weights, int set, int column, std::FILE* f) {
  // The lambda binds set and column, so each pass only chooses the water-level slot. Set 0 gives
  // the plain sums and set 1 those with the infill deducted, as the file names in
  // write_kentoten_weight_csv show.
  const auto section = [&](int slot) { put_sums_section(run, weights, weights.jijyu_sums(slot, set, column), f); };
  text_printf(f, "【%s】\n", text::sj(factor_column_label(column)));
  // Level-independent weights are written once from slot 0, and slot 0 is read even when tide_used
  // marks it unused.
  if (weights.weight_level_independent == 1) {
    text_printf(f, "潮位に関係なく自重は一定\n");
    section(0);
  } else {
    for (int t = 0; t < kTideSlots; ++t) {
      // Slots marked kTideNotUsed get neither a heading nor a section.
      if (run.design.tide_used[t] == kTideNotUsed) continue;
      text_printf(f, "%s %+7.3fm \n", run.design.tide_name[t].c_str(), run.design.tide_level[t]);
      section(t);
    }
  }
  text_printf(f, "\n");
}

void put_weight_file(const Run& run, const WeightResults& weights, int set, const char* name) {
  text::CFile out = open_output(run, name);
  // One file holds every factor column in order, each with its own heading and sections.
  for (int c = 0; c < kFactorColumns; ++c) put_weight_column(run, weights, set, c, out.get());
}

// The heading joins the column label with the slot's water-level name and its signed level.
void put_column_heading(const Run& run, std::FILE* f, int slot, int column) {
  text_printf(f, "【%s】 %s%+7.3fm \n", text::sj(factor_column_label(column)), run.design.tide_name[slot].c_str(),
              run.design.tide_level[slot]);
}

}  // namespace

void put_kentoten_csv(const Run& run, const KentotenWeightSet& sums, std::FILE* f) {
  // Each check point in use gets its own block of lines: a label line, two head lines, one row per
  // entry and a totals row. With entry_count 0, only the heads and the totals appear.
  for (int i = 0; i < check_points_in_use(run); ++i) {
    const KentotenWeight& w = sums[i];
    put_point_label(run, f, i);
    text_printf(f, "\n");
    text_printf(f, ",,,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,\n");
    text_printf(f, ",,要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y\n");
    for (int j = 0; j < w.entry_count; ++j) {
      text_printf(f, ",,%d,%s,%s,", w.entry_block[j], w.entry_letter[j].c_str(), w.entry_name[j].c_str());
      put_row_values(f, w, j);
    }
    // Nine empty fields put the first total under the Wd head.
    text_printf(f, ",,,,,,,,,");
    put_totals(f, w);
  }
}

void put_kentoten_csv_carry(const Run& run, const KentotenWeightSet& sums, std::FILE* f) {
  // The heads are written only once and start one column further left than in the per-point
  // layout, because no second empty column precedes 要素No here.
  text_printf(f, ",,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,\n");
  text_printf(f, ",要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y\n");
  for (int i = 0; i < check_points_in_use(run); ++i) {
    const KentotenWeight& w = sums[i];
    for (int j = 0; j < w.entry_count; ++j) {
      text_printf(f, ",%d,%s,%s,", w.entry_block[j], w.entry_letter[j].c_str(), w.entry_name[j].c_str());
      put_row_values(f, w, j);
    }
    // The label fills the first two fields of the totals line, and the seven commas then bring the
    // weight sum under Wd.
    put_point_label(run, f, i);
    text_printf(f, ",,,,,,,");
    put_totals(f, w);
    // The carried values come next. The arms and moments of both sides go under X, W･X, X and W･X,
    // then, after two empty fields, the levers and inertia moments go under Y, W･Y, Y and W･Y.
    text_printf(f, ",,,,,,,,,%1.3f,%1.3f,%1.3f,%1.3f,,,%1.3f,%1.3f,%1.3f,%1.3f\n", w.shift_x_point,
                w.shift_moment_point, w.shift_x_negative, w.shift_moment_negative, w.shift_y_point,
                w.shift_inertia_moment_point, w.shift_y_negative, w.shift_inertia_moment_negative);
  }
}

int write_kentoten_weight_csv(const Run& run, const WeightResults& weights, const BuoyancyResults& buoyancy) {
  const DesignConditions& dc = run.design;
  put_weight_file(run, weights, 0, "検討点毎の自重.CSV");
  {
    text::CFile out = open_output(run, "検討点毎の浮力(通常).CSV");
    // Normal buoyancy puts the water level in the outer loop and the factor column in the inner
    // one, with a heading that names both.
    for (int t = 0; t < kTideSlots; ++t) {
      if (dc.tide_used[t] == kTideNotUsed) continue;
      for (int c = 0; c < kFactorColumns; ++c) {
        put_column_heading(run, out.get(), t, c);
        put_sums_section(run, weights, buoyancy.buoyancy_sum(t, c), out.get());
      }
    }
  }
  {
    text::CFile out = open_output(run, "検討点毎の浮力(岩着).CSV");
    // The rock file has one section per water level in use and no factor columns.
    for (int t = 0; t < kTideSlots; ++t) {
      if (dc.tide_used[t] == kTideNotUsed) continue;
      text_printf(out.get(), "%s %+7.3fm \n", dc.tide_name[t].c_str(), dc.tide_level[t]);
      put_sums_section(run, weights, buoyancy.rock_wave_sum(t), out.get());
    }
  }
  put_weight_file(run, weights, 1, "検討点毎の自重(中詰め控除).CSV");
  {
    text::CFile out = open_output(run, "検討点毎の浮力(中詰め控除).CSV");
    // Here the factor column is the outer loop, so all levels of one column stand together, which
    // is the reverse of the normal buoyancy file.
    for (int c = 0; c < kFactorColumns; ++c) {
      for (int t = 0; t < kTideSlots; ++t) {
        if (dc.tide_used[t] == kTideNotUsed) continue;
        put_column_heading(run, out.get(), t, c);
        put_sums_section(run, weights, buoyancy.buoyancy_sum_deducted(t, c), out.get());
      }
    }
  }
  return 0;
}

}  // namespace qdx::engine
