/*
 * Writes the shared report sections as viewer lines: "$0" form lines, "$R" keep counts, "$H"
 * heading lines and numbered field lines. put_block_table walks a piece list and wraps each piece
 * with weight in a Group. put_group then picks a layout writer by the piece's calc_mode, its
 * length flag and the block's type. The Group's `first` flag sets the spacer form and the keep
 * count of the first group written. put_kentoten_table and put_tsunami_kentoten_table fill a
 * KentotenLayout with a heading, labels, keep tail and closing form. put_kentoten_rows first
 * counts every line it will write into one keep line and then writes the rows point by point.
 */
#include "engine/weights/weight_report_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// A keep line longer than a page would only push the group to a page of its own.
constexpr int kKeepLimit = 50;

// "$R  n" gives the number of lines of the group that follows, counted by the callers from their
// row counts and spacer lines.
void put_keep(std::FILE* f, int lines) { text_printf(f, "$R  %d\n", lines); }

// ---------------------------------------------------------------------------
// The block table

// The texts that differ between weights and buoyancies.
struct BlockTableTexts {
  // Inserted into the formula heads after the last "×", for example "底辺 × 高さ ×" followed by this.
  const char* unit_label;   // the unit weight in the formula heads
  // The two column heads of the member volume table: "γ" and "W" for weights, "γ-γ'" and "Wf" for
  // buoyancies.
  const char* column_pair[2];
};
// Indexed by Group::mode: 0 for weight, 1 for buoyancy.
constexpr BlockTableTexts kBlockTexts[2] = {
    {" γ   ", {"γ", "W"}},
    {"γ-γ'", {"γ-γ'", "Wf"}},
};

// The shape coefficient before (prefix) or after (suffix) a formula.
const char* shape_prefix(int divisor) {
  // The sign of the divisor is ignored, so -2 and 2 both give "1/2×". Any divisor other than ±2 or
  // ±3 gives blanks.
  switch (std::abs(divisor)) {
    case 2: return "1/2×";
    case 3: return "1/3×";
    default: return "     ";
  }
}
const char* shape_suffix(int divisor) {
  switch (std::abs(divisor)) {
    case 2: return "×1/2";
    case 3: return "×1/3";
    default: return "     ";
  }
}

// What every group of the block table needs.
struct Group {
  // run supplies the block labels and the block records used by named_member_table.
  const Run& run;
  std::FILE* f;
  // p is the piece whose elements and sums the group writes.
  const BlockPiece& p;
  // mode selects between the weight and buoyancy form names and texts.
  int mode;    // 0 weight, 1 buoyancy
  // first is set only for the first group that put_block_table actually writes.
  bool first;  // the first group written
  int n() const { return p.element_count; }
  // The first group opens with the one-line spacer and later groups with the two-line one. Keep
  // counts add this number of lines.
  int spacer_lines() const { return first ? 1 : 2; }
  // For example, block_label_no 2 gives 'C'.
  char letter() const { return static_cast<char>('A' + run.blocks.block_label_no[p.block]); }
  const char* by_mode(const char* weight, const char* buoyancy) const { return mode == 0 ? weight : buoyancy; }
  const BlockTableTexts& texts() const { return kBlockTexts[mode]; }

  void spacer() const { put_report_form(f, first ? "1行Z.PFM" : "2行Z.PFM"); }
  // The block line, with a trailing blank in most groups.
  void block_line(bool trailing_blank = true) const {
    text_printf(f, trailing_blank ? "00  《%c:%s》 \n" : "00  《%c:%s》\n", letter(), p.name.c_str());
  }
  void open(int keep, bool trailing_blank = true) const {
    // Groups of kKeepLimit lines or more get no keep line. The spacer and block line are written
    // either way.
    if (keep < kKeepLimit) put_keep(f, keep);
    spacer();
    block_line(trailing_blank);
  }
};

