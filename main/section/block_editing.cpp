#include "main/section/block_editing.h"

#include <cmath>
#include <string>

#include "main/app/form1.h"
#include "main/app/screen_services.h"
#include "main/section/editor_shortcuts.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"
#include "main/section/block_picking.h"
#include "main/section/block_placement.h"
#include "main/section/check_point_screen.h"
#include "main/section/section_hooks.h"
#include "main/section/section_screen.h"
#include "main/section/section_view.h"
#include "platform/ui/dialogs.h"

namespace qdx::section {

namespace {

using app::Form1;
using app::ScreenServices;

enum Option { kRegister = 0, kEdit, kMove, kCopy, kDelete, kLabel, kCrown, kOptions };

const char* const kRegisterHint = "登録するブロックタイプを指定して詳細設定ボタンを押してください。";

// The hint of each edit option, shown when it is chosen.
const char* const kOptionHints[kOptions] = {
    kRegisterHint,
    "編集する壁体ブロックを選択してください。",
    "移動する壁体ブロックを選択してください。",
    "複写する壁体ブロックを選択してください。",
    "削除する壁体ブロックを選択してください。",
    "No位置を移動する壁体ブロックを選択してください。",
    "天端位置をマウスで指定してください。",
};

// The BlockType of each block-type option.
constexpr int kOptionBlockTypes[] = {0, 1, 2, 3, 4, 8};

// A left press: the first row that matches the chosen option and ed_mode
// sets ed_mode and, where it gives one, the hint. "登録" has no row.
struct Transition {
  int option;
  int before;
  int after;
  const char* hint;
};
const Transition kTransitions[] = {
    {kEdit, 1, 2, nullptr},
    {kMove, 1, 3, "移動先を指定してください。(右ボタンで終了)"},
    {kMove, 3, 4, nullptr},
    {kCopy, 1, 3, "複写先を指定してください。(右ボタンで終了)"},
    {kCopy, 3, 5, nullptr},
    {kDelete, 1, 7, nullptr},
    {kLabel, 1, 8, nullptr},
    {kEdit, 0, 1, "左ボタンで編集／右ボタンで終了"},
    {kMove, 0, 1, "移動する壁体ブロックの基準点を選択してください。(右ボタンで終了)"},
    {kCopy, 0, 6, "複写する壁体ブロックの基準点を選択してください。(右ボタンで終了)"},
    {kDelete, 0, 1, "左ボタンで削除／右ボタンで終了"},
    {kLabel, 0, 1, "壁体ブロックNoの移動位置を設定してください。(右ボタンで終了)"},
    {kCrown, 0, 9, nullptr},
};

// The popup items that need a block, with the option each chooses.
struct PopupOption {
  const char* name;
  const char* caption;
  int option;
};
const PopupOption kPopupOptions[] = {
    {"PopEditBlkEdt", "編集", kEdit},   {"PopEditBlkMov", "移動", kMove},   {"PopEditBlkCpy", "複写", kCopy},
    {"PopEditBlkDel", "削除", kDelete}, {"PopEditBlkNps", "No位置", kLabel}, {"PopEditBlkTnb", "天端位置", kCrown},
};
struct PopupType {
  const char* name;
  const char* caption;
};
const PopupType kPopupTypes[] = {
    {"PopEditBlkAddNin", "任意形状"}, {"PopEditBlkAddKuk", "矩形形状"},         {"PopEditBlkAddKsn", "ケーソン"},
    {"PopEditBlkAddSel", "セルラー"}, {"PopEditBlkAddShb", "直立消波ブロック"}, {"PopEditBlkAddShbKt", "直立消波ブロック(カタログ値)"},
};

int chosen_option(Form1& form) {
  for (int k = 0; k < kOptions; ++k)
    if (form.opt_mgm12(k).value()) return k;
  return -1;
}

int chosen_block_type(Form1& form) {
  for (int k = 0; k < 6; ++k)
    if (form.opt_gm12(k).value()) return kOptionBlockTypes[k];
  return -1;
}

void show_block_limit() {
  ui::msg_box("ﾌﾞﾛｯｸ数が最大値( " + std::to_string(kBlockSlots) + ")に達しています。これ以上の追加はできません。",
              ui::Buttons::OK, ui::Icon::Exclamation);
}

// Registering, editing, moving, copying or deleting a block may move the
// wall's crest, which a crown that follows the wall takes on.
void blocks_changed() { data::set_wave_top_from_wall(doc().conditions, doc().blocks); }

void refit_and_repaint(Form1& form) {
  subSetPicRange(form);
  pic_gm_Paint(form);
}

void set_register_controls(Form1& form, bool on) {
  form.block_type_frame->set_enabled(on);
  for (int k = 0; k < 6; ++k) form.opt_gm12(k).set_enabled(on);
  form.cmd_gm12->set_enabled(on);
}

// ---- the steps of ed_mode ----

void pick_block(Form1& form, double x, double y) {
  SectionView& view = section_view();
  view.current_block = funFindBlkAt(doc().blocks, x, y, kPickRadius);
  if (view.current_block >= 0) pic_gm_Paint(form);
}

void start_copy(Form1& form, double x, double y) {
  form.ed_mode = 1;
  if (lowest_free_slot(doc().blocks) < 0) {
    show_block_limit();
    form.ed_mode = 0;
    return;
  }
  pick_block(form, x, y);
}

void edit_current(Form1& form) {
  const int slot = section_view().current_block;
  if (!holds_block(doc().blocks, slot)) {
    form.ed_mode = 0;
    return;
  }
  ScreenServices::call(app::screen_services().show_block_editor, int{doc().blocks.block_table[slot].block_type});
  blocks_changed();
  form.ed_mode = 0;
  refit_and_repaint(form);
}

void choose_base_vertex(Form1& form, double x, double y) {
  SectionView& view = section_view();
  if (!holds_block(doc().blocks, view.current_block)) return;
  funFindBlkPtAt(doc().blocks, x, y, kPickRadius, view.pending_x, view.pending_y, view.current_block);
  pic_gm_Paint(form);
}

void move_current(Form1& form, double x, double y) {
  SectionView& view = section_view();
  if (!holds_block(doc().blocks, view.current_block)) return;
  move_current_block(doc().blocks, view, x, y);
  blocks_changed();
  pic_gm_Paint(form);
}

void copy_current(Form1& form, double x, double y) {
  SectionView& view = section_view();
  if (!holds_block(doc().blocks, view.current_block)) return;
  const int slot = copy_block(doc().blocks, view.current_block);
  if (slot < 0) {
    form.ed_mode = 0;
    return;
  }
  view.current_block = slot;
  form.ed_mode = 4;
  move_current(form, x, y);
}

void delete_current(Form1& form) {
  form.ed_mode = 0;
  const int slot = section_view().current_block;
  if (!holds_block(doc().blocks, slot)) return;
  delete_block(doc(), slot);
  blocks_changed();
  pic_gm_Paint(form);
  subBlkModeChk(form);
}

void label_current(Form1& form, double x, double y) {
  form.ed_mode = 1;
  const int slot = section_view().current_block;
  if (!holds_block(doc().blocks, slot)) return;
  place_label(doc().blocks, slot, x, y);
  pic_gm_Paint(form);
}

void set_crown(Form1& form, double x, double y) {
  if (pick_crown_level(doc(), x, y)) ScreenServices::call(app::screen_services().show_crown_level);
  form.ed_mode = 0;
  pic_gm_Paint(form);
}

void run_step(Form1& form, double x, double y) {
  switch (form.ed_mode) {
    case 1: pick_block(form, x, y); break;
    case 2: edit_current(form); break;
    case 3: choose_base_vertex(form, x, y); break;
    case 4: move_current(form, x, y); break;
    case 5: copy_current(form, x, y); break;
    case 6: start_copy(form, x, y); break;
    case 7: delete_current(form); break;
    case 8: label_current(form, x, y); break;
    case 9: set_crown(form, x, y); break;
    default: break;
  }
}

void advance(Form1& form) {
  const int option = chosen_option(form);
  for (const Transition& t : kTransitions) {
    if (t.option != option || t.before != form.ed_mode) continue;
    form.ed_mode = t.after;
    if (t.hint) hint(form, t.hint);
    return;
  }
}

void open_popup(Form1& form) {
  const bool blocks = data::any_block(doc().blocks);
  // "天端位置" too: unlike its option button, the popup item asks only for a
  // block (a crown picked while it follows the wall goes back to the crest).
  for (const PopupOption& p : kPopupOptions) form.PopEditBlk->find(p.name)->set_enabled(blocks);
  form.popup_menu(*form.PopEditBlk);
}

void cancel_options(Form1& form) {
  for (int k = 0; k < kOptions; ++k) form.opt_mgm12(k).set_value(false);
  set_register_controls(form, false);
  hint(form, "");
}

void build_popup(Form1& form) {
  Form1* f = &form;
  ui::MenuItem& pop = *form.PopEditBlk;
  ui::MenuItem& add = pop.add("登録", "PopEditBlkAdd");
  add.on_click = [f] { subPopMenu(*f, 1, kRegister); };
  for (int k = 0; k < 6; ++k)
    add.add(kPopupTypes[k].caption, kPopupTypes[k].name).on_click = [f, k] {
      // Opening the sub-menu has chosen "登録" before the type is chosen.
      subPopMenu(*f, 1, kRegister);
      subPopMenu(*f, 4, k);
    };
  for (const PopupOption& p : kPopupOptions)
    pop.add(p.caption, p.name).on_click = [f, option = p.option] { subPopMenu(*f, 1, option); };
  pop.add("-");
  pop.add("拡大", "PopEditBlkKaku").on_click = [f] { kakudai1_Click(*f); };
  pop.add("縮小", "PopEditBlkShuku").on_click = [f] { syukusyou1_Click(*f); };
  pop.add("全表示", "PopEditBlkZen").on_click = [f] { zentai_Click(*f); };
  pop.add("-");
  pop.add("キャンセル", "PopEditBlkClr").on_click = [f] { cancel_options(*f); };
}

}  // namespace

void subBlkEdit(Form1& form, int button, double X, double Y) {
  const SectionView& view = section_view();
  const double x = view.section_x(X), y = view.section_y(Y);
  if (button == ui::kRightButton) {
    const int before = form.ed_mode;
    form.ed_mode = 0;
    pic_gm_Paint(form);
    const int option = chosen_option(form);
    if (option >= 0) hint(form, kOptionHints[option]);
    if (before == 0) open_popup(form);
    return;
  }
  if (button == ui::kLeftButton) advance(form);
  run_step(form, x, y);
}

void subBlkModeChk(Form1& form) {
  const bool blocks = data::any_block(doc().blocks);
  for (int k = kEdit; k <= kCrown; ++k) form.opt_mgm12(k).set_enabled(blocks);
  if (!blocks) form.opt_mgm12(kRegister).set_value(true);
  form.opt_mgm12(kCrown).set_enabled(doc().conditions.wave_top_input == 1);
}

void cmd_gm12_Click(Form1& form) {
  const int slot = lowest_free_slot(doc().blocks);
  if (slot < 0) {
    show_block_limit();
    return;
  }
  section_view().current_block = slot;
  const int type = chosen_block_type(form);
  if (type >= 0) ScreenServices::call(app::screen_services().show_block_editor, type);
  blocks_changed();
  subSetPicRange(form);
  subBlkModeChk(form);
  pic_gm_Paint(form);
}

void opt_mgm12_Click(Form1& form) {
  set_register_controls(form, form.opt_mgm12(kRegister).value());
  if (form.ed_mode == 0) return;
  form.ed_mode = 0;
  refit_and_repaint(form);
}

void subPopMenu(Form1& form, int menu, int index) {
  if (menu == 1 && index >= 0 && index < kOptions) {
    form.opt_mgm12(index).set_value(true);
    hint(form, kOptionHints[index]);
  } else if (menu == 2) {
    choose_check_point_option(form, index);
  } else if (menu == 4 && index >= 0 && index < 6) {
    form.opt_gm12(index).set_value(true);
    cmd_gm12_Click(form);
  }
}

void subDrawDestMark(Form1& form, int mode) {
  const SectionView& view = section_view();
  const ui::Color colour = ui::qb_color(mode == 1 ? 9 : 0);
  const double X = std::trunc((view.pending_x - view.view_x_min) * view.view_scale);
  const double Y = std::trunc((view.view_y_max - view.pending_y) * view.view_scale);
  for (double dy : {-15.0, 0.0, 15.0}) form.pic_gm.line(X - 15, Y + dy, X + 15, Y + dy, colour);
}

void install_block_editing(Form1& form) {
  Form1* f = &form;
  form.opt_mgm12.on(&ui::OptionButton::on_click, [f](int) { opt_mgm12_Click(*f); });
  form.opt_mgm12.on(&ui::Control::on_got_focus, [f](int k) { hint(*f, kOptionHints[k]); });
  form.opt_gm12.on(&ui::Control::on_got_focus, [f](int) { hint(*f, kRegisterHint); });
  form.opt_gm12.on(&ui::Control::on_lost_focus, [f](int) { hint(*f, ""); });
  form.cmd_gm12->on_click = [f] { cmd_gm12_Click(*f); };
  build_popup(form);

  SectionHooks& h = section_hooks();
  h.subBlkEdit = [f](int button, double X, double Y) { subBlkEdit(*f, button, X, Y); };
  h.subDrawDestMark = [f](int mode) { subDrawDestMark(*f, mode); };
  app::screen_services().subBlkModeChk = [f] { subBlkModeChk(*f); };
}

}  // namespace qdx::section
