/*
 * Writes the wall weight and buoyancy CSV files. write_hekitai_weight_csv opens each output in
 * turn and hands piece lists to put_piece_csv, which prints a heading, each piece that has
 * elements, and then the division lines. The weight table takes one list per tide slot in use, or
 * only slot 0's list when weights do not depend on the level. The design-tide buoyancy table loops
 * over slots and, inside each slot, over factor columns, while the rock-founded tables pick slots
 * by one load pattern's case switch. Every file starts with an empty line, and each section ends
 * with two.
 */
#include "engine/weights/wall_weight_tables_csv.h"

#include "engine/run/run_files.h"
#include "engine/weights/factor_column_labels.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

// Prints one piece: a header line with its mode numbers, the column names, one line per element, a
// totals line and a per-metre line, then an empty line that separates it from the next piece.
void put_piece_elements(const BlockPiece& p, std::FILE* f) {
  text_printf(f, ",,〈%s〉 caltype=%d  部分係数No=%d   中詰め材控除SW=%d\n", p.name.c_str(), p.calc_mode,
              p.weight_class, p.piece_kind);
  text_printf(f, ",,,名称,B,L,H,係数,個数,V,γ,W,x,y,Wx,Wy\n");
  for (int e = 0; e < p.element_count; ++e)
    text_printf(f, ",,,%s,%f,%f,%f,%d,%d,%f,%f,%f,%f,%f,%f,%f\n", p.elem_name[e].c_str(), p.base[e], p.extension[e],
                p.height[e], p.divisor[e], p.multiplier[e], p.volume[e], p.gamma[e], p.weight[e], p.gx[e], p.gy[e],
                p.moment_x[e], p.moment_y[e]);
  text_printf(f, ",,,計,,,,,,%f,,%f,%f,%f,%f,%f\n", p.sum_volume, p.sum_weight, p.piece_gx, p.piece_gy,
              p.sum_moment_x, p.sum_moment_y);
  text_printf(f, ",,,m換算(L=%1.3f),,,,,,,,%1.3f,,,,\n", p.metre_length, p.weight_per_metre);
  text_printf(f, "\n");
}

// The ",【分割線】" heading is written only before the first piece that has lines, so a list without
// lines gets no heading at all. Pieces are checked only for lines, not for elements, and are
// listed in list order.
void put_piece_lines(const PieceList& list, std::FILE* f) {
  bool first = true;
  for (int k = 0; k < list.count; ++k) {
    const BlockPiece& p = list.piece[k];
    if (p.line_count == 0) continue;
    if (first) text_printf(f, ",【分割線】\n");
    first = false;
    text_printf(f, ",,%s,,xs,ys,xe,ye\n", p.name.c_str());
    for (int l = 0; l < p.line_count; ++l)
      text_printf(f, ",,,,%f,%f,%f,%f\n", p.line_x1[l], p.line_y1[l], p.line_x2[l], p.line_y2[l]);
  }
}

// A section after its heading, closed by an empty line pair.
void put_section(const PieceList& list, std::FILE* f, PieceTableMode mode) {
  put_piece_csv(list, f, mode);
  text_printf(f, "\n\n");
}

void put_tide_heading(const Run& run, std::FILE* f, int slot) {
  text_printf(f, "%s %+7.3fm \n", run.design.tide_name[slot].c_str(), run.design.tide_level[slot]);
}

// Weights that do not depend on the water level form one list, that of
// slot 0: it is written whatever slot 0's use, under slot 0's heading only
// when the slot is in use.
void write_weight_table(const Run& run, const WeightResults& weights) {
  text::CFile out = open_output(run, "壁体重量.CSV");
  std::FILE* f = out.get();
  text_printf(f, "\n");
  for (int t = 0; t < kTideSlots; ++t) {
    const bool used = run.design.tide_used[t] != kTideNotUsed;
    // With level-independent weights only slot 0 is visited, because of the break at t > 0. Its
    // list is written even when the slot is unused, just without a tide heading. Otherwise unused
    // slots are skipped entirely.
    if (weights.weight_level_independent == 1) {
      if (t > 0) break;
      if (used) put_tide_heading(run, f, t);
    } else if (!used) {
      continue;
    } else {
      put_tide_heading(run, f, t);
    }
    put_section(weights.jijyu_piece_lists[t], f, PieceTableMode::Weight);
  }
}

