/*
 * Writes the formwork statement of a run: for each caisson and cellular block, concrete volumes
 * and formwork areas go to a report stream of tagged lines and to a CSV table, in parallel.
 * write_katawaku opens both files only when some counted block carries formwork, then visits
 * blocks in label order and hands each one to calc_katawaku_keson or calc_katawaku_cellular. A
 * caisson is split into lifts. For each lift, fill_concrete takes member volumes from
 * calc_caisson_members, and the formwork items and their rounded areas come from formwork.h. The
 * report writer and the CSV writer then walk the same LiftQuantities list. A cellular block prints
 * its body piece's concrete from the weight results, followed by one unsplit list of formwork
 * items.
 */
#include "engine/caisson/formwork_report.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/caisson/formwork.h"
#include "engine/checks/case_scope.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "engine/weights/caisson_members.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// One printed concrete member: the two name parts joined, its dimensions,
// divisor, multiplier and volume.
struct ConcreteRow {
  std::string name;
  double a = 0, b = 0, c = 0;
  // d divides and m multiplies the product a×b×c; the printed formula shows d only when it is 2 or
  // 3, and m only when it is not 1.
  int d = 1, m = 1;
  double volume = 0;
};

// What one lift of a caisson prints.
struct LiftQuantities {
  // height is the lift's z1 − z0; volume and area are the lift's own sums, which the summary
  // tables then add across lifts.
  double height = 0;
  std::vector<ConcreteRow> members;
  double volume = 0;
  FormworkList items;
  double area = 0;
};

// Both parts are trimmed of half-width blanks before joining, so "  Wall " and " A" give "Wall A";
// an empty second part still leaves the joining blank at the end.
std::string joined_name(std::string first, std::string second) {
  trim_blanks(first);
  trim_blanks(second);
  return first + " " + second;
}

// Only 2 and 3 get a printed suffix; 1 and every other value print nothing.
const char* divisor_suffix(int d) {
  if (d == 2) return "×1/2";
  if (d == 3) return "×1/3";
  return "";
}

// A multiplier of 1 adds nothing; any other value, including 0 and negatives, adds "×m". Items
// show n only from 2 up, so n = 3 adds "×3" and n ≤ 1 adds nothing.
std::string multiplier_suffix(int m) { return m == 1 ? std::string() : text::sj_format("×%d", m); }
std::string item_suffix(int n) { return n >= 2 ? text::sj_format("×%d", n) : std::string(); }

// Prefix of the plain formulas; kind 1 and any kind without its own case print a×b bare.
const char* kind_factor(int kind) {
  switch (kind) {
    case 2: return "√2×";
    case 3: return "1/2×√3×";
    case 4: return "1/2×";
    default: return "";
  }
}

// The formula of an item: "$U2$Z" squares in the report, "^2" in the table.
std::string formula(const FormworkItem& i, bool report) {
  // Kinds 5 to 7 put b and c under a square root. Every other kind prints only a and b after
  // kind_factor's prefix: kind 2 with a = 1.5 and b = 2 gives "√2× 1.500× 2.000".
  const std::string n = item_suffix(i.n);
  switch (i.kind) {
    case 5:
      return report ? text::sj_format("%6.3f×√(%6.3f$U2$Z+%6.3f$U2$Z)", i.a, i.b, i.c) + n
                    : text::sj_format("%6.3f×√(%6.3f^2+%6.3f^2)", i.a, i.b, i.c) + n;
    case 6:
      return report ? text::sj_format("√2×%6.3f×√{%6.3f$U2$Z+(%6.3f/√2)$U2$Z}", i.a, i.b, i.c) + n
                    : text::sj_format("√2×%6.3f×√{%6.3f^2+(%6.3f/√2)^2}", i.a, i.b, i.c) + n;
    case 7:
      return report ? text::sj_format("1/2×%6.3f×√(%6.3f$U2$Z+%6.3f$U2$Z)", i.a, i.b, i.c) + n
                    : text::sj_format("1/2×%6.3f×√(%6.3f^2+%6.3f^2)", i.a, i.b, i.c) + n;
    default:
      return text::sj_format("%s%6.3f×%6.3f", sj(kind_factor(i.kind)), i.a, i.b) + n;
  }
}

// With a = 2, b = 3, c = 1.5, d = 2, m = 4 this gives " 2.000× 3.000× 1.500×1/2×4".
std::string volume_formula(const ConcreteRow& r) {
  return text::sj_format("%6.3f×%6.3f×%6.3f", r.a, r.b, r.c) + sj(divisor_suffix(r.d)) + multiplier_suffix(r.m);
}