// Plain pieces figured per metre.
void put_plain_group(const Group& g) {
  const BlockPiece& p = g.p;
  const int n = g.n();
  // The count is n rows, 2 head lines, a totals row when n > 1, and the spacer. For example, n = 3
  // in a later group gives 3 + 2 + 1 + 2 = 8.
  g.open(n + 2 + (n > 1 ? 1 : 0) + g.spacer_lines());
  // With one element, a single-row form is used and there is no totals row or moment columns.
  if (n < 2) {
    put_report_form(g.f, g.by_mode("MBM_BK03.PFM", "MBM_BK14.PFM"));
    text_printf(g.f, "00        底辺 × 高さ ×%s\n", sj(g.texts().unit_label));
    text_printf(g.f, "01  %d\n", 1);
    text_printf(g.f, "02  %s%6.3f×%6.3f×%6.3f\n", sj(shape_prefix(p.divisor[0])), p.base[0], p.height[0], p.gamma[0]);
    text_printf(g.f, "03  %9.3f\n04  %8.3f\n05  %8.3f\n", p.weight[0], p.gx[0], p.gy[0]);
    return;
  }
  const char* head = g.by_mode("MBM_BK00.PFM", "MBM_BK11.PFM");
  put_report_form(g.f, head);
  text_printf(g.f, "01        底辺 × 高さ ×%s\n", sj(g.texts().unit_label));
  // The head form and its formula line are written again after "$H". The empty "$H" line at the
  // end of the group closes it.
  text_printf(g.f, "$H  %s\n", sj(head));
  text_printf(g.f, "01        底辺 × 高さ ×%s\n", sj(g.texts().unit_label));
  for (int k = 0; k < n; ++k) {
    put_report_form(g.f, g.by_mode("MBM_BK01.PFM", "MBM_BK12.PFM"));
    text_printf(g.f, "01  %d\n", k + 1);
    text_printf(g.f, "02  %s%6.3f×%6.3f×%6.3f\n", sj(shape_prefix(p.divisor[k])), p.base[k], p.height[k], p.gamma[k]);
    text_printf(g.f, "03  %9.3f\n04  %8.3f\n05  %8.3f\n06  %10.3f\n07  %10.3f\n", p.weight[k], p.gx[k], p.gy[k],
                p.moment_x[k], p.moment_y[k]);
  }
  put_report_form(g.f, g.by_mode("MBM_BK02.PFM", "MBM_BK13.PFM"));
  text_printf(g.f, "03  %9.3f\n04  %8.3f\n05  %8.3f\n06  %10.3f\n07  %10.3f\n", p.sum_weight, p.piece_gx, p.piece_gy,
              p.sum_moment_x, p.sum_moment_y);
  text_printf(g.f, "$H  \n");
}

