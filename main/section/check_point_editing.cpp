// The mouse steps of screen 4 on the section picture, the delete of the
// current point and the popup menu PopKnt.
#include <cstdint>
#include <string>

#include "main/app/form1.h"
#include "main/datastore/check_point_slots.h"
#include "main/datastore/design_data.h"
#include "main/section/block_editing.h"
#include "main/section/block_picking.h"
#include "main/section/check_point_controls.h"
#include "main/section/editor_shortcuts.h"
#include "main/section/check_point_screen.h"
#include "main/section/section_screen.h"
#include "main/section/section_view.h"
#include "platform/ui/dialogs.h"

namespace qdx::section {

namespace {

using app::Form1;

constexpr int kSlopeOption = 5;

const char* const kCheckPointHints[] = {
    "登録する検討点位置を指定してください。",
    "挿入登録する検討点位置を指定してください。",
    "検討点の移動先を指定してください。",
    "検討点に関連する壁体ブロックを選択してください。",
};

void set_point_count(int n) { doc().conditions.check_point_count = static_cast<int16_t>(n); }

bool pending(const Form1& form) { return form.kt_mode >= 6 && form.kt_mode <= 9; }

void indicator(int index, bool on) {
  if (kt_controls().lbl_KT.exists(index)) kt_controls().lbl_KT(index).set_visible(on);
}

// The current point's slot, or nullptr when there is none.
data::CheckPoint* current_point() {
  const int k = section_view().current_check_point;
  if (k < 0 || k >= kCheckPoints) return nullptr;
  return &doc().check_points[static_cast<size_t>(k)];
}

bool nearest_vertex(double x, double y, double& vx, double& vy) {
  return funFindBlkPtAt(doc().blocks, x, y, kPickRadius, vx, vy, -1) >= 0;
}

void show_limit(const char* action) {
  ui::msg_box(std::string("検討点数が最大値( ") + std::to_string(kCheckPoints) + ")に達しています。これ以上の" +
                  action + "はできません。",
              ui::Buttons::OK, ui::Icon::Exclamation);
}

// The markers of a new or moved point follow from the front toe on.
void first_marker_placed(Form1& form) {
  pic_gm_Paint(form);
  indicator(5, false);
  indicator(6, true);
}

void register_point(Form1& form, double x, double y) {
  form.kt_mode = 6;
  if (point_count() >= kCheckPoints) {
    show_limit("追加");
    form.kt_mode = 0;
    return;
  }
  double vx = 0, vy = 0;
  if (!nearest_vertex(x, y, vx, vy)) return;
  const int n = point_count();
  // A new point starts clean, whatever an earlier delete left in the slot.
  data::CheckPoint& p = doc().check_points[static_cast<size_t>(n)];
  p = data::CheckPoint{};
  p.point_number = static_cast<int16_t>(n);
  p.point_x[0] = vx, p.point_y[0] = vy;
  p.friction_coefficient = 0.6;
  set_point_count(n + 1);
  show_check_point_number(form, n + 1);
  first_marker_placed(form);
}

void insert_point(Form1& form, double x, double y) {
  form.kt_mode = 6;
  if (point_count() >= kCheckPoints) {
    show_limit("挿入");
    form.kt_mode = 0;
    return;
  }
  double vx = 0, vy = 0;
  if (!nearest_vertex(x, y, vx, vy)) return;
  int at = section_view().current_check_point;
  if (at < 0 || at > point_count()) at = point_count();
  data::insert_check_point_slot(doc(), at);
  data::CheckPoint& p = doc().check_points[static_cast<size_t>(at)];
  p.point_number = static_cast<int16_t>(at);
  p.point_x[0] = vx, p.point_y[0] = vy;
  p.friction_coefficient = 0.6;
  p.related_block_count = 0;
  p.related_blocks.fill(0);
  set_point_count(point_count() + 1);
  show_check_point_number(form, at + 1);
  first_marker_placed(form);
}

void move_point(Form1& form, double x, double y) {
  form.kt_mode = 6;
  data::CheckPoint* p = current_point();
  double vx = 0, vy = 0;
  if (!p || !nearest_vertex(x, y, vx, vy)) return;
  p->point_x[0] = vx, p->point_y[0] = vy;
  p->point_number = static_cast<int16_t>(point_count());
  lbl_KT1_Change(form);
  first_marker_placed(form);
}

void toggle_related_block(Form1& form, double x, double y) {
  form.kt_mode = 0;
  data::CheckPoint* p = current_point();
  const int block = funFindBlkAt(doc().blocks, x, y, kPickRadius);
  if (!p || block < 0) return;
  int16_t& flag = p->related_blocks[static_cast<size_t>(block)];
  flag = flag == 1 ? 0 : 1;
  int related = 0;
  for (int i = 0; i < kBlockSlots; ++i) related += p->related_blocks[static_cast<size_t>(i)] != 0;
  p->related_block_count = static_cast<int16_t>(related);
  pic_gm_Paint(form);
}

// States 6, 7, 8: the front toe, the rear toe, the negative check point.
void place_marker(Form1& form, double x, double y) {
  const int state = form.kt_mode;
  form.kt_mode = state == 8 ? 0 : state + 1;
  data::CheckPoint* p = current_point();
  double vx = 0, vy = 0;
  if (!p || !nearest_vertex(x, y, vx, vy)) return;
  if (state == 6) p->front_toe = {vx, vy};
  if (state == 7) p->rear_toe = {vx, vy};
  if (state == 8) p->point_x[1] = vx, p->point_y[1] = vy;
  lbl_KT1_Change(form);
  pic_gm_Paint(form);
  indicator(state, false);
  indicator(state == 8 ? 5 : state + 1, true);
}

void place_slope_point(Form1& form, double x, double y) {
  const bool lower = form.kt_mode == 10;
  form.kt_mode = lower ? 11 : 0;
  double vx = 0, vy = 0;
  if (!nearest_vertex(x, y, vx, vy)) return;
  data::ConditionsData& d = doc().conditions;
  (lower ? d.slope_lower_x : d.slope_upper_x) = vx;
  (lower ? d.slope_lower_y : d.slope_upper_y) = vy;
  indicator(22, !lower);
  indicator(23, lower);
  subDispShamen(form);
  pic_gm_Paint(form);
}

// kt_mode 0 and a left press: the chosen option on its sub-tab decides.
int starting_state(Form1& form) {
  const int tab = form.tab_gm(4).tab();
  if (tab == 0)
    for (int k = 0; k < 4; ++k)
      if (kt_controls().opt_KT1(k).value()) return k + 1;
  if (tab == 2 && kt_controls().opt_KT1(kSlopeOption).value()) return 10;
  return 0;
}

void run_state(Form1& form, double x, double y) {
  switch (form.kt_mode) {
    case 1: register_point(form, x, y); break;
    case 2: insert_point(form, x, y); break;
    case 3: move_point(form, x, y); break;
    case 4: toggle_related_block(form, x, y); break;
    case 6:
    case 7:
    case 8: place_marker(form, x, y); break;
    case 10:
    case 11: place_slope_point(form, x, y); break;
    default: break;
  }
}

// The delete without its question, for a point still being placed.
void remove_new_point(Form1& form) {
  const int saved = form.kt_mode2;
  form.kt_mode2 = -1;
  cmd_KT1_Click(form);
  form.kt_mode2 = saved;
}

struct CheckPointPopupItem {
  const char* name;
  const char* caption;
  int option;
};
const CheckPointPopupItem kCheckPointPopupItems[] = {
    {"PopKntAdd", "登録", 0}, {"PopKntIns", "挿入", 1}, {"PopKntMov", "移動", 2}, {"PopKntBlk", "関連ブロック", 3}};

void open_check_point_popup(Form1& form) {
  const bool points = point_count() > 0;
  for (const char* name : {"PopKntIns", "PopKntMov", "PopKntBlk", "PopKntDel"})
    form.PopKnt->find(name)->set_enabled(points);
  form.popup_menu(*form.PopKnt);
}

void cancel_check_point_options(Form1& form) {
  for (int k = 0; k <= kSlopeOption; ++k) kt_controls().opt_KT1(k).set_value(false);
  hint(form, "");
}

}  // namespace

void subKntEdit(Form1& form, int button, double X, double Y) {
  const SectionView& view = section_view();
  const double x = view.section_x(X), y = view.section_y(Y);
  if (button == ui::kRightButton) {
    end_pending_placement(form);
    form.kt_mode = 0;
    pic_gm_Paint(form);
    open_check_point_popup(form);
    return;
  }
  if (button == ui::kLeftButton && form.kt_mode == 0) form.kt_mode = starting_state(form);
  run_state(form, x, y);
}

void cmd_KT1_Click(Form1& form) {
  if (point_count() <= 0) return;
  if (form.kt_mode2 >= 0) {
    hint(form, "");
    if (ui::msg_box("現在表示中の検討点を削除します。", ui::Buttons::YesNo, ui::Icon::Question, "削除確認") !=
        ui::Answer::Yes)
      return;
  }
  SectionView& view = section_view();
  const int at = view.current_check_point;
  if (at < 0 || at >= point_count()) return;
  data::delete_check_point_slot(doc(), at);
  if (pending(form)) {
    indicator(form.kt_mode, false);
    indicator(5, true);
  }
  set_point_count(point_count() - 1);
  view.current_check_point = point_count() < at + 1 ? at - 1 : at;
  show_check_point_number(form, view.current_check_point + 1);
  form.kt_mode = 0;
  pic_gm_Paint(form);
}

void end_pending_placement(Form1& form) {
  if (!pending(form)) return;
  indicator(form.kt_mode, false);
  const bool moving = kt_controls().opt_KT1(2).value();
  if (moving) form.kt_mode = 0;
  else remove_new_point(form);
  const int option = moving ? 2 : 0;
  hint(form, kCheckPointHints[option]);
  indicator(5, true);
  form.kt_mode2 = option;
}

void opt_KT1_GotFocus(Form1& form, int k) {
  if (pending(form)) {
    indicator(form.kt_mode, false);
    if (form.kt_mode2 == 2) {
      form.kt_mode = 0;
      pic_gm_Paint(form);
    } else {
      remove_new_point(form);
    }
  }
  if (k >= 0 && k <= 3) {
    hint(form, kCheckPointHints[k]);
    indicator(5, k != 3);
  }
  form.kt_mode2 = k;
}

void choose_check_point_option(Form1& form, int index) {
  if (index < 0 || index > kSlopeOption) return;
  kt_controls().opt_KT1(index).set_value(true);
  opt_KT1_GotFocus(form, index);
}

void install_check_point_popup(Form1& form) {
  Form1* f = &form;
  ui::MenuItem& pop = *form.PopKnt;
  for (const CheckPointPopupItem& p : kCheckPointPopupItems)
    pop.add(p.caption, p.name).on_click = [f, option = p.option] { subPopMenu(*f, 2, option); };
  pop.add("削除", "PopKntDel").on_click = [f] { cmd_KT1_Click(*f); };
  pop.add("-", "PopKntSep");
  pop.add("拡大", "PopKntKaku").on_click = [f] { kakudai1_Click(*f); };
  pop.add("縮小", "PopKntShuku").on_click = [f] { syukusyou1_Click(*f); };
  pop.add("全表示", "PopKntZen").on_click = [f] { zentai_Click(*f); };
  pop.add("-", "PopKntSep1");
  pop.add("キャンセル", "PopKntClr").on_click = [f] { cancel_check_point_options(*f); };
}

}  // namespace qdx::section