// The members of one lift whose rounded volume shows; a negative volume
// (dimensions that do not fit) is printed but kept out of the sum.
void fill_concrete(const Run& run, int slot, const CaissonLift& lift, LiftQuantities& q) {
  auto table = std::make_unique<CaissonMemberTable>();
  double xr_mean = 0, xr_w = 0, xr_red = 0, xp_mean = 0, xr[kRooms] = {};
  // The member table is computed for the slice between the lift's two levels, with the upper level
  // passed first; only the table is read afterwards.
  calc_caisson_members(run, slot, *table, lift.z1, lift.z0, xr_mean, xr_w, xr_red, xp_mean, xr);
  for (int k = 0; k < table->count; ++k) {
    ConcreteRow r;
    r.a = table->size_b[k], r.b = table->size_l[k], r.c = table->size_h[k];
    r.d = table->keisu[k], r.m = table->kosu[k];
    // Each volume is a×b×c/d×m passed through run.marume with 0.001 before it is tested and
    // summed, so the lift total is a sum of the printed values.
    r.volume = run.marume(r.a * r.b * r.c / r.d * r.m, 0.001, 0);
    // Rounded volumes within 0.0001 of zero are dropped entirely. A negative one such as −0.250
    // stays in the rows but is not added to q.volume.
    if (std::fabs(r.volume) < kQuantityTolerance) continue;
    r.name = joined_name(table->name[k], table->sub_name[k]);
    if (r.volume > 0) q.volume += r.volume;
    q.members.push_back(std::move(r));
  }
}

// A single lift gets only the one-line tag and no numbered heading. From two lifts on, each lift
// gets its number and height: k = 0 with height 2.5 prints "1断面 (h = 2.500m)".
void put_lift_heading(std::FILE* f, int lifts, int k, double height) {
  if (lifts < 2) {
    text_printf(f, "$0  1行.PFM\n");
    return;
  }
  text_printf(f, "$0  2行.PFM\n");
  text_printf(f, "01     %d断面 (h =%6.3fm)\n", k + 1, height);
}

// The same column heading is written twice, once after a $0 tag and once after a $H tag, against
// the same layout name.
void put_column_heads(std::FILE* f, const char* head) {
  text_printf(f, "$0  MBM_WK00.PFM\n");
  text_printf(f, "%s\n", sj(head));
  text_printf(f, "$H  MBM_WK00.PFM\n");
  text_printf(f, "%s\n", sj(head));
}

// The lift summary of both tables: height and value per lift, then the sums.
void put_report_summary(std::FILE* f, const std::vector<LiftQuantities>& lifts, const char* head,
                        double LiftQuantities::*value) {
  // A single lift is not summarised. The pointer to member picks which LiftQuantities field,
  // volume or area, is listed and added, so one routine serves both tables.
  if (lifts.size() < 2) return;
  text_printf(f, "$0  1行.PFM\n");
  text_printf(f, "$0  MBM_WK03.PFM\n");
  text_printf(f, "%s\n", sj(head));
  double heights = 0, values = 0;
  for (size_t k = 0; k < lifts.size(); ++k) {
    text_printf(f, "$0  MBM_WK04.PFM\n");
    text_printf(f, "01  %d断面\n", static_cast<int>(k + 1));
    text_printf(f, "02  %1.3f\n", lifts[k].height);
    text_printf(f, "03  %1.3f\n", lifts[k].*value);
    heights += lifts[k].height;
    values += lifts[k].*value;
  }
  text_printf(f, "$0  MBM_WK05.PFM\n");
  text_printf(f, "02  %1.3f\n", heights);
  text_printf(f, "03  %1.3f\n", values);
}

// CSV form of the same summary: one row per lift with its number, height and value, then a 計 row
// with the sums. It is skipped when there are fewer than two lifts.
void put_csv_summary(std::FILE* f, const std::vector<LiftQuantities>& lifts, const char* head,
                     double LiftQuantities::*value) {
  if (lifts.size() < 2) return;
  text_printf(f, "\n");
  text_printf(f, "%s\n", sj(head));
  double heights = 0, values = 0;
  for (size_t k = 0; k < lifts.size(); ++k) {
    text_printf(f, ",%d断面,%1.3f,%1.3f\n", static_cast<int>(k + 1), lifts[k].height, lifts[k].*value);
    heights += lifts[k].height;
    values += lifts[k].*value;
  }
  text_printf(f, ",計,%1.3f,%1.3f\n", heights, values);
}