// Plain pieces figured over the block's length and divided by it.
void put_plain_length_group(const Group& g) {
  const BlockPiece& p = g.p;
  const int n = g.n();
  // Weight groups with several elements count 2n + 3 rows, others n + 3. For example, n = 2 in
  // weight mode gives 7 rows, plus 1 for totals, plus the spacer.
  const int rows = (n > 1 && g.mode == 0) ? 2 * n + 3 : n + 3;
  g.open(rows + (n > 1 ? 1 : 0) + g.spacer_lines());
  if (n < 2) {
    put_report_form(g.f, g.by_mode("MBM_BK30.PFM", "MBM_BK31.PFM"));
    text_printf(g.f, "00        底辺 × 高さ × 延長 ×%s\n", sj(g.texts().unit_label));
    text_printf(g.f, "01  %d\n", 1);
    text_printf(g.f, "02  %s%6.3f×%6.3f×%6.3f×%6.3f\n", sj(shape_prefix(p.divisor[0])), p.base[0], p.height[0],
                p.extension[0], p.gamma[0]);
    text_printf(g.f, "03  %10.3f\n04  %8.3f\n05  %8.3f\n", p.weight[0], p.gx[0], p.gy[0]);
    // This group also gives the per-metre weight over metre_length, which the per-metre plain
    // group does not.
    text_printf(g.f, "11  1m当り重量 W(kN/m)  (L=%6.3fm)\n", p.metre_length);
    text_printf(g.f, "13  %9.3f\n", p.weight_per_metre);
    return;
  }
  const char* head = g.by_mode("MBM_BK22.PFM", "MBM_BK26.PFM");
  put_report_form(g.f, head);
  text_printf(g.f, "01        底辺 × 高さ × 延長 ×%s\n", sj(g.texts().unit_label));
  text_printf(g.f, "$H  %s\n", sj(head));
  text_printf(g.f, "01        底辺 × 高さ × 延長 ×%s\n", sj(g.texts().unit_label));
  for (int k = 0; k < n; ++k) {
    put_report_form(g.f, g.by_mode("MBM_BK23.PFM", "MBM_BK27.PFM"));
    text_printf(g.f, "01  %d\n", k + 1);
    text_printf(g.f, "02  %s%6.3f×%6.3f×%6.3f×%6.3f\n", sj(shape_prefix(p.divisor[k])), p.base[k], p.height[k],
                p.extension[k], p.gamma[k]);
    text_printf(g.f, "03  %10.3f\n04  %8.3f\n05  %8.3f\n06  %11.3f\n07  %11.3f\n", p.weight[k], p.gx[k], p.gy[k],
                p.moment_x[k], p.moment_y[k]);
  }
  put_report_form(g.f, g.by_mode("MBM_BK24.PFM", "MBM_BK28.PFM"));
  text_printf(g.f, "03  %10.3f\n04  %8.3f\n05  %8.3f\n06  %11.3f\n07  %11.3f\n", p.sum_weight, p.piece_gx, p.piece_gy,
              p.sum_moment_x, p.sum_moment_y);
  // The per-metre line follows the totals row, under its own form.
  put_report_form(g.f, g.by_mode("MBM_BK25.PFM", "MBM_BK29.PFM"));
  text_printf(g.f, "01  1m当り重量 W(kN/m)  (L=%6.3fm)\n", p.metre_length);
  text_printf(g.f, "03  %9.3f\n", p.weight_per_metre);
  text_printf(g.f, "$H  \n");
}

// A caisson with a rim band: its members by name, a name shown only where
// it changes.
void put_named_member_group(const Group& g) {
  const BlockPiece& p = g.p;
  // This layout writes no keep line, so the group may break across pages.
  g.spacer();
  // The block line carries the unit weight of element 0 for the whole group.
  text_printf(g.f, "00  《%c:%s》  γ=%7.3f(kN/m$U3$Z)\n", g.letter(), p.name.c_str(), p.gamma[0]);
  put_report_form(g.f, "MBM_BK51.PFM");
  text_printf(g.f, "$H  MBM_BK51.PFM\n");
  for (int k = 0; k < g.n(); ++k) {
    // The first element always shows its names. A later one shows them only when its name or
    // sub-name differs from the element before it.
    const bool new_name = k == 0 || p.elem_name[k] != p.elem_name[k - 1] || p.elem_sub_name[k] != p.elem_sub_name[k - 1];
    if (new_name) {
      put_report_form(g.f, "MBM_BK52.PFM");
      text_printf(g.f, "01  %-12s\n02  %-12s\n", p.elem_name[k].c_str(), p.elem_sub_name[k].c_str());
    } else {
      put_report_form(g.f, "MBM_BK53.PFM");
    }
    // Member rows give base × extension × height, not the base × height × extension order of the
    // plain groups.
    text_printf(g.f, "03  %6.3f×%6.3f×%6.3f%s\n", p.base[k], p.extension[k], p.height[k], sj(shape_suffix(p.divisor[k])));
    text_printf(g.f, "04  %3d\n05  %9.3f\n06  %10.3f\n07  %7.3f\n08  %11.3f\n09  %7.3f\n10  %11.3f\n", p.multiplier[k],
                p.volume[k], p.weight[k], p.gx[k], p.moment_x[k], p.gy[k], p.moment_y[k]);
  }
  put_report_form(g.f, "MBM_BK54.PFM");
  text_printf(g.f, "01  %9.3f\n02  %10.3f\n03  %7.3f\n04  %11.3f\n05  %7.3f\n06  %11.3f\n", p.sum_volume, p.sum_weight,
              p.piece_gx, p.sum_moment_x, p.piece_gy, p.sum_moment_y);
  put_report_form(g.f, "MBM_BK55.PFM");
  text_printf(g.f, "01  1m当り重量 W(kN/m)   (L=%6.3fm)\n", p.metre_length);
  text_printf(g.f, "02  %10.3f\n", p.weight_per_metre);
  text_printf(g.f, "$H  \n");
}

