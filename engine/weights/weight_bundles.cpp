/*
 * Writes the drawing bundles of the self-weight and buoyancy reports. Each writer opens its output
 * under the name the report entry gives it and works out one figure scale from the drawing extent
 * of the run. It then calls draw_piece_figure once per chosen tide slot, and for some bundles once
 * per value column. Each call passes a figure name built from the slot and column, the piece list,
 * a line mode, and a level label code with its level. The tsunami helpers choose their slots by
 * the buoyancy rule stored for each side of the tsunami situation.
 */
#include "engine/weights/weight_bundles.h"

#include <cmath>
#include <cstdio>

#include "engine/drawings/drawing_extent.h"
#include "engine/run/run_files.h"
#include "engine/weights/division_drawing.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj_format;

// Column 0 is always drawn. Any other column whose level factor lies within this of 1 counts as
// unfactored and gets no figure of its own.
constexpr double kUnfactored = 0.0001;
// Label codes of the extra level (draw_suii_labels).
constexpr int kNoLevel = 0, kWaveActionTop = 1, kFrontLevel = -1, kRearLevel = -2;

// A slot counts as in use unless its tide_used entry equals kTideNotUsed.
bool tide_in_use(const Run& run, int slot) { return run.design.tide_used[slot] != kTideNotUsed; }

// Side indexes the rule table: 0 is the push (front) side and 1 is the pull (rear) side, as
// draw_raised_figures and draw_line_figures use them.
int tsunami_rule(const BuoyancyResults& b, int slot, int side) {
  return b.buoyancy_rule[slot][static_cast<int>(LoadSituation::Tsunami)][side];
}

// The raised-level figures of one side of the tsunami: per slot of the rule,
// value column 0 and each column whose list is factored.
void draw_raised_figures(Run& run, std::FILE* f, const PieceFigureScale& sc, const BuoyancyResults& b, int side) {
  // Side 0 takes the push rule, the "FDVDA" names and the front-level label; side 1 takes the pull
  // rule, the "FDVDB" names and the rear-level label.
  const int rule = side == 0 ? kBuoyancyRaisedPush : kBuoyancyRaisedPull;
  const char* form = side == 0 ? "FDVDA%1d%1d.PZK" : "FDVDB%1d%1d.PZK";
  const int kind = side == 0 ? kFrontLevel : kRearLevel;
  for (int t = 0; t < kTideSlots; ++t) {
    if (tsunami_rule(b, t, side) != rule) continue;
    for (int c = 0; c < kBuoyancyValueColumns; ++c) {
      const PieceList& list = side == 0 ? b.tsunami_push_list[c][t] : b.tsunami_pull_list[c][t];
      // For example, a level_factor of 1.00005 is skipped for column 2, while 1.2 is drawn.
      if (c != 0 && std::fabs(list.level_factor - 1) < kUnfactored) continue;
      draw_piece_figure(run, f, sj_format(form, t, c), sc, list, PieceLineMode::DesignTide, {kind, list.cut_level});
    }
  }
}

// The figures of the user's line of a tsunami case, per slot and side of
// the rule: a level line across the section, a sloped one as drawn.
void draw_line_figures(Run& run, std::FILE* f, const PieceFigureScale& sc, const BuoyancyResults& b) {
  for (int t = 0; t < kTideSlots; ++t) {
    for (int side = 0; side < kBuoyancySides; ++side) {
      if (tsunami_rule(b, t, side) != kBuoyancyInputLine) continue;
      const PieceList& list = b.line_list[t][side];
      // A line counts as sloped when any of its four end coordinates is nonzero. All zero means a
      // level line, drawn at cut_level in the DesignTide mode.
      const bool sloped = list.waterline_x1 != 0 || list.waterline_y1 != 0 || list.waterline_x2 != 0 ||
                          list.waterline_y2 != 0;
      const FigureLevel level{side == 0 ? kFrontLevel : kRearLevel, list.cut_level};
      // The name carries the slot and then the side, so slot 2 on side 1 gives "FDVDL21.PZK".
      draw_piece_figure(run, f, sj_format("FDVDL%1d%1d.PZK", t, side), sc, list,
                        sloped ? PieceLineMode::Waterline : PieceLineMode::DesignTide, level);
    }
  }
}

}  // namespace

