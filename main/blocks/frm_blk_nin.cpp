/*
 * Edits one polygon block slot in a modal window. The constructor builds the settings frame, the
 * vertex grid, the black preview and the two buttons. Form_Load fills these from the stored record
 * or from defaults, then copies edit_points into the grid. Each grid edit rebuilds edit_points and
 * redraws the preview. "終了" runs register_block, which checks the input before it writes anything,
 * stores the vertices in clockwise order, and only then sets `registered` and closes. "取消" closes
 * without touching the slot.
 */
#include "main/blocks/frm_blk_nin.h"

#include <cmath>

#include "main/app/program_state.h"
#include "main/app/tab_order.h"
#include "main/blocks/block_dialog_parts.h"
#include "main/blocks/outline_preview.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/check_points.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"

namespace qdx::blocks {

namespace {

constexpr double kPolygonDialogWidth = 10605;
constexpr double kPolygonDialogHeight = 7155;
// Row 0 is the header row and rows 1 to 100 hold one vertex each, so the grid always has 101 rows
// whatever the vertex count.
constexpr int kGridRows = kEditPoints + 1;

const char* const kTooCloseWarning = "in Function funAtn2 データが不正か座標が近すぎます";
const char* const kTurned = "入力順が左回りになっています。\r\n右回りに変換します。";
const char* const kNoVertices = "構成点座標が入力されていません。\r\n構成点を1点以上入力して下さい。";
const char* const kTooManyVertices = "構成点が100点を超えるブロックは、このダイアログでは編集できません。";

// A vertex counts only when both its coordinates are set.
bool unset(double x, double y) { return x == data::kUnsetCoordinate || y == data::kUnsetCoordinate; }

}  // namespace

FrmBlkNin::FrmBlkNin(ui::Form* owner, data::BlocksData& blocks, int slot, bool is_new)
    : ui::Form(owner), blocks_(blocks), slot_(slot) {
  name = "FrmBlkNin";
  blk_sw = is_new ? 0 : 1;
  set_caption("任意形状ブロックの詳細設定");
  set_fixed_dialog(true);
  build_settings();
  build_vertices();
  pic_NB = &part<ui::PictureBox>(*this);
  pic_NB->move(3960, 60, 6540, 6540);
  pic_NB->set_back_color(ui::kBlack);
  // Each repaint clears the picture before it draws, so outlines never pile up. With fewer than
  // two vertices funZoomNB draws nothing and the box stays black.
  pic_NB->on_paint = [this] {
    pic_NB->cls();
    funZoomNB();
  };
  ui::Label& note = add_label(*this, "※構成点座標は、ブロック配置基準からの相対座標を入力して下さい。", 120, 6720, 6600);
  note.set_fore_color(ui::rgb(0, 0, 255));
  const char* buttons[] = {"終了", "取消"};
  // Index 0 is "終了" at x 7980 and index 1 is "取消" at x 9300. cmd_NB_Click tells them apart only by
  // this index.
  for (int i = 0; i < 2; ++i) cmd_NB.add(i, *this, buttons[i]).move(7980 + i * 1320, 6660, 1200, 375);
  cmd_NB.on(&ui::CommandButton::on_click, [this](int i) { cmd_NB_Click(i); });
}

void FrmBlkNin::build_settings() {
  block_frame = &part<ui::Frame>(*this, "ﾌﾞﾛｯｸ設定");
  ui::Frame& f = *block_frame;
  f.move(60, 0, 3840, 3900);
  add_label(f, "名    称", 120, 330, 900);
  txt_NB.add(0, f).move(1020, 300, 2700, 300);
  // Box 0 is plain text for the name, capped at 16 characters. Boxes 1 to 7 get number_behaviour
  // further down.
  txt_NB(0).set_max_length(16);
  txt_NB(0).on_got_focus = [this] { txt_NB(0).select_all(); };
  add_label(f, "Ｎｏ", 120, 730, 600);
  cbo_BNo = &part<ui::ComboBox>(f);
  cbo_BNo->move(720, 700, 760, 300);
  fill_letters(*cbo_BNo);
  add_label(f, "部分係数", 1620, 730, 900);
  Cbo_GmTp = &part<ui::ComboBox>(f);
  Cbo_GmTp->move(2520, 700, 1200, 300);
  fill_classes(*Cbo_GmTp);
  add_label(f, "単位体積重量        (kN/m3)", 120, 1130, 3600);
  const char* weights[] = {"飽和", "湿潤", "水中"};
  for (int i = 0; i < 3; ++i) {
    const double x = 120 + i * 1220;
    add_label(f, weights[i], x + 60, 1400, 1000);
    // The boxes are laid out left to right in screen order: box 1 飽和, box 2 湿潤, box 3 水中.
    // show_stored and register_block map them to specific_weights[2], [0] and [1], so the two
    // mappings must change together.
    txt_NB.add(1 + i, f).move(x, 1660, 1100, 300);
    Btn_Tn.add(i, f, kUnitWeightPresets[i].caption).move(x, 2040, 1100, 330);
  }
  Btn_Tn.on(&ui::CommandButton::on_click, [this](int i) { Btn_Tn_Click(i); });
  // The three unit weights are one row, the presets the row under it.
  app::set_tab_chain({&txt_NB(1), &txt_NB(2), &txt_NB(3), &Btn_Tn(0), &Btn_Tn(1), &Btn_Tn(2)});
  add_label(f, "ﾌﾞﾛｯｸ配置基準 (m)", 120, 2520, 3600);
  add_label(f, "Ｘ", 240, 2810, 300);
  txt_NB.add(4, f).move(560, 2780, 1200, 300);
  add_label(f, "Ｙ", 1980, 2810, 300);
  txt_NB.add(5, f).move(2300, 2780, 1200, 300);
  add_label(f, "重量計算用延長 (m)", 120, 3230, 2200);
  txt_NB.add(6, f).move(2300, 3200, 1200, 300);
  add_label(f, "m換算用延長 (m)", 120, 3590, 2200);
  txt_NB.add(7, f).move(2300, 3560, 1200, 300);
  for (int i = 1; i <= 7; ++i) number_behaviour(txt_NB(i));
}

void FrmBlkNin::build_vertices() {
  vertex_frame = &part<ui::Frame>(*this, "構成点座標");
  vertex_frame->move(60, 3960, 3840, 2640);
  XQV_GRID = std::make_unique<ui::XqvGrid>(*vertex_frame);
  XQV_GRID->move(240, 280, 3270, 2240);
  XQV_GRID->set_name("ZAHYO");
  XQV_GRID->on_cell_changed = [this] { XQV_GRID_CellChanged(); };
}

bool FrmBlkNin::Form_Load() {
  resize(kPolygonDialogWidth, kPolygonDialogHeight);
  // Cleared so that a second load does not append to vertices left over from the first.
  edit_points.clear();
  if (blk_sw == 1) {
    // On false the message has already been given, and show_FrmBlkNin returns without showing the
    // window.
    if (!show_stored()) return false;
  } else {
    show_new();
  }
  fill_grid();
  return true;
}

void FrmBlkNin::show_new() {
  txt_NB(0).set_text("");
  // A new block starts with its unit weights and reference point at 0 and both lengths at 1.
  for (int i = 1; i <= 5; ++i) txt_NB(i).show_value(0, 3);
  txt_NB(6).show_value(1, 3);
  txt_NB(7).show_value(1, 3);
  show_index(*cbo_BNo, data::first_free_label(blocks_), data::kBlockLabels);
  // No partial-factor class is selected for a new block.
  Cbo_GmTp->set_list_index(-1);
  // One vertex at (0, 0), so the grid's first row shows 0.000 in both columns.
  edit_points.push_back({0, 0});
  label_follows = true;
}

bool FrmBlkNin::show_stored() {
  // slot_ indexes block_table unchecked, so the caller must pass a slot that exists.
  const data::PolygonBlockData& p = blocks_.block_table[static_cast<size_t>(slot_)].polygon;
  // The editor holds 100 vertices: a longer stored list would lose the rest.
  if (p.vertex_count > kEditPoints) {
    warn(kTooManyVertices);
    return false;
  }
  // A negative stored count is treated as no vertices.
  const int n = std::max<int>(p.vertex_count, 0);
  txt_NB(0).set_text(p.name);
  const double values[] = {p.specific_weights[2], p.specific_weights[0], p.specific_weights[1], p.ref_x,
                           p.ref_y,               p.weight_length,       p.metre_length};
  for (int i = 1; i <= 7; ++i) txt_NB(i).show_value(values[i - 1], 3);
  show_index(*cbo_BNo, blocks_.block_labels[static_cast<size_t>(slot_)], data::kBlockLabels);
  show_index(*Cbo_GmTp, p.weight_class, kClassCount);
  // The sums add each set vertex's absolute position, which is its relative position plus the
  // reference point. For example, vertices (0,0), (2,0), (2,2), (0,2) with reference (10,5) give a
  // mean of (11,6). The label follows only if it lies within kAnchorTolerance of that mean.
  double sx = 0, sy = 0;
  for (int k = 0; k < n; ++k) {
    const double x = p.vertex_x[static_cast<size_t>(k)], y = p.vertex_y[static_cast<size_t>(k)];
    edit_points.push_back({x, y});
    if (unset(x, y)) continue;
    sx += x + p.ref_x;
    sy += y + p.ref_y;
  }
  // Without vertices there is no mean to compare: the label follows.
  label_follows = n == 0 || (std::fabs(sx / n - p.label_x) < kAnchorTolerance &&
                             std::fabs(sy / n - p.label_y) < kAnchorTolerance);
  return true;
}

void FrmBlkNin::fill_grid() {
  ui::XqvGrid& g = *XQV_GRID;
  // Redraw is off while up to 300 cells are written, then turned back on at the end.
  g.set_redraw(false);
  g.clear();
  g.set_rows(kGridRows);
  g.set_cols(3);
  g.set_fixed_rows(1);
  g.set_fixed_cols(1);
  const double widths[] = {500, 1200, 1200};
  for (int c = 0; c < 3; ++c) g.set_col_width(c, widths[c]);
  g.set_text(0, 0, "No.");
  g.set_text(0, 1, "X");
  g.set_text(0, 2, "Y");
  for (int r = 1; r < kGridRows; ++r) g.set_text(r, 0, std::to_string(r));
  // The snapshot pairs each written text with its unrounded value, for cell_value to use later.
  shown_texts_.clear();
  shown_points_ = edit_points;
  for (size_t k = 0; k < edit_points.size(); ++k) {
    // Each coordinate is shown with three decimals, so a stored 1.23456 appears as "1.235".
    const std::array<std::string, 2> t{text::format_fixed(edit_points[k].x, 3),
                                       text::format_fixed(edit_points[k].y, 3)};
    g.set_text(static_cast<int>(k) + 1, 1, t[0]);
    g.set_text(static_cast<int>(k) + 1, 2, t[1]);
    shown_texts_.push_back(t);
  }
  g.set_redraw(true);
}

// A cell whose text still equals what fill_grid wrote returns the stored value, so an untouched
// 1.23456 reads back as 1.23456 and not as 1.235. Any edited cell, or any row past the filled
// ones, is parsed from its text with leading_real. col is 1 for X and 2 for Y.
double FrmBlkNin::cell_value(int row, int col) const {
  const std::string t = XQV_GRID->text(row, col);
  const size_t k = static_cast<size_t>(row - 1);
  if (k < shown_texts_.size() && t == shown_texts_[k][static_cast<size_t>(col - 1)])
    return col == 1 ? shown_points_[k].x : shown_points_[k].y;
  return text::leading_real(t);
}

void FrmBlkNin::read_grid() {
  // Every row up to data_row_count becomes a vertex. Rows are not skipped, whatever their cells
  // contain.
  const int n = XQV_GRID->data_row_count();
  edit_points.clear();
  for (int r = 1; r <= n; ++r) edit_points.push_back({cell_value(r, 1), cell_value(r, 2)});
}

void FrmBlkNin::XQV_GRID_CellChanged() {
  // The whole list is rebuilt from the grid, not just the changed cell, and then the preview is
  // redrawn.
  read_grid();
  pic_NB->cls();
  funZoomNB();
}

void FrmBlkNin::funZoomNB() {
  const size_t n = edit_points.size();
  if (n < 2) return;
  const PreviewFit fit = fit_preview(edit_points);
  ui::PictureBox& pic = *pic_NB;
  pic.set_fore_color(ui::qb_color(10));
  for (size_t k = 0; k < n; ++k) {
    const Vertex& a = edit_points[k];
    // (k + 1) % n closes the outline. With n = 3 the edges are 1-2, 2-3 and 3-1.
    const Vertex& b = edit_points[(k + 1) % n];
    pic.line(fit.to_x(a.x), fit.to_y(a.y), fit.to_x(b.x), fit.to_y(b.y), ui::qb_color(15));
    // Each vertex is numbered from 1, with the text placed 70 units left of and 75 above the
    // vertex's drawn position.
    pic.current_x = fit.to_x(a.x) - 70;
    pic.current_y = fit.to_y(a.y) - 75;
    pic.print(std::to_string(k + 1));
  }
}

void FrmBlkNin::Btn_Tn_Click(int index) {
  // Only the three preset buttons are valid indexes; any other index changes nothing.
  if (index < 0 || index > 2) return;
  const UnitWeightPreset& p = kUnitWeightPresets[index];
  txt_NB(1).show_value(p.saturated, 3);
  txt_NB(2).show_value(p.wet, 3);
  txt_NB(3).show_value(p.submerged, 3);
  // A preset sets the partial-factor class as well as the three unit weights.
  Cbo_GmTp->set_list_index(p.weight_class);
}

void FrmBlkNin::cmd_NB_Click(int index) {
  if (index == 1) {
    close();
    return;
  }
  // A failed registration keeps the window open with the person's input still in it.
  if (index != 0 || !register_block()) return;
  registered = true;
  close();
}

bool FrmBlkNin::register_block() {
  // A cell still being typed in counts as entered.
  XQV_GRID->end_edit();
  read_grid();
  // The vertex order needs one vertex at least.
  if (edit_points.empty()) {
    warn(kNoVertices);
    return false;
  }
  // This check comes before any write, so stopping here leaves the slot as it was.
  if (!lengths_confirmed(txt_NB(6).value(), txt_NB(7).value(), "重量計算用延長")) return false;
  data::BlockRecord& block = blocks_.block_table[static_cast<size_t>(slot_)];
  data::PolygonBlockData& p = block.polygon;
  const int n = static_cast<int>(edit_points.size());
  // The count is taken before the reordering, which works on a copy; the grid and edit_points keep
  // the typed order.
  p.vertex_count = static_cast<int16_t>(n);
  p.name = txt_NB(0).text();
  p.specific_weights[2] = txt_NB(1).value();
  p.specific_weights[0] = txt_NB(2).value();
  p.specific_weights[1] = txt_NB(3).value();
  p.ref_x = txt_NB(4).value();
  p.ref_y = txt_NB(5).value();
  p.weight_length = length_or_one(txt_NB(6).value());
  p.metre_length = length_or_one(txt_NB(7).value());
  // The letter is stored only when one is selected; otherwise the slot keeps its old letter.
  if (cbo_BNo->list_index() >= 0) blocks_.block_labels[static_cast<size_t>(slot_)] = static_cast<int16_t>(cbo_BNo->list_index());
  p.weight_class = static_cast<int16_t>(Cbo_GmTp->list_index());
  std::vector<Vertex> order = edit_points;
  const OrientationResult r = make_clockwise(order);
  // One warning is shown for each edge that make_clockwise reports as too short to measure.
  for (int w = 0; w < r.too_close_edges; ++w) warn(kTooCloseWarning);
  if (r.reversed) warn(kTurned);
  // All kPolygonVertexLimit slots are written. The unused ones get kUnsetCoordinate, so no vertex
  // from a longer earlier list survives.
  for (size_t k = 0; k < static_cast<size_t>(data::kPolygonVertexLimit); ++k) {
    const bool used = k < order.size();
    p.vertex_x[k] = used ? order[k].x : data::kUnsetCoordinate;
    p.vertex_y[k] = used ? order[k].y : data::kUnsetCoordinate;
  }
  block.block_type = static_cast<int16_t>(BlockType::Polygon);
  // Only a new block adds to the count; editing an existing one leaves it unchanged.
  if (blk_sw == 0) ++blocks_.block_count;
  // A label that sat at the vertex mean is moved to the new position. A label the person placed
  // elsewhere stays where it is.
  if (label_follows) data::subSetBlkLabelPos(blocks_, slot_);
  return true;
}

void show_FrmBlkNin(ui::Form* owner, data::BlocksData& blocks, int slot, bool is_new) {
  FrmBlkNin window(owner, blocks, slot, is_new);
  // Loading comes before showing, so a block with too many vertices never opens a window.
  if (!window.Form_Load()) return;
  window.center_on(owner);
  window.show_modal();
}

}  // namespace qdx::blocks