// Any other member block: the volume table, then the moment table.
void put_member_group(const Group& g) {
  const BlockPiece& p = g.p;
  const int n = g.n();
  // Both tables have n rows, and 8 lines of heads, totals, per-metre line and spacer come on top.
  // Unlike open(), this keep line is written whatever its size.
  put_keep(g.f, 2 * n + 8 + g.spacer_lines());
  g.spacer();
  // The block line has no trailing blank in this layout.
  g.block_line(false);
  put_report_form(g.f, "MBM_BK04.PFM");
  text_printf(g.f, "01  %s\n02  %s\n", sj(g.texts().column_pair[0]), sj(g.texts().column_pair[1]));
  for (int k = 0; k < n; ++k) {
    put_report_form(g.f, "MBM_BK05.PFM");
    text_printf(g.f, "01  %-16s\n", p.elem_name[k].c_str());
    text_printf(g.f, "02  %6.3f×%6.3f×%6.3f%s\n", p.base[k], p.extension[k], p.height[k], sj(shape_suffix(p.divisor[k])));
    text_printf(g.f, "03  %3d\n04  %9.3f\n05  %7.3f\n06  %10.3f\n", p.multiplier[k], p.volume[k], p.gamma[k],
                p.weight[k]);
  }
  put_report_form(g.f, "MBM_BK06.PFM");
  text_printf(g.f, "01   計\n02  %9.3f\n03  %10.3f\n", p.sum_volume, p.sum_weight);
  put_report_form(g.f, "MBM_BK07.PFM");
  text_printf(g.f, "01  1m当り重量 W(kN/m)  (L=%6.3fm)\n", p.metre_length);
  text_printf(g.f, "03  %10.3f\n", p.weight_per_metre);
  // A one-line spacer separates the volume table from the moment table.
  put_report_form(g.f, "1行.PFM");
  put_report_form(g.f, g.by_mode("MBM_BK08.PFM", "MBM_BK15.PFM"));
  for (int k = 0; k < n; ++k) {
    put_report_form(g.f, g.by_mode("MBM_BK09.PFM", "MBM_BK16.PFM"));
    text_printf(g.f, "01  %-16s\n", p.elem_name[k].c_str());
    text_printf(g.f, "02  %10.3f\n03  %7.3f\n04  %7.3f\n05  %11.3f\n06  %11.3f\n", p.weight[k], p.gx[k], p.gy[k],
                p.moment_x[k], p.moment_y[k]);
  }
  put_report_form(g.f, g.by_mode("MBM_BK10.PFM", "MBM_BK17.PFM"));
  text_printf(g.f, "01   計\n02  %10.3f\n03  %7.3f\n04  %7.3f\n05  %11.3f\n06  %11.3f\n", p.sum_weight, p.piece_gx,
              p.piece_gy, p.sum_moment_x, p.sum_moment_y);
}