// Writes the volume section for every lift, then the area section, then the bottom formwork. Each
// of the first two sections ends with its lift summary when there are at least two lifts.
void write_keson_report(std::FILE* f, const std::string& name, const std::vector<LiftQuantities>& lifts,
                        const FormworkItem& bottom) {
  const int n = static_cast<int>(lifts.size());
  text_printf(f, "$0  2行.PFM\n");
  text_printf(f, "00  〔%s〕\n", name.c_str());
  text_printf(f, "$0  1行.PFM\n");
  text_printf(f, "00    [コンクリート体積]\n");
  for (int k = 0; k < n; ++k) {
    put_lift_heading(f, n, k, lifts[k].height);
    put_column_heads(f, "03   体積 (m$U3$Z)");
    for (const ConcreteRow& r : lifts[k].members) {
      text_printf(f, "$0  MBM_WK01.PFM\n");
      text_printf(f, "01  %s\n", r.name.c_str());
      text_printf(f, "02  %s\n", volume_formula(r).c_str());
      text_printf(f, "03  %1.3f\n", r.volume);
    }
    text_printf(f, "$0  MBM_WK02.PFM\n");
    text_printf(f, "03  %1.3f\n", lifts[k].volume);
    text_printf(f, "$H  \n");
  }
  put_report_summary(f, lifts, "03   体積 (m$U3$Z)", &LiftQuantities::volume);
  text_printf(f, "$1  1行.PFM\n");
  text_printf(f, "00    [型枠面積]\n");
  for (int k = 0; k < n; ++k) {
    put_lift_heading(f, n, k, lifts[k].height);
    put_column_heads(f, "03   面積 (m$U2$Z)");
    for (const FormworkItem& i : lifts[k].items) {
      // Items whose rounded area is below 0.0001, negative ones included, are not printed.
      // round_formwork_areas has already kept negatives out of lifts[k].area.
      if (i.area < kQuantityTolerance) continue;
      text_printf(f, "$0  MBM_WK01.PFM\n");
      text_printf(f, "01  %s\n", sj(i.name.c_str()));
      text_printf(f, "02  %s\n", formula(i, true).c_str());
      text_printf(f, "03  %1.3f\n", i.area);
    }
    text_printf(f, "$0  MBM_WK02.PFM\n");
    text_printf(f, "03  %1.3f\n", lifts[k].area);
    text_printf(f, "$H  \n");
  }
  put_report_summary(f, lifts, "03   面積 (m$U2$Z)", &LiftQuantities::area);
  text_printf(f, "$0  2行.PFM\n");
  text_printf(f, "01    [底面型枠]\n");
  text_printf(f, "$0  MBM_WK00.PFM\n");
  text_printf(f, "03   数量 (m$U2$Z)\n");
  text_printf(f, "$0  MBM_WK01.PFM /F\n");
  text_printf(f, "01  %s\n", sj(bottom.name.c_str()));
  // The bottom item is printed as a×b whatever its kind field, together with the area that
  // bottom_formwork gave, which is not rounded.
  text_printf(f, "02  %6.3f×%6.3f\n", bottom.a, bottom.b);
  text_printf(f, "03  %1.3f\n", bottom.area);
}

// Follows write_keson_report row for row, but uses the "^2" formulas and puts a blank line between
// sections. A one-lift caisson gets no lift heading line.
void write_keson_csv(std::FILE* f, const std::string& name, const std::vector<LiftQuantities>& lifts,
                     const FormworkItem& bottom) {
  const int n = static_cast<int>(lifts.size());
  text_printf(f, "〔%s〕\n", name.c_str());
  text_printf(f, ",[コンクリート体積]\n");
  for (int k = 0; k < n; ++k) {
    if (n >= 2) text_printf(f, ",%d断面 (h =%6.3fm)\n", k + 1, lifts[k].height);
    text_printf(f, ",名称,算定式,体積(m3)\n");
    for (const ConcreteRow& r : lifts[k].members)
      text_printf(f, ",%s,%s,%1.3f\n", r.name.c_str(), volume_formula(r).c_str(), r.volume);
    text_printf(f, ",計,,%1.3f\n", lifts[k].volume);
  }
  put_csv_summary(f, lifts, ",段,高さ,体積(m3)", &LiftQuantities::volume);
  text_printf(f, "\n");
  text_printf(f, ",[型枠面積]\n");
  for (int k = 0; k < n; ++k) {
    if (n >= 2) text_printf(f, ",%d断面 (h =%6.3fm)\n", k + 1, lifts[k].height);
    text_printf(f, ",名称,算定式,面積(m2)\n");
    for (const FormworkItem& i : lifts[k].items) {
      if (i.area < kQuantityTolerance) continue;
      text_printf(f, ",%s,%s,%1.3f\n", sj(i.name.c_str()), formula(i, false).c_str(), i.area);
    }
    text_printf(f, ",計,,%1.3f\n", lifts[k].area);
  }
  put_csv_summary(f, lifts, ",段,高さ,面積(m2)", &LiftQuantities::area);
  text_printf(f, "\n");
  text_printf(f, ",[底面型枠]\n");
  text_printf(f, ",名称,算定式,面積(m2)\n");
  text_printf(f, ",%s,%6.3f×%6.3f,%1.3f\n", sj(bottom.name.c_str()), bottom.a, bottom.b, bottom.area);
  text_printf(f, "\n");
}