// Columns 1..4, 5..8 and 9..12 belong to the wave, seismic and tsunami
// situations and are listed when the slot studies that situation.
bool csv_column_listed(const Run& run, int slot, int column) {
  // Column 0 is always listed. For example, column 6 gives (6 - 1) / 4 = 1, the seismic switch,
  // and column 12 gives 2, the tsunami switch. Any column above 12 also falls to the tsunami case.
  if (column == 0) return true;
  switch ((column - 1) / 4) {
    case 0: return run.activity.wave_active_slot[slot] != 0;
    case 1: return run.activity.seismic_active_slot[slot] != 0;
    default: return run.activity.tsunami_active_slot[slot] != 0;
  }
}

void write_design_tide_table(const Run& run, const BuoyancyResults& buoyancy) {
  text::CFile out = open_output(run, "壁体浮力.CSV");
  std::FILE* f = out.get();
  const DesignConditions& dc = run.design;
  text_printf(f, "\n");
  for (int t = 0; t < kTideSlots; ++t) {
    if (dc.tide_used[t] == kTideNotUsed) continue;
    for (int c = 0; c < kFactorColumns; ++c) {
      if (!csv_column_listed(run, t, c)) continue;
      const PieceList& list = buoyancy.buoyancy_list[c][t];
      // The heading shows the column label, the slot's name and level, then the list's factor
      // times its base level with the stored cut level, e.g. 1.10×2.000= +2.200m. The cut level is
      // printed as stored, not recomputed here.
      text_printf(f, "【%s】 %s%+7.3fm  kntwtl=%1.2f×%1.3f=%+7.3fm\n", text::sj(factor_column_label(c)), dc.tide_name[t].c_str(),
                  dc.tide_level[t], list.level_factor, list.base_level, list.cut_level);
      put_section(list, f, PieceTableMode::Buoyancy);
    }
  }
}

// The rock-founded lists of the slots whose case of `pattern` is not skipped.
void write_rock_founded_table(const Run& run, const PieceList (&lists)[kTideSlots], LoadPattern pattern,
                              const char* name) {
  text::CFile out = open_output(run, name);
  std::FILE* f = out.get();
  text_printf(f, "\n");
  for (int t = 0; t < kTideSlots; ++t) {
    // Slots are chosen by the case switch alone, not by tide_used. Any slot whose case is not
    // skipped gets a heading and a section.
    if (run.design.case_switch[t][static_cast<int>(pattern)] == kCaseSkipped) continue;
    put_tide_heading(run, f, t);
    put_section(lists[t], f, PieceTableMode::Buoyancy);
  }
}

}  // namespace

// A piece with element_count zero prints nothing here. The division-line part follows straight
// after the last printed piece's empty line.
void put_piece_csv(const PieceList& list, std::FILE* f, PieceTableMode mode) {
  text_printf(f, mode == PieceTableMode::Weight ? ",【壁体重量】\n" : ",【壁体浮力】\n");
  for (int k = 0; k < list.count; ++k)
    if (list.piece[k].element_count != 0) put_piece_elements(list.piece[k], f);
  put_piece_lines(list, f);
}

// Writes five files in a fixed order. The whole-section file holds one section without a tide
// heading. Returns 0 on every path.
int write_hekitai_weight_csv(const Run& run, const WeightResults& weights, const BuoyancyResults& buoyancy) {
  write_weight_table(run, weights);
  write_design_tide_table(run, buoyancy);
  write_rock_founded_table(run, buoyancy.rock_wave_list, LoadPattern::WaveCrest, "壁体浮力岩着時.CSV");
  write_rock_founded_table(run, buoyancy.rock_tsunami_list, LoadPattern::Push, "壁体浮力岩着時-津波.CSV");
  text::CFile out = open_output(run, "壁体浮力全断面.CSV");
  text_printf(out.get(), "\n");
  put_section(buoyancy.whole_section_list, out.get(), PieceTableMode::Buoyancy);
  return 0;
}

}  // namespace qdx::engine