// A wave-absorbing block weighed from its layer volume.
void put_layer_volume_group(const Group& g) {
  const BlockPiece& p = g.p;
  // The keep count is one row of three lines plus the spacer.
  g.open(3 + g.spacer_lines());
  put_report_form(g.f, g.by_mode("MBM_BK03.PFM", "MBM_BK14.PFM"));
  text_printf(g.f, "00       V   /    L  × %s\n", sj(g.texts().unit_label));
  text_printf(g.f, "01  %d\n", 1);
  // The formula is V / L × γ: the layer volume over the metre length, times the unit weight.
  text_printf(g.f, "02    %6.3f / %6.3f×%6.3f  \n", p.volume[0], p.metre_length, p.gamma[0]);
  text_printf(g.f, "03  %9.3f\n04  %8.3f\n05  %8.3f\n", p.weight[0], p.gx[0], p.gy[0]);
}

// Pieces below a sloping buoyancy line, figured per metre.
void put_sloped_group(const Group& g) {
  const BlockPiece& p = g.p;
  const int n = g.n();
  // One element takes 3 lines and several take n + 3.
  g.open((n == 1 ? 3 : n + 3) + g.spacer_lines());
  // The single-element form gives no gy and no moment.
  if (n == 1) {
    put_report_form(g.f, "MBM_BK18.PFM");
    text_printf(g.f, "01  %6.3f×%6.3f×%6.3f\n", p.base[0], p.height[0], p.gamma[0]);
    text_printf(g.f, "03  %10.3f\n04  %8.3f\n", p.weight[0], p.gx[0]);
    return;
  }
  put_report_form(g.f, "MBM_BK19.PFM");
  for (int k = 0; k < n; ++k) {
    put_report_form(g.f, "MBM_BK20.PFM");
    text_printf(g.f, "01  %-16s\n", p.elem_name[k].c_str());
    text_printf(g.f, "02  %6.3f×%6.3f×%6.3f%s\n", p.base[k], p.height[k], p.gamma[k], sj(shape_suffix(p.divisor[k])));
    text_printf(g.f, "03  %2d\n04  %9.3f\n05  %8.3f\n06  %10.3f\n", p.multiplier[k], p.weight[k], p.gx[k],
                p.moment_x[k]);
  }
  put_report_form(g.f, "MBM_BK21.PFM");
  text_printf(g.f, "04  %9.3f\n05  %8.3f\n06  %10.3f\n", p.sum_weight, p.piece_gx, p.sum_moment_x);
}

// Pieces below a sloping buoyancy line, figured over the block's length.
void put_sloped_length_group(const Group& g) {
  const BlockPiece& p = g.p;
  const int n = g.n();
  // This layout writes no keep line.
  g.spacer();
  g.block_line();
  put_report_form(g.f, "MBM_BK36.PFM");
  for (int k = 0; k < n; ++k) {
    put_report_form(g.f, "MBM_BK37.PFM");
    text_printf(g.f, "01  %-16s\n", p.elem_name[k].c_str());
    text_printf(g.f, "11  %s%6.3f×%6.3f×%6.3f×%6.3f", sj(shape_prefix(p.divisor[k])), p.base[k], p.height[k],
                p.extension[k], p.gamma[k]);
    // A multiplier is shown only when it is 2 or more. Otherwise blanks end the formula line.
    if (p.multiplier[k] >= 2)
      text_printf(g.f, "×%2d\n", p.multiplier[k]);
    else
      text_printf(g.f, "    \n");
    text_printf(g.f, "12  %10.3f\n13  %8.3f\n14  %11.3f\n", p.weight[k], p.gx[k], p.moment_x[k]);
  }
  // A totals row is written only when there is more than one element. The per-metre line is always
  // written.
  if (n > 1) {
    put_report_form(g.f, "MBM_BK38.PFM");
    text_printf(g.f, "02  %10.3f\n03  %8.3f\n04  %11.3f\n", p.sum_weight, p.piece_gx, p.sum_moment_x);
  }
  put_report_form(g.f, "MBM_BK39.PFM");
  text_printf(g.f, "01  1m当り重量 W(kN/m)  (L=%6.3fm)\n", p.metre_length);
  text_printf(g.f, "02  %10.3f\n", p.weight_per_metre);
}

