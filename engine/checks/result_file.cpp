// "QBTRES.DAT".
#include <cstdio>

#include "engine/checks/case_scope.h"
#include "engine/checks/result_files.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

constexpr int kToePressureRow = 6;  // "許容端趾圧" of the safety-factor table
constexpr int kUserIntensityCode = 9;
constexpr int kFishingCodeBase = 2;
constexpr int kTsunamiCodeBase = 10;

void write_factor_line(std::FILE* f, const StabilityResult& s, int sliding_column, int overturning_column) {
  const int a = sliding_column, b = overturning_column;
  text_printf(f, "%8.3f,%8.3f,%4d,%8.3f,%8.3f,%4d\n", s.fs[a], s.fs_required[a], s.fs_judge[a], s.fo[b],
              s.fo_required[b], s.fo_judge[b]);
}

void write_backfill(std::FILE* f, const CaseResult& cr, int n) {
  text_printf(f, "%4d\n", cr.backfill_flag);
  if (cr.backfill_flag != 1) return;
  for (int p = 0; p < n; ++p) {
    const BackfillResult& b = cr.backfill[p];
    text_printf(f, "%4d,%8.3f,%8.3f,%4d,%8.3f,%8.3f,%4d,%8.3f,%8.3f,%4d,%8.3f,%8.3f,%4d\n", b.method, b.fs,
                b.fs_required, b.fs_judge, b.ratio, b.ratio_required, b.ratio_judge, b.fo, b.fo_required, b.fo_judge,
                b.fo_reserved, b.reserved_required, b.reserved_judge);
  }
}

void write_cellular(std::FILE* f, const CellularResult& cell, int n) {
  text_printf(f, "%4d\n", cell.flag);
  if (cell.flag != 1) return;
  for (int p = 0; p < n; ++p) {
    const CellularPoint& c = cell.point[p];
    text_printf(f, "%4d,%8.3f,%8.3f,%8.3f,%8.3f\n", c.computed, c.f, c.f_required, c.ratio, 1.0);
  }
}

void write_anchor_lines(const Run& run, std::FILE* f, const CaseResult& cr, int n) {
  const bool study = run.design.anchor.anchor_method == 1;
  for (int p = 0; p < n; ++p) {
    const StabilityResult& s = cr.stability[p];
    text_printf(f, "%8.3f,%8.3f,%8.3f,%8.3f,%d\n", s.fs_before[0], study ? s.fs_required[0] : 0.0, s.fo_before[0],
                study ? s.fo_required[0] : 0.0, cr.totals[p].anchor_used[0]);
  }
}

// One group of a ground line: five values, or five zeros when the ground
// type has no such layer.
template <typename Layer>
void write_group(std::FILE* f, bool used, double level, const Layer& l) {
  if (!used) {
    text_printf(f, "   0.000,   0.000,   0.000,   0.000,   0.000,");
    return;
  }
  text_printf(f, "%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,", level, l.qa, l.p1, l.p2, l.width);
}

void write_ground_lines(const Run& run, std::FILE* f, const BearingResult& b) {
  const int m = section_count(run);
  for (int i = 0; i < m; ++i) {
    const int type = run.design.ground[i].section_type;
    if (type < 1 || type > 5) continue;
    const GroundLevels& g = b.levels[i];
    const bool sand = type == 1 || type == 2 || type == 4;
    const bool clay = type == 2 || type == 3;
    const bool scp = type == 4 || type == 5;
    const double lower = (type == 2 || type == 4) ? g.lower_level : g.upper_level;
    text_printf(f, "%d,", type - 1);
    write_group(f, sand, g.upper_level, b.sand[i]);
    write_group(f, clay, lower, b.clay[i]);
    write_group(f, scp, lower, b.scp[i]);
    text_printf(f, "%8d\n", b.base.negative == 1 ? kBearingNotMade : g.composite_used);
  }
}

void write_case_block(const Run& run, const CheckResults& results, std::FILE* f, int c) {
  const CaseKey k = case_key(c);
  const int n = point_count(run);
  const CaseResult& cr = results.cases[c];
  text_printf(f, "%4d,%4d,%4d,%8.3f\n", k.slot, k.pattern, result_formula_code(run, results, c),
              run.design.tide_level[k.slot]);
  for (int p = 0; p < n; ++p)
    text_printf(f, "%8.3f,%8.3f\n", reference_x(run, p, k.side), reference_y(run, p, k.side));
  for (int p = 0; p < n; ++p) {
    write_factor_line(f, cr.stability[p], kCharacteristic, kCharacteristic);
    write_factor_line(f, cr.stability[p], kSlidingColumn, kOverturningColumn);
  }
  write_backfill(f, cr, n);
  write_cellular(f, results.cellular[c], n);
  write_anchor_lines(run, f, cr, n);
  const BaseReaction& base = results.bearing[c].base;
  text_printf(f, "%8.3f,%8.3f,%8.3f,%8.3f,%8.3f\n", n > 0 ? reference_y(run, n - 1, k.side) : 0.0, base.p1, base.p2,
              run.design.safety_factor[kToePressureRow][k.situation], base.b);
  write_ground_lines(run, f, results.bearing[c]);
}

}  // namespace

int result_formula_code(const Run& run, const CheckResults& results, int load_case) {
  const CaseKey k = case_key(load_case);
  const DesignConditions& dc = run.design;
  switch (k.situation) {
    case 0: {
      if (dc.intensity_input == 1) return kUserIntensityCode;
      const PressureFormula& h = results.formula[0][k.slot][k.side];
      return dc.design_standard == 1 ? h.formula_code : h.fishing_code + kFishingCodeBase;
    }
    case 2:
      if (dc.intensity_input == 1) return kUserIntensityCode;
      return results.formula[1][k.slot][k.side].tsunami_formula + kTsunamiCodeBase;
    default:
      return 0;
  }
}

int write_res_dat(Run& run, CheckResults& results) {
  text::CFile out = open_output(run, "QBTRES.DAT");
  std::FILE* f = out.get();
  text_printf(f, "%4d,%4d,%4d,\"%s\"\n", point_count(run), section_count(run), uses_partial_factors(run) ? 1 : 0,
              run.design.data_file_name.c_str());
  for (int c = 0; c < kLoadCases; ++c)
    if (case_studied(run, c)) write_case_block(run, results, f, c);
  return 0;
}

}  // namespace qdx::engine
