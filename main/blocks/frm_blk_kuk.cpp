#include "main/blocks/frm_blk_kuk.h"

#include <cmath>

#include "main/app/tab_order.h"
#include "main/blocks/block_dialog_parts.h"
#include "main/blocks/dimension_blocks.h"
#include "main/datastore/block_outline.h"

namespace qdx::blocks {

namespace {

constexpr double kRectangleDialogWidth = 4005;
constexpr double kRectangleDialogHeight = 6225;
constexpr double kFrameWidth = 3885;
constexpr double kFrameHeight = 5460;
constexpr int kAbsorberDefaultClass = 1;  // "ＷNC"

// The boxes each kind checks for a value above 0, with the name its
// message begins with.
struct Check {
  int box;
  const char* name;
};
constexpr Check kRectangleChecks[] = {{4, "横断方向"}, {5, "高さ方向"}};
constexpr Check kAbsorberChecks[] = {{1, "実重量"},   {2, "ｺﾝｸﾘｰﾄ体積"}, {3, "横断方向"},   {4, "高さ方向"},
                                     {5, "縦断方向"}, {7, "ﾌﾞﾛｯｸ重心X"}, {8, "ﾌﾞﾛｯｸ重心Y"}};

template <size_t N>
bool all_above_zero(const Check (&checks)[N], const ui::ControlArray<ui::NumberBox>& boxes) {
  for (const Check& c : checks) {
    if (boxes(c.box).value() > 0) continue;
    warn(std::string(c.name) + "入力に誤りがあります。");
    return false;
  }
  return true;
}

}  // namespace

FrmBlkKuk::FrmBlkKuk(ui::Form* owner, data::BlocksData& blocks, double water_unit_weight, int slot, bool is_new,
                     bool rectangle)
    : ui::Form(owner), blocks_(blocks), water_unit_weight_(water_unit_weight), slot_(slot) {
  name = "FrmBlkKuk";
  blk_sw = is_new ? 0 : 1;
  blk_no = rectangle ? 0 : 1;
  set_fixed_dialog(true);
  fra_gm.add(0, *this);
  fra_gm.add(1, *this);
  build_rectangle();
  build_absorber();
  const char* buttons[] = {"終了", "取消"};
  for (int i = 0; i < 2; ++i) cmd_gm.add(i, *this, buttons[i]).move(1320 + i * 1320, 5580, 1200, 375);
  cmd_gm.on(&ui::CommandButton::on_click, [this](int i) { cmd_gm_Click(i); });
}

void FrmBlkKuk::build_rectangle() {
  ui::Frame& f = fra_gm(0);
  add_label(f, "名    称", 120, 330, 900);
  txt_RA.add(0, f).move(1020, 300, 2760, 300);
  txt_RA(0).set_max_length(16);
  txt_RA(0).on_got_focus = [this] { txt_RA(0).select_all(); };
  add_label(f, "Ｎｏ", 120, 730, 900);
  cbo_RA = &part<ui::ComboBox>(f);
  cbo_RA->move(1020, 700, 800, 300);
  fill_letters(*cbo_RA);
  add_label(f, "部分係数", 120, 1130, 900);
  Cbo_RA_GmTp = &part<ui::ComboBox>(f);
  Cbo_RA_GmTp->move(1020, 1100, 1300, 300);
  fill_classes(*Cbo_RA_GmTp);
  add_label(f, "単位体積重量(kN/m3 )", 120, 1530, 3000);
  const char* weights[] = {"飽和", "湿潤", "水中"};
  for (int i = 0; i < 3; ++i) {
    const double x = 120 + i * 1240;
    add_label(f, weights[i], x + 60, 1800, 1000);
    txt_RA.add(1 + i, f).move(x, 2060, 1120, 300);
    Btn_Tn.add(i, f, kUnitWeightPresets[i].caption).move(x, 2460, 1120, 330);
  }
  Btn_Tn.on(&ui::CommandButton::on_click, [this](int i) { Btn_Tn_Click(i); });
  // The three unit weights are one row, the presets the row under it.
  app::set_tab_chain({&txt_RA(1), &txt_RA(2), &txt_RA(3), &Btn_Tn(0), &Btn_Tn(1), &Btn_Tn(2)});
  add_label(f, "ﾌﾞﾛｯｸ寸法 (m)", 120, 2950, 3000);
  const struct {
    int box;
    const char* text;
  } sizes[] = {{4, "横断方向"}, {5, "高さ方向"}, {8, "縦断方向"}, {9, "m換算用延長"}};
  for (int r = 0; r < 4; ++r) {
    const double y = 3230 + r * 380;
    add_label(f, sizes[r].text, 240, y + 30, 1400);
    txt_RA.add(sizes[r].box, f).move(1720, y, 1300, 300);
  }
  add_label(f, "ﾌﾞﾛｯｸ配置基準 (m)", 120, 4780, 3000);
  add_label(f, "Ｘ", 240, 5080, 300);
  txt_RA.add(6, f).move(560, 5050, 1300, 300);
  add_label(f, "Ｙ", 2060, 5080, 300);
  txt_RA.add(7, f).move(2380, 5050, 1300, 300);
  for (int i = 1; i <= 9; ++i) number_behaviour(txt_RA(i));
}

void FrmBlkKuk::build_absorber() {
  ui::Frame& f = fra_gm(1);
  add_label(f, "名   称", 120, 330, 900);
  txt_RB.add(0, f).move(1020, 300, 2760, 300);
  txt_RB(0).set_max_length(16);
  txt_RB(0).on_got_focus = [this] { txt_RB(0).select_all(); };
  add_label(f, "Ｎｏ", 120, 730, 900);
  cbo_RB = &part<ui::ComboBox>(f);
  cbo_RB->move(1020, 700, 800, 300);
  fill_letters(*cbo_RB);
  add_label(f, "部分係数", 120, 1130, 900);
  Cbo_RB_GmTp = &part<ui::ComboBox>(f);
  Cbo_RB_GmTp->move(1020, 1100, 1300, 300);
  fill_classes(*Cbo_RB_GmTp);
  const struct {
    int box;
    const char* text;
    const char* unit;
    double y;
  } rows[] = {{1, "実重量  Ｗ", "kN", 1530},      {2, "ｺﾝｸﾘｰﾄ体積  V", "m3", 1910},
              {3, "B：横断方向", "", 2640},      {4, "H：高さ方向", "", 3000},
              {5, "L：縦断方向", "", 3360},      {6, "鉛直面勾配", "", 3720}};
  add_label(f, "寸法 (m)", 120, 2330, 3000);
  for (const auto& r : rows) {
    add_label(f, r.text, r.box <= 2 ? 120 : 240, r.y + 30, 1500);
    txt_RB.add(r.box, f).move(1720, r.y, 1300, 300);
    if (*r.unit) add_label(f, r.unit, 3080, r.y + 30, 600);
  }
  add_label(f, "ﾌﾞﾛｯｸ重心 (配置基準から, m)", 120, 4150, 3700);
  add_label(f, "Ｘ", 240, 4450, 300);
  txt_RB.add(7, f).move(560, 4420, 1300, 300);
  add_label(f, "Ｙ", 2060, 4450, 300);
  txt_RB.add(8, f).move(2380, 4420, 1300, 300);
  add_label(f, "ﾌﾞﾛｯｸ配置基準 (m)", 120, 4800, 3000);
  add_label(f, "Ｘ", 240, 5100, 300);
  txt_RB.add(9, f).move(560, 5070, 1300, 300);
  add_label(f, "Ｙ", 2060, 5100, 300);
  txt_RB.add(10, f).move(2380, 5070, 1300, 300);
  for (int i = 1; i <= 10; ++i) number_behaviour(txt_RB(i));
}

void FrmBlkKuk::Form_Load() {
  resize(kRectangleDialogWidth, kRectangleDialogHeight);
  for (int i = 0; i < 2; ++i) {
    fra_gm(i).move(60, 0, kFrameWidth, kFrameHeight);
    fra_gm(i).set_visible(i == blk_no);
  }
  set_caption(blk_no == 0 ? "矩形形状ブロックの詳細設定" : "直立消波ブロックの詳細設定");
  if (blk_no == 0)
    show_rectangle();
  else
    show_absorber();
}

void FrmBlkKuk::show_rectangle() {
  if (blk_sw == 0) {
    txt_RA(0).set_text("");
    for (int i = 1; i <= 7; ++i) txt_RA(i).show_value(0, 3);
    txt_RA(8).show_value(1, 3);
    txt_RA(9).show_value(1, 3);
    show_index(*cbo_RA, data::first_free_label(blocks_), data::kBlockLabels);
    Cbo_RA_GmTp->set_list_index(-1);
    label_follows = true;
    return;
  }
  const data::PolygonBlockData& p = blocks_.block_table[static_cast<size_t>(slot_)].polygon;
  txt_RA(0).set_text(p.name);
  const double values[] = {p.specific_weights[2], p.specific_weights[0], p.specific_weights[1],
                           p.vertex_x[0],         p.vertex_y[0],         p.ref_x,
                           p.ref_y,               p.weight_length,       p.metre_length};
  for (int i = 1; i <= 9; ++i) txt_RA(i).show_value(values[i - 1], 3);
  show_index(*cbo_RA, blocks_.block_labels[static_cast<size_t>(slot_)], data::kBlockLabels);
  show_index(*Cbo_RA_GmTp, p.weight_class, kClassCount);
  label_follows = near(p.vertex_x[0] / 2 + p.ref_x, p.label_x) && near(p.vertex_y[0] / 2 + p.ref_y, p.label_y);
}

void FrmBlkKuk::show_absorber() {
  if (blk_sw == 0) {
    txt_RB(0).set_text("");
    for (int i = 1; i <= 10; ++i) txt_RB(i).show_value(0, 3);
    show_index(*cbo_RB, data::first_free_label(blocks_), data::kBlockLabels);
    Cbo_RB_GmTp->set_list_index(kAbsorberDefaultClass);
    label_follows = true;
    return;
  }
  const data::AbsorberBlockData& a = blocks_.block_table[static_cast<size_t>(slot_)].absorber;
  txt_RB(0).set_text(a.name);
  const double values[] = {a.weight, a.volume,     a.width,  a.height, a.length, a.face_slope, a.centroid_x - a.ref_x,
                           a.centroid_y - a.ref_y, a.ref_x, a.ref_y};
  for (int i = 1; i <= 10; ++i) txt_RB(i).show_value(values[i - 1], 3);
  show_index(*cbo_RB, blocks_.block_labels[static_cast<size_t>(slot_)], data::kBlockLabels);
  show_index(*Cbo_RB_GmTp, a.weight_class, kClassCount);
  label_follows = near(a.centroid_x, a.label_x) && near(a.centroid_y, a.label_y);
}

void FrmBlkKuk::Btn_Tn_Click(int index) {
  if (index < 0 || index > 2) return;
  const UnitWeightPreset& p = kUnitWeightPresets[index];
  txt_RA(1).show_value(p.saturated, 3);
  txt_RA(2).show_value(p.wet, 3);
  txt_RA(3).show_value(p.submerged, 3);
  Cbo_RA_GmTp->set_list_index(p.weight_class);
}

void FrmBlkKuk::cmd_gm_Click(int index) {
  if (index == 1) {
    close();
    return;
  }
  if (index != 0) return;
  const bool done = blk_no == 0 ? register_rectangle() : register_absorber();
  if (!done) return;
  if (blk_sw == 0) ++blocks_.block_count;
  data::subSetBlkPts(blocks_, slot_);
  if (label_follows) data::subSetBlkLabelPos(blocks_, slot_);
  registered = true;
  close();
}

bool FrmBlkKuk::register_rectangle() {
  if (!all_above_zero(kRectangleChecks, txt_RA)) return false;
  if (!lengths_confirmed(txt_RA(8).value(), txt_RA(9).value(), "縦断方向の寸法")) return false;
  data::BlockRecord& block = blocks_.block_table[static_cast<size_t>(slot_)];
  data::PolygonBlockData& p = block.polygon;
  block.block_type = static_cast<int16_t>(BlockType::Rectangle);
  p.name = txt_RA(0).text();
  p.specific_weights[0] = txt_RA(2).value();
  p.specific_weights[1] = txt_RA(3).value();
  p.specific_weights[2] = txt_RA(1).value();
  p.vertex_x[0] = txt_RA(4).value();
  p.vertex_y[0] = txt_RA(5).value();
  if (cbo_RA->list_index() >= 0) blocks_.block_labels[static_cast<size_t>(slot_)] = static_cast<int16_t>(cbo_RA->list_index());
  p.weight_class = static_cast<int16_t>(Cbo_RA_GmTp->list_index());
  move_reference(p, txt_RA(6).value(), txt_RA(7).value());
  // Lengths of 0 or less stand for one metre, as in the polygon editor.
  p.weight_length = length_or_one(txt_RA(8).value());
  p.metre_length = length_or_one(txt_RA(9).value());
  return true;
}

bool FrmBlkKuk::register_absorber() {
  if (!all_above_zero(kAbsorberChecks, txt_RB)) return false;
  data::BlockRecord& block = blocks_.block_table[static_cast<size_t>(slot_)];
  data::AbsorberBlockData& a = block.absorber;
  block.block_type = static_cast<int16_t>(BlockType::Absorber);
  a.name = txt_RB(0).text();
  a.weight = txt_RB(1).value();
  a.volume = txt_RB(2).value();
  a.width = txt_RB(3).value();
  a.height = txt_RB(4).value();
  a.length = txt_RB(5).value();
  a.face_slope = txt_RB(6).value();
  a.centroid_x = txt_RB(7).value() + txt_RB(9).value();
  a.centroid_y = txt_RB(8).value() + txt_RB(10).value();
  if (cbo_RB->list_index() >= 0) blocks_.block_labels[static_cast<size_t>(slot_)] = static_cast<int16_t>(cbo_RB->list_index());
  a.weight_class = static_cast<int16_t>(Cbo_RB_GmTp->list_index());
  a.ref_x = txt_RB(9).value();
  a.ref_y = txt_RB(10).value();
  const DerivedUnitWeights w = derived_unit_weights(a.weight, a.volume, a.width, a.height, a.length, water_unit_weight_);
  a.specific_weights[0] = w.in_air;
  a.specific_weights[1] = w.under_water;
  return true;
}

void show_FrmBlkKuk(ui::Form* owner, data::BlocksData& blocks, double water_unit_weight, int slot, bool is_new,
                    bool rectangle) {
  FrmBlkKuk window(owner, blocks, water_unit_weight, slot, is_new, rectangle);
  window.Form_Load();
  window.center_on(owner);
  window.show_modal();
}

}  // namespace qdx::blocks