// The body piece of a cellular block: the single list when the weights kept
// one for all levels, else the list of the first water level in use.
const BlockPiece* body_piece(const Run& run, const WeightResults& weights, int slot) {
  // list stays 0 when the weight results keep one list for all levels. Otherwise it is the first
  // tide slot whose tide_used is not 2; with no such slot there is no piece.
  int list = 0;
  if (weights.weight_level_independent != 1) {
    list = -1;
    for (int t = 0; t < kTideSlots && list < 0; ++t)
      if (run.design.tide_used[t] != 2) list = t;
    if (list < 0) return nullptr;
  }
  const PieceList& pieces = weights.jijyu_piece_lists[list];
  const BlockPiece* found = nullptr;
  // Reads no further than both count and the vector's size. If several kind-0 pieces belong to the
  // slot, the last one found is returned.
  const int count = std::min(pieces.count, static_cast<int>(pieces.piece.size()));
  for (int p = 0; p < count; ++p)
    if (pieces.piece[p].block == slot && pieces.piece[p].piece_kind == 0) found = &pieces.piece[p];
  return found;
}

bool is_counted(const Run& run, int slot) {
  // A block is counted when its type is not negative and at least one check point marks it as
  // related.
  if (run.blocks.block[slot].block_type < 0) return false;
  for (int k = 0; k < point_count(run); ++k)
    if (run.check_points[k].related_block[slot] == 1) return true;
  return false;
}

bool has_formwork(int block_type) {
  return block_type == static_cast<int>(BlockType::Caisson) || block_type == static_cast<int>(BlockType::Cellular);
}

}  // namespace

// Lifts are handled bottom up, in the order caisson_lifts returns them. Each lift's areas are
// rounded before the lift is stored, and the bottom formwork is computed once for the whole
// caisson.
void calc_katawaku_keson(const Run& run, int slot, std::FILE* report, std::FILE* table) {
  const CaissonPart& c = run.blocks.block[slot].caisson;
  std::vector<LiftQuantities> lifts;
  for (const CaissonLift& lift : caisson_lifts(c)) {
    LiftQuantities q;
    q.height = lift.height();
    fill_concrete(run, slot, lift, q);
    q.items = caisson_lift_items(c, lift);
    q.area = round_formwork_areas(run, q.items);
    lifts.push_back(std::move(q));
  }
  const FormworkItem bottom = bottom_formwork(c);
  write_keson_report(report, c.name, lifts, bottom);
  write_keson_csv(table, c.name, lifts, bottom);
}

// Returns 1 with nothing written when the block has no body piece. Rows stop at the shortest of
// element_count (a negative value counts as 0) and the per-element vectors. The printed volumes
// and the sum are the piece's stored values and are not recomputed here.
int write_body_concrete(const Run& run, const WeightResults& weights, int slot, std::FILE* report, std::FILE* table) {
  const BlockPiece* p = body_piece(run, weights, slot);
  if (!p) return 1;
  text_printf(report, "$0  1行.PFM\n");
  text_printf(report, "00    [コンクリート]\n");
  text_printf(report, "$0  MBM_WK00.PFM\n");
  text_printf(report, "03   V (m$U3$Z)\n");
  text_printf(table, ",, [コンクリート]\n");
  text_printf(table, ",,名称,計算式,V (m3)\n");
  const size_t count = std::min({static_cast<size_t>(std::max(p->element_count, 0)), p->elem_name.size(),
                                 p->elem_sub_name.size(), p->base.size(), p->extension.size(), p->height.size(),
                                 p->divisor.size(), p->multiplier.size(), p->volume.size()});
  for (size_t e = 0; e < count; ++e) {
    ConcreteRow r;
    r.name = joined_name(p->elem_name[e], p->elem_sub_name[e]);
    r.a = p->base[e], r.b = p->extension[e], r.c = p->height[e];
    r.d = p->divisor[e], r.m = p->multiplier[e];
    const std::string f = volume_formula(r);
    text_printf(report, "$0  MBM_WK01.PFM\n");
    text_printf(report, "01  %s\n", r.name.c_str());
    text_printf(report, "02  %s\n", f.c_str());
    text_printf(report, "03  %1.3f\n", p->volume[e]);
    text_printf(table, ",,%s,%s,%1.3f\n", r.name.c_str(), f.c_str(), p->volume[e]);
  }
  text_printf(report, "$0  MBM_WK02.PFM\n");
  text_printf(report, "03  %1.3f\n", p->sum_volume);
  text_printf(report, "$0  2行.PFM\n");
  text_printf(table, ",,合計,,%1.3f\n", p->sum_volume);
  text_printf(table, "\n");
  return 0;
}

