/*
 * Edits one slot holding a vertical wave-absorbing block taken from the shape catalogue. The
 * dimensions and centroid are shown in read-only labels; only the name, reference point, unit
 * weights, facing, letter and class can be typed or picked. 形状選択 opens FrmBlkShoSel, reads the
 * chosen file into blocks_.shape_edit_record and records its name. "登録" then either swaps the
 * block's catalogue entry for that shape, or, for an edited block with no new choice, keeps its
 * dimensions and moves it to the new reference point. After that it writes the remaining fields
 * and recomputes the block's points.
 */
#include "main/blocks/frm_blk_sho.h"

#include <cmath>

#include "main/app/program_state.h"
#include "main/app/tab_order.h"
#include "main/blocks/block_dialog_parts.h"
#include "main/blocks/frm_blk_sho_sel.h"
#include "main/blocks/three_decimals.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"
#include "main/datastore/rounding.h"
#include "main/datastore/shape_files.h"
#include "platform/text/number_text.h"
#include "platform/ui/application.h"

namespace qdx::blocks {

namespace {

// This is an index into the class list filled by fill_classes.
constexpr int kDefaultClass = 1;  // "ＷNC"
constexpr double kConcreteWeight = 22.6;  // kN/m3: W of a catalogue block
// The character code of the Enter key.
constexpr int kEnter = 13;

// Indexes into Txt_SHB.
enum Box { kName = 0, kRefX = 1, kRefY = 2, kGamma = 3, kGammaWet = 4 };
// Indexes into TLbl_SHB.
enum Value { kV = 0, kB = 1, kH = 2, kL = 3, kGx = 4, kGy = 5 };

// The label point subSetBlkLabelPos gives the block.
bool label_at_its_place(const data::CatalogueBlockData& c) {
  // A left-facing block (orientation 0) has its label at the centroid. A right-facing one mirrors
  // the centroid across the block's width. For example, ref_x 10, width 4 and centroid_x 11 give
  // 10 + 4 - 1 = 13.
  const double x = c.orientation == 0 ? c.centroid_x : c.ref_x + c.width - (c.centroid_x - c.ref_x);
  return near(c.label_x, x) && near(c.label_y, c.centroid_y);
}

}  // namespace

FrmBlkSho::FrmBlkSho(ui::Form* owner, data::BlocksData& blocks, int slot, bool is_new)
    : ui::Form(owner), blocks_(blocks), slot_(slot) {
  name = "FrmBlkSho";
  blk_sw = is_new ? 0 : 1;
  set_caption("直立消波ブロック");
  set_fixed_dialog(true);
  resize(6120, 7500);
  add_label(*this, "名     称", 120, 180, 1500);
  Txt_SHB.add(kName, *this).move(1740, 150, 4080, 300);
  add_label(*this, "ｺﾝｸﾘｰﾄ体積(m3 )       V", 120, 600, 3000);
  add_label(*this, "寸法 (m)", 120, 1000, 3000);
  const char* dims[] = {"B：横断方向", "H：高さ方向", "L：縦断方向"};
  for (int i = 0; i < 3; ++i) add_label(*this, dims[i], 600, 1300 + i * 360, 2400);
  add_label(*this, "単位体積重量(kN/m3) γ", 120, 2420, 3000);
  add_label(*this, "γ'", 2700, 2780, 300);
  add_label(*this, "ﾌﾞﾛｯｸ重心(m)        X", 120, 3200, 3000);
  add_label(*this, "Y", 2700, 3560, 300);
  add_label(*this, "ﾌﾞﾛｯｸ配置基準(m)    X", 120, 3980, 3000);
  add_label(*this, "Y", 2700, 4340, 300);
  const double value_y[] = {570, 1270, 1630, 1990, 3170, 3530};
  for (int i = 0; i < 6; ++i) {
    ui::Label& l = TLbl_SHB.add(i, *this);
    l.move(3120, value_y[i], 1500, 300);
    l.set_border(true);
    l.set_alignment(ui::Align::Right);
  }
  // Entry 0 is unused because the name box is placed separately; the loop starts at kRefX.
  const double box_y[] = {0, 3950, 4310, 2390, 2750};
  for (int i = kRefX; i <= kGammaWet; ++i) {
    Txt_SHB.add(i, *this).move(3120, box_y[i], 1500, 300);
    number_behaviour(Txt_SHB(i));
  }
  Txt_SHB(kName).on_got_focus = [this] { Txt_SHB(kName).select_all(); };
  // Enter in any box moves focus to the next control in the tab chain. Setting key to 0 swallows
  // the key so the box does not receive it.
  for (int i = kName; i <= kGammaWet; ++i)
    Txt_SHB(i).on_key_press = [](int& key) {
      if (key != kEnter) return;
      key = 0;
      ui::focus_next_control();
    };
  ui::Frame& facing = part<ui::Frame>(*this, "向き");
  facing.move(120, 4780, 2400, 1000);
  // Button 0 corresponds to orientation 0 and button 1 to orientation 1, both when loading and
  // when registering.
  Opt_SHB.add(0, facing, "左向き").move(200, 300, 1000, 300);
  Opt_SHB.add(1, facing, "右向き").move(1200, 300, 1000, 300);
  ui::Label& note = add_label(*this, "重心位置はブロック左下（左向き）を原点とした値", 2640, 4840, 3300);
  note.set_word_wrap(true);
  note.resize(3300, 600);
  note.set_fore_color(ui::kBlue);
  add_label(*this, "Ｎｏ", 120, 5980, 900);
  cbo_SHB = &part<ui::ComboBox>(*this);
  cbo_SHB->move(1020, 5950, 800, 300);
  fill_letters(*cbo_SHB);
  add_label(*this, "部分係数", 2100, 5980, 1000);
  cbo_SHB_GmTp = &part<ui::ComboBox>(*this);
  cbo_SHB_GmTp->move(3120, 5950, 1500, 300);
  fill_classes(*cbo_SHB_GmTp);
  Command1 = &part<ui::CommandButton>(*this, "形状選択");
  Command1->move(4740, 570, 1200, 420);
  Command1->on_click = [this] { Command1_Click(); };
  const char* buttons[] = {"登録", "取消"};
  // Index 0 is "登録" and index 1 is "取消"; Cmd_SHB_Click treats every index other than 0 as cancel.
  for (int i = 0; i < 2; ++i) Cmd_SHB.add(i, *this, buttons[i]).move(1800 + i * 1500, 6600, 1200, 420);
  Cmd_SHB.on(&ui::CommandButton::on_click, [this](int i) { Cmd_SHB_Click(i); });
  // Tab and Enter go down the window as it reads: the name, the shape beside
  // the volume, the unit weights, the reference point, the facing, the lists.
  app::set_tab_chain({&Txt_SHB(kName), Command1, &Txt_SHB(kGamma), &Txt_SHB(kGammaWet), &Txt_SHB(kRefX),
                      &Txt_SHB(kRefY), &Opt_SHB(0), &Opt_SHB(1), cbo_SHB, cbo_SHB_GmTp, &Cmd_SHB(0), &Cmd_SHB(1)});
}

void FrmBlkSho::Form_Load() {
  // Cleared so that a new window always starts with no pending shape; a new block cannot be
  // registered until one is chosen.
  chosen_shape_name.clear();
  if (blk_sw == 0)
    show_new();
  else
    show_block();
}

void FrmBlkSho::show_new() {
  Txt_SHB(kName).set_text("");
  for (int i = kV; i <= kGy; ++i) TLbl_SHB(i).set_caption(fixed3(0));
  Txt_SHB(kRefX).show_value(0, 3);
  Txt_SHB(kRefY).show_value(0, 3);
  // The default γ equals kConcreteWeight, the value used for the catalogue weight.
  Txt_SHB(kGamma).show_value(22.6, 3);
  Txt_SHB(kGammaWet).show_value(12.5, 3);
  Opt_SHB(0).set_value(true);
  // The lowest free letter, not the number of blocks: after a deletion that
  // number is a letter another block still carries.
  show_index(*cbo_SHB, data::first_free_label(blocks_), data::kBlockLabels);
  show_index(*cbo_SHB_GmTp, kDefaultClass, kClassCount);
  label_follows = true;
}

void FrmBlkSho::show_block() {
  const data::CatalogueBlockData& c = blocks_.block_table[static_cast<size_t>(slot_)].catalogue_block;
  Txt_SHB(kName).set_text(c.name);
  // The stored centroid is absolute, so it is shown relative to the reference point, as the shape
  // files give it.
  const double values[] = {c.volume, c.width, c.height, c.length, c.centroid_x - c.ref_x, c.centroid_y - c.ref_y};
  for (int i = kV; i <= kGy; ++i) TLbl_SHB(i).set_caption(fixed3(values[i]));
  Txt_SHB(kRefX).show_value(c.ref_x, 3);
  Txt_SHB(kRefY).show_value(c.ref_y, 3);
  Txt_SHB(kGamma).show_value(c.specific_weights[0], 3);
  Txt_SHB(kGammaWet).show_value(c.specific_weights[1], 3);
  Opt_SHB(c.orientation == 0 ? 0 : 1).set_value(true);
  // Kept so that choosing another shape can release this catalogue entry.
  loaded_shape_index = c.shape_index;
  show_index(*cbo_SHB, blocks_.block_labels[static_cast<size_t>(slot_)], data::kBlockLabels);
  show_index(*cbo_SHB_GmTp, c.weight_class, kClassCount);
  label_follows = label_at_its_place(c);
}

void FrmBlkSho::show_shape(const data::AbsorberShape& s) {
  Txt_SHB(kName).set_text(s.shape_name);
  // A shape file's centroid is already relative, so its values go straight into the labels.
  const double values[] = {s.shape_volume, s.width, s.height, s.length, s.centroid_gx, s.centroid_gy};
  for (int i = kV; i <= kGy; ++i) TLbl_SHB(i).set_caption(fixed3(values[i]));
}

void FrmBlkSho::Command1_Click() {
  const std::string chosen = show_FrmBlkShoSel(this);
  // A cancelled chooser leaves the earlier choice pending: the labels still
  // show that shape, and "登録" must place the shape the labels show.
  if (chosen.empty()) return;
  data::AbsorberShape& work = blocks_.shape_edit_record;
  // A file that cannot be read leaves the earlier choice and labels unchanged.
  if (!data::funReadShbCsv(work, app::program_state().shape_folder, chosen)) return;
  chosen_shape_name = chosen;
  show_shape(work);
}

bool FrmBlkSho::place_chosen_shape(data::CatalogueBlockData& c) {
  data::BlockRecord& b = blocks_.block_table[static_cast<size_t>(slot_)];
  if (blk_sw == 1) {
    // The slot is marked unused while its old catalogue entry is released.
    b.block_type = -1;
    data::subDelShbCatalog(blocks_, loaded_shape_index);
  }
  const int16_t m = data::funAddShbCatalog(blocks_, app::program_state().shape_folder, chosen_shape_name);
  // A negative index means the add failed; the caller then restores its snapshot.
  if (m < 0) return false;
  const data::AbsorberShape& s = blocks_.catalogue_shapes[static_cast<size_t>(m)];
  b.block_type = static_cast<int16_t>(BlockType::CatalogueAbsorber);
  c.shape_index = m;
  c.name = s.shape_name;
  // Weight is the shape's volume times 22.6, rounded through funMarume with the document's
  // rounding settings. For example, a volume of 2 m3 gives 45.2 before rounding.
  c.weight = data::funMarume(data::rounding_settings(data::design_data()), s.shape_volume * kConcreteWeight, 0.001, 0);
  c.volume = s.shape_volume;
  c.width = s.width;
  c.height = s.height;
  c.length = s.length;
  c.face_slope = 0;
  const double x = Txt_SHB(kRefX).value(), y = Txt_SHB(kRefY).value();
  // Absolute centroid = reference + the shape's relative centroid. For example, reference (5, 1)
  // with gx 1.2 and gy 0.8 gives (6.2, 1.8).
  c.centroid_x = x + s.centroid_gx;
  c.centroid_y = y + s.centroid_gy;
  c.ref_x = x;
  c.ref_y = y;
  return true;
}

void FrmBlkSho::place_without_shape(data::CatalogueBlockData& c) {
  c.ref_x = Txt_SHB(kRefX).value();
  c.ref_y = Txt_SHB(kRefY).value();
  // The centroid is read back from the labels' three-decimal captions and added to the new
  // reference point. Moving the reference therefore moves the centroid by the same amount, with
  // the offset held to three decimals.
  c.centroid_x = text::leading_real(TLbl_SHB(kGx).caption()) + c.ref_x;
  c.centroid_y = text::leading_real(TLbl_SHB(kGy).caption()) + c.ref_y;
  c.name = Txt_SHB(kName).text();
}

void FrmBlkSho::Cmd_SHB_Click(int index) {
  if (index != 0) {
    close();
    return;
  }
  // An edited block may be registered without a new choice, but a new block needs one.
  if (chosen_shape_name.empty() && blk_sw == 0) {
    warn("形状が選択されていません。");
    return;
  }
  data::BlockRecord& b = blocks_.block_table[static_cast<size_t>(slot_)];
  data::CatalogueBlockData& c = b.catalogue_block;
  if (!chosen_shape_name.empty()) {
    // Releasing the old shape comes before the add, so that a shape used by
    // this block alone moves to the end; when the add fails nothing of that
    // may stay: the block and the catalogue go back as they were.
    const auto before = std::make_unique<data::BlocksData>(blocks_);
    if (!place_chosen_shape(c)) {
      blocks_ = *before;
      warn("形状ファイル「" + chosen_shape_name + "」を読み込めません。");
      return;
    }
  } else {
    place_without_shape(c);
  }
  // These fields are written the same way on both paths, after the placement.
  c.orientation = Opt_SHB(0).value() ? 0 : 1;
  c.specific_weights[0] = Txt_SHB(kGamma).value();
  c.specific_weights[1] = Txt_SHB(kGammaWet).value();
  blocks_.block_labels[static_cast<size_t>(slot_)] = static_cast<int16_t>(cbo_SHB->list_index());
  c.weight_class = static_cast<int16_t>(cbo_SHB_GmTp->list_index());
  // place_chosen_shape set this type only on success, so a new block is counted once, and only
  // when placed.
  if (blk_sw == 0 && b.type() == BlockType::CatalogueAbsorber) ++blocks_.block_count;
  // Called after every field is written, since it works from the stored record.
  data::subSetBlkPts(blocks_, slot_);
  // A label that was at its computed place follows the block; one the person moved stays put.
  if (label_follows) data::subSetBlkLabelPos(blocks_, slot_);
  registered = true;
  close();
}

void show_FrmBlkSho(ui::Form* owner, data::BlocksData& blocks, int slot, bool is_new) {
  FrmBlkSho window(owner, blocks, slot, is_new);
  window.Form_Load();
  window.center_on(owner);
  window.show_modal();
}

}  // namespace qdx::blocks