// Only a block of type 2 whose caisson band is 1 uses the named-member layout.
bool named_member_table(const Run& run, const BlockPiece& p) {
  const BlockRecord& b = run.blocks.block[p.block];
  return b.block_type == 2 && b.caisson.band == 1;
}

// Writes the group of one piece; false for a calc_mode no builder sets.
bool put_group(const Group& g) {
  switch (g.p.calc_mode) {
    case 0:
      if (g.p.length_flag == 1) put_plain_length_group(g);
      else put_plain_group(g);
      return true;
    case 1:
      if (named_member_table(g.run, g.p)) put_named_member_group(g);
      else put_member_group(g);
      return true;
    case 2: put_layer_volume_group(g); return true;
    case 3:
      if (g.p.length_flag == 1) put_sloped_length_group(g);
      else put_sloped_group(g);
      return true;
    // Nothing is written, so put_block_table leaves `first` set for the next piece.
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// The per-check-point table

// How one per-check-point table differs from another.
struct KentotenLayout {
  // Lines the keep count adds after the last point: 1 for buoyancy and tsunami tables, 2 for
  // weight tables.
  int keep_tail;        // lines after the last check point
  std::string heading;  // the heading line (CP932), without its newline
  // The weight (or buoyancy) label and its moment label, filled by kentoten_labels.
  const char* labels[2];
  const char* closing;  // the closing spacer form
};

// The checks of the four design columns as the buoyancy headings name them.
const char* const kCheckNames[4] = {"滑動用", "転倒用", "平均値", "支持力"};

std::string kentoten_heading(const Run& run, int heading) {
  const bool partial = uses_partial_factors(run);
  switch (heading) {
    case 1: return sj(partial ? "$M1 検討点毎の重量(特性値)" : "$M1 検討点毎の重量");
    case 2: return sj(partial ? "$M2 検討点毎の重量(特性値)" : "$M2 検討点毎の重量");
    case 3: return sj(partial ? "$M2 検討点毎の浮力(特性値)" : "$M2 検討点毎の浮力");
    case 4: return sj(partial ? "$M2 検討点毎の浮力(特性値)(岩着)" : "$M2 検討点毎の浮力(岩着)");
    case 5: return sj("$M3 浮力およびモーメント(特性値)");
    default: break;
  }
  // From heading 6 on, s = (heading - 6) / 4 is clamped to the situations and k = (heading - 6) %
  // 4 picks the check. For example, heading 11 gives s = 1, k = 1: overturning of situation 1.
  const int s = std::clamp((heading - 6) / 4, 0, kSituations - 1);
  const int k = (heading - 6) % 4;
  // The situation name is taken from the short-term partial-factor state of the load case names.
  const std::string& name = run.design.load_case_names[s][kStateShortPartial];
  return text::sj_format("$M3 浮力およびモーメント(%s:%s)", sj(kCheckNames[k]), name.c_str());
}

// The labels of the weight (or buoyancy) and its moment.
void kentoten_labels(const Run& run, ReportTableMode mode, bool design, const char* (&labels)[2]) {
  const bool weight = mode == ReportTableMode::Weight;
  // Design values use subscript d, characteristic values under partial factors use k, and
  // otherwise the labels carry no subscript.
  if (design) {
    labels[0] = weight ? "01  W$Sd$Z" : "01  P$SBd$Z";
    labels[1] = weight ? "02  W$Sd$Z・x" : "02  P$SBd$Z・x";
  } else if (uses_partial_factors(run)) {
    labels[0] = weight ? "01  W$Sk$Z" : "01  P$SBk$Z";
    labels[1] = weight ? "02  W$Sk$Z・x" : "02  P$SBk$Z・x";
  } else {
    labels[0] = weight ? "01  W" : "01  P$SB$Z";
    labels[1] = weight ? "02  W・x" : "02  P$SB$Z・x";
  }
}

// b = 0 picks the point side and b = 1 the negative side.
double shift_moment(const KentotenWeight& w, int b) { return b == 0 ? w.shift_moment_point : w.shift_moment_negative; }

void put_kentoten_rows(const Run& run, const KentotenWeightSet& sums, int sides, const KentotenLayout& layout,
                       std::FILE* f, int related_block_ok) {
  // sides 2 shows the negative-side values alone. sides 1 and 3 show the point side, and 3 adds
  // the negative side in columns 07 and 08.
  const int b = sides == 2 ? 1 : 0;
  const bool both = sides == 3;
  const int points = report_point_count(run);
  // The count is 2 heading lines, 2 or 3 head form lines, and the tail, plus for each point its
  // entries, a total and maybe a row between points. For example, two points with 2 entries each,
  // one side, related_block_ok 0 and tail 2 give 2 + 2 + 2 + (2 + 1 + 1) + (2 + 1) = 13.
  int keep = 2 + (both ? 3 : 2) + layout.keep_tail;
  for (int i = 0; i < points; ++i) {
    // The last point never has a row after it. For other points the row is counted when sums are
    // not carried (0) or when they are carried (1) and moments_carried holds for either side.
    const bool extra = i < points - 1 && (related_block_ok == 0 || (related_block_ok == 1 && moments_carried(sums[i])));
    keep += sums[i].entry_count + 1 + (extra ? 1 : 0);
  }
  put_keep(f, keep);
  text_printf(f, "%s\n", layout.heading.c_str());
  put_report_form(f, "1行.PFM");
  put_report_form(f, both ? "MBM_BV05.PFM" : "MBM_BV01.PFM");
  text_printf(f, "%s\n%s\n", sj(layout.labels[0]), sj(layout.labels[1]));
  for (int i = 0; i < points; ++i) {
    const KentotenWeight& w = sums[i];
    for (int j = 0; j < w.entry_count; ++j) {
      put_report_form(f, both ? "MBM_BV06.PFM" : "MBM_BV02.PFM");
      text_printf(f, "01  %s\n02  %s\n04  %10.3f\n", w.entry_letter[j].c_str(), w.entry_name[j].c_str(),
                  w.design_weight[j]);
      // The arm and moment columns follow b.
      text_printf(f, "05  %7.3f\n06  %10.3f\n", b == 0 ? w.arm_point[j] : w.arm_negative[j],
                  b == 0 ? w.moment_point[j] : w.moment_negative[j]);
      if (both) text_printf(f, "07  %7.3f\n08  %10.3f\n", w.arm_negative[j], w.moment_negative[j]);
    }
    put_report_form(f, both ? "MBM_BV07.PFM" : "MBM_BV03.PFM");
    put_point_total_label(run, f, i, run.check_points[i].check_level);
    // The total moment follows b as well, with the negative side added when both sides are shown.
    text_printf(f, "04  %10.3f\n06  %10.3f\n", w.sum_weight, b == 0 ? w.sum_moment_point : w.sum_moment_negative);
    if (both) text_printf(f, "08  %10.3f\n", w.sum_moment_negative);
    // The last point ends without a separator or carry row.
    if (i == points - 1) continue;
    // With related_block_ok 0, a plain separator form stands between points.
    if (related_block_ok == 0) {
      put_report_form(f, both ? "MBM_BV08.PFM" : "MBM_BV04.PFM");
      continue;
    }
    // With both sides a shift moment on either side counts as carried. Otherwise only the shift
    // moment of side b is tested against kReportZero.
    const bool carry = both ? moments_carried(w) : std::fabs(shift_moment(w, b)) > kReportZero;
    // Any value other than 0 or 1, or a point without a carried moment, writes nothing between
    // points.
    if (related_block_ok != 1 || !carry) continue;
    put_report_form(f, both ? "MBM_BV06.PFM" : "MBM_BV02.PFM");
    // The carry row shows the shift distance and shift moment of side b.
    text_printf(f, "05  %8.3f\n06  %10.3f\n", b == 0 ? w.shift_x_point : w.shift_x_negative, shift_moment(w, b));
    if (both) text_printf(f, "07  %8.3f\n08  %10.3f\n", w.shift_x_negative, w.shift_moment_negative);
  }
  // The closing form comes from the layout: "1行.PFM" for buoyancy and "2行.PFM" for weight.
  put_report_form(f, layout.closing);
}

}  // namespace

// The count is clamped to 0..kCheckPoints, so a negative or oversized design count cannot index
// past the sums or the check points.
int report_point_count(const Run& run) { return std::clamp(run.design.check_point_count, 0, kCheckPoints); }

void put_point_total_label(const Run& run, std::FILE* f, int point, double level) {
  // Style 0 labels points by letter from 'a', so point 1 gives "b点". Other styles use the prefix
  // and a 1-based number, so point 1 gives prefix + "2".
  if (run.design.point_label_style == 0)
    text_printf(f, "01   %c点(%+7.3fm)\n", 'a' + point, level);
  else
    text_printf(f, "01   %s%d(%+7.3fm)\n", run.point_label_prefix.c_str(), point + 1, level);
}

int put_block_table(const Run& run, std::FILE* f, const PieceList& list, ReportTableMode mode) {
  bool first = true;
  for (int k = 0; k < list.count; ++k) {
    const BlockPiece& p = list.piece[k];
    // Pieces with a weight within kReportZero of zero write nothing at all, not even a spacer.
    if (std::fabs(p.sum_weight) < kReportZero) continue;
    // A piece of weight has elements and a block; the guard keeps a
    // malformed list from reading past its fields.
    if (p.element_count < 1 || p.block < 0 || p.block >= kBlockSlots) continue;
    // `first` is cleared only after a group is written, so the first written group gets the
    // one-line spacer even when earlier pieces were skipped.
    if (put_group({run, f, p, static_cast<int>(mode), first})) first = false;
  }
  return 0;
}

int put_kentoten_table(const Run& run, const KentotenWeightSet& sums, int sides, ReportTableMode mode, int heading,
                       std::FILE* f, int related_block_ok) {
  // Buoyancy tables use keep tail 1 with "1行.PFM"; weight tables use 2 with "2行.PFM". The labels
  // are filled on the next line.
  KentotenLayout layout{mode == ReportTableMode::Buoyancy ? 1 : 2, kentoten_heading(run, heading), {},
                        mode == ReportTableMode::Buoyancy ? "1行.PFM" : "2行.PFM"};
  // Headings 6 and above are design values and take the d labels.
  kentoten_labels(run, mode, heading >= 6, layout.labels);
  put_kentoten_rows(run, sums, sides, layout, f, related_block_ok);
  return 0;
}

int put_tsunami_kentoten_table(const Run& run, const KentotenWeightSet& sums, int sides, int column, std::FILE* f,
                               int related_block_ok) {
  const bool partial = uses_partial_factors(run);
  // The heading depends only on whether partial factors are used. The keep tail is 1 and the
  // closing form "1行.PFM", whatever the column.
  KentotenLayout layout{1, sj(partial ? "$M3 浮力およびモーメント" : "$M2 検討点毎の浮力"), {}, "1行.PFM"};
  // Column 0 takes characteristic labels and columns 1 and above take design labels.
  kentoten_labels(run, ReportTableMode::Buoyancy, column >= 1, layout.labels);
  put_kentoten_rows(run, sums, sides, layout, f, related_block_ok);
  return 0;
}

void put_report_form(std::FILE* f, const char* form) { text::text_printf(f, "$0  %s\n", text::sj(form)); }

// The test covers both sides, whichever side the table shows.
bool moments_carried(const KentotenWeight& w) {
  return std::fabs(w.shift_moment_point) > kReportZero || std::fabs(w.shift_moment_negative) > kReportZero;
}

}  // namespace qdx::engine