void calc_katawaku_cellular(const Run& run, const WeightResults& weights, int slot, std::FILE* report,
                            std::FILE* table) {
  const CaissonPart& c = run.blocks.block[slot].caisson;
  // Items are rounded and totalled before anything is written. Unlike a caisson, every item is
  // printed, zero or negative areas included, and the report-style formula is used in both files.
  FormworkList items = cellular_items(c);
  const double total = round_formwork_areas(run, items);
  text_printf(report, "$0  2行.PFM\n");
  text_printf(report, "00  〔%s〕\n", c.name.c_str());
  text_printf(table, ",〔%s〕\n", c.name.c_str());
  // The block heading is written before the concrete, so a block without a body piece shows only
  // its formwork section after the heading.
  write_body_concrete(run, weights, slot, report, table);
  text_printf(report, "$0  1行.PFM\n");
  text_printf(report, "00    [型  枠]\n");
  text_printf(report, "$0  MBM_WK00.PFM\n");
  text_printf(report, "03   数量 (m$U2$Z)\n");
  text_printf(table, ",, [型  枠]\n");
  text_printf(table, ",,名称,計算式,数量 (m2)\n");
  for (const FormworkItem& i : items) {
    const std::string f = formula(i, true);
    text_printf(report, "$0  MBM_WK01.PFM\n");
    text_printf(report, "01  %s\n", sj(i.name.c_str()));
    text_printf(report, "02  %s\n", f.c_str());
    text_printf(report, "03  %1.3f\n", i.area);
    text_printf(table, ",,%s,%s,%1.3f\n", sj(i.name.c_str()), f.c_str(), i.area);
  }
  text_printf(report, "$0  MBM_WK02.PFM\n");
  text_printf(report, "03  %1.3f\n", total);
  text_printf(report, "$0  2行.PFM\n");
  text_printf(table, ",,合計,,%1.3f\n", total);
  text_printf(table, "\n\n");
}

void write_katawaku(const Run& run, const WeightResults& weights) {
  // Both files are opened only when at least one counted block has formwork. After that, every
  // caisson and cellular block is written, whether it is counted or not.
  bool any = false;
  for (int i = 0; i < kBlockSlots; ++i)
    if (is_counted(run, i) && has_formwork(run.blocks.block[i].block_type)) any = true;
  if (!any) return;
  text::CFile table = open_output(run, "型枠の算定.CSV");
  text::CFile report = open_output(run, run.report_numbers.file_name(kKatawakuReportEntry, "KTWAKU.PDT"));
  std::FILE* r = report.get();
  text_printf(r, "型枠の算定\n");
  put_pdt_stamp(r, run.run_stamp, run.design.data_file_name);
  text_printf(r, "$M0 型枠の算定\n");
  text_printf(r, "$1  1行.PFM\n");
  // Blocks are written in order of their label number, from 0 to kBlockSlots − 1, and by slot
  // within one label; a block whose label lies outside that range is never written.
  for (int label = 0; label < kBlockSlots; ++label) {
    for (int i = 0; i < kBlockSlots; ++i) {
      const int type = run.blocks.block[i].block_type;
      if (type < 0 || run.blocks.block_label_no[i] != label) continue;
      if (type == static_cast<int>(BlockType::Caisson)) calc_katawaku_keson(run, i, r, table.get());
      if (type == static_cast<int>(BlockType::Cellular)) calc_katawaku_cellular(run, weights, i, r, table.get());
    }
  }
  text_printf(r, "$E\n");
}

}  // namespace qdx::engine