int write_jijyu_pza(Run& run, const WeightResults& weights) {
  // The CFile closes the output when the writer returns.
  text::CFile out = open_output(run, run.report_numbers.file_name(kJijyuReportEntry, "JIJYU.PZA"));
  const PieceFigureScale sc = piece_figure_scale(calc_draw_extent(run));
  for (int t = 0; t < kTideSlots; ++t) {
    // With level-independent weights (flag 1) only slot 0 is drawn and the loop stops. Otherwise
    // every slot in use is drawn.
    if (weights.weight_level_independent == 1 && t > 0) break;
    if (weights.weight_level_independent != 1 && !tide_in_use(run, t)) continue;
    draw_piece_figure(run, out.get(), sj_format("BDV%02d.PZK", t), sc, weights.jijyu_piece_lists[t],
                      PieceLineMode::DivisionOnly, {kNoLevel, 0});
  }
  return 0;
}

// Each slot's figures come before the whole-section figure, which is written once at the end.
int write_furyoku_pza(Run& run, const BuoyancyResults& b) {
  text::CFile out = open_output(run, run.report_numbers.file_name(kFuryokuReportEntry, "FURYOKUA.PZA"));
  const PieceFigureScale sc = piece_figure_scale(calc_draw_extent(run));
  for (int t = 0; t < kTideSlots; ++t) {
    // A slot needs both a tide in use and computed buoyancy. If either is missing, none of its
    // columns is drawn.
    if (!tide_in_use(run, t) || b.buoyancy_computed[t] == 0) continue;
    for (int c = 0; c < kFactorColumns; ++c) {
      if (c != 0 && b.tide_factored[t][c] != 1) continue;
      const PieceList& list = b.buoyancy_list[c][t];
      // The label codes 2..13 name the design tides of columns 1..12.
      const FigureLevel level{c == 0 ? kNoLevel : c + 1, list.cut_level};
      draw_piece_figure(run, out.get(), sj_format("FDVA%1d%1d.PZK", t, c), sc, list, PieceLineMode::DesignTide,
                        level);
    }
  }
  draw_piece_figure(run, out.get(), "FDVA-ALL.PZK", sc, b.whole_section_list, PieceLineMode::DivisionOnly,
                    {kNoLevel, 0});
  return 0;
}

int write_furyoku_tsunami_pza(Run& run, const BuoyancyResults& b) {
  text::CFile out = open_output(run, run.report_numbers.file_name(kFuryokuReportEntry, "FURYOKUD.PZA"));
  const PieceFigureScale sc = piece_figure_scale(calc_draw_extent(run));
  // The order fixes the order of the drawings in the bundle: push figures, then pull figures, then
  // the user's-line figures.
  draw_raised_figures(run, out.get(), sc, b, 0);
  draw_raised_figures(run, out.get(), sc, b, 1);
  draw_line_figures(run, out.get(), sc, b);
  return 0;
}

int write_furyoku_ganchaku_pza(Run& run, const BuoyancyResults& b, const PressureResults& pressure) {
  text::CFile out = open_output(run, run.report_numbers.file_name(kFuryokuReportEntry, "FURYOKUB.PZA"));
  const PieceFigureScale sc = piece_figure_scale(calc_draw_extent(run));
  for (int t = 0; t < kTideSlots; ++t) {
    if (!tide_in_use(run, t)) continue;
    // The wave-action-top label appears only when the wave does not overtop (flag 0). Otherwise a
    // default FigureLevel is passed.
    const bool below_top = pressure.wave_overtop_flag[t] == 0;
    const FigureLevel level = below_top ? FigureLevel{kWaveActionTop, pressure.wave_action_top[t]} : FigureLevel{};
    draw_piece_figure(run, out.get(), sj_format("FDVB%02d.PZK", t), sc, b.rock_wave_list[t], PieceLineMode::Waterline,
                      level);
  }
  return 0;
}

int write_furyoku_ganchaku_tsunami_pza(Run& run, const BuoyancyResults& b, const PressureResults& pressure) {
  text::CFile out = open_output(run, run.report_numbers.file_name(kFuryokuReportEntry, "FURYOKUC.PZA"));
  const PieceFigureScale sc = piece_figure_scale(calc_draw_extent(run));
  for (int t = 0; t < kTideSlots; ++t) {
    // Slots here are chosen by the push-case switch, not by tide_in_use.
    if (run.design.case_switch[t][static_cast<int>(LoadPattern::Push)] == kCaseSkipped) continue;
    // The front-level label shows the tsunami top level only when the tsunami stays below the
    // crest (flag 1).
    const bool below_crest = pressure.tsunami_below_crest[t] == 1;
    const FigureLevel level = below_crest ? FigureLevel{kFrontLevel, pressure.tsunami_top_level[t]} : FigureLevel{};
    draw_piece_figure(run, out.get(), sj_format("FDVC%02d.PZK", t), sc, b.rock_tsunami_list[t],
                      PieceLineMode::Waterline, level);
  }
  return 0;
}

}  // namespace qdx::engine
